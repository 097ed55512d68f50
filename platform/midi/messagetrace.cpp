// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi/messagetrace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace midi {
namespace {

int openTrace()
{
    const char *path = std::getenv("TAVIX_MIDI_TRACE");
    // An unset or empty name gives -1, as does a failed open. Appending keeps the lines of earlier
    // runs.
    return path && *path ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
}

} // namespace

void traceMessage(std::uint32_t message)
{
    // Opened on the first message and kept until the process ends, so later changes to the
    // variable have no effect.
    static const int fd = openTrace();
    if (fd < 0) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[48];
    const int length = std::snprintf(
        line, sizeof line, "%lld %08x\n", static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec, message);
    [[maybe_unused]] const auto written = ::write(fd, line, std::size_t(length));
}

} // namespace midi
