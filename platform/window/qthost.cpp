// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/qthost.h"

#include <QCoreApplication>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace window {
namespace {

// Supplies the form engine's clock and waits, running Qt's event loop inside them. A termination
// signal takes a detour through this pipe: the handler writes a byte, and the notifier, run by
// Qt's loop, drains it and queues a close event. The pipe is global because a signal handler is
// given no object, so only one QtHost may exist at a time.
int signalPipe[2] = {-1, -1};

extern "C" void onTerminate(int)
{
    // A handler may call only async-signal-safe functions, which write() is and Qt's are not. If
    // the pipe is full the byte is dropped, which loses nothing, since unread bytes already
    // announce a close.
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &byte, 1);
}

std::int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void sleepUntilNs(std::int64_t ns)
{
    const timespec at{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
    // The call returns its error instead of setting errno. The deadline is absolute, so resuming
    // after a signal does not lengthen the sleep.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) { }
}

// Below this, the rest of a wait is slept exactly rather than through Qt's timers, whose
// granularity is a millisecond.
constexpr std::int64_t ExactTailNs = 2'000'000;

} // namespace

QtHost::QtHost(forms::EventQueue &events) : m_events(events)
{
    m_wake.setTimerType(Qt::PreciseTimer);
    m_wake.setSingleShot(true);
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_signalNotifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(m_signalNotifier.get(), &QSocketNotifier::activated, [this] {
            char buffer[16];
            // Empties the pipe, so signals that arrived together give one close; O_NONBLOCK is
            // what ends the loop.
            while (::read(signalPipe[0], buffer, sizeof buffer) > 0) { }
            this->m_events.push_back(forms::FormEvent::close());
        });
        struct sigaction action { };
        action.sa_handler = onTerminate;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGHUP, &action, nullptr); // the terminal or session went away
    }
}

QtHost::~QtHost()
{
    // The handlers go first, so that none can write to a descriptor that is closed or reused; the
    // notifier goes before the descriptor it watches.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    m_signalNotifier.reset();
    for (int &fd : signalPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// The count wraps to 0 after 2^32 ms, about 49.7 days, so ticks are to be compared by their
// difference.
std::uint32_t QtHost::tickCount() { return static_cast<std::uint32_t>(monotonicNs() / 1'000'000); }

void QtHost::deliverInput() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtHost::sleepUntil(std::uint32_t start, std::uint32_t offset, const std::function<bool()> &wakeWhen)
{
    // Any Qt event can end a wait early, so each pass reads the clock and asks wakeWhen() afresh.
    for (;;) {
        const std::int64_t now = monotonicNs();
        const std::uint32_t elapsed = platform::ticksBetween(start, static_cast<std::uint32_t>(now / 1'000'000));
        if (elapsed >= offset) return;
        if (wakeWhen()) return;
        // The due tick begins on a whole millisecond of the monotonic clock.
        const std::int64_t dueNs = (now / 1'000'000 + (offset - elapsed)) * 1'000'000;
        if (dueNs - now <= ExactTailNs) {
            sleepUntilNs(dueNs);
            continue;
        }
        // Aims about 1 ms before the due time. With start 1000, offset 10 and the clock at 1000.4
        // ms, 9.6 ms remain: the timer runs for 8 ms, and the last 1.6 ms or so are slept exactly.
        m_wake.start(static_cast<int>((dueNs - now - ExactTailNs / 2) / 1'000'000));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // If another event ended the wait, the timer is still running and would wake a later one.
        m_wake.stop();
    }
}

bool QtHost::waitForInput()
{
    while (m_events.empty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return true;
}

} // namespace window
