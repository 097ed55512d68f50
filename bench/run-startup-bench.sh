#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Times the program's start-up, from the exec to its first painted frame, with the CPU it used
# by then and its resident memory after start (bench/startup_bench.cpp): Xvfb with openbox and
# a PulseAudio null sink of its own, as the end-to-end tests set them up.
#
#   bench/run-startup-bench.sh [--runs N] TAVIX [OTHER_TAVIX]
#
# With a second program the two take turns.
set -uo pipefail # the shared set-up is written for scripts without -e

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=15
if [[ ${1:-} == --runs ]]; then
    runs=$2
    shift 2
fi
[[ $# -ge 1 && $# -le 2 ]] || { echo "usage: $0 [--runs N] TAVIX [OTHER_TAVIX]" >&2; exit 2; }
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done

export E2E_TIME_LIMIT=$((60 + 5 * runs * $#))
source "$root/tests/e2e/lib.sh"
bench=$(e2e_bench_program startup_bench 2>/dev/null) || exit 1
e2e_private_session startup-bench
e2e_start_session_bus # the board takes its name there, as in a desktop session
e2e_start_x
e2e_start_pulse
"$bench" "$runs" "${programs[@]}"
