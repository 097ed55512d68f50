#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The keys and the one board on pure Wayland (a headless weston): a second launch ends with
# status 0 and maps no second window, and Escape, with no click before it, closes the board.
# (Weston gives a new window the keyboard by itself; the board's own request for it is tested
# under openbox, tests/e2e/keys.sh.)
#
#   bash tests/e2e/wlkeys.sh build/default/app/tavix build/default/tests/weston/tavix-weston-input.so
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston.sh"
e2e_init_wayland wlkeys "${1:-}" "${2:-}" pulseaudio pactl

e2e_start_pulse
e2e_start_weston "$MODULE"
e2e_start_tavix
wl_wait_window 20
[[ -z ${DISPLAY:-} ]] || fail "an X display is set: the test would not be pure Wayland"

"$TAVIX" >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" &
SECOND=$!
track_pid $SECOND
wait_exit "$SECOND" 10 || fail "a second launch should end at once; it still runs 10 s later"
[[ $EXIT_STATUS -eq 0 ]] || fail "a second launch should end with status 0; it ended with $EXIT_STATUS: $(head -c 300 "$E2E_TMP/second.err")"
windows=$(wl_ctl windows | grep -c '^window')
[[ $windows -eq 1 ]] || fail "one board should be on the screen; weston has $windows windows: $(wl_ctl windows | tr '\n' ' ')"

KEY_ESC=1 # evdev
wl_ctl "key $KEY_ESC press" "key $KEY_ESC release" || fail "cannot press Escape in weston"
wait_exit "$TAVIX_PID" 10 || fail "Escape should close the board at once (it had no keyboard focus?); it still runs 10 s later"
[[ $EXIT_STATUS -eq 0 ]] || fail "Escape should end the program with status 0; it ended with $EXIT_STATUS"
note "passed"
