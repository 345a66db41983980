// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPlatform.h"
#include "platform/HelpWindow.h"
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// Runs QtPlatform against real Qt windows, files and processes. Its dialogs hold their caller
// until they close, so a test first leaves an action with WhenShown and then makes the blocking
// call; the action runs in that call's event loop, notes what it sees and ends the window, and the
// comparisons follow once the call has returned. Starting a program and quitting are checked from
// outside, with helper programs named by the macros ARGUMENT_PROBE and QUIT_PROBE, since what
// counts there happens in another process.
const QString Caption = QStringLiteral("ZA zuv Ozorede");

// Runs action on the modal window of type Window that the code under test
// opens next, once it is on screen. The action must end that window; a
// modal window of another type is closed and the test sees what is missing.
template<typename Window>
void WhenShown(const std::function<void(Window *)> &action)
{
    // WhenShown returns before the window exists, so the timer has to outlive it and belongs to
    // the application. For the same reason the lambda below copies both poll and action.
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, action] {
        // Null until the call under test has opened its window. Until then each timeout just
        // returns, and the next one looks again 10 ms later.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the action runs: actions may process events themselves, as those with
        // qWaitFor do, and another timeout would start the action a second time. The timer is in
        // the middle of its own signal, so it is deleted later, not here.
        poll->stop();
        poll->deleteLater();
        // The cast takes subclasses too, so WhenShown<QDialog> would also act on a message box.
        if (auto *window = qobject_cast<Window *>(modal))
            action(window);
        else
            modal->close();
    });
    poll->start();
}

