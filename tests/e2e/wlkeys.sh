#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The keys and the one board on pure Wayland (a headless weston with a French keyboard): a
# second launch ends with status 0 and maps no second window; the pad keys go by their place
# (the key where a US keyboard has Q is the red pad, though it is A here, and the French Q is
# the green pad), while M goes by its letter (on the French keyboard where a US one has the
# semicolon) and opens the link; Escape does not close the board, and Ctrl+Q, with no click before it, does.
# (Weston gives a new window the keyboard by itself; the board's own request for it is tested
# under openbox, tests/e2e/keys.sh.)
#
#   bash tests/e2e/wlkeys.sh build/default/app/tavix build/default/tests/weston/tavix-weston-input.so
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston.sh"
e2e_init_wayland wlkeys "${1:-}" "${2:-}" pulseaudio pactl

e2e_start_pulse
WESTON_KEYMAP_LAYOUT=fr e2e_start_weston "$MODULE"
# The desktop's opener, in its place: it writes down what the link hands it.
mkdir "$E2E_TMP/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$E2E_TMP" >"$E2E_TMP/bin/xdg-open"
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH=$E2E_TMP/bin:$PATH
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

# The focus ring's light line on a pad's face (board pixels): white in every channel.
ring_on() { # ring_on X Y
    local c
    c=$(shot_pixel "$(wl_shot ring)" $((WX + $1)) $((WY + $2)))
    [[ -n $c ]] && (( 16#${c:0:2} >= 200 && 16#${c:2:2} >= 200 && 16#${c:4:2} >= 200 ))
}
KEY_Q=16 KEY_A=30 # evdev: the places of Q and A on a US keyboard, A and Q on a French one
wl_ctl "key $KEY_Q press" "key $KEY_Q release" || fail "cannot press a key in weston"
wait_for 5 ring_on 29 145 || fail "the key in the place of Q (A on a French keyboard) should give the red pad the focus ring"
ring_on 29 224 && fail "the green pad should not have the ring after the red pad's key"
wl_ctl "key $KEY_A press" "key $KEY_A release" || fail "cannot press a key in weston"
wait_for 5 ring_on 29 224 || fail "the key in the place of A (Q on a French keyboard) should give the green pad the focus ring"
ring_on 29 145 && fail "the ring should have left the red pad"
KEY_SEMICOLON=39 # evdev: M on a French keyboard
wl_ctl "key $KEY_SEMICOLON press" "key $KEY_SEMICOLON release" || fail "cannot press a key in weston"
wait_for 5 grep -qsx 'mailto:tavix@example.org' "$E2E_TMP/opened" ||
    fail "M (where a US keyboard has the semicolon) should open the link: the layout is not French, or M does not go by its letter; opened: $(cat "$E2E_TMP/opened" 2>/dev/null)"
note "French keyboard on Wayland: the keys A and Q (places of Q and A) are the red and green pads; M opened the link"

KEY_ESC=1 KEY_LEFTCTRL=29 # evdev
wl_ctl "key $KEY_ESC press" "key $KEY_ESC release" || fail "cannot press Escape in weston"
sleep 0.5
kill -0 "$TAVIX_PID" 2>/dev/null || fail "Escape closed the board; it should close only a menu or a dialog"
# Ctrl+Q goes by its letter: on the French layout Q lies where a US keyboard has A.
wl_ctl "key $KEY_LEFTCTRL press" "key $KEY_A press" "key $KEY_A release" "key $KEY_LEFTCTRL release" ||
    fail "cannot press Ctrl+Q in weston"
wait_exit "$TAVIX_PID" 10 || fail "Ctrl+Q should close the board at once (it had no keyboard focus?); it still runs 10 s later"
[[ $EXIT_STATUS -eq 0 ]] || fail "Ctrl+Q should end the program with status 0; it ended with $EXIT_STATUS"
note "passed"
