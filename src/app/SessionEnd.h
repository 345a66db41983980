// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// Tells the program that its session ends without its quit command. Before
// a logout the desktop's session manager asks the program to save its data
// (saveRequested; the program keeps running, since the logout may still be
// cancelled). SIGTERM, SIGHUP and SIGINT (Ctrl+C in the terminal) ask it to
// end (endRequested). SIGHUP or SIGINT that the program was started with
// ignored (nohup, a background job of a script) stay ignored.
//
// The signal handler itself only writes the signal's number to one end of a
// socket pair; the other end wakes the event loop, which emits endRequested.
// One SessionEnd at a time; while it lives it owns these signals, and on
// destruction their handling returns to what it was.
class SessionEnd : public QObject
{
    Q_OBJECT

public:
    // A QGuiApplication must exist.
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

    SessionEnd(const SessionEnd &) = delete;
    SessionEnd &operator=(const SessionEnd &) = delete;

Q_SIGNALS:
    void saveRequested();
    // signal is the number of the signal that arrived.
    void endRequested(int signal);

private:
    void ReadSignals();

    std::unique_ptr<QSocketNotifier> m_notifier;
};
