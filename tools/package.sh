#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the program and prints the path of the .deb:
# a Release build with the tests off, with Debian's usual hardening flags,
# stripped. Installs what it needs first (may run sudo apt-get).
#   WORD_GROUPS_MAINTAINER="Name <address>" tools/package.sh [BUILD_DIR]   default: build-package
# The maintainer is whoever builds the package for a school; without one the
# package still builds, and lintian flags its contact.
set -euo pipefail
build=$(realpath -m "${1:-$(dirname "$0")/../build-package}")
cd "$(dirname "$0")/.."
source tools/packages.sh
install_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
if [ -z "${WORD_GROUPS_MAINTAINER:-}" ]; then
    echo "package.sh: WORD_GROUPS_MAINTAINER is not set, so the package names no maintainer;" \
         "set it to \"Name <address>\" for a package to hand out." >&2
fi
# Fortified functions, the strong stack protector, read-only relocations
# bound at start (PIE is the compiler's default).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package -B "$build" -DWORD_GROUPS_MAINTAINER="${WORD_GROUPS_MAINTAINER:-}" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
echo "$build"/*.deb
