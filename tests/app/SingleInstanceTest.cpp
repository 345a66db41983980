// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HandOverMessage.h"
#include "app/InstanceLock.h"
#include "app/SingleInstanceGuard.h"
#include "settings/FileNameBytes.h"
#include "support/LaterStart.h"
#include "support/SpecialFiles.h"

#include <QDateTime>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

#include <memory>

#include <csignal>
#include <sys/types.h>

namespace {

using Start = SingleInstanceGuard::Start;

// Generous: a start under the sanitizers on a busy machine is slow.
constexpr int WaitMs = 60000;

// One start of the probe, with the test's own folder and key.
class ProbeStart
{
public:
    // The deck is left out when empty, so the probe sees two arguments and not an empty third.
    // start() does not wait for the process; nextLine() does.
    ProbeStart(const QString &folder, const QString &key, const QString &deck = QString())
    {
        QStringList arguments{folder, key};
        if (!deck.isEmpty())
            arguments.append(deck);
        m_process.start(QStringLiteral(SINGLE_INSTANCE_PROBE), arguments);
    }
    // A first copy that nobody knocked on would wait for ever, so it is killed here. This also
    // ends a copy that a failed test left stopped.
    ~ProbeStart()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(WaitMs);
        }
    }
    ProbeStart(const ProbeStart &) = delete;
    ProbeStart &operator=(const ProbeStart &) = delete;

    // The next line the probe prints, without its line end.
    QString nextLine()
    {
        // Output can arrive in pieces, so this waits until a whole line is there. If nothing more
        // comes, the null string returned makes the caller's comparison fail.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(WaitMs))
                return QString();
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    bool ends() { return m_process.waitForFinished(WaitMs); }
    int exitCode() const { return m_process.exitCode(); }
    qint64 processId() const { return m_process.processId(); }
    void killHard()
    {
        m_process.kill(); // no chance to clean up: lock and socket stay behind
        // Returns only when the process is gone, so that the next start does not meet a copy that
        // is still dying.
        m_process.waitForFinished(WaitMs);
    }

private:
    QProcess m_process;
};

} // namespace

// Tests the guard in two ways. Where copies must live, die or hang on their own, ProbeStart runs
// the probe as a separate process and its printed lines tell what it decided. Where the bytes of a
// message, a foreign file or a timeout matter, the guard runs inside the test, which plays the
// other side with a plain socket or lock.
class SingleInstanceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void keysAreSafeNames_data();
    void keysAreSafeNames();
    void aSecondStartActivatesTheFirstAndEnds();
    void aSecondStartHandsItsDeckOver();
    void messagesThatArrive_data();
    void messagesThatArrive();
    void messagesThatAreDropped_data();
    void messagesThatAreDropped();
    void pathsThatDoNotFitAreNotEncoded();
    void startsWithOtherKeysDoNotMeet();
    void aCopyThatDiedLeavesNothingInTheWay();
    void aLongRunningFirstCopyKeepsItsPlace();
    void aFolderWithoutRoomForTheLockDoesNotStopTheProgram();
    void aHolderThatNeverAnswersKeepsItsPlace();
    void aStuckFirstCopyIsNeverRunBeside();
    void aDeepFolderStillLetsTheCopiesMeet();
    void aLockNobodyAnswersForIsTakenOver_data();
    void aLockNobodyAnswersForIsTakenOver();
    void privateFolders_data();
    void privateFolders();

private:
    // Renewed by init() for every test row, so rows that use the same key never find each other's
    // lock or socket.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void SingleInstanceTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void SingleInstanceTest::keysAreSafeNames_data()
{
    // ASCII letters, digits and hyphens stay, and the other characters here each become one
    // underscore: "../x" gives "___x". Characters count, not bytes: the three kana, nine bytes in
    // UTF-8, give three underscores.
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
    ProbeStart first(m_folder->path(), key);
    // Waiting for this line settles the order. Without it both starts would race, and the second
    // could become the first copy.
    QCOMPARE(first.nextLine(), QStringLiteral("first"));

    ProbeStart second(m_folder->path(), key);
    QCOMPARE(second.nextLine(), QStringLiteral("not first"));
    QVERIFY(second.ends());
    QCOMPARE(second.exitCode(), 0);

    // The probe prints this from its activation signal and then quits, so the line and the end
    // together show that the message arrived.
    QCOMPARE(first.nextLine(), QStringLiteral("activated"));
    QVERIFY(first.ends());
}

