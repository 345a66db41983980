// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class InstanceLock;
class LocalCaller;
class LocalListener;

// Makes sure one copy of the program runs per user and display. The first
// copy holds a lock file for as long as it lives and listens on a local
// socket; a later start finds the lock taken, knocks on the socket so that
// the running copy comes to the front (and opens the deck the later start
// was given), and waits for its answer. A copy that holds the lock but does
// not answer in time (it may hang) is never run beside: the later start
// learns so and ends. A lock file left by a copy that ended is no lock any
// more; whatever else lies in the lock's place (a link, another user's file)
// is taken away. Files of another user are never trusted. Reads and writes
// no setting.
//
// The running copy believes nothing that arrives on its socket: a message
// that is not a HandOverMessage is dropped, and so is a caller that does not
// finish its message within the client timeout. It never waits on a caller.
//
//     SingleInstanceGuard guard;
//     switch (guard.TryToBeFirst(deckPath)) {
//     case SingleInstanceGuard::Start::HandedOver: return 0;  // the running copy came forward
//     case SingleInstanceGuard::Start::NotAnswered: ... tell the user, return 1;
//     case SingleInstanceGuard::Start::First: break;
//     }
//     QObject::connect(&guard, &SingleInstanceGuard::activationRequested, ...);
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    // True when the file or folder at path belongs to the user running the
    // program (the link itself, for a symbolic link).
    using OwnerCheck = std::function<bool(const QString &path)>;

    enum class Start
    {
        First,       // no other copy runs: this one holds the lock and answers later starts
        HandedOver,  // another copy runs and answered: it comes forward (and opens the deck)
        NotAnswered, // another copy holds the lock but did not answer in time
    };

    // How long a later start waits for the holder of the lock to answer.
    static constexpr std::chrono::milliseconds DefaultAnswerTimeout{2000};
    // How long the running copy gives a caller to send its whole message.
    static constexpr std::chrono::milliseconds DefaultClientTimeout{2000};

    // The guard of this user on this display, with its files in the user's
    // runtime folder (a private folder of the user's own where there is none).
    explicit SingleInstanceGuard(QObject *parent = nullptr);
    // A guard with its own key and folder (tests use one of their own). An
    // empty folder guards nothing: every start is the first.
    SingleInstanceGuard(const QString &key, const QString &directory, QObject *parent = nullptr,
                        OwnerCheck isOwn = IsOwnedByUser);
    ~SingleInstanceGuard() override;

    // First when no other copy runs: this one now holds the lock and answers
    // later starts. HandedOver when another copy runs and answered; it has
    // been asked to come to the front and, when deckPath (an absolute path
    // of at most HandOverMessage::MaxPathBytes in UTF-8) is given, to open
    // that deck. NotAnswered when another copy holds the lock but gave no
    // answer within the answer timeout. Call once.
    Start TryToBeFirst(const QString &deckPath = QString());

    void SetAnswerTimeout(std::chrono::milliseconds timeout) { m_answerTimeout = timeout; }
    void SetClientTimeout(std::chrono::milliseconds timeout) { m_clientTimeout = timeout; }

    // "ankifuda-<user>-<display>", with every character other than an ASCII
    // letter, digit or '-' replaced by '_'.
    static QString KeyFor(const QString &user, const QString &display);
    // The key of this user on this display ($DISPLAY, else $WAYLAND_DISPLAY;
    // the session on Windows).
    static QString DefaultKey();
    // The user's runtime folder; else "ankifuda-<user>" in the temporary
    // folder, else "ankifuda" in the user's cache folder, whichever is
    // private; else none.
    static QString DefaultDirectory();
    // parent/name, made if missing, when it is a folder (not a link) that
    // belongs to the user and that no one else may enter; its permissions
    // are narrowed to the user if they are wider. Empty otherwise.
    static QString PrivateDirectory(const QString &parent, const QString &name,
                                    const OwnerCheck &isOwn = IsOwnedByUser);
    static QString LockFilePath(const QString &directory, const QString &key);
    static QString ServerName(const QString &directory, const QString &key);
    static bool IsOwnedByUser(const QString &path);

Q_SIGNALS:
    // A later start asked the running copy to come to the front, and to open
    // the deck at deckPath unless it is empty.
    void activationRequested(const QString &deckPath);

private:
    bool IsOthers(const QString &path) const;
    void listen();
    bool knock(const QByteArray &message) const;
    void acceptCaller(LocalCaller *caller);

    QString m_key;
    QString m_directory;
    OwnerCheck m_isOwn;
    std::chrono::milliseconds m_answerTimeout = DefaultAnswerTimeout;
    std::chrono::milliseconds m_clientTimeout = DefaultClientTimeout;
    std::unique_ptr<InstanceLock> m_lock;
    std::unique_ptr<LocalListener> m_listener;
};
