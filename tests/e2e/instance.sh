#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# One board per desktop session, on the session bus: the board owns the name org.tavix.Tavix; a
# second launch (by hand, from GIO's launcher, from Plasma's) maps no window, brings the running
# board to the front with the keyboard focus, and ends with status 0; two launches at the same
# moment leave one board (ten times); with no board running, GIO's launch has the bus start one.
# Where something else holds the name, or there is no bus, a launch says so in one line and opens
# a board of its own.
#
#   bash tests/e2e/instance.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init instance "${1:-}"
E2E_TIME_LIMIT=170

e2e_start_board
FIRST=$TAVIX_PID
BOARD=$WIN
[[ $(bus_owner_pid org.tavix.Tavix) == "$FIRST" ]] ||
    fail "the board should own org.tavix.Tavix on the session bus; its owner is '$(bus_owner_pid org.tavix.Tavix)'"
e2e_install_entry
export NO_AT_BRIDGE=1 # GTK's launcher would start the accessibility bus's registry

"$E2E_PY" "$E2E_DIR/xprobe.py" maps >"$E2E_TMP/maps.log" 2>&1 &
track_pid $!
wait_for 10 grep -q ready "$E2E_TMP/maps.log" || fail "the map watcher did not start: $(cat "$E2E_TMP/maps.log")"

# Another window over the board takes the focus; then LAUNCH brings the board back: it has the
# focus, is on top, nothing new is mapped, and the first board still runs.
on_top() { xprop -root _NET_CLIENT_LIST_STACKING | grep -qi "$(printf '0x%x' "$BOARD")\$"; }
raised_by() {
    local how=$1 other_pid other
    shift
    xmessage -geometry 600x600+400+250 "another window" >/dev/null 2>&1 &
    other_pid=$!
    track_pid $other_pid
    wait_for 5 bash -c '[[ -n $(xdotool search --onlyvisible --class xmessage 2>/dev/null) ]]' ||
        fail "$how: the other window did not appear"
    other=$(xdotool search --onlyvisible --class xmessage | head -n1)
    wait_for 3 has_focus "$other" || fail "$how: the other window did not take the focus: the check cannot work"
    local maps T
    maps=$(grep -c '^map' "$E2E_TMP/maps.log")
    T=$(now)
    "$@"
    wait_for 3 has_focus "$BOARD" || fail "$how should give the running board the focus; it is on $(xdotool getwindowfocus)"
    wait_for 3 on_top || fail "$how: the running board should be on top; stacking: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    note "$how: the board had the focus after $(ms_between "$T" "$(now)") ms"
    stop_pid "$other_pid"
    wait_for 3 bash -c '[[ -z $(xdotool search --onlyvisible --class xmessage 2>/dev/null) ]]'
    sleep 0.3
    [[ $(grep '^map' "$E2E_TMP/maps.log" | grep -cv "$(printf '0x%x' "$other")") -le $maps ]] ||
        fail "$how should map no window: $(tr '\n' ' ' <"$E2E_TMP/maps.log")"
    kill -0 "$FIRST" 2>/dev/null || fail "$how: the first board ended"
}

second_launch() {
    "$@" >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" &
    local second=$!
    track_pid $second
    wait_exit "$second" 10 || fail "a second launch should end at once; it still runs 10 s later"
    [[ $EXIT_STATUS -eq 0 && ! -s $E2E_TMP/second.err ]] ||
        fail "a second launch should end with status 0 and say nothing; it ended with $EXIT_STATUS: $(head -c 300 "$E2E_TMP/second.err")"
}
raised_by "a second launch by hand" second_launch "$TAVIX"
# GIO's launcher (GNOME's menu and dock): the entry is DBusActivatable, so GIO calls Activate
# with the startup id itself and no process starts.
e2e_start_gio_launcher
raised_by "GIO's launch of the desktop entry" gio_launch
grep -q '^leave' "$E2E_TMP/gio.out" || fail "GIO's launcher should have lost the focus to the board"
e2e_stop_gio_launcher
# Plasma's launcher: KIO's application launcher, as kstart5 runs it (it finds the entry through
# KDE's service cache, built here as a Plasma session builds it).
plasma_launch() {
    kstart5 --application org.tavix.Tavix >"$E2E_TMP/kstart.out" 2>&1 &
    local pid=$!
    track_pid $pid
    wait_exit "$pid" 10 || fail "kstart5 should end at once"
    [[ $EXIT_STATUS -eq 0 ]] || fail "kstart5 ended with $EXIT_STATUS: $(head -c 300 "$E2E_TMP/kstart.out")"
}
if command -v kstart5 >/dev/null && command -v kbuildsycoca5 >/dev/null; then
    QT_QPA_PLATFORM=offscreen kbuildsycoca5 --noincremental >"$E2E_TMP/sycoca.log" 2>&1 || fail "kbuildsycoca5 failed"
    raised_by "Plasma's launch of the desktop entry (kstart5)" plasma_launch