QStringList Strings(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    // Closed at the end of this function, which writes out its buffer, so the code under test
    // finds the whole content.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList ListedNames(const QListView *view)
{
    QStringList names;
    const QAbstractItemModel *model = view->model();
    // The model may hold more of the file system than is shown, so only the rows below the view's
    // root index are read.
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names.append(model->index(row, 0, view->rootIndex()).data().toString());
    // Sorting makes the result independent of the view's own order. Expected lists must be written
    // in this order, regardless of case: README comes between notes.txt and words.HPS.
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

// Qt Test runs initTestCase once before the other slots. A slot with a partner ending in _data is
// run once for each row the partner adds, with QFETCH picking the columns by name.
class QtPlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void messageBoxes_data();
    void messageBoxes();
    void openFileListsByItsFilters_data();
    void openFileListsByItsFilters();
    void openFileAcceptsATypedNameOrNothing_data();
    void openFileAcceptsATypedNameOrNothing();
    void saveFileOffersItsFileAndAddsTheSuffix_data();
    void saveFileOffersItsFileAndAddsTheSuffix();
    void startProcessPassesArgumentsAsTheyAre_data();
    void startProcessPassesArgumentsAsTheyAre();
    void openDocumentRefusesAMissingFile();
    void removeFile_data();
    void removeFile();
    void programFilePathIsThisProgram();
    void nowIsLocalTime();
    void helpOpensTheFileAtTheTopic();
    void helpReportsAMissingFileInItsWindow();
    void helpFileOfTheLanguage_data();
    void helpFileOfTheLanguage();
    void timerTicksWhileAMessageBoxIsOpen();
    void openFileOffersTheSidebarFolders();
    void theOwnerHasTheKeyboardAgainWhenAModalWindowCloses();
    void postQuitEndsTheProgram_data();
    void postQuitEndsTheProgram();
};

// The tests find child widgets, type names and press keys in the dialog, which works only on
// widgets of this process; a native dialog would be out of their reach.
void QtPlatformTest::initTestCase()
{
    // Qt's own file dialog, whatever the desktop offers.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void QtPlatformTest::messageBoxes_data()
{
    // The first two columns are what the test does, the style asked for and how the box is ended.
    // The others are what must come of it: the answer and the look of the QMessageBox.
    QTest::addColumn<MessageStyle>("style");
    QTest::addColumn<QString>("press"); // a button's text, or a key
    QTest::addColumn<MessageAnswer>("expected");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");

    using B = MessageButtons;
    using A = MessageAnswer;
    using Q = QMessageBox;
    const Q::StandardButtons yesNo = Q::Yes | Q::No;
    QTest::newRow("ok, Enter") << MessageStyle::Ok() << QStringLiteral("Enter") << A::Ok
                               << Q::Warning << Q::StandardButtons(Q::Ok) << Q::Ok;
    // With Ok as the only button, Esc has nothing to cancel and still answers Ok.
    QTest::newRow("ok, Esc") << MessageStyle::Ok() << QStringLiteral("Esc") << A::Ok << Q::Warning
                             << Q::StandardButtons(Q::Ok) << Q::Ok;
    QTest::newRow("stop icon") << MessageStyle::IconStop() << QStringLiteral("Enter") << A::Ok
                               << Q::Critical << Q::StandardButtons(Q::Ok) << Q::Ok;
    QTest::newRow("question icon")
        << MessageStyle{B::Ok, MessageIcon::Question, {}} << QStringLiteral("Enter") << A::Ok
        << Q::Question << Q::StandardButtons(Q::Ok) << Q::Ok;
    QTest::newRow("yes-no, Enter") << MessageStyle::YesNo() << QStringLiteral("Enter") << A::Yes
                                   << Q::Warning << yesNo << Q::Yes;
    QTest::newRow("yes-no, No") << MessageStyle::YesNo() << QStringLiteral("No") << A::No
                                << Q::Warning << yesNo << Q::Yes;
    // This box has no Cancel button, so Esc counts as No. Once there is one, as in the
    // yes-no-cancel rows, Esc means Cancel.
    QTest::newRow("yes-no, Esc") << MessageStyle::YesNo() << QStringLiteral("Esc") << A::No
                                 << Q::Warning << yesNo << Q::Yes;
    // The third member of the style chooses the default button. Left empty it is the first button,
    // Ok or Yes; with No given, Enter answers No.
    QTest::newRow("yes-no, No by default")
        << MessageStyle{B::YesNo, MessageIcon::Exclamation, A::No} << QStringLiteral("Enter")
        << A::No << Q::Warning << yesNo << Q::No;
    QTest::newRow("ok-cancel, Esc")
        << MessageStyle{B::OkCancel, MessageIcon::Exclamation, {}} << QStringLiteral("Esc")
        << A::Cancel << Q::Warning << (Q::Ok | Q::Cancel) << Q::Ok;
    QTest::newRow("yes-no-cancel, No")
        << MessageStyle{B::YesNoCancel, MessageIcon::Exclamation, {}} << QStringLiteral("No")
        << A::No << Q::Warning << (Q::Yes | Q::No | Q::Cancel) << Q::Yes;
    QTest::newRow("yes-no-cancel, Esc")
        << MessageStyle{B::YesNoCancel, MessageIcon::Exclamation, {}} << QStringLiteral("Esc")
        << A::Cancel << Q::Warning << (Q::Yes | Q::No | Q::Cancel) << Q::Yes;
}

void QtPlatformTest::messageBoxes()
{
    QFETCH(MessageStyle, style);
    QFETCH(QString, press);
    QFETCH(MessageAnswer, expected);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, defaultButton);

    QtPlatform platform(Caption);
    QWidget owner;
    owner.show();
    const QString text = QStringLiteral("これで削除すると復活させることはできません。");

    QString seenCaption, seenText;
    // No row expects these starting values, so the comparisons fail if the action never got to see
    // a box.
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons seenButtons;
    QMessageBox::StandardButton seenDefault = QMessageBox::NoButton;
    // Capturing by reference works because the action runs inside the MessageBox call below, while
    // these locals are still alive.
    WhenShown<QMessageBox>([&](QMessageBox *box) {
        seenCaption = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        seenButtons = box->standardButtons();
        seenDefault = box->standardButton(box->defaultButton());
        // A row may use only these three words. Any other would press nothing and leave the box
        // open, with MessageBox waiting for it.
        if (press == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (press == QLatin1String("Esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (press == QLatin1String("No"))
            box->button(QMessageBox::No)->click();
    });
    const MessageAnswer answer = platform.MessageBox(&owner, text, style);

    QCOMPARE(seenCaption, Caption);
    QCOMPARE(seenText, text);
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenButtons, buttons);
    QCOMPARE(seenDefault, defaultButton);
    QCOMPARE(answer, expected);
}

void QtPlatformTest::openFileListsByItsFilters_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("listed");

    // The patterns are in lower case, yet CK990105.TXT and words.HPS must be listed, on file
    // systems that tell the cases apart as well.
    QTest::newRow("text files, either case")
        << 0 << Strings({"ck000101.hps", "CK990105.TXT", "notes.txt", "words.HPS"});
    QTest::newRow("check files, either case") << 1 << Strings({"ck000101.hps", "CK990105.TXT"});
    // README has no dot, so taking the pattern *.* literally would leave it out.
    QTest::newRow("*.* is every file") << 2
                                       << Strings({"ck000101.hps", "CK990105.TXT", "image.png",
                                                   "notes.txt", "README", "words.HPS"});
}

void QtPlatformTest::openFileListsByItsFilters()
{
    QFETCH(int, filter);
    QFETCH(QStringList, listed);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char *name :
         {"CK990105.TXT", "ck000101.hps", "notes.txt", "words.HPS", "README", "image.png"})
        WriteFile(folder.filePath(QString::fromLatin1(name)), "x\n");

    OpenFileRequest request;
    request.title = QStringLiteral("アンキフダ用ファイル");
    request.filters = {
        {QStringLiteral("テキストファイル (*.TXT,*.HPS)"), Strings({"*.txt", "*.hps"})},
        {QStringLiteral("チェックファイル (CK*.TXT,CK*.HPS)"), Strings({"ck*.txt", "ck*.hps"})},
        {QStringLiteral("すべてのファイル (*.*)"), Strings({"*.*"})},
    };
    request.selectedFilter = filter;

    QtPlatform platform(Caption);
    QString title, shownFilter;
    QStringList seen;
    WhenShown<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        shownFilter = dialog->selectedNameFilter();
        // The request names no folder to start in, so the dialog is led to the test's folder once
        // it is open.
        dialog->setDirectory(folder.path());
        // The list is a child of Qt's own dialog, found by its object name. If it is not found,
        // seen stays empty and the comparison at the end fails.
        const auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        // The dialog reads folders in the background, so the list fills some time after
        // setDirectory. Each try stores what it saw; if the time runs out, seen holds the last
        // list, and the final comparison reports it.
        if (view)
            (void)QTest::qWaitFor([&] { return (seen = ListedNames(view)) == listed; });
        dialog->reject();
    });
    // Rejecting the dialog must come back as no file at all, not as an empty name.
    QCOMPARE(platform.OpenFile(nullptr, request), std::nullopt);

    QCOMPARE(title, request.title);
    // Only the beginning is compared, so anything that follows the label in the dialog's filter
    // text does no harm.
    QVERIFY2(shownFilter.startsWith(request.filters.at(filter).label), qPrintable(shownFilter));
    QCOMPARE(seen, listed);
}

