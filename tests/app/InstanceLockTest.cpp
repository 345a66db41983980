// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstanceLock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The lock on its own: one holder at a time, given up with its holder; what
// lies in its way is told apart from a holder, and can be taken away.
class InstanceLockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_path = m_folder->filePath(QStringLiteral("first.lock"));
    }

    void oneHolderAtATime()
    {
        auto first = std::make_unique<InstanceLock>(m_path);
        QCOMPARE(first->TryLock(), InstanceLock::Result::Taken);
        QCOMPARE(first->TryLock(), InstanceLock::Result::Taken); // still its own
        {
            InstanceLock second(m_path);
            QCOMPARE(second.TryLock(), InstanceLock::Result::HeldByAnother);
        }
        // A holder that goes lets the next one in.
        first.reset();
        InstanceLock next(m_path);
        QCOMPARE(next.TryLock(), InstanceLock::Result::Taken);
    }

    // What a copy left in the file, if anything, does not matter.
    void whateverTheFileHolds()
    {
#ifdef ANKIFUDA_QT_SINGLE_INSTANCE
        QSKIP("Qt's lock file takes the process id it holds at its word");
#endif
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("12345\nankifuda\nhost\n") > 0);
        file.close();
        InstanceLock lock(m_path);
        QCOMPARE(lock.TryLock(), InstanceLock::Result::Taken);
    }

    void aLinkIsNeverFollowed()
    {
        const QString target = m_folder->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QFile::link(target, m_path));
        InstanceLock lock(m_path);
        QCOMPARE(lock.TryLock(), InstanceLock::Result::Obstructed);
        QVERIFY(!QFile::exists(target));
        lock.Remove();
        QCOMPARE(lock.TryLock(), InstanceLock::Result::Taken);
        QVERIFY(!QFile::exists(target));
    }

    void noFolderNoLock()
    {
        InstanceLock lock(m_folder->filePath(QStringLiteral("no/such/folder/first.lock")));
        QCOMPARE(lock.TryLock(), InstanceLock::Result::Unavailable);
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

QTEST_GUILESS_MAIN(InstanceLockTest)
#include "InstanceLockTest.moc"
