# Starts a virtual X display of 1024 x 768 for the rest of the script, with a
# runtime folder of its own; both go when the script ends.
# Sourced by the scripts in tools/ and bench/.
start_virtual_display() {
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    # -noreset: without it every new connection to the server waits for a reset.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$XDG_RUNTIME_DIR/display" >/dev/null 2>&1 &
    virtual_display=$!
    trap 'kill $virtual_display 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
    for _ in $(seq 50); do [ -s "$XDG_RUNTIME_DIR/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$XDG_RUNTIME_DIR/display")"
}
