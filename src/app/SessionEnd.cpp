#include "app/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr int EndSignals[] = {SIGTERM, SIGHUP};

// [0] is written by the handler, [1] read by the event loop.
int SignalSockets[2] = {-1, -1};

extern "C" void OnEndSignal(int signal)
{
    // Only what is safe in a signal handler: one write that cannot block.
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(SignalSockets[0], &number, 1);
    errno = savedErrno;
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
    for (const int signal : EndSignals)
        SetHandler(signal, OnEndSignal);
#endif
}

SessionEnd::~SessionEnd()
{
#ifdef Q_OS_UNIX
    if (SignalSockets[0] < 0)
        return;
    for (const int signal : EndSignals)
        SetHandler(signal, SIG_DFL);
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
