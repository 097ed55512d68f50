#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How long the program takes to show its board, and to end after Power, over several runs
# (5, or $TAVIX_TIMING_RUNS). Prints the median and the worst; fails only past generous
# bounds (10 s to the window, 5 s to the end), since a loaded machine is slow.
#
#   bash tests/e2e/timing.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init timing "${1:-}"
RUNS=${TAVIX_TIMING_RUNS:-5}

e2e_start_x
e2e_start_pulse

starts=()
ends=()
for run in $(seq "$RUNS"); do
    e2e_start_tavix
    e2e_wait_window 10
    starts+=("$(ms_between "$TAVIX_T0" "$TAVIX_MAPPED")")
    e2e_geometry
    e2e_wait_painted
    click_board 207 163
    T=$(now)
    wait_exit "$TAVIX_PID" 5 || fail "run $run: after Power the program should end; it still runs 5 s later"
    [[ $EXIT_STATUS -eq 0 ]] || fail "run $run: after Power the program ended with status $EXIT_STATUS"
    ends+=("$(ms_between "$T" "$EXIT_T")")
    # The window must be gone before the next run looks for one.
    wait_for 5 window_gone || fail "run $run: the board is still on the screen after the program ended"
done

stats() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "median %d ms, worst %d ms (runs: %d)", v[int((NR + 1) / 2)], v[NR], NR }'; }
note "start to window mapped: $(stats "${starts[@]}"); each: ${starts[*]}"
note "Power released to program ended: $(stats "${ends[@]}"); each: ${ends[*]}"
note "passed"
