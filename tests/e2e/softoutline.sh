#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The modern and high-contrast boards under a compositing manager (xcompmgr on openbox): the
# octagon's diagonal sides are blended with the desktop, half a pixel at the edge, and a pointer
# in a cut-off corner is over the desktop, not the board. The classic board keeps its 1-bit edge,
# and so does the modern board once no compositing manager owns the selection (its name stays).
#
#   bash tests/e2e/softoutline.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init softoutline "${1:-}"
e2e_start_x
xcompmgr >"$E2E_TMP/xcompmgr.log" 2>&1 &
XCOMPMGR=$!
track_pid $XCOMPMGR
cm_owner() { "$E2E_PY" "$E2E_DIR/xprobe.py" owner _NET_WM_CM_S0; }
cm_owned() { [[ $(cm_owner) != 0 ]]; }
# xcompmgr draws no root picture (black); a grey window over the whole screen stands for the
# desktop, so that a blend differs from a black edge.
convert -size "${SCREEN_W}x${SCREEN_H}" xc:'#808080' "$E2E_TMP/backdrop.png"
display -immutable -geometry +0+0 "$E2E_TMP/backdrop.png" >/dev/null 2>&1 &
track_pid $!
# The compositing selection taken and the backdrop mapped before the board asks.
wait_for 10 cm_owned || fail "xcompmgr did not take the compositing selection (see $E2E_TMP/xcompmgr.log)"
backdrop_shown() { [[ $(shot_pixel "$(e2e_shot backdrop)" 640 512) == 808080 ]]; }
wait_for 10 backdrop_shown || fail "the grey backdrop was not shown"
e2e_start_pulse

# rgb FILE X Y: the pixel as three numbers.
rgb() {
    local c
    c=$(shot_pixel "$@")
    printf '%d %d %d' $((16#${c:0:2})) $((16#${c:2:2})) $((16#${c:4:2}))
}

# between A B C: each channel of B lies strictly between those of A and C, by 8 at least.
between() {
    local -a a=($1) b=($2) c=($3)
    local i lo hi
    for i in 0 1 2; do
        lo=$((a[i] < c[i] ? a[i] : c[i])) hi=$((a[i] > c[i] ? a[i] : c[i]))
        ((hi - lo < 32)) && continue # a channel the two colours share
        ((b[i] > lo + 8 && b[i] < hi - 8)) || return 1
    done
}

window_under() { # window_under X Y: the id of the window under the pointer there
    local X Y SCREEN WINDOW
    move_to "$1" "$2"
    eval "$(xdotool getmouselocation --shell 2>/dev/null)"
    printf '%s' "$WINDOW"
}

for theme in modern high-contrast classic; do
    e2e_show_board --theme "$theme"
    move_to 0 0
    sleep 0.3
    shot=$(e2e_shot "$theme")
    # Row 58 of the top-left diagonal: pixel 57 is outside the octagon, 58 its edge, 60 inside.
    root=$(rgb "$shot" $((WX + 57)) $((WY + 58)))
    edge=$(rgb "$shot" $((WX + 58)) $((WY + 58)))
    inside=$(rgb "$shot" $((WX + 60)) $((WY + 58)))
    # The backdrop, wherever the window manager put it.
    [[ $root == "$(rgb "$shot" $((WX + 10)) $((WY + 10)))" ]] ||
        fail "$theme: the desktop expected outside the octagon, found $root"
    if [[ $theme == classic ]]; then
        # Exactly the picture's own pixel: nothing blended.
        own=$(rgb "$(dirname "$0")/../../board/art/red_unlit.png" 58 58)
        [[ $edge == "$own" ]] || fail "classic: the edge pixel should be the picture's own ($own), not blended; it is $edge"
    else
        between "$root" "$edge" "$inside" ||
            fail "$theme: the edge pixel should blend the desktop ($root) and the frame ($inside); it is $edge"
    fi
    # The window manager may frame the board; the frame takes the board's shape.
    desktop=$(window_under 5 5)
    [[ $(window_under $((WX + 6)) $((WY + 6))) == "$desktop" ]] ||
        fail "$theme: the corner beyond the octagon should be the desktop's"
    [[ $(window_under $((WX + 184)) $((WY + 184))) != "$desktop" ]] || fail "$theme: the board's middle is the desktop's"
    note "$theme: desktop $root, edge $edge, frame $inside"
    click_board 208 164 # Power
    wait_exit "$TAVIX_PID" 10 || fail "the $theme board did not end on Power"
done

# The compositing manager gone: its selection's name is still known to the server, but nobody
# owns it, and the modern board keeps the 1-bit edge (its picture's own pixel).
stop_pid "$XCOMPMGR"
wait_for 10 bash -c '! "$0" "$1" owner _NET_WM_CM_S0 | grep -qvx 0' "$E2E_PY" "$E2E_DIR/xprobe.py" ||
    fail "the compositing selection is still owned after xcompmgr ended"
e2e_show_board --theme modern
move_to 0 0
shot=$(e2e_shot modern-uncomposited)
edge=$(rgb "$shot" $((WX + 58)) $((WY + 58)))
own=$(rgb "$(dirname "$0")/../../board/art/modern/red_unlit.png" 58 58)
[[ $edge == "$own" ]] || fail "modern without a compositing manager: the edge pixel should be the picture's own ($own), not blended; it is $edge"
click_board 208 164 # Power
wait_exit "$TAVIX_PID" 10 || fail "the modern board did not end on Power"
note "modern without a compositing manager: edge $edge, its own pixel"
note "passed"
