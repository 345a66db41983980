// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The local socket on Unix: a Unix domain stream socket in the user's own
// folder, read and written with the system's calls and watched by the event
// loop.

#include "app/LocalListener.h"

#include "app/Descriptor.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How much one readyRead hands over at most; the rest follows with the next.
constexpr qsizetype ReadChunkBytes = 64 * 1024;
// How long a listener out of file descriptors waits before it takes calls again.
constexpr std::chrono::milliseconds RetryAcceptAfter{1000};

// The address of the socket file at name. A path too long for an address
// is reached through a descriptor of its folder, /proc/self/fd/<n>/<file>,
// which the system follows as it follows the folder itself: the socket file
// stays in the user's own folder, where no one else can reach it.
class SocketAddress
{
public:
    // False when the name fits no address.
    bool Set(const QString &name)
    {
        const QByteArray path = QFile::encodeName(name);
        if (path.isEmpty() || path.contains('\0'))
            return false;
        if (Fits(path))
            return Take(path);
#ifdef Q_OS_LINUX
        const qsizetype slash = path.lastIndexOf('/');
        if (slash < 0)
            return false;
        const QByteArray folder = slash == 0 ? QByteArray("/") : path.left(slash);
        m_folder.Reset(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!m_folder.IsOpen())
            return false;
        const QByteArray viaFolder =
            "/proc/self/fd/" + QByteArray::number(m_folder.Get()) + path.mid(slash);
        return Fits(viaFolder) && Take(viaFolder);
#else
        return false;
#endif
    }

    const sockaddr *Get() const
    {
        return reinterpret_cast<const sockaddr *>(&m_address);
    }
    static socklen_t Size()
    {
        return sizeof(sockaddr_un);
    }
    // The path the system's calls on the socket file take.
    const char *Path() const
    {
        return m_address.sun_path;
    }

private:
    static bool Fits(const QByteArray &path)
    {
        return path.size() < qsizetype(sizeof(sockaddr_un::sun_path));
    }
    bool Take(const QByteArray &path)
    {
        m_address = {};
        m_address.sun_family = AF_UNIX;
        std::memcpy(m_address.sun_path, path.constData(), std::size_t(path.size()));
        return true;
    }

    sockaddr_un m_address = {};
    Descriptor m_folder; // held while the address is in use
};

// Waits until fd is ready for events, or the deadline passes (false).
bool WaitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd watched{fd, events, 0};
        const int result = ::poll(&watched, 1, int(deadline.remainingTime()));
        if (result > 0)
            return true;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

// Sends without a SIGPIPE when the listener hangs up first.
ssize_t SendSome(int fd, const char *bytes, std::size_t size)
{
#ifdef MSG_NOSIGNAL
    return ::send(fd, bytes, size, MSG_NOSIGNAL);
#else
    return ::send(fd, bytes, size, 0);
#endif
}

} // namespace

struct LocalListener::Private
{
    Descriptor socket;
    SocketAddress address;
};

struct LocalCaller::Private
{
    Descriptor socket;
    QByteArray received;
    QSocketNotifier *notifier = nullptr;
};

LocalListener::LocalListener(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{}

LocalListener::~LocalListener()
{
    // The socket file goes with the listener, as Qt's local server removes
    // its own.
    if (d->socket.IsOpen())
        ::unlink(d->address.Path());
}

bool LocalListener::Listen(const QString &name)
{
    if (d->socket.IsOpen() || !d->address.Set(name))
        return false;
    const char *path = d->address.Path();
    // What a copy that ended without cleaning up left behind.
    ::unlink(path);
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket.IsOpen() || ::bind(socket.Get(), d->address.Get(), SocketAddress::Size()) != 0)
        return false;
    // The folder is the user's own already; the socket file says so too.
    if (::chmod(path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket.Get(), SOMAXCONN) != 0) {
        ::unlink(path);
        return false;
    }
    d->socket.Reset(socket.Release());
    auto *notifier = new QSocketNotifier(d->socket.Get(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        for (;;) {
            const int fd =
                ::accept4(d->socket.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                if (errno == EMFILE || errno == ENFILE) {
                    // Out of descriptors: the call stays queued, and the
                    // socket stays readable. Look again in a while instead
                    // of at once, over and over.
                    notifier->setEnabled(false);
                    QTimer::singleShot(RetryAcceptAfter, notifier,
                                       [notifier] { notifier->setEnabled(true); });
                }
                return; // none left
            }
            auto caller = std::make_unique<LocalCaller::Private>();
            caller->socket.Reset(fd);
            Q_EMIT callerConnected(new LocalCaller(std::move(caller), this));
        }
    });
    return true;
}

