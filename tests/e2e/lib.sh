# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shared set-up for the end-to-end tests: a private X server (Xvfb, with a painted root and
# openbox), a private PulseAudio server with a null sink to record from, the program itself,
# and helpers to click, look and wait. Source it, then call e2e_init.
#
# Everything a test starts lives in one temporary folder and is stopped by its PID when the
# script exits, whatever the reason. Screenshots go to that folder, and are also copied to
# $TAVIX_SHOTS_DIR when it is set.

SCREEN_W=1280
SCREEN_H=1024
ROOT_COLOUR='#12ab34'
BOARD_W=369
BOARD_H=368

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_PIDS=()

# Python with numpy (the system one; a python3 first on PATH may lack it).
E2E_PY=
for candidate in /usr/bin/python3 python3; do
    if command -v "$candidate" >/dev/null && "$candidate" -c 'import numpy' 2>/dev/null; then
        E2E_PY=$candidate
        break
    fi
done

note() { printf '%s: %s\n' "$E2E_NAME" "$*"; }

fail() {
    printf '%s: FAIL: %s\n' "$E2E_NAME" "$*" >&2
    exit 1
}

now() { date +%s.%N; }

# Milliseconds from $1 to $2 (both from `now`).
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%d", (b - a) * 1000 }'; }

# Remember a background process so that the exit trap stops it.
track_pid() { E2E_PIDS+=("$1"); }

stop_pid() {
    local pid=$1 i
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null
    for i in $(seq 30); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

e2e_cleanup() {
    local status=$? i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        stop_pid "${E2E_PIDS[i]}"
    done
    if [[ $status -ne 0 && -n ${E2E_TMP:-} ]]; then
        printf '%s: logs and screenshots kept in %s\n' "$E2E_NAME" "$E2E_TMP" >&2
    elif [[ -n ${E2E_TMP:-} && -z ${E2E_KEEP:-} ]]; then
        rm -rf -- "$E2E_TMP"
    fi
    exit "$status"
}

# e2e_init NAME PROGRAM: check the tools, make the private folders, set the exit trap.
e2e_init() {
    E2E_NAME=$1
    TAVIX=${2:-}
    [[ -n $TAVIX ]] || fail "usage: $0 PATH-TO-TAVIX"
    [[ -x $TAVIX ]] || fail "program not found or not executable: $TAVIX"
    TAVIX=$(cd "$(dirname "$TAVIX")" && pwd)/$(basename "$TAVIX")
    local tool
    for tool in Xvfb openbox xdotool xwininfo xprop xdpyinfo import convert display \
                pulseaudio pactl parec pacat; do
        command -v "$tool" >/dev/null || fail "needed tool not installed: $tool"
    done
    [[ -n $E2E_PY ]] || fail "needed: python3 with numpy (Debian package python3-numpy)"
    e2e_private_session "$E2E_NAME"
    # A desktop session has its bus: the board takes its name there.
    e2e_start_session_bus
}

# e2e_private_session NAME: a private folder, home and runtime folder for everything started
# from now on, and the exit trap that stops it all; the benchmarks use it too.
e2e_private_session() {
    E2E_NAME=$1
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tavix-e2e-$E2E_NAME.XXXXXX")
    chmod 700 "$E2E_TMP"
    mkdir -m 700 "$E2E_TMP/run" "$E2E_TMP/home" "$E2E_TMP/shots"
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    # A limit on the whole script (E2E_TIME_LIMIT seconds, 150 unless set), so that a wait that
    # never ends fails the test with a reason instead of stalling it.
    trap 'fail "still running after ${E2E_TIME_LIMIT:-150} s: stopped"' USR1
    local script=$$
    (
        trap 'kill "$timer" 2>/dev/null; exit 0' TERM
        sleep "${E2E_TIME_LIMIT:-150}" &
        timer=$!
        wait "$timer" && kill -USR1 "$script"
    ) &
    track_pid $!
    # Nothing of the user's session may leak in, nor anything of ours out.
    export HOME=$E2E_TMP/home
    export XDG_RUNTIME_DIR=$E2E_TMP/run
    export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
    unset PULSE_SERVER PULSE_SINK PULSE_SOURCE WAYLAND_DISPLAY QT_QPA_PLATFORM SDL_AUDIODRIVER AUDIODEV \
        DBUS_SESSION_BUS_ADDRESS
    export PYTHONDONTWRITEBYTECODE=1   # no __pycache__ beside the scripts
    # The program's own English, whatever language the person running the tests reads: the C
    # locale, in which the program ignores LANGUAGE as gettext does (tests/e2e/languages.sh sets
    # a language per command).
    export LC_ALL=C
    unset LANGUAGE LC_MESSAGES
    cd "$E2E_TMP" || fail "cannot enter $E2E_TMP"
}

# Poll until a command succeeds: wait_for TIMEOUT_S COMMAND... (every $WAIT_STEP s, 0.02 if
# not set).
wait_for() {
    local timeout=$1
    shift
    local deadline
    deadline=$(awk -v t="$(now)" -v d="$timeout" 'BEGIN { printf "%.3f", t + d }')
    while ! "$@"; do
        if awk -v t="$(now)" -v d="$deadline" 'BEGIN { exit !(t > d) }'; then
            return 1
        fi
        sleep "${WAIT_STEP:-0.02}"
    done
    return 0
}

# Xvfb on a display number it picks itself (no clash with parallel runs), the root painted
# in ROOT_COLOUR, and openbox managing the windows.
e2e_start_x() {
    Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp -noreset \
        3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
    track_pid $!
    wait_for 10 test -s "$E2E_TMP/display" || fail "Xvfb did not start (see $E2E_TMP/xvfb.log)"
    export DISPLAY=:$(head -n1 "$E2E_TMP/display")
    wait_for 10 xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer"
    # xsetroot does not paint Xvfb's root; ImageMagick's display does.
    convert -size "${SCREEN_W}x${SCREEN_H}" "xc:$ROOT_COLOUR" "$E2E_TMP/root.png"
    display -window root "$E2E_TMP/root.png" >/dev/null 2>&1
    # The window manager (E2E_WM_PID): openbox, or E2E_WM (kwin_x11, mutter) as the desktop tests
    # choose.
    case ${E2E_WM:-openbox} in
    openbox) openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 & ;;
    kwin_x11) e2e_start_session_bus; kwin_x11 --replace >"$E2E_TMP/wm.log" 2>&1 & ;;
    mutter) e2e_start_session_bus; mutter --x11 --replace >"$E2E_TMP/wm.log" 2>&1 & ;;
    *) fail "unknown window manager E2E_WM=$E2E_WM" ;;
    esac
    E2E_WM_PID=$!
    track_pid $E2E_WM_PID
    wait_for 10 wm_running || fail "${E2E_WM:-openbox} did not start (see $E2E_TMP/wm.log)"
}

