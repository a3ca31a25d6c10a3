#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a sound server of its own (PipeWire, with its PulseAudio
# service) whose only output is a null sink: sounds really play, and take their
# time, on a machine without a sound card. No sound card, setting or session
# of the machine is touched. The command finds the PipeWire server's process
# id in NULL_SINK_PIPEWIRE_PID (a test may stop it to stall the server).
set -euo pipefail
for tool in dbus-run-session pipewire wireplumber pipewire-pulse pactl; do
    command -v "$tool" >/dev/null || { echo "null-sink.sh: $tool is missing (tools/test.sh installs it)" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR="$scratch/run" XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/wireplumber/main.lua.d" "$XDG_CONFIG_HOME/wireplumber/bluetooth.lua.d"
chmod 700 "$XDG_RUNTIME_DIR"
echo 'alsa_monitor.enabled = false v4l2_monitor.enabled = false libcamera_monitor.enabled = false' \
    >"$XDG_CONFIG_HOME/wireplumber/main.lua.d/60-null-sink-only.lua"
echo 'bluez_monitor.enabled = false' >"$XDG_CONFIG_HOME/wireplumber/bluetooth.lua.d/60-null-sink-only.lua"
unset PULSE_SERVER PIPEWIRE_REMOTE

# The session bus complains on stderr that it may not raise its descriptor limit.
{ dbus-run-session -- bash -c '
set -u
# Retries a step until it succeeds, for up to 20 seconds (the servers start
# slowly on a loaded machine); says which step failed and how, and gives up.
# Each step waits for the one before it: a client that finds no server gives
# up, and the default sink can only be set once the session manager has
# published its settings ("Not supported" until then).
servers=""
step() {
    local deadline=$((SECONDS + 20)) error
    until error=$("$@" 2>&1 >/dev/null); do
        if ((SECONDS >= deadline)); then
            echo "null-sink.sh: the sound server did not start: \"$*\" still failed after 20 s${error:+: $error}" >&2
            kill $servers 2>/dev/null
            exit 1
        fi
        sleep 0.05
    done
}
pipewire >/dev/null 2>&1 & servers=$!
step test -S "$XDG_RUNTIME_DIR/pipewire-0"
wireplumber >/dev/null 2>&1 & servers="$servers $!"
pipewire-pulse >/dev/null 2>&1 & servers="$servers $!"
step test -S "$XDG_RUNTIME_DIR/pulse/native"
step pactl load-module module-null-sink sink_name=null-sink
step pactl set-default-sink null-sink
step sh -c "[ \"\$(pactl get-default-sink)\" = null-sink ]"
export NULL_SINK_PIPEWIRE_PID=${servers%% *}
status=0
"$@" || status=$?
# A server the command left stopped must go on to take its end.
kill $servers 2>/dev/null
kill -CONT $servers 2>/dev/null
wait
exit $status' bash "$@" 2>&1 >&3 3>&- | { grep -v "Failed to set fd limit" >&2 || true; }; } 3>&1
