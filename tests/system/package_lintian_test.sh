#!/bin/bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's own checks accept the package tools/package.sh builds (with a
# maintainer given, as for a package handed out): lintian finds no error or
# warning, and the packaged desktop entry and AppStream metadata pass their
# validators.
#   package_lintian_test.sh PACKAGE_DIR
set -euo pipefail
deb=$(echo "$(realpath -m "$1")"/*.deb)
[ -f "$deb" ] || { echo "no package in $1: skipped"; exit 77; }
for tool in lintian appstreamcli desktop-file-validate; do
  command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

lintian --fail-on error,warning --info "$deb"
dpkg-deb -x "$deb" "$tmp"
desktop-file-validate "$tmp"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$tmp"/usr/share/metainfo/*.metainfo.xml
echo "lintian and the validators accept $(basename "$deb")"