# A display number that no X server holds now: no lock file, no socket in /tmp/.X11-unix and
# none of that name in the abstract namespace. Picked at random from 1000 to 29999, away from
# the low numbers servers take (Xvfb -displayfd counts up from 0).
e2e_unused_display() {
    local n i
    for i in $(seq 50); do
        n=$((1000 + RANDOM % 29000))
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
        printf ':%s\n' "$n"
        return 0
    done
    fail "found no unused display number"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A PulseAudio server in the private runtime folder with one null sink, "cap", as default.
e2e_start_pulse() {
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
        --realtime=no --high-priority=no --log-target=stderr \
        -L "module-null-sink sink_name=cap" \
        -L "module-native-protocol-unix auth-anonymous=1" >"$E2E_TMP/pulse.log" 2>&1 &
    track_pid $!
    wait_for 10 pactl info >/dev/null 2>&1 || fail "PulseAudio did not start (see $E2E_TMP/pulse.log)"
    pactl set-default-sink cap || fail "cannot make the null sink the default"
}

# PipeWire with its PulseAudio service instead (for the benches; needs the packages pipewire,
# pipewire-pulse, wireplumber and dbus-daemon): a session bus of its own, the daemon, the
# session manager, the service, and a null sink "cap" as the default. E2E_PIDS[-1] is then
# pipewire-pulse, whose CPU a bench reports as the server's.
e2e_start_pipewire() {
    local tool
    for tool in dbus-daemon pipewire wireplumber pipewire-pulse; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (apt install pipewire pipewire-pulse wireplumber dbus-daemon)"
    done
    e2e_start_session_bus
    pipewire >"$E2E_TMP/pipewire.log" 2>&1 &
    track_pid $!
    wait_for 5 test -S "$E2E_TMP/run/pipewire-0" || fail "PipeWire did not start (see $E2E_TMP/pipewire.log)"
    wireplumber >"$E2E_TMP/wireplumber.log" 2>&1 &
    track_pid $!
    pipewire-pulse >"$E2E_TMP/pipewire-pulse.log" 2>&1 &
    track_pid $!
    wait_for 10 pactl info >/dev/null 2>&1 || fail "pipewire-pulse did not start (see $E2E_TMP/pipewire-pulse.log)"
    pactl load-module module-null-sink sink_name=cap >/dev/null || fail "cannot make the null sink"
    wait_for 5 pactl set-default-sink cap || fail "cannot make the null sink the default"
}

# The bench program NAME (bench/NAME.cpp): PATH when given, else built now with the default
# preset. Prints its full path.
e2e_bench_program() {
    local name=$1 given=${2:-} root
    if [[ -n $given ]]; then
        realpath "$given"
        return
    fi
    root=$(cd "$E2E_DIR/../.." && pwd)
    cmake --preset default -S "$root" >/dev/null &&
        cmake --build --preset default --target "$name" >&2 &&
        echo "$root/build/default/bench/$name"
}

# A null sink renders only while some stream plays into it: a stream of zeros keeps it
# running, as a sound card's period would. For its first second or so it renders ahead, and
# what plays then reaches its monitor late.
e2e_keep_sink_running() {
    pacat --playback -d cap --format=s16le --rate=44100 --channels=1 --raw --latency-msec=20 \
        </dev/zero >/dev/null 2>"$E2E_TMP/pacat.log" &
    track_pid $!
    wait_for 5 sink_running || fail "the null sink does not run (see $E2E_TMP/pacat.log)"
}

# Record what the sink plays: raw s16le, 44100 Hz, mono, to $1. Sets REC_PID. The recording
# counts as started once it grows (e2e_keep_sink_running); from then on it follows the clock,
# silences included.
e2e_start_recording() {
    REC_FILE=$1
    e2e_keep_sink_running
    parec -d cap.monitor --format=s16le --rate=44100 --channels=1 --raw --latency-msec=20 \
        >"$REC_FILE" 2>"$E2E_TMP/parec.log" &
    REC_PID=$!
    track_pid "$REC_PID"
    # 0.3 s of sound recorded
    wait_for 10 file_size_at_least "$REC_FILE" 26460 ||
        fail "parec records nothing (see $E2E_TMP/parec.log)"
}

file_size_at_least() { [[ -f $1 && $(stat -c %s "$1") -ge $2 ]]; }

sink_running() { pactl list short sinks 2>/dev/null | grep -q 'RUNNING'; }

# Start the program in the background, with the arguments given: sets TAVIX_PID and TAVIX_T0
# (the moment of the start).
e2e_start_tavix() {
    TAVIX_T0=$(now)
    "$TAVIX" "$@" >"$E2E_TMP/tavix.out" 2>"$E2E_TMP/tavix.err" &
    TAVIX_PID=$!
    track_pid "$TAVIX_PID"
}

# The program's visible window, or nothing.
tavix_window() { xdotool search --onlyvisible --pid "$TAVIX_PID" 2>/dev/null | head -n1; }

# Wait until the program maps its window: sets WIN and TAVIX_MAPPED (when it was first seen).
e2e_wait_window() {
    local timeout=${1:-20} deadline
    deadline=$(awk -v t="$(now)" -v d="$timeout" 'BEGIN { printf "%.3f", t + d }')
    WIN=
    while [[ -z $WIN ]]; do
        if ! kill -0 "$TAVIX_PID" 2>/dev/null; then
            wait "$TAVIX_PID"
            fail "the program ended (status $?) before showing its window; stderr: $(head -c 600 "$E2E_TMP/tavix.err")"
        fi
        if awk -v t="$(now)" -v d="$deadline" 'BEGIN { exit !(t > d) }'; then
            fail "no visible window of the program within ${timeout} s"
        fi
        WIN=$(tavix_window)
        [[ -n $WIN ]] || sleep 0.005
    done
    TAVIX_MAPPED=$(now)
}

# The window's position and size on the screen: sets WX WY WW WH.
e2e_geometry() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
}

