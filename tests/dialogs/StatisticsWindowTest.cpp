// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StatisticsWindow.h"
#include "platform/FakePlatform.h"
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "support/ReviewDatabase.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
namespace Id = res::StringId;

// The way into the statistics window: its module, found beside the program
// as the build lays it out and loaded for real, and one that is missing.
class StatisticsWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each row, so the row that switches to English does not affect what
    // comes after it.
    void init() { res::SetLanguage(res::Language::Japanese); }

    void modulesAreLookedForBesideTheProgramAndInItsLibraryFolder()
    {
        // The path need not exist: the candidates are worked out from its text, in the order in
        // which they are preferred.
        const QStringList candidates =
            statisticswindow::ModuleCandidates(u"/opt/ankifuda/bin/ankifuda"_s);
        QCOMPARE(candidates.size(), 2);
        // The name is taken from the result, as the ending of a module differs between systems.
        // Only its start is fixed.
        const QString name = QFileInfo(candidates.first()).fileName();
        QVERIFY(name.startsWith(u"ankifuda-statistics"_s));
        QCOMPARE(candidates.first(), QDir::toNativeSeparators(u"/opt/ankifuda/bin/"_s + name));
        QVERIFY2(candidates.last().startsWith(QDir::toNativeSeparators(u"/opt/ankifuda/"_s)),
                 qPrintable(candidates.last()));
        QVERIFY(candidates.last().endsWith(QDir::toNativeSeparators(u"/ankifuda/"_s + name)));
        // The second path goes up from bin to the folder above it. It must come out resolved, not
        // with the step up left in it.
        QVERIFY(!candidates.last().contains(u".."_s));
    }

    void missingModuleIsReportedWithItsFile()
    {
        // A new, empty folder, so no module can lie beside the program. The program file itself is
        // not created either, as only its path is used.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FakePlatform platform;
        platform.setProgramFilePath(folder.filePath(u"ankifuda"_s));
        platform.queueMessageAnswer(MessageAnswer::Ok);
        QWidget owner;
        statisticswindow::Open(platform, QString(), &owner);

        const QList<FakePlatform::Call> boxes = platform.callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        // Two places are tried, but the message names the first, the one beside the program.
        const QString module =
            statisticswindow::ModuleCandidates(platform.ProgramFilePath()).first();
        QCOMPARE(boxes.first().text, res::LoadString(Id::StatisticsUnavailable)
                                         .arg(module, res::LoadString(Id::NoSuchFile)));
        QCOMPARE(boxes.first().owner.data(), &owner);
        // Without the module there is no dialog to run, so the message box is all the learner
        // sees.
        QVERIFY(platform.callsOf(FakePlatform::Kind::RunModal).isEmpty());
    }

    void moduleBesideTheProgramOpensTheWindow_data()
    {
        QTest::addColumn<bool>("store");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("summary");

        // The summary column holds the id of a string, not its text: it is loaded in the test
        // after the language of the row has been set.
        QTest::newRow("no store") << false << false << u"学習の記録"_s << Id::NoReviewStore;
        QTest::newRow("an empty store") << true << false << u"学習の記録"_s << Id::NoReviewsYet;
        // The module has a copy of the string table of its own: the
        // language reaches it through the call.
        QTest::newRow("in English") << true << true << u"Study Record"_s << Id::NoReviewsYet;
    }

    void moduleBesideTheProgramOpensTheWindow()
    {
        QFETCH(bool, store);
        QFETCH(bool, english);
        QFETCH(QString, title);
        QFETCH(int, summary);
        if (english)
            res::SetLanguage(res::Language::English);
        ReviewDatabase db;
        QVERIFY(db.isValid());

        FakePlatform platform;
        // The path of the program as built, passed in by the build as a macro, so the module must
        // have been built before this test runs.
        platform.setProgramFilePath(QStringLiteral(BUILT_PROGRAM));
        QString shownTitle, shownSummary;
        QWidget *shownOver = nullptr;
        // Called from within Open() in place of a modal loop. The texts are copied out here, while
        // the dialog surely exists, since it need not outlive the call.
        platform.queueRunModal([&](QDialog &dialog) {
            shownOver = dialog.parentWidget();
            shownTitle = dialog.windowTitle();
            if (const auto *line = dialog.findChild<QLabel *>(u"summary"_s))
                shownSummary = line->text();
            return int(QDialog::Rejected);
        });
        QWidget owner;
        // The store is handed over by the name of its connection. An empty name means that there
        // is none, even though db exists in each row.
        statisticswindow::Open(platform, store ? db.connectionName() : QString(), &owner);

        // Checked first, with the text of the box as the failure message, so that a module that
        // does not load gives its reason.
        QVERIFY2(platform.callsOf(FakePlatform::Kind::MessageBox).isEmpty(),
                 qPrintable(platform.callsOf(FakePlatform::Kind::MessageBox).value(0).text));
        const QList<FakePlatform::Call> runs = platform.callsOf(FakePlatform::Kind::RunModal);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().text, u"CStatisticsDlg"_s);
        QCOMPARE(shownOver, &owner);
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownSummary, res::LoadString(summary));
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"