LocalCaller::LocalCaller(std::unique_ptr<Private> data, QObject *parent)
    : QObject(parent)
    , d(std::move(data))
{
    d->notifier = new QSocketNotifier(d->socket.Get(), QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, [this] {
        char chunk[4096];
        bool ended = false;
        while (d->received.size() < ReadChunkBytes) {
            const ssize_t got = ::read(d->socket.Get(), chunk, sizeof chunk);
            if (got > 0) {
                d->received.append(chunk, got);
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        if (ended)
            d->notifier->setEnabled(false);
        if (!d->received.isEmpty())
            Q_EMIT readyRead();
        if (ended)
            Q_EMIT hungUp();
    });
}

LocalCaller::~LocalCaller() = default;

QByteArray LocalCaller::ReadAll()
{
    return std::exchange(d->received, QByteArray());
}

bool LocalCaller::Answer(const QByteArray &bytes)
{
    return d->socket.IsOpen() && SendSome(d->socket.Get(), bytes.constData(),
                                          std::size_t(bytes.size())) == ssize_t(bytes.size());
}

void LocalCaller::Close()
{
    if (!d->socket.IsOpen())
        return;
    d->notifier->setEnabled(false);
    d->socket.Reset();
    deleteLater();
}

KnockResult SendToListener(const QString &name, const QByteArray &message, const QByteArray &answer,
                           std::chrono::milliseconds connectTimeout, const QDeadlineTimer &deadline)
{
    SocketAddress address;
    if (!address.Set(name))
        return KnockResult::NobodyListens;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket.IsOpen())
        return KnockResult::NobodyListens;
    if (::connect(socket.Get(), address.Get(), SocketAddress::Size()) != 0) {
        // A call still being put through may be taken within the wait. No
        // socket file, nobody behind it, or a listener whose queue is full:
        // the caller may try again.
        if (errno != EINPROGRESS)
            return KnockResult::NobodyListens;
        int error = 0;
        socklen_t size = sizeof error;
        if (!WaitFor(socket.Get(), POLLOUT, QDeadlineTimer(connectTimeout)) ||
            ::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return KnockResult::NobodyListens;
    }
    qsizetype sent = 0;
    while (sent < message.size()) {
        const ssize_t now =
            SendSome(socket.Get(), message.constData() + sent, std::size_t(message.size() - sent));
        if (now > 0) {
            sent += now;
        } else if (now < 0 && errno == EINTR) {
            continue;
        } else if (now < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(socket.Get(), POLLOUT, deadline))
                return KnockResult::NoAnswer;
        } else {
            return KnockResult::NoAnswer;
        }
    }
    // A listener takes calls in the system before its program reads them:
    // only the answer tells that the program is there.
    QByteArray received;
    while (received.size() < answer.size()) {
        if (!WaitFor(socket.Get(), POLLIN, deadline))
            return KnockResult::NoAnswer;
        char bytes[16];
        const ssize_t got =
            ::read(socket.Get(), bytes,
                   std::min(sizeof bytes, std::size_t(answer.size() - received.size())));
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (got <= 0)
            return KnockResult::NoAnswer;
        received.append(bytes, got);
    }
    return received == answer ? KnockResult::Answered : KnockResult::NoAnswer;
}
