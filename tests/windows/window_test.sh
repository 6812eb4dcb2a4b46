#!/usr/bin/env bash
# window_test.sh WINE_RUN PROGRAM.exe
#
# Runs one of the window tests' Qt Test programs on Windows' own platform under Wine
# (WINE_RUN, in the X desktop that x_session.sh has made) and exits with its status.
#
# Once, in CI under Wine 8, Wine made no window at all for such a program: its first
# window failed with "create: CreateWindowEx failed", so the program tested nothing of
# its own. That failure, and no other, is reported as what it is and the program is run
# once more; any failure of the second run stands.
set -uo pipefail

output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
if ((status != 0)) && grep -q 'create: CreateWindowEx failed' "$output"; then
    echo "window_test: Wine made no window for $2 (above); it runs once more" >&2
    "$@"
    status=$?
fi
exit "$status"
