#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The board window under a real window manager: its size, place and octagon outline, no
# taskbar entry, corners that show and pass clicks to what lies beneath, the move by a black
# part of the board, and Power ending the program.
#
#   bash tests/e2e/board.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init board "${1:-}"

e2e_start_x
e2e_start_pulse
e2e_start_tavix
e2e_wait_window 20
note "window mapped $(ms_between "$TAVIX_T0" "$TAVIX_MAPPED") ms after the start"
e2e_geometry
e2e_wait_painted

# --- size and place ----------------------------------------------------------------------
[[ $WW -eq $BOARD_W && $WH -eq $BOARD_H ]] ||
    fail "the window should be ${BOARD_W}x${BOARD_H}; it is ${WW}x${WH}"
extents=$(xprop -id "$WIN" _NET_FRAME_EXTENTS)
[[ $extents == *"= 0, 0, 0, 0" ]] ||
    fail "the window manager should give the board no frame; _NET_FRAME_EXTENTS: $extents"
# Centred: (1280 - 369) / 2 = 455.5 and (1024 - 368) / 2 = 328, a pixel of rounding allowed
# since no frame shifts it.
(( (WX == 455 || WX == 456) && WY >= 327 && WY <= 329 )) ||
    fail "the window should be centred at (455 or 456, 328); it is at ($WX, $WY)"

# --- the X11 class that the desktop entry's StartupWMClass names ------------------------------
class=$(xprop -id "$WIN" WM_CLASS)
wanted=$(sed -n 's/^StartupWMClass=//p' "$E2E_DIR/../../data/org.tavix.Tavix.desktop")
[[ -n $wanted && $class == *", \"$wanted\"" ]] ||
    fail "the window's WM_CLASS should end in the desktop entry's StartupWMClass '$wanted'; it is: $class"

# --- no taskbar entry --------------------------------------------------------------------
state=$(xprop -id "$WIN" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
    fail "the window should ask to be left out of the taskbar; _NET_WM_STATE: $state"

# --- the outline ---------------------------------------------------------------------------
# Inside: the middle of each straight edge, the hub, and points just inside the diagonals.
# Outside: the four corners and points just outside the diagonals.
inside="184,0 0,184 367,184 184,367 184,184 60,60 305,58 58,305 310,305"
outside="5,5 363,5 5,362 363,362 55,55 313,55 55,313 313,313 368,184 184,368"
# shellcheck disable=SC2086
shape=$("$E2E_PY" "$E2E_DIR/xprobe.py" shape "$WIN" $inside $outside) || fail "cannot read the window's shape"
area=$(awk '$1 == "area" { print $2 }' <<<"$shape")
# The octagon (116,0) (252,0) (368,116) (368,252) (252,368) (116,368) (0,252) (0,116):
# 368 x 368 less four corners of 116 x 116 / 2.
(( area >= 107400 && area <= 109600 )) ||
    fail "the window's shape should cover the octagon's 108512 pixels (within 1 %); it covers $area"
for p in $inside; do
    grep -qx "$p in" <<<"$shape" || fail "board pixel $p should lie inside the window's shape; it does not"
done
for p in $outside; do
    grep -qx "$p out" <<<"$shape" || fail "board pixel $p should lie outside the window's shape (a cut corner); it does not"
done

# --- what the screen shows -----------------------------------------------------------------
shot=$(e2e_shot board)
root=${ROOT_COLOUR#\#}
for p in "5 5" "363 5" "5 362" "363 362"; do
    read -r x y <<<"$p"
    c=$(shot_pixel "$shot" $((WX + x)) $((WY + y)))
    [[ $c == "$root" ]] || fail "the cut corner at board ($x, $y) should show the desktop ($root); it shows $c"
done
for p in "184 0" "184 184" "184 100" "0 184"; do
    read -r x y <<<"$p"
    c=$(shot_pixel "$shot" $((WX + x)) $((WY + y)))
    [[ -n $c && $c != "$root" ]] || fail "board pixel ($x, $y) should show the board, not the desktop ($c)"
done
# Each pad's face shows its own colour (dark, unlit): the mean of a patch of it.
for p in "red 94 94" "blue 264 94" "green 94 264" "yellow 264 264"; do
    read -r name x y <<<"$p"
    c=$(patch_colour $((WX + x)) $((WY + y)))
    r=$((16#${c:0:2})) g=$((16#${c:2:2})) b=$((16#${c:4:2}))
    case $name in
        red) ok=$(( r > 2 * g + 20 && r > 2 * b + 20 )) ;;
        green) ok=$(( g > 2 * r + 20 && g > 2 * b + 20 )) ;;
        blue) ok=$(( b > 2 * r + 20 && b > 2 * g + 20 )) ;;
        yellow) ok=$(( r > 2 * b + 20 && g > 2 * b + 20 )) ;;
    esac
    (( ok )) || fail "the $name pad's face should look $name; its mean colour is #$c"