void SingleInstanceTest::aSecondStartHandsItsDeckOver()
{
    const QString key = QStringLiteral("ankifuda-test-deck");
    ProbeStart first(m_folder->path(), key);
    QCOMPARE(first.nextLine(), QStringLiteral("first"));

    // Characters outside ASCII and a space: the path has to come through the command line, the
    // socket and the probe's output unchanged.
    const QString deck = QStringLiteral("/home/ゆうこ/単語 2.txt");
    ProbeStart second(m_folder->path(), key, deck);
    QCOMPARE(second.nextLine(), QStringLiteral("not first"));
    QVERIFY(second.ends());
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.nextLine(), QStringLiteral("activated ") + deck);
}

namespace {

// The four bytes that open a message: the number of path bytes that follow, highest byte first. A
// length of 11 is 00 00 00 0b; zero means that no deck comes with the message.
QByteArray Header(quint32 length)
{
    QByteArray header(4, '\0');
    qToBigEndian(length, header.data());
    return header;
}

// A guard of the test's own that listens, and lets callers go quickly.
std::unique_ptr<SingleInstanceGuard> RunningGuard(const QString &folder, const QString &key)
{
    auto guard = std::make_unique<SingleInstanceGuard>(key, folder);
    // Tests with callers that stop halfway wait for the guard to give up on them, so the limit is
    // short.
    guard->SetClientTimeout(std::chrono::milliseconds(200));
    // Null when the guard did not become the first copy; callers check for it before they go on.
    return guard->TryToBeFirst() == SingleInstanceGuard::Start::First ? std::move(guard) : nullptr;
}

// Connects to the running guard and sends each chunk on its own.
void Send(QLocalSocket &caller, const QString &serverName, const QByteArrayList &chunks)
{
    // A QVERIFY that fails in here leaves only this function. The test is marked as failed, but
    // its caller still runs on.
    caller.connectToServer(serverName);
    QVERIFY(caller.waitForConnected(WaitMs));
    for (const QByteArray &chunk : chunks) {
        caller.write(chunk);
        QVERIFY(caller.waitForBytesWritten(WaitMs));
        // The guard lives in this same thread. Running the events between two writes lets it see
        // each chunk alone instead of all of them joined.
        QCoreApplication::processEvents();
    }
}

} // namespace

void SingleInstanceTest::messagesThatArrive_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QString>("deck");

    const QString japanese = QStringLiteral("/home/ゆうこ/単語.txt");
    QTest::newRow("come forward") << QByteArrayList{Header(0)} << QString();
    QTest::newRow("a deck") << QByteArrayList{HandOverMessage::Encode(QStringLiteral("/d/a.txt"))}
                            << QStringLiteral("/d/a.txt");
    // One chunk for each byte splits the header as well as the characters: 4 header bytes and 26
    // path bytes make 30 chunks, which the guard has to put together again.
    QByteArrayList bytes;
    for (const char byte : HandOverMessage::Encode(japanese))
        bytes.append(QByteArray(1, byte));
    QTest::newRow("a Japanese deck, byte by byte") << bytes << japanese;
    // 日本.txt in Shift-JIS: a file name is bytes, which need not be UTF-8.
    const QString shiftJis = DecodeFileName("/d/\x93\xfa\x96\x7b.txt");
    // The header is written by hand here: 3 bytes for "/d/", 4 for the name and 4 for ".txt" make
    // 11. The next row lets Encode() build the message from the decoded name, so both directions
    // are covered.
    QTest::newRow("a deck named in Shift-JIS")
        << QByteArrayList{Header(11) + "/d/\x93\xfa\x96\x7b.txt"} << shiftJis;
    QTest::newRow("a deck named in Shift-JIS, encoded")
        << QByteArrayList{HandOverMessage::Encode(shiftJis)} << shiftJis;
    // The slash and MaxPathBytes - 1 letters of one byte each make exactly the limit, which must
    // still pass.
    const QString longest = QLatin1Char('/') + QString(HandOverMessage::MaxPathBytes - 1, u'x');
    QTest::newRow("the longest path")
        << QByteArrayList{HandOverMessage::Encode(longest)} << longest;
}

