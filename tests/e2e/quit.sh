#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every way of ending the program ends it at once with status 0 and a quiet stderr, whatever it
# is doing: Power and SIGTERM behind 80 quick Start clicks (the handlers nested to their bound),
# the window manager's close and SIGINT while the board is held in a move, SIGHUP during a tune,
# and the window destroyed by another client (xdotool windowclose). Prints each time from the
# request to the process's end; fails past a generous bound (2 s), since a loaded machine is
# slow, where the old behaviour took from seconds to minutes.
#
#   bash tests/e2e/quit.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init quit "${1:-}"
LIMIT_MS=2000

e2e_start_x
e2e_start_pulse

start_board() {
    e2e_start_tavix
    e2e_wait_window 20
    e2e_geometry
    e2e_wait_painted
}

many_starts() {
    move_to $((WX + 207)) $((WY + 183))
    xdotool click --repeat 80 --delay 10 1
    sleep 0.3
}

hold_move() {
    move_to $((WX + 184)) $((WY + 100))
    xdotool mousedown 1
    sleep 0.1
    move_to $((WX + 214)) $((WY + 130))
    sleep 0.2
    e2e_geometry
    [[ $WX -ne $WX0 || $WY -ne $WY0 ]] || fail "$CASE: the board did not follow the held pointer"
}

power_pressed_behind_starts() {
    many_starts
    move_to $((WX + 207)) $((WY + 163))
    xdotool mousedown 1
    sleep 0.06
}

in_tune() {
    click_board 207 183
    sleep 0.5
}

# quit CASE PREPARE 'REQUEST': a fresh program, prepared, then asked to end (REQUEST is run
# once the program's PID and window are known).
quit() {
    CASE=$1
    local prepare=$2 request=$3
    start_board
    WX0=$WX WY0=$WY
    $prepare
    local t
    t=$(now)
    eval "$request"
    wait_exit "$TAVIX_PID" 10 || fail "$CASE: the program still runs 10 s after the request"
    local ms
    ms=$(ms_between "$t" "$EXIT_T")
    xdotool mouseup 1 2>/dev/null
    note "$CASE: ended $ms ms after the request, status $EXIT_STATUS"
    [[ $EXIT_STATUS -eq 0 ]] || fail "$CASE: the program should end with status 0; it ended with $EXIT_STATUS"
    ((ms <= LIMIT_MS)) || fail "$CASE: the program should end at once; it took $ms ms"
    [[ ! -s $E2E_TMP/tavix.err ]] || fail "$CASE: stderr should stay empty; it holds: $(head -c 400 "$E2E_TMP/tavix.err")"
    wait_for 5 window_gone || fail "$CASE: the board is still on the screen after the program ended"
}

# shellcheck disable=SC2016
{
    quit power-released-behind-80-starts power_pressed_behind_starts 'xdotool mouseup 1'
    quit sigterm-behind-80-starts many_starts 'kill -TERM "$TAVIX_PID"'
    quit wm-close-during-a-held-move hold_move '"$E2E_PY" "$E2E_DIR/xprobe.py" close "$WIN"'
    quit sigint-during-a-held-move hold_move 'kill -INT "$TAVIX_PID"'
    quit sighup-during-a-tune in_tune 'kill -HUP "$TAVIX_PID"'
    quit window-destroyed-during-a-tune in_tune 'xdotool windowclose "$WIN"'
}
note "passed"