# Wait until the board has painted: the red pad's face is neither the root colour nor black.
e2e_wait_painted() {
    wait_for 10 board_painted || fail "the board did not paint within 10 s (red face: $(patch_colour $((WX + 94)) $((WY + 94))))"
}

# The program started with the given arguments, its board mapped and painted (TAVIX_PID, WIN
# and its geometry set).
e2e_show_board() {
    e2e_start_tavix "$@"
    e2e_wait_window 20
    e2e_geometry
    e2e_wait_painted
}

# The stage most tests begin with: X with openbox, the sound server, and the board shown.
e2e_start_board() {
    e2e_start_x
    e2e_start_pulse
    e2e_show_board "$@"
}

board_painted() {
    local c
    c=$(patch_colour $((WX + 94)) $((WY + 94)))
    [[ -n $c && $c != "${ROOT_COLOUR#\#}" && $c != 000000 ]]
}

# frame_colour_is LOOK RRGGBB: the mean colour of the frame's band is that theme's: chrome, dark
# charcoal, or black.
frame_colour_is() {
    local c=$2 r g b
    [[ -n $c ]] || return 1
    r=$((16#${c:0:2})) g=$((16#${c:2:2})) b=$((16#${c:4:2}))
    case $1 in
    classic) ((r > 120 && g > 120 && b > 120)) ;;
    modern) ((r >= 30 && r <= 90 && b >= r && b <= 100)) ;;
    high-contrast) [[ $c == 000000 ]] ;;
    *) return 1 ;;
    esac
}

# The mean colour of the 12 x 12 screen pixels from X, Y as rrggbb.
patch_colour() {
    import -window root -crop "12x12+$1+$2" +repage miff:- 2>/dev/null |
        convert miff:- -scale '1x1!' -depth 8 txt:- 2>/dev/null |
        awk 'NR == 2 { for (i = 1; i <= NF; i++) if ($i ~ /^#/) { print tolower(substr($i, 2, 6)); exit } }'
}

# Colour of one pixel of a screenshot file: shot_pixel FILE X Y.
shot_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null |
        awk 'NR == 2 { for (i = 1; i <= NF; i++) if ($i ~ /^#/) { print tolower(substr($i, 2, 6)); exit } }'
}

# A screenshot of the whole screen: e2e_shot NAME; prints the file's path.
e2e_shot() {
    local file=$E2E_TMP/shots/$1.png
    import -window root "$file" || fail "screenshot failed"
    if [[ -n ${TAVIX_SHOTS_DIR:-} ]]; then
        mkdir -p "$TAVIX_SHOTS_DIR" && cp "$file" "$TAVIX_SHOTS_DIR/$E2E_NAME-$1.png"
    fi
    printf '%s\n' "$file"
}

# Move the pointer and wait until it is there. (xdotool's --sync waits for a motion, and so
# forever when the pointer is there already.)
move_to() {
    xdotool mousemove "$1" "$2" || fail "xdotool mousemove failed"
    wait_for 5 pointer_at "$1" "$2" || fail "the pointer did not get to ($1, $2)"
}

pointer_at() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell 2>/dev/null)"
    [[ ${X:-} -eq $1 && ${Y:-} -eq $2 ]]
}

# Press and release a mouse button at a screen point, holding it 60 ms: click_at X Y [BUTTON].
click_at() {
    move_to "$1" "$2"
    xdotool mousedown "${3:-1}"
    sleep 0.06
    xdotool mouseup "${3:-1}"
}

# Drag with the left button from a screen point by (DX, DY) in six steps, as a hand does, and
# release: drag_by X Y DX DY.
drag_by() {
    local i
    move_to "$1" "$2"
    xdotool mousedown 1
    sleep 0.1
    for i in 1 2 3 4 5 6; do
        move_to $(($1 + $3 * i / 6)) $(($2 + $4 * i / 6))
        sleep 0.03
    done
    sleep 0.2
    xdotool mouseup 1
}

# The same at a board pixel: click_board X Y [BUTTON].
click_board() { click_at $((WX + $1)) $((WY + $2)) "${3:-1}"; }

# Wait for a process to end: wait_exit PID TIMEOUT_S; sets EXIT_STATUS and EXIT_T, or returns
# 1 if it is still running then.
wait_exit() {
    local pid=$1 timeout=$2
    wait_for "$timeout" not_running "$pid" || return 1
    EXIT_T=$(now)
    wait "$pid" 2>/dev/null
    EXIT_STATUS=$?
    return 0
}

not_running() { ! kill -0 "$1" 2>/dev/null; }

file_lines_at_least() { [[ -f $1 && $(wc -l <"$1") -ge $2 ]]; }