done

# --- a click in a cut corner reaches what lies beneath -----------------------------------
# A window of our own, under the board, covering its top left corner and some of the board
# around it. It must get a click just off the board (it works), a click in the cut corner
# (the outline lets it through), and not a click on the board's frame next to it (it really
# lies beneath the board).
"$E2E_PY" "$E2E_DIR/xprobe.py" witness $((WX - 20)) $((WY - 20)) 100 100 >"$E2E_TMP/witness.log" 2>&1 &
track_pid $!
wait_for 10 grep -q ready "$E2E_TMP/witness.log" || fail "the witness window did not start: $(cat "$E2E_TMP/witness.log")"
click_board -10 -10
click_board 5 5
click_board 60 60
expect_press() { grep -qx "press $1 $2" "$E2E_TMP/witness.log"; }
wait_for 5 expect_press $((WX - 10)) $((WY - 10)) ||
    fail "the window beneath the board did not get a click beside the board: the check cannot work ($(tr '\n' ' ' <"$E2E_TMP/witness.log"))"
wait_for 2 expect_press $((WX + 5)) $((WY + 5)) ||
    fail "a click in the board's cut corner (5, 5) should reach the window beneath; it did not"
if expect_press $((WX + 60)) $((WY + 60)); then
    fail "a click on the board at (60, 60) reached the window beneath: the board does not cover it"
fi
e2e_geometry
(( WX0 = WX, WY0 = WY ))

# --- the move by a black part --------------------------------------------------------------
# Press on the black cross at (184, 100), move by (+60, +40) in steps, release.
sx=$((WX + 184)) sy=$((WY + 100))
drag_by "$sx" "$sy" 60 40
moved() { e2e_geometry; [[ $WX -eq $((WX0 + 60)) && $WY -eq $((WY0 + 40)) ]]; }
wait_for 3 moved || fail "a drag from the black cross by (+60, +40) should move the window from ($WX0, $WY0) to ($((WX0 + 60)), $((WY0 + 40))); it is at ($WX, $WY)"
# After the release the window stays put when the pointer moves on.
move_to $((sx + 160)) $((sy + 140))
sleep 0.3
move_to $((sx + 200)) $((sy + 160))
sleep 0.3
e2e_geometry
[[ $WX -eq $((WX0 + 60)) && $WY -eq $((WY0 + 40)) ]] ||
    fail "after the release the window should stay at ($((WX0 + 60)), $((WY0 + 40))); it followed the pointer to ($WX, $WY)"
e2e_shot moved >/dev/null

# --- Power ends the program ----------------------------------------------------------------
click_board 207 163
T=$(now)
wait_exit "$TAVIX_PID" 10 || fail "after Power the program should end; it still runs 10 s later"
note "Power (released) to the program's end: $(ms_between "$T" "$EXIT_T") ms"
[[ $EXIT_STATUS -eq 0 ]] || fail "after Power the program should end with status 0; it ended with $EXIT_STATUS (stderr: $(head -c 300 "$E2E_TMP/tavix.err"))"
note "passed"
