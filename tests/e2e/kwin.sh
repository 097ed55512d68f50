#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The board under KDE Plasma's compositor, KWin 5.27: as the X11 window manager (kwin_x11 on
# Xvfb, scales 1 and 1.5), and as a headless Wayland compositor at scales 1, 2 and 1.5, where
# the board, told it is on KDE with an X display at hand, runs on native Wayland. In each:
# centred, off the taskbar, the keys at once, a drag that follows the pointer; a second launch
# started with a launcher's activation token (as KIO starts a program) brings the board to the
# front through the session bus, and so does GIO's launch of the desktop entry; Ctrl+Q or Power
# ends it with status 0.
#
#   bash tests/e2e/kwin.sh build/default/app/tavix build/default/tests/desktop/tavix-wlclient
set -u
source "$(dirname "$0")/lib.sh"
CLIENT=$(realpath -e "${2:-/nonexistent}" 2>/dev/null)
e2e_init kwin "${1:-}"
e2e_install_entry
export NO_AT_BRIDGE=1 # GTK's launcher would start the accessibility bus's registry
[[ -x $CLIENT ]] || fail "usage: $0 PATH-TO-TAVIX PATH-TO-TAVIX-WLCLIENT"
command -v kwin_x11 >/dev/null || fail "needed: kwin_x11 (Debian package kwin-x11)"
E2E_TIME_LIMIT=200
e2e_start_pulse

E2E_WM=kwin_x11
e2e_x11_desktop_cell 96 0
e2e_x11_desktop_cell 144 1
stop_pid "$E2E_WM_PID" # its D-Bus name is KWin's
unset DISPLAY

for scale in 1 2 1.5; do
    cell="KWin Wayland at $scale"
    e2e_start_kwin_wayland "$scale"
    # What a Plasma session with Xwayland says of itself; the X display is none, so a board that
    # chose X11 could not start (a number no server holds).
    export XDG_CURRENT_DESKTOP=KDE DISPLAY=$(e2e_unused_display)
    e2e_start_tavix
    wait_for 20 kwin_board >/dev/null || fail "$cell: the board did not appear: $(head -c 600 "$E2E_TMP/tavix.err")"
    read -r _ skip active x y w h <<<"$(kwin_board)"
    # KWin's virtual screen is SCREEN_W x SCREEN_H logical pixels at every scale.
    sw=$SCREEN_W sh=$SCREEN_H
    [[ $skip == skipTaskbar=true ]] || fail "$cell: the board should be off the taskbar: $(kwin_board)"
    [[ $active == active=true ]] || fail "$cell: the board should have the keys as it appears: $(kwin_board)"
    (( x - (sw - w) / 2 <= 1 && (sw - w) / 2 - x <= 1 && y - (sh - h) / 2 <= 1 && (sh - h) / 2 - y <= 1 )) ||
        fail "$cell: the board should be centred on ${sw}x$sh; it is at $x,$y (${w}x$h)"
    [[ $w -eq $BOARD_W && $h -eq $BOARD_H ]] || fail "$cell: the board should be ${BOARD_W}x$BOARD_H logical pixels: ${w}x$h"

    # Crisp at a whole scale: the red pad's face and rim (logical 60..149 x 90..149) as the
    # picture set for the scale has them, pixel for pixel, on KWin's screen; at 1.5 the red pad
    # drawn from the 2x set.
    crisp=
    if [[ $scale == 1 || $scale == 2 ]]; then
        set=red_unlit.png
        [[ $scale == 2 ]] && set=red_unlit@2x.png
        sleep 0.5 # the first frame is on the screen
        "$E2E_PY" "$E2E_DIR/kwinshot.py" $((x + 60)) $((y + 90)) 90 60 "$E2E_TMP/shot$scale.ppm" ||
            fail "$cell: KWin gave no screenshot"
        convert "$E2E_DIR/../../board/art/$set" -crop "$((scale * 90))x$((scale * 60))+$((scale * 60))+$((scale * 90))" \
            +repage "$E2E_TMP/set$scale.png"
        differ=$(compare -metric AE "$E2E_TMP/shot$scale.ppm" "$E2E_TMP/set$scale.png" null: 2>&1)
        [[ $differ == 0 ]] || fail "$cell: the red pad should show $set pixel for pixel; $differ pixels differ"
        crisp=", $set pixel for pixel"
    else
        sleep 0.5
        "$E2E_PY" "$E2E_DIR/kwinshot.py" "$x" "$y" 190 190 "$E2E_TMP/shot$scale.ppm" || fail "$cell: KWin gave no screenshot"
        pad_from_larger "$E2E_TMP/shot$scale.ppm" "$cell"
        crisp=", the red pad $PAD_SEEN"
    fi

    "$CLIENT" drag $((x + 184)) $((y + 100)) 60 40 || fail "$cell: the drag could not be typed"
    read -r _ _ _ x1 y1 _ _ <<<"$(kwin_board)"
    [[ $((x1 - x)) -eq 60 && $((y1 - y)) -eq 40 ]] || fail "$cell: a drag by (60, 40) moved the board by ($((x1 - x)), $((y1 - y)))"

    e2e_start_wayland_launcher "$CLIENT"
    kwin_board | grep -q 'active=false' || fail "$cell: the launcher should have taken the focus: $(kwin_windows)"
    T=$(now)
    XDG_ACTIVATION_TOKEN=$LAUNCHER_TOKEN "$TAVIX" >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" &
    second=$!
    track_pid $second
    wait_exit "$second" 10 || fail "$cell: a second launch should end at once"
    [[ $EXIT_STATUS -eq 0 ]] || fail "$cell: a second launch should end with status 0: $(head -c 300 "$E2E_TMP/second.err")"
    wait_for 3 bash -c "grep -q '^leave' '$E2E_TMP/launcher.out'" || fail "$cell: the launcher kept the focus"
    kwin_board | grep -q 'active=true' || fail "$cell: the board should be at the front with the keys: $(kwin_windows)"
    [[ $(kwin_windows | grep -c '^org.tavix.Tavix ') -eq 1 ]] || fail "$cell: a second launch should show no board"
    exec {LAUNCHER_FD}>&-
    stop_pid "$LAUNCHER_PID"
    # GIO's launcher, a focused GTK window, launches the DBusActivatable entry: GIO calls Activate
    # with the token GDK obtained, and no process starts.
    e2e_start_gio_launcher
    wait_for 3 eval "kwin_board | grep -q 'active=false'" || fail "$cell: GIO's launcher should have taken the focus: $(kwin_windows)"
    gio_launch
    wait_for 3 eval "kwin_board | grep -q 'active=true'" || fail "$cell: GIO's launch should bring the board to the front: $(kwin_windows)"
    e2e_stop_gio_launcher
    note "$cell: centred at $x,$y on ${sw}x$sh$crisp, off the taskbar, keys at once, drag exact, second launch raised it in $(ms_between "$T" "$EXIT_T") ms, GIO's launch too"

    if [[ $scale == 2 ]]; then
        "$CLIENT" click $((x1 + 207)) $((y1 + 163)) || fail "$cell: the click could not be typed"
        how=Power
    else
        "$CLIENT" keys 29+16 || fail "$cell: the key could not be typed" # KEY_LEFTCTRL, KEY_Q
        how=Ctrl+Q
    fi
    wait_exit "$TAVIX_PID" 10 || fail "$cell: $how should end the board"
    [[ $EXIT_STATUS -eq 0 ]] || fail "$cell: $how should end the board with status 0, not $EXIT_STATUS"
    stop_pid "$KWIN_PID"
    unset XDG_CURRENT_DESKTOP DISPLAY
done
note "passed"