void QtPlatformTest::openFileAcceptsATypedNameOrNothing_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");

    // Opening must allow a name that is not there yet, here one with a space and Japanese letters.
    QTest::newRow("a file that does not exist") << true << QStringLiteral("新しい deck.txt");
    // A name is filled in here as well, to show that cancelling drops it.
    QTest::newRow("cancelled") << false << QStringLiteral("notes.txt");
}

void QtPlatformTest::openFileAcceptsATypedNameOrNothing()
{
    QFETCH(bool, accept);
    QFETCH(QString, typed);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QtPlatform platform(Caption);
    WhenShown<QFileDialog>([&](QFileDialog *dialog) {
        dialog->setDirectory(folder.path());
        dialog->selectFile(typed);
        if (accept)
            QTest::keyClick(dialog, Qt::Key_Return);
        else
            dialog->reject();
    });
    // The request is filled by position, so these values depend on the order of the members of
    // OpenFileRequest.
    const std::optional<QString> chosen = platform.OpenFile(
        nullptr, {QStringLiteral("編集するファイル"), {}, 0, {}, true, false, {}});

    // The platform returns paths with the separators of the system, while QTemporaryDir joins them
    // with a slash; the expected path is converted to match.
    if (accept)
        QCOMPARE(chosen, std::optional<QString>(QDir::toNativeSeparators(folder.filePath(typed))));
    else
        QCOMPARE(chosen, std::nullopt);
}