# Write down every window mapped on the display from now on, in $E2E_TMP/maps.log; a test
# window is mapped first, so that the watcher is known to see windows. maps_seen counts them.
e2e_watch_maps() {
    "$E2E_PY" "$E2E_DIR/xprobe.py" maps >"$E2E_TMP/maps.log" 2>&1 &
    track_pid $!
    wait_for 10 grep -q ready "$E2E_TMP/maps.log" || fail "the map watcher did not start: $(cat "$E2E_TMP/maps.log")"
    "$E2E_PY" "$E2E_DIR/xprobe.py" witness 0 0 10 10 >"$E2E_TMP/witness.log" 2>&1 &
    local witness=$!
    track_pid $witness
    wait_for 10 grep -q ready "$E2E_TMP/witness.log" || fail "the test window did not start: $(cat "$E2E_TMP/witness.log")"
    wait_for 5 grep -q '^map' "$E2E_TMP/maps.log" || fail "the map watcher did not see a test window being mapped"
    stop_pid $witness
    sleep 0.2
}

maps_seen() { grep -c '^map' "$E2E_TMP/maps.log"; }

# No visible window of the (last started) program is left.
window_gone() { [[ -z $(xdotool search --onlyvisible --pid "$TAVIX_PID" 2>/dev/null) ]]; }

# The pad lights seen in $E2E_TMP/pads.log (written by `xprobe.py pads`): "on off pads" lines.
lights() { "$E2E_PY" "$E2E_DIR/xprobe.py" lit "$E2E_TMP/pads.log"; }
lights_count() { lights | awk -v t="$1" '$1 >= t' | wc -l; }
# true once N lights have begun since time T and the last of them has gone out (a later
# sample shows it dark)
lights_done() {
    local t=$1 n=$2 last
    [[ $(lights_count "$t") -ge $n ]] || return 1
    last=$(lights | awk -v t="$t" '$1 >= t' | sed -n "${n}p" | awk '{ print $2 }')
    awk -v l="$last" -v n="$(tail -n1 "$E2E_TMP/pads.log" | awk '{ print $1 }')" 'BEGIN { exit !(n > l + 0.02) }'
}
lights_begun() { [[ $(lights_count "$1") -ge $2 ]]; }
# The pads of the lights since time T, space-separated: "R B BGRY ...".
lights_since() { lights | awk -v t="$1" '$1 >= t { printf "%s ", $3 }'; }

# Sample the board window's pad faces into $E2E_TMP/pads.log until the end.
e2e_start_pad_sampler() {
    nice -n 10 "$E2E_PY" "$E2E_DIR/xprobe.py" pads "$WIN" >"$E2E_TMP/pads.log" 2>"$E2E_TMP/xprobe.err" &
    track_pid $!
    wait_for 10 file_lines_at_least "$E2E_TMP/pads.log" 20 || fail "the pad sampler does not run: $(head -c 300 "$E2E_TMP/xprobe.err")"
}

# True when window $1 has the keyboard focus and is the window manager's active window.
has_focus() {
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]] &&
        xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -qi "# $(printf '0x%x' "$1")\$"
}

