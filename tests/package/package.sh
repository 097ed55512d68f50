#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian source and binary packages from debian/ as a distribution does
# (dpkg-buildpackage, in a copy of the tree outside it) and checks them as a packager and a
# software centre would: lintian --pedantic on all of it, Build-Depends against what the build
# used, the control fields and dependencies (the Qt ABI pin), the files, a hardened, stripped program with no run path and its debug
# symbols, a manual page in step with --help, the desktop entry and the AppStream metadata
# (validated, reviewed and composed into a catalogue); then, from a CMake configure of its own,
# install folders below the prefix, a distribution's hardening flags kept, and a warning for
# placeholder addresses, which it reports.
#
#   bash tests/package/package.sh .
#
# The test suite has run the tests already: the package is built with DEB_BUILD_OPTIONS=nocheck.
set -u
SOURCE=$(cd "${1:?usage: $0 SOURCE-FOLDER}" && pwd)

fail() {
    printf 'package: FAIL: %s\n' "$*" >&2
    exit 1
}
note() { printf 'package: %s\n' "$*"; }

for tool in dpkg-buildpackage dpkg-source dpkg-architecture dh dpkg-deb dpkg-parsechangelog dpkg-query lintian appstreamcli \
            desktop-file-validate readelf identify man groff cmake ninja python3 xz; do
    command -v "$tool" >/dev/null || fail "needed tool not installed: $tool"
done
TMP=$(mktemp -d "${TMPDIR:-/tmp}/tavix-package.XXXXXX")
trap 'rm -rf -- "$TMP"' EXIT
export TMPDIR=$TMP # lintian leaves a file of its cache in the temporary folder
export HOME=$TMP # lintian and appstreamcli keep caches there

# --- the source package ---------------------------------------------------------------------
# The tree as it stands (tracked files and new ones git does not ignore; no build folders),
# copied, with the upstream tarball made from the copy without debian/.
UPSTREAM=$(dpkg-parsechangelog -l "$SOURCE/debian/changelog" -S Version)
UPSTREAM=${UPSTREAM%-*}
TREE=$TMP/src/tavix-$UPSTREAM
mkdir -p "$TREE"
if git -C "$SOURCE" rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$SOURCE" && git ls-files -z -co --exclude-standard | grep -zv '^build/' |
        while IFS= read -r -d '' f; do [[ -e $f || -L $f ]] && printf '%s\0' "$f"; done |
        tar -cf - --null -T -) | tar -xf - -C "$TREE" || fail "cannot copy the tree"
else
    tar -cf - -C "$SOURCE" --exclude=./build --exclude=./.git . | tar -xf - -C "$TREE" || fail "cannot copy the tree"
fi
tar -cJf "$TMP/src/tavix_$UPSTREAM.orig.tar.xz" -C "$TMP/src" --exclude="tavix-$UPSTREAM/debian" "tavix-$UPSTREAM"
started=$(date +%s)
(cd "$TREE" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc) >"$TMP/build.log" 2>&1 ||
    fail "dpkg-buildpackage failed: $(tail -n 30 "$TMP/build.log")"
note "dpkg-buildpackage -us -uc: $(($(date +%s) - started)) s"
VERSION=$(dpkg-parsechangelog -l "$TREE/debian/changelog" -S Version)
ARCH=$(dpkg --print-architecture)
DEB=$TMP/src/tavix_${VERSION}_$ARCH.deb
DBGSYM=$TMP/src/tavix-dbgsym_${VERSION}_$ARCH.deb
CHANGES=$TMP/src/tavix_${VERSION}_$ARCH.changes
for f in "$DEB" "$DBGSYM" "$CHANGES" "$TMP/src/tavix_$VERSION.dsc"; do
    [[ -f $f ]] || fail "dpkg-buildpackage did not write $(basename "$f"): $(ls "$TMP/src")"
