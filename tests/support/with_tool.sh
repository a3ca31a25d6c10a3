#!/bin/bash
# Runs a checking tool on its arguments; skips (77) when the tool is not installed.
command -v "$1" >/dev/null || { echo "$1 is not installed: skipped"; exit 77; }
exec "$@"
