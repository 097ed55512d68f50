#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed pictures are what the generator draws: it draws every picture afresh into a
# folder of its own, and each file must equal the committed one byte for byte, with none missing
# and none left over.
#   bash tests/artgen/reproduces.sh ARTGEN ART_DIR
set -uo pipefail
artgen=$1
art=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$artgen" "$work" >"$work.list" 2>"$work.err"; then
    echo "FAIL: the generator did not finish:"
    cat "$work.err"
    rm -f "$work.list" "$work.err"
    exit 1
fi
rm -f "$work.list" "$work.err"

pictures() { (cd "$1" && find . -type f \( -name '*.png' -o -name '*.svg' \) | sort); }
failures=0
if ! diff <(pictures "$art") <(pictures "$work") >"$work/.sets"; then
    echo "FAIL: the committed pictures (<) and the drawn ones (>) are not the same files:"
    cat "$work/.sets"
    failures=$((failures + 1))
fi
while read -r file; do
    [[ -f $art/$file ]] || continue
    if ! cmp -s "$art/$file" "$work/$file"; then
        echo "FAIL: $file is not what the generator draws (redraw with the target tavix-art)"
        failures=$((failures + 1))
    fi
done < <(pictures "$work")
echo "$(pictures "$work" | wc -l) pictures drawn, $failures differences"
[[ $failures -eq 0 ]]
