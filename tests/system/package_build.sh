#!/bin/bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with tools/package.sh, as for a school, into the
# folder given, for the package tests; skips (77) when the packaging tools
# are not installed (tools/test.sh installs them; tools/package.sh may run
# sudo apt-get for any other package it lacks).
#   package_build.sh FOLDER
set -euo pipefail
for tool in dpkg-buildflags dpkg-shlibdeps file cpack; do
  command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
WORD_GROUPS_MAINTAINER="Package Test <package-test@example.org>" \
  "$(dirname "$0")"/../../tools/package.sh "$1"
