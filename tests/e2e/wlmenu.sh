#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The board's menu on pure Wayland (a headless weston): a right click on the board opens it
# beside the pointer and plays nothing; Escape closes it; the Menu key opens it again, and a
# theme chosen from it with the keys is drawn at once, kept in the settings file and shown at
# the next start. Ctrl+Q ends the board.
#
#   bash tests/e2e/wlmenu.sh build/default/app/tavix build/default/tests/weston/tavix-weston-input.so
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston.sh"
e2e_init_wayland wlmenu "${1:-}" "${2:-}" pulseaudio pactl

e2e_start_pulse
e2e_start_weston "$MODULE"
export XDG_STATE_HOME=$E2E_TMP/state TAVIX_MIDI_TRACE=$E2E_TMP/midi.trace
CONF=$XDG_CONFIG_HOME/tavix/tavix.conf
KEY_ESC=1 KEY_LEFTCTRL=29 KEY_Q=16 KEY_DOWN=108 KEY_RIGHT=106 KEY_ENTER=28 KEY_COMPOSE=127 # evdev
# Each key held a moment, as a hand holds it: weston grants a menu's grab only for the latest
# input, and a robot's release at once would come before the menu (or its submenu) asks.
press() {
    local k
    for k in "$@"; do
        wl_ctl "key $k press" && sleep 0.2 && wl_ctl "key $k release" || fail "cannot press key $k in weston"
        sleep 0.1
    done
}
notes_sent() { [[ -s $TAVIX_MIDI_TRACE ]] && awk '$2 ~ /90$/' "$TAVIX_MIDI_TRACE" | wc -l || echo 0; }
# The menu shows beside the point (X, Y) of the screen: the patch there is no longer the desktop's.
menu_at() { [[ $(shot_patch "$(wl_shot menu)" "$1" "$2") != "${WESTON_BACKGROUND}" ]]; }
menu_gone() { [[ $(shot_patch "$(wl_shot gone)" "$1" "$2") == "${WESTON_BACKGROUND}" ]]; }
# frame_is LOOK: the frame's band at (60, 60): chrome, or dark charcoal.
frame_is() { frame_colour_is "$1" "$(shot_patch "$(wl_shot frame)" $((WX + 60)) $((WY + 60)))"; }

e2e_start_tavix
wl_wait_window 20
[[ -z ${DISPLAY:-} ]] || fail "an X display is set: the test would not be pure Wayland"
WAIT_STEP=0.2 wait_for 10 frame_is classic || fail "the board should start classic"

# A right click at the board's right edge, on the frame: the menu opens beside it, off the board.
x=$((WX + 362)) y=$((WY + 184))
wl_pointer "$x" "$y"
wl_ctl "button right press" && sleep 0.06 && wl_ctl "button right release" || fail "cannot right-click in weston"
WAIT_STEP=0.2 wait_for 5 menu_at $((x + 40)) $((y + 20)) || fail "a right click should open the menu beside the pointer"
cp "$E2E_TMP/shots/menu.png" "$E2E_TMP/shots/menu-open.png"
press $KEY_ESC
WAIT_STEP=0.2 wait_for 5 menu_gone $((x + 40)) $((y + 20)) || fail "Escape should close the menu"
kill -0 "$TAVIX_PID" 2>/dev/null || fail "Escape closed the board, not the menu"
[[ $(notes_sent) -eq 0 ]] || fail "the menu should play nothing"
note "a right click opened the menu beside the pointer; Escape closed it; nothing played"

# The Menu key opens it at the board's middle; into Theme, past Classic to Modern.
press $KEY_COMPOSE
press $KEY_DOWN $KEY_DOWN $KEY_DOWN $KEY_RIGHT $KEY_DOWN $KEY_ENTER
WAIT_STEP=0.2 wait_for 5 frame_is modern || fail "Modern from the menu should be drawn at once"
wait_for 5 grep -qx 'theme=modern' "$CONF" || fail "the theme should be kept in $CONF: $(cat "$CONF" 2>&1)"
wl_ctl "key $KEY_LEFTCTRL press" "key $KEY_Q press" "key $KEY_Q release" "key $KEY_LEFTCTRL release"
wait_exit "$TAVIX_PID" 10 || fail "Ctrl+Q should end the board"
e2e_start_tavix
wl_wait_window 20
WAIT_STEP=0.2 wait_for 10 frame_is modern || fail "the theme chosen should be shown at the next start"
wl_ctl "key $KEY_LEFTCTRL press" "key $KEY_Q press" "key $KEY_Q release" "key $KEY_LEFTCTRL release"
wait_exit "$TAVIX_PID" 10 || fail "Ctrl+Q should end the board"
note "the Menu key opened the menu; Modern from it was drawn at once, kept, and shown at the next start"
note "passed"