void QtPlatformTest::saveFileOffersItsFileAndAddsTheSuffix_data()
{
    QTest::addColumn<QString>("typed"); // empty: the file offered is taken
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("chosen"); // in the folder; empty: nothing

    QTest::newRow("the file offered") << QString() << true << QStringLiteral("revlog.csv");
    // The suffix is added only where the name has none: 復習 becomes 復習.csv, but log.txt in the next
    // row stays as it is, although the filter shows csv files alone.
    QTest::newRow("a name without a suffix")
        << QStringLiteral("復習") << true << QStringLiteral("復習.csv");
    QTest::newRow("a name with a suffix of its own")
        << QStringLiteral("log.txt") << true << QStringLiteral("log.txt");
    QTest::newRow("cancelled") << QStringLiteral("log") << false << QString();
}

void QtPlatformTest::saveFileOffersItsFileAndAddsTheSuffix()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, chosen);

    // The folder is new and empty, so none of the names exists in it and no question about
    // overwriting gets in the way of the Return key.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SaveFileRequest request;
    request.title = QStringLiteral("復習の記録の書き出し");
    request.filters = {{QStringLiteral("CSV ファイル (*.csv)"), Strings({"*.csv"})}};
    request.initialFile = folder.filePath(QStringLiteral("revlog.csv"));
    request.defaultSuffix = QStringLiteral("csv");

    QtPlatform platform(Caption);
    bool saving = false;
    QString offered;
    WhenShown<QFileDialog>([&](QFileDialog *dialog) {
        saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        // Read before anything is typed, so it is the file the request proposed. It is compared
        // without converting separators, as Qt's dialog uses slashes itself.
        offered = dialog->selectedFiles().value(0);
        // With nothing typed the proposed file stays selected, and Return takes it.
        if (!typed.isEmpty())
            dialog->selectFile(typed);
        if (accept)
            QTest::keyClick(dialog, Qt::Key_Return);
        else
            dialog->reject();
    });
    const std::optional<QString> answer = platform.SaveFile(nullptr, request);

    QVERIFY(saving);
    QCOMPARE(offered, request.initialFile);
    if (chosen.isEmpty())
        QCOMPARE(answer, std::nullopt);
    else
        QCOMPARE(answer, std::optional<QString>(QDir::toNativeSeparators(folder.filePath(chosen))));
}

void QtPlatformTest::startProcessPassesArgumentsAsTheyAre_data()
{
    QTest::addColumn<QStringList>("arguments");

    // Nothing here may be read by a shell: each arrives literally.
    QTest::newRow("shell syntax") << Strings(
        {"a;b", "$(touch MARKER)", "`touch MARKER`", "x && touch MARKER", "| cat", "*", "~"});
    // The empty argument must arrive too. It shows as an empty fourth line in what the probe
    // writes; if it were dropped, the last name would move up.
    QTest::newRow("spaces, quotes and nothing")
        << Strings({"C:\\My Documents\\deck.txt", "\"quoted\"", "'single'", "", "日本語.txt"});
}

void QtPlatformTest::startProcessPassesArgumentsAsTheyAre()
{
    QFETCH(QStringList, arguments);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString received = folder.filePath(QStringLiteral("received.txt"));
    const QString marker = folder.filePath(QStringLiteral("MARKER"));
    // The first argument tells the probe where to write. The ones after it are under test, which
    // is why the loop that builds the expected text starts at 1.
    QStringList all{received};
    // MARKER becomes a full path in the test's folder, so a touch run by some shell would leave a
    // file where the last check looks. The replacement is made on a copy, as replace() changes the
    // string it is called on.
    for (const QString &argument : arguments)
        all.append(QString(argument).replace(QLatin1String("MARKER"), marker));

    QtPlatform platform(Caption);
    QVERIFY(platform.StartProcess(QStringLiteral(ARGUMENT_PROBE), all));
    // StartProcess does not wait for the program to end, so the test waits for the probe's file,
    // for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(received), 20000);

    QFile file(received);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString expected;
    for (qsizetype i = 1; i < all.size(); ++i)
        expected += all.at(i) + QLatin1Char('\n');
    QCOMPARE(QString::fromUtf8(file.readAll()), expected);
    QVERIFY(!QFileInfo::exists(marker));
}

