#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The board's menu in the real program under X11 (openbox): a right click on the board, the Menu
# key and Shift+F10 each open it, and it plays nothing; Escape closes it and leaves the board
# running. A theme chosen from it is drawn at once, written to the settings file (its other
# lines kept) and shown again at the next start. F1 opens How to play, which Escape closes.
#
#   bash tests/e2e/menu.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init menu "${1:-}"
e2e_start_x
e2e_start_pulse
export XDG_STATE_HOME=$E2E_TMP/state
mkdir -p "$XDG_CONFIG_HOME/tavix"
CONF=$XDG_CONFIG_HOME/tavix/tavix.conf
printf '# my settings\n[sound]\n; the default soundfont\n' >"$CONF"
export TAVIX_MIDI_TRACE=$E2E_TMP/midi.trace

# frame_is LOOK: as in themes.sh, the frame's band at (60, 60).
frame_is() { frame_colour_is "$1" "$(patch_colour $((WX + 60)) $((WY + 60)))"; }
windows() { xdotool search --onlyvisible --pid "$TAVIX_PID" 2>/dev/null | wc -l; }
menu_open() { [[ $(windows) -ge 2 ]]; }
menu_closed() { [[ $(windows) -eq 1 ]]; }
notes_sent() { [[ -s $TAVIX_MIDI_TRACE ]] && awk '$2 ~ /90$/' "$TAVIX_MIDI_TRACE" | wc -l || echo 0; }

e2e_show_board
wait_for 5 frame_is classic || fail "the board should start classic; the frame shows $(patch_colour $((WX + 60)) $((WY + 60)))"

# --- three ways to open the menu; none plays anything ----------------------------------------
open_and_close() {
    local how=$1
    wait_for 5 menu_open || fail "$how should open the menu"
    e2e_shot "menu-$2" >/dev/null
    xdotool key Escape
    wait_for 5 menu_closed || fail "Escape should close the menu opened by $how"
    kill -0 "$TAVIX_PID" 2>/dev/null || fail "Escape closed the board, not the menu"
}
click_board 207 183 3 # a right click on Start
open_and_close "a right click" right-click
xdotool key Menu
open_and_close "the Menu key" menu-key
xdotool key shift+F10
open_and_close "Shift+F10" shift-f10
sleep 0.5
[[ $(notes_sent) -eq 0 ]] || fail "opening the menu should play nothing; the trace: $(head -c 300 "$TAVIX_MIDI_TRACE")"
xdotool key Escape
sleep 0.5
kill -0 "$TAVIX_PID" 2>/dev/null || fail "Escape on the board should not close it"
note "a right click on Start, the Menu key and Shift+F10 opened the menu, Escape closed it; nothing played"

# --- a theme from the menu: at once, kept, and shown at the next start -----------------------
xdotool key Menu
wait_for 5 menu_open || fail "the Menu key should open the menu"
# New game, Level, Theme: into the theme's submenu, past Classic to Modern.
xdotool key Down Down Down Right
sleep 0.3
xdotool key Down Return
wait_for 5 frame_is modern || fail "Modern from the menu should be drawn at once; the frame shows $(patch_colour $((WX + 60)) $((WY + 60)))"
wait_for 5 grep -qx 'theme=modern' "$CONF" || fail "the theme should be kept in $CONF: $(cat "$CONF")"
grep -qx '# my settings' "$CONF" && grep -qx '; the default soundfont' "$CONF" && grep -qx '\[sound\]' "$CONF" ||
    fail "the settings file's other lines should stay: $(cat "$CONF")"
[[ $(notes_sent) -eq 0 ]] || fail "a theme should play nothing"
# --- F1: How to play, closed by Escape -------------------------------------------------------
xdotool key F1
wait_for 5 menu_open || fail "F1 should open How to play"
e2e_shot help >/dev/null
xdotool key Escape
wait_for 5 menu_closed || fail "Escape should close How to play"
xdotool key ctrl+q
wait_exit "$TAVIX_PID" 10 || fail "Ctrl+Q should close the board"
e2e_show_board
wait_for 5 frame_is modern || fail "the theme chosen should be shown at the next start"
xdotool key ctrl+q
wait_exit "$TAVIX_PID" 10 || fail "Ctrl+Q should close the board"
note "Modern from the menu: drawn at once, kept in the settings file beside its other lines, shown at the next start"
note "passed"
