# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a virtual X display of 1024 x 768 for the rest of the script, with a
# runtime folder of its own; both go when the script ends. Stops the script
# with a message when Xvfb does not come up.
# Sourced by the scripts in tools/ and bench/.
start_virtual_display() {
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    # -noreset: without it every new connection to the server waits for a reset.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$XDG_RUNTIME_DIR/display" \
        >"$XDG_RUNTIME_DIR/xvfb.log" 2>&1 &
    virtual_display=$!
    trap 'kill $virtual_display 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
    # Xvfb writes the display's number once it accepts clients.
    for _ in $(seq 100); do
        [ -s "$XDG_RUNTIME_DIR/display" ] && break
        kill -0 $virtual_display 2>/dev/null || break
        sleep 0.1
    done
    if ! [ -s "$XDG_RUNTIME_DIR/display" ]; then
        echo "display.sh: Xvfb did not start (waited up to 10 seconds); its output:" >&2
        cat "$XDG_RUNTIME_DIR/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$(cat "$XDG_RUNTIME_DIR/display")"
}
