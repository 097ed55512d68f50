#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program where no display can be opened: --help, --version, --list-themes, a mistyped
# option and a theme the program does not have are answered without one, and playing ends at
# once with one line on stderr and status 1 (not Qt's abort), also when the sound chosen cannot
# play.
#
#   bash tests/e2e/nodisplay.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
E2E_NAME=nodisplay
TAVIX=${1:-}
[[ -x $TAVIX ]] || fail "usage: $0 PATH-TO-TAVIX"
TAVIX=$(cd "$(dirname "$TAVIX")" && pwd)/$(basename "$TAVIX")
e2e_private_session nodisplay
unset DISPLAY

# run_tavix ARGS...: runs the program with a time limit; sets STATUS, OUT and ERR.
run_tavix() {
    timeout 20 "$TAVIX" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    STATUS=$?
    OUT=$(cat "$E2E_TMP/out")
    ERR=$(cat "$E2E_TMP/err")
}

run_tavix --help
[[ $STATUS -eq 0 && $OUT == "Usage: tavix [OPTION]..."* && -z $ERR ]] ||
    fail "--help without a display: status 0 and the usage on stdout expected; status $STATUS, stdout '${OUT:0:200}', stderr '${ERR:0:300}'"
run_tavix --version
[[ $STATUS -eq 0 && $OUT =~ ^tavix\ [0-9]+\.[0-9]+\.[0-9]+$'\n'Copyright\ .*GPLv3\+ && -z $ERR ]] ||
    fail "--version without a display: status 0, 'tavix X.Y.Z' and the copyright and licence expected; status $STATUS, stdout '$OUT', stderr '${ERR:0:300}'"
run_tavix --bogus
[[ $STATUS -eq 2 && -z $OUT && $ERR == "tavix: unrecognized option '--bogus'"$'\n'"Try 'tavix --help' for more information." ]] ||
    fail "--bogus: status 2 and two lines on stderr expected (what was wrong, where help is); status $STATUS, stdout '${OUT:0:200}', stderr '${ERR:0:300}'"

run_tavix --list-themes
[[ $STATUS -eq 0 && $OUT == "classic "*$'\n'"modern "*$'\n'"high-contrast "* && -z $ERR ]] ||
    fail "--list-themes without a display: status 0 and the three themes expected; status $STATUS, stdout '${OUT:0:300}', stderr '${ERR:0:300}'"
run_tavix --theme glass
[[ $STATUS -eq 1 && -z $OUT && $ERR == "tavix: there is no theme 'glass' (tavix --list-themes lists them)" ]] ||
    fail "--theme glass: status 1 and one line on stderr expected; status $STATUS, stdout '${OUT:0:200}', stderr '${ERR:0:300}'"

# Playing with no display at all, with one named that does not exist, and with a Wayland
# socket that does not exist.
UNUSED=$(e2e_unused_display) || exit 1
for setting in "" "DISPLAY=$UNUSED" "WAYLAND_DISPLAY=tavix-none QT_QPA_PLATFORM=wayland"; do
    # shellcheck disable=SC2086
    env $setting timeout 20 "$TAVIX" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    STATUS=$?
    ERR=$(cat "$E2E_TMP/err")
    lines=$(wc -l <"$E2E_TMP/err")
    [[ $STATUS -eq 1 && $lines -eq 1 && $ERR == "tavix: no display: "?* && ! -s $E2E_TMP/out ]] ||
        fail "with ${setting:-no display variable}: status 1 and one line 'tavix: no display: ...' expected; status $STATUS, $lines line(s) on stderr: ${ERR:0:400}"
    note "${setting:-no display variable}: $ERR"
done
# The display's name comes from outside: repeated with its control bytes as '?'.
env DISPLAY="$UNUSED"$'\e[2J\a' timeout 20 "$TAVIX" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
STATUS=$?
ERR=$(cat "$E2E_TMP/err")
[[ $STATUS -eq 1 && $ERR == "tavix: no display: "*"$UNUSED?[2J?"* && $ERR != *[$'\e\a']* ]] ||
    fail "a display name with control bytes: status 1 and the name echoed with '?' for them expected; status $STATUS, stderr: $(printf '%q' "${ERR:0:400}")"
# A sound choice that cannot play, with no display and no terminal: its one line, and no
# attempt at a dialog.
timeout 20 "$TAVIX" --soundfont "$E2E_TMP/none.sf2" </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err"
STATUS=$?
ERR=$(cat "$E2E_TMP/err")
[[ $STATUS -eq 1 && $ERR == "tavix: there is no soundfont file $E2E_TMP/none.sf2" ]] ||
    fail "a missing soundfont without a display: status 1 and its one line expected; status $STATUS, stderr: ${ERR:0:400}"
note "a missing soundfont: $ERR"
note "passed"