# A private session bus with the accessibility bus on it, as a desktop session has, and Qt
# told to serve assistive technology. Needs dbus-daemon, at-spi2-core and, for atspi.py,
# python3-gi with gir1.2-atspi-2.0.
e2e_start_a11y() {
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
        fail "needed: python3-gi and gir1.2-atspi-2.0"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_TMP/dbus.address" \
        >"$E2E_TMP/dbus.log" 2>&1 &
    track_pid $!
    wait_for 10 test -s "$E2E_TMP/dbus.address" || fail "the session bus did not start (see $E2E_TMP/dbus.log)"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_TMP/dbus.address")
    export DBUS_SESSION_BUS_ADDRESS
    # Qt waits for the accessibility bus to appear rather than starting it; a desktop session
    # starts it, and so does asking for its address. It ends with the session bus.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
        fail "the accessibility bus did not start (at-spi2-core installed?)"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The AT-SPI reader: atspi TREE|PRESS ... (see atspi.py).
atspi() { /usr/bin/python3 "$E2E_DIR/atspi.py" "$@"; }
# Its listener in the background, writing to FILE, stopped at the end: atspi_watch PID FILE.
# (The python process itself is tracked: a backgrounded function would be a subshell, and
# the listener would outlive it.)
atspi_watch() {
    /usr/bin/python3 "$E2E_DIR/atspi.py" watch "$1" >"$2" 2>&1 &
    track_pid $!
}

# --- GNOME's and KDE's compositors (tests/e2e/kwin.sh, tests/e2e/mutter.sh) ----------------

# A session bus of its own in the runtime folder, as a desktop session has, once (e2e_init starts
# it): DBUS_SESSION_BUS_ADDRESS names it, E2E_BUS_PID is the daemon. What it starts by itself
# (a service named in $XDG_DATA_HOME/dbus-1/services) sees its environment: set that with
# dbus-update-activation-environment.
e2e_start_session_bus() {
    [[ -S $XDG_RUNTIME_DIR/bus ]] && return 0
    command -v dbus-daemon >/dev/null || fail "needed: dbus-daemon (Debian package dbus-daemon)"
    dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --nofork --nopidfile >"$E2E_TMP/dbus.log" 2>&1 &
    E2E_BUS_PID=$!
    track_pid $E2E_BUS_PID
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
    wait_for 5 test -S "$XDG_RUNTIME_DIR/bus" || fail "the session bus did not start (see $E2E_TMP/dbus.log)"
}

# The process that owns the name $1 on the session bus, or nothing.
bus_owner_pid() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$1" 2>/dev/null | sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}

# KWin as a headless Wayland compositor of SCREEN_W x SCREEN_H device pixels at scale $1, on
# the socket tavix-kwin (WAYLAND_DISPLAY is set): sets KWIN_PID. The installed kwin_wayland
# carries a file capability that a container refuses to run with; a copy has none (its name
# must stay kwin_wayland). Fake input and screenshots are granted without asking.
e2e_start_kwin_wayland() {
    local scale=$1
    command -v kwin_wayland >/dev/null || fail "needed: kwin_wayland (Debian package kwin-wayland)"
    e2e_start_session_bus
    mkdir -p "$E2E_TMP/bin"
    [[ -x $E2E_TMP/bin/kwin_wayland ]] || cp "$(command -v kwin_wayland)" "$E2E_TMP/bin/kwin_wayland"
    rm -f "$XDG_RUNTIME_DIR/tavix-kwin" "$XDG_RUNTIME_DIR/tavix-kwin.lock"
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 QT_LOGGING_RULES="kwin_scripting=true" \
        "$E2E_TMP/bin/kwin_wayland" --virtual --width "$SCREEN_W" --height "$SCREEN_H" --scale "$scale" \
        --socket tavix-kwin --no-lockscreen >"$E2E_TMP/kwin.log" 2>&1 &
    KWIN_PID=$!
    track_pid $KWIN_PID
    wait_for 10 test -S "$XDG_RUNTIME_DIR/tavix-kwin" || fail "KWin did not start (see $E2E_TMP/kwin.log)"
    wait_for 10 gdbus introspect --session --dest org.kde.KWin --object-path /Scripting >/dev/null 2>&1 ||
        fail "KWin's scripting does not answer (see $E2E_TMP/kwin.log)"
    export WAYLAND_DISPLAY=tavix-kwin
    unset DISPLAY
}

# KWin's view of its windows, one line each: "APP skipTaskbar=B active=B x y w h" (logical
# pixels), from a script run inside KWin that prints to KWin's log.
kwin_windows() {
    local script KWIN_PROBES
    KWIN_PROBES=$(date +%s%N) # a name of its own each time, also when called in a subshell
    script=$E2E_TMP/probe$KWIN_PROBES.js
    cat >"$script" <<JS
var cs = workspace.clientList();
for (var i = 0; i < cs.length; i++) {
    var g = cs[i].frameGeometry;
    print("tavixprobe$KWIN_PROBES " + cs[i].resourceClass + " skipTaskbar=" + cs[i].skipTaskbar +
          " active=" + cs[i].active + " " + g.x + " " + g.y + " " + g.width + " " + g.height);
}
print("tavixprobe$KWIN_PROBES end");
JS
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$script" "tavixprobe$KWIN_PROBES" >/dev/null || return 1
    gdbus call --session --dest org.kde.KWin --object-path /Scripting --method org.kde.kwin.Scripting.start >/dev/null ||
        return 1
    wait_for 5 grep -q "tavixprobe$KWIN_PROBES end" "$E2E_TMP/kwin.log" || return 1
    grep "tavixprobe$KWIN_PROBES " "$E2E_TMP/kwin.log" | grep -v ' end$' | sed 's/^.*tavixprobe[0-9]* //'
    rm -f "$script"
}

# KWin's line for the board (app id org.tavix.Tavix), when it has one.
kwin_board() { kwin_windows | grep '^org.tavix.Tavix '; }

# A launcher window on the Wayland display, as a desktop's launcher is: it takes the focus and
# obtains an xdg-activation token (LAUNCHER_TOKEN); "leave"/"enter" lines follow in
# $E2E_TMP/launcher.out as it loses and regains the focus. Sets LAUNCHER_PID.
e2e_start_wayland_launcher() {
    local client=$1
    rm -f "$E2E_TMP/launcher.in"
    mkfifo -m 600 "$E2E_TMP/launcher.in"
    "$client" launcher <"$E2E_TMP/launcher.in" >"$E2E_TMP/launcher.out" 2>&1 &
    LAUNCHER_PID=$!
    track_pid $LAUNCHER_PID
    exec {LAUNCHER_FD}>"$E2E_TMP/launcher.in"
    wait_for 10 grep -q '^token ' "$E2E_TMP/launcher.out" ||
        fail "the launcher obtained no activation token: $(head -c 300 "$E2E_TMP/launcher.out")"
    LAUNCHER_TOKEN=$(awk '/^token / { print $2; exit }' "$E2E_TMP/launcher.out")
}

# The desktop entry and the bus's service file as a desktop installs them, in the private
# $XDG_DATA_HOME, both naming the program under test ($TAVIX): sets DESKTOP_ENTRY. The bus starts
# the board with the environment it was given (dbus-update-activation-environment, done here for
# the display, the sound server and the platform).
e2e_install_entry() {
    local apps=$XDG_DATA_HOME/applications services=$XDG_DATA_HOME/dbus-1/services
    mkdir -p "$apps" "$services"
    DESKTOP_ENTRY=$apps/org.tavix.Tavix.desktop
    sed "s|^Exec=tavix\$|Exec=$TAVIX|" "$E2E_DIR/../../data/org.tavix.Tavix.desktop" >"$DESKTOP_ENTRY"
    sed "s|@TAVIX_EXEC@|$TAVIX|" "$E2E_DIR/../../data/org.tavix.Tavix.service.in" >"$services/org.tavix.Tavix.service"
    dbus-update-activation-environment DISPLAY XAUTHORITY WAYLAND_DISPLAY XDG_RUNTIME_DIR HOME XDG_DATA_HOME \
        XDG_CONFIG_HOME XDG_CACHE_HOME XDG_CURRENT_DESKTOP QT_QPA_PLATFORM PULSE_SERVER 2>/dev/null
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.ReloadConfig >/dev/null || fail "the session bus did not read the service file"
}

# GIO's launcher (giolaunch.py): a GTK window that takes the focus; gio_launch launches the
# desktop entry through GIO with GDK's launch context, as GNOME's launchers do. "leave" and
# "enter" lines follow in $E2E_TMP/gio.out. Needs python3-gi with gir1.2-gtk-3.0. Sets GIO_PID.
e2e_start_gio_launcher() {
    /usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "3.0")' 2>/dev/null ||
        fail "needed: python3-gi and gir1.2-gtk-3.0"
    rm -f "$E2E_TMP/gio.in"
    mkfifo -m 600 "$E2E_TMP/gio.in"
    /usr/bin/python3 "$E2E_DIR/giolaunch.py" "$DESKTOP_ENTRY" <"$E2E_TMP/gio.in" >"$E2E_TMP/gio.out" 2>&1 &
    GIO_PID=$!
    track_pid $GIO_PID
    exec {GIO_FD}>"$E2E_TMP/gio.in"
    wait_for 10 grep -q '^focus' "$E2E_TMP/gio.out" || fail "the GIO launcher did not get the focus: $(head -c 300 "$E2E_TMP/gio.out")"
}

