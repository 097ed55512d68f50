#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The sound through what a player's machine does to it. The program stopped (SIGSTOP, as a
# suspended laptop) while a note's tail sounds plays nothing of that tail after it goes on; the
# sound server killed and started again is heard again at the next game; and a fresh home folder
# (libpulse makes its cookie there) and one the program cannot write (libpulse finds no cookie
# there) leave stderr quiet.
#
#   bash tests/e2e/soundfaults.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init soundfaults "${1:-}"

e2e_start_x
e2e_start_pulse
PULSE_PID=${E2E_PIDS[-1]}
e2e_keep_sink_running

# A fresh home: nothing in it yet, as on a first start.
mkdir -m 700 "$E2E_TMP/fresh"
stream_up() { [[ -n $(pactl list short sink-inputs 2>/dev/null) ]]; }
HOME=$E2E_TMP/fresh XDG_CONFIG_HOME= e2e_show_board
wait_for 10 stream_up || fail "with a fresh home the program's stream did not come up"
click_board 207 163 # Power
wait_exit "$TAVIX_PID" 10 || fail "Power did not end the program within 10 s"
[[ $EXIT_STATUS -eq 0 && ! -s $E2E_TMP/tavix.err ]] ||
    fail "with a fresh home: status 0 and a quiet stderr expected; status $EXIT_STATUS, stderr: $(head -c 400 "$E2E_TMP/tavix.err")"
[[ -s $E2E_TMP/fresh/.config/pulse/cookie ]] || note "libpulse made no cookie in the fresh home"

TRACE=$E2E_TMP/trace.txt
export TAVIX_MIDI_TRACE=$TRACE
# Neither the home nor the configuration folder can be written, and neither holds a cookie.
HOME=/proc/self/fdinfo XDG_CONFIG_HOME=/proc/self/fdinfo e2e_show_board

note_offs() { awk '$2 ~ /^0000..8/' "$TRACE" 2>/dev/null | wc -l; }
note_ons() { awk '$2 ~ /^007f..9/' "$TRACE" 2>/dev/null | wc -l; }
# The recording's loudest sample (s16le): peak FILE.
peak() { "$E2E_PY" -c 'import sys, numpy; a = numpy.fromfile(sys.argv[1], "<i2"); print(int(abs(a.astype(int)).max()) if a.size else 0)' "$1"; }
# Records the null sink into $1 from now until record_stop; returns once the recording runs
# (50 ms of it written).
record_start() {
    parec -d cap.monitor --format=s16le --rate=44100 --channels=1 --raw --latency-msec=20 >"$1" 2>>"$E2E_TMP/parec.log" &
    RECORDER=$!
    track_pid $RECORDER
    wait_for 10 file_size_at_least "$1" 4410 || fail "parec records nothing (see $E2E_TMP/parec.log)"
}
record_stop() { stop_pid "$RECORDER"; }

# --- stopped while a tail sounds -----------------------------------------------------------
# Start: the intro, then the computer's first note, then the game waits for the player. Each
# light is one note-on; the intro's notes and the computer's are all played once these have
# ended, and the computer's note's tail (over a second) sounds on.
click_board 207 183
offs_at_least() { [[ $(note_offs) -ge $1 ]]; }
wait_for 20 offs_at_least 1 || fail "Start played no note within 20 s (trace: $(head -c 300 "$TRACE"))"
wait_for 20 offs_at_least 10 || fail "the intro and the computer's note were not played within 20 s ($(note_offs) note-offs)"
# The first note-off after which nothing follows: stop at once, while the tail sounds.
LAST=$(note_offs)
while sleep 0.02; do
    [[ $(note_offs) -ne $LAST ]] && { LAST=$(note_offs); continue; }
    [[ $(note_ons) -eq $LAST ]] && break
done
kill -STOP "$TAVIX_PID"
note "stopped after note-off $LAST"
sleep 3
# What plays after it goes on: the tail was due 3 s ago and is not heard now.
record_start "$E2E_TMP/after-stop.raw"
kill -CONT "$TAVIX_PID"
sleep 1.3 # what the program plays in its first second after going on
record_stop
AFTER=$(peak "$E2E_TMP/after-stop.raw")
note "peak after the program went on: $AFTER / 32767"
# Digital silence: a null sink adds nothing, and even the tail's last second is louder than this.
[[ $AFTER -le 4 ]] || fail "after a stop of 3 s the stopped note's tail is heard late (peak $AFTER / 32767)"
[[ $(note_ons) -eq $LAST ]] || fail "the game played notes on its own after the stop ($(note_ons) note-ons, $LAST before)"

# --- the sound server killed and started again ---------------------------------------------
kill -KILL "$PULSE_PID"
wait "$PULSE_PID" 2>/dev/null
sleep 0.5
e2e_start_pulse
e2e_keep_sink_running
BEFORE=$(note_ons)
record_start "$E2E_TMP/after-restart.raw"
click_board 207 183 # Start: a new game, its intro on the new server
ons_above() { [[ $(note_ons) -gt $BEFORE ]]; }
wait_for 20 ons_above || fail "Start played no note after the server came back"
heard_loud() { [[ $(peak "$E2E_TMP/after-restart.raw") -gt 8000 ]]; }
WAIT_STEP=0.1 wait_for 10 heard_loud
HEARD=$(peak "$E2E_TMP/after-restart.raw")
record_stop
note "peak of the intro on the new server: $HEARD / 32767"
[[ $HEARD -gt 8000 ]] || fail "after the sound server started again the next game is not heard (peak $HEARD / 32767)"

# --- the end ---------------------------------------------------------------------------------
click_board 207 163 # Power
wait_exit "$TAVIX_PID" 10 || fail "Power did not end the program within 10 s"
[[ $EXIT_STATUS -eq 0 ]] || fail "the program ended with status $EXIT_STATUS"
[[ ! -s $E2E_TMP/tavix.err ]] || fail "with a home folder it cannot write, stderr should be quiet; it holds: $(head -c 400 "$E2E_TMP/tavix.err")"
note "passed"
