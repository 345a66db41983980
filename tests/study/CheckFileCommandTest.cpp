// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionFixture.h"

#include "study/CheckFileCommand.h"

#include <QDir>

using namespace Qt::StringLiterals;

// The check-file command alone: the day's files beside the program, their
// extension, and the file that could not take an item.
class CheckFileCommandTest : public SessionFixture
{
    Q_OBJECT

    static deck::ItemText Item(const QByteArray &raw, const QByteArray &original)
    {
        // Raw carries the marks around the hidden word, Original the same line without them; the
        // caller keeps the two in step.
        deck::ItemText item;
        item.Raw = raw.toStdString();
        item.Original = original.toStdString();
        return item;
    }

private Q_SLOTS:
    // Each row lists the files in name order, the check file first, since the test compares the
    // sorted listing and opens the first one.
    void theItemGoesIntoTheDaysFiles_data()
    {
        QTest::addColumn<int>("extension");
        QTest::addColumn<int>("strip");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("check file") << 0 << 0 << QStringList{u"CK980512.TXT"_s};
        QTest::newRow("in HPS") << 1 << 0 << QStringList{u"CK980512.HPS"_s};
        QTest::newRow("and the stripped file")
            << 0 << 1 << QStringList{u"CK980512.TXT"_s, u"TX980512.TXT"_s};
    }

    void theItemGoesIntoTheDaysFiles()
    {
        QFETCH(int, extension);
        QFETCH(int, strip);
        QFETCH(QStringList, files);
        // The date makes the file names: 12 May 1998 gives 980512, so the clock is set before any
        // item is added.
        m_platform->setNow(QDateTime(QDate(1998, 5, 12), QTime(14, 5, 9)));
        CheckFileCommand command(*m_platform);
        QCOMPARE(command.Folder(), QDir::toNativeSeparators(m_dir->path()));
        Settings settings;
        settings.Extension = extension;
        settings.Strip = strip;
        const QByteArray raw = "fact " + Open + "word" + Close + "\n";
        QCOMPARE(command.AddItem(Item(raw, "fact word\n"), settings), std::nullopt);
        // The same item again on the same day: it is added to the file already there, neither
        // replacing the first nor opening a second file.
        QCOMPARE(command.AddItem(Item(raw, "fact word\n"), settings), std::nullopt);
        QCOMPARE(QDir(m_dir->path()).entryList({u"CK*"_s, u"TX*"_s}, QDir::Files, QDir::Name),
                 files);
        QFile checkFile(Path(files.front()));
        QVERIFY(checkFile.open(QIODevice::ReadOnly));
        // The line end is cut from the searched text, so the count does not depend on how the file
        // ends its lines.
        QCOMPARE(checkFile.readAll().count(raw.chopped(1)), 2); // one run, both items
    }

    void theFileThatCannotTakeTheItemIsNamed_data()
    {
        QTest::addColumn<int>("strip");
        QTest::addColumn<QString>("blocked");
        QTest::newRow("check file") << 0 << u"CK980512.TXT"_s;
        // Here the check file's own name is free and only the second file is blocked, so the
        // answer must name the file that failed, not simply the first one.
        QTest::newRow("stripped file") << 1 << u"TX980512.TXT"_s;
    }

    void theFileThatCannotTakeTheItemIsNamed()
    {
        QFETCH(int, strip);
        QFETCH(QString, blocked);
        m_platform->setNow(QDateTime(QDate(1998, 5, 12), QTime(14, 5, 9)));
        // A folder cannot be opened for writing whatever the user's rights, so this fails even
        // where a read-only file would not.
        QVERIFY(QDir(m_dir->path()).mkdir(blocked)); // a folder where the file should be
        CheckFileCommand command(*m_platform);
        Settings settings;
        settings.Strip = strip;
        QCOMPARE(command.AddItem(Item("a " + Open + "b" + Close + "\n", "a b\n"), settings),
                 QDir::toNativeSeparators(Path(blocked)));
    }
};

QTEST_GUILESS_MAIN(CheckFileCommandTest)
#include "CheckFileCommandTest.moc"
