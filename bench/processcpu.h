// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace bench {

// The CPU a process has run, in seconds, by the scheduler's own count (ns): fine enough for a
// server that runs a millisecond a minute, where the clock ticks of /proc/PID/stat would read 0
// or 10 ms. Read from the process's CPU clock, which counts its threads that have ended too
// (the program opens its sound on a thread that is gone by its first paint); where that clock
// cannot be read, the sum over its live threads (/proc/PID/task/*/schedstat). 0 for a process
// gone.
double processCpuSeconds(int pid);

// The same, added up over several processes (a sound server's, say).
double processesCpuSeconds(const std::vector<int> &pids);

} // namespace bench
