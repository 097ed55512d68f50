#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The board with real key events under openbox: it has the keyboard focus as soon as it
# appears; a held key presses a pad once; Space starts a game and the pad keys play it; a click
# on the board takes the focus back from another window, and Alt+F4 then closes the board.
#
#   bash tests/e2e/keys.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init keys "${1:-}"

e2e_start_board
wait_for 3 has_focus "$WIN" ||
    fail "the board should have the keyboard focus once it appears; the focus is on $(xdotool getwindowfocus), active: $(xprop -root _NET_ACTIVE_WINDOW)"
e2e_start_pad_sampler

# --- a held key is one press ------------------------------------------------------------
# The X server repeats a held key; a listener of our own shows that it does, or the check
# below would prove nothing.
xev -id "$WIN" -event keyboard >"$E2E_TMP/xev.log" 2>&1 &
XEV=$!
track_pid $XEV
sleep 0.3
T=$(now)
xdotool keydown q
sleep 1.2
xdotool keyup q
WAIT_STEP=0.1 wait_for 5 lights_done "$T" 1 || fail "Q held for 1.2 s lit no pad: $(lights_since "$T")"
sleep 0.5
stop_pid $XEV
repeats=$(grep -c '^KeyPress' "$E2E_TMP/xev.log")
(( repeats > 1 )) || fail "the X server sent $repeats key press(es) for a held key: auto-repeat is off, so the check proves nothing"
[[ $(lights_since "$T") == "R " ]] ||
    fail "Q held for 1.2 s ($repeats key presses from the server) should light the red pad once; lights: $(lights_since "$T")"
note "Q held: $repeats key presses from the server, one red light"

# --- a game by keys ----------------------------------------------------------------------
declare -A KEY=([R]=q [B]=w [G]=a [Y]=s)
T=$(now)
xdotool key space
WAIT_STEP=0.1 wait_for 20 lights_done "$T" 10 ||
    fail "Space should play the intro's 9 lights and the computer's first note; saw: $(lights_since "$T")"
first=$(lights | awk -v t="$T" '$1 >= t' | sed -n 10p | awk '{ print $3 }')
[[ -n ${KEY[$first]:-} ]] || fail "the computer's first note should light one pad; it lit '$first'"
sleep 0.4
T=$(now)
xdotool key "${KEY[$first]}"
# The entry's own light, then the second turn: the first note again and one more.
WAIT_STEP=0.1 wait_for 10 lights_done "$T" 3 || fail "after the right key the board should play turn 2; saw: $(lights_since "$T")"
read -r echo again _ <<<"$(lights_since "$T")"
[[ $echo == "$first" && $again == "$first" ]] ||
    fail "key ${KEY[$first]} should press the $first pad and be right (its light, then turn 2 from $first); lights: $(lights_since "$T")"
note "computer played $first, key ${KEY[$first]} was right, turn 2: $(lights_since "$T")"

# --- the focus comes back with a click ---------------------------------------------------
xmessage -geometry +0+0 "another window" >/dev/null 2>&1 &
track_pid $!
wait_for 5 bash -c '[[ -n $(xdotool search --onlyvisible --class xmessage 2>/dev/null) ]]' ||
    fail "the other window did not appear"
OTHER=$(xdotool search --onlyvisible --class xmessage | head -n1)
wait_for 3 has_focus "$OTHER" || fail "the other window did not take the focus: the check cannot work"
click_board 160 160 # the caption "Power": no handler, no game
wait_for 3 has_focus "$WIN" || fail "a click on the board should give it the keyboard focus; it is on $(xdotool getwindowfocus)"
xdotool key alt+F4
wait_exit "$TAVIX_PID" 10 || fail "Alt+F4 on the focused board should close it; it still runs 10 s later"
[[ $EXIT_STATUS -eq 0 ]] || fail "Alt+F4 should end the program with status 0; it ended with $EXIT_STATUS"
note "passed"