void QtPlatformTest::openDocumentRefusesAMissingFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QtPlatform platform(Caption);
    // Three paths without a file behind them: a name that does not exist, a folder that does, and
    // an empty path. Each must be refused with false.
    QVERIFY(!platform.OpenDocument(folder.filePath(QStringLiteral("missing.txt"))));
    QVERIFY(!platform.OpenDocument(folder.path()));
    QVERIFY(!platform.OpenDocument(QString()));
}

void QtPlatformTest::removeFile_data()
{
    QTest::addColumn<QString>("name"); // inside a fresh folder; empty: an empty path
    QTest::addColumn<bool>("removed");
    // A string id is kept in the table, not the text, so the rows hold in whatever language the
    // strings are loaded.
    QTest::addColumn<int>("reason"); // string id; 0: none

    QTest::newRow("a file") << QStringLiteral("CK990105.TXT") << true << 0;
    QTest::newRow("a file that does not exist")
        << QStringLiteral("missing.txt") << false << res::StringId::NoSuchFile;
    QTest::newRow("a folder") << QStringLiteral("folder") << false
                              << res::StringId::CannotRemoveFolder;
    QTest::newRow("an empty path") << QString() << false << res::StringId::NoSuchFile;
}

void QtPlatformTest::removeFile()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    QFETCH(int, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    WriteFile(folder.filePath(QStringLiteral("CK990105.TXT")), "item\r\n");
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    // filePath() of an empty name would give the folder itself, so the empty path is made
    // separately.
    const QString path = name.isEmpty() ? QString() : folder.filePath(name);
    // Noted before the call, because only something that was there can show whether it was removed
    // or kept: the file must be gone afterwards, the folder must still be there.
    const bool existed = !path.isEmpty() && QFileInfo::exists(path);

    QtPlatform platform(Caption);
    const RemoveResult result = platform.RemoveFile(path);
    QCOMPARE(result.removed, removed);
    // Success carries an empty reason; a failure carries the text of its string id.
    QCOMPARE(result.reason, reason == 0 ? QString() : res::LoadString(reason));
    if (existed)
        QCOMPARE(QFileInfo::exists(path), !removed);
}

void QtPlatformTest::programFilePathIsThisProgram()
{
    QtPlatform platform(Caption);
    const QFileInfo program(platform.ProgramFilePath());
    QVERIFY(program.isAbsolute());
    QVERIFY(program.isExecutable());
    // The base name leaves out a suffix such as .exe. It is the name of this test's own
    // executable, so renaming that means changing it here.
    QCOMPARE(program.completeBaseName(), QStringLiteral("qt_platform_tests"));
}

void QtPlatformTest::nowIsLocalTime()
{
    QtPlatform platform(Caption);
    // The clock is read before and after, so the answer is checked without allowing for a margin:
    // it must lie between the two.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = platform.Now();
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(now.timeSpec(), Qt::LocalTime);
    QVERIFY(before <= now && now <= after);
}

void QtPlatformTest::helpOpensTheFileAtTheTopic()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QByteArray html = "<html><head><title>アンキフダ ヘルプ</title></head><body>"
                      "<h1>目次</h1>";
    // Each topic has 80 paragraphs before it, which puts the two at clearly different heights. The
    // paragraphs added after the loop leave room to scroll the second one up.
    for (const char *topic : {"1000", "2000"}) {
        for (int i = 0; i < 80; ++i)
            html += "<p>filler</p>";
        html += QByteArray("<h2><a name=\"") + topic + "\">" + topic + "</a></h2>";
    }
    for (int i = 0; i < 80; ++i)
        html += "<p>filler</p>";
    html += "</body></html>";
    const QString helpFile = folder.filePath(QStringLiteral("ankifuda.HLP"));
    WriteFile(helpFile, html);

    QtPlatform platform(Caption);
    // There is no help window until Help is first called, and the pointer is null until then.
    QCOMPARE(platform.helpWindow(), nullptr);
    QVERIFY(platform.Help(nullptr, helpFile, HelpCommand::Context, 1000));
    HelpWindow *window = platform.helpWindow();
    QVERIFY(window);
    // Scroll positions mean something only once the window is on screen and its text laid out.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("アンキフダ ヘルプ"));
    const QScrollBar *scroll = window->browser()->verticalScrollBar();
    const int at1000 = scroll->value();
    QVERIFY(at1000 > 0);

    platform.Help(nullptr, helpFile, HelpCommand::Context, 2000);
    QVERIFY(scroll->value() > at1000);
    // Contents goes back to the top of the file, so the position falls from that of topic 2000 to
    // 0.
    QVERIFY(platform.Help(nullptr, helpFile, HelpCommand::Contents));
    QCOMPARE(scroll->value(), 0);
    // Moves away from the top first; otherwise the 0 after the unknown topic would prove nothing.
    platform.Help(nullptr, helpFile, HelpCommand::Context, 2000);
    platform.Help(nullptr, helpFile, HelpCommand::Context, 4242); // no such topic
    QCOMPARE(scroll->value(), 0);
    // All these calls reused one window. Quit then closes it, and the pointer is null again at
    // once.
    QCOMPARE(platform.helpWindow(), window);

    platform.Help(nullptr, helpFile, HelpCommand::Quit);
    QCOMPARE(platform.helpWindow(), nullptr);
}

