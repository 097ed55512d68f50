#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The board on pure Wayland: a headless weston, no X server, a PulseAudio null sink. The board
# shows its octagon on the desktop, a pad press sounds the pad's note, a press on a black part
# during a game moves the window and is judged only once the move has ended (as on X11), and
# Power ends the program.
#
#   bash tests/e2e/wayland.sh build/default/app/tavix build/default/tests/weston/tavix-weston-input.so
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston.sh"
e2e_init_wayland wayland "${1:-}" "${2:-}" pulseaudio pactl parec pacat

e2e_start_pulse
e2e_start_weston "$MODULE"
REC=$E2E_TMP/sound.raw
e2e_start_recording "$REC"
# Seconds of sound recorded so far: a moment on the recording's own clock.
rec_now() { awk -v n="$(stat -c %s "$REC")" 'BEGIN { printf "%.3f", n / 88200 }'; }
# The notes heard from $1 s of the recording on: "ONSET NOTE" per line.
notes_from() {
    "$E2E_PY" "$E2E_DIR/pitch.py" notes "$REC" |
        awk -v from="$1" '$2 == "s" && $1 >= from { print $1, $NF }'
}
# Nothing sounds: the last $1 s of the recording are silent (a note's release included).
silent_for() { "$E2E_PY" "$E2E_DIR/pitch.py" quiet "$REC" "$1"; }

e2e_start_tavix
wl_wait_window 20
note "window mapped $(ms_between "$TAVIX_T0" "$(now)") ms after the start, at ($WX, $WY)"
[[ -z ${DISPLAY:-} ]] || fail "an X display is set: the test would not be pure Wayland"
[[ $WW -eq $BOARD_W && $WH -eq $BOARD_H ]] || fail "the window should be ${BOARD_W}x${BOARD_H}; it is ${WW}x${WH}"

# --- what the screen shows: the octagon on the desktop -----------------------------------
red_face_shown() {
    local c
    c=$(shot_patch "$(wl_shot painted)" $((WX + 94)) $((WY + 94)))
    (( 16#${c:0:2} > 2 * 16#${c:2:2} + 20 && 16#${c:0:2} > 2 * 16#${c:4:2} + 20 ))
}
WAIT_STEP=0.2 wait_for 10 red_face_shown || fail "the board did not paint its red pad within 10 s"
shot=$(wl_shot board)
for p in "5 5" "363 5" "5 362" "363 362"; do
    read -r x y <<<"$p"
    c=$(shot_pixel "$shot" $((WX + x)) $((WY + y)))
    [[ $c == "$WESTON_BACKGROUND" ]] || fail "the cut corner at board ($x, $y) should show the desktop ($WESTON_BACKGROUND); it shows $c"
done
for p in "184 0" "184 184" "0 184"; do
    read -r x y <<<"$p"
    c=$(shot_pixel "$shot" $((WX + x)) $((WY + y)))
    [[ -n $c && $c != "$WESTON_BACKGROUND" ]] || fail "board pixel ($x, $y) should show the board, not the desktop"
done

# --- a pad press sounds the pad's note (no game runs: red, note 36) ------------------------
t=$(rec_now)
wl_click_board 100 100
heard_red() { notes_from "$t" | grep -q ' 36$'; }
WAIT_STEP=0.2 wait_for 5 heard_red || fail "a press on the red pad should sound note 36; heard from ${t} s: $(notes_from "$t" | tr '\n' ' ')"
# The red note has died away before Start: the intro begins with the same note, and one still
# sounding would run into it as one note.
WAIT_STEP=0.1 wait_for 10 silent_for 0.3 || fail "the red pad's note should end; the recording is not silent 10 s later"

# --- a press on black during a game moves the window, and is judged after the move ---------
started=$(rec_now)
wl_click_board 207 183 # Start: the intro's nine notes, then the computer's first note, 3 s in all
turn_played() { [[ $(notes_from "$started" | wc -l) -ge 10 ]]; }
WAIT_STEP=0.3 wait_for 15 turn_played || fail "after Start the intro and the computer's note should sound; heard: $(notes_from "$started" | tr '\n' ' ')"
WAIT_STEP=0.1 wait_for 10 silent_for 0.3 || fail "the computer's note should end; the recording is not silent 10 s later"
X0=$WX Y0=$WY
wl_pointer $((WX + 184)) $((WY + 100)) # the black cross
wl_button press
pressed=$(rec_now)
for i in 1 2 3 4 5 6; do
    sleep 0.2
    wl_pointer $((X0 + 184 + 10 * i)) $((Y0 + 100 + 40 * i / 6))
done
wl_shot moving >/dev/null
released=$(rec_now)
wl_button release
# The press is judged now: the lose show or the computer's next turn sounds.
heard_after() { [[ -n $(notes_from "$pressed") ]]; }
WAIT_STEP=0.2 wait_for 5 heard_after || fail "after the move the press should be judged (a sound); none heard"
first=$(notes_from "$pressed" | head -n1)
note "held on black from ${pressed} s to ${released} s of the recording; the next sound: note ${first#* } at ${first%% *} s"
awk -v a="${first%% *}" -v r="$released" 'BEGIN { exit !(a >= r - 0.1) }' ||
    fail "the press on black was judged during the move: a sound at ${first%% *} s, the button released at ${released} s"
wl_window_of "$TAVIX_PID" || fail "the window is gone after the move"
[[ $WX -eq $((X0 + 60)) && $WY -eq $((Y0 + 40)) ]] ||
    fail "the move by (+60, +40) should take the window from ($X0, $Y0) to ($((X0 + 60)), $((Y0 + 40))); it is at ($WX, $WY)"
wl_shot moved >/dev/null

# --- Power ends the program (a press after the move reaches the board) ---------------------
WAIT_STEP=0.1 wait_for 15 silent_for 0.8 || fail "the lose show or the computer's turn should end; the recording is not silent 15 s later"
wl_click_board 207 163
wait_exit "$TAVIX_PID" 10 || fail "after Power the program should end; it still runs 10 s later"
[[ $EXIT_STATUS -eq 0 ]] || fail "after Power the program should end with status 0; it ended with $EXIT_STATUS (stderr: $(head -c 300 "$E2E_TMP/tavix.err"))"
note "passed"
