#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game's lights and sound, as a player sees and hears them. With the null sink recorded
# and the pad faces sampled on the screen: Start plays the intro (pads and notes in their
# order), then the computer's first note; a press on another pad sounds that pad's note and
# the lose show; Start again, and Power during the intro ends the program at once with the
# sound cut off. soundcheck.py judges the lights and the recording afterwards.
#
#   bash tests/e2e/sound.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init sound "${1:-}"

e2e_start_x
e2e_start_pulse
e2e_start_recording "$E2E_TMP/sound.raw"
e2e_show_board

# The pad faces, sampled until the end.
e2e_start_pad_sampler

EVENTS=$E2E_TMP/events.txt
: >"$EVENTS"
event() { printf '%s %s %s\n' "$1" "$(now)" "${2:-}" >>"$EVENTS"; }

# First game: the intro (9 lights), then the computer's first note.
event start1
T1=$(tail -n1 "$EVENTS" | awk '{ print $2 }')
click_board 207 183
WAIT_STEP=0.1 wait_for 20 lights_done "$T1" 10 ||
    fail "expected the intro's 9 lights and the computer's note within 20 s of Start; saw: $(lights | awk -v t="$T1" '$1 >= t { printf "%s ", $3 }')"
COMPUTER=$(lights | awk -v t="$T1" '$1 >= t' | sed -n 10p | awk '{ print $3 }')
note "computer's first note: $COMPUTER"

# How mixers show the sound meanwhile: the game's name and icon, in the role of a game.
STREAMS=$(pactl list sink-inputs 2>/dev/null)
for want in 'application.name = "Tavix"' 'application.icon_name = "org.tavix.Tavix"' 'media.role = "game"'; do
    grep -qF "$want" <<<"$STREAMS" ||
        fail "the sound stream lacks $want; the server lists: $(grep -E 'application.name|media.name' <<<"$STREAMS" | tr -s ' \t' ' ')"
done

# Let the computer's turn end (a 200 ms wait follows its note), then press a different pad.
sleep 0.4
declare -A FACE=([R]="100 100" [B]="270 100" [G]="100 270" [Y]="270 270")
WRONG=
for pad in R B G Y; do
    if [[ $pad != "$COMPUTER" ]]; then WRONG=$pad; break; fi
done
event wrong "$WRONG"
TW=$(tail -n1 "$EVENTS" | awk '{ print $2 }')
# shellcheck disable=SC2086
click_board ${FACE[$WRONG]}
WAIT_STEP=0.1 wait_for 10 lights_done "$TW" 4 ||
    fail "expected the pressed pad's light and the lose show's three within 10 s; saw: $(lights | awk -v t="$TW" '$1 >= t { printf "%s ", $3 }')"

# Second game: Power while the intro plays (after its second light).
sleep 0.5
event start2
T2=$(tail -n1 "$EVENTS" | awk '{ print $2 }')
click_board 207 183
WAIT_STEP=0.05 wait_for 10 lights_begun "$T2" 2 || fail "the second Start played no intro within 10 s"
click_board 207 163
event power
TP=$(tail -n1 "$EVENTS" | awk '{ print $2 }')
wait_exit "$TAVIX_PID" 10 || fail "after Power (clicked during the second intro) the program should end; it still runs 10 s later"
event exit
note "Power (released during the intro) to the program's end: $(ms_between "$TP" "$EXIT_T") ms, status $EXIT_STATUS"
[[ $EXIT_STATUS -eq 0 ]] || fail "after Power the program should end with status 0; it ended with $EXIT_STATUS (stderr: $(head -c 300 "$E2E_TMP/tavix.err"))"

# Record the silence after the end.
sleep 1
stop_pid "$REC_PID"

"$E2E_PY" "$E2E_DIR/soundcheck.py" "$EVENTS" "$E2E_TMP/pads.log" "$E2E_TMP/sound.raw" ||
    fail "the game's lights or sound were not as expected (see above)"
note "passed"
