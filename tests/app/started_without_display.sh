#!/usr/bin/env bash
# Started with no display at all, the program says so in one line and exits with
# status 1, instead of aborting with a core dump.
set -u
program=$1
stderr_file=$(mktemp)
trap 'rm -f "$stderr_file"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= timeout 20 "$program" 2>"$stderr_file" >/dev/null
status=$?
lines=$(wc -l <"$stderr_file")
cat "$stderr_file"
if [[ $status -ne 1 ]]; then
    echo "FAIL: exit status $status, expected 1"
    exit 1
fi
if [[ $lines -ne 1 ]] || ! grep -q "no s'ha pogut obrir cap pantalla" "$stderr_file"; then
    echo "FAIL: expected exactly one line saying no display could be opened, got $lines"
    exit 1
fi
echo "PASS"
