#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package from a build folder and checks it as a distribution would: its
# control fields and dependencies, its files, a stripped program with no run path, a manual
# page in step with --help, the desktop entry and AppStream metadata (validated, and composed
# as a software centre's catalogue), and no lintian errors.
#
#   bash tests/package/package.sh build/default .
set -u
BUILD=$(cd "${1:?usage: $0 BUILD-FOLDER SOURCE-FOLDER}" && pwd)
SOURCE=$(cd "${2:?usage: $0 BUILD-FOLDER SOURCE-FOLDER}" && pwd)

fail() {
    printf 'package: FAIL: %s\n' "$*" >&2
    exit 1
}
note() { printf 'package: %s\n' "$*"; }

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian appstreamcli desktop-file-validate \
            readelf identify man groff; do
    command -v "$tool" >/dev/null || fail "needed tool not installed: $tool"
done
TMP=$(mktemp -d "${TMPDIR:-/tmp}/tavix-package.XXXXXX")
trap 'rm -rf -- "$TMP"' EXIT
export TMPDIR=$TMP # lintian leaves a file of its cache in the temporary folder
export HOME=$TMP # lintian and appstreamcli keep caches there

cpack --config "$BUILD/CPackConfig.cmake" -B "$TMP/out" >"$TMP/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 20 "$TMP/cpack.log")"
debs=("$TMP"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack should write one .deb; it wrote: ${debs[*]}"
DEB=${debs[0]}
field() { dpkg-deb -f "$DEB" "$1"; }
note "$(basename "$DEB"), $(stat -c %s "$DEB") bytes"

# --- control fields -----------------------------------------------------------------------
[[ $(field Package) == tavix ]] || fail "Package should be tavix; it is '$(field Package)'"
[[ $(field Section) == games ]] || fail "Section should be games; it is '$(field Section)'"
VERSION=$(field Version)
changelog=$(dpkg-parsechangelog -l "$SOURCE/data/changelog" -S Version)
[[ $changelog == "$VERSION" ]] || fail "data/changelog's latest entry is $changelog, the package $VERSION"
depends=$(field Depends)
for dep in fluid-soundfont-gm fonts-comic-neue fonts-inter libc6 libqt6widgets6 libfluidsynth3 libpulse0 libasound2; do
    [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends should name $dep; it is: $depends"
done
[[ $(field Recommends) == *qt6-wayland* ]] || fail "Recommends should name qt6-wayland; it is: $(field Recommends)"

# --- files --------------------------------------------------------------------------------
ROOT=$TMP/root
dpkg-deb -x "$DEB" "$ROOT" || fail "the package does not unpack"
for f in usr/games/tavix usr/share/applications/org.tavix.Tavix.desktop \
         usr/share/metainfo/org.tavix.Tavix.metainfo.xml usr/share/man/man6/tavix.6.gz \
         usr/share/doc/tavix/copyright usr/share/doc/tavix/changelog.gz \
         usr/share/icons/hicolor/scalable/apps/org.tavix.Tavix.svg; do
    [[ -f $ROOT/$f ]] || fail "the package lacks /$f"
done
icons=0
for icon in "$ROOT"/usr/share/icons/hicolor/*x*/apps/org.tavix.Tavix.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    size=$(identify -format '%wx%h' "$icon")
    [[ $size == "$folder" ]] || fail "the icon in $folder is $size"
    icons=$((icons + 1))
done
((icons >= 2)) || fail "the package holds $icons PNG icons"

# --- the program --------------------------------------------------------------------------
PROGRAM=$ROOT/usr/games/tavix
dynamic=$(readelf -d "$PROGRAM")
! grep -Eq '\((RUNPATH|RPATH)\)' <<<"$dynamic" || fail "the program has a run path: $(grep -E 'RUNPATH|RPATH' <<<"$dynamic")"
! readelf -S "$PROGRAM" | grep -Eq '\.(symtab|debug_[a-z]+)' || fail "the program is not stripped"
[[ $("$PROGRAM" --version) == "tavix $VERSION" ]] || fail "the packaged program says '$("$PROGRAM" --version)', the package is $VERSION"

# --- the manual page: clean roff, and every option of --help in it -------------------------
zcat "$ROOT/usr/share/man/man6/tavix.6.gz" >"$TMP/tavix.6"
warnings=$(groff -man -ww -z "$TMP/tavix.6" 2>&1)
[[ -z $warnings ]] || fail "groff warns about the manual page: $warnings"
page=$(MANWIDTH=100 man -l "$TMP/tavix.6" 2>/dev/null | col -b)
[[ $page == *"tavix $VERSION"* ]] || fail "the manual page does not name version $VERSION"
options=$("$PROGRAM" --help | grep -Eo '^  (-[[:alnum:]], )?--[[:alnum:]-]+')
[[ -n $options ]] || fail "--help lists no options"
while read -r option; do
    grep -qF -- "$option" <<<"$page" || fail "the manual page lacks '$option', which --help lists"
done <<<"$options"

# --- desktop entry and AppStream metadata ------------------------------------------------------
desktop=$ROOT/usr/share/applications/org.tavix.Tavix.desktop
out=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $out ]] || fail "desktop-file-validate: $out"
grep -qx 'StartupWMClass=tavix' "$desktop" || fail "the desktop entry lacks StartupWMClass=tavix"
metainfo=$ROOT/usr/share/metainfo/org.tavix.Tavix.metainfo.xml
out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
grep -q "<release version=\"$VERSION\"" "$metainfo" || fail "the AppStream metadata has no release $VERSION"
out=$(appstreamcli compose --no-net --no-color --origin=tavix --result-root="$TMP/catalog" \
      --print-report=full "$ROOT" 2>&1) || fail "appstreamcli compose: $out"
[[ $out != *" E: "* && $out != *" W: "* ]] || fail "appstreamcli compose reports problems: $out"
zcat "$TMP/catalog/usr/share/swcatalog/xml/tavix.xml.gz" | grep -q '<icon type="cached" width="64"' ||
    fail "the composed catalogue has no 64 x 64 icon"

# --- lintian ----------------------------------------------------------------------------------
lintian --tag-display-limit 0 "$DEB" >"$TMP/lintian.log" 2>&1
grep -v 'running with root privileges' "$TMP/lintian.log" | sed 's/^/package: lintian: /'
! grep -q '^E: ' "$TMP/lintian.log" || fail "lintian reports errors"
note "passed"
