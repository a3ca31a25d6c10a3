#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the random-input run for several seeds at once, one process a seed on
# the machine's cores, and prints one summary line per seed; fails if any
# seed found a fault (its events are in its log).
#   tests/random/random-runs.sh BUILD_DIR EVENTS SEED...
# JOBS sets how many run at once (default: the number of cores). Sanitizer
# builds report as under CTest. Logs go to BUILD_DIR/random-runs/seed-N.log.
set -uo pipefail
build=$(realpath "$1") events=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
logs="$build/random-runs"
mkdir -p "$logs"
export WORD_GROUPS_RANDOM_EVENTS=$events
export QT_QPA_PLATFORM="offscreen:configfile=$here/../support/offscreen.json"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QTEST_DISABLE_STACK_DUMP=1
export LSAN_OPTIONS="suppressions=$here/../support/lsan.supp:print_suppressions=0"
run_seed() {
    local log="$logs/seed-$1.log" started=$SECONDS
    WORD_GROUPS_RANDOM_SEED=$1 "$build/tests/random_input_test" >"$log" 2>&1
    local code=$?
    local summary
    summary=$(grep -m1 "^seed $1:" "$log" || echo "seed $1: no summary")
    if [ $code -eq 0 ]; then
        echo "$summary; passed in $((SECONDS - started)) s"
    else
        echo "$summary; FAILED (exit $code) in $((SECONDS - started)) s: $(grep -m1 -E '^after event|ERROR: |runtime error' "$log")"
    fi
    return $code
}
export -f run_seed
export logs build
printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c 'run_seed {}'
