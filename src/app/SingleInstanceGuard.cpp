#include "app/SingleInstanceGuard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <unistd.h>
#endif

namespace {

const QByteArray ActivateMessage = QByteArrayLiteral("activate\n");

// How long a later start keeps trying to reach a first copy that holds the
// lock but may not be listening yet.
constexpr int KnockTimeoutMs = 3000;
constexpr int KnockRetryMs = 50;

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
                                         QObject *parent)
    : QObject(parent)
    , m_key(key)
    , m_directory(directory)
    , m_lock(LockFilePath(directory, key))
{
    // The first copy may run for days: its lock never turns stale by age,
    // only when its process is gone.
    m_lock.setStaleLockTime(0);
}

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
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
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

bool SingleInstanceGuard::TryToBeFirst()
{
    if (m_lock.tryLock(0)) {
        listen();
        return true;
    }
    if (m_lock.error() != QLockFile::LockFailedError) {
        // The lock cannot be made at all (no folder, no right to write):
        // that says nothing about another copy, and the program must not
        // refuse to start because of it.
        listen();
        return true;
    }
    knock();
    return false;
}

void SingleInstanceGuard::listen()
{
    const QString name = ServerName(m_directory, m_key);
    // What a copy that ended without cleaning up left behind.
    QLocalServer::removeServer(name);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this,
            &SingleInstanceGuard::acceptConnections);
    // Without a server later starts cannot bring this copy forward, but
    // they still learn that it runs.
    m_server->listen(name);
}

void SingleInstanceGuard::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < ActivateMessage.size())
                return;
            const bool activate = socket->read(ActivateMessage.size()) == ActivateMessage;
            socket->disconnectFromServer();
            if (activate)
                Q_EMIT activationRequested();
        });
    }
}

bool SingleInstanceGuard::knock() const
{
    const QString name = ServerName(m_directory, m_key);
    const QDeadlineTimer deadline(KnockTimeoutMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(KnockRetryMs)) {
            socket.write(ActivateMessage);
            const bool sent = socket.waitForBytesWritten(KnockTimeoutMs);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(KnockTimeoutMs);
            return sent;
        }
        QThread::msleep(KnockRetryMs);
    } while (!deadline.hasExpired());
    return false;
}
