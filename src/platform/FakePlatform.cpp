// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakePlatform.h"

#include <QWindow>
#include <utility>

namespace {

// The answer of a box whose user closes it without choosing: the least
// that can happen.
MessageAnswer CloseAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    }
    // Reached only by a value outside the enumerators above.
    return MessageAnswer::Cancel;
}

// Fills in what the kinds have in common; the caller adds the fields of its own kind before the
// call is recorded.
FakePlatform::Call NewCall(FakePlatform::Kind kind, QWidget *owner, const QString &text)
{
    FakePlatform::Call call;
    call.kind = kind;
    call.owner = owner;
    call.text = text;
    return call;
}

} // namespace

// The handle given to the code under test. It shares its slot with m_timers, so either side can go
// first without leaving the other a dangling pointer.
class FakePlatform::FakeTimer final : public RepeatingTimer
{
public:
    explicit FakeTimer(std::shared_ptr<TimerSlot> slot)
        : m_slot(std::move(slot))
    {}
    // Only the flag changes. The slot stays in m_timers, so a tick may destroy its own timer
    // without destroying the function that is running.
    ~FakeTimer() override { m_slot->running = false; }

private:
    std::shared_ptr<TimerSlot> m_slot;
};

// m_nowMs is computed from m_now, which works because m_now is declared before it in the class.
FakePlatform::FakePlatform()
    : m_programFilePath(QStringLiteral("/opt/ankifuda/ankifuda"))
    , m_now(QDate(2000, 1, 1), QTime(0, 0))
    , m_nowMs(m_now.toMSecsSinceEpoch())
{}

void FakePlatform::queueMessageAnswer(MessageAnswer answer)
{
    m_messageAnswers.push_back(answer);
}

void FakePlatform::queueOpenFile(std::optional<QString> path)
{
    m_openFileAnswers.push_back(std::move(path));
}

void FakePlatform::queueSaveFile(std::optional<QString> path)
{
    m_saveFileAnswers.push_back(std::move(path));
}

void FakePlatform::queueChooseFolder(std::optional<QString> folder)
{
    m_chooseFolderAnswers.push_back(std::move(folder));
}

void FakePlatform::queueStartProcess(bool started)
{
    m_startProcessAnswers.push_back(started);
}

void FakePlatform::queueOpenDocument(bool opened)
{
    m_openDocumentAnswers.push_back(opened);
}

void FakePlatform::queueOpenWebAddress(bool opened)
{
    m_openWebAddressAnswers.push_back(opened);
}

void FakePlatform::queueRemoveFile(bool removed, const QString &reason)
{
    // A reason is kept only for a failure; with removed true it is discarded.
    m_removeFileAnswers.push_back({removed, removed ? QString() : reason});
}

void FakePlatform::queueRunModal(int result)
{
    // Wrapped as a script that ignores its dialog, so that plain results and scripts share one
    // queue and keep their order.
    m_modalAnswers.push_back([result](QDialog &) { return result; });
}

void FakePlatform::queueRunModal(ModalScript script)
{
    m_modalAnswers.push_back(std::move(script));
}

void FakePlatform::queueStartTimer(bool started)
{
    m_startTimerAnswers.push_back(started);
}

void FakePlatform::tickTimers(int times)
{
    // The copy is taken anew each round: with times 2, a timer started during the first round
    // first ticks in the second. The clock does not move; only setNow() changes it.
    for (int i = 0; i < times; ++i) {
        // A tick may start or stop timers: walk a copy.
        const std::vector<std::shared_ptr<TimerSlot>> timers = m_timers;
        for (const std::shared_ptr<TimerSlot> &timer : timers) {
            // Tested right before the tick, since an earlier timer in the same round may have
            // destroyed this one.
            if (timer->running)
                timer->tick();
        }
    }
    // Stopped slots are dropped only here, after the last round. Until then they remain in
    // m_timers, which is why runningTimerPeriods() tests running too.
    std::erase_if(m_timers, [](const auto &timer) { return !timer->running; });
}

