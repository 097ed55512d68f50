#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# No sound output at all: no sound server (PULSE_SERVER names a socket that does not exist,
# the runtime folder is empty) and no sound card (ALSA's default device is one that cannot
# exist). The program must end with status 1 and one line on stderr, and never show the
# board. Started with no terminal on stderr (from a menu), it shows a small dialog first;
# started from a terminal, nothing.
#
#   bash tests/e2e/nosound.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init nosound "${1:-}"

e2e_start_x

e2e_watch_maps
MAPS_BEFORE=$(maps_seen)

export PULSE_SERVER=unix:/nonexistent
# A card of its own that cannot be found, also on a machine that has a sound card.
printf 'pcm.!default { type hw card 99 }\nctl.!default { type hw card 99 }\n' >"$E2E_TMP/asound.conf"
export ALSA_CONFIG_PATH=$E2E_TMP/asound.conf
export JACK_NO_START_SERVER=1

# --- no terminal on stderr: a dialog says what is missing ----------------------------------
e2e_start_tavix
dialog_or_end() { [[ -n $(tavix_window) ]] || not_running "$TAVIX_PID"; }
wait_for 10 dialog_or_end || fail "without any sound output the program should show a dialog or end; after 10 s it does neither"
DIALOG=$(tavix_window)
[[ -n $DIALOG ]] || fail "with stderr not a terminal, a dialog should say that no sound output opened; the program ended with no window (stderr: $(head -c 300 "$E2E_TMP/tavix.err"))"
title=$(xdotool getwindowname "$DIALOG")
[[ $title == "Tavix: no sound" ]] || fail "the dialog's title should be 'Tavix: no sound'; it is '$title'"
xprop -id "$DIALOG" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || fail "the window shown should be a dialog: $(xprop -id "$DIALOG" _NET_WM_WINDOW_TYPE)"
WIN=$DIALOG
e2e_geometry
(( WW * WH < BOARD_W * BOARD_H )) || fail "the window shown (${WW}x${WH}) looks like the board, not a small dialog"
note "dialog '$title', ${WW}x${WH}: $(e2e_shot dialog)"
sleep 0.2
MAPS_AFTER=$(maps_seen)
[[ $MAPS_AFTER -eq $((MAPS_BEFORE + 1)) ]] ||
    fail "only the dialog should be mapped; $((MAPS_AFTER - MAPS_BEFORE)) windows were: $(tr '\n' ' ' <"$E2E_TMP/maps.log")"
wait_for 3 has_focus "$DIALOG" || fail "the dialog should have the keyboard focus"
xdotool key Return
wait_exit "$TAVIX_PID" 10 || fail "closing the dialog should end the program; it still runs 10 s later"
note "ended after the dialog, status $EXIT_STATUS"
[[ $EXIT_STATUS -eq 1 ]] || fail "without any sound output the program should end with status 1; it ended with $EXIT_STATUS"

# A kill, or the session ending, does not wait behind the dialog.
cp "$E2E_TMP/tavix.err" "$E2E_TMP/first.err"
e2e_start_tavix
wait_for 10 dialog_or_end && [[ -n $(tavix_window) ]] || fail "the dialog did not show the second time"
kill -TERM "$TAVIX_PID"
wait_exit "$TAVIX_PID" 5 || fail "SIGTERM should end the program while its dialog shows; it still runs 5 s later"
note "SIGTERM during the dialog: ended with status $EXIT_STATUS"
cp "$E2E_TMP/first.err" "$E2E_TMP/tavix.err"

lines=$(wc -l <"$E2E_TMP/tavix.err")
hits=$(grep -c 'no MIDI output could be opened' "$E2E_TMP/tavix.err")
[[ $hits -eq 1 && $lines -eq 1 ]] ||
    fail "stderr should hold one line saying 'no MIDI output could be opened'; it holds $lines line(s): $(head -c 600 "$E2E_TMP/tavix.err")"
note "stderr: $(cat "$E2E_TMP/tavix.err")"

# --- from a terminal: the line there is all --------------------------------------------
MAPS_BEFORE=$(maps_seen)
T=$(now)
script -qec "$(printf '%q' "$TAVIX")" /dev/null </dev/null >"$E2E_TMP/tty.out" 2>&1 &
TTY_PID=$!
track_pid $TTY_PID
wait_exit "$TTY_PID" 10 || fail "started from a terminal without any sound output the program should end at once; it still runs 10 s later"
note "from a terminal: ended after $(ms_between "$T" "$EXIT_T") ms, status $EXIT_STATUS"
[[ $EXIT_STATUS -eq 1 ]] || fail "from a terminal the program should end with status 1; it ended with $EXIT_STATUS"
grep -q 'no MIDI output could be opened' "$E2E_TMP/tty.out" || fail "the terminal should show why: $(head -c 300 "$E2E_TMP/tty.out")"
sleep 0.2
MAPS_AFTER=$(maps_seen)
[[ $MAPS_AFTER -eq $MAPS_BEFORE ]] ||
    fail "from a terminal the program should map no window; $((MAPS_AFTER - MAPS_BEFORE)) got mapped: $(tr '\n' ' ' <"$E2E_TMP/maps.log")"
note "passed"
