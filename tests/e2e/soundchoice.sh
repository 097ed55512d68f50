#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The player's choice of sound, in the real program: a soundfont or a sequencer port that
# cannot be played ends the program with one line on stderr and status 1, whether it was chosen
# on the command line or in the settings file; from a terminal that line is all, from a menu a
# small dialog says it too. --list-midi-ports answers without a display; a soundfont that can
# be played is played.
#
# This machine has no ALSA sequencer (no /dev/snd), so the port cases run the real "no sequencer"
# path; where one exists they expect what a machine without the port 128:99 gives.
#
#   bash tests/e2e/soundchoice.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init soundchoice "${1:-}"

SYSTEM_SF=/usr/share/sounds/sf2/FluidR3_GM.sf2
[[ -f $SYSTEM_SF ]] || fail "needed: $SYSTEM_SF (Debian package fluid-soundfont-gm)"
CONF=$XDG_CONFIG_HOME/tavix/tavix.conf
mkdir -p "$(dirname "$CONF")"

# expect_refusal WHAT TITLE TEXT ARGS...: started from a terminal, one line holding TEXT (a
# pattern: * stands for anything), status 1 and no window; started from a menu (its own session,
# no terminal), the same line and a small dialog titled TITLE, and status 1 once it is closed.
expect_refusal() {
    local what=$1 title=$2 text=$3 before lines dialog pid
    shift 3
    before=$(maps_seen)
    script -qec "$(printf '%q ' "$TAVIX" "$@")" /dev/null </dev/null >"$E2E_TMP/tty.out" 2>&1 &
    pid=$!
    track_pid $pid
    wait_exit $pid 10 || fail "$what: from a terminal the program should end at once; it still runs 10 s later"
    [[ $EXIT_STATUS -eq 1 ]] || fail "$what: from a terminal, status $EXIT_STATUS, not 1: $(head -c 600 "$E2E_TMP/tty.out")"
    lines=$(wc -l <"$E2E_TMP/tty.out")
    [[ $lines -eq 1 && $(tr -d '\r' <"$E2E_TMP/tty.out") == "tavix: "*$text* ]] ||
        fail "$what: the terminal should show one line 'tavix: ...$text...'; it shows $lines line(s): $(head -c 600 "$E2E_TMP/tty.out")"
    sleep 0.2
    [[ $(maps_seen) -eq $before ]] || fail "$what: from a terminal a window was mapped: $(tr '\n' ' ' <"$E2E_TMP/maps.log")"

    before=$(maps_seen)
    setsid "$TAVIX" "$@" </dev/null >"$E2E_TMP/tavix.out" 2>"$E2E_TMP/tavix.err" &
    TAVIX_PID=$!
    track_pid "$TAVIX_PID"
    wait_for 10 dialog_or_end || fail "$what: from a menu the program should show a dialog or end; after 10 s it does neither"
    dialog=$(tavix_window)
    [[ -n $dialog ]] || fail "$what: from a menu a dialog should say why; the program ended with status $(wait "$TAVIX_PID"; echo $?) and no window (stderr: $(head -c 300 "$E2E_TMP/tavix.err"))"
    [[ $(xdotool getwindowname "$dialog") == "$title" ]] || fail "$what: the dialog's title should be '$title'; it is '$(xdotool getwindowname "$dialog")'"
    xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || fail "$what: the window shown should be a dialog"
    note "$what: dialog '$title': $(e2e_shot "$(tr -cs 'a-zA-Z' '-' <<<"$what")")"
    sleep 0.2
    [[ $(maps_seen) -eq $((before + 1)) ]] || fail "$what: only the dialog should be mapped: $(tr '\n' ' ' <"$E2E_TMP/maps.log")"
    wait_for 3 has_focus "$dialog" || fail "$what: the dialog should have the keyboard focus"
    xdotool key Return
    wait_exit "$TAVIX_PID" 10 || fail "$what: closing the dialog should end the program; it still runs 10 s later"
    [[ $EXIT_STATUS -eq 1 ]] || fail "$what: from a menu, status $EXIT_STATUS, not 1"
    lines=$(wc -l <"$E2E_TMP/tavix.err")
    [[ $lines -eq 1 && $(cat "$E2E_TMP/tavix.err") == "tavix: "*$text* ]] ||
        fail "$what: from a menu stderr should hold the one line too; it holds $lines line(s): $(head -c 600 "$E2E_TMP/tavix.err")"
    [[ ! -s $E2E_TMP/tavix.out ]] || fail "$what: nothing belongs on stdout: $(head -c 300 "$E2E_TMP/tavix.out")"
    note "$what: $(cat "$E2E_TMP/tavix.err")"
}
dialog_or_end() { [[ -n $(tavix_window) ]] || not_running "$TAVIX_PID"; }

if [[ -e /dev/snd/seq ]]; then
    NO_PORT="there is no ALSA sequencer client 128"
    NO_PORT_TITLE="Tavix: MIDI port"
    note "this machine has an ALSA sequencer: the port cases expect a missing port"