void QtPlatformTest::helpReportsAMissingFileInItsWindow()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("ankifuda.HLP"));

    QtPlatform platform(Caption);
    // The call fails, and still opens the window: the user reads there which file is missing. No
    // help file counts as loaded, so helpFile() stays empty.
    QVERIFY(!platform.Help(nullptr, missing, HelpCommand::Contents));
    HelpWindow *window = platform.helpWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->browser()->toPlainText(),
             QStringLiteral("ヘルプファイルが見つかりません。\n") +
                 QDir::toNativeSeparators(missing));
    QVERIFY(window->helpFile().isEmpty());

    // Once the file is there, the same window shows it.
    WriteFile(missing, "<html><body><a name=\"3000\">オプション</a></body></html>");
    QVERIFY(platform.Help(nullptr, missing, HelpCommand::Context, 3000));
    QCOMPARE(window->browser()->toPlainText(), QStringLiteral("オプション"));
    QCOMPARE(window->helpFile(), QFileInfo(missing).absoluteFilePath());
}

void QtPlatformTest::helpFileOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("files"); // beside ankifuda.HLP
    QTest::addColumn<QString>("shown");

    // Candidates are tried in turn: the file of the language itself, then the English one, then
    // ankifuda.HLP without a language, which is the Japanese one. So zh_CN with only the English
    // file present shows ankifuda.en.HLP, and with neither shows ankifuda.HLP, while Japanese goes
    // straight to ankifuda.HLP even when both others exist.
    const QStringList english{u"ankifuda.en.HLP"_s};
    const QStringList both{u"ankifuda.en.HLP"_s, u"ankifuda.zh_CN.HLP"_s};
    QTest::newRow("Japanese") << u"ja"_s << both << u"ankifuda.HLP"_s;
    QTest::newRow("English") << u"en"_s << english << u"ankifuda.en.HLP"_s;
    QTest::newRow("English, none") << u"en"_s << QStringList() << u"ankifuda.HLP"_s;
    QTest::newRow("Chinese, English only") << u"zh_CN"_s << english << u"ankifuda.en.HLP"_s;
    QTest::newRow("Chinese, its own") << u"zh_CN"_s << both << u"ankifuda.zh_CN.HLP"_s;
    QTest::newRow("Chinese, none") << u"zh_CN"_s << QStringList() << u"ankifuda.HLP"_s;
}

void QtPlatformTest::helpFileOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, files);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Only the presence of the files decides, so their content is the same.
    for (const QString &file : QStringList{u"ankifuda.HLP"_s} + files)
        WriteFile(folder.filePath(file), "<html></html>");

    QCOMPARE(HelpWindow::InLanguage(folder.filePath(u"ankifuda.HLP"_s), res::Language(language)),
             folder.filePath(shown));
}