done
field() { dpkg-deb -f "$DEB" "$1"; }
# What the build used from the system is all brought in by Build-Depends, as in a clean chroot.
missing=$(python3 "$TREE/tests/package/builddeps.py" "$TREE" "$TREE/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)") ||
    fail "the build used packages that debian/control's Build-Depends do not bring in: $missing"
note "$(basename "$DEB"), $(stat -c %s "$DEB") bytes; $(basename "$DBGSYM"), $(stat -c %s "$DBGSYM") bytes"

# --- lintian, pedantic, on the source, the package and its debug symbols --------------------
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 "$CHANGES" >"$TMP/lintian.log" 2>&1
grep -v 'running with root privileges' "$TMP/lintian.log" | sed 's/^/package: lintian: /'
! grep -Eq '^[EWIPX]: ' "$TMP/lintian.log" || fail "lintian --pedantic reports tags"

# --- control fields -----------------------------------------------------------------------
[[ $(field Package) == tavix && $(field Section) == games ]] ||
    fail "Package and Section should be tavix and games; they are '$(field Package)', '$(field Section)'"
depends=$(field Depends)
for dep in fluid-soundfont-gm fonts-comic-neue fonts-inter libc6 libqt6widgets6 libfluidsynth3 libpulse0 libasound2; do
    [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends should name $dep; it is: $depends"
done
# The build includes Qt's private headers: the package holds only with the Qt it was built with.
abi=$(dpkg-query -W -f='${Provides}' "libqt6core6:$ARCH" | grep -Eo 'qt6-base-abi \(= [^)]+\)')
[[ -n $abi ]] || fail "libqt6core6 provides no qt6-base-abi"
[[ ", $depends," == *", $abi,"* ]] || fail "Depends should pin the Qt ABI, $abi; it is: $depends"
[[ $(field Recommends) == *qt6-wayland* ]] || fail "Recommends should name qt6-wayland; it is: $(field Recommends)"

# --- files --------------------------------------------------------------------------------
ROOT=$TMP/root
dpkg-deb -x "$DEB" "$ROOT" || fail "the package does not unpack"
for f in usr/games/tavix usr/share/applications/org.tavix.Tavix.desktop \
         usr/share/metainfo/org.tavix.Tavix.metainfo.xml usr/share/man/man6/tavix.6.gz \
         usr/share/doc/tavix/copyright usr/share/doc/tavix/changelog.Debian.gz \
         usr/share/icons/hicolor/scalable/apps/org.tavix.Tavix.svg; do
    [[ -f $ROOT/$f ]] || fail "the package lacks /$f"
done
# The copyright and changelog are the package's own, beside upstream's history as debhelper
# installs it (changelog.gz); upstream's install adds no documents.
docs=$(cd "$ROOT/usr/share/doc/tavix" && ls)
[[ $docs == $'changelog.Debian.gz\ncopyright' || $docs == $'changelog.Debian.gz\nchangelog.gz\ncopyright' ]] || fail "/usr/share/doc/tavix should hold the package's changelog and copyright; it holds: $docs"
cmp -s "$ROOT/usr/share/doc/tavix/copyright" "$TREE/debian/copyright" || fail "the package's copyright is not debian/copyright"
icons=0
for icon in "$ROOT"/usr/share/icons/hicolor/*x*/apps/org.tavix.Tavix.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    size=$(identify -format '%wx%h' "$icon")
    [[ $size == "$folder" ]] || fail "the icon in $folder is $size"
    icons=$((icons + 1))
done
((icons >= 2)) || fail "the package holds $icons PNG icons"

# --- the program: hardened, stripped, no run path, its debug symbols in tavix-dbgsym -----------
PROGRAM=$ROOT/usr/games/tavix
dynamic=$(readelf -d "$PROGRAM")
! grep -Eq '\((RUNPATH|RPATH)\)' <<<"$dynamic" || fail "the program has a run path: $(grep -E 'RUNPATH|RPATH' <<<"$dynamic")"
! readelf -S "$PROGRAM" | grep -Eq '\.(symtab|debug_[a-z]+)' || fail "the program is not stripped"
readelf -h "$PROGRAM" | grep -q 'Type: *DYN' || fail "the program is not position independent"
readelf -lW "$PROGRAM" | grep -q GNU_RELRO || fail "the program has no read-only relocations (relro)"
grep -Eq 'FLAGS.*\bNOW\b|BIND_NOW' <<<"$dynamic" || fail "the program's relocations are not bound at start (now)"
symbols=$(readelf --dyn-syms -W "$PROGRAM")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
grep -Eq '__[a-z]+_chk@' <<<"$symbols" || fail "the program calls no checked (fortified) functions"
build_id=$(readelf -n "$PROGRAM" | sed -n 's/.*Build ID: *\([0-9a-f]*\).*/\1/p')
debug_files=$(dpkg-deb -c "$DBGSYM")
[[ -n $build_id ]] && grep -q "/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" <<<"$debug_files" ||
    fail "tavix-dbgsym holds no debug symbols for the program's build id $build_id"
[[ $(dpkg-deb -f "$DBGSYM" Depends) == "tavix (= $VERSION)" ]] || fail "tavix-dbgsym should depend on tavix (= $VERSION)"
[[ $("$PROGRAM" --version | head -n 1) == "tavix $UPSTREAM" ]] ||
    fail "debian/changelog's version is $VERSION, the packaged program says '$("$PROGRAM" --version | head -n 1)'"

# --- the manual page: clean roff, and every option of --help in it -------------------------
zcat "$ROOT/usr/share/man/man6/tavix.6.gz" >"$TMP/tavix.6"
warnings=$(groff -man -ww -z "$TMP/tavix.6" 2>&1)
[[ -z $warnings ]] || fail "groff warns about the manual page: $warnings"
page=$(MANWIDTH=100 man -l "$TMP/tavix.6" 2>/dev/null | col -b)
[[ $page == *"tavix $UPSTREAM"* ]] || fail "the manual page does not name version $UPSTREAM"
options=$("$PROGRAM" --help | grep -Eo '^  (-[[:alnum:]], )?--[[:alnum:]-]+')
[[ -n $options ]] || fail "--help lists no options"
while read -r option; do
    grep -qF -- "$option" <<<"$page" || fail "the manual page lacks '$option', which --help lists"
done <<<"$options"
# Where the settings and the soundfonts are looked for, as the program looks: by the XDG folders.
help=$("$PROGRAM" --help)
[[ $help == *'$XDG_CONFIG_HOME/tavix/tavix.conf'* && $page == *'$XDG_CONFIG_HOME/tavix/tavix.conf'* ]] ||
    fail "--help and the manual page should name the settings file by \$XDG_CONFIG_HOME"
[[ $page == *XDG_DATA_DIRS* ]] || fail "the manual page does not say the soundfonts are looked for in \$XDG_DATA_DIRS"
# How to start it where the games folder is not on the search path (root's), and to remove it.
readme=$(cat "$TREE/README.md")
[[ $readme == *'/usr/games/tavix'* && $readme == *'apt purge tavix'* ]] ||
    fail "the README should say how to start /usr/games/tavix by its path and how to remove the package"

# --- desktop entry ----------------------------------------------------------------------------
desktop=$ROOT/usr/share/applications/org.tavix.Tavix.desktop
out=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $out ]] || fail "desktop-file-validate: $out"
grep -qx 'StartupWMClass=tavix' "$desktop" || fail "the desktop entry lacks StartupWMClass=tavix"
# An entry the desktop starts over D-Bus needs the bus's service file, which starts the program.
if grep -qx 'DBusActivatable=true' "$desktop"; then
    service=$ROOT/usr/share/dbus-1/services/org.tavix.Tavix.service
    [[ -f $service ]] || fail "the desktop entry is DBusActivatable, but the package has no /usr/share/dbus-1/services/org.tavix.Tavix.service"
    grep -qx 'Name=org.tavix.Tavix' "$service" && grep -q '^Exec=/usr/games/tavix\b' "$service" ||
        fail "the D-Bus service file should name org.tavix.Tavix and start /usr/games/tavix: $(cat "$service")"
