#!/usr/bin/env bash
# home_check_case.sh WORK_DIR
#
# The test command's home check, against a home of its own in WORK_DIR that starts
# empty, as on a new machine: the cache the suite may fill (with the folders made to hold
# it) passes; anything else new in the home fails, named.
set -uo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
work=$1
rm -rf "$work" && mkdir -p "$work/home"
export HOME="$work/home"
unset XDG_CACHE_HOME QUILOVANTA_WINDOWS_CACHE
cd "$project"
source scripts/home-check.sh

fail() { echo "FAIL home check: $*" >&2; exit 1; }
before="$work/before"
home_files >"$before"

mkdir -p "$HOME/.cache/quilovanta/windows/qt" && touch "$HOME/.cache/quilovanta/windows/qt/lib"
home_check "$before" || fail "the cache, and ~/.cache made for it, were taken for the suite's litter"

# What Wine's menu builder and openbox used to leave, one at a time.
for litter in .local/share/applications/wine/Programs/Quilovanta.desktop .cache/openbox/openbox.log; do
    mkdir -p "$HOME/$(dirname "$litter")" && touch "$HOME/$litter"
    report=$(home_check "$before" 2>&1) && fail "$litter was not noticed"
    [[ $report == *"$HOME/$litter"* ]] || fail "$litter is not named in: $report"
    rm -rf "$HOME/.local" "$HOME/.cache/openbox"
done
echo "PASS home check: the cache passes, what else appears in the home is named"
