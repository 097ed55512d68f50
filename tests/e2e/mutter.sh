#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The board under GNOME's compositor, mutter 43: as the X11 window manager (mutter --x11 on
# Xvfb, scales 1 and 1.5); as a headless Wayland compositor with Xwayland, as GNOME's default
# session is, where the board runs on X11; and the board on mutter's native Wayland. On X11:
# centred, off the taskbar, the keys at once, a drag that follows the pointer, a second launch
# that brings the board back to the front over another window, Ctrl+Q ending it with status 0.
# On native Wayland (with Xwayland at 1, without it at 2 and 1.5) mutter places the board itself;
# a second launch started with a launcher's activation token brings it to the front with the
# keys, and Ctrl+Q ends it; the screen, read through mutter's ScreenCast, shows the 2x set
# pixel for pixel at 2, and scaled down at 1.5.
#
#   bash tests/e2e/mutter.sh build/default/app/tavix build/default/tests/desktop/tavix-wlclient
set -u
source "$(dirname "$0")/lib.sh"
CLIENT=$(realpath -e "${2:-/nonexistent}" 2>/dev/null)
e2e_init mutter "${1:-}"
[[ -x $CLIENT ]] || fail "usage: $0 PATH-TO-TAVIX PATH-TO-TAVIX-WLCLIENT"
E2E_TIME_LIMIT=200
e2e_start_pulse

E2E_WM=mutter
e2e_x11_desktop_cell 96 0
e2e_x11_desktop_cell 144 1
{ stop_pid "$E2E_WM_PID"; } 2>/dev/null # mutter --x11 may crash as it ends
unset DISPLAY

# GNOME's default session: Wayland with Xwayland, and the board on X11.
e2e_start_mutter_wayland
export DISPLAY=$MUTTER_X E2E_ROOTLESS=1
E2E_WM=mutter-wayland
e2e_x11_desktop_cell 96 0
unset DISPLAY E2E_ROOTLESS

# The board on mutter's native Wayland at scale $1: it starts and listens; where mutter records
# its monitor, the red pad on the screen is the 2x set pixel for pixel at 2, drawn from it at 1.5;
# a second launch started with a launcher's activation token brings it to the front (the launcher
# loses the focus) and ends with status 0; Ctrl+Q, typed on mutter's keyboard, reaches the board
# and ends it with status 0.
native_cell() {
    local scale=$1 cell="mutter Wayland at $1${MUTTER_X:+ (Xwayland running)}" second crisp=
    QT_QPA_PLATFORM=wayland e2e_start_tavix
    # mutter tells a client nothing of other windows: the board is up once it listens, and shown
    # (with the focus) a moment later; then the launcher takes the focus.
    wait_for 20 test -S "$XDG_RUNTIME_DIR/tavix-board-wayland-tavix-mutter" ||
        fail "$cell: the board did not start: $(head -c 600 "$E2E_TMP/tavix.err")"
    sleep 1
    if [[ -n ${MUTTER_NODE:-} ]]; then
        mutter_shot "$E2E_TMP/shots/native$scale.png" || fail "$cell: no screenshot: $(head -c 300 "$E2E_TMP/gst.log")"
        if [[ $scale == 1.5 ]]; then
            pad_from_larger "$E2E_TMP/shots/native$scale.png" "$cell"
        else
            pad_exact "$E2E_TMP/shots/native$scale.png" "$scale" "$cell"
        fi
        crisp=", the red pad $PAD_SEEN"
    fi
    e2e_start_wayland_launcher "$CLIENT"
    local T
    T=$(now)
    QT_QPA_PLATFORM=wayland XDG_ACTIVATION_TOKEN=$LAUNCHER_TOKEN "$TAVIX" >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" &
    second=$!
    track_pid $second
    wait_exit "$second" 10 || fail "$cell: a second launch should end at once"
    [[ $EXIT_STATUS -eq 0 ]] || fail "$cell: a second launch should end with status 0: $(head -c 300 "$E2E_TMP/second.err")"
    wait_for 3 bash -c "grep -q '^leave' '$E2E_TMP/launcher.out'" || fail "$cell: the launcher kept the focus"
    local raised
    raised=$(ms_between "$T" "$EXIT_T")
    mutter_key 29+16 || fail "$cell: Ctrl+Q could not be typed" # KEY_LEFTCTRL, KEY_Q
    wait_exit "$TAVIX_PID" 10 || fail "$cell: Ctrl+Q should end the board"
    [[ $EXIT_STATUS -eq 0 ]] || fail "$cell: Ctrl+Q should end the board with status 0, not $EXIT_STATUS"
    exec {LAUNCHER_FD}>&-
    note "$cell: second launch with the launcher's token raised the board in $raised ms$crisp, Ctrl+Q status 0"
}

# Native Wayland, with Xwayland there as in GNOME's session.
native_cell 1
e2e_stop_mutter

# GNOME at 200 %: X11 programs see the screen's device pixels, and GNOME's settings daemon sets
# Xft.dpi to 192.
SCREEN_W=2560 SCREEN_H=2048
e2e_start_mutter_wayland 2
export DISPLAY=$MUTTER_X E2E_ROOTLESS=1
e2e_x11_desktop_cell 192 0
unset DISPLAY E2E_ROOTLESS
e2e_stop_mutter
# GNOME at 200 % without Xwayland, its screen read back through ScreenCast.
e2e_start_mutter_wayland 2 pure
native_cell 2
e2e_stop_mutter

# GNOME at 150 % (fractional scales are an experimental feature of mutter 43): mutter enlarges
# X11 programs, so the board is soft there, but it stays centred and works as at 1.
gsettings set org.gnome.mutter experimental-features "['scale-monitor-framebuffer']" ||
    fail "cannot turn on mutter's fractional scales"
e2e_start_mutter_wayland 1.5
export DISPLAY=$MUTTER_X E2E_ROOTLESS=1
e2e_x11_desktop_cell 96 1
unset DISPLAY E2E_ROOTLESS
e2e_stop_mutter
# The same without Xwayland: the board, on Wayland at 1.5, is drawn from the 2x set (mutter
# scales it down) and keeps its keys and its second launch.
e2e_start_mutter_wayland 1.5 pure
native_cell 1.5
e2e_stop_mutter
note "passed"
