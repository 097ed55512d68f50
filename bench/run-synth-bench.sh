#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Measures the real MIDI output on a PulseAudio null sink of its own, in a private runtime
# folder, and prints the figures. Everything it starts it stops again.
#
#   bench/run-synth-bench.sh [path/to/synth_bench]
#   bench/run-synth-bench.sh --quiet-spells [--rounds N] SYNTH_BENCH [OTHER_SYNTH_BENCH]
#
# Without an argument it builds synth_bench with the "default" CMake preset. --quiet-spells
# measures what the output costs the server while idle and how late the first note after a
# quiet spell of 5 and of 30 s sounds, three of each (synth_bench --quiet-spells), with nothing
# else on the sink: no listener keeps it in short blocks, as none does on a server that does not
# suspend an idle sink. With two benches (built from two trees) they take turns, N rounds (1).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ ${1:-} == --quiet-spells ]]; then
    shift
    rounds=1
    [[ ${1:-} == --rounds ]] && { rounds=$2; shift 2; }
    [[ $# -ge 1 ]] || { echo "usage: $0 --quiet-spells [--rounds N] SYNTH_BENCH [OTHER_SYNTH_BENCH]" >&2; exit 2; }
    benches=()
    for bench in "$@"; do benches+=("$(realpath "$bench")"); done
    export E2E_TIME_LIMIT=$((60 + 240 * rounds * $#))
    source "$root/tests/e2e/lib.sh"
    e2e_private_session synth-bench
    e2e_start_pulse
    pactl set-default-source cap.monitor
    sleep 3
    for round in $(seq "$rounds"); do
        for bench in "${benches[@]}"; do
            echo "== round $round: $bench"
            "$bench" --quiet-spells "${E2E_PIDS[-1]}" 5 30 5 30 5 30
        done
    done
    exit 0
fi
source "$root/tests/e2e/lib.sh"
bench=$(e2e_bench_program synth_bench "${1:-}")
e2e_private_session synth-bench
runtime=$E2E_TMP

# First without any sound server: the open must fail at once, saying why, and print nothing else.
echo "== without a sound server"
PULSE_SERVER=unix:$runtime/no-server "$bench" --no-audio-probe 2>"$runtime/probe.err"
if [[ -s $runtime/probe.err ]]; then
    echo "but it printed on stderr:"
    cat "$runtime/probe.err"
    exit 1
fi
echo "(nothing on stderr)"

e2e_start_pulse
pactl set-default-source cap.monitor

# A null sink left to itself runs in 2-second blocks and lets a new stream wait that long for
# its second buffer. A listener with a short latency keeps it in small blocks, as a sound card's
# period does on a desktop (parec runs as its own process: its CPU is not the bench's).
parec -d cap.monitor --latency-msec=10 --format=s16le --rate=44100 --channels=1 --raw >/dev/null &
track_pid $!
sleep 2

echo
echo "== on a PulseAudio null sink"
"$bench"
