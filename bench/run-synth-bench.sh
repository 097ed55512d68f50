#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Measures the real MIDI output on a PulseAudio null sink of its own, in a private runtime
# folder, and prints the figures. Everything it starts it stops again.
#
#   bench/run-synth-bench.sh [path/to/synth_bench]
#
# Without an argument it builds synth_bench with the "default" CMake preset.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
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
