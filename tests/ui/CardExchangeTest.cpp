// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"
#include "PackageFixture.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "support/LocalTimeZone.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// The card window's import and export: a package chosen in the file
// dialog, a folder for its decks, the first deck shown with its items due
// today first by the package's history; the shown deck out as a package.
class CardExchangeTest : public CardWindowFixture
{
    Q_OBJECT

    QByteArray Shown() const { return QByteArray::fromStdString(m_card->Item().Raw); }

    // The package module is looked for beside the built program. Called once
    // the card is open, so that its check files go to the test's folder.
    void UseBuiltModule() { m_platform->setProgramFilePath(QStringLiteral(BUILT_PROGRAM)); }

    // A package of six notes reviewed before today, as the learner's other
    // program left them: three are due today.
    QString WritePackage(const QDate &today)
    {
        const auto at = [&today](int daysAgo) {
            return QDateTime(today.addDays(-daysAgo), QTime(10, 0)).toMSecsSinceEpoch();
        };
        fixture::Collection c;
        const QList<QByteArray> texts{"hard two days ago",   "good two days ago",
                                      "again yesterday",     "good three days ago",
                                      "easy three days ago", "never reviewed"};
        for (int i = 0; i < texts.size(); ++i) {
            c.Notes.push_back({i + 1, fixture::BasicType,
                               texts[i].toStdString() + "\x1f"
                                                        "x"});
            c.Cards.push_back({i + 1, i + 1, fixture::DefaultDeck, 0});
        }
        c.Log = {{at(2), 1, 2, 0},
                 {at(2) + 1, 2, 3, 0},
                 {at(1), 3, 1, 0},
                 {at(3), 4, 3, 0},
                 {at(3) + 1, 5, 4, 0}};
        const std::string package = fixture::Package(c, 3);
        WriteFile(u"shared.apkg"_s, QByteArray::fromStdString(package));
        return Path("shared.apkg");
    }

private Q_SLOTS:
    void importedDeckShowsWhatItsHistoryMakesDue_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin");
        QTest::newRow("America/New_York") << QByteArray("America/New_York");
        QTest::newRow("Asia/Tokyo") << QByteArray("Asia/Tokyo");
    }
    void importedDeckShowsWhatItsHistoryMakesDue()
    {
        QFETCH(QByteArray, zone);
        const LocalTimeZone local(zone);
        const QDate today(2026, 3, 10);
        m_platform->setNow(QDateTime(today, QTime(8, 0)));
        Store(u"DueFirst"_s, 1);
        OpenCard(u"deck.txt"_s, ThreeItems());

        const QString folder = Path("imported");
        QVERIFY(QDir().mkpath(folder));
        m_platform->queueOpenFile(WritePackage(today));
        m_platform->queueChooseFolder(folder);
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        UseBuiltModule();
        m_card->OnImport();

        const QList<FakePlatform::Call> messages =
            m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].text.startsWith(res::LoadString(res::StringId::ImportDone)
                                                 .arg(QDir::toNativeSeparators(Path("shared.apkg")))
                                                 .arg(6)
                                                 .arg(6)
                                                 .arg(1)
                                                 .arg(5)),
                 qPrintable(messages[0].text));
        QCOMPARE(m_settings->FileName, QDir(folder).filePath(u"Default.txt"_s));

        // The items due today come first, and only those.
        QList<QByteArray> due;
        while (Number() == res::LoadString(res::StringId::DueItemNumber) && due.size() < 10) {
            due.append(Shown().trimmed()); // without its line end
            Click(Id::Next);
        }
        std::sort(due.begin(), due.end());
        QCOMPARE(due, (QList<QByteArray>{"again yesterday 「x」", "good three days ago 「x」",
                                         "hard two days ago 「x」"}));
    }

    void shownDeckGoesOutAsAPackage()
    {
        OpenCard(u"deck.txt"_s, ThreeItems());
        const QString package = Path("deck.apkg");
        m_platform->queueSaveFile(package);
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        UseBuiltModule();
        m_card->OnExport();
        const FakePlatform::Call save = m_platform->callsOf(FakePlatform::Kind::SaveFile).value(0);
        QCOMPARE(save.saveRequest.initialFile, package);
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::MessageBox).value(0).text,
                 res::LoadString(res::StringId::PackageExported)
                     .arg(2)
                     .arg(0)
                     .arg(QDir::toNativeSeparators(package)));
        QFile file(package);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(4) == "PK\x03\x04");
    }

    // Without the package module (a program file where it is not), an
    // import and an export say which file is missing, and nothing is written.
    void withoutTheModuleNothingGoesInOrOut()
    {
        OpenCard(u"deck.txt"_s, ThreeItems());
        const QString module = QDir::toNativeSeparators(Path("bin/ankifuda-exchange.so"));
        m_platform->setProgramFilePath(Path("bin/ankifuda"));
        const QString folder = Path("imported");
        QVERIFY(QDir().mkpath(folder));
        m_platform->queueOpenFile(WritePackage(QDate(2026, 3, 10)));
        m_platform->queueChooseFolder(folder);
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        m_card->OnImport();
        m_platform->queueSaveFile(Path("deck.apkg"));
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        m_card->OnExport();

        const QList<FakePlatform::Call> messages =
            m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(messages.size(), 2);
        for (const FakePlatform::Call &message : messages)
            QVERIFY2(message.text.contains(module), qPrintable(message.text));
        QVERIFY(QDir(folder).isEmpty());
        QVERIFY(!QFileInfo::exists(Path("deck.apkg")));
        QCOMPARE(m_settings->FileName, Path("deck.txt"));
    }

    void cancelledImportDoesNothing()
    {
        OpenCard(u"deck.txt"_s, ThreeItems());
        m_platform->queueOpenFile(std::nullopt);
        UseBuiltModule();
        m_card->OnImport();
        QCOMPARE(m_settings->FileName, Path("deck.txt"));
        QVERIFY(m_platform->callsOf(FakePlatform::Kind::ChooseFolder).isEmpty());
    }
};

QTEST_MAIN(CardExchangeTest)
#include "CardExchangeTest.moc"
