#!/usr/bin/env bash
# Runs a command with a sound server of its own (PipeWire, with its PulseAudio
# service) whose only output is a null sink: sounds really play, and take their
# time, on a machine without a sound card. No sound card, setting or session
# of the machine is touched.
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

dbus-run-session -- sh -c '
# Each waits for the one before it: a client that finds no server gives up.
until_up() { for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done; return 1; }
pipewire >/dev/null 2>&1 & servers=$!
until_up test -S "$XDG_RUNTIME_DIR/pipewire-0" \
    && { wireplumber >/dev/null 2>&1 & servers="$servers $!"; pipewire-pulse >/dev/null 2>&1 & servers="$servers $!"; } \
    && until_up test -S "$XDG_RUNTIME_DIR/pulse/native" && pactl load-module module-null-sink sink_name=null-sink >/dev/null \
    && pactl set-default-sink null-sink \
    || { echo "null-sink.sh: the sound server did not start" >&2; kill $servers 2>/dev/null; exit 1; }
status=0
"$@" || status=$?
kill $servers 2>/dev/null
wait
exit $status' sh "$@" 2> >(grep -v "Failed to set fd limit" >&2)
