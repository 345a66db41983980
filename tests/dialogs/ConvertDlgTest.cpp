// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CConvertDlg.h"
#include "dialogs/FileConversion.h"
#include "platform/FakePlatform.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/ConvertDialogTemplate.h"

#include "DialogControls.h"
#include "support/ScratchFileSystem.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

#include <unistd.h>

using namespace Qt::StringLiterals;
namespace Id = res::ConvertControl;

// Test table columns must hold metatypes. outputPath_data() keeps its expected results in this
// one, with an empty optional for an input that has no output path.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// What stands in a conversion's way.
enum class Trouble
{
    // No words.lzh is made, so the folder listing is empty before the run and has to be empty
    // after it.
    MissingInput,
    FolderInput,
    // words.akf is a symbolic link to words.lzh. Opening the output for writing would follow the
    // link and truncate the file still to be read.
    OutputLinksToInput,
    // Here two directory entries share one file. Neither path leads to the other, so comparing
    // resolved paths would not reveal it; the file's identity has to be compared.
    OutputIsHardLink,
    ReadOnlyFolder,
    // The file system holds 1024 KiB and the input takes 700 KiB, which leaves at most 324 KiB for
    // an output that needs 700 KiB. The failure therefore comes while writing, not at the start.
    FullDisk,
};

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, after the unnamed
// namespace is closed and before the enum is used as a column type.
Q_DECLARE_METATYPE(Trouble)

// The conversion dialog, run through the scripted platform as the program
// runs it, on files in a temporary folder.
class ConvertDlgTest : public QObject
{
    Q_OBJECT

private:
    // Replaced by init() for every test and every data row, so no row sees the files of another.
    // Dropping the old object deletes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;

    QString Path(const QString &name) const { return m_dir->filePath(name); }

