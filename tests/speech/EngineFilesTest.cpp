// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/OpenJTalkEngine.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Without the engine's files there is no engine, and the packages that
// bring them are named.
class EngineFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingFilesNameTheirPackages_data()
    {
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("dictionary");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("nothing") << false << false
                                 << QStringList{u"open-jtalk"_s, u"open-jtalk-mecab-naist-jdic"_s,
                                                u"hts-voice-nitech-jp-atr503-m001"_s};
        QTest::newRow("the voice alone")
            << true << true << QStringList{u"hts-voice-nitech-jp-atr503-m001"_s};
    }

    void missingFilesNameTheirPackages()
    {
        QFETCH(bool, program);
        QFETCH(bool, dictionary);
        QFETCH(QStringList, missing);
        // Stand-ins that are there: this test's own program, a folder with a sys.dic.
        QTemporaryDir folder;
        QFile sysDic(folder.filePath(u"sys.dic"_s));
        QVERIFY(sysDic.open(QIODevice::WriteOnly));
        sysDic.close();
        const speech::LoadedEngine loaded = speech::OpenJTalkEngine::Load(
            {program ? QCoreApplication::applicationFilePath() : u"/nonexistent/open_jtalk"_s,
             dictionary ? folder.path() : u"/nonexistent/dic"_s, u"/nonexistent/voice"_s});
        QVERIFY(!loaded.Engine);
        QCOMPARE(loaded.MissingPackages, missing);
    }
};

QTEST_GUILESS_MAIN(EngineFilesTest)
#include "EngineFilesTest.moc"
