#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program draws the board in the theme chosen: --theme, else theme= under [board] in
# the settings file, else classic; a theme it does not have refuses the start as a missing
# soundfont does (one line, and from a menu a dialog). The frame's band at (60, 60) tells them apart: chrome, dark
# charcoal, or black.
#
#   bash tests/e2e/themes.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init themes "${1:-}"
e2e_start_x
e2e_start_pulse
export XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -p "$XDG_CONFIG_HOME/tavix"

# frame_is LOOK: the mean colour of the 12 x 12 pixels at (60, 60) of the board is that look's.
frame_is() { frame_colour_is "$1" "$(patch_colour $((WX + 60)) $((WY + 60)))"; }

# shows LOOK ARGS...: starts the board with ARGS and waits for the look, then closes it.
shows() {
    local look=$1
    shift
    e2e_start_tavix "$@"
    e2e_wait_window 20
    e2e_geometry
    e2e_wait_painted
    wait_for 5 frame_is "$look" ||
        fail "with ${*:-no option} and the setting '$(cat "$XDG_CONFIG_HOME/tavix/tavix.conf" 2>/dev/null)': the $look frame expected, the board shows $(patch_colour $((WX + 60)) $((WY + 60)))"
    note "${*:-no option}: $look"
    click_board 208 164 # Power
    wait_exit "$TAVIX_PID" 10 || fail "the board did not end on Power"
}

shows classic
shows modern --theme modern
shows high-contrast --theme=high-contrast
printf '[board]\ntheme=modern\n' >"$XDG_CONFIG_HOME/tavix/tavix.conf"
shows modern
shows high-contrast --theme high-contrast

e2e_watch_maps
expect_refusal "an unknown theme" "Tavix: theme" "there is no theme 'plaid' (tavix --list-themes lists them)" --theme plaid
printf '[board]\ntheme=plaid\n' >"$XDG_CONFIG_HOME/tavix/tavix.conf"
expect_refusal "an unknown theme in the settings" "Tavix: theme" \
    "there is no theme 'plaid', chosen by the setting theme in $XDG_CONFIG_HOME/tavix/tavix.conf*"
note "passed"
