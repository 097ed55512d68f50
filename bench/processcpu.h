// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bench {

// The CPU all of a process's threads have run, in seconds, by the scheduler's own count (ns,
// from /proc/PID/task/*/schedstat): fine enough for a server that runs a millisecond a minute,
// where the clock ticks of /proc/PID/stat would read 0 or 10 ms. 0 for a process gone.
double processCpuSeconds(int pid);

} // namespace bench
