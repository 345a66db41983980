// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class LocalCaller;

// A local socket only this user can reach: the first copy of the program
// listens on it, later starts knock on it. On Windows it is a named pipe,
// through Qt's local sockets. Elsewhere it is a Unix domain socket of the
// program's own, which spares every start loading Qt's network library and
// the Kerberos and proxy libraries behind it, some milliseconds. A socket
// file whose path is too long for a socket address (108 bytes) is reached
// through its folder, on Linux.
class LocalListener : public QObject
{
    Q_OBJECT

public:
    explicit LocalListener(QObject *parent = nullptr);
    ~LocalListener() override;

    // Listens at name (a socket file; a pipe name on Windows), replacing what
    // a copy that ended without cleaning up left there. False when it cannot.
    bool Listen(const QString &name);

Q_SIGNALS:
    // A caller connected. It belongs to the listener until it is closed.
    void callerConnected(LocalCaller *caller);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// One caller of a LocalListener, as the listener sees it.
class LocalCaller : public QObject
{
    Q_OBJECT

public:
    ~LocalCaller() override;

    // What arrived since the last call.
    QByteArray ReadAll();
    // Sends a few bytes back without waiting; false when they did not go at
    // once (the caller has hung up, say).
    bool Answer(const QByteArray &bytes);
    // Hangs up; the caller is deleted once control returns to the event loop.
    // Calling it again does nothing.
    void Close();

Q_SIGNALS:
    void readyRead();
    // The caller hung up or the connection broke.
    void hungUp();

private:
    friend class LocalListener;
    struct Private;
    LocalCaller(std::unique_ptr<Private> d, QObject *parent);
    std::unique_ptr<Private> d;
};

enum class KnockResult
{
    Answered,      // the listener took the whole message and answered with the expected bytes
    NobodyListens, // no listener took the call (none, or not yet)
    NoAnswer,      // the call got through, but the message or its answer did not
};

// Calls the listener at name, waiting up to connectTimeout for it to take
// the call; sends message and waits for answer until deadline, and hangs
// up.
KnockResult SendToListener(const QString &name, const QByteArray &message, const QByteArray &answer,
                           std::chrono::milliseconds connectTimeout,
                           const QDeadlineTimer &deadline);