gio_launch() {
    local launched
    launched=$(grep -c '^launched' "$E2E_TMP/gio.out")
    echo launch >&"$GIO_FD"
    wait_for 10 bash -c "[[ \$(grep -c '^launched' '$E2E_TMP/gio.out') -gt $launched ]]" ||
        fail "GIO did not launch the entry: $(tail -c 300 "$E2E_TMP/gio.out")"
}

e2e_stop_gio_launcher() {
    exec {GIO_FD}>&-
    stop_pid "$GIO_PID"
}

# X11's scale for Qt: Xft.dpi in the root's resources (96 is scale 1), as desktops set it.
e2e_set_xft_dpi() { xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$1"; }

# The board under the X11 window manager E2E_WM (on Xvfb, or an X server already there, then
# with E2E_ROOTLESS set for Xwayland) at
# Xft.dpi $1 (default 96): centred and off the taskbar, with the keys at once; a drag from the
# black cross moves it by the pointer's travel (at most $2 px off, default 0); after another
# window took the focus a second launch gives the board the focus back, maps nothing and ends
# with status 0, and so does GIO's launch of the desktop entry (e2e_install_entry first); Ctrl+Q
# ends the board with status 0. Notes one line of what it saw.
e2e_x11_desktop_cell() {
    local dpi=${1:-96} slack=${2:-0} cell first x0 y0 dx dy
    cell="${E2E_WM:-openbox} X11 at Xft.dpi $dpi"
    [[ -n ${DISPLAY:-} ]] && xdpyinfo >/dev/null 2>&1 || e2e_start_x
    e2e_set_xft_dpi "$dpi"
    e2e_start_tavix
    e2e_wait_window 20
    e2e_geometry
    # A rootless Xwayland has no screen to read back.
    [[ -n ${E2E_ROOTLESS:-} ]] || e2e_wait_painted
    first=$TAVIX_PID
    # The X screen's size (under a fractional scale Xwayland's is the logical one).
    local sw sh
    read -r sw sh <<<"$(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')"
    (( WX - (sw - WW) / 2 <= 1 && (sw - WW) / 2 - WX <= 1 && WY - (sh - WH) / 2 <= 1 && (sh - WH) / 2 - WY <= 1 )) ||
        fail "$cell: the board should be centred; it is at $WX,$WY (${WW}x$WH) on ${sw}x$sh"
    off_taskbar() { xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
    wait_for 2 off_taskbar || fail "$cell: the board should be off the taskbar: $(xprop -id "$WIN" _NET_WM_STATE)"
    wait_for 3 has_focus "$WIN" || fail "$cell: the board should have the keys as it appears"

    # Crisp at a whole scale: the red pad's face and rim (logical 60..149 x 90..149) as the
    # picture set for the scale has them, pixel for pixel, in what the window holds; at 1.5 the
    # red pad drawn from the 2x set.
    local scale=$((dpi / 96)) crisp=
    if (( dpi % 96 == 0 )); then
        local set=red_unlit.png differ
        (( scale > 1 )) && set=red_unlit@${scale}x.png
        import -window "$WIN" "$E2E_TMP/cell.png" 2>/dev/null
        convert "$E2E_TMP/cell.png" -crop "$((scale * 90))x$((scale * 60))+$((scale * 60))+$((scale * 90))" +repage \
            "$E2E_TMP/cell-screen.png"
        convert "$E2E_DIR/../../board/art/$set" -crop "$((scale * 90))x$((scale * 60))+$((scale * 60))+$((scale * 90))" \
            +repage "$E2E_TMP/cell-set.png"
        differ=$(compare -metric AE "$E2E_TMP/cell-screen.png" "$E2E_TMP/cell-set.png" null: 2>&1)
        [[ $differ == 0 ]] || fail "$cell: the red pad should show $set pixel for pixel; $differ pixels differ"
        crisp=", the window holds $set pixel for pixel"
    elif (( dpi == 144 )); then
        import -window "$WIN" "$E2E_TMP/cell.png" 2>/dev/null
        pad_from_larger "$E2E_TMP/cell.png" "$cell"
        crisp=", the red pad $PAD_SEEN"
    fi

    # The black cross at (184, 100) logical, moved by 60, 40 device pixels.
    x0=$WX y0=$WY
    drag_by $((WX + 184 * WW / BOARD_W)) $((WY + 100 * WH / BOARD_H)) 60 40
    sleep 0.3
    e2e_geometry
    dx=$((WX - x0 - 60)) dy=$((WY - y0 - 40))
    (( ${dx#-} <= slack && ${dy#-} <= slack )) ||
        fail "$cell: a drag by (60, 40) moved the board by ($((WX - x0)), $((WY - y0)))"

    xmessage -geometry 300x200+20+20 "another window" >/dev/null 2>&1 &
    local other_pid=$!
    track_pid $other_pid
    wait_for 5 bash -c '[[ -n $(xdotool search --onlyvisible --class xmessage 2>/dev/null) ]]' ||
        fail "$cell: the other window did not appear"
    local other
    other=$(xdotool search --onlyvisible --class xmessage | head -n1)
    xdotool windowactivate --sync "$other" >/dev/null 2>&1
    wait_for 3 has_focus "$other" || fail "$cell: the other window did not take the focus: the check cannot work"
    # Started as a launcher starts it: a startup id with the time of the click that launched it.
    local stamp
    stamp=$("$E2E_PY" "$E2E_DIR/xprobe.py" servertime) || fail "$cell: cannot read the X server's time"
    DESKTOP_STARTUP_ID="tavix-test-$$-launcher_TIME$stamp" "$TAVIX" >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" &
    local second=$!
    track_pid $second
    wait_exit "$second" 10 || fail "$cell: a second launch should end at once"
    [[ $EXIT_STATUS -eq 0 ]] || fail "$cell: a second launch should end with status 0: $(head -c 300 "$E2E_TMP/second.err")"
    wait_for 3 has_focus "$WIN" || fail "$cell: a second launch should give the board the focus; it is on $(xdotool getwindowfocus)"
    [[ $(xdotool search --onlyvisible --pid "$second" 2>/dev/null | wc -l) -eq 0 ]] ||
        fail "$cell: a second launch should map no window"
    stop_pid "$other_pid"
    # GIO's launcher, an X11 window with the focus, launches the DBusActivatable entry: GIO calls
    # Activate with the startup id it made, and the board comes back to the front.
    local gio
    [[ -n ${DESKTOP_ENTRY:-} ]] || e2e_install_entry
    GDK_BACKEND=x11 NO_AT_BRIDGE=1 e2e_start_gio_launcher
    gio=$(xdotool search --onlyvisible --pid "$GIO_PID" 2>/dev/null | head -n1)
    [[ -n $gio ]] && wait_for 3 has_focus "$gio" || fail "$cell: GIO's launcher did not take the focus: the check cannot work"
    gio_launch
    wait_for 3 has_focus "$WIN" || fail "$cell: GIO's launch should give the board the focus; it is on $(xdotool getwindowfocus)"
    e2e_stop_gio_launcher

    xdotool key ctrl+q
    wait_exit "$first" 10 || fail "$cell: Ctrl+Q should end the board"
    [[ $EXIT_STATUS -eq 0 ]] || fail "$cell: Ctrl+Q should end the board with status 0, not $EXIT_STATUS"
    note "$cell: centred at $x0,$y0 (${WW}x$WH) on ${sw}x$sh$crisp, off the taskbar, keys at once, drag off by ($dx, $dy), second launch and GIO's launch raised it, Ctrl+Q status 0"
}

# mutter as a headless Wayland compositor with one virtual monitor of SCREEN_W x SCREEN_H, on
# the socket tavix-mutter (WAYLAND_DISPLAY is set), with Xwayland: MUTTER_X is its X display,
# XAUTHORITY its key. A keyboard of its own (mutterinput.py) is started with it: mutter_key
# CODE types an evdev key. Sets MUTTER_PID. mutter may ignore SIGTERM for seconds: stop it with
# e2e_stop_mutter. With a scale $1 other than 1 the monitor is given that scale (mutter offers
# 2 only on a monitor of at least 2560 x 2048: set SCREEN_W and SCREEN_H so). With "pure" as $2
# mutter runs without Xwayland (MUTTER_X is empty) and records its monitor through ScreenCast,
# over a PipeWire of its own: mutter_shot FILE then takes a screenshot in device pixels.
e2e_start_mutter_wayland() {
    local scale=${1:-1} pure=${2:-}
    command -v mutter >/dev/null || fail "needed: mutter (Debian package mutter)"
    e2e_start_session_bus
    local x11=() options=()
    [[ $scale == 1 ]] || options=(--scale "$scale")
    if [[ $pure == pure ]]; then
        x11=(--no-x11)
        options+=(--cast)
        e2e_start_cast_pipewire
    fi
    rm -f "$XDG_RUNTIME_DIR/tavix-mutter" "$XDG_RUNTIME_DIR/tavix-mutter.lock"
    mutter --headless --wayland "${x11[@]}" --virtual-monitor "${SCREEN_W}x$SCREEN_H" --wayland-display tavix-mutter \
        >"$E2E_TMP/mutter.log" 2>&1 &
    MUTTER_PID=$!
    track_pid $MUTTER_PID
    wait_for 10 test -S "$XDG_RUNTIME_DIR/tavix-mutter" || fail "mutter did not start (see $E2E_TMP/mutter.log)"
    MUTTER_X=
    if [[ $pure != pure ]]; then
        wait_for 10 grep -q 'Using public X11 display' "$E2E_TMP/mutter.log" || fail "mutter started no Xwayland"
        MUTTER_X=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$E2E_TMP/mutter.log" | head -n1)
    fi
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1)
    export WAYLAND_DISPLAY=tavix-mutter XAUTHORITY
    unset DISPLAY
    rm -f "$E2E_TMP/keyboard.in"
    mkfifo -m 600 "$E2E_TMP/keyboard.in"
    /usr/bin/python3 "$E2E_DIR/mutterinput.py" "${options[@]}" <"$E2E_TMP/keyboard.in" >"$E2E_TMP/keyboard.out" 2>&1 &
    track_pid $!
    exec {MUTTER_KEYS_FD}>"$E2E_TMP/keyboard.in"
    wait_for 10 grep -q ready "$E2E_TMP/keyboard.out" ||
        fail "mutter's remote desktop gave no keyboard: $(head -c 300 "$E2E_TMP/keyboard.out")"
    MUTTER_NODE=$(awk '$1 == "ready" { print $2 }' "$E2E_TMP/keyboard.out")
}

# PipeWire and its session manager, once, on the session bus, for mutter's ScreenCast.
e2e_start_cast_pipewire() {
    [[ -S $XDG_RUNTIME_DIR/pipewire-0 ]] && return 0
    local tool
    for tool in pipewire wireplumber gst-launch-1.0; do
        command -v "$tool" >/dev/null || fail "needed: $tool (Debian packages pipewire wireplumber gstreamer1.0-tools)"
    done
    pipewire >"$E2E_TMP/pipewire.log" 2>&1 &
    track_pid $!
    wait_for 5 test -S "$XDG_RUNTIME_DIR/pipewire-0" || fail "PipeWire did not start (see $E2E_TMP/pipewire.log)"
    wireplumber >"$E2E_TMP/wireplumber.log" 2>&1 &
    track_pid $!
}

# A screenshot of mutter's monitor in device pixels, as PNG: mutter_shot FILE.
mutter_shot() {
    [[ -n ${MUTTER_NODE:-} ]] || fail "mutter records no monitor: start it with e2e_start_mutter_wayland SCALE pure"
    timeout 10 gst-launch-1.0 -q pipewiresrc path="$MUTTER_NODE" num-buffers=1 ! videoconvert ! pngenc ! \
        filesink location="$1" >"$E2E_TMP/gst.log" 2>&1 && [[ -s $1 ]]
}

mutter_key() {
    local typed
    typed=$(grep -c '^typed' "$E2E_TMP/keyboard.out")
    echo "$*" >&"$MUTTER_KEYS_FD"
    wait_for 5 bash -c "[[ \$(grep -c '^typed' '$E2E_TMP/keyboard.out') -gt $typed ]]"
}

e2e_stop_mutter() {
    exec {MUTTER_KEYS_FD}>&-
    kill -TERM "$MUTTER_PID" 2>/dev/null
    sleep 0.3
    kill -KILL "$MUTTER_PID" 2>/dev/null
    wait "$MUTTER_PID" 2>/dev/null
    unset WAYLAND_DISPLAY XAUTHORITY
    return 0
}

# The red pad drawn from the picture set of a whole SCALE, pixel for pixel, somewhere in a
# screenshot in device pixels: pad_exact SHOT SCALE CELL. The block is the pad's face and rim
# (logical 60..149 x 90..149 of the pad), looked for wherever the board lies in the shot. Sets
# PAD_SEEN to a few words of what was seen.
pad_exact() {
    local shot=$1 scale=$2 cell=$3 set=red_unlit.png out differ
    (( scale > 1 )) && set=red_unlit@${scale}x.png
    convert "$shot" -alpha off -depth 8 "ppm:$E2E_TMP/look.ppm" || fail "$cell: cannot read the screenshot $shot"
    convert "$E2E_DIR/../../board/art/$set" -crop "$((scale * 90))x$((scale * 60))+$((scale * 60))+$((scale * 90))" \
        +repage -alpha off -depth 8 "ppm:$E2E_TMP/ref.ppm" || fail "$cell: cannot cut $set"
    out=$("$E2E_PY" "$E2E_DIR/padlook.py" "$E2E_TMP/look.ppm" "$E2E_TMP/ref.ppm") || fail "$cell: padlook.py failed"
    read -r _ _ _ differ _ <<<"$out"
    [[ $differ == 0 ]] || fail "$cell: the red pad should show $set pixel for pixel; $differ pixels differ at best ($out)"
    PAD_SEEN="$set pixel for pixel"
}

# At a device pixel ratio of 1.5, the red pad drawn from the 2x set scaled down, not from the 1x
# set scaled up: pad_from_larger SHOT CELL, SHOT in device pixels, the board anywhere in it.
# The block is the pad's upper right, its rim and the edge of its face (logical 130..183 x
# 0..89), where the two sets differ most (their scaled blocks differ by a root mean square of
# about 9.7 levels; on the face alone, whose pattern the 2x set only doubles, by 1.7).
# padlook.py --scaled gives the root mean square difference (levels 0..255) between the shot's
# block and each set scaled to 1.5 with bilinear sampling, at the nearest start within a pixel.
# That to the 2x set must be at most 10 and at most half that to the 1x set. Sets PAD_SEEN.
pad_from_larger() {
    local shot=$1 cell=$2 art=$E2E_DIR/../../board/art out down up
    convert "$shot" -alpha off -depth 8 "ppm:$E2E_TMP/look.ppm" || fail "$cell: cannot read the screenshot $shot"
    convert "$art/red_unlit.png" -alpha off -depth 8 "ppm:$E2E_TMP/set1.ppm" &&
        convert "$art/red_unlit@2x.png" -alpha off -depth 8 "ppm:$E2E_TMP/set2.ppm" || fail "$cell: cannot read the sets"
    out=$("$E2E_PY" "$E2E_DIR/padlook.py" --scaled 1.5 130 0 54 90 "$E2E_TMP/look.ppm" "$E2E_TMP/set2.ppm" \
        "$E2E_TMP/set1.ppm") || fail "$cell: padlook.py failed"
    down=$(awk 'NR == 1 { print $2 }' <<<"$out") up=$(awk 'NR == 2 { print $2 }' <<<"$out")
    awk -v d="$down" -v u="$up" 'BEGIN { exit !(d <= 10 && 2 * d <= u) }' ||
        fail "$cell: the red pad should be drawn from the 2x set: its difference to that set scaled down is $down, to the 1x set scaled up $up"
    PAD_SEEN="drawn from the 2x set (difference $down to it scaled down, $up to the 1x set scaled up)"
}

# expect_refusal WHAT TITLE TEXT ARGS...: the program refuses to start with ARGS. Started from a
# terminal: one line holding TEXT (a pattern: * stands for anything), status 1 and no window.
# Started from a menu (its own session, no terminal): the same line and a small dialog titled
# TITLE, and status 1 once it is closed. Needs e2e_start_x and e2e_watch_maps first.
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
