# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (scripts/package): what `cmake --install` puts under
# /usr, with the dependencies dpkg-shlibdeps reads from the program itself.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ankifuda)
set(CPACK_PACKAGE_VENDOR Sazanka)
set(CPACK_PACKAGE_CONTACT "Sazanka <ankifuda@sazanka.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flash cards from a plain text deck")
set(CPACK_PACKAGE_DESCRIPTION [=[A study aid in the manner of flash cards. A deck is a text file in which
every line is one item; the words between a chosen pair of brackets are
hidden behind a mask symbol until you ask for the original. Items you want
to see again go to the day's check file, itself a deck.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not tell: the windows need Qt's platform plugins and
# are laid out in the metric twin of the template font; pictures at sizes the
# build did not render them at are drawn by Qt's SVG image plugin; Qt's own
# buttons speak Japanese with its translations; the review store is read
# and written through Qt's SQLite driver, a plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, libqt6sql6-sqlite, fonts-ipafont-gothic")
# The readings above the kanji load the morphological analyser's library
# and its dictionary when first shown: a system without them still installs
# and runs the program, which then names what to install. On a Wayland
# desktop the program runs natively with Qt's Wayland plugin, else through
# XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, qt6-wayland, libmecab2, mecab-ipadic-utf8 | mecab-naist-jdic, fonts-noto-cjk | fonts-wqy-microhei, open-jtalk, open-jtalk-mecab-naist-jdic")
# The card speaks with the voice engine, whose voice Debian has in contrib
# only (scripts/setup fetches it); without it the program names it when
# asked to speak.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "hts-voice-nitech-jp-atr503-m001")

include(CPack)
