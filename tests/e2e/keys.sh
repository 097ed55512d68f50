#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The board with real key events under openbox: it has the keyboard focus as soon as it
# appears; a held key presses a pad once; keys typed while the board is held in a move do
# nothing; Tab and Shift+Tab move the focus ring and Return presses what has the focus; Space
# starts a game and the pad keys play it on a French keyboard; on the US, French, German and
# Dvorak layouts the same four keys (by keycode) are the four pads; a click on the board takes
# the focus back from another window, and Alt+F4 then closes the board.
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

# --- keys typed while the board is held in a move ------------------------------------------
# They do nothing, as while a button is held anywhere on the board; once the move ends they work.
e2e_geometry
((WX0 = WX, WY0 = WY))
sx=$((WX + 184)) sy=$((WY + 100)) # the black cross
T=$(now)
move_to "$sx" "$sy"
xdotool mousedown 1
sleep 0.1
move_to $((sx + 30)) $((sy + 20))
sleep 0.1
xdotool key q space
sleep 0.5
move_to $((sx + 40)) $((sy + 30))
sleep 0.1
xdotool mouseup 1
moved_by() { e2e_geometry; [[ $WX -eq $((WX0 + 40)) && $WY -eq $((WY0 + 30)) ]]; }
wait_for 3 moved_by || fail "a drag from the black cross by (+40, +30) should move the board from ($WX0, $WY0) to ($((WX0 + 40)), $((WY0 + 30))); it is at ($WX, $WY)"
sleep 1
[[ -z $(lights_since "$T") ]] || fail "Q and Space typed during a move should do nothing; lights: $(lights_since "$T")"
T=$(now)
xdotool key q
WAIT_STEP=0.1 wait_for 5 lights_done "$T" 1 || fail "after the move Q should light the red pad; lights: $(lights_since "$T")"
[[ $(lights_since "$T") == "R " ]] || fail "after the move Q should light the red pad once; lights: $(lights_since "$T")"
note "keys typed during a move did nothing; after it Q lit the red pad"

# --- the focus ring, and Return on the focused control -----------------------------------
# Where each control's ring runs (board pixels): the ring's light line covers them.
declare -A RING=([R]="29 145" [B]="339 145" [G]="29 224" [Y]="339 224" [Start]="208 173" [Level]="219 204")
ring_pixel() {
    local x y
    read -r x y <<<"${RING[$1]}"
    import -window root -crop "1x1+$((WX + x))+$((WY + y))" +repage -depth 8 txt:- 2>/dev/null |
        awk 'NR == 2 { for (i = 1; i <= NF; i++) if ($i ~ /^#/) { print tolower(substr($i, 2, 6)); exit } }'
}
# White: every channel 0xc8 or more (a lit yellow or a chrome grey is not).
ring_on() {
    local c
    c=$(ring_pixel "$1")
    [[ -n $c ]] && (( 16#${c:0:2} >= 200 && 16#${c:2:2} >= 200 && 16#${c:4:2} >= 200 ))
}
ring_only_on() {
    local control
    ring_on "$1" || return 1
    for control in "${!RING[@]}"; do
        [[ $control == "$1" ]] || ! ring_on "$control" || return 1
    done
}
wait_for 3 ring_only_on R || fail "the key Q should have given the red pad the focus ring; ring pixels: $(for c in "${!RING[@]}"; do printf '%s=%s ' "$c" "$(ring_pixel "$c")"; done)"
xdotool key Tab
wait_for 3 ring_only_on B || fail "Tab after the red pad should move the ring to the blue pad"
xdotool key shift+Tab
wait_for 3 ring_only_on R || fail "Shift+Tab should move the ring back to the red pad"
T=$(now)
xdotool key Return
# Before a game a red press is right, so it lights red once; Start would play the intro.
WAIT_STEP=0.1 wait_for 5 lights_done "$T" 1 || fail "Return on the focused red pad lit nothing"
sleep 0.8
[[ $(lights_since "$T") == "R " ]] || fail "Return should press the focused red pad once; lights: $(lights_since "$T")"
note "Q, Tab, Shift+Tab moved the ring red, blue, red; Return pressed the red pad"

# --- a game by keys on a French keyboard ---------------------------------------------------
# The pads go by the keys' places: keycodes 24 25 over 38 39, the letters A Z over Q S here.
setxkbmap fr || fail "setxkbmap fr failed"
[[ $("$E2E_PY" "$E2E_DIR/xprobe.py" keysym 24) == a ]] || fail "keycode 24 should be A on the French layout: the check would prove nothing"
declare -A KEY=([R]=24 [B]=25 [G]=38 [Y]=39)
press_code() { "$E2E_PY" "$E2E_DIR/xprobe.py" key "$1" || fail "cannot press keycode $1"; }
T=$(now)
xdotool key space
WAIT_STEP=0.1 wait_for 20 lights_done "$T" 10 ||
    fail "Space should play the intro's 9 lights and the computer's first note; saw: $(lights_since "$T")"
first=$(lights | awk -v t="$T" '$1 >= t' | sed -n 10p | awk '{ print $3 }')
[[ -n ${KEY[$first]:-} ]] || fail "the computer's first note should light one pad; it lit '$first'"
sleep 0.4
T=$(now)
press_code "${KEY[$first]}"
# The entry's own light, then the second turn: the first note again and one more.
WAIT_STEP=0.1 wait_for 10 lights_done "$T" 3 || fail "after the right key the board should play turn 2; saw: $(lights_since "$T")"
read -r echo again _ <<<"$(lights_since "$T")"
[[ $echo == "$first" && $again == "$first" ]] ||
    fail "keycode ${KEY[$first]} ($("$E2E_PY" "$E2E_DIR/xprobe.py" keysym "${KEY[$first]}") in French) should press the $first pad and be right (its light, then turn 2 from $first); lights: $(lights_since "$T")"
note "French keyboard: computer played $first, keycode ${KEY[$first]} was right, turn 2: $(lights_since "$T")"

# --- the same four keys on every layout ------------------------------------------------
# Each keycode gives its pad the focus ring, whatever letter the layout puts there.
for layout in us fr de "us dvorak"; do
    # shellcheck disable=SC2086 # the layout and its variant are two words
    setxkbmap $layout || fail "setxkbmap $layout failed"
    letters=""
    for code in 24 25 38 39; do
        letters+="$("$E2E_PY" "$E2E_DIR/xprobe.py" keysym "$code") "
    done
    case $layout in
    us | de) want="q w a s " ;;
    fr) want="a z q s " ;;
    "us dvorak") want="apostrophe comma a o " ;;
    esac
    [[ $letters == "$want" ]] || fail "the $layout layout should put '$want' on keycodes 24 25 38 39; it puts '$letters'"
    for pad in R B G Y; do
        press_code "${KEY[$pad]}"
        wait_for 3 ring_only_on "$pad" || fail "$layout: keycode ${KEY[$pad]} should give the $pad pad the focus ring"
    done
    note "$layout: keycodes 24 25 38 39 ($letters) are the red, blue, green and yellow pads"
done
setxkbmap us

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