void SingleInstanceTest::messagesThatArrive()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QString, deck);

    const QString key = QStringLiteral("ankifuda-test-arrive");
    const auto guard = RunningGuard(m_folder->path(), key);
    QVERIFY(guard);
    // The spy has to be there before Send(), which runs events and may already deliver the signal.
    QSignalSpy asked(guard.get(), &SingleInstanceGuard::activationRequested);
    QLocalSocket caller;
    Send(caller, SingleInstanceGuard::ServerName(m_folder->path(), key), chunks);
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, WaitMs);
    QCOMPARE(asked.first().first().toString(), deck);
}

void SingleInstanceTest::messagesThatAreDropped_data()
{
    QTest::addColumn<QByteArrayList>("chunks");

    // Connects and sends nothing, so only the client timeout can end it.
    QTest::newRow("silent caller") << QByteArrayList{};
    QTest::newRow("half a header") << QByteArrayList{QByteArray(2, '\0')};
    // Announces ten bytes and sends five.
    QTest::newRow("half a path") << QByteArrayList{Header(10) + "/tmp/"};
    // The first four bytes, "acti", read as a length of 0x61637469, more than 1.6 billion.
    QTest::newRow("garbage") << QByteArrayList{QByteArray("activate\n\xff\xfe garbage")};
    // One more than the limit that the longest path above just meets.
    QTest::newRow("too long") << QByteArrayList{Header(HandOverMessage::MaxPathBytes + 1) +
                                                QByteArray(1000, '/')};
    // The largest value the header can hold. Read as a signed number it would be -1, and adding
    // the four header bytes in 32 bits would wrap round to 3.
    QTest::newRow("largest length") << QByteArrayList{Header(0xffffffff)};
    // A whole message with two bytes behind it: the valid part must not be acted on either.
    QTest::newRow("more than the message")
        << QByteArrayList{HandOverMessage::Encode(QStringLiteral("/d/a.txt")) + "/b"};
    // The length is right, so the missing slash at the start is the only reason to drop it.
    QTest::newRow("relative path") << QByteArrayList{Header(5) + "a.txt"};
    // The size is given because a QByteArray made from the literal alone would end at the zero
    // byte, after "/a".
    QTest::newRow("zero byte") << QByteArrayList{Header(6) + QByteArray("/a\0.tx", 6)};
}

// Whatever a caller sends that is not a whole message, the running copy
// hangs up on it, does nothing, and still answers the next caller.
void SingleInstanceTest::messagesThatAreDropped()
{
    QFETCH(QByteArrayList, chunks);

    const QString key = QStringLiteral("ankifuda-test-drop");
    const auto guard = RunningGuard(m_folder->path(), key);
    QVERIFY(guard);
    QSignalSpy asked(guard.get(), &SingleInstanceGuard::activationRequested);
    const QString serverName = SingleInstanceGuard::ServerName(m_folder->path(), key);
    QLocalSocket caller;
    Send(caller, serverName, chunks);
    // The state changes when the guard hangs up, which shows that it has finished with this
    // caller. Only then does a count of zero mean something.
    QTRY_COMPARE_WITH_TIMEOUT(caller.state(), QLocalSocket::UnconnectedState, WaitMs);
    QCOMPARE(asked.count(), 0);

    // The count is over both callers: one in the end means that the dropped message did not get
    // through late either.
    QLocalSocket next;
    Send(next, serverName, {HandOverMessage::Encode(QStringLiteral("/d/next.txt"))});
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, WaitMs);
    QCOMPARE(asked.first().first().toString(), QStringLiteral("/d/next.txt"));
}