QList<int> FakePlatform::runningTimerPeriods() const
{
    QList<int> periods;
    for (const std::shared_ptr<TimerSlot> &timer : m_timers) {
        if (timer->running)
            periods.append(timer->periodMs);
    }
    return periods;
}

void FakePlatform::setProgramFilePath(const QString &path)
{
    m_programFilePath = path;
}

void FakePlatform::setNow(const QDateTime &now)
{
    // Both forms of the time are set together, so Now() and NowMs() agree. Neither advances by
    // itself.
    m_now = now;
    m_nowMs = now.toMSecsSinceEpoch();
}

void FakePlatform::setRandomSeed(quint32 seed)
{
    m_random.seed(seed);
}

QList<FakePlatform::Call> FakePlatform::callsOf(Kind kind) const
{
    QList<Call> found;
    for (const Call &call : m_calls) {
        if (call.kind == kind)
            found.append(call);
    }
    return found;
}

int FakePlatform::pendingAnswers() const
{
    // Each queue that answer() draws from must be in this sum, or its leftover answers go
    // unnoticed. Help, the sound calls and PostQuit have no queue.
    const size_t pending = m_messageAnswers.size() + m_openFileAnswers.size() +
                           m_saveFileAnswers.size() + m_chooseFolderAnswers.size() +
                           m_startProcessAnswers.size() + m_openDocumentAnswers.size() +
                           m_openWebAddressAnswers.size() + m_removeFileAnswers.size() +
                           m_modalAnswers.size() + m_startTimerAnswers.size();
    return static_cast<int>(pending);
}

void FakePlatform::clearCalls()
{
    // Only the two lists are emptied. Queued answers, running timers, the sound playing and the
    // quit code stay as they are.
    m_calls.clear();
    m_unscripted.clear();
}

// The common path of the scripted calls: record the call, then take the oldest answer, or note the
// call as unscripted and return the fallback. Recording comes first, so calls made from inside a
// modal script are listed after their RunModal.
template<typename T>
T FakePlatform::answer(std::deque<T> &queue, const T &fallback, const Call &call)
{
    record(call);
    if (queue.empty()) {
        m_unscripted.append(call);
        return fallback;
    }
    // A copy, not a move: GCC's optimiser takes a moved-from
    // std::optional<QString> for uninitialised.
    const T next = queue.front();
    queue.pop_front();
    return next;
}

void FakePlatform::record(const Call &call)
{
    m_calls.append(call);
}

MessageAnswer FakePlatform::MessageBox(QWidget *owner, const QString &text, MessageStyle style)
{
    Call call = NewCall(Kind::MessageBox, owner, text);
    call.style = style;
    // windowHandle() is null until the widget has a native window, so an owner that was never
    // shown counts as not on screen.
    const QWindow *window = owner != nullptr ? owner->window()->windowHandle() : nullptr;
    call.ownerOnScreen = window != nullptr && window->isVisible();
    // The fallback depends on the buttons: an unscripted YesNo box answers No, an OkCancel box
    // Cancel.
    return answer(m_messageAnswers, CloseAnswer(style.buttons), call);
}

std::optional<QString> FakePlatform::OpenFile(QWidget *owner, const OpenFileRequest &request)
{
    Call call = NewCall(Kind::OpenFile, owner, QString());
    call.request = request;
    return answer(m_openFileAnswers, std::optional<QString>(), call);
}

std::optional<QString> FakePlatform::SaveFile(QWidget *owner, const SaveFileRequest &request)
{
    Call call = NewCall(Kind::SaveFile, owner, QString());
    call.saveRequest = request;
    return answer(m_saveFileAnswers, std::optional<QString>(), call);
}

std::optional<QString> FakePlatform::ChooseFolder(QWidget *owner, const QString &title,
                                                  const QString &initialFolder)
{
    // The initial folder is recorded in text, the dialog's title in title.
    Call call = NewCall(Kind::ChooseFolder, owner, initialFolder);
    call.title = title;
    return answer(m_chooseFolderAnswers, std::optional<QString>(), call);
}

bool FakePlatform::StartProcess(const QString &program, const QStringList &arguments)
{
    Call call = NewCall(Kind::StartProcess, nullptr, program);
    call.arguments = arguments;
    return answer(m_startProcessAnswers, false, call);
}

