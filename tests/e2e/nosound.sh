#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# No sound output at all: no sound server (PULSE_SERVER names a socket that does not exist,
# the runtime folder is empty) and no sound card (ALSA's default device is one that cannot
# exist). The program must end at once with a failure status and one line on stderr, and
# never map a window.
#
#   bash tests/e2e/nosound.sh build/default/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init nosound "${1:-}"

e2e_start_x

e2e_watch_maps
MAPS_BEFORE=$(maps_seen)

export PULSE_SERVER=unix:/nonexistent
# A card of its own that cannot be found, also on a machine that has a sound card.
printf 'pcm.!default { type hw card 99 }\nctl.!default { type hw card 99 }\n' >"$E2E_TMP/asound.conf"
export ALSA_CONFIG_PATH=$E2E_TMP/asound.conf
export JACK_NO_START_SERVER=1

e2e_start_tavix
wait_exit "$TAVIX_PID" 10 ||
    fail "without any sound output the program should end at once; it still runs 10 s later$(window_gone || echo ', with its window on the screen')"
note "ended $(ms_between "$TAVIX_T0" "$EXIT_T") ms after the start, status $EXIT_STATUS"
sleep 0.2
[[ $EXIT_STATUS -ne 0 ]] || fail "without any sound output the program should fail; it ended with status 0"

lines=$(wc -l <"$E2E_TMP/tavix.err")
hits=$(grep -c 'no MIDI output could be opened' "$E2E_TMP/tavix.err")
[[ $hits -eq 1 && $lines -eq 1 ]] ||
    fail "stderr should hold one line saying 'no MIDI output could be opened'; it holds $lines line(s): $(head -c 600 "$E2E_TMP/tavix.err")"
note "stderr: $(cat "$E2E_TMP/tavix.err")"

MAPS_AFTER=$(maps_seen)
[[ $MAPS_AFTER -eq $MAPS_BEFORE ]] ||
    fail "the program should map no window; $((MAPS_AFTER - MAPS_BEFORE)) got mapped: $(tail -n +1 "$E2E_TMP/maps.log" | tr '\n' ' ')"
note "passed"