void SingleInstanceTest::pathsThatDoNotFitAreNotEncoded()
{
    // The slash makes this one byte longer than the limit.
    const QString tooLong = QLatin1Char('/') + QString(HandOverMessage::MaxPathBytes, u'x');
    // An empty result is how Encode() refuses. It cannot be taken for a message, since even the
    // one without a deck has its four header bytes.
    QVERIFY(HandOverMessage::Encode(tooLong).isEmpty());
    // Three bytes a character in UTF-8: the limit counts bytes.
    QVERIFY(HandOverMessage::Encode(QString(HandOverMessage::MaxPathBytes / 2, u'語')).isEmpty());
}

// Both probes share a folder and run at the same time, so only the key keeps their locks and
// sockets apart.
void SingleInstanceTest::startsWithOtherKeysDoNotMeet()
{
    ProbeStart onDisplay0(m_folder->path(), QStringLiteral("ankifuda-test-_0"));
    QCOMPARE(onDisplay0.nextLine(), QStringLiteral("first"));
    ProbeStart onDisplay1(m_folder->path(), QStringLiteral("ankifuda-test-_1"));
    QCOMPARE(onDisplay1.nextLine(), QStringLiteral("first"));
}

void SingleInstanceTest::aCopyThatDiedLeavesNothingInTheWay()
{
    const QString key = QStringLiteral("ankifuda-test-died");
    {
        ProbeStart died(m_folder->path(), key);
        QCOMPARE(died.nextLine(), QStringLiteral("first"));
        died.killHard();
    }
    // Checks what the test rests on: without a lock file left behind, the next start would have
    // nothing to get past.
    QVERIFY(QFile::exists(SingleInstanceGuard::LockFilePath(m_folder->path(), key)));

    ProbeStart next(m_folder->path(), key);
    QCOMPARE(next.nextLine(), QStringLiteral("first"));
    // Being first is not enough: the new copy must also listen at the place where the dead one's
    // socket was, which only a later start can show.
    ProbeStart later(m_folder->path(), key);
    QCOMPARE(later.nextLine(), QStringLiteral("not first"));
    QCOMPARE(next.nextLine(), QStringLiteral("activated"));
}

void SingleInstanceTest::aLongRunningFirstCopyKeepsItsPlace()
{
    const QString key = QStringLiteral("ankifuda-test-old");
    ProbeStart first(m_folder->path(), key);
    QCOMPARE(first.nextLine(), QStringLiteral("first"));

    // As if the first copy had been running for a day.
    QFile lock(SingleInstanceGuard::LockFilePath(m_folder->path(), key));
    // ReadWrite keeps what the lock file holds; WriteOnly alone would empty it, and the test would
    // no longer be about age.
    QVERIFY(lock.open(QIODevice::ReadWrite));
    // The age of a lock file must not make it count as left behind, as long as its holder runs.
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1),
                             QFileDevice::FileModificationTime));
    lock.close();

    ProbeStart second(m_folder->path(), key);
    QCOMPARE(second.nextLine(), QStringLiteral("not first"));
    QCOMPARE(first.nextLine(), QStringLiteral("activated"));
}

void SingleInstanceTest::aFolderWithoutRoomForTheLockDoesNotStopTheProgram()
{
    SingleInstanceGuard guard(QStringLiteral("ankifuda-test-nowhere"),
                              m_folder->filePath(QStringLiteral("no/such/folder")));
    // With no folder, there can be neither lock nor socket. The answer is still First, so the
    // program runs without the guard rather than not at all.
    QCOMPARE(guard.TryToBeFirst(), Start::First);
}

// A copy that holds the lock but never answers (it hangs, or never came to
// listen) keeps its place: a later start learns that it does not answer,
// and neither runs beside it nor takes the lock away.
void SingleInstanceTest::aHolderThatNeverAnswersKeepsItsPlace()
{
    const QString key = QStringLiteral("ankifuda-test-silent");
    const QString lockPath = SingleInstanceGuard::LockFilePath(m_folder->path(), key);
    // Takes the lock as a first copy would, but nothing listens on the socket. It must stay in
    // scope to the end, because it holds the lock that the later attempts meet.
    InstanceLock silent(lockPath);
    QCOMPARE(silent.TryLock(), InstanceLock::Result::Taken);

    SingleInstanceGuard later(key, m_folder->path());
    later.SetAnswerTimeout(std::chrono::milliseconds(100));
    QCOMPARE(later.TryToBeFirst(), Start::NotAnswered);
    QVERIFY(QFile::exists(lockPath));
    // A fresh attempt shows that the lock itself is still held; the file's being there would not
    // prove that.
    InstanceLock next(lockPath);
    QCOMPARE(next.TryLock(), InstanceLock::Result::HeldByAnother);
}