void QtPlatformTest::timerTicksWhileAMessageBoxIsOpen()
{
    QtPlatform platform(Caption);
    int ticks = 0;
    std::unique_ptr<RepeatingTimer> timer =
        platform.StartTimer(std::chrono::milliseconds(10), [&ticks] { ++ticks; });
    QVERIFY(timer);

    int ticksWhileOpen = 0;
    WhenShown<QMessageBox>([&](QMessageBox *box) {
        const int before = ticks;
        (void)QTest::qWaitFor([&] { return ticks >= before + 3; }, 5000);
        ticksWhileOpen = ticks - before;
        box->accept();
    });
    platform.MessageBox(nullptr, QStringLiteral("..."), MessageStyle::Ok());
    QVERIFY2(ticksWhileOpen >= 3, qPrintable(QString::number(ticksWhileOpen)));

    // Destroying the handle is what stops the timer. The wait after it spans five periods, enough
    // for a timer still running to show itself.
    timer.reset();
    const int stoppedAt = ticks;
    QTest::qWait(50);
    QCOMPARE(ticks, stoppedAt);
}

void QtPlatformTest::openFileOffersTheSidebarFolders()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QtPlatform platform(Caption);
    QList<QUrl> offered;
    WhenShown<QFileDialog>([&](QFileDialog *dialog) {
        // Read while the dialog is open; the comparisons wait until OpenFile has returned.
        offered = dialog->sidebarUrls();
        dialog->reject();
    });
    OpenFileRequest request;
    request.title = QStringLiteral("アンキフダ用ファイル");
    request.sidebarUrls = {QUrl::fromLocalFile(folder.path())};
    QCOMPARE(platform.OpenFile(nullptr, request), std::nullopt);
    QVERIFY(offered.contains(QUrl::fromLocalFile(folder.path())));
    QVERIFY(offered.size() > 1); // the platform's own places stay
}

void QtPlatformTest::theOwnerHasTheKeyboardAgainWhenAModalWindowCloses()
{
    QtPlatform platform(Caption);
    QWidget owner;
    owner.show();
    // The owner has to be on screen before it can be given the keyboard.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QDialog dialog(&owner);
    QWidget *activeWhileOpen = nullptr;
    WhenShown<QDialog>([&](QDialog *shown) {
        activeWhileOpen = QApplication::activeWindow();
        // Another window takes the keyboard meanwhile, as a help window may.
        QApplication::setActiveWindow(nullptr);
        shown->reject();
    });
    QCOMPARE(platform.RunModal(dialog), int(QDialog::Rejected));
    // Makes sure the dialog did take the keyboard from its owner, so that the last check sees it
    // handed back and not merely never lost.
    QCOMPARE(activeWhileOpen, &dialog);
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
}

void QtPlatformTest::postQuitEndsTheProgram_data()
{
    // Each scenario is run by the probe in a process of its own, as quitting here would end the
    // tests as well. The exit codes differ from row to row, so a code that is merely fixed
    // somewhere cannot pass for the one given to PostQuit.
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    // The window's own ending (finished) never runs: the program just ends.
    QTest::newRow("from a handler of the window")
        << QStringLiteral("from-handler") << 3 << QStringLiteral("window returned\n");
    // Both nested loops must end, the inner one first, as the order of the two lines shows.
    QTest::newRow("from a dialog over the window")
        << QStringLiteral("from-nested-dialog") << 4
        << QStringLiteral("nested returned\nwindow returned\n");
    QTest::newRow("before the window runs")
        << QStringLiteral("before-the-window-runs") << 5 << QStringLiteral("window returned\n");
    // A message box asked for after the quit must not hold up the ending: it returns at once, with
    // the answer no.
    QTest::newRow("a box after it does not wait")
        << QStringLiteral("box-after-quit") << 6
        << QStringLiteral("box answered no\nwindow returned\n");
    QTest::newRow("a main loop started later ends")
        << QStringLiteral("main-loop-later") << 7 << QStringLiteral("main loop ended with 7\n");
}

void QtPlatformTest::postQuitEndsTheProgram()
{
    QFETCH(QString, scenario);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    QProcess probe;
    probe.start(QStringLiteral(QUIT_PROBE), {scenario});
    QVERIFY(probe.waitForStarted());
    const bool ended = probe.waitForFinished(60000);
    // Killed before the check, because a failed QVERIFY2 leaves the test at once.
    if (!ended)
        probe.kill();
    QVERIFY2(ended, "the probe kept running");
    // The exit code means something only after a normal exit, so a crash is ruled out first. The
    // output is compared before the code, as it tells how far the probe came.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), output);
    QCOMPARE(probe.exitCode(), exitCode);
}

QTEST_MAIN(QtPlatformTest)
#include "QtPlatformTest.moc"
