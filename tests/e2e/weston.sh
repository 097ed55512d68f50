# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A private headless weston for the end-to-end tests, with no X server: pixman rendering, a
# plain background, no panel, screenshots (weston-screenshooter, which needs weston's --debug)
# and a pointer and keyboard driven through the module tests/weston/westoninput.cpp. Source it
# after lib.sh and e2e_private_session.

WESTON_W=1280
WESTON_H=1024
WESTON_BACKGROUND=3a4654

# e2e_init_wayland NAME PROGRAM MODULE [TOOLS...]: checks the program, the weston input module and
# the tools, and makes the private session; sets TAVIX and MODULE.
e2e_init_wayland() {
    E2E_NAME=$1
    local tool
    TAVIX=$(e2e_absolute "${2:-}") && [[ -x $TAVIX ]] || fail "usage: $0 PATH-TO-TAVIX PATH-TO-WESTON-MODULE"
    MODULE=$(e2e_absolute "${3:-}") || fail "usage: $0 PATH-TO-TAVIX PATH-TO-WESTON-MODULE"
    for tool in "${@:4}"; do
        command -v "$tool" >/dev/null || fail "needed tool not installed: $tool"
    done
    [[ -n $E2E_PY ]] || fail "needed: python3 with numpy (Debian package python3-numpy)"
    e2e_private_session "$E2E_NAME"
    e2e_start_session_bus
}

e2e_absolute() { [[ -e $1 ]] && printf '%s/%s\n' "$(cd "$(dirname "$1")" && pwd)" "$(basename "$1")"; }

# e2e_start_weston MODULE: starts weston and waits until its socket and the module's answer.
# WESTON_KEYMAP_LAYOUT, if set, is the keyboard's layout (an XKB layout such as fr).
e2e_start_weston() {
    local module=$1 tool
    for tool in weston weston-screenshooter convert; do
        command -v "$tool" >/dev/null || fail "needed tool not installed: $tool"
    done
    [[ -f $module ]] || fail "the weston input module is missing: $module"
    printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff%s\npanel-position=none\n' \
        "$WESTON_BACKGROUND" >"$E2E_TMP/weston.ini"
    if [[ -n ${WESTON_KEYMAP_LAYOUT:-} ]]; then
        printf '[keyboard]\nkeymap_layout=%s\n' "$WESTON_KEYMAP_LAYOUT" >>"$E2E_TMP/weston.ini"
    fi
    export TAVIX_WESTON_CONTROL=$XDG_RUNTIME_DIR/tavix-input
    unset DISPLAY WAYLAND_DISPLAY
    weston --backend=headless-backend.so --use-pixman --width=$WESTON_W --height=$WESTON_H \
        --socket=tavix-wayland --config="$E2E_TMP/weston.ini" --debug \
        --modules="$module" --log="$E2E_TMP/weston.log" >"$E2E_TMP/weston.out" 2>&1 &
    track_pid $!
    wait_for 10 test -S "$XDG_RUNTIME_DIR/tavix-wayland" ||
        fail "weston did not start (see $E2E_TMP/weston.log)"
    export WAYLAND_DISPLAY=tavix-wayland
    wait_for 10 wl_ctl windows >/dev/null 2>&1 || fail "weston's input module does not answer (see $E2E_TMP/weston.log)"
}

wl_ctl() { "$E2E_PY" "$E2E_DIR/westonctl.py" "$@"; }

# Wait until the (last started) program maps its window: sets WX WY WW WH.
wl_wait_window() {
    local timeout=${1:-20}
    wait_for "$timeout" wl_window_of "$TAVIX_PID" || {
        kill -0 "$TAVIX_PID" 2>/dev/null || fail "the program ended before showing its window; stderr: $(head -c 600 "$E2E_TMP/tavix.err")"
        fail "no window of the program within ${timeout} s"
    }
}

# The window of process $1: sets WX WY WW WH, or returns 1.
wl_window_of() {
    local line
    line=$(wl_ctl windows | awk -v pid="$1" '$1 == "window" && $2 == pid { print; exit }')
    [[ -n $line ]] || return 1
    read -r _ _ WX WY WW WH <<<"$line"
}

# A screenshot of the whole output: wl_shot NAME; prints the file's path.
wl_shot() {
    local dir=$E2E_TMP/shooter file=$E2E_TMP/shots/$1.png
    rm -rf "$dir" && mkdir "$dir"
    (cd "$dir" && weston-screenshooter >/dev/null 2>&1) || fail "weston-screenshooter failed"
    mv "$dir"/*.png "$file" || fail "weston-screenshooter wrote no picture"
    if [[ -n ${TAVIX_SHOTS_DIR:-} ]]; then
        mkdir -p "$TAVIX_SHOTS_DIR" && cp "$file" "$TAVIX_SHOTS_DIR/$E2E_NAME-$1.png"
    fi
    printf '%s\n' "$file"
}

# The mean colour of the 12 x 12 pixels from X, Y of a screenshot as rrggbb: shot_patch FILE X Y.
shot_patch() {
    convert "$1" -crop "12x12+$2+$3" +repage -scale '1x1!' -depth 8 txt:- 2>/dev/null |
        awk 'NR == 2 { for (i = 1; i <= NF; i++) if ($i ~ /^#/) { print tolower(substr($i, 2, 6)); exit } }'
}

wl_pointer() { wl_ctl "pointer $1 $2" || fail "cannot move weston's pointer"; }
wl_button() { wl_ctl "button left $1" || fail "cannot $1 weston's left button"; }

# Press and release the left button at a board pixel, held 60 ms: wl_click_board X Y.
wl_click_board() {
    wl_pointer $((WX + $1)) $((WY + $2))
    wl_button press
    sleep 0.06
    wl_button release
}