fi

# --- AppStream metadata: validated, as a store reviews it, and composed --------------------
metainfo=$ROOT/usr/share/metainfo/org.tavix.Tavix.metainfo.xml
out=$(appstreamcli validate --pedantic --explain --no-net --no-color "$metainfo" 2>&1) ||
    fail "appstreamcli validate --pedantic: $out"
grep -E '^[EWIP]: ' <<<"$out" | sed 's/^/package: appstreamcli: /'
grep -Eq '^[EW]: ' <<<"$out" && fail "appstreamcli validate --pedantic warns: $out"
python3 - "$metainfo" "$TREE" "$VERSION" <<'EOF' || fail "the AppStream metadata falls short of a store's review (above)"
import os, subprocess, sys, xml.etree.ElementTree as ET
path, tree, version = sys.argv[1:]
root = ET.parse(path).getroot()
problems = []
def need(ok, why):
    if not ok:
        problems.append(why)
summary = root.findtext('summary') or ''
need(0 < len(summary) <= 35 and not summary.endswith('.'), f'a summary of at most 35 characters and no full stop: {summary!r} ({len(summary)})')
developer = root.find('developer')
need(developer is not None and (developer.get('id') or '').count('.') >= 1 and (developer.findtext('name') or '').strip(),
     'a <developer id="..."> with a <name>')