else
    note "kstart5 or kbuildsycoca5 not installed (Debian packages kde-cli-tools, libkf5service-bin): Plasma's launcher left out"
fi

# Ended, the board gives up the name; GIO's launch then has the bus start a board, which comes up
# with the focus and owns the name.
xdotool key ctrl+q
wait_exit "$FIRST" 10 || fail "Ctrl+Q should close the board"
name_free() { [[ -z $(bus_owner_pid org.tavix.Tavix) ]]; }
wait_for 3 name_free || fail "a board that ended should leave the name"
e2e_start_gio_launcher
gio_launch
wait_for 20 eval '! name_free' ||
    fail "GIO's launch with no board running should have the bus start one (see $E2E_TMP/dbus.log)"
TAVIX_PID=$(bus_owner_pid org.tavix.Tavix)
track_pid "$TAVIX_PID"
e2e_wait_window 20
wait_for 5 has_focus "$WIN" || fail "the board the bus started should have the focus"
note "GIO's launch with no board running: the bus started board $TAVIX_PID, which has the focus"
e2e_stop_gio_launcher
kill -TERM "$TAVIX_PID"
wait_for 10 not_running "$TAVIX_PID" || fail "the board the bus started did not end on SIGTERM"

# Two launches at the same moment, ten times: one board, and the other launch ends with status
# 0 once it has handed over.
for round in $(seq 10); do
    "$TAVIX" >"$E2E_TMP/a.out" 2>"$E2E_TMP/a.err" &
    a=$!
    "$TAVIX" >"$E2E_TMP/b.out" 2>"$E2E_TMP/b.err" &
    b=$!
    track_pid $a
    track_pid $b
    wait_for 20 bash -c "! kill -0 $a 2>/dev/null || ! kill -0 $b 2>/dev/null" ||
        fail "round $round: neither launch ended: both run a board"
    if kill -0 "$a" 2>/dev/null; then board=$a ended=$b; else board=$b ended=$a; fi
    wait "$ended"
    status=$?
    [[ $status -eq 0 ]] || fail "round $round: the launch that handed over should end with status 0, not $status: $(cat "$E2E_TMP/a.err" "$E2E_TMP/b.err")"
    TAVIX_PID=$board
    e2e_wait_window 20
    [[ $(bus_owner_pid org.tavix.Tavix) == "$board" ]] || fail "round $round: the board should own the name"
    sleep 0.2
    kill -0 "$board" 2>/dev/null || fail "round $round: the board ended"
    [[ ! -s $E2E_TMP/a.err && ! -s $E2E_TMP/b.err ]] || fail "round $round: a launch said: $(cat "$E2E_TMP/a.err" "$E2E_TMP/b.err")"
    kill -TERM "$board"
    wait_exit "$board" 10 || fail "round $round: the board did not end on SIGTERM"
done
note "two launches at the same moment, 10 rounds: one board each time"

# Another program of the user's holds the name and answers nothing of the board's: the launch
# says so in one line and opens a board of its own.
/usr/bin/python3 -c '
import sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
              GLib.Variant("(su)", ("org.tavix.Tavix", 4)), None, 0, -1)
print("held", flush=True)
GLib.MainLoop().run()
' >"$E2E_TMP/squatter.out" 2>&1 &
track_pid $!
wait_for 5 grep -q held "$E2E_TMP/squatter.out" || fail "the other program did not take the name: $(cat "$E2E_TMP/squatter.out")"
e2e_start_tavix
e2e_wait_window 20
[[ $(wc -l <"$E2E_TMP/tavix.err") -eq 1 ]] && grep -q 'did not answer as a running board does.*stands alone' "$E2E_TMP/tavix.err" ||
    fail "a launch that finds another program on the name should say so in one line: $(head -c 300 "$E2E_TMP/tavix.err")"
note "the name held by another program: $(cat "$E2E_TMP/tavix.err")"
xdotool key ctrl+q
wait_exit "$TAVIX_PID" 10 || fail "Ctrl+Q should close the board that stands alone"
[[ $EXIT_STATUS -eq 0 ]] || fail "Ctrl+Q should end it with status 0; it ended with $EXIT_STATUS"

# No session bus: the board says so in one line and stands alone; so does a second launch.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_TMP/no-bus-here
e2e_start_tavix
e2e_wait_window 20
lone=$TAVIX_PID
[[ $(wc -l <"$E2E_TMP/tavix.err") -eq 1 ]] && grep -q '^tavix: no session bus.*stands alone' "$E2E_TMP/tavix.err" ||
    fail "with no session bus the board should say so in one line: $(head -c 300 "$E2E_TMP/tavix.err")"
note "no session bus: $(cat "$E2E_TMP/tavix.err")"
e2e_start_tavix
e2e_wait_window 20
kill -TERM "$TAVIX_PID" "$lone"
wait_exit "$lone" 10 && wait_exit "$TAVIX_PID" 10 || fail "the boards without a bus did not end on SIGTERM"
note "passed"
