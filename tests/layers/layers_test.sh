#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The build's check of the includes against the layers, run on a small tree of its own: each
# case writes one source with one include and expects the check to pass it or to fail it,
# naming the source and the line.
#   bash tests/layers/layers_test.sh cmake cmake/checklayers.cmake
set -uo pipefail
cmake=$1
script=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

headers=(platform/host.h platform/forms/form.h platform/midi/midiout.h platform/window/formwindow.h
         sound/modmidi.h board/frmtavix.h board/art/pictures.h board/art/generator/noise.h
         game/notedraw.h app/options.h tests/support/testgame.h tests/windowsupport/boardonscreen.h
         data/notes.h)
failures=0
run=0

# expect pass|fail SOURCE INCLUDE-LINE
expect() {
    local want=$1 source=$2 line=$3
    run=$((run + 1))
    local tree="$work/$run"
    mkdir -p "$tree/src" "$tree/generated/app"
    for header in "${headers[@]}"; do
        mkdir -p "$tree/src/$(dirname "$header")"
        echo '#pragma once' >"$tree/src/$header"
    done
    echo '#pragma once' >"$tree/generated/app/version.h"
    mkdir -p "$tree/src/$(dirname "$source")"
    printf '// a source\n\n%s\n\nint x;\n' "$line" >"$tree/src/$source"
    echo "$source" >"$tree/sources.txt"
    local output status
    output=$("$cmake" -D ROOT="$tree/src" -D GENERATED="$tree/generated" -D SOURCES="$tree/sources.txt" \
                      -D STAMP="$tree/stamp" -P "$script" 2>&1)
    status=$?
    local verdict=ok
    if [[ $want == pass ]]; then
        [[ $status -eq 0 && -f $tree/stamp ]] || verdict="was refused"
    elif [[ $status -eq 0 || -f $tree/stamp ]]; then
        verdict="was let through"
    elif [[ $output != *"$source:3:"* && $output != *"$source: its folder has no place"* ]]; then
        verdict="failed without naming $source:3"
    fi
    if [[ $verdict != ok ]]; then
        failures=$((failures + 1))
        printf 'FAIL: %s with %s %s\n%s\n' "$source" "$line" "$verdict" "$output"
    fi
}

# Downward and within a folder: allowed.
expect pass sound/modmidi.cpp '#include "platform/midi/midiout.h"'
expect pass sound/modmidi.cpp '#include "sound/modmidi.h"'
expect pass platform/window/painting.cpp '#include "platform/forms/form.h"'
expect pass board/layout.cpp '#include "board/art/pictures.h"'
expect pass game/turns.cpp '#include "board/frmtavix.h"'
expect pass board/keys.cpp '#include "game/notedraw.h"'
expect pass app/main.cpp '#include "platform/window/formwindow.h"'
expect pass app/manpage/main.cpp '#include "app/version.h"'
expect pass board/art/generator/main.cpp '#include "noise.h"'
expect pass tests/window_test.cpp '#include "tests/windowsupport/boardonscreen.h"'
expect pass tests/support/testgame.cpp '#include "platform/midi/midiout.h"'
# System and library headers, and names found nowhere in the tree.
expect pass platform/host.cpp '#include <vector>'
expect pass platform/forms/form.cpp '#include "QImage"'

# Upward, sideways, around a layer, and by every spelling of the path: refused.
expect fail platform/forms/form.cpp '#include "board/frmtavix.h"'
expect fail platform/host.cpp '#include "platform/forms/form.h"'
expect fail sound/modmidi.cpp '#include "platform/window/formwindow.h"'
expect fail sound/modmidi.cpp '#include <platform/window/formwindow.h>'
expect fail sound/modmidi.cpp '#include "../platform/window/formwindow.h"'
expect fail sound/modmidi.cpp '  #  include "board/frmtavix.h"'
expect fail board/layout.cpp '#include "platform/midi/midiout.h"'
expect fail board/layout.cpp '#include "platform/window/formwindow.h"'
expect fail board/art/pictures.cpp '#include "platform/forms/form.h"'
expect fail platform/midi/midiout.cpp '#include "platform/host.h"'
expect fail platform/window/painting.cpp '#include "sound/modmidi.h"'
expect fail board/modweb.cpp '#include "app/version.h"'
expect fail tests/support/testgame.cpp '#include "platform/window/formwindow.h"'
expect fail sound/modmidi.cpp '#include "data/notes.h"'
# A source in a folder that has no place among the layers.
expect fail data/notes.cpp '#include <vector>'

echo "$((run - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
