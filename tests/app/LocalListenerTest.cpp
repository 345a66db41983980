// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LocalListener.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(KnockResult)

// The local socket on its own: what the single-instance tests take for
// granted about it.
class LocalListenerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_name = m_folder->filePath(QStringLiteral("knock.socket"));
    }

    // A call is taken, its bytes arrive whole, and its hanging up is seen.
    void aCallReachesTheListener()
    {
        LocalListener listener;
        QVERIFY(listener.Listen(m_name));
        QByteArray received;
        bool hungUp = false;
        connect(&listener, &LocalListener::callerConnected, this,
                [&received, &hungUp](LocalCaller *caller) {
                    connect(caller, &LocalCaller::readyRead, caller,
                            [&received, caller] { received += caller->ReadAll(); });
                    connect(caller, &LocalCaller::hungUp, caller, [&hungUp] { hungUp = true; });
                });
        const QByteArray message("\0\0\0\x08/d/a.txt", 12);
        // Asking for no answer: the listener runs on this very thread.
        QCOMPARE(SendToListener(m_name, message, QByteArray(), 1000ms, QDeadlineTimer(1000ms)),
                 KnockResult::Answered);
        QTRY_VERIFY(hungUp);
        QCOMPARE(received, message);
    }

    void nobodyListens_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("nothing there") << QString();
        QTest::newRow("the socket file of a copy that died") << QStringLiteral("socket");
        QTest::newRow("a plain file") << QStringLiteral("file");
    }

    // No answer, and no wait beyond the one asked for.
    void nobodyListens()
    {
        QFETCH(QString, left);
        if (left == QStringLiteral("socket"))
            QVERIFY(MakeSocketFile(m_name.toStdString()));
        if (left == QStringLiteral("file")) {
            QFile file(m_name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(SendToListener(m_name, "x", "!", 50ms, QDeadlineTimer(50ms)),
                 KnockResult::NobodyListens);
    }

    // A listener takes the place of what a copy that died left, lets only
    // the user in, and takes its socket file with it when it ends.
    void theSocketFileLivesWithTheListener()
    {
        QVERIFY(MakeSocketFile(m_name.toStdString()));
        {
            LocalListener listener;
            QVERIFY(listener.Listen(m_name));
            QCOMPARE(QFileInfo(m_name).permissions() & OthersPermissions, QFile::Permissions());
            QVERIFY(!listener.Listen(m_name)); // once is enough
        }
        QVERIFY(!QFileInfo::exists(m_name));
    }

    // A name longer than a socket address holds is refused on both sides,
    // never cut short to some other file's name.
    void aNameThatDoesNotFit()
    {
        const QString name = m_folder->filePath(QString(120, u'n'));
        LocalListener listener;
        QVERIFY(!listener.Listen(name));
        QCOMPARE(SendToListener(name, "x", "!", 50ms, QDeadlineTimer(50ms)),
                 KnockResult::NobodyListens);
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<KnockResult>("result");
        QTest::newRow("the answer asked for") << QByteArray("!") << KnockResult::Answered;
        QTest::newRow("another answer") << QByteArray("?") << KnockResult::NoAnswer;
        QTest::newRow("none") << QByteArray() << KnockResult::NoAnswer;
    }

    // A caller waits for the listener's answer: a listener that takes the
    // call but says nothing (its program is stuck) is told apart.
    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(KnockResult, result);
        LocalListener listener;
        QVERIFY(listener.Listen(m_name));
        connect(&listener, &LocalListener::callerConnected, this, [answer](LocalCaller *caller) {
            connect(caller, &LocalCaller::readyRead, caller, [answer, caller] {
                caller->ReadAll();
                if (!answer.isEmpty())
                    QVERIFY(caller->Answer(answer));
            });
        });
        QCOMPARE(Knock(m_name, "x", "!", 200ms), result);
    }

    // A folder too deep for a socket address to name a file in it: the
    // socket file lies there all the same, private to the user, is reached
    // by callers, and goes with its listener.
    void aSocketInADeepFolder()
    {
#ifdef ANKIFUDA_QT_SINGLE_INSTANCE
        QSKIP("Qt's local sockets are for Windows, whose pipe names know no such limit");
#endif
        QString deep = m_folder->path();
        while (deep.toUtf8().size() < 120)
            deep += QStringLiteral("/a-folder-of-some-length");
        QVERIFY(QDir().mkpath(deep));
        const QString name = QDir(deep).filePath(QStringLiteral("knock.socket"));
        {
            LocalListener listener;
            QVERIFY(listener.Listen(name));
            QVERIFY(QFileInfo(name).exists());
            QCOMPARE(QFileInfo(name).permissions() & OthersPermissions, QFile::Permissions());
            connect(&listener, &LocalListener::callerConnected, this, [](LocalCaller *caller) {
                connect(caller, &LocalCaller::readyRead, caller, [caller] {
                    caller->ReadAll();
                    caller->Answer("!");
                });
            });
            QCOMPARE(Knock(name, "x", "!", 10s), KnockResult::Answered);
        }
        QVERIFY(!QFileInfo::exists(name));
    }

private:
    static constexpr QFile::Permissions OthersPermissions{QFile::ReadGroup | QFile::WriteGroup |
                                                          QFile::ExeGroup | QFile::ReadOther |
                                                          QFile::WriteOther | QFile::ExeOther};

    // Knocks from a thread of its own, as another process would, while the
    // listener answers on this one.
    static KnockResult Knock(const QString &name, const QByteArray &message,
                             const QByteArray &answer, std::chrono::milliseconds wait)
    {
        std::future<KnockResult> knock = std::async(std::launch::async, [=] {
            return SendToListener(name, message, answer, wait, QDeadlineTimer(wait));
        });
        while (knock.wait_for(5ms) != std::future_status::ready)
            QCoreApplication::processEvents();
        return knock.get();
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_name;
};

QTEST_GUILESS_MAIN(LocalListenerTest)
#include "LocalListenerTest.moc"
