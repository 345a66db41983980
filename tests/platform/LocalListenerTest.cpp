#include "app/LocalListener.h"
#include "support/SpecialFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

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
        QCOMPARE(SendToListener(m_name, message, 1000ms, 1000ms), KnockResult::Delivered);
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
        QCOMPARE(SendToListener(m_name, "x", 50ms, 50ms), KnockResult::NobodyListens);
    }

    // A listener takes the place of what a copy that died left, lets only
    // the user in, and takes its socket file with it when it ends.
    void theSocketFileLivesWithTheListener()
    {
        QVERIFY(MakeSocketFile(m_name.toStdString()));
        {
            LocalListener listener;
            QVERIFY(listener.Listen(m_name));
            const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup |
                                              QFile::ExeGroup | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther;
            QCOMPARE(QFileInfo(m_name).permissions() & others, QFile::Permissions());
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
        QCOMPARE(SendToListener(name, "x", 50ms, 50ms), KnockResult::NobodyListens);
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_name;
};

QTEST_GUILESS_MAIN(LocalListenerTest)
#include "LocalListenerTest.moc"
