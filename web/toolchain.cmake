# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Building for the browser with Debian's emscripten against the Qt that
# tools/web.sh built. WEB_QT: that Qt's folder; WEB_PREFIXES: the folders of
# all libraries built for the browser (Qt, libjpeg, libsndfile), separated
# by spaces.
set(QT_CHAINLOAD_TOOLCHAIN_FILE /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
include($ENV{WEB_QT}/lib/cmake/Qt6/qt.toolchain.cmake)
separate_arguments(prefixes UNIX_COMMAND "$ENV{WEB_PREFIXES}")
list(APPEND CMAKE_FIND_ROOT_PATH ${prefixes})
