// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr int EndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] read by the event loop.
int SignalSockets[2] = {-1, -1};
// Each signal's handling before SessionEnd took it over.
struct sigaction FormerActions[std::size(EndSignals)] = {};

extern "C" void OnEndSignal(int signal)
{
    // Only what is safe in a signal handler: one write that cannot block.
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(SignalSockets[0], &number, 1);
    errno = savedErrno;
}

// Whether the signal is left alone when the program was started with it
// ignored: a hangup under nohup, Ctrl+C meant for the script that started
// the program in the background. Being asked to end (SIGTERM) is always
// heard.
bool KeepsAnIgnore(int signal)
{
    return signal != SIGTERM;
}

void SetHandler(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}
#endif

} // namespace

SessionEnd::SessionEnd(QObject *parent)
    : QObject(parent)
{
#ifndef QT_NO_SESSIONMANAGER
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { Q_EMIT saveRequested(); });
#endif
#ifdef Q_OS_UNIX
    Q_ASSERT(SignalSockets[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, SignalSockets) != 0) {
        // Without the pair the signals keep their default: the program ends
        // as it did before, without storing anything.
        SignalSockets[0] = SignalSockets[1] = -1;
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(SignalSockets[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SessionEnd::ReadSignals);
    for (std::size_t i = 0; i < std::size(EndSignals); ++i) {
        const int signal = EndSignals[i];
        ::sigaction(signal, nullptr, &FormerActions[i]);
        if (!(KeepsAnIgnore(signal) && FormerActions[i].sa_handler == SIG_IGN))
            SetHandler(signal, OnEndSignal);
    }
#endif
}

SessionEnd::~SessionEnd()
{
#ifdef Q_OS_UNIX
    if (SignalSockets[0] < 0)
        return;
    for (std::size_t i = 0; i < std::size(EndSignals); ++i)
        ::sigaction(EndSignals[i], &FormerActions[i], nullptr);
    m_notifier.reset();
    ::close(SignalSockets[0]);
    ::close(SignalSockets[1]);
    SignalSockets[0] = SignalSockets[1] = -1;
#endif
}

void SessionEnd::ReadSignals()
{
#ifdef Q_OS_UNIX
    unsigned char numbers[16];
    ssize_t got = 0;
    while ((got = ::read(SignalSockets[1], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < got; ++i)
            Q_EMIT endRequested(numbers[i]);
    }
#endif
}
