// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstanceGuard.h"

#include "app/HandOverMessage.h"
#include "app/InstanceLock.h"
#include "app/LocalListener.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <memory>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// How long a later start waits between two knocks on a socket nobody
// listens on yet.
constexpr std::chrono::milliseconds KnockRetry{50};

QString UserId()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    return QString::number(::getuid());
#endif
}

QString DisplayName()
{
#ifdef Q_OS_WIN
    DWORD session = 0;
    if (!ProcessIdToSessionId(GetCurrentProcessId(), &session))
        return QString();
    return QString::number(session);
#else
    const QString x11 = qEnvironmentVariable("DISPLAY");
    return x11.isEmpty() ? qEnvironmentVariable("WAYLAND_DISPLAY") : x11;
#endif
}

QString SafeName(const QString &text)
{
    QString safe = text;
    for (QChar &c : safe) {
        const char16_t u = c.unicode();
        const bool keep = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                          (u >= u'0' && u <= u'9') || u == u'-';
        if (!keep)
            c = QLatin1Char('_');
    }
    return safe;
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(QObject *parent)
    : SingleInstanceGuard(DefaultKey(), DefaultDirectory(), parent)
{}

SingleInstanceGuard::SingleInstanceGuard(const QString &key, const QString &directory,
                                         QObject *parent, OwnerCheck isOwn)
    : QObject(parent)
    , m_key(key)
    , m_directory(directory)
    , m_isOwn(std::move(isOwn))
    , m_lock(std::make_unique<InstanceLock>(LockFilePath(directory, key)))
{}

SingleInstanceGuard::~SingleInstanceGuard() = default;

QString SingleInstanceGuard::KeyFor(const QString &user, const QString &display)
{
    return SafeName(QLatin1String("ankifuda-") + user + QLatin1Char('-') + display);
}

QString SingleInstanceGuard::DefaultKey()
{
    return KeyFor(UserId(), DisplayName());
}

QString SingleInstanceGuard::DefaultDirectory()
{
    // Qt makes sure the runtime folder is the user's own and private.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
    // The temporary folder is shared by every user: anyone could leave a
    // lock or a socket under our names there. Only a private folder will do.
    const QString temporary =
        PrivateDirectory(QStandardPaths::writableLocation(QStandardPaths::TempLocation),
                         SafeName(QLatin1String("ankifuda-") + UserId()));
    if (!temporary.isEmpty())
        return temporary;
    return PrivateDirectory(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
                            QStringLiteral("ankifuda"));
}

QString SingleInstanceGuard::PrivateDirectory(const QString &parent, const QString &name,
                                              const OwnerCheck &isOwn)
{
    if (parent.isEmpty())
        return QString();
    const QString path = QDir(parent).filePath(name);
    QDir().mkpath(parent);
    // Fails when it exists already; what is there is checked below.
    QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#ifdef Q_OS_WIN
    Q_UNUSED(isOwn);
    return QFileInfo(path).isDir() ? path : QString();
#else
    const QByteArray native = QFile::encodeName(path);
    struct stat status = {};
    if (::lstat(native.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || !isOwn(path))
        return QString();
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(native.constData(), S_IRWXU) != 0)
        return QString();
    return path;
#endif
}

bool SingleInstanceGuard::IsOwnedByUser(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return true; // the folders the guard uses are the user's own
#else
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 &&
           status.st_uid == ::geteuid();
#endif
}

bool SingleInstanceGuard::IsOthers(const QString &path) const
{
    const QFileInfo file(path);
    return (file.exists() || file.isSymLink()) && !m_isOwn(path);
}

QString SingleInstanceGuard::LockFilePath(const QString &directory, const QString &key)
{
    return QDir(directory).filePath(key + QLatin1String(".lock"));
}

QString SingleInstanceGuard::ServerName(const QString &directory, const QString &key)
{
#ifdef Q_OS_WIN
    Q_UNUSED(directory);
    return key;
#else
    // A socket in the user's own folder, where no one else can put one first.
    return QDir(directory).filePath(key + QLatin1String(".socket"));
#endif
}

SingleInstanceGuard::Start SingleInstanceGuard::TryToBeFirst(const QString &deckPath)
{
    if (m_directory.isEmpty())
        return Start::First; // nowhere to meet other copies safely: run on
    QByteArray message = HandOverMessage::Encode(deckPath);
    Q_ASSERT_X(!message.isEmpty(), "TryToBeFirst", "deck path too long to hand over");
    if (message.isEmpty())
        message = HandOverMessage::Encode(QString()); // at least bring it forward
    // What lies in the lock's place is taken away once; should another start
    // make a lock there at the same moment, the second round knocks on its
    // door.
    for (int round = 0; round < 2; ++round) {
        switch (m_lock->TryLock()) {
        case InstanceLock::Result::Taken:
        // A lock that cannot be made at all (no folder, no right to write)
        // says nothing about another copy, and the program must not refuse
        // to start because of it.
        case InstanceLock::Result::Unavailable:
            listen();
            return Start::First;
        case InstanceLock::Result::HeldByAnother:
            // Another user's lock file holds no copy of this user's.
            if (IsOthers(LockFilePath(m_directory, m_key))) {
                m_lock->Remove();
                break;
            }
            // A copy of this user runs. One that does not answer may be
            // stuck, or still starting; it keeps its place all the same.
            return knock(message) ? Start::HandedOver : Start::NotAnswered;
        case InstanceLock::Result::Obstructed:
            m_lock->Remove();
            break;
        }
    }
    // The lock stays out of reach; the program runs all the same.
    listen();
    return Start::First;
}

void SingleInstanceGuard::listen()
{
    m_listener = std::make_unique<LocalListener>();
    connect(m_listener.get(), &LocalListener::callerConnected, this,
            &SingleInstanceGuard::acceptCaller);
    // Without a listener later starts cannot bring this copy forward, but
    // they still learn that it runs.
    m_listener->Listen(ServerName(m_directory, m_key));
}

void SingleInstanceGuard::acceptCaller(LocalCaller *caller)
{
    // The message lives as long as the call that brings it.
    auto message = std::make_shared<HandOverMessage>();
    connect(caller, &LocalCaller::readyRead, this, [this, caller, message] {
        // Bytes after a whole message make it malformed.
        message->Append(caller->ReadAll());
        if (message->state() == HandOverMessage::State::Incomplete)
            return;
        // A caller that has given up waiting for the answer (while this copy
        // was stuck) has told its user so and ended: what it asked for is
        // not done behind its back.
        const bool complete = message->state() == HandOverMessage::State::Complete &&
                              caller->Answer(QByteArray(1, HandOverMessage::Answer));
        const QString deckPath = message->deckPath();
        caller->Close();
        if (complete)
            Q_EMIT activationRequested(deckPath);
    });
    connect(caller, &LocalCaller::hungUp, caller, &LocalCaller::Close);
    // A caller that says nothing, or not all of it, is not waited for.
    QTimer::singleShot(m_clientTimeout, caller, &LocalCaller::Close);
}

bool SingleInstanceGuard::knock(const QByteArray &message) const
{
    const QString name = ServerName(m_directory, m_key);
    // Another user's socket is never knocked on: what listens there is not
    // this user's copy.
    if (IsOthers(name))
        return false;
    const QByteArray answer(1, HandOverMessage::Answer);
    const QDeadlineTimer deadline(m_answerTimeout);
    do {
        switch (SendToListener(name, message, answer, KnockRetry, deadline)) {
        case KnockResult::Answered:
            return true;
        case KnockResult::NoAnswer:
            return false;
        case KnockResult::NobodyListens:
            break;
        }
        // The first copy may hold the lock but not listen yet.
        QThread::msleep(static_cast<unsigned long>(KnockRetry.count()));
    } while (!deadline.hasExpired());
    return false;
}
