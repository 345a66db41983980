// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

// Everything the windows ask of the desktop that a test cannot do headless:
// message boxes, file dialogs (to open and to save), other programs, help, the
// clock, chance, timers, playing sound,
// deleting a file, running a dialog modally and ending the program. The windows take a
// Platform & and never call the desktop themselves; the program runs on a
// QtPlatform, the tests on a FakePlatform.

enum class MessageButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
};

enum class MessageIcon
{
    Exclamation, // what a box shows when it asks for no icon
    Stop,
    Question,
};

enum class MessageAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
};

struct MessageStyle
{
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Exclamation;
    // The button Enter presses; the first button of the box when empty.
    std::optional<MessageAnswer> defaultAnswer;

    bool operator==(const MessageStyle &) const = default;

    // The styles the program uses, by the names the windows know them by.
    static MessageStyle Ok() { return {}; }
    static MessageStyle YesNo() { return {MessageButtons::YesNo, MessageIcon::Exclamation, {}}; }
    static MessageStyle IconStop() { return {MessageButtons::Ok, MessageIcon::Stop, {}}; }
};

struct FileFilter
{
    QString label;        // what the user reads, e.g. "すべてのファイル (*.*)"
    QStringList patterns; // e.g. {"*.txt", "*.hps"}; letters match in either case

    bool operator==(const FileFilter &) const = default;
};

struct OpenFileRequest
{
    QString title;
    QList<FileFilter> filters;
    int selectedFilter = 0;   // index into filters
    QString initialFile;      // empty: the dialog chooses where it opens
    bool hideReadOnly = true; // the dialog offers no read-only choice
    bool mustExist = false;   // false: a typed name of a missing file is accepted
    QList<QUrl> sidebarUrls;  // folders offered beside the platform's own places

    bool operator==(const OpenFileRequest &) const = default;
};

// A file to write, as the platform's save-file dialog asks for it.
struct SaveFileRequest
{
    QString title;
    QList<FileFilter> filters;
    int selectedFilter = 0; // index into filters
    QString initialFile;    // the folder and name offered; empty: the dialog chooses
    QString defaultSuffix;  // added to a name typed without one, e.g. "csv"

    bool operator==(const SaveFileRequest &) const = default;
};

// What became of a deletion. When the file was not deleted, reason says why
// in words the user can read (the file is missing, is a folder, or what the
// system answered).
struct RemoveResult
{
    bool removed = false;
    QString reason;

    bool operator==(const RemoveResult &) const = default;
};

enum class HelpCommand
{
    Context,  // the topic of a context number
    Contents, // the start of the help file, with its contents
    Quit,     // the program no longer needs help: close it
};

// A timer started by Platform::StartTimer. It runs until it is destroyed.
class RepeatingTimer
{
public:
    virtual ~RepeatingTimer() = default;
};

class Platform
{
public:
    virtual ~Platform() = default;

    // Shows text in a modal box over owner (none: over the active window)
    // with the program's name as caption, and returns the button pressed.
    // Closing the box answers as its Cancel or No button, or Ok when it has
    // only that.
    virtual MessageAnswer MessageBox(QWidget *owner, const QString &text, MessageStyle style) = 0;

    // The chosen file's full path with native separators, or nothing when the
    // user cancels.
    virtual std::optional<QString> OpenFile(QWidget *owner, const OpenFileRequest &request) = 0;

    // The full path, native separators, of a file to write, or nothing when
    // the user cancels. The dialog asks before it offers a file that exists.
    virtual std::optional<QString> SaveFile(QWidget *owner, const SaveFileRequest &request) = 0;
    // The platform's dialog that chooses a folder, opening at initialFolder;
    // the folder chosen, or nothing when the user cancels.
    virtual std::optional<QString> ChooseFolder(QWidget *owner, const QString &title,
                                                const QString &initialFolder) = 0;

    // Starts program with arguments, each handed over as it is: nothing goes
    // through a shell. Does not wait for it. False when it cannot start.
    virtual bool StartProcess(const QString &program, const QStringList &arguments) = 0;

    // Hands a document to the program the desktop associates with it, or a
    // web address to the browser. Does not wait. False when nothing takes it.
    virtual bool OpenDocument(const QString &path) = 0;
    virtual bool OpenWebAddress(const QUrl &address) = 0;

    // Shows help from helpFile (a path; it names no window): the topic of
    // context for Context, the start for Contents; Quit closes it. A help
    // file that is missing is reported by the help display itself, and the
    // answer is false: the help could not be shown.
    virtual bool Help(QWidget *owner, const QString &helpFile, HelpCommand command,
                      int context = 0) = 0;

    // The program file's own full path.
    virtual QString ProgramFilePath() const = 0;

    // Now, in local time.
    virtual QDateTime Now() const = 0;
    // Now, in ms since the epoch: without the time zone's rules, for a
    // quick look at the clock.
    virtual qint64 NowMs() const = 0;

    // A random number, any of the 2^32 alike likely.
    virtual quint32 Random() = 0;

    // Deletes the file at path; a folder is never deleted.
    virtual RemoveResult RemoveFile(const QString &path) = 0;

    // Runs dialog modally and returns its result (QDialog::Accepted or
    // QDialog::Rejected, or what done() was given).
    virtual int RunModal(QDialog &dialog) = 0;

    // Starts a timer that calls tick every period on this thread, also while
    // a dialog or a message box is open, until the timer is destroyed. Ticks
    // keep to the period: a late tick does not delay the ones after it.
    // Nothing when no timer can be started.
    virtual std::unique_ptr<RepeatingTimer> StartTimer(std::chrono::milliseconds period,
                                                       std::function<void()> tick) = 0;

    // Plays a sound, the bytes of a WAV file of 16-bit PCM, at once, ending
    // the sound playing before. finished runs on this thread once it has all
    // been played, never when it was stopped or replaced. False when it
    // cannot be played (no sound device, a sound it cannot read): then
    // finished never runs.
    virtual bool PlaySound(const QByteArray &wav, std::function<void()> finished) = 0;
    // Ends the sound playing, if any, at once.
    virtual void StopSound() = 0;

    // Ends the program with code once control returns to the running event
    // loop, without anything the windows would do when they are closed;
    // every modal loop running now ends too, and none starts afterwards.
    virtual void PostQuit(int code) = 0;
};
