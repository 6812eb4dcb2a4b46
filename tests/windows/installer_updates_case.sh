#!/usr/bin/env bash
# installer_updates_case.sh CURRENT_INSTALLER CURRENT_VERSION CURRENT_STAGE
#                           OLDER_INSTALLER OLDER_VERSION OLDER_STAGE WORK_DIR
#
# The Windows installer through a player's life, under Wine in the desktop x_session.sh
# provides, in a Wine prefix of its own made afresh in WORK_DIR. Each installer is made
# from its STAGE folder (what it installs); the older one ships a file the current one
# dropped, and a quilovanta.exe of its own.
#   1. Refused, changing nothing, with the installer's status for it: installing into a
#      folder this user cannot write to (status 4); with the older version installed
#      and its game running, the update and the uninstaller (status 3).
#   2. Once the player has closed the game: the update from the older version, then the
#      same version again, each leaving exactly its stage's files and the uninstaller,
#      one Start-menu shortcut, and one "Apps" key with its version.
#   3. The uninstaller then leaves no file or registry key that names the game.
# Exits 0 when all of it holds, 1 with the first difference.
set -uo pipefail

current_installer=$1 current_version=$2 current_stage=$3
older_installer=$4 older_version=$5 older_stage=$6
source "$(dirname "$0")/installer_common.sh" "$7"

# Every file, shortcut and registry line of the game, with each installed file's digest
# and each value of the "Apps" key, for telling that nothing changed.
state() {
    traces
    # The uninstall key's values, from the export traces has just made.
    iconv -f UTF-16LE -t UTF-8 "$work/HKEY_CURRENT_USER.reg" 2>/dev/null | tr -d '\r' |
        awk '/^\[/ { inside = tolower($0) ~ /\\uninstall\\quilovanta\]$/ } inside'
    [[ ! -d $folder ]] || (cd "$folder" && find . -type f -print0 | sort -z | xargs -0 -r md5sum)
}

# refused WHAT STATUS COMMAND...: COMMAND (an installer or an uninstaller) ends with
# STATUS, and the files, shortcut and registry are what they were before it.
refused() {
    local what=$1 expected=$2 before after status
    shift 2
    before=$(state)
    "$@"
    status=$?
    after=$(state)
    [[ $status == "$expected" ]] || fail "$what ended with status $status, not $expected"
    [[ $after == "$before" ]] ||
        fail "$what changed the installation:"$'\n'"$(diff <(echo "$before") <(echo "$after"))"
    echo "refused, changing nothing (status $status): $what"
}

# installed_as STAGE VERSION: the installed folder holds exactly STAGE's files, as they
# are there, and the uninstaller; one Start-menu shortcut; one "Apps" key, of VERSION.
installed_as() {
    local stage=$1 version=$2 difference file shortcuts keys
    difference=$(diff <(cd "$folder" 2>/dev/null && find . -type f | sort) \
        <({ cd "$stage" && find . -type f; echo ./uninstall.exe; } | sort))
    [[ -z $difference ]] ||
        fail "$folder is not $version's files (< installed, > $version's):"$'\n'"$difference"
    while IFS= read -r file; do
        cmp -s "$stage/$file" "$folder/$file" || fail "$folder/$file is not $version's"
    done < <(cd "$stage" && find . -type f)
    shortcuts=$(find "$user_dir" -iname '*quilovanta*.lnk')
    [[ $shortcuts == "$shortcut" ]] || fail "the shortcuts are not $shortcut alone:"$'\n'"$shortcuts"
    keys=$(registry_lines HKEY_CURRENT_USER) ||
        fail "the registry's HKEY_CURRENT_USER could not be exported"
    keys=$(grep '^\[' <<<"$keys")
    [[ $keys == "[HKEY_CURRENT_USER\\${key#HKCU\\}]" ]] ||
        fail "the registry's keys of the game are not $key alone:"$'\n'"$keys"
    up_to_five_times read_key || fail "$key is not in the registry"
    expect_value DisplayVersion "$version"
    expect_value InstallLocation "$windows_folder"
    expect_value UninstallString "\"$windows_folder\\uninstall.exe\""
    echo "installed: exactly $version's files, one shortcut, one key of $version"
}

expect_no_trace_yet
find_user_folders

# 1. Refusals. /proc is a folder nobody, root included, can create a file in.
refused "the installer into Z:\\proc\\Quilovanta" 4 wine_do "$current_installer" /S '/D=Z:\proc\Quilovanta'

wine_do "$older_installer" /S || fail "the older installer ended with status $?"
installed_as "$older_stage" "$older_version"

start_game
echo "the installed $older_version game is running"
# The uninstaller is run in its folder (_?=): run as a player runs it, it hands over to
# a copy of itself and ends at once with status 0, whatever the copy then does.
refused "the update to $current_version while the game runs" 3 \
    wine_do "$current_installer" /S
refused "the uninstaller while the game runs" 3 \
    wine_do "$folder/uninstall.exe" /S "_?=$windows_folder"

# The player closes the game's window, which ends the game.
wmctrl -i -c "$(printf '0x%x' "$start_window")" || fail "the start window could not be closed"
for _ in $(seq 1 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && { kill "$game"; fail "the game did not end in 10 s once its window was closed"; }
wait "$game" || fail "the game ended with status $? once its window was closed"
echo "the game was closed"

# 2. Updates: what is installed over, the installer, its version and the files it installs.
updates=(
    "the older version|$current_installer|$current_version|$current_stage"
    "the same version|$current_installer|$current_version|$current_stage"
)
for update in "${updates[@]}"; do
    IFS='|' read -r over installer version stage <<<"$update"
    wine_do "$installer" /S || fail "the $version installer ended with status $? over $over"
    installed_as "$stage" "$version"
done

# 3. Uninstall.
uninstall_without_a_trace
echo "PASS installer: refused while it could not, updated in place twice, uninstalled without a trace"
