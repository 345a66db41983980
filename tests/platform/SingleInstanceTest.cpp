/*
 * Checks that one copy of the program runs per key, partly with probe processes and partly with
 * guards made inside the test itself. A probe reports each step as a printed line, so reading its
 * next line also waits for that step, and the tests rely on this to put the starts in order. The
 * other tests plant a lock, a socket or a folder first, then ask the guard what it makes of it.
 * The keys are fixed strings; the copies stay apart because the temporary folder is a fresh one
 * for each run of a test function.
 */
#include "app/SingleInstanceGuard.h"
#include "support/SpecialFiles.h"

#include <QDateTime>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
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
    // Returns before the probe has done anything. Read a line from it before relying on it being
    // first. A probe that could not be started shows up there, as an empty line.
    Start(const QString &folder, const QString &key)
    {
        // The probe takes the folder before the key, the reverse of the guard's constructor.
        m_process.start(QStringLiteral(SINGLE_INSTANCE_PROBE), {folder, key});
    }
    // A failed QCOMPARE leaves the test function at once, and a first copy that nobody knocks for
    // would wait on. Both end here.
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
        // waitForReadyRead() may return with half a line, hence the loop. If the time runs out or
        // the probe ends without a further line, the empty string matches none of the words the
        // tests expect.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(WaitMs))
                return QString();
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    bool ends() { return m_process.waitForFinished(WaitMs); }
    // Has a meaning only once the process has ended.
    int exitCode() const { return m_process.exitCode(); }
    void killHard()
    {
        m_process.kill(); // no chance to clean up: lock and socket stay behind
        // The next start must find the holder dead, not still dying, so wait for the end.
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
    void aLockNobodyAnswersForIsTakenOver_data();
    void aLockNobodyAnswersForIsTakenOver();
    void privateFolders_data();
    void privateFolders();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

void SingleInstanceTest::init()
{
    // Runs before every test function and every data row. The assignment deletes the previous
    // folder with the locks and sockets in it.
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
    // Each refused character becomes one underscore, so "../x" turns into "___x" and no path
    // separator is left to lead out of the folder.
    QTest::newRow("path separators") << QStringLiteral("a/b\\c") << QStringLiteral("../x")
                                     << QStringLiteral("ankifuda-a_b_c-___x");
    // The hyphen before the display stays even when there is none.
    QTest::newRow("no display") << QStringLiteral("1000") << QString()
                                << QStringLiteral("ankifuda-1000-");
    // Three characters give three underscores: replacement goes by character, not by UTF-8 byte,
    // which would give nine.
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
    // Waits until the first copy holds its place; without this the two starts would race for it.
    QCOMPARE(first.nextLine(), QStringLiteral("first"));

    Start second(m_folder->path(), key);
    QCOMPARE(second.nextLine(), QStringLiteral("not first"));
    QVERIFY(second.ends());
    // Separates the probe's "not first" exit from the 2 it returns for wrong arguments.
    QCOMPARE(second.exitCode(), 0);

    QCOMPARE(first.nextLine(), QStringLiteral("activated"));
    QVERIFY(first.ends());
}

void SingleInstanceTest::startsWithOtherKeysDoNotMeet()
{
    Start onDisplay0(m_folder->path(), QStringLiteral("ankifuda-test-_0"));
    QCOMPARE(onDisplay0.nextLine(), QStringLiteral("first"));
    // The first probe still runs at this point, so only the differing key can explain a second
    // "first". Neither gets a knock; the destructors end both.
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
    // Makes sure the kill did leave a lock file, or the next start would have nothing to overcome.
    QVERIFY(QFile::exists(SingleInstanceGuard::LockFilePath(m_folder->path(), key)));

    Start next(m_folder->path(), key);
    QCOMPARE(next.nextLine(), QStringLiteral("first"));
    // Being first is not enough: the new copy must also be reachable, which a leftover socket file
    // could prevent.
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
    // ReadWrite keeps the content, where WriteOnly alone would empty the lock file. Only its age
    // may change.
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1),
                             QFileDevice::FileModificationTime));
    lock.close();

    // A day is far beyond the 30 seconds after which QLockFile by default calls a lock stale, so
    // judging by age would wrongly make this copy first.
    Start second(m_folder->path(), key);
    QCOMPARE(second.nextLine(), QStringLiteral("not first"));
    QCOMPARE(first.nextLine(), QStringLiteral("activated"));
}

void SingleInstanceTest::aFolderWithoutRoomForTheLockDoesNotStopTheProgram()
{
    SingleInstanceGuard guard(QStringLiteral("ankifuda-test-nowhere"),
                              m_folder->filePath(QStringLiteral("no/such/folder")));
    // A false answer would make this start end although no other copy runs.
    QVERIFY(guard.TryToBeFirst());
}

namespace {

// What a lock file of a copy that runs holds: it names this very process,
// which is alive (as a reused process id would be), though it holds no lock.
QByteArray LiveLockContent()
{
    const QTemporaryDir folder;
    QLockFile lock(folder.filePath(QStringLiteral("probe.lock")));
    // Does not wait. A failure gives an empty array, which the data function checks for.
    if (!lock.tryLock(0))
        return QByteArray();
    QFile file(folder.filePath(QStringLiteral("probe.lock")));
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Unlocking deletes the file, so the content has to be read before this.
    lock.unlock();
    return content;
}

// Whose files the guard is told it finds. The test cannot make files of another user, so the
// ownership check handed to the guard denies one path instead.
enum class Owner
{
    User,
    OthersLock,
    OthersSocket,
};

} // namespace

