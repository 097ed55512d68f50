#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Tavix needs and that are missing: `setup.sh play` for building
# and playing, `setup.sh test` for running every test as well. As root, or where sudo needs no
# password, it installs them without a question; `setup.sh play` on a terminal lets sudo ask for
# the password after saying what it installs and why; otherwise it prints the one command to
# run and fails.
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev
       libxcb1-dev libfluidsynth-dev libasound2-dev libpulse-dev libpipewire-0.3-dev libglib2.0-dev fluid-soundfont-gm fonts-comic-neue fonts-inter xdg-utils
       qt6-wayland libwayland-dev plasma-wayland-protocols
       qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext po4a)
tests=(googletest libgtest-dev xvfb xauth openbox xcompmgr xdotool x11-utils imagemagick pulseaudio pulseaudio-utils
       python3 python3-numpy qt6-svg-dev libx11-dev libxfixes3
       dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0 gir1.2-gtk-3.0 kde-cli-tools libkf5service-bin
       weston libweston-10-dev libxtst-dev x11-xkb-utils
       mutter kwin-wayland kwin-x11 xwayland wayland-protocols pipewire pipewire-pulse wireplumber
       gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-good
       dpkg-dev build-essential debhelper lintian appstream appstream-compose desktop-file-utils man-db groff-base bsdextrautils
       fonts-noto-cjk)

wanted=("${build[@]}")
[ "${1:-play}" = test ] && wanted+=("${tests[@]}")

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo passes on no environment: the front end is set in the command itself.
update=(env DEBIAN_FRONTEND=noninteractive apt-get update -qq)
install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  "${update[@]}"
  "${install[@]}" >/dev/null
  exit 0
fi

# Not root: sudo without a password (CI, a machine set up for it) as root would, else sudo asking
# for the password when someone at a terminal is there to type it, else the command to run.
command="sudo apt-get install --no-install-recommends ${missing[*]}"
if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  echo "Installing: ${missing[*]}"
  sudo -n "${update[@]}"
  sudo -n "${install[@]}" >/dev/null
elif [ "${1:-play}" = play ] && command -v sudo >/dev/null && [ -t 0 ] && [ -t 2 ]; then
  {
    echo "Tavix needs these Debian packages, which are not installed yet:"
    echo "  ${missing[*]}"
    echo "They are what it is built from (the compiler, CMake, the headers of Qt, FluidSynth and the"
    echo "sound libraries) and what it plays with (the General MIDI soundfont, the Comic Neue font,"
    echo "xdg-utils for the mail link, Qt's Wayland plugin, the translation tools and Qt's own"
    echo "translations). Installing them with apt-get through sudo,"
    echo "which may ask for your password."
  } >&2
  sudo "${update[@]}"
  sudo "${install[@]}" >/dev/null
else
  command -v sudo >/dev/null || command="apt-get install --no-install-recommends ${missing[*]} (as root)"
  echo "tavix: Debian packages are missing; install them with: $command" >&2
  exit 1
fi
