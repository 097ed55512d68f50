// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/processcpu.h"

#include <dirent.h>
#include <fstream>
#include <string>
#include <time.h>

namespace bench {

double processCpuSeconds(int pid)
{
    clockid_t clock{};
    timespec used{};
    // The clock id is valid only if the first call returns 0, so the order of the two matters.
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &used) == 0)
        return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
    double total = 0;
    const std::string base = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *dir = opendir(base.c_str())) {
        while (dirent *entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream schedstat(base + "/" + entry->d_name + "/schedstat");
            double ns = 0;
            // The first field is the thread's time on the CPU: 2500000 ns adds 0.0025 s. A thread
            // that ended since readdir adds nothing.
            if (schedstat >> ns) total += ns / 1e9;
        }
        closedir(dir);
    }
    return total;
}

double processesCpuSeconds(const std::vector<int> &pids)
{
    double total = 0;
    // A process that has gone adds 0, so a later total can be below an earlier one.
    for (int pid : pids) total += processCpuSeconds(pid);
    return total;
}

} // namespace bench
