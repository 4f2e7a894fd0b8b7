# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package and the source tarball, both from the CMake install: `make package`.
# The package's dependencies on shared libraries are read from the binaries (dpkg-shlibdeps);
# what the program only loads at run time is recommended by name.

set(CPACK_PACKAGE_NAME karteo)
set(CPACK_PACKAGE_VENDOR "The Karteo developers")
set(CPACK_PACKAGE_CONTACT "${KARTEO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flash-card program with hypertext cards")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KARTEO_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack puts the summary first and turns the empty line into Debian's paragraph mark.
set(CPACK_PACKAGE_DESCRIPTION
    "Karteo is a card box for learning. Every card has a front and a back side,
in plain text or in a small hypertext markup with pictures, sounds, videos
and links to other cards. Karteo records every answer, predicts from each
card's history how long it will be remembered, and always presents the card
that most needs learning.

The package holds the desktop program karteo and the command-line companion
karteo-tool. The user interface is German.")
# Run time, loaded by name rather than linked: the GStreamer elements that Qt Multimedia
# builds its players from, the sound font of MIDI playback, Qt's German texts, the fonts of
# the interface and of card text, and Qt's Wayland platform.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-libav, gstreamer1.0-pulseaudio | gstreamer1.0-alsa, timgm6mb-soundfont, qt6-translations-l10n, fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation, qt6-wayland")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "karteo-${PROJECT_VERSION}")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build[^/]*/" "/\\\\.cache/" "\\\\.swp$")

include(CPack)
