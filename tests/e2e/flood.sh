#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A flood of calls on the board's bus name while the board runs under openbox: 8 connections
# calling for 3 s as fast as the bus takes it, Activate and what the board refuses. The window
# manager's CPU stays low (a few raises a second), the board still serves a click at once, and a
# real second launch afterwards is still answered.
#
#   bash tests/e2e/flood.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init flood "${1:-}"

e2e_start_board
[[ $(bus_owner_pid org.tavix.Tavix) == "$TAVIX_PID" ]] || fail "the board should own org.tavix.Tavix"

# CPU time of a process in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
HZ=$(getconf CLK_TCK)
wm0=$(cpu_ticks "$E2E_WM_PID") board0=$(cpu_ticks "$TAVIX_PID") bus0=$(cpu_ticks "$E2E_BUS_PID") T0=$(now)
# 8 connections of their own, each sending calls as fast as the bus takes them without waiting
# for the answers: Activate with a token, with none, without wanting a reply, ActivateAction of
# an unknown action, Open, a method the board does not have.
/usr/bin/python3 - >"$E2E_TMP/flood.out" 2>&1 <<'PY'
import threading, time
from gi.repository import Gio, GLib
stop = time.monotonic() + 3.0
sent = [0] * 8
def flood(n):
    bus = Gio.DBusConnection.new_for_address_sync(
        Gio.dbus_address_get_for_bus_sync(Gio.BusType.SESSION), Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    kinds = [
        ("Activate", GLib.Variant("(a{sv})", ({"activation-token": GLib.Variant("s", "tok%d" % n)},)), 0),
        ("Activate", GLib.Variant("(a{sv})", ({},)), 0),
        ("Activate", GLib.Variant("(a{sv})", ({},)), Gio.DBusMessageFlags.NO_REPLY_EXPECTED),
        ("ActivateAction", GLib.Variant("(sava{sv})", ("jump", [], {})), 0),
        ("Open", GLib.Variant("(asa{sv})", (["file:///etc/passwd"], {})), 0),
        ("Quit", None, 0),
    ]
    while time.monotonic() < stop:
        member, body, flags = kinds[sent[n] % len(kinds)]
        m = Gio.DBusMessage.new_method_call("org.tavix.Tavix", "/org/tavix/Tavix", "org.freedesktop.Application", member)
        if body is not None: m.set_body(body)
        m.set_flags(flags)
        try:
            bus.send_message(m, Gio.DBusSendMessageFlags.NONE)
        except GLib.Error:
            pass
        sent[n] += 1
        if sent[n] % 256 == 0: bus.flush_sync(None)
    bus.flush_sync(None)
threads = [threading.Thread(target=flood, args=(n,)) for n in range(8)]
for t in threads: t.start()
for t in threads: t.join()
print(sum(sent))
PY
T1=$(now)
wm1=$(cpu_ticks "$E2E_WM_PID") board1=$(cpu_ticks "$TAVIX_PID") bus1=$(cpu_ticks "$E2E_BUS_PID")
calls=$(tail -n1 "$E2E_TMP/flood.out")
[[ $calls =~ ^[0-9]+$ && $calls -ge 1000 ]] || fail "the flood sent too few calls to say anything: $(cat "$E2E_TMP/flood.out")"
# Per second of the flood, in ms of CPU.
wm_ms=$(awk -v a="$wm0" -v b="$wm1" -v hz="$HZ" -v t0="$T0" -v t1="$T1" 'BEGIN { printf "%d", (b - a) * 1000 / hz / (t1 - t0) }')
board_ms=$(awk -v a="$board0" -v b="$board1" -v hz="$HZ" -v t0="$T0" -v t1="$T1" 'BEGIN { printf "%d", (b - a) * 1000 / hz / (t1 - t0) }')
# The board's CPU per call, in microseconds: reading the call and answering it (Qt's D-Bus and
# the bus library do most of it); a raise per call would add the window manager's round trips.
board_us=$(awk -v a="$board0" -v b="$board1" -v hz="$HZ" -v n="$calls" 'BEGIN { printf "%d", (b - a) * 1000000 / hz / n }')
# Beside it, what the bus daemon spent passing the same calls on.
bus_us=$(awk -v a="$bus0" -v b="$bus1" -v hz="$HZ" -v n="$calls" 'BEGIN { printf "%d", (b - a) * 1000000 / hz / n }')
note "$calls calls sent in $(ms_between "$T0" "$T1") ms: openbox $wm_ms ms of CPU per second, the board $board_ms ms ($board_us us a call; the bus daemon $bus_us us a call)"
# A few raises a second cost the window manager a few ms; one per call would cost it a core.
(( wm_ms <= 50 )) || fail "the flood cost openbox $wm_ms ms of CPU per second"
(( board_us <= 60 )) || fail "the flood cost the board $board_us us of CPU a call"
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