// The first copy stops answering while it runs (here: it is stopped, as a
// copy that hangs is). Later starts say so and end with an error; once it
// goes on, they meet it again.
void SingleInstanceTest::aStuckFirstCopyIsNeverRunBeside()
{
    const QString key = QStringLiteral("ankifuda-test-stuck");
    ProbeStart first(m_folder->path(), key);
    QCOMPARE(first.nextLine(), QStringLiteral("first"));
    // A stopped process keeps its lock and its listening socket but runs no code, so it can
    // neither answer nor clean up.
    QVERIFY(::kill(pid_t(first.processId()), SIGSTOP) == 0);

    ProbeStart second(m_folder->path(), key, QStringLiteral("/d/a.txt"));
    QCOMPARE(second.nextLine(), QStringLiteral("no answer"));
    QVERIFY(second.ends());
    QCOMPARE(second.exitCode(), 1);

    QVERIFY(::kill(pid_t(first.processId()), SIGCONT) == 0);
    // Started without a deck, so that its message can be told from the second start's: a line with
    // "/d/a.txt" would mean that the abandoned message was acted on.
    ProbeStart third(m_folder->path(), key);
    QCOMPARE(third.nextLine(), QStringLiteral("not first"));
    // The message of the start that got no answer was waiting for it; that
    // start has ended, and its deck is not shown behind its back.
    QCOMPARE(first.nextLine(), QStringLiteral("activated"));
}

// A folder whose path leaves no room in a socket address (108 bytes) for the
// socket's: the copies meet all the same, and the first keeps its lock.
void SingleInstanceTest::aDeepFolderStillLetsTheCopiesMeet()
{
#ifdef ANKIFUDA_QT_SINGLE_INSTANCE
    QSKIP("Qt's local sockets are for Windows, whose pipe names know no such limit");
#endif
    QString deep = m_folder->path();
    // Counts bytes, as the limit does. Each pass adds 30, so a short temporary path ends up
    // between 120 and 149 bytes long.
    while (deep.toUtf8().size() < 120)
        deep += QStringLiteral("/runtime-folder-of-some-length");
    QVERIFY(QDir().mkpath(deep));
    const QString key = QStringLiteral("ankifuda-test-deep");
    // Makes sure that the socket's path really is too long, or the test would pass without trying
    // anything.
    QVERIFY(QFile::encodeName(SingleInstanceGuard::ServerName(deep, key)).size() >= 108);

    ProbeStart first(deep, key);
    QCOMPARE(first.nextLine(), QStringLiteral("first"));
    ProbeStart second(deep, key, QStringLiteral("/d/deep.txt"));
    QCOMPARE(second.nextLine(), QStringLiteral("not first"));
    QVERIFY(second.ends());
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.nextLine(), QStringLiteral("activated /d/deep.txt"));
}

namespace {

// What a lock file of a copy that runs holds: it names this very process,
// which is alive (as a reused process id would be), though it holds no lock.
QByteArray LiveLockContent()
{
    const QTemporaryDir folder;
    QLockFile lock(folder.filePath(QStringLiteral("probe.lock")));
    if (!lock.tryLock(0))
        return QByteArray();
    QFile file(folder.filePath(QStringLiteral("probe.lock")));
    // Read while the lock is held, since unlock() removes the file. If it cannot be opened the
    // result is empty, which the data function checks for.
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    lock.unlock();
    return content;
}

// Whose files the guard is told it finds. The test cannot create files of another user, so the
// ownership check passed to the guard answers for them.
enum class Owner
{
    User,
    OthersLock,
    OthersSocket,
};

} // namespace

