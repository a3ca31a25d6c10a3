# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64 compilers, the
# POSIX-thread ones (Qt's threads and C++'s need them). WINDOWS_PREFIXES: the
# folders of the libraries built for Windows (Qt, libjpeg), searched before
# the compilers' own; separated by spaces.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
separate_arguments(prefixes UNIX_COMMAND "$ENV{WINDOWS_PREFIXES}")
set(CMAKE_FIND_ROOT_PATH ${prefixes} /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