else
    NO_PORT="this machine has no ALSA sequencer (/dev/snd/seq: No such file or directory)"
    NO_PORT_TITLE="Tavix: no MIDI sequencer"
fi

# Without a display at all.
DISPLAY= e2e_start_tavix --list-midi-ports
wait_exit "$TAVIX_PID" 10 || fail "--list-midi-ports should end at once"
if [[ -e /dev/snd/seq ]]; then
    [[ $EXIT_STATUS -eq 0 && $(head -n1 "$E2E_TMP/tavix.out") == Port* || $(cat "$E2E_TMP/tavix.out") == No\ ALSA* ]] ||
        fail "--list-midi-ports: status $EXIT_STATUS, stdout: $(head -c 300 "$E2E_TMP/tavix.out")"
else
    [[ $EXIT_STATUS -eq 1 && $(cat "$E2E_TMP/tavix.err") == "tavix: $NO_PORT" && ! -s $E2E_TMP/tavix.out ]] ||
        fail "--list-midi-ports without a sequencer: status $EXIT_STATUS, stderr: $(head -c 300 "$E2E_TMP/tavix.err")"
fi
note "--list-midi-ports: status $EXIT_STATUS $(cat "$E2E_TMP/tavix.err")"

e2e_start_x
e2e_start_pulse
e2e_watch_maps

expect_refusal "a port that is not there" "$NO_PORT_TITLE" "$NO_PORT" --midi-port 128:99
expect_refusal "a soundfont that is not there" "Tavix: soundfont" "there is no soundfont file $E2E_TMP/none.sf2" \
    --soundfont "$E2E_TMP/none.sf2"
printf '[sound]\nsoundfont=%s\n' "$E2E_TMP/run" >"$CONF"
expect_refusal "a folder set in the settings" "Tavix: soundfont" \
    "$E2E_TMP/run is a folder, not a soundfont; chosen by the setting soundfont in $CONF"
printf '[sound]\nsoundfont=/etc/os-release\n' >"$CONF"
expect_refusal "a file that is no soundfont, set in the settings" "Tavix: soundfont" \
    "/etc/os-release is not a soundfont (no SF2 or SF3 header); chosen by the setting soundfont in $CONF"
# One that passes the program's own check and that FluidSynth refuses when the board loads: the
# soundfont is the cause, not the sound server.
"$E2E_PY" "$E2E_DIR/brokensf2.py" "$E2E_TMP/broken.sf2" || fail "cannot write the broken soundfont"
printf '[sound]\nsoundfont=%s\n' "$E2E_TMP/broken.sf2" >"$CONF"
expect_refusal "a soundfont FluidSynth refuses, set in the settings" "Tavix: soundfont" \
    "cannot load $E2E_TMP/broken.sf2 (*); chosen by the setting soundfont in $CONF"
printf '[sound]\nsoundfont=/etc/os-release\n' >"$CONF"

# play_and_close WHAT ARGS...: the board shows and plays, Power ends it with status 0 and
# nothing on stderr but $EXPECT_ERR (a line), if set.
play_and_close() {
    local what=$1
    shift
    e2e_start_tavix "$@"
    e2e_wait_window 20
    e2e_geometry
    e2e_wait_painted
    click_board 207 163
    wait_exit "$TAVIX_PID" 10 || fail "$what: Power did not end the program"
    [[ $EXIT_STATUS -eq 0 && $(cat "$E2E_TMP/tavix.err") == "${EXPECT_ERR:-}" ]] ||
        fail "$what: status $EXIT_STATUS, stderr: $(head -c 600 "$E2E_TMP/tavix.err")"
    note "$what: the board played and Power ended it"
}

# The command line comes before a setting that would fail.
play_and_close "--soundfont over a bad setting" --soundfont "$SYSTEM_SF"
# A setting taken from the settings file's folder.
mkdir -p "$XDG_CONFIG_HOME/tavix/fonts"
ln -s "$SYSTEM_SF" "$XDG_CONFIG_HOME/tavix/fonts/piano.sf2"
printf '[sound]\nsoundfont=fonts/piano.sf2\n' >"$CONF"
play_and_close "a relative soundfont setting"
# A settings file that is not a small regular file is passed over with one line, and the board
# starts as without it: a FIFO with no writer (the start blocked for good) and a sparse 2 GB
# file (read whole into memory, 10 s and 4 GB).
rm -f "$CONF"
mkfifo "$CONF"
EXPECT_ERR="tavix: ignoring the settings file $CONF: it is a named pipe" play_and_close "a FIFO as the settings file"
rm -f "$CONF"
truncate -s 2G "$CONF"
EXPECT_ERR="tavix: ignoring the settings file $CONF: it is larger than 64 KiB" play_and_close "a 2 GB settings file"
rm -f "$CONF"
note "passed"
