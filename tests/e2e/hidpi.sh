#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The board on a screen of 2 device pixels to the logical pixel (QT_SCALE_FACTOR=2) under a real
# window manager: twice the size and outline on the screen, the pictures of the scale-2 set pixel
# for pixel, the link's pointer at scale 2, the level caption changing under a click on Level,
# the move by the black cross, and Power ending the program. Then at Xft.dpi 144 (1.5): the red
# pad drawn from the scale-2 set, and the desktop checks of the other window managers' tests.
#
#   bash tests/e2e/hidpi.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init hidpi "${1:-}"
ART_DIR=$(cd "$E2E_DIR/../../board/art" && pwd)
export QT_SCALE_FACTOR=2
S=2

e2e_start_x
e2e_start_pulse
e2e_start_tavix
e2e_wait_window 20
e2e_geometry
# Painted: the red pad's face is neither the root colour nor black.
painted() {
    local c
    c=$(patch_colour $((WX + S * 94)) $((WY + S * 94)))
    [[ -n $c && $c != "${ROOT_COLOUR#\#}" && $c != 000000 ]]
}
wait_for 10 painted || fail "the board did not paint within 10 s"

# --- size, place and outline, in device pixels ----------------------------------------------
[[ $WW -eq $((S * BOARD_W)) && $WH -eq $((S * BOARD_H)) ]] ||
    fail "at scale $S the window should be $((S * BOARD_W))x$((S * BOARD_H)); it is ${WW}x${WH}"
(( WX >= 270 && WX <= 272 && WY >= 143 && WY <= 145 )) ||
    fail "the window should be centred at (271, 144); it is at ($WX, $WY)"
shape=$("$E2E_PY" "$E2E_DIR/xprobe.py" shape "$WIN" 368,368 10,10 $((S * 60)),$((S * 60)) $((S * 55)),$((S * 55))) ||
    fail "cannot read the window's shape"
area=$(awk '$1 == "area" { print $2 }' <<<"$shape")
# Four times the octagon's 108512 logical pixels, within 1 %.
(( area >= 429700 && area <= 438400 )) || fail "the window's shape should cover about 434048 pixels; it covers $area"
for p in "368,368 in" "10,10 out" "$((S * 60)),$((S * 60)) in" "$((S * 55)),$((S * 55)) out"; do
    grep -qx "$p" <<<"$shape" || fail "the shape at scale $S should give \"$p\"; it gives: $(tr '\n' ' ' <<<"$shape")"
done

# --- the scale-2 set on the screen, pixel for pixel -------------------------------------------
# A block of the red pad's face and rim (logical 60..149 x 90..149) and one of the yellow face
# (logical 230..289 of the board, 46..105 of the pad).
shot=$(e2e_shot board)
same_as_set() { # same_as_set NAME X Y W H PICTURE_X PICTURE_Y: differing pixels, 0 if none
    convert "$shot" -crop "$4x$5+$((WX + $2))+$((WY + $3))" +repage "$E2E_TMP/$1-screen.png" &&
        convert "$ART_DIR/$1" -crop "$4x$5+$6+$7" +repage "$E2E_TMP/$1-set.png" &&
        compare -metric AE "$E2E_TMP/$1-screen.png" "$E2E_TMP/$1-set.png" null: 2>&1
}
differ=$(same_as_set red_unlit@2x.png $((S * 60)) $((S * 90)) $((S * 90)) $((S * 60)) $((S * 60)) $((S * 90)))
[[ $differ == 0 ]] || fail "the red pad should show its scale-2 picture pixel for pixel; $differ pixels differ"
differ=$(same_as_set yellow_unlit@2x.png $((S * 230)) $((S * 230)) $((S * 60)) $((S * 60)) $((S * 46)) $((S * 46)))
[[ $differ == 0 ]] || fail "the yellow pad should show its scale-2 picture pixel for pixel; $differ pixels differ"

# --- the link's pointer: the scale-2 envelope, its hot spot in the middle --------------------
move_to $((WX + S * 130)) $((WY + S * 352))
link_pointer() { [[ $("$E2E_PY" "$E2E_DIR/xprobe.py" cursor) == "$((S * 32)) $((S * 32)) $((S * 16)) $((S * 16))" ]]; }
wait_for 3 link_pointer ||
    fail "over the link the pointer should be $((S * 32)) pixels square with its hot spot in the middle; it is $("$E2E_PY" "$E2E_DIR/xprobe.py" cursor)"

# --- a click on Level reaches Level: the caption changes ------------------------------------
caption() { convert "$1" -crop "$((S * 45))x$((S * 17))+$((WX + S * 152))+$((WY + S * 192))" +repage "$2"; }
caption "$shot" "$E2E_TMP/caption1.png"
click_board $((S * 208)) $((S * 204))
caption_changed() {
    caption "$(e2e_shot level)" "$E2E_TMP/caption2.png"
    [[ $(compare -metric AE "$E2E_TMP/caption1.png" "$E2E_TMP/caption2.png" null: 2>&1) != 0 ]]
}
wait_for 5 caption_changed || fail "a click on Level at scale $S should change the level caption; it did not"

# --- the move by the black cross --------------------------------------------------------------
(( WX0 = WX, WY0 = WY ))
sx=$((WX + S * 184)) sy=$((WY + S * 100))
drag_by "$sx" "$sy" 60 40
moved() { e2e_geometry; [[ $WX -eq $((WX0 + 60)) && $WY -eq $((WY0 + 40)) ]]; }
wait_for 3 moved || fail "a drag from the cross by (+60, +40) should move the window to ($((WX0 + 60)), $((WY0 + 40))); it is at ($WX, $WY)"

# --- Power ends the program -------------------------------------------------------------------
click_board $((S * 208)) $((S * 164))
wait_exit "$TAVIX_PID" 10 || fail "after Power the program should end; it still runs 10 s later"
[[ $EXIT_STATUS -eq 0 ]] || fail "after Power the program should end with status 0; it ended with $EXIT_STATUS"

# --- at 1.5 (Xft.dpi 144) under openbox: drawn from the scale-2 set, and the desktop's checks --
unset QT_SCALE_FACTOR
e2e_x11_desktop_cell 144 1
note "passed"
