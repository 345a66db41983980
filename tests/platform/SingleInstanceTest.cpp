#include "app/SingleInstanceGuard.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Generous: a start under the sanitizers on a busy machine is slow.
constexpr int WaitMs = 60000;

// One start of the probe, with the test's own folder and key.
class Start
{
public:
    Start(const QString &folder, const QString &key)
    {
        m_process.start(QStringLiteral(SINGLE_INSTANCE_PROBE), {folder, key});
    }
    ~Start()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(WaitMs);
        }
    }
    Start(const Start &) = delete;
    Start &operator=(const Start &) = delete;

    // The next line the probe prints, without its line end.
    QString nextLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(WaitMs))
                return QString();
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    bool ends() { return m_process.waitForFinished(WaitMs); }
    int exitCode() const { return m_process.exitCode(); }
    void killHard()
    {
        m_process.kill(); // no chance to clean up: lock and socket stay behind
        m_process.waitForFinished(WaitMs);
    }

private:
    QProcess m_process;
};

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void keysAreSafeNames_data();
    void keysAreSafeNames();
    void aSecondStartActivatesTheFirstAndEnds();
    void startsWithOtherKeysDoNotMeet();
    void aCopyThatDiedLeavesNothingInTheWay();
    void aLongRunningFirstCopyKeepsItsPlace();
    void aFolderWithoutRoomForTheLockDoesNotStopTheProgram();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

void SingleInstanceTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void SingleInstanceTest::keysAreSafeNames_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("key");

    QTest::newRow("X display") << QStringLiteral("1000") << QStringLiteral(":0")
                               << QStringLiteral("ankifuda-1000-_0");
    QTest::newRow("X display with screen")
        << QStringLiteral("1000") << QStringLiteral("host.example:10.0")
        << QStringLiteral("ankifuda-1000-host_example_10_0");
    QTest::newRow("Wayland") << QStringLiteral("1000") << QStringLiteral("wayland-0")
                             << QStringLiteral("ankifuda-1000-wayland-0");
    QTest::newRow("path separators") << QStringLiteral("a/b\\c") << QStringLiteral("../x")
                                     << QStringLiteral("ankifuda-a_b_c-___x");
    QTest::newRow("no display") << QStringLiteral("1000") << QString()
                                << QStringLiteral("ankifuda-1000-");
    QTest::newRow("not ASCII") << QStringLiteral("ゆうこ") << QStringLiteral(":1")
                               << QStringLiteral("ankifuda-___-_1");
}

void SingleInstanceTest::keysAreSafeNames()
{
    QFETCH(QString, user);
    QFETCH(QString, display);
    QFETCH(QString, key);
    QCOMPARE(SingleInstanceGuard::KeyFor(user, display), key);
}

void SingleInstanceTest::aSecondStartActivatesTheFirstAndEnds()
{
    const QString key = QStringLiteral("ankifuda-test-two");
    Start first(m_folder->path(), key);
    QCOMPARE(first.nextLine(), QStringLiteral("first"));

    Start second(m_folder->path(), key);
    QCOMPARE(second.nextLine(), QStringLiteral("not first"));
    QVERIFY(second.ends());
    QCOMPARE(second.exitCode(), 0);

    QCOMPARE(first.nextLine(), QStringLiteral("activated"));
    QVERIFY(first.ends());
}

void SingleInstanceTest::startsWithOtherKeysDoNotMeet()
{
    Start onDisplay0(m_folder->path(), QStringLiteral("ankifuda-test-_0"));
    QCOMPARE(onDisplay0.nextLine(), QStringLiteral("first"));
    Start onDisplay1(m_folder->path(), QStringLiteral("ankifuda-test-_1"));
    QCOMPARE(onDisplay1.nextLine(), QStringLiteral("first"));
}

void SingleInstanceTest::aCopyThatDiedLeavesNothingInTheWay()
{
    const QString key = QStringLiteral("ankifuda-test-died");
    {
        Start died(m_folder->path(), key);
        QCOMPARE(died.nextLine(), QStringLiteral("first"));
        died.killHard();
    }
    QVERIFY(QFile::exists(SingleInstanceGuard::LockFilePath(m_folder->path(), key)));

    Start next(m_folder->path(), key);
    QCOMPARE(next.nextLine(), QStringLiteral("first"));
    Start later(m_folder->path(), key);
    QCOMPARE(later.nextLine(), QStringLiteral("not first"));
    QCOMPARE(next.nextLine(), QStringLiteral("activated"));
}

void SingleInstanceTest::aLongRunningFirstCopyKeepsItsPlace()
{
    const QString key = QStringLiteral("ankifuda-test-old");
    Start first(m_folder->path(), key);
    QCOMPARE(first.nextLine(), QStringLiteral("first"));

    // As if the first copy had been running for a day.
    QFile lock(SingleInstanceGuard::LockFilePath(m_folder->path(), key));
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1),
                             QFileDevice::FileModificationTime));
    lock.close();

    Start second(m_folder->path(), key);
    QCOMPARE(second.nextLine(), QStringLiteral("not first"));
    QCOMPARE(first.nextLine(), QStringLiteral("activated"));
}

void SingleInstanceTest::aFolderWithoutRoomForTheLockDoesNotStopTheProgram()
{
    SingleInstanceGuard guard(QStringLiteral("ankifuda-test-nowhere"),
                              m_folder->filePath(QStringLiteral("no/such/folder")));
    QVERIFY(guard.TryToBeFirst());
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
