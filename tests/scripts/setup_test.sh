#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/setup.sh as root, as a user whose sudo needs no password, as a user at a terminal and
# as one without: what it installs, through what, and what it says. dpkg-query, id, sudo and
# apt-get are stand-ins that record their calls; nothing is installed.
#
#   bash tests/scripts/setup_test.sh
set -u
SETUP=$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup.sh
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
failures=0
fail() { echo "setup: FAIL: $*" >&2; failures=$((failures + 1)); }

# The stand-ins: every package but those in $INSTALLED is missing; id -u is $FAKE_UID; sudo
# runs the rest of its command line (after -n) and, with -n, fails unless $FAKE_NOPASS is 1.
mkdir "$TMP/bin"
cat >"$TMP/bin/dpkg-query" <<'STUB'
#!/bin/bash
for p in $INSTALLED; do [[ ${!#} == "$p" ]] && { printf 'install ok installed'; exit 0; }; done
exit 1
STUB
cat >"$TMP/bin/id" <<'STUB'
#!/bin/bash
echo "$FAKE_UID"
STUB
cat >"$TMP/bin/sudo" <<'STUB'
#!/bin/bash
echo "sudo $*" >>"$CALLS"
if [[ $1 == -n ]]; then shift; [[ $FAKE_NOPASS == 1 ]] || { echo "sudo: a password is required" >&2; exit 1; }; fi
"$@"
STUB
cat >"$TMP/bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $* [DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}]" >>"$CALLS"
STUB
chmod +x "$TMP/bin/"*
# A PATH with the stand-ins and without any real sudo: bash, env, grep and the rest from a
# folder of links.
mkdir "$TMP/sys"
for tool in bash env grep cat script; do ln -s "$(command -v $tool)" "$TMP/sys/$tool"; done

# run NAME MODE UID NOPASS TERMINAL [SUDO]: runs setup.sh MODE; TERMINAL 1 gives it one (script).
run() {
    local name=$1 mode=$2
    export FAKE_UID=$3 FAKE_NOPASS=$4 CALLS="$TMP/$name.calls"
    : >"$CALLS"
    local path="$TMP/bin:$TMP/sys"
    [[ ${6:-sudo} == nosudo ]] && { mkdir -p "$TMP/nosudo"; cp "$TMP/bin/"{dpkg-query,id,apt-get} "$TMP/nosudo/"; path="$TMP/nosudo:$TMP/sys"; }
    if [[ $5 == 1 ]]; then
        PATH=$path script -qec "bash $SETUP $mode" /dev/null </dev/null >"$TMP/$name.out" 2>&1
    else
        PATH=$path bash "$SETUP" "$mode" </dev/null >"$TMP/$name.out" 2>"$TMP/$name.err"
    fi
    STATUS=$?
    OUT=$(cat "$TMP/$name.out" "$TMP/$name.err" 2>/dev/null)
    CALLED=$(cat "$CALLS")
}

export INSTALLED="cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev libxcb1-dev libfluidsynth-dev libasound2-dev libpulse-dev libpipewire-0.3-dev libglib2.0-dev fonts-comic-neue fonts-inter qt6-wayland libwayland-dev plasma-wayland-protocols qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext po4a"
# Missing for play: fluid-soundfont-gm and xdg-utils.

run root play 0 0 0
[[ $STATUS -eq 0 ]] || fail "as root: status $STATUS: $OUT"
[[ $CALLED == *"apt-get install -y -qq --no-install-recommends fluid-soundfont-gm xdg-utils [DEBIAN_FRONTEND=noninteractive]"* ]] ||
    fail "as root the missing packages are installed with apt-get, non-interactively: $CALLED"
[[ $CALLED != *sudo* ]] || fail "as root sudo is not used: $CALLED"

run nopass test 1000 1 0
[[ $STATUS -eq 0 ]] || fail "sudo without a password: status $STATUS: $OUT"
[[ $CALLED == *"sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends fluid-soundfont-gm xdg-utils"* ]] ||
    fail "where sudo needs no password it installs through sudo -n: $CALLED"
[[ $CALLED == *"apt-get install"*"googletest"* ]] || fail "the test mode installs the tests' packages too: $CALLED"

for mode in play test; do
    run "noterminal-$mode" $mode 1000 0 0
    [[ $STATUS -eq 1 ]] || fail "$mode without a terminal and with a password: status should be 1, is $STATUS"
    [[ $CALLED != *apt-get* ]] || fail "$mode without a terminal nothing is installed: $CALLED"
    lines=$(wc -l <"$TMP/noterminal-$mode.err")
    [[ $lines -eq 1 && $OUT == *"install them with: sudo apt-get install --no-install-recommends "*"fluid-soundfont-gm xdg-utils"* ]] ||
        fail "$mode without a terminal: one line naming the apt command, got $lines: $OUT"
done

run terminal play 1000 0 1
[[ $STATUS -eq 0 ]] || fail "play at a terminal: status $STATUS: $OUT"
[[ $OUT == *"fluid-soundfont-gm xdg-utils"*"may ask for your password"* ]] ||
    fail "play at a terminal says what it installs and that sudo may ask, before asking: $OUT"
[[ $CALLED == *"sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends fluid-soundfont-gm xdg-utils"* ]] ||
    fail "play at a terminal lets sudo ask for the password (no -n): $CALLED"

run terminal-test test 1000 0 1
[[ $STATUS -eq 1 && $CALLED != *"apt-get install"* ]] ||
    fail "the test command never lets sudo ask, even at a terminal: status $STATUS, calls: $CALLED"

run nosudo play 1000 0 0 nosudo
[[ $STATUS -eq 1 && $OUT == *"apt-get install --no-install-recommends fluid-soundfont-gm xdg-utils (as root)"* ]] ||
    fail "without sudo the command is named to run as root: status $STATUS: $OUT"

INSTALLED="$INSTALLED fluid-soundfont-gm xdg-utils" run complete play 1000 0 0
[[ $STATUS -eq 0 && -z $CALLED && -z $OUT ]] || fail "with nothing missing nothing is run or said: status $STATUS, $CALLED $OUT"

[[ $failures -eq 0 ]] && echo "setup: passed"
exit $((failures > 0))
