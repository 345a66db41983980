#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class LocalCaller;

// A local socket only this user can reach: the first copy of the program
// listens on it, later starts knock on it. On Windows it is a named pipe,
// through Qt's local sockets. Elsewhere it is a Unix domain socket of the
// program's own, which spares every start loading Qt's network library and
// the Kerberos and proxy libraries behind it, some milliseconds.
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
    Delivered,     // the whole message reached the listener
    NobodyListens, // no listener took the call (none, or not yet)
    Failed,        // a listener took the call, but the message did not get through
};

// Calls the listener at name, waiting up to connectTimeout for it to take
// the call and up to sendTimeout for the message to go out, and hangs up.
KnockResult SendToListener(const QString &name, const QByteArray &message,
                           std::chrono::milliseconds connectTimeout,
                           std::chrono::milliseconds sendTimeout);
