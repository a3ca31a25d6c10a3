#!/usr/bin/env bash
# Builds the program and starts it. Installs what building needs first
# (may run sudo apt-get).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_packages "${BUILD_PACKAGES[@]}"
cmake --preset normal -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset normal
# The applause is looked up in the current folder.
program=$PWD/build/word-groups
cd sounds
exec "$program"
