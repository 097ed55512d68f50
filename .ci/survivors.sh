#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a test run left behind: survivors.sh MARK ROOT TMP STATUS SINCE. Lists every process of
# this user started after SINCE (clock ticks after boot, as in /proc/PID/stat) that still lives
# and carries TAVIX_CI_RUN=MARK in its environment (every process the
# run started inherits it; daemons reparented to init keep it) or whose command line names a
# path in the source tree ROOT, and every file left in the run's temporary folder TMP. Exits 1
# when there is any, after a grace of a few seconds for processes that are still ending.
# STATUS is the run's own: when it failed, what lies in TMP is the failed tests' kept logs, and
# is listed but not counted.
set -uo pipefail
mark=$1 root=$2 tmp=$3 status=$4 since=$5
self=$$

# When process $1 started, in clock ticks after boot.
started() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    set -- ${stat##*) }
    printf '%s\n' "${20}"
}

# True when process $1 is this script or one of its own commands.
ours() {
    local pid=$1 stat rest ppid
    while [[ $pid -gt 1 ]]; do
        [[ $pid -eq $self ]] && return 0
        stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
        rest=${stat##*) }
        read -r _ ppid _ <<<"$rest"
        pid=$ppid
    done
    return 1
}

# The run's processes still alive, one "PID COMMAND LINE" line each.
alive() {
    local file pid cmd
    # Only this user's environments can be read.
    for file in $({ grep -lzxF "TAVIX_CI_RUN=$mark" /proc/[0-9]*/environ; grep -lF "$root/" /proc/[0-9]*/cmdline; } 2>/dev/null |
        sort -u); do
        pid=${file#/proc/} pid=${pid%%/*}
        [[ -O /proc/$pid ]] || continue
        cmd=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
        [[ -n $cmd ]] || continue # a zombie
        [[ $(started "$pid") -ge $since ]] 2>/dev/null || continue
        ours "$pid" || printf '%s %s\n' "$pid" "${cmd% }"
    done
}

left=$(alive)
for _ in $(seq 25); do
    [[ -n $left ]] || break
    sleep 0.2
    left=$(alive)
done
failed=0
if [[ -n $left ]]; then
    printf 'ci: the run left %d process(es) running:\n' "$(wc -l <<<"$left")" >&2
    while read -r pid cmd; do
        printf '  %s  %s  (cwd %s)\n' "$pid" "${cmd:0:300}" "$(readlink "/proc/$pid/cwd" 2>/dev/null)" >&2
    done <<<"$left"
    failed=1
fi
files=$(cd "$tmp" 2>/dev/null && find . -mindepth 1 -maxdepth 2 | sed 's|^\./||' | sort)
if [[ -n $files ]]; then
    if [[ $status -eq 0 ]]; then
        printf 'ci: the run left files in its temporary folder %s:\n' "$tmp" >&2
        failed=1
    else
        printf 'ci: the failed tests kept their logs in %s:\n' "$tmp" >&2
    fi
    sed 's/^/  /' <<<"$files" | head -n 40 >&2
fi
[[ $failed -eq 0 && -z $files ]] && printf 'ci: the run left no process and no file behind\n'
exit $failed