    // A failed check in here marks the test as failed but by default returns from this helper
    // alone, so the calling test runs on. Truncating lets a test replace a longer file with a
    // shorter one.
    void Write(const QString &name, const QByteArray &bytes)
    {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // A file that is missing or cannot be opened reads as empty, just like a file of no bytes.
    // Tests for which the difference matters check that the file exists or compare folder listings
    // as well.
    QByteArray Read(const QString &name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the dialog modally: the file and password are typed and "実行"
    // pressed; the run returns once the dialog has ended or the conversion
    // has stopped without ending it.
    int Convert(const QString &file, const QString &password)
    {
        CConvertDlg dialog(*m_platform);
        // The script is queued first and runs inside RunModal(). It may capture the locals by
        // reference because RunModal() returns before they go out of scope.
        m_platform->queueRunModal([&](QDialog &) {
            Type(dialog, Id::FileName, file);
            Type(dialog, Id::Password, password);
            Click(dialog, Id::Run);
            (void)QTest::qWaitFor([&] { return !dialog.IsConverting(); }, 20000);
            // The result of a dialog that has not ended is 0, the same number as
            // QDialog::Rejected. A caller therefore tells success by Accepted, and a failure by
            // the message shown.
            return dialog.result();
        });
        return m_platform->RunModal(dialog);
    }

    // The texts of the message boxes shown since init(), from all dialogs run on this platform.
    // Two conversions in one test therefore give two entries.
    QStringList Messages() const
    {
        QStringList texts;
        for (const FakePlatform::Call &call : m_platform->callsOf(FakePlatform::Kind::MessageBox))
            texts.append(call.text);
        return texts;
    }

    // Makes the folder one that takes no files and answers what the system
    // then says to a file made there; empty when that cannot be done here.
    // File modes stop everyone but root; root is stopped by a file system
    // that is read-only, one of the test's own.
    QString MakeFolderReadOnly(std::optional<ScratchFileSystem> &scratch)
    {
        const QString probe = Path(u"probe"_s);
        // Without the owner's write bit no entry can be added to the folder. The probe below finds
        // out whether that holds for the user running the test.
        QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner);
        if (!QFile(probe).open(QIODevice::WriteOnly))
            return u"Permission denied"_s;
        // The probe could be made, so the mode bits do not bind this user. It is removed and the
        // mode restored, or the probe would linger in the folder.
        QFile::remove(probe);
        QFile::setPermissions(m_dir->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // The input is made again on the new file system, under the same name.
        const QByteArray input = Read(u"words.lzh"_s);
        // The input was read beforehand because mounting over the folder hides what was in it. The
        // caller owns the optional, so the file system outlives this function and is still in
        // place while the dialog runs.
        scratch.emplace(m_dir->path().toStdString(), 4 * 1024 * 1024);
        if (!scratch->Mounted())
            return {};
        Write(u"words.lzh"_s, input);
        return scratch->MakeReadOnly() ? u"Read-only file system"_s : QString();
    }

    // Bytes of every value, several pieces long.
    static QByteArray Archive(qsizetype size)
    {
        // The array may start uninitialised because the loop sets every byte of it.
        QByteArray bytes(size, Qt::Uninitialized);
        // Because 131 is odd, i * 131 goes through all 256 byte values before it repeats. Adding i
        // / 251 shifts the later rounds: byte 0 is 0, while byte 256 is (33536 + 1) & 0xFF = 1. A
        // piece written twice or in the wrong place therefore shows up in a comparison.
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
        return bytes;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_platform = std::make_unique<FakePlatform>();
    }

    void cleanup()
    {
        // A folder made read-only is emptied with the rest.
        QFile::setPermissions(m_dir->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A test must script exactly what its dialog asks for. A message box without a queued
        // answer fails here, and so does an answer left in the queue. This makes "no message was
        // shown" a checked result even in tests that do not look at Messages().
        QVERIFY(m_platform->unscriptedCalls().isEmpty());
        QCOMPARE(m_platform->pendingAnswers(), 0);
    }

    void aRoundTripGivesBackTheStartingBytes()
    {
        // This gives 2,097,485 bytes: two full steps of 1 MiB, the step that the progress test
        // below sees reported, and a tail of 333 bytes. Both the joins and a short last piece are
        // covered.
        const QByteArray original = Archive(2 * 1024 * 1024 + 333);
        Write(u"words.lzh"_s, original);
        const QString password = u"合言葉 pass"_s;

        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        QCOMPARE(Convert(Path(u"words.lzh"_s), password), int(QDialog::Accepted));
        const QByteArray scrambled = Read(u"words.akf"_s);
        // The conversion keeps the length, so nothing such as a header is added to the output. The
        // inequality below rules out a plain copy.
        QCOMPARE(scrambled.size(), original.size());
        QVERIFY(scrambled != original);

        // Back again, over the first file.
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        // The extension decides the name of the output: words.akf gives words.lzh, which still
        // exists and is replaced. The same password has to undo the first run.
        QCOMPARE(Convert(Path(u"words.akf"_s), password), int(QDialog::Accepted));
        QCOMPARE(Read(u"words.lzh"_s), original);
        QCOMPARE(Messages(), QStringList(2, res::LoadString(res::StringId::ConversionDone)));
        // Nothing but the two files is left in the folder.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
                 (QStringList{u"words.akf"_s, u"words.lzh"_s}));
    }

    void anEmptyFileGivesAnEmptyFile()
    {
        // The capitals also check that the extension is recognised in any case, while the new one
        // is written in lower case.
        Write(u"empty.AKF"_s, {});
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        QCOMPARE(Convert(Path(u"empty.AKF"_s), u"x"_s), int(QDialog::Accepted));
        // Read() returns an empty array for a missing file too, so existence has to be checked
        // separately.
        QVERIFY(QFile::exists(Path(u"empty.lzh"_s)));
        QCOMPARE(Read(u"empty.lzh"_s), QByteArray());
    }

    // The message that the conversion is done runs a loop of its own while
    // the progress window, done with, waits to be deleted: nothing may be
    // left running that would bring that window up over the message.
    void theProgressWindowStaysAwayOnceDone()
    {
        Write(u"words.lzh"_s, Archive(3000));
        CConvertDlg dialog(*m_platform);
        Type(dialog, Id::FileName, Path(u"words.lzh"_s));
        Type(dialog, Id::Password, u"pass"_s);
        auto *conversion = dialog.findChild<FileConversion *>();
        // Both starting values make the test fail if the handler below never runs.
        int progressWindows = 0;
        bool canComeUp = true;
        // Connected after the dialog's own handler: the message has been shown.
        connect(conversion, &FileConversion::Finished, this, [&] {
            // The window has been released with a deferred deletion, so it is still a child of the
            // dialog at this moment. The count of 1 checked at the end proves that there was a
            // window to examine; any_of over an empty list would be false and pass unnoticed.
            const auto windows = dialog.findChildren<QProgressDialog *>();
            progressWindows = int(windows.size());
            canComeUp = std::any_of(windows.begin(), windows.end(), [](QProgressDialog *window) {
                // QProgressDialog shows itself from a timer once its minimum duration has passed.
                // A hidden window with an active timer can thus still appear, and counts as one
                // that can come up.
                const auto timers = window->findChildren<QTimer *>();
                return window->isVisible() ||
                       std::any_of(timers.begin(), timers.end(),
                                   [](QTimer *timer) { return timer->isActive(); });
            });
        });
        // Slots run in the order they were connected, so by the time the spy records the signal
        // the handler above has filled in both variables.
        QSignalSpy finished(conversion, &FileConversion::Finished);
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        Click(dialog, Id::Run);
        QVERIFY(finished.wait());
        QCOMPARE(progressWindows, 1);
        QVERIFY(!canComeUp);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("file"); // in the folder; empty: the field stays empty
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");

        // With both fields empty the focus goes to the file name, which shows that this field is
        // checked before the password.
        QTest::newRow("both fields empty")
            << QString() << QString() << res::StringId::FieldsMissing << Id::FileName;
        QTest::newRow("password empty")
            << u"words.lzh"_s << QString() << res::StringId::FieldsMissing << Id::Password;
        QTest::newRow("neither extension")
            << u"words.txt"_s << u"pass"_s << res::StringId::PathNotConvertible << Id::FileName;
        QTest::newRow("no extension at all")
            << u"words"_s << u"pass"_s << res::StringId::PathNotConvertible << Id::FileName;
    }

    void refusals()
    {
        QFETCH(QString, file);
        QFETCH(QString, password);
        QFETCH(int, message);
        QFETCH(int, focus);
        if (!file.isEmpty())
            Write(file, "archive");
        // An empty name must not go through Path(), which would put the folder's own path in the
        // field.
        const QString typed = file.isEmpty() ? QString() : Path(file);

        CConvertDlg dialog(*m_platform);
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        Type(dialog, Id::FileName, typed);
        Type(dialog, Id::Password, password);
        // Refusals happen within the click itself, so the checks follow at once without waiting
        // for events.
        Click(dialog, Id::Run);

        QCOMPARE(Messages(), QStringList{res::LoadString(message)});
        // QWidget::focusWidget() answers for the dialog even though it is never shown;
        // QApplication::focusWidget() would need an active window.
        QCOMPARE(dialog.focusWidget(), ControlOf<QWidget>(dialog, focus));
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(TextOf(dialog, Id::FileName), typed);
        // The listing holds the input at most: 0 files for the row that made none, otherwise 1. A
        // refusal leaves no output behind.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), file.isEmpty() ? 0 : 1);
    }

    // A conversion that cannot start or cannot finish names the file at
    // fault and says why; the dialog stays open with its fields, the input
    // and an older output stay as they were, and nothing else is left.
    void failuresSayWhatFailedAndWhy_data()
    {
        QTest::addColumn<Trouble>("trouble");
        QTest::addColumn<QString>("blamed"); // the file the message names
        QTest::addColumn<QString>("reason"); // empty: what the system answers

        QTest::newRow("the input is not there") << Trouble::MissingInput << u"words.lzh"_s
                                                << res::LoadString(res::StringId::NoSuchFile);
        QTest::newRow("the input is a folder") << Trouble::FolderInput << u"words.lzh"_s
                                               << res::LoadString(res::StringId::NotARegularFile);
        QTest::newRow("the output is the input under another name")
            << Trouble::OutputLinksToInput << u"words.akf"_s
            << res::LoadString(res::StringId::OutputIsInput);
        QTest::newRow("the output is another hard link of the input")
            << Trouble::OutputIsHardLink << u"words.akf"_s
            << res::LoadString(res::StringId::OutputIsInput);
        // The reason depends on who runs the test, so it stays empty here and is filled in by
        // MakeFolderReadOnly().
        QTest::newRow("a folder that takes no files")
            << Trouble::ReadOnlyFolder << u"words.akf"_s << QString();
        QTest::newRow("a full disk")
            << Trouble::FullDisk << u"words.akf"_s << u"No space left on device"_s;
    }

    void failuresSayWhatFailedAndWhy()
    {
        QFETCH(Trouble, trouble);
        QFETCH(QString, blamed);
        QFETCH(QString, reason);
        const QByteArray input = Archive(700 * 1024);
        std::optional<ScratchFileSystem> scratch;
        // The small file system has to be in place before any file is written; files made earlier
        // would be hidden beneath the mount.
        if (trouble == Trouble::FullDisk) {
            // Room for the input and less than half of its conversion.
            scratch.emplace(m_dir->path().toStdString(), 1024 * 1024);
            if (!scratch->Mounted())
                QSKIP("a full disk is a small file system of the test's own, which needs root");
        }
        if (trouble == Trouble::FolderInput)
            QVERIFY(QDir(m_dir->path()).mkdir(u"words.lzh"_s));
        else if (trouble != Trouble::MissingInput)
            Write(u"words.lzh"_s, input);
        if (trouble == Trouble::OutputLinksToInput)
            QVERIFY(QFile::link(Path(u"words.lzh"_s), Path(u"words.akf"_s)));
        else if (trouble == Trouble::OutputIsHardLink)
            QCOMPARE(::link(QFile::encodeName(Path(u"words.lzh"_s)).constData(),
                            QFile::encodeName(Path(u"words.akf"_s)).constData()),
                     0);
        else if (trouble == Trouble::FullDisk)
            Write(u"words.akf"_s, "the older output");
        // This comes after the input is written, since nothing can be added to the folder
        // afterwards and the helper itself reads words.lzh.
        if (trouble == Trouble::ReadOnlyFolder) {
            reason = MakeFolderReadOnly(scratch);
            if (reason.isEmpty())
                QSKIP("no way to make a folder that takes no files here");
        }
        // Taken once the scene is complete, so links, folders and an older output count as
        // belonging there. The same listing after the run exposes any temporary file left over.
        const QStringList before =
            QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // For the two link cases this is the input's own content, read through the second name. In
        // the cases without words.akf it is empty.
        const QByteArray olderOutput = Read(u"words.akf"_s);

        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        // Built here rather than through Convert(), because the fields and the button are examined
        // after the run has returned.
        CConvertDlg dialog(*m_platform);
        m_platform->queueRunModal([&](QDialog &) {
            Type(dialog, Id::FileName, Path(u"words.lzh"_s));
            Type(dialog, Id::Password, u"pass"_s);
            Click(dialog, Id::Run);
            (void)QTest::qWaitFor([&] { return !dialog.IsConverting(); }, 20000);
            return dialog.result();
        });
        QCOMPARE(m_platform->RunModal(dialog), 0);

        // The two-argument arg() fills both places in one pass, so a percent sign in the path
        // cannot be taken for a placeholder.
        QCOMPARE(Messages(), QStringList{res::LoadString(res::StringId::ConversionFailed)
                                             .arg(QDir::toNativeSeparators(Path(blamed)), reason)});
        QCOMPARE(TextOf(dialog, Id::FileName), Path(u"words.lzh"_s));
        QCOMPARE(TextOf(dialog, Id::Password), u"pass"_s);
        // The button is disabled while a file converts, so a failure has to enable it again for
        // another try.
        QVERIFY(ControlOf<QWidget>(dialog, Id::Run)->isEnabled());
        // In the two cases left out there is no input file to compare: one has nothing under that
        // name, the other a folder.
        if (trouble != Trouble::MissingInput && trouble != Trouble::FolderInput)
            QCOMPARE(Read(u"words.lzh"_s), input);
        QCOMPARE(Read(u"words.akf"_s), olderOutput);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void stoppingMidwayLeavesAnExistingOutputWhole()
    {
        // Four steps of 1 MiB, so that three are still to come when the first progress report
        // arrives and the click on "終了" really interrupts something.
        Write(u"words.lzh"_s, Archive(4 * 1024 * 1024));
        Write(u"words.akf"_s, "the older output");

        CConvertDlg dialog(*m_platform);
        Type(dialog, Id::FileName, Path(u"words.lzh"_s));
        Type(dialog, Id::Password, u"pass"_s);
        // Connected before the click, so that the first report cannot be missed.
        QSignalSpy progress(dialog.findChild<FileConversion *>(), &FileConversion::Progress);
        Click(dialog, Id::Run);
        QVERIFY(dialog.IsConverting());
        // Everything but "終了" waits while the file converts.
        QVERIFY(!ControlOf<QWidget>(dialog, Id::Run)->isEnabled());
        QVERIFY(ControlOf<QWidget>(dialog, Id::Close)->isEnabled());
        QVERIFY(progress.wait());
        // The signal carries the bytes done and then the total: 1,048,576 of 4,194,304 at the
        // first report.
        QCOMPARE(progress.front().at(0).toLongLong(), 1024 * 1024);
        QCOMPARE(progress.front().at(1).toLongLong(), 4 * 1024 * 1024);

        // Stopping is complete when the click returns, which is why the next line checks without
        // waiting. No message answer is queued, so cleanup() would also catch a message shown on
        // the way out.
        Click(dialog, Id::Close);
        QVERIFY(!dialog.IsConverting());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // At least 1 MiB had been converted by now, yet the older output is untouched: unfinished
        // bytes must not go into the file under its final name.
        QCOMPARE(Read(u"words.akf"_s), QByteArray("the older output"));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
                 (QStringList{u"words.akf"_s, u"words.lzh"_s}));
    }

    void thePasswordHoldsFortyCharactersAndIsItsCodePage932Bytes()
    {
        CConvertDlg dialog(*m_platform);
        auto *password = ControlOf<QLineEdit>(dialog, Id::Password);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // insert() behaves like typing and respects the maximum length, so the last five of the 45
        // characters are dropped.
        password->insert(QString(45, u'あ'));
        QCOMPARE(password->text(), QString(40, u'あ'));
        // Each of the two katakana takes two bytes in code page 932: 83 70 and 83 58.
        QCOMPARE(CConvertDlg::KeyOf(u"パス"_s), std::optional<QByteArray>("\x83\x70\x83\x58"));
        // The limit counts characters, not bytes. Forty two-byte characters give a key of 80
        // bytes, so code using the key must not assume 40.
        QCOMPARE(CConvertDlg::KeyOf(QString(40, u'あ'))->size(), 80);
    }

    // Each character that code page 932 lacks would become the same
    // substitute bytes, so that "é" and "们" were one key: such a password
    // is refused before anything is read or written.
    void passwordsOutsideShiftJis_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("Latin with an accent") << u"é"_s << false;
        QTest::newRow("simplified Chinese") << u"们"_s << false;
        // This character takes two UTF-16 units, a surrogate pair, so it also covers text in which
        // one character is not one QChar.
        QTest::newRow("beyond the basic plane") << u"😀"_s << false;
        QTest::newRow("Korean") << u"한국"_s << false;
        QTest::newRow("one such character among others") << u"pass é"_s << false;
        // Half-width katakana are single bytes in this code page, and "①" is among its additions
        // to plain Shift-JIS. A stricter converter would wrongly refuse the row.
        QTest::newRow("Japanese") << u"合言葉ｶﾅ①"_s << true;
        QTest::newRow("ASCII") << u"pass 123"_s << true;
    }

    void passwordsOutsideShiftJis()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        Write(u"words.lzh"_s, "archive");

        CConvertDlg dialog(*m_platform);
        // Both outcomes show one message, either that the conversion is done or that the password
        // is refused, so one answer serves every row.
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        Type(dialog, Id::FileName, Path(u"words.lzh"_s));
        Type(dialog, Id::Password, password);
        Click(dialog, Id::Run);
        // A refused password never starts a conversion, so this passes at once. An accepted one
        // needs the event loop to run until the file is finished.
        QTRY_VERIFY(!dialog.IsConverting());

        QCOMPARE(CConvertDlg::KeyOf(password).has_value(), accepted);
        if (accepted) {
            QCOMPARE(Messages(), QStringList{res::LoadString(res::StringId::ConversionDone)});
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // The length of "archive", since converting keeps the size.
            QCOMPARE(Read(u"words.akf"_s).size(), 7);
            return;
        }
        QCOMPARE(Messages(), QStringList{res::LoadString(res::StringId::PasswordNotShiftJis)});
        QCOMPARE(dialog.focusWidget(), ControlOf<QWidget>(dialog, Id::Password));
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(TextOf(dialog, Id::Password), password);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{u"words.lzh"_s});
    }

    void outputPath_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<std::optional<QString>>("output");

        // Only the extension is replaced, in lower case; the capitals in the rest of the name
        // stay.
        QTest::newRow("AKF in capitals")
            << u"/d/decks/Words.AKF"_s << std::optional<QString>(u"/d/decks/Words.lzh"_s);
        QTest::newRow("last dot counts")
            << u"/d/decks/words.old.lzh"_s << std::optional<QString>(u"/d/decks/words.old.akf"_s);
        QTest::newRow("mixed case") << u"/d/w.LzH"_s << std::optional<QString>(u"/d/w.akf"_s);
        QTest::newRow("other extension") << u"/d/words.txt"_s << std::optional<QString>();
        // The extension would do, but a bare name without a folder yields no output path.
        QTest::newRow("no folder") << u"words.lzh"_s << std::optional<QString>();
        QTest::newRow("dot only in the folder") << u"/d.akf/words"_s << std::optional<QString>();
        // Full-width letters look alike but are other characters; the comparison must ignore case
        // without ignoring width.
        QTest::newRow("full-width letters") << u"/d/w.ａｋｆ"_s << std::optional<QString>();
    }

    void outputPath()
    {
        QFETCH(QString, input);
        QFETCH(std::optional<QString>, output);
        // The function works on the text of the path alone, so these paths need not exist.
        QCOMPARE(FileConversion::OutputPathOf(input), output);
    }

    void browseFillsTheFileField()
    {
        CConvertDlg dialog(*m_platform);
        m_platform->queueOpenFile(u"/d/decks/Words.AKF"_s);
        Click(dialog, Id::Browse);
        QCOMPARE(TextOf(dialog, Id::FileName), u"/d/decks/Words.AKF"_s);
        const OpenFileRequest request =
            m_platform->callsOf(FakePlatform::Kind::OpenFile).front().request;
        QCOMPARE(request.title, u"ファイル変換"_s);
        QCOMPARE(request.filters,
                 (QList<FileFilter>{{u"ファイル (*.AKF,*.LZH)"_s, {u"*.akf"_s, u"*.lzh"_s}}}));

        // An empty optional stands for a chooser that was cancelled. The path picked before has to
        // survive it.
        m_platform->queueOpenFile(std::nullopt);
        Click(dialog, Id::Browse);
        QCOMPARE(TextOf(dialog, Id::FileName), u"/d/decks/Words.AKF"_s);
    }

    void helpShowsTheConversionTopic()
    {
        // The help file's name is built from the program's path by adding ".HLP", so the path is
        // set before help is asked for.
        m_platform->setProgramFilePath(u"/opt/cards/ankifuda"_s);
        CConvertDlg dialog(*m_platform);
        QCOMPARE(dialog.windowTitle(), u"ファイル相互変換－非公開版"_s);
        Click(dialog, Id::Help);
        const auto help = m_platform->callsOf(FakePlatform::Kind::Help);
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.front().helpCommand, HelpCommand::Context);
        QCOMPARE(help.front().number, 10000);
        QCOMPARE(help.front().owner.data(), nullptr);
        QCOMPARE(help.front().text, u"/opt/cards/ankifuda.HLP"_s);
    }
};

QTEST_MAIN(ConvertDlgTest)
#include "ConvertDlgTest.moc"
