#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# One board per user and display: a second launch maps no window, brings the running board to
# the front with the keyboard focus, and ends with status 0. The socket it finds is the user's
# alone; one left behind by a board that was killed does not stop the next launch; and where
# another program listens there, a launch says so in one line and opens a board of its own.
#
#   bash tests/e2e/instance.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init instance "${1:-}"

e2e_start_board
FIRST=$TAVIX_PID
BOARD=$WIN

shopt -s nullglob
sockets=("$XDG_RUNTIME_DIR"/tavix-board-*)
[[ ${#sockets[@]} -eq 1 && -S ${sockets[0]} ]] ||
    fail "the board should listen on one socket in the runtime folder; it holds: $(ls -l "$XDG_RUNTIME_DIR")"
SOCKET=${sockets[0]}
[[ $(stat -c %u "$SOCKET") -eq $(id -u) && $(( 8#$(stat -c %a "$SOCKET") & 8#077 )) -eq 0 ]] ||
    fail "the socket should be the user's alone; it is $(stat -c '%A %U' "$SOCKET")"
note "socket $(basename "$SOCKET"), $(stat -c %A "$SOCKET")"

# Another window takes the focus and lies over the board.
xmessage -geometry 600x600+400+250 "another window" >/dev/null 2>&1 &
track_pid $!
wait_for 5 bash -c '[[ -n $(xdotool search --onlyvisible --class xmessage 2>/dev/null) ]]' ||
    fail "the other window did not appear"
OTHER=$(xdotool search --onlyvisible --class xmessage | head -n1)
wait_for 3 has_focus "$OTHER" || fail "the other window did not take the focus: the check cannot work"

"$E2E_PY" "$E2E_DIR/xprobe.py" maps >"$E2E_TMP/maps.log" 2>&1 &
track_pid $!
wait_for 10 grep -q ready "$E2E_TMP/maps.log" || fail "the map watcher did not start: $(cat "$E2E_TMP/maps.log")"

T=$(now)
"$TAVIX" >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" &
SECOND=$!
track_pid $SECOND
wait_exit "$SECOND" 10 || fail "a second launch should end at once; it still runs 10 s later"
note "the second launch ended after $(ms_between "$T" "$EXIT_T") ms with status $EXIT_STATUS"
[[ $EXIT_STATUS -eq 0 ]] || fail "a second launch should end with status 0; it ended with $EXIT_STATUS: $(head -c 300 "$E2E_TMP/second.err")"
wait_for 3 has_focus "$BOARD" || fail "the second launch should give the running board the focus; it is on $(xdotool getwindowfocus)"
on_top() { xprop -root _NET_CLIENT_LIST_STACKING | grep -qi "$(printf '0x%x' "$BOARD")\$"; }
wait_for 3 on_top || fail "the running board should be on top; stacking: $(xprop -root _NET_CLIENT_LIST_STACKING)"
sleep 0.3
! grep -q '^map' "$E2E_TMP/maps.log" || fail "a second launch should map no window: $(tr '\n' ' ' <"$E2E_TMP/maps.log")"
kill -0 "$FIRST" 2>/dev/null || fail "the first board ended"

# A killed board leaves its socket behind; the next launch gets a board of its own.
kill -KILL "$FIRST"
{ wait "$FIRST"; } 2>/dev/null # reaped here, without the shell's note of the kill
[[ -S $SOCKET ]] || fail "a killed board should leave its socket behind, or this part proves nothing"
e2e_start_tavix
e2e_wait_window 20
wait_for 3 has_focus "$WIN" || fail "the new board should have the focus"
xdotool key ctrl+q
wait_exit "$TAVIX_PID" 10 || fail "Ctrl+Q should close the new board"
[[ $EXIT_STATUS -eq 0 ]] || fail "Ctrl+Q should end the program with status 0; it ended with $EXIT_STATUS"
[[ ! -e $SOCKET ]] || fail "a board that ends should take its socket away"

# Another program of the user's listens on the socket and answers nothing: the launch says so in
# one line and opens a board of its own.
"$E2E_PY" -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(8)
while True:
    c, _ = s.accept()
    time.sleep(0.05)
    c.close()
' "$SOCKET" &
track_pid $!
wait_for 5 test -S "$SOCKET" || fail "the other program did not listen"
e2e_start_tavix
e2e_wait_window 20
[[ $(wc -l <"$E2E_TMP/tavix.err") -eq 1 ]] && grep -q 'did not answer as a running board does' "$E2E_TMP/tavix.err" ||
    fail "a launch that finds another program on the socket should say so in one line: $(head -c 300 "$E2E_TMP/tavix.err")"
xdotool key ctrl+q
wait_exit "$TAVIX_PID" 10 || fail "Ctrl+Q should close the board that stands apart"
[[ $EXIT_STATUS -eq 0 ]] || fail "Ctrl+Q should end it with status 0; it ended with $EXIT_STATUS"
note "passed"