need(root.find('developer_name') is None, 'no deprecated <developer_name>')
urls = {u.get('type'): u.text for u in root.findall('url')}
for kind in ('homepage', 'bugtracker', 'vcs-browser', 'contact'):
    need((urls.get(kind) or '').startswith('https://'), f'an https <url type="{kind}">')
colours = {c.get('scheme_preference'): c.text for c in root.findall('branding/color[@type="primary"]')}
need(set(colours) >= {'light', 'dark'}, '<branding> primary colours for the light and the dark scheme')
need(root.find('requires/display_length') is not None, '<requires><display_length>')
shots = root.findall('screenshots/screenshot')
need(len(shots) == 3, f'three screenshots, one for each theme: {len(shots)}')
seen = set()
for shot in shots:
    caption = (shot.findtext('caption') or '').strip()
    need(caption, 'a caption for every screenshot')
    image = shot.find('image')
    url = image.text if image is not None else ''
    name = url.rsplit('/', 1)[-1]
    need(url.startswith('https://') and '/docs/' in url and name.endswith('-scale2.png'),
         f'a 2x screenshot from the repository\'s docs/: {url}')
    file = os.path.join(tree, 'docs', name)
    need(os.path.isfile(file), f'{url} names docs/{name}, which the tree lacks')
    if os.path.isfile(file):
        size = subprocess.run(['identify', '-format', '%wx%h', file], capture_output=True, text=True).stdout
        need(size == f"{image.get('width')}x{image.get('height')}" and image.get('scale') == '2',
             f'docs/{name} is {size}; its <image> says {image.get("width")}x{image.get("height")} at scale {image.get("scale")}')
    seen.add(name)
need(len(seen) == len(shots), 'a different picture in each screenshot')
need(root.find(f'releases/release[@version="{version.rsplit("-", 1)[0]}"]') is not None, f'a release {version}')
for p in problems:
    print('package: AppStream:', p)
sys.exit(1 if problems else 0)
EOF
out=$(appstreamcli compose --no-net --no-color --origin=tavix --result-root="$TMP/catalog" \
      --print-report=full "$ROOT" 2>&1) || fail "appstreamcli compose: $out"
[[ $out != *" E: "* && $out != *" W: "* ]] || fail "appstreamcli compose reports problems: $out"
zcat "$TMP/catalog/usr/share/swcatalog/xml/tavix.xml.gz" | grep -q '<icon type="cached" width="64"' ||
    fail "the composed catalogue has no 64 x 64 icon"

