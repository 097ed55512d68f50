# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built from an existing build folder:
#   cpack --config build/default/CPackConfig.cmake -B build/package
# The libraries the program links are found by dpkg-shlibdeps; what it only reads or starts at
# run time is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavix)
set(CPACK_PACKAGE_VENDOR "The Tavix developers")
set(CPACK_PACKAGE_CONTACT "The Tavix developers <${MailAddress}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory game of four lit pads")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TAVIX_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The soundfont the synthesizer plays and the captions' fonts (Comic Neue for the classic board,
# Inter for the others); Qt's Wayland platform for sessions without XWayland, and xdg-open for
# the mail link.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fluid-soundfont-gm, fonts-comic-neue, fonts-inter")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "An octagonal board with four pads that light up and sound their notes.\n\
The board plays a sequence that grows every round, and the player repeats it\n\
by pressing the pads. Eight rounds win, and nine levels set how fast the\n\
sequence grows.")
include(CPack)
