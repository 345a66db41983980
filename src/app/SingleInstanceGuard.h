#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// Makes sure one copy of the program runs per user and display. The first
// copy holds a lock file and listens on a local socket; a later start finds
// the lock taken, knocks on the socket so that the running copy comes to the
// front, and learns that it is not the first. Reads and writes no setting.
//
//     SingleInstanceGuard guard;
//     if (!guard.TryToBeFirst())
//         return 0; // the running copy has been asked to come forward
//     QObject::connect(&guard, &SingleInstanceGuard::activationRequested, ...);
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    // The guard of this user on this display, with its files in the user's
    // runtime folder (the temporary folder where there is none).
    explicit SingleInstanceGuard(QObject *parent = nullptr);
    // A guard with its own key and folder (tests use one of their own).
    SingleInstanceGuard(const QString &key, const QString &directory, QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    // True when no other copy runs: this one now holds the lock and answers
    // later starts. False when another copy runs; it has been asked to come
    // to the front. Call once.
    bool TryToBeFirst();

    // "ankifuda-<user>-<display>", with every character other than an ASCII
    // letter, digit or '-' replaced by '_'.
    static QString KeyFor(const QString &user, const QString &display);
    // The key of this user on this display ($DISPLAY, else $WAYLAND_DISPLAY;
    // the session on Windows).
    static QString DefaultKey();
    static QString DefaultDirectory();
    static QString LockFilePath(const QString &directory, const QString &key);
    static QString ServerName(const QString &directory, const QString &key);

Q_SIGNALS:
    // A later start asked the running copy to come to the front.
    void activationRequested();

private:
    void listen();
    bool knock() const;
    void acceptConnections();

    QString m_key;
    QString m_directory;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
