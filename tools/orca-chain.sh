#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the whole practice chain from the keyboard (tests/accessibility/screen_reader_test.py)
# with the Orca screen reader listening, on a virtual display of its own, and
# prints what Orca spoke, for a person to read. Orca's speech is taken from
# its debug log, so no speech synthesizer is needed.
#   tools/orca-chain.sh [PAUSE]   PAUSE: seconds after each key (default 1)
# May run sudo apt-get to install what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool dbus at-spi2-core python3-pyatspi orca
[ -x build/word-groups ] || { cmake -S . -B build -G Ninja >/dev/null && cmake --build build --target word-groups; }

source tools/display.sh
start_virtual_display
work=$XDG_RUNTIME_DIR
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config WORD_GROUPS_KEY_PAUSE=${1:-1}
mkdir -p "$XDG_DATA_HOME/orca"
# Orca's debug log is block-buffered: make it line-buffered, to follow it as it is written.
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'PY'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY
log=$work/orca.log
: >"$log"

# What Orca speaks, one utterance a line, as it speaks it (until this script ends).
tail --pid=$$ -n +1 -f "$log" | awk '
    function say() { sub(/\047? *(\{.*\})? *$/, "", said); if (said != "") print said; said = ""; fflush() }
    /SPEECH OUTPUT: / { say(); sub(/.*SPEECH OUTPUT: \047/, ""); said = $0; next }
    said != "" && !/^[0-9][0-9]:/ { sub(/^ +/, ""); said = said " / " $0; next }
    said != "" { say() }
' &

dbus-run-session -- bash -c '
    orca --replace --debug-file "$1" >/dev/null 2>&1 &
    orca=$!
    for _ in $(seq 100); do grep -q "SPEECH OUTPUT" "$1" && break; sleep 0.1; done
    status=0
    /usr/bin/python3 tests/accessibility/screen_reader_test.py build/word-groups >/dev/null || status=$?
    sleep 2
    kill $orca
    exit $status
' bash "$log" 2> >(grep -v -e dbus-daemon -e SpiRegistry -e QSpiApplication::keyEventError >&2)
