# SPDX-License-Identifier: MIT
# The Debian package: `cpack -G DEB` in a build folder (a Release build; the
# files are stripped either way) makes quellorn_<version>_<arch>.deb from the
# same install rules as `cmake --install`, under /usr. Its dependencies are
# worked out from the binaries by dpkg-shlibdeps, plus the Qt plugins the
# program only loads at run time.

set(CPACK_PACKAGE_NAME quellorn)
set(CPACK_PACKAGE_VENDOR "The QuellOrn developers")
set(CPACK_PACKAGE_CONTACT "The QuellOrn developers <quellorn@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dutch / English vocabulary test")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/quellorn/quellorn")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The install rules put the desktop entry and the settings file where the
# install prefix says; with DESTDIR the prefix they see is /usr itself.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The extended description; cpack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "QuellOrn is a small desktop program for practising vocabulary. It reads a
question bank (a plain text file of question and answer pairs), draws tests
of 10, 20 or 30 questions at random without repeats, checks each typed answer
without regard to case and answers at once with a verdict, a face and a short
sound. Session and all-time averages are kept in a small settings file.

A Dutch and English word bank comes with it.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads some of what the program uses as plugins at run time, where
# dpkg-shlibdeps cannot see them: the SVG image format and icon engine (in
# libqt6svg6), the multimedia backends (in libqt6multimedia6 on Debian 12),
# the SQLite driver and the charts for the history and progress windows. The
# first two are also found through the libraries linked; named here they stay
# when that changes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libqt6multimedia6, libqt6sql6-sqlite, libqt6charts6")
# The xcb platform plugin is part of libqt6gui6; Wayland sessions run it
# natively with qt6-wayland, else through Xwayland. Qt's own dialogs and
# buttons speak the user's language with qt6-translations-l10n; the program's
# texts are built into it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
