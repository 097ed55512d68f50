#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plays whole games (Start, the intro, eight turns at level 1, the win tune) against the real
# program, window and sound: Xvfb with openbox and a PulseAudio null sink of its own, as the
# end-to-end tests set them up. Prints the CPU split by thread, wake-ups per second in the game
# and while idle, press to note-on, note-on to sound and dropouts, the sound server's CPU (all
# of its processes, less what the bench's own recording costs it, measured first with no
# program running), the sink's latency, the X server's CPU and the machine's total per game,
# and the recorder's own block, CPU and fitted clock (bench/game_bench.cpp).
#
#   bench/run-game-bench.sh [--rounds N] [--games N] [--busy] [--pipewire] TAVIX [OTHER_TAVIX]
#
# Each round starts each program once and plays --games games (1 unless told) in it, printing
# its resident memory after each.
#
# With a second program (for example main's build in another folder) the two take turns, so
# that a noisy machine weighs on both alike. --busy keeps every core busy meanwhile. --pipewire
# plays into PipeWire's PulseAudio service instead (e2e_start_pipewire in tests/e2e/lib.sh).
set -uo pipefail # the shared set-up is written for scripts without -e

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=2
games=1
busy=
pipewire=
while [[ ${1:-} == --* ]]; do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --games) games=$2; shift 2 ;;
    --busy) busy=1; shift ;;
    --pipewire) pipewire=1; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
[[ $# -ge 1 ]] || { echo "usage: $0 [--rounds N] [--games N] [--busy] [--pipewire] TAVIX [OTHER_TAVIX]" >&2; exit 2; }
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done

# A game with its idle time takes about 45 s; the shared set-up stops a script after its limit.
export E2E_TIME_LIMIT=$((90 + 60 * rounds * games * $#))
source "$root/tests/e2e/lib.sh"
bench=$(e2e_bench_program game_bench 2>/dev/null) || exit 1
e2e_private_session game-bench
e2e_start_x
xserver=${E2E_PIDS[-2]} # Xvfb, then openbox
wireplumber=
if [[ -n $pipewire ]]; then
    e2e_start_pipewire
    # pipewire and pipewire-pulse; wireplumber (which costs the same with nothing playing) apart.
    servers=${E2E_PIDS[-3]},${E2E_PIDS[-1]}
    wireplumber=${E2E_PIDS[-2]}
    # Notes timed on the graph's clock: each recorded block stamped with the graph's time.
    export TAVIX_BENCH_GRAPH_CLOCK=1
else
    e2e_start_pulse
    servers=${E2E_PIDS[-1]}
fi
pactl set-default-source cap.monitor
# The bench's recording is the null sink's one listener (no stream of zeros keeps it running):
# what it costs the server alone is measured first, and taken out of the server's figure.
"$bench" --baseline 20 "$servers" | tee "$E2E_TMP/baseline"
baseline=$(awk '/recording alone:/ { print $(NF - 4) }' "$E2E_TMP/baseline")
[[ -n $baseline ]] || { echo "no baseline measured" >&2; exit 1; }

if [[ -n $busy ]]; then
    for _ in $(seq "$(nproc)"); do
        yes >/dev/null &
        track_pid $!
    done
fi

# A process's user and system time in clock ticks.
cpu_ticks() { [[ -n $1 ]] && awk '{ print $14 + $15 }' "/proc/$1/stat" || echo 0; }
# The game's node in PipeWire's graph: its node.latency, and how its stream came (the native
# stream, or through the PulseAudio service).
node_latency() {
    pw-dump 2>/dev/null | "$E2E_PY" -c '
import json, sys
for o in json.load(sys.stdin):
    p = o.get("info", {}).get("props", {})
    if o.get("type") == "PipeWire:Interface:Node" and p.get("application.name") == "Tavix":
        print("node.latency", p.get("node.latency"), "via", p.get("client.api", "pipewire"))'
}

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
        for game in $(seq "$games"); do
            name="$label round $round"
            [[ $games -eq 1 ]] || name+=" game $game"
            wp_before=$(cpu_ticks "$wireplumber")
            game_start=$(date +%s.%N)
            "$bench" "$TAVIX_PID" "$WX" "$WY" "$TAVIX_MIDI_TRACE" "$name" "$servers" "$xserver" "$baseline" || status=1
            if [[ -n $wireplumber ]]; then
                awk -v t0="$wp_before" -v t1="$(cpu_ticks "$wireplumber")" -v s0="$game_start" -v s1="$(date +%s.%N)" \
                    -v hz="$(getconf CLK_TCK)" -v name="$name" \
                    'BEGIN { printf "%s: wireplumber during the game: %.2f %% of a core\n", name, (t1 - t0) / hz / (s1 - s0) * 100 }'
                printf '%s: the program'"'"'s node: %s\n' "$name" "$(node_latency)"
            fi
        done
        stop_pid "$TAVIX_PID"
    done
done
exit $status