# --- the upstream build as other packagers use it ----------------------------------------------
# A relative install folder counts from the prefix; a distribution's own hardening flags are
# kept, not doubled or overridden; no document of a distribution is installed.
CONF=$TMP/configure
CXXFLAGS="-O2 -D_FORTIFY_SOURCE=3 -fstack-protector-all" CFLAGS="-O2 -D_FORTIFY_SOURCE=3 -fstack-protector-all" \
LDFLAGS="-Wl,-z,relro -Wl,-z,now" \
    cmake -S "$TREE" -B "$CONF" -G Ninja -DCMAKE_INSTALL_PREFIX=/opt/tavix -DTAVIX_INSTALL_GAMESDIR=bin \
          -DTAVIX_TESTS=OFF >"$TMP/configure.log" 2>&1 || fail "cmake failed: $(tail -n 20 "$TMP/configure.log")"
grep -q 'file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/bin" TYPE EXECUTABLE' "$CONF/cmake_install.cmake" ||
    fail "-DTAVIX_INSTALL_GAMESDIR=bin should install the program in <prefix>/bin: $(grep -h 'TYPE EXECUTABLE' "$CONF/cmake_install.cmake")"
! grep -rq 'share/doc' "$CONF" --include=cmake_install.cmake || fail "cmake --install installs documents into docdir"
command=$(grep -o '"command": "[^"]*app/options.cpp"' "$CONF/compile_commands.json")
[[ $command == *-D_FORTIFY_SOURCE=3* && $command != *_FORTIFY_SOURCE=2* && $command == *-fstack-protector-all* &&
   $command != *-fstack-protector-strong* ]] || fail "the build's own hardening flags should give way to the given ones: $command"
ninja -C "$CONF" -t commands app/tavix | tail -n 1 | grep -q -- '-Wl,-z,relro -Wl,-z,now' ||
    fail "the given LDFLAGS are not in the link"
[[ $(ninja -C "$CONF" -t commands app/tavix | tail -n 1 | grep -o 'relro' | wc -l) -eq 1 ]] ||
    fail "relro is given twice in the link"

# Placeholder addresses: named by a warning at configure time, and reported here; real ones
# are not.
warning=$(sed -n '/Placeholder addresses/,/for a build to be shipped/p' "$TMP/configure.log")
placeholders=$(grep -Eo '^ +[A-Za-z_]+=[^ ]*(example\.(org|com|net)|\.(example|invalid|test|localhost))[^ ]*' "$TMP/configure.log" |
               sed 's/^ *//' | sort -u)
if [[ -n $placeholders ]]; then
    for setting in MailAddress TAVIX_HOMEPAGE_URL TAVIX_BUGTRACKER_URL; do
        grep -q "^$setting=" <<<"$placeholders" || fail "the configure warning does not name $setting: $warning"
    done
    note "placeholder addresses, to be set for a release: $(tr '\n' ' ' <<<"$placeholders")"
    for f in debian/control debian/copyright debian/upstream/metadata debian/watch debian/changelog; do
        grep -Eq 'example\.(org|com|net)' "$TREE/$f" && note "placeholder addresses in $f"
    done
fi
cmake -S "$TREE" -B "$CONF" -DMailAddress=games@tavix.net -DTAVIX_HOMEPAGE_URL=https://tavix.net/ \
      -DTAVIX_BUGTRACKER_URL=https://tavix.net/bugs -DTAVIX_CONTACT_URL=https://tavix.net/contact \
      -DTAVIX_REPOSITORY_URL=https://tavix.net/git -DTAVIX_RAW_URL=https://tavix.net/raw >"$TMP/configure2.log" 2>&1 ||
    fail "cmake with real addresses failed: $(tail -n 20 "$TMP/configure2.log")"
! grep -q 'Placeholder addresses' "$TMP/configure2.log" || fail "cmake warns of placeholders with real addresses: $(cat "$TMP/configure2.log")"
note "passed"
