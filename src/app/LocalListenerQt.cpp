// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The local socket through Qt's local sockets: a named pipe on Windows.

#include "app/LocalListener.h"

#include <QLocalServer>
#include <QLocalSocket>

// Lets a later start pass a message to the copy that already runs, through QLocalServer and
// QLocalSocket. Each waiting connection becomes a LocalCaller, given out by callerConnected; its
// receiver reads with ReadAll on readyRead, replies with Answer and ends with Close, which also
// deletes the caller. SendToListener is the other end and blocks: it connects, writes the message
// and waits for the expected answer.
struct LocalListener::Private
{
    QLocalServer server;
};

struct LocalCaller::Private
{
    QLocalSocket *socket = nullptr;
    bool closed = false;
};

LocalListener::LocalListener(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Takes effect when the server starts to listen, so it has to be set before Listen.
    d->server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&d->server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = d->server.nextPendingConnection()) {
            auto caller = std::make_unique<LocalCaller::Private>();
            caller->socket = socket;
            Q_EMIT callerConnected(new LocalCaller(std::move(caller), this));
        }
    });
}

LocalListener::~LocalListener() = default;

bool LocalListener::Listen(const QString &name)
{
    // What a copy that ended without cleaning up left behind.
    QLocalServer::removeServer(name);
    return d->server.listen(name);
}

LocalCaller::LocalCaller(std::unique_ptr<Private> data, QObject *parent)
    : QObject(parent)
    , d(std::move(data))
{
    // The server is the parent of the sockets it hands out; moving this one under the caller ties
    // their lifetimes together.
    d->socket->setParent(this);
    // Whatever a caller sends, no more than this is kept at a time.
    d->socket->setReadBufferSize(64 * 1024);
    connect(d->socket, &QLocalSocket::readyRead, this, &LocalCaller::readyRead);
    connect(d->socket, &QLocalSocket::disconnected, this, &LocalCaller::hungUp);
}

LocalCaller::~LocalCaller() = default;

QByteArray LocalCaller::ReadAll()
{
    return d->socket->readAll();
}

bool LocalCaller::Answer(const QByteArray &bytes)
{
    if (d->closed || d->socket->write(bytes) != bytes.size())
        return false;
    // write may leave bytes in Qt's buffer, and the abort in Close would throw away what is still
    // there.
    d->socket->flush();
    return d->socket->state() == QLocalSocket::ConnectedState;
}

void LocalCaller::Close()
{
    if (d->closed)
        return;
    // Set before abort, whose disconnected signal may lead through hungUp back into Close; the
    // second call then returns at once.
    d->closed = true;
    d->socket->abort();
    deleteLater();
}

KnockResult SendToListener(const QString &name, const QByteArray &message, const QByteArray &answer,
                           std::chrono::milliseconds connectTimeout, const QDeadlineTimer &deadline)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(int(connectTimeout.count())))
        return KnockResult::NobodyListens;
    socket.write(message);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return KnockResult::NoAnswer;
    // Only the answer tells that the program behind the socket is there.
    QByteArray received;
    while (received.size() < answer.size()) {
        // waitForReadyRead waits for new data, so bytes already buffered are used first.
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            return KnockResult::NoAnswer;
        received.append(socket.read(answer.size() - received.size()));
    }
    socket.abort();
    return received == answer ? KnockResult::Answered : KnockResult::NoAnswer;
}
