#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A flood on the one-board socket while the board runs under openbox: 8 threads connecting
# for 3 s as fast as they can, asking for a raise, sending garbage or nothing. The window
# manager's and the board's CPU stay low, the board still serves a click at once, and a real
# second launch afterwards is still answered.
#
#   bash tests/e2e/flood.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init flood "${1:-}"

e2e_start_board
shopt -s nullglob
sockets=("$XDG_RUNTIME_DIR"/tavix-board-*)
[[ ${#sockets[@]} -eq 1 ]] || fail "the board should listen on one socket: $(ls "$XDG_RUNTIME_DIR")"

# CPU time of a process in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
HZ=$(getconf CLK_TCK)
wm0=$(cpu_ticks "$E2E_WM_PID") board0=$(cpu_ticks "$TAVIX_PID") T0=$(now)
"$E2E_PY" - "${sockets[0]}" >"$E2E_TMP/flood.out" 2>&1 <<'PY'
import socket, sys, threading, time
path, stop = sys.argv[1], time.monotonic() + 3.0
tries, queued = [0] * 8, [0] * 8
def flood(n):
    kinds = [b"raise\n", b"raise tok" + str(n).encode() + b"\n", b"", b"\x00" * 300, b"raise \x01\n"]
    while time.monotonic() < stop:
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.setblocking(False)  # a full listen queue refuses at once
        tries[n] += 1
        try:
            s.connect(path)
            queued[n] += 1
            s.send(kinds[queued[n] % len(kinds)])
        except OSError:
            pass
        finally:
            s.close()
threads = [threading.Thread(target=flood, args=(n,)) for n in range(8)]
for t in threads: t.start()
for t in threads: t.join()
print(sum(queued), sum(tries))
PY
T1=$(now)
wm1=$(cpu_ticks "$E2E_WM_PID") board1=$(cpu_ticks "$TAVIX_PID")
read -r connects tries <<<"$(tail -n1 "$E2E_TMP/flood.out")"
[[ $tries =~ ^[0-9]+$ && $tries -ge 1000 ]] || fail "the flood tried too few connections to say anything: $(cat "$E2E_TMP/flood.out")"
# Per second of the flood, in ms of CPU.
wm_ms=$(awk -v a="$wm0" -v b="$wm1" -v hz="$HZ" -v t0="$T0" -v t1="$T1" 'BEGIN { printf "%d", (b - a) * 1000 / hz / (t1 - t0) }')
board_ms=$(awk -v a="$board0" -v b="$board1" -v hz="$HZ" -v t0="$T0" -v t1="$T1" 'BEGIN { printf "%d", (b - a) * 1000 / hz / (t1 - t0) }')
note "$tries connects tried in $(ms_between "$T0" "$T1") ms, $connects let into the queue: openbox $wm_ms ms of CPU per second, the board $board_ms ms"
# A few raises a second cost the window manager a few ms; one per connection cost it nearly a core.
(( wm_ms <= 50 )) || fail "the flood cost openbox $wm_ms ms of CPU per second"
(( board_ms <= 100 )) || fail "the flood cost the board $board_ms ms of CPU per second"
kill -0 "$TAVIX_PID" || fail "the board ended under the flood"

# The board still answers a real launch, and serves a click on Power at once.
"$TAVIX" >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" &
second=$!
track_pid $second
wait_exit "$second" 10 || fail "a second launch after the flood should end at once"
[[ $EXIT_STATUS -eq 0 && ! -s $E2E_TMP/second.err ]] ||
    fail "a second launch after the flood should be answered (status 0, no message): $EXIT_STATUS $(head -c 300 "$E2E_TMP/second.err")"
T=$(now)
click_board 207 163
wait_exit "$TAVIX_PID" 3 || fail "a click on Power after the flood should end the board"
[[ $EXIT_STATUS -eq 0 ]] || fail "Power should end the board with status 0, not $EXIT_STATUS"
note "Power served $(ms_between "$T" "$EXIT_T") ms after the click"
note "passed"
