#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The sound on PipeWire: with a private PipeWire (its session manager, its PulseAudio service and
# a null sink), the program plays on PipeWire's own stream, not through the PulseAudio service,
# and Start's intro is heard on the sink; in the quiet after it the stream leaves the graph.
#
#   bash tests/e2e/pipewire.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init pipewire "${1:-}"

e2e_start_x
e2e_start_pipewire
e2e_start_recording "$E2E_TMP/sound.raw"
e2e_show_board
START_BYTES=$(stat -c %s "$E2E_TMP/sound.raw")
click_board 207 183
sleep 4

# The game's stream, as PipeWire lists it: ours, not one the PulseAudio service made.
NODES=$(pw-dump 2>/dev/null)
"$E2E_PY" - "$NODES" <<'PY' || fail "PipeWire lists no native stream of Tavix playing (see pw-dump)"
import json, sys
nodes = [o for o in json.loads(sys.argv[1]) if o.get("type") == "PipeWire:Interface:Node"]
ours = [n["info"]["props"] for n in nodes if n.get("info", {}).get("props", {}).get("application.name") == "Tavix"]
sys.exit(0 if ours and all(p.get("client.api") != "pipewire-pulse" for p in ours) else 1)
PY

# The intro's notes, heard on the sink's monitor (16-bit mono at 44.1 kHz): well above silence.
"$E2E_PY" - "$E2E_TMP/sound.raw" "$START_BYTES" <<'PY' || fail "the intro was not heard on the sink"
import array, sys
data = open(sys.argv[1], "rb").read()[int(sys.argv[2]):]
samples = array.array("h", data[: len(data) // 2 * 2])
peak = max((abs(s) for s in samples), default=0)
print(f"pipewire: peak {peak} over {len(samples) / 44100:.1f} s after Start")
sys.exit(0 if peak > 3000 else 1)
PY

# Two seconds of quiet after the last note: the stream is no longer active in the graph.
sleep 3
STATE=$(pw-dump 2>/dev/null | "$E2E_PY" -c '
import json, sys
for o in json.load(sys.stdin):
    p = o.get("info", {}).get("props", {})
    if o.get("type") == "PipeWire:Interface:Node" and p.get("application.name") == "Tavix":
        print(o["info"].get("state"))')
note "the stream in the quiet: $STATE"
[[ $STATE != running ]] || fail "the stream still runs in the quiet after the game"
stop_pid "$REC_PID"
note "passed"
