#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plays whole games (Start, the intro, eight turns at level 1, the win tune) against the real
# program, window and sound: Xvfb with openbox and a PulseAudio null sink of its own, as the
# end-to-end tests set them up. Prints the CPU split by thread, wake-ups per second in the game
# and while idle, press to note-on, note-on to sound and dropouts (bench/game_bench.cpp).
#
#   bench/run-game-bench.sh [--rounds N] [--busy] [--pipewire] TAVIX [OTHER_TAVIX]
#
# With a second program (for example main's build in another folder) the two take turns, so
# that a noisy machine weighs on both alike. --busy keeps every core busy meanwhile. --pipewire
# plays into PipeWire's PulseAudio service instead (e2e_start_pipewire in tests/e2e/lib.sh).
set -uo pipefail # the shared set-up is written for scripts without -e

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=2
busy=
pipewire=
while [[ ${1:-} == --* ]]; do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --busy) busy=1; shift ;;
    --pipewire) pipewire=1; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
[[ $# -ge 1 ]] || { echo "usage: $0 [--rounds N] [--busy] [--pipewire] TAVIX [OTHER_TAVIX]" >&2; exit 2; }
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done

# A game with its idle time takes about 45 s; the shared set-up stops a script after its limit.
export E2E_TIME_LIMIT=$((60 + 60 * rounds * $#))
source "$root/tests/e2e/lib.sh"
bench=$(e2e_bench_program game_bench 2>/dev/null) || exit 1
e2e_private_session game-bench
e2e_start_x
if [[ -n $pipewire ]]; then e2e_start_pipewire; else e2e_start_pulse; fi
server=${E2E_PIDS[-1]}
e2e_keep_sink_running
pactl set-default-source cap.monitor
# A note played while the new null sink still renders ahead reaches its monitor most of a
# second late: the games begin once it runs steady.
sleep 3

if [[ -n $busy ]]; then
    for _ in $(seq "$(nproc)"); do
        yes >/dev/null &
        track_pid $!
    done
fi

status=0
for round in $(seq "$rounds"); do
    for index in "${!programs[@]}"; do
        TAVIX=${programs[index]}
        label=$([[ $index -eq 0 ]] && echo "${TAVIX_LABEL_0:-first}" || echo "${TAVIX_LABEL_1:-second}")
        export TAVIX_MIDI_TRACE=$E2E_TMP/trace-$label-$round
        E2E_NAME=$label
        e2e_start_tavix
        e2e_wait_window
        e2e_geometry
        e2e_wait_painted
        "$bench" "$TAVIX_PID" "$WX" "$WY" "$TAVIX_MIDI_TRACE" "$label round $round" "$server" || status=1
        stop_pid "$TAVIX_PID"
    done
done
exit $status
