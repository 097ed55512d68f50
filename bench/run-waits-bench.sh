#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Times the game's waits on the real clock with the real synthesizer playing into a PulseAudio
# null sink of its own, in a private runtime folder, and prints the figures.
#
#   bench/run-waits-bench.sh [path/to/waits_bench]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench=${1:-}
if [[ -z $bench ]]; then
    cmake --preset default -S "$root" >/dev/null
    cmake --build --preset default --target waits_bench
    bench=$root/build/default/bench/waits_bench
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
pulse=
cleanup() {
    [[ -n $pulse ]] && kill "$pulse" 2>/dev/null && wait "$pulse" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
unset PULSE_SERVER PULSE_SINK SDL_AUDIODRIVER

pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    -L "module-null-sink sink_name=cap" -L "module-native-protocol-unix" >"$runtime/pulseaudio.log" 2>&1 &
pulse=$!
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl set-default-sink cap
"$bench"