// Needed before Owner is first used as a column type, and outside the unnamed namespace because it
// specialises a Qt template.
Q_DECLARE_METATYPE(Owner)

void SingleInstanceTest::aLockNobodyAnswersForIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<bool>("deadSocket");
    QTest::addColumn<bool>("strangerListens");
    QTest::addColumn<Owner>("owner");

    const QByteArray live = LiveLockContent();
    QVERIFY(!live.isEmpty());
    QTest::newRow("empty lock file") << QByteArray() << false << false << Owner::User;
    QTest::newRow("garbage") << QByteArray("\xff\x01not a lock\n-7\n") << false << false
                             << Owner::User;
    QTest::newRow("live process id, dead owner's socket") << live << true << false << Owner::User;
    // Here the socket does answer. Only the ownership check keeps the guard from taking the
    // stranger for a first copy.
    QTest::newRow("another user's lock") << live << false << true << Owner::OthersLock;
    QTest::newRow("another user's socket") << live << false << true << Owner::OthersSocket;
}

// A start that finds a lock whose holder does not answer, or a lock or a
// socket of another user, becomes the first copy itself and answers later
// starts; what listens on another user's socket never hears from it.
void SingleInstanceTest::aLockNobodyAnswersForIsTakenOver()
{
    QFETCH(QByteArray, lock);
    QFETCH(bool, deadSocket);
    QFETCH(bool, strangerListens);
    QFETCH(Owner, owner);

    const QString key = QStringLiteral("ankifuda-test-stale");
    const QString lockPath = SingleInstanceGuard::LockFilePath(m_folder->path(), key);
    const QString serverName = SingleInstanceGuard::ServerName(m_folder->path(), key);
    QFile lockFile(lockPath);
    // Opening creates the file even for the row whose content is empty.
    QVERIFY(lockFile.open(QIODevice::WriteOnly));
    QCOMPARE(lockFile.write(lock), lock.size());
    lockFile.close();
    if (deadSocket)
        QVERIFY(MakeSocketFile(serverName.toStdString()));
    QLocalServer stranger;
    if (strangerListens)
        QVERIFY(stranger.listen(serverName));

    const QString othersFile = owner == Owner::OthersLock     ? lockPath
                               : owner == Owner::OthersSocket ? serverName
                                                              : QString();
    // For Owner::User the denied path is empty, so the real check decides alone. Paths are
    // compared as text, so the guard must ask about the lock and the socket by exactly these
    // names.
    SingleInstanceGuard guard(key, m_folder->path(), nullptr, [&](const QString &path) {
        return path != othersFile && SingleInstanceGuard::IsOwnedByUser(path);
    });
    guard.SetAnswerTimeout(std::chrono::milliseconds(100));
    QVERIFY(guard.TryToBeFirst());
    // Looks for a waiting connection without blocking; it must come after the guard has made its
    // attempt.
    if (strangerListens)
        QVERIFY(!stranger.waitForNewConnection(0));

    QSignalSpy asked(&guard, &SingleInstanceGuard::activationRequested);
    SingleInstanceGuard later(key, m_folder->path());
    QVERIFY(!later.TryToBeFirst());
    // The knock reaches the guard through the event loop, which QTRY_COMPARE keeps running; a
    // plain comparison could come too early.
    QTRY_COMPARE(asked.count(), 1);
}

void SingleInstanceTest::privateFolders_data()
{
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("none yet: made") << QString() << true << true;
    QTest::newRow("the user's, open to all: narrowed")
        << QStringLiteral("open folder") << true << true;
    // The permissions are in order here, so ownership alone causes the refusal.
    QTest::newRow("another user's") << QStringLiteral("private folder") << false << false;
    // The link counts as the user's own and leads to a private folder, so it is refused for being
    // a link.
    QTest::newRow("a link to a folder") << QStringLiteral("link") << true << false;
    QTest::newRow("a file") << QStringLiteral("file") << true << false;
}

// The folder the guard falls back on in the shared temporary folder.
void SingleInstanceTest::privateFolders()
{
    QFETCH(QString, found);
    QFETCH(bool, own);
    QFETCH(bool, accepted);

    const QString path = m_folder->filePath(QStringLiteral("ankifuda-1000"));
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (found == QStringLiteral("open folder")) {
        QVERIFY(QDir().mkdir(path, ownerOnly | QFile::ReadOther | QFile::WriteOther |
                                       QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    } else if (found == QStringLiteral("private folder")) {
        QVERIFY(QDir().mkdir(path, ownerOnly));
    } else if (found == QStringLiteral("link")) {
        QVERIFY(QDir().mkdir(m_folder->filePath(QStringLiteral("elsewhere")), ownerOnly));
        QVERIFY(QFile::link(m_folder->filePath(QStringLiteral("elsewhere")), path));
    } else if (found == QStringLiteral("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const QString folder = SingleInstanceGuard::PrivateDirectory(
        m_folder->path(), QStringLiteral("ankifuda-1000"), [own](const QString &) { return own; });
    QCOMPARE(folder, accepted ? path : QString());
    if (accepted) {
        const QFileInfo info(folder);
        QVERIFY(info.isDir());
        // The User flags repeat what the current user may do. Without them, what remains must be
        // the owner's bits alone, with none for group or others.
        QCOMPARE(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 ownerOnly);
    }
}

// Supplies an event loop without needing a display.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
