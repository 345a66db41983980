// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPlatform.h"

#include "platform/HelpWindow.h"
#include "platform/SoundOutput.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::Warning;
}

QMessageBox::StandardButton BoxButton(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// The buttons of a box, first to last; the last is the one closing it answers.
QList<MessageAnswer> BoxAnswers(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return {MessageAnswer::Ok};
    case MessageButtons::OkCancel:
        return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo:
        return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel:
        return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    }
    return {MessageAnswer::Ok};
}

// "*.*" means every file, also one without a dot. (Qt's dialog already
// matches the letters of a pattern in either case.)
QString DialogPattern(const QString &pattern)
{
    return pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
}

// "label (pattern pattern)": the dialog shows the label alone.
QString NameFilter(const FileFilter &filter)
{
    QStringList patterns;
    for (const QString &pattern : filter.patterns)
        patterns.append(DialogPattern(pattern));
    return filter.label + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The filters of a file dialog, the one selected, and the file it offers
// first. The labels already name their patterns.
void OfferFilters(QFileDialog &dialog, const QList<FileFilter> &filters, int selected,
                  const QString &initialFile)
{
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList names;
    for (const FileFilter &filter : filters)
        names.append(NameFilter(filter));
    dialog.setNameFilters(names);
    if (selected >= 0 && selected < names.size())
        dialog.selectNameFilter(names.at(selected));
    if (!initialFile.isEmpty())
        dialog.selectFile(initialFile);
}

// A QTimer on the thread that started it. Its events come through every
// event loop, the modal ones of dialogs and message boxes included.
class QtRepeatingTimer final : public RepeatingTimer
{
public:
    QtRepeatingTimer(std::chrono::milliseconds period, std::function<void()> tick)
    {
        // A precise timer schedules each tick from the one before it, not from
        // when that one was handled, so the period does not drift.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(period);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(tick));
        m_timer.start();
    }

    bool IsRunning() const { return m_timer.timerId() > 0; }

private:
    QTimer m_timer;
};

// A modal window blocks only the window it belongs to, so that the help
// window stays usable while a dialog or a message box is open. When it
// closes, the window below gets the keyboard back: on a desktop without a
// window manager nobody else would hand it over, and the next key press
// would go nowhere.
int RunWindowModal(QDialog &dialog)
{
    dialog.setWindowModality(Qt::WindowModal);
    const int result = dialog.exec();
    if (QWidget *owner = dialog.parentWidget(); owner != nullptr && owner->window()->isVisible())
        owner->window()->activateWindow();
    return result;
}

// Runs a file dialog: the full path of the file chosen, or nothing.
std::optional<QString> ChosenFile(QFileDialog &dialog)
{
    if (RunWindowModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(QFileInfo(chosen.first()).absoluteFilePath());
}

} // namespace

QtPlatform::QtPlatform(const QString &caption)
    : m_caption(caption)
{
    bool set = false;
    const qint64 start = qgetenv("ANKIFUDA_CLOCK_START").toLongLong(&set);
    if (set)
        m_clockShiftMs = start - QDateTime::currentMSecsSinceEpoch();
}

QtPlatform::~QtPlatform() = default;

MessageAnswer QtPlatform::MessageBox(QWidget *owner, const QString &text, MessageStyle style)
{
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(BoxIcon(style.icon), m_caption, text, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    const QList<MessageAnswer> answers = BoxAnswers(style.buttons);
    for (const MessageAnswer answer : answers)
        box.addButton(BoxButton(answer));
    box.setDefaultButton(BoxButton(style.defaultAnswer.value_or(answers.first())));
    box.setEscapeButton(box.button(BoxButton(answers.last())));

    RunWindowModal(box);
    const QAbstractButton *pressed = box.clickedButton();
    for (const MessageAnswer answer : answers) {
        if (pressed && pressed == box.button(BoxButton(answer)))
            return answer;
    }
    // The box ended without a button, as when the program is ending.
    return answers.last();
}

std::optional<QString> QtPlatform::OpenFile(QWidget *owner, const OpenFileRequest &request)
{
    QFileDialog dialog(owner, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's dialog has no read-only box to hide.
    OfferFilters(dialog, request.filters, request.selectedFilter, request.initialFile);
    if (!request.sidebarUrls.isEmpty())
        dialog.setSidebarUrls(dialog.sidebarUrls() + request.sidebarUrls);
    return ChosenFile(dialog);
}

std::optional<QString> QtPlatform::SaveFile(QWidget *owner, const SaveFileRequest &request)
{
    QFileDialog dialog(owner, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    OfferFilters(dialog, request.filters, request.selectedFilter, request.initialFile);
    return ChosenFile(dialog);
}

std::optional<QString> QtPlatform::ChooseFolder(QWidget *owner, const QString &title,
                                                const QString &initialFolder)
{
    QFileDialog dialog(owner, title, initialFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return ChosenFile(dialog);
}

bool QtPlatform::StartProcess(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

bool QtPlatform::OpenDocument(const QString &path)
{
    // A document that is not there cannot be opened: say so now rather than
    // leave it to a program that reports nothing back.
    const QFileInfo document(path);
    if (path.isEmpty() || !document.isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(document.absoluteFilePath()));
}

bool QtPlatform::OpenWebAddress(const QUrl &address)
{
    if (!address.isValid() || address.isRelative())
        return false;
    return QDesktopServices::openUrl(address);
}

bool QtPlatform::Help(QWidget *owner, const QString &helpFile, HelpCommand command, int context)
{
    // The help window belongs to no window: it outlives the dialog that
    // asked for it, as a help viewer of its own would.
    Q_UNUSED(owner);
    if (command == HelpCommand::Quit) {
        m_helpWindow.reset();
        return true;
    }
    if (!m_helpWindow)
        m_helpWindow = std::make_unique<HelpWindow>();
    if (command == HelpCommand::Context)
        return m_helpWindow->ShowTopic(helpFile, context);
    return m_helpWindow->ShowContents(helpFile);
}

QString QtPlatform::ProgramFilePath() const
{
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

quint32 QtPlatform::Random()
{
    return QRandomGenerator::global()->generate();
}

QDateTime QtPlatform::Now() const
{
    return QDateTime::fromMSecsSinceEpoch(NowMs());
}

qint64 QtPlatform::NowMs() const
{
    return QDateTime::currentMSecsSinceEpoch() + m_clockShiftMs;
}

RemoveResult QtPlatform::RemoveFile(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || (!file.exists() && !file.isSymLink()))
        return {false, res::LoadString(res::StringId::NoSuchFile)};
    if (file.isDir())
        return {false, res::LoadString(res::StringId::CannotRemoveFolder)};
    QFile removed(path);
    if (!removed.remove())
        return {false, removed.errorString()};
    return {true, {}};
}

int QtPlatform::RunModal(QDialog &dialog)
{
    return RunWindowModal(dialog);
}

std::unique_ptr<RepeatingTimer> QtPlatform::StartTimer(std::chrono::milliseconds period,
                                                       std::function<void()> tick)
{
    auto timer = std::make_unique<QtRepeatingTimer>(period, std::move(tick));
    if (!timer->IsRunning())
        return nullptr;
    return timer;
}

bool QtPlatform::PlaySound(const QByteArray &wav, std::function<void()> finished)
{
    if (!m_soundLoaded) {
        m_soundLoaded = true;
        // Beside the program (the build tree), or in its module folder.
        const QDir programFolder = QFileInfo(ProgramFilePath()).absoluteDir();
        const QString name = QStringLiteral(ANKIFUDA_SOUND_MODULE);
        for (const QString &candidate :
             {programFolder.filePath(name),
              QDir::cleanPath(
                  programFolder.filePath(QStringLiteral(ANKIFUDA_MODULE_FOLDER) + u'/' + name))}) {
            if (!QFileInfo(candidate).isFile())
                continue;
            auto module = std::make_unique<QLibrary>(candidate);
            const auto entry =
                module->load()
                    ? reinterpret_cast<SoundOutputEntry>(module->resolve(SoundOutputEntryName))
                    : nullptr;
            if (entry != nullptr)
                m_soundOutput.reset(entry(ANKIFUDA_VERSION));
            m_soundModule = std::move(module);
            break;
        }
    }
    return m_soundOutput && m_soundOutput->Play(wav, std::move(finished));
}

void QtPlatform::StopSound()
{
    if (m_soundOutput)
        m_soundOutput->Stop();
}

void QtPlatform::PostQuit(int code)
{
    m_exitCode = code;
    // Ends every event loop running now, the modal ones included, and keeps
    // any loop started later in this handler from running.
    QCoreApplication::exit(code);
    // The main loop resets that when it starts; should it start later, it
    // ends as soon as it runs.
    QTimer::singleShot(0, QCoreApplication::instance(), [code] { QCoreApplication::exit(code); });
}
