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
