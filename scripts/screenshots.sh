#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Takes the README's screenshots of the board on a neutral grey desktop, in each theme at scale 1
# and at scale 2 (QT_SCALE_FACTOR=2), under Xvfb and openbox as the end-to-end tests run it, and
# writes them to docs/: screenshot.png and screenshot-scale2.png for the classic theme,
# screenshot-THEME.png and screenshot-THEME-scale2.png for the others. (Openbox does not
# composite, so every board shows its outline's 1-bit edge here.)
#
#   bash scripts/screenshots.sh build/default/app/tavix
set -u
DOCS=$(cd "$(dirname "$0")/../docs" && pwd)
source "$(dirname "$0")/../tests/e2e/lib.sh"
ROOT_COLOUR='#808080'
e2e_init screenshots "${1:-}"
e2e_start_x
e2e_start_pulse

painted() { # painted SCALE: the red pad's face shows, neither the desktop nor black
    local c
    c=$(patch_colour $((WX + $1 * 94)) $((WY + $1 * 94)))
    [[ -n $c && $c != "${ROOT_COLOUR#\#}" && $c != 000000 ]]
}

for theme in classic modern high-contrast; do
for scale in 1 2; do
    QT_SCALE_FACTOR=$scale e2e_start_tavix --theme "$theme"
    e2e_wait_window 20
    e2e_geometry
    wait_for 10 painted "$scale" || fail "the board did not paint at scale $scale"
    move_to 0 0 # the pointer off the board
    sleep 0.3
    shot=$(e2e_shot "scale$scale")
    margin=$((16 * scale))
    name=screenshot
    [[ $theme == classic ]] || name+=-$theme
    [[ $scale -eq 1 ]] || name+=-scale$scale
    name+=.png
    convert "$shot" -crop "$((WW + 2 * margin))x$((WH + 2 * margin))+$((WX - margin))+$((WY - margin))" +repage \
        -strip -define png:compression-level=9 "$DOCS/$name" || fail "cannot write $DOCS/$name"
    note "wrote docs/$name"
    click_board $((scale * 208)) $((scale * 164)) # Power
    wait_exit "$TAVIX_PID" 10 || fail "the $theme board at scale $scale did not end on Power"
done
done
