#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Tavix needs and that are missing: `setup.sh play` for building
# and playing, `setup.sh test` for running every test as well. Never asks a question.
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev
       libxcb1-dev libfluidsynth-dev libasound2-dev libpulse-dev libglib2.0-dev fluid-soundfont-gm fonts-comic-neue xdg-utils
       qt6-wayland)
tests=(googletest libgtest-dev xvfb xauth openbox xdotool x11-utils imagemagick pulseaudio pulseaudio-utils
       python3 python3-numpy libx11-dev libxfixes3
       dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
       weston libweston-10-dev libxtst-dev libsdl2-dev pipewire pipewire-pulse wireplumber
       dpkg-dev lintian appstream appstream-compose desktop-file-utils man-db groff-base bsdextrautils)

wanted=("${build[@]}")
[ "${1:-play}" = test ] && wanted+=("${tests[@]}")

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo -n)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
