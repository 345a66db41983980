// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/HandOverMessage.h"
#include "settings/FileNameBytes.h"

#include <QCoreApplication>
#include <QTest>

// Lets the enum be a column of a test table, for addColumn and QFETCH.
Q_DECLARE_METATYPE(CommandLine::Action)

// What the program makes of its command line, and whether it finds a
// display to show its window on, both decided before any window exists.
class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before any table is built. The name and version set here are the ones that the
    // --version row expects to read back, as "ankifuda 1.2.3".
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("ankifuda"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    }

    void commandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("deckPath");
        QTest::addColumn<int>("exitCode");
        // A part of the text that must be there. Rows that run the program leave it empty, which
        // any text contains, and commandLines checks separately that their text is empty.
        QTest::addColumn<QString>("textHas");

        using A = CommandLine::Action;
        const QString none;
        QTest::newRow("nothing") << QStringList{} << A::Run << none << 0 << none;
        QTest::newRow("absolute path") << QStringList{QStringLiteral("/d/words.txt")} << A::Run
                                       << QStringLiteral("/d/words.txt") << 0 << none;
        QTest::newRow("relative path") << QStringList{QStringLiteral("decks/words.txt")} << A::Run
                                       << QStringLiteral("/home/u/decks/words.txt") << 0 << none;
        // The path is joined to the folder but not tidied: the ".." stays in it.
        QTest::newRow("parent folder") << QStringList{QStringLiteral("../単語.txt")} << A::Run
                                       << QStringLiteral("/home/u/../単語.txt") << 0 << none;
        // 日本.txt in Shift-JIS: the bytes of the name are kept.
        QTest::newRow("a name in Shift-JIS")
            << QStringList{DecodeFileName("\x93\xfa\x96\x7b.txt")} << A::Run
            << DecodeFileName("/home/u/\x93\xfa\x96\x7b.txt") << 0 << none;
        // Whether the deck exists is the window's business: it shows the
        // missing-deck message, as for a deck chosen with the dialog.
        QTest::newRow("missing file") << QStringList{QStringLiteral("missing.txt")} << A::Run
                                      << QStringLiteral("/home/u/missing.txt") << 0 << none;
        // After "--" nothing is read as an option any more, so the leading dash belongs to the
        // deck's name.
        QTest::newRow("a path that looks like an option")
            << QStringList{QStringLiteral("--"), QStringLiteral("-deck.txt")} << A::Run
            << QStringLiteral("/home/u/-deck.txt") << 0 << none;
        // -platform takes the word after it and -reverse takes none, so only a.txt is left as the
        // deck. Neither option may be reported as unknown.
        QTest::newRow("Qt's own options")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("-reverse"), QStringLiteral("a.txt")}
            << A::Run << QStringLiteral("/home/u/a.txt") << 0 << none;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << A::Print << none << 0
                                << QStringLiteral(" [options] [deck]\n");
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << A::Print << none << 0
                            << QStringLiteral("--version");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << A::Print << none
                                   << 0 << QStringLiteral("ankifuda 1.2.3\n");
        // Wrong usage ends with 2 in this and the rows below, while --help and --version end with
        // 0.
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--frobnicate")} << A::Fail << none << 2
            << QStringLiteral("ankifuda: Unknown option 'frobnicate'.\n"
                              "Try 'ankifuda --help' for more information.\n");
        QTest::newRow("option without its value")
            << QStringList{QStringLiteral("-platform")} << A::Fail << none << 2
            << QStringLiteral("Missing value after '-platform'.");
        QTest::newRow("two decks") << QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}
                                   << A::Fail << none << 2 << QStringLiteral("one deck at most");
        QTest::newRow("empty path")
            << QStringList{QString()} << A::Fail << none << 2 << QStringLiteral("path is empty");
        // The name alone is MaxPathBytes long, and with /home/u/ in front it would be 8 bytes
        // longer still.
        QTest::newRow("path too long") << QStringList{QString(HandOverMessage::MaxPathBytes, u'x')}
                                       << A::Fail << none << 2 << QStringLiteral("too long");
    }

    void commandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, deckPath);
        QFETCH(int, exitCode);
        QFETCH(QString, textHas);

        // The first argument is the program's own path, as in main, and must not be taken for a
        // deck.
        arguments.prepend(QStringLiteral("/usr/bin/ankifuda"));
        // The folder is passed in rather than taken from the process, so the rows need no /home/u
        // on the machine.
        const CommandLine command = CommandLine::Parse(arguments, QStringLiteral("/home/u"));
        QCOMPARE(command.action, action);
        QCOMPARE(command.deckPath, deckPath);
        QCOMPARE(command.exitCode, exitCode);
        QVERIFY2(command.text.contains(textHas), qPrintable(command.text));
        // There is something to print exactly when the program does not go on to run.
        QCOMPARE(command.text.isEmpty(), action == CommandLine::Action::Run);
    }

    void platformArgumentIsKept()
    {
        const CommandLine command = CommandLine::Parse(
            {QStringLiteral("ankifuda"), QStringLiteral("-platform"), QStringLiteral("xcb:foo")},
            QStringLiteral("/"));
        // The whole value is kept, including what follows the colon.
        QCOMPARE(command.platform, QStringLiteral("xcb:foo"));
    }

    void displays_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("xAnswers");
        QTest::addColumn<QString>("problemHas"); // empty: a window can be shown

        const QString ok;
        QTest::newRow("X display") << QString() << QStringLiteral(":0") << QString() << true << ok;
        // A Wayland display counts by its name alone here: the row passes although the X probe
        // would say no.
        QTest::newRow("Wayland display")
            << QString() << QString() << QStringLiteral("wayland-0") << false << ok;
        QTest::newRow("nothing") << QString() << QString() << QString() << false
                                 << QStringLiteral("DISPLAY and WAYLAND_DISPLAY are empty");
        QTest::newRow("X display nobody answers")
            << QString() << QStringLiteral(":99") << QString() << false
            << QStringLiteral("cannot open the display :99");
        // A platform asked for by name rules out the others, so the Wayland display that is there
        // does not help.
        QTest::newRow("xcb asked for, no DISPLAY")
            << QStringLiteral("xcb") << QString() << QStringLiteral("wayland-0") << false
            << QStringLiteral("DISPLAY is empty");
        QTest::newRow("xcb with options")
            << QStringLiteral("xcb:foo=1") << QStringLiteral(":0") << QString() << true << ok;
        // wayland-egl needs a Wayland display as well, and a working X display does not make up
        // for it.
        QTest::newRow("wayland asked for, none there")
            << QStringLiteral("wayland-egl") << QStringLiteral(":0") << QString() << true
            << QStringLiteral("WAYLAND_DISPLAY is empty");
        QTest::newRow("offscreen needs nothing")
            << QStringLiteral("offscreen") << QString() << QString() << false << ok;
        // The names are separated by semicolons, and one usable entry is enough: wayland fails for
        // want of a display, then xcb is satisfied by :0.
        QTest::newRow("a list: the second will do")
            << QStringLiteral("wayland;xcb") << QStringLiteral(":0") << QString() << true << ok;
    }

    void displays()
    {
        QFETCH(QString, platform);
        QFETCH(QString, x11);
        QFETCH(QString, wayland);
        QFETCH(bool, xAnswers);
        QFETCH(QString, problemHas);

        QStringList probed;
        // The callback takes the place of a real connection attempt, so the rows do not depend on
        // the machine's displays. It also notes each name it is asked about.
        const QString problem = WhyNoDisplay({platform, x11, wayland}, [&](const QString &display) {
            probed.append(display);
            return xAnswers;
        });
        if (problemHas.isEmpty())
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        else
            QVERIFY2(problem.contains(problemHas), qPrintable(problem));
        // The explanation must fit on one line, whichever row it comes from.
        QVERIFY(!problem.contains(u'\n'));
        // Only a named display is ever asked.
        QVERIFY(!probed.contains(QString()));
    }
};

// Only a QCoreApplication is made, so these tests themselves run without any display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