bool FakePlatform::OpenDocument(const QString &path)
{
    const Call call = NewCall(Kind::OpenDocument, nullptr, path);
    return answer(m_openDocumentAnswers, false, call);
}

bool FakePlatform::OpenWebAddress(const QUrl &address)
{
    const Call call = NewCall(Kind::OpenWebAddress, nullptr, address.toString());
    return answer(m_openWebAddressAnswers, false, call);
}

bool FakePlatform::Help(QWidget *owner, const QString &helpFile, HelpCommand command, int context)
{
    Call call = NewCall(Kind::Help, owner, helpFile);
    call.helpCommand = command;
    call.number = context;
    record(call);
    // Quit succeeds even when help is set as unavailable; the other commands follow
    // m_helpAvailable.
    return command == HelpCommand::Quit || m_helpAvailable;
}

QString FakePlatform::ProgramFilePath() const
{
    return m_programFilePath;
}

QDateTime FakePlatform::Now() const
{
    return m_now;
}

qint64 FakePlatform::NowMs() const
{
    return m_nowMs;
}

quint32 FakePlatform::Random()
{
    return m_random.generate();
}

RemoveResult FakePlatform::RemoveFile(const QString &path)
{
    const Call call = NewCall(Kind::RemoveFile, nullptr, path);
    return answer(m_removeFileAnswers, RemoveResult{}, call);
}

int FakePlatform::RunModal(QDialog &dialog)
{
    Call call = NewCall(Kind::RunModal, &dialog, dialog.objectName());
    call.title = dialog.windowTitle();
    // Typed as ModalScript rather than auto, because answer() deduces one T from both the queue
    // and the fallback.
    const ModalScript reject = [](QDialog &) { return int(QDialog::Rejected); };
    const ModalScript script = answer(m_modalAnswers, reject, call);
    // The script has already left the queue, so it may itself open another modal dialog, which
    // takes the next answer.
    return script(dialog);
}

std::unique_ptr<RepeatingTimer> FakePlatform::StartTimer(std::chrono::milliseconds period,
                                                         std::function<void()> tick)
{
    Call call = NewCall(Kind::StartTimer, nullptr, QString());
    call.number = static_cast<int>(period.count());
    // Unless true is queued, no timer starts: the caller gets null and tick is dropped, though the
    // call is still recorded.
    if (!answer(m_startTimerAnswers, false, call))
        return nullptr;
    auto slot = std::make_shared<TimerSlot>();
    slot->periodMs = call.number;
    slot->tick = std::move(tick);
    // Stored by copy before the move below, which leaves slot null; the list and the handle then
    // share one slot.
    m_timers.push_back(slot);
    return std::make_unique<FakeTimer>(std::move(slot));
}

bool FakePlatform::PlaySound(const QByteArray &wav, std::function<void()> finished)
{
    Call call = NewCall(Kind::PlaySound, nullptr, QString());
    call.sound = wav;
    record(call);
    // A sound that was playing is replaced without its finished being run. With no sound device,
    // nothing is left for finishSound() to run. As soundPlaying() tests this function, a sound
    // given an empty finished does not count as playing.
    m_soundFinished = m_soundAvailable ? std::move(finished) : std::function<void()>();
    return m_soundAvailable;
}

void FakePlatform::StopSound()
{
    record(NewCall(Kind::StopSound, nullptr, QString()));
    // A stopped sound never reports its end: finished is dropped, not called.
    m_soundFinished = {};
}

void FakePlatform::finishSound()
{
    // Taken first: finished may well play the next sound.
    const std::function<void()> finished = std::exchange(m_soundFinished, {});
    // Empty when nothing is playing, so a second finishSound() in a row does nothing.
    if (finished)
        finished();
}

void FakePlatform::PostQuit(int code)
{
    Call call = NewCall(Kind::PostQuit, nullptr, QString());
    call.number = code;
    record(call);
    // A later call overwrites the code; the earlier one remains only in the recorded calls.
    m_quitCode = code;
}
