#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a screen reader sees, read over AT-SPI on a private session bus: the board's pads,
# buttons, level caption and link by name and role; the level caption's new name after a click
# on Level, a lit pad as a change of state, the focus on what a key pressed, the buttons
# pressed by assistive technology, and the focus that Tab and Shift+Tab move and Return presses.
#
#   bash tests/e2e/a11y.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init a11y "${1:-}"

e2e_start_x
e2e_start_pulse
e2e_start_a11y
e2e_show_board

atspi tree "$TAVIX_PID" >"$E2E_TMP/tree.txt" || fail "cannot read the accessibility tree: $(cat "$E2E_TMP/tree.txt")"
# role|name, in reading order, below the frame.
expected="frame|Tavix
push button|Red pad
push button|Blue pad
push button|Green pad
push button|Yellow pad
push button|Start
spin button|Level
label|Level 1
push button|Power
link|tavix@example.org"
got=$(cut -d'|' -f1,2 "$E2E_TMP/tree.txt")
[[ $got == "$expected" ]] || fail "the accessibility tree should read
$expected
it reads
$got"
grep -q '^frame|Tavix|.*Space starts a game' "$E2E_TMP/tree.txt" || fail "the board's description should tell the keys: $(head -n1 "$E2E_TMP/tree.txt")"

atspi_watch "$TAVIX_PID" "$E2E_TMP/events.txt"
wait_for 10 grep -q ready "$E2E_TMP/events.txt" || fail "the event listener did not start: $(cat "$E2E_TMP/events.txt")"
seen() { grep -qxF "$1" "$E2E_TMP/events.txt"; }

click_board 207 203 # Level
wait_for 5 seen "object:property-change:accessible-name|Level 2|0" ||
    fail "a click on Level should rename the level caption 'Level 2'; events: $(tr '\n' ' ' <"$E2E_TMP/events.txt")"
atspi tree "$TAVIX_PID" >"$E2E_TMP/tree2.txt"
grep -qx 'label|Level 2|the level|.*' "$E2E_TMP/tree2.txt" || fail "after a click on Level the caption should read 'Level 2': $(grep label "$E2E_TMP/tree2.txt")"
wait_for 5 seen "object:property-change:accessible-value|Level|2" || fail "the new level should be reported as the Level button's value"

xdotool key q # before a game a red press is right, and the pad lights for its note
wait_for 5 seen "object:state-changed:focused|Red pad|1" ||
    fail "a key should give the screen reader's focus to the pad it pressed; events: $(tr '\n' ' ' <"$E2E_TMP/events.txt")"
wait_for 5 seen "object:state-changed:checked|Red pad|0" ||
    fail "the red pad lighting and going dark should be reported as its checked state; events: $(tr '\n' ' ' <"$E2E_TMP/events.txt")"
grep -qxF "object:state-changed:checked|Red pad|1" "$E2E_TMP/events.txt" || fail "the red pad's light was not reported"

atspi press "$TAVIX_PID" Level || fail "assistive technology cannot press Level"
wait_for 5 seen "object:property-change:accessible-name|Level 3|0" || fail "Level pressed by assistive technology should give 'Level 3'"
atspi tree "$TAVIX_PID" >"$E2E_TMP/tree3.txt"
grep -qx 'spin button|Level|.*,focused,.*|3' "$E2E_TMP/tree3.txt" ||
    fail "the Level button should read the level and have the focus: $(grep Level "$E2E_TMP/tree3.txt" | tr '\n' ' ')"

# Tab from Level passes over the level caption to Power, then the link; Shift+Tab goes back.
count() { grep -cxF "$1" "$E2E_TMP/events.txt"; }
seen_more() { [[ $(count "$1") -gt $2 ]]; }
focus_step() { # focus_step KEY NAME: after KEY, the screen reader is told NAME has the focus
    local before
    before=$(count "object:state-changed:focused|$2|1")
    xdotool key "$1"
    wait_for 5 seen_more "object:state-changed:focused|$2|1" "$before" ||
        fail "$1 should give $2 the focus; events: $(tail -n 8 "$E2E_TMP/events.txt" | tr '\n' ' ')"
}
focus_step Tab Power
focus_step Tab tavix@example.org
focus_step Tab "Red pad"
focus_step shift+Tab tavix@example.org
focus_step shift+Tab Power
focus_step shift+Tab Level
xdotool key Return
wait_for 5 seen "object:property-change:accessible-name|Level 4|0" ||
    fail "Return on the focused Level button should give 'Level 4'; events: $(tail -n 8 "$E2E_TMP/events.txt" | tr '\n' ' ')"
grep -q '^push button|Red pad|top left; keys Q, keypad 7 or Home|' "$E2E_TMP/tree.txt" ||
    fail "the red pad should tell its keys: $(grep 'Red pad' "$E2E_TMP/tree.txt")"
grep -q '^link|tavix@example.org|.*key M|' "$E2E_TMP/tree.txt" || fail "the link should tell its key: $(grep '^link' "$E2E_TMP/tree.txt")"

atspi press "$TAVIX_PID" Power || fail "assistive technology cannot press Power"
wait_exit "$TAVIX_PID" 10 || fail "Power pressed by assistive technology should close the board"
[[ $EXIT_STATUS -eq 0 ]] || fail "Power should end the program with status 0; it ended with $EXIT_STATUS"
note "events: $(tr '\n' ' ' <"$E2E_TMP/events.txt")"
note "passed"