Q_DECLARE_METATYPE(Owner)

void SingleInstanceTest::aLockNobodyAnswersForIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<bool>("deadSocket");
    QTest::addColumn<bool>("strangerListens");
    QTest::addColumn<Owner>("owner");

    const QByteArray live = LiveLockContent();
    // An empty content would turn the rows below into copies of the first one.
    QVERIFY(!live.isEmpty());
    QTest::newRow("empty lock file") << QByteArray() << false << false << Owner::User;
    QTest::newRow("garbage") << QByteArray("\xff\x01not a lock\n-7\n") << false << false
                             << Owner::User;
    // The process id in the lock is alive, so the id alone would speak for a running copy; only
    // the socket, on which nobody listens, tells otherwise.
    QTest::newRow("live process id, dead owner's socket") << live << true << false << Owner::User;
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
#ifdef ANKIFUDA_QT_SINGLE_INSTANCE
    // Skips the two rows with a live process id in a lock of the user's own. The comparison works
    // because the content is made again by this same process.
    if (lock == LiveLockContent() && owner != Owner::OthersLock)
        QSKIP("Qt's lock file takes the process id it holds at its word: a copy that runs");
#endif

    const QString key = QStringLiteral("ankifuda-test-stale");
    const QString lockPath = SingleInstanceGuard::LockFilePath(m_folder->path(), key);
    const QString serverName = SingleInstanceGuard::ServerName(m_folder->path(), key);
    QFile lockFile(lockPath);
    QVERIFY(lockFile.open(QIODevice::WriteOnly));
    QCOMPARE(lockFile.write(lock), lock.size());
    lockFile.close();
    // A socket file on which nobody listens, as a copy that died leaves it.
    if (deadSocket)
        QVERIFY(MakeSocketFile(serverName.toStdString()));
    QLocalServer stranger;
    if (strangerListens)
        QVERIFY(stranger.listen(serverName));

    const QString othersFile = owner == Owner::OthersLock     ? lockPath
                               : owner == Owner::OthersSocket ? serverName
                                                              : QString();
    // Only the chosen file is reported as another user's; every other path still gets the real
    // check. The lambda holds references to locals, so othersFile has to outlive the guard.
    SingleInstanceGuard guard(key, m_folder->path(), nullptr, [&](const QString &path) {
        return path != othersFile && SingleInstanceGuard::IsOwnedByUser(path);
    });
    guard.SetAnswerTimeout(std::chrono::milliseconds(100));
    QCOMPARE(guard.TryToBeFirst(), Start::First);
    // Looks without waiting: had the guard tried the stranger's socket, its connection would be
    // pending by now.
    if (strangerListens)
        QVERIFY(!stranger.waitForNewConnection(0));

    QSignalSpy asked(&guard, &SingleInstanceGuard::activationRequested);
    // First alone could also mean running without a guard. A later start that hands over shows
    // that this one took the place and listens.
    QCOMPARE(LaterStart(key, m_folder->path()), Start::HandedOver);
    QTRY_COMPARE(asked.count(), 1);
}

void SingleInstanceTest::privateFolders_data()
{
    // "found" says what lies at the path beforehand, and "own" is what the ownership check will
    // answer. Each refused row has just one thing wrong.
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("none yet: made") << QString() << true << true;
    QTest::newRow("the user's, open to all: narrowed")
        << QStringLiteral("open folder") << true << true;
    // The permissions are already right, so the owner is the only reason to refuse it.
    QTest::newRow("another user's") << QStringLiteral("private folder") << false << false;
    // The link leads to a private folder of the user's own, so it is refused for being a link and
    // not for its target.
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
    // A refusal is an empty path, not another folder.
    QCOMPARE(folder, accepted ? path : QString());
    if (accepted) {
        const QFileInfo info(folder);
        QVERIFY(info.isDir());
        // permissions() also reports the rights of the current user in the User flags. They are
        // masked out, so that what remains must be exactly read, write and enter for the owner and
        // nothing for group or others.
        QCOMPARE(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 ownerOnly);
    }
}

// The sockets, processes and signals need an application object with an event loop, but no window
// system.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
