// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trial of a reading dictionary in a child process, with the built
// program as the child: a copy of the installed dictionary damaged behind
// its sound header fails it without harm to the test, and a verdict that
// passed is kept for the same files only.
#include "study/DictionaryTrial.h"
#include "reading/MecabAnalyser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;

class DictionaryTrialTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temporary;
    fs::path m_installed;

    // A copy of the installed dictionary in name: links to its parts but
    // sys.dic, which is copied and, from byte at on, size bytes of it
    // overwritten with 0xFF.
    fs::path DamagedCopy(const QString &name, qint64 at, qint64 size) const
    {
        const fs::path folder = fs::path(m_temporary.path().toStdString()) / name.toStdString();
        fs::create_directories(folder);
        for (const char *part : {"dicrc", "unk.dic", "matrix.bin", "char.bin"})
            fs::create_symlink(m_installed / part, folder / part);
        fs::copy_file(m_installed / "sys.dic", folder / "sys.dic");
        QFile words(QString::fromStdString((folder / "sys.dic").string()));
        if (size > 0 && words.open(QIODevice::ReadWrite)) {
            words.seek(at);
            words.write(QByteArray(size, '\xff'));
        }
        return folder;
    }

    QString Verdicts() const { return m_temporary.filePath(u"cache/verdicts"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        m_installed = reading::MecabDictionaries().front().Folder;
        if (!fs::is_directory(m_installed))
            QSKIP("no reading dictionary is installed");
        if (reading::MecabAnalyser::Load({{"/nonexistent", "p"}}).Problem ==
            reading::LoadProblem::LibraryMissing)
            QSKIP("the analyser's library is not installed");
        QVERIFY(m_temporary.isValid());
    }

    void aDictionaryPassesOnlyWhenItReads_data()
    {
        QTest::addColumn<qint64>("at");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("passes");
        // The header (72 bytes) stays; the word index, the words and their
        // features follow it, in about a quarter, an eighth and the rest.
        const auto part = [this](double fraction) {
            return static_cast<qint64>(static_cast<double>(fs::file_size(m_installed / "sys.dic")) *
                                       fraction);
        };
        QTest::newRow("sound") << qint64(0) << qint64(0) << true;
        // The analyser crashes in its lookup on these.
        QTest::newRow("word index overwritten") << qint64(72) << qint64(1000000) << false;
        QTest::newRow("words overwritten") << part(0.24) << qint64(1000000) << false;
        // It reads, but not what the words are.
        QTest::newRow("features overwritten") << part(0.75) << qint64(5000000) << false;
    }

    void aDictionaryPassesOnlyWhenItReads()
    {
        QFETCH(qint64, at);
        QFETCH(qint64, size);
        QFETCH(bool, passes);
        const fs::path folder = DamagedCopy(QString::fromUtf8(QTest::currentDataTag()), at, size);
        const DictionaryTrial trial(QStringLiteral(BUILT_PROGRAM), Verdicts());
        QCOMPARE(trial(folder), passes);
        // What failed is tried again; what passed is not.
        const DictionaryTrial without(u"/nonexistent/program"_s, Verdicts());
        QCOMPARE(without(folder), passes);
    }

    void anotherProgramThatEndsWellPassesNothing()
    {
        const fs::path folder = DamagedCopy(u"other"_s, 0, 0);
        QVERIFY(!DictionaryTrial(u"/bin/true"_s, Verdicts())(folder));
    }

    void aVerdictHoldsForTheSameFilesOnly()
    {
        const fs::path folder = DamagedCopy(u"replaced"_s, 0, 0);
        QVERIFY(DictionaryTrial(QStringLiteral(BUILT_PROGRAM), Verdicts())(folder));
        // The same bytes in a file of its own: another identity.
        fs::remove(folder / "sys.dic");
        fs::copy_file(m_installed / "sys.dic", folder / "sys.dic");
        QVERIFY(!DictionaryTrial(u"/nonexistent/program"_s, Verdicts())(folder));
        QVERIFY(DictionaryTrial(QStringLiteral(BUILT_PROGRAM), Verdicts())(folder));
    }
};

QTEST_GUILESS_MAIN(DictionaryTrialTest)
#include "DictionaryTrialTest.moc"
