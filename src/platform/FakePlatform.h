// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QDialog>
#include <QPointer>
#include <QRandomGenerator>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// The Platform of the tests. It shows nothing, starts nothing, deletes
// nothing and never blocks: it records every call and answers from a queue of
// scripted answers per kind of call. A call whose queue is empty gets the
// answer that does least (Cancel or No, no file, failure, a rejected dialog)
// and is also listed in unscriptedCalls(), so that a test can insist on
// having scripted everything it expected:
//
//     fake.queueMessageAnswer(MessageAnswer::Yes);
//     ... drive the window ...
//     QCOMPARE(fake.callsOf(FakePlatform::Kind::MessageBox).size(), 1);
//     QVERIFY(fake.unscriptedCalls().isEmpty());
class FakePlatform : public Platform
{
public:
    enum class Kind
    {
        MessageBox,
        OpenFile,
        SaveFile,
        ChooseFolder,
        StartProcess,
        OpenDocument,
        OpenWebAddress,
        Help,
        RemoveFile,
        RunModal,
        StartTimer,
        PlaySound,
        StopSound,
        PostQuit,
    };

    // One recorded call. Only the fields of its kind are filled in.
    struct Call
    {
        Kind kind = Kind::MessageBox;
        QPointer<QWidget> owner; // MessageBox, OpenFile, SaveFile, Help; the dialog for RunModal
        QString text;            // message text, path, program, help file, address,
                                 // or the dialog's object name
        QString title;           // the dialog's window title (RunModal)
        MessageStyle style;      // MessageBox
        OpenFileRequest request; // OpenFile
        SaveFileRequest saveRequest;                     // SaveFile
        QStringList arguments;                           // StartProcess
        HelpCommand helpCommand = HelpCommand::Contents; // Help
        int number = 0;             // help context, quit code, timer period in milliseconds
        bool ownerOnScreen = false; // MessageBox: the owner's window was shown when asked
        QByteArray sound;           // PlaySound
    };

    // A scripted modal run: it may fill in or press the dialog's controls
    // before it returns the dialog's result.
    using ModalScript = std::function<int(QDialog &)>;

    FakePlatform();

    // Scripting: each call of a kind takes the oldest answer queued for it.
    void queueMessageAnswer(MessageAnswer answer);
    void queueOpenFile(std::optional<QString> path);       // nothing: the user cancels
    void queueSaveFile(std::optional<QString> path);       // nothing: the user cancels
    void queueChooseFolder(std::optional<QString> folder); // nothing: the user cancels
    void queueStartProcess(bool started);
    void queueOpenDocument(bool opened);
    void queueOpenWebAddress(bool opened);
    void queueRemoveFile(bool removed, const QString &reason = {});
    void queueRunModal(int result);
    void queueRunModal(ModalScript script);
    void queueStartTimer(bool started);

    // Time passing: every timer running now ticks once, oldest first, and
    // this repeats times times. A timer destroyed on the way ticks no more.
    void tickTimers(int times = 1);
    // The periods of the timers running now, oldest first.
    QList<int> runningTimerPeriods() const;

    // Sound: played unless this says there is no sound device. A sound
    // played goes on until finishSound() says it has ended (its finished
    // runs), or until it is stopped or replaced.
    void setSoundAvailable(bool available) { m_soundAvailable = available; }
    bool soundPlaying() const { return static_cast<bool>(m_soundFinished); }
    void finishSound();

    // Help needs no answer: it is shown unless this says it cannot be.
    void setHelpAvailable(bool available) { m_helpAvailable = available; }

    // Until set: /opt/ankifuda/ankifuda, and 1 January 2000 at midnight.
    void setProgramFilePath(const QString &path);
    void setNow(const QDateTime &now);
    // Random numbers come from a generator of this seed (1 until set): the
    // same seed, the same numbers.
    void setRandomSeed(quint32 seed);

    // Inspection.
    const QList<Call> &calls() const { return m_calls; }
    QList<Call> callsOf(Kind kind) const;
    const QList<Call> &unscriptedCalls() const { return m_unscripted; }
    // Answers queued and not used yet, of every kind.
    int pendingAnswers() const;
    // The code PostQuit was last given; nothing while it was not called.
    std::optional<int> quitCode() const { return m_quitCode; }
    void clearCalls();

    // Platform
    MessageAnswer MessageBox(QWidget *owner, const QString &text, MessageStyle style) override;
    std::optional<QString> OpenFile(QWidget *owner, const OpenFileRequest &request) override;
    std::optional<QString> SaveFile(QWidget *owner, const SaveFileRequest &request) override;
    std::optional<QString> ChooseFolder(QWidget *owner, const QString &title,
                                        const QString &initialFolder) override;
    bool StartProcess(const QString &program, const QStringList &arguments) override;
    bool OpenDocument(const QString &path) override;
    bool OpenWebAddress(const QUrl &address) override;
    bool Help(QWidget *owner, const QString &helpFile, HelpCommand command,
              int context = 0) override;
    QString ProgramFilePath() const override;
    QDateTime Now() const override;
    qint64 NowMs() const override;
    quint32 Random() override;
    RemoveResult RemoveFile(const QString &path) override;
    int RunModal(QDialog &dialog) override;
    std::unique_ptr<RepeatingTimer> StartTimer(std::chrono::milliseconds period,
                                               std::function<void()> tick) override;
    bool PlaySound(const QByteArray &wav, std::function<void()> finished) override;
    void StopSound() override;
    void PostQuit(int code) override;

private:
    // What a started timer and the fake share: the timer clears running when
    // it is destroyed, whichever of the two goes first.
    struct TimerSlot
    {
        int periodMs = 0;
        std::function<void()> tick;
        bool running = true;
    };
    class FakeTimer;

    template<typename T>
    T answer(std::deque<T> &queue, const T &fallback, const Call &call);
    void record(const Call &call);

    QList<Call> m_calls;
    QList<Call> m_unscripted;
    std::deque<MessageAnswer> m_messageAnswers;
    std::deque<std::optional<QString>> m_openFileAnswers;
    std::deque<std::optional<QString>> m_saveFileAnswers;
    std::deque<std::optional<QString>> m_chooseFolderAnswers;
    std::deque<bool> m_startProcessAnswers;
    std::deque<bool> m_openDocumentAnswers;
    std::deque<bool> m_openWebAddressAnswers;
    std::deque<RemoveResult> m_removeFileAnswers;
    std::deque<ModalScript> m_modalAnswers;
    std::deque<bool> m_startTimerAnswers;
    std::vector<std::shared_ptr<TimerSlot>> m_timers;
    QString m_programFilePath;
    QDateTime m_now;
    qint64 m_nowMs = 0; // m_now's
    QRandomGenerator m_random{1};
    std::optional<int> m_quitCode;
    bool m_helpAvailable = true;
    bool m_soundAvailable = true;
    std::function<void()> m_soundFinished; // of the sound playing
};
