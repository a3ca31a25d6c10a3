#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# After a meant change to what a screen shows: writes what the program shows
# now into the two records the tests hold it to, tests/screens/screen-contents.txt
# (every screen's texts, places, fonts, colours and pictures) and the README's
# gallery in docs/screenshots, and names the files that changed. Read the
# change in `git diff` before committing it. Installs what it needs first
# (may run sudo apt-get).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/screenshots.sh --gallery
cmake --build --preset normal --target screen_contents_test
WORD_GROUPS_REFRESH_EXPECTED=1 ctest --preset normal -R '^screen_contents_test$'
git status --short -- tests/screens/screen-contents.txt docs/screenshots
