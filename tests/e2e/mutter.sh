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
# GIO's launch of the desktop entry from a focused launcher brings it to the front, and Ctrl+Q
# ends it; the screen, read through mutter's ScreenCast, shows the 2x set
# pixel for pixel at 2, and scaled down at 1.5.
#
#   bash tests/e2e/mutter.sh build/default/app/tavix build/default/tests/desktop/tavix-wlclient
set -u
source "$(dirname "$0")/lib.sh"
CLIENT=$(realpath -e "${2:-/nonexistent}" 2>/dev/null)
e2e_init mutter "${1:-}"
e2e_install_entry
export NO_AT_BRIDGE=1 # GTK's launcher would start the accessibility bus's registry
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
# GIO's launch of the desktop entry from a focused launcher (GNOME's way: Activate on the bus with
# the token GDK obtained) brings it to the front (the launcher loses the focus); Ctrl+Q, typed on mutter's keyboard, reaches the board
# and ends it with status 0.
native_cell() {
    local scale=$1 cell="mutter Wayland at $1${MUTTER_X:+ (Xwayland running)}" second crisp=
    QT_QPA_PLATFORM=wayland e2e_start_tavix
    # mutter tells a client nothing of other windows: the board is up once it listens, and shown
    # (with the focus) a moment later; then the launcher takes the focus.
    wait_for 20 eval '[[ $(bus_owner_pid org.tavix.Tavix) == "$TAVIX_PID" ]]' ||
        fail "$cell: the board did not start: $(head -c 600 "$E2E_TMP/tavix.err")"
    sleep 1
    if [[ -n ${MUTTER_NODE:-} ]]; then
        # The name is taken before the board loads: its first frame may come a little later.
        local look=pad_exact try
        [[ $scale == 1.5 ]] && look=pad_from_larger
        for try in 1 2 3 4 5 6; do
            mutter_shot "$E2E_TMP/shots/native$scale.png" || fail "$cell: no screenshot: $(head -c 300 "$E2E_TMP/gst.log")"
            if [[ $look == pad_exact ]]; then
                (pad_exact "$E2E_TMP/shots/native$scale.png" "$scale" "$cell") >/dev/null 2>&1 && break
            else
                (pad_from_larger "$E2E_TMP/shots/native$scale.png" "$cell") >/dev/null 2>&1 && break
            fi
            sleep 0.5
        done
        if [[ $scale == 1.5 ]]; then
            pad_from_larger "$E2E_TMP/shots/native$scale.png" "$cell"
        else
            pad_exact "$E2E_TMP/shots/native$scale.png" "$scale" "$cell"
        fi
        crisp=", the red pad $PAD_SEEN"
    fi
    # GNOME's launcher: a focused GTK window launching the desktop entry through GIO, which
    # calls Activate with the activation token GDK obtained for it.
    e2e_start_gio_launcher
    local T
    T=$(now)
    gio_launch
    wait_for 3 bash -c "grep -q '^leave' '$E2E_TMP/gio.out'" || fail "$cell: GIO's launch should have taken the focus from the launcher"
    EXIT_T=$(now)
    e2e_stop_gio_launcher
    local raised
    raised=$(ms_between "$T" "$EXIT_T")
    mutter_key 29+16 || fail "$cell: Ctrl+Q could not be typed" # KEY_LEFTCTRL, KEY_Q
    wait_exit "$TAVIX_PID" 10 || fail "$cell: Ctrl+Q should end the board"
    [[ $EXIT_STATUS -eq 0 ]] || fail "$cell: Ctrl+Q should end the board with status 0, not $EXIT_STATUS"
    note "$cell: GIO's launch of the entry raised the board in $raised ms$crisp, Ctrl+Q status 0"
}

# Native Wayland, with Xwayland there as in GNOME's session.
native_cell 1
e2e_stop_mutter

# A press on black during a game, on mutter's native Wayland: mutter moves the board and tells it
# nothing at the release but gives the keyboard back; the press is judged then (the lose show at
# once, or the next turn after its 600 ms), not at the pointer's next motion, and the board has
# moved by the drag.
drag_cell() {
    local cell="mutter Wayland drag" wx wy started pressed released first i
    QT_QPA_PLATFORM=wayland e2e_start_tavix
    wait_for 20 eval '[[ $(bus_owner_pid org.tavix.Tavix) == "$TAVIX_PID" ]]' ||
        fail "$cell: the board did not start: $(head -c 600 "$E2E_TMP/tavix.err")"
    board_at() {
        sleep 0.5
        mutter_shot "$E2E_TMP/drag.png" || fail "$cell: no screenshot"
        pad_exact "$E2E_TMP/drag.png" 1 "$cell"
        read -r _ wx wy _ <<<"$("$E2E_PY" "$E2E_DIR/padlook.py" "$E2E_TMP/look.ppm" "$E2E_TMP/ref.ppm")"
        wx=$((wx - 60)) wy=$((wy - 90))
    }
    board_at
    local x0=$wx y0=$wy
    click() { mutter_key move "$1" "$2" && mutter_key down && sleep 0.06 && mutter_key up; }
    started=$(rec_now)
    click $((wx + 208)) $((wy + 184)) # Start
    turn_played() { [[ $(notes_from "$started" | wc -l) -ge 10 ]]; }
    WAIT_STEP=0.3 wait_for 15 turn_played || fail "$cell: after Start the intro and the computer's note should sound"
    sleep 1
    mutter_key move $((wx + 184)) $((wy + 100)) # the black cross
    mutter_key down
    pressed=$(rec_now)
    for i in 1 2 3 4 5 6; do
        sleep 0.15
        mutter_key move $((wx + 184 + 10 * i)) $((wy + 100 + 40 * i / 6))
    done
    sleep 0.5
    released=$(rec_now)
    mutter_key up
    sleep 2 # the pointer stays still: no motion gives the window the pointer back
    heard_after() { [[ -n $(notes_from "$pressed") ]]; }
    WAIT_STEP=0.2 wait_for 3 heard_after || fail "$cell: the press on black should be judged at the release; nothing sounded"
    first=$(notes_from "$pressed" | head -n1)
    first=${first%% *}
    # Black counts as an entry, judged against what its slot still holds: wrong, the lose show
    # sounds at once; right, the computer's next turn sounds after its 600 ms wait.
    awk -v a="$first" -v r="$released" 'BEGIN { d = a - r; exit !((d >= -0.1 && d <= 0.4) || (d >= 0.5 && d <= 1.0)) }' ||
        fail "$cell: the press on black should be judged at the release ($released s of the recording); the first sound came at $first s"
    board_at
    [[ $((wx - x0)) -eq 60 && $((wy - y0)) -eq 40 ]] || fail "$cell: a drag by (60, 40) moved the board by ($((wx - x0)), $((wy - y0)))"
    kill -TERM "$TAVIX_PID"
    wait_exit "$TAVIX_PID" 10 || fail "$cell: the board did not end on SIGTERM"
    note "$cell: released at $released s of the recording, judged (first sound) at $first s; moved by (60, 40)"
}
REC=$E2E_TMP/sound.raw
e2e_start_recording "$REC"
rec_now() { awk -v n="$(stat -c %s "$REC")" 'BEGIN { printf "%.3f", n / 88200 }'; }
notes_from() { "$E2E_PY" "$E2E_DIR/pitch.py" notes "$REC" | awk -v from="$1" '$2 == "s" && $1 >= from { print $1, $NF }'; }
e2e_start_mutter_wayland 1 pure
drag_cell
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
