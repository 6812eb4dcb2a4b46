#!/usr/bin/env bash
# installer_case.sh INSTALLER HELP_PROBE VERSION WORK_DIR
#
# The Windows installer as a player uses it, under Wine in the desktop x_session.sh
# provides, in a Wine prefix of its own made afresh in WORK_DIR:
#   1. /S installs silently, for this user alone: the program, its help, the licence
#      and the uninstaller in %LOCALAPPDATA%\Programs\Quilovanta, a Start-menu shortcut,
#      and the uninstaller in the user's "Apps" (HKCU) with its name, version,
#      publisher, icon and commands;
#   2. the installed game starts and opens its start window, and the help layer run
#      from the installed folder finds the installed help first (HELP_PROBE, copied
#      beside the program for this check and removed after it);
#   3. the uninstaller's /S removes every file and registry key the installer made.
# Exits 0 when all of it holds, 1 with the first difference.
set -uo pipefail

installer=$1 probe=$2 version=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
export QUILOVANTA_WINEPREFIX="$work/prefix"
rm -rf "$work" && mkdir -p "$work"

fail() { echo "FAIL installer: $*" >&2; exit 1; }
wine_do() { "$here/wine_run.sh" "$@"; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quilovanta'
# Runs COMMAND until it succeeds, five times at the most: reg.exe and regedit may come
# back empty while the Wine server is still starting. Each retry is logged.
up_to_five_times() {
    local attempt
    for attempt in 1 2 3 4 5; do
        "$@" && return 0
        ((attempt < 5)) && echo "installer: '$*' came back empty; asking again ($((attempt + 1)) of 5)" >&2
        sleep 1
    done
    return 1
}
# Reads the uninstall key's values, once, into key_values.
read_key() {
    key_values=$(wine_do reg query "$key" 2>/dev/null | tr -d '\r')
    [[ $key_values == *DisplayName* ]]
}
# The value NAME of the key as read_key read it, or nothing.
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$key_values"; }
# Exports the registry hive HIVE to $work/HIVE.reg.
export_hive() {
    rm -f "$work/$1.reg"
    wine_do regedit /E "Z:$work/$1.reg" "$1" >/dev/null 2>&1
    [[ -s $work/$1.reg ]]
}
# Every file below the user's folders and every registry line that names the game. An
# export that cannot be made is named too, so that no trace is missed for want of one.
traces() {
    local hive
    for hive in HKEY_CURRENT_USER HKEY_LOCAL_MACHINE; do
        up_to_five_times export_hive "$hive" ||
            { echo "(the registry's $hive could not be exported)"; continue; }
        iconv -f UTF-16LE -t UTF-8 "$work/$hive.reg" 2>/dev/null | tr -d '\r' | grep -i quilovanta
    done
    # The first export above has made the prefix of a new run.
    find "$QUILOVANTA_WINEPREFIX/drive_c" -ipath '*quilovanta*' | sort
}

before=$(traces)
[[ -z $before ]] || fail "a fresh prefix already names the game: $before"

# 1. Install.
wine_do "$installer" /S || fail "the installer ended with status $?"
WINEPREFIX=$QUILOVANTA_WINEPREFIX wineserver --wait
user_dir=$(find "$QUILOVANTA_WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
folder="$user_dir/AppData/Local/Programs/Quilovanta"
for file in quilovanta.exe help/ajuda.html LICENSE.txt uninstall.exe; do
    [[ -f $folder/$file ]] || fail "not installed: $folder/$file"
done
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quilovanta.lnk"
[[ -f $shortcut ]] || fail "no Start-menu shortcut at $shortcut"
windows_folder="C:\\users\\$(basename "$user_dir")\\AppData\\Local\\Programs\\Quilovanta"
up_to_five_times read_key || fail "$key is not in the registry"
expect_value() {
    local got
    got=$(value "$1")
    [[ $got == "$2" ]] || fail "$key $1 is '$got', not '$2'"
}
expect_value DisplayName Quilovanta
expect_value DisplayVersion "$version"
expect_value Publisher "Els desenvolupadors de Quilovanta"
expect_value DisplayIcon "$windows_folder\\quilovanta.exe,0"
expect_value InstallLocation "$windows_folder"
expect_value UninstallString "\"$windows_folder\\uninstall.exe\""
expect_value QuietUninstallString "\"$windows_folder\\uninstall.exe\" /S"
echo "installed in $windows_folder"

# 2. The installed game starts, from another folder, and its help is found there.
(cd "$work" && exec "$here/wine_run.sh" "$folder/quilovanta.exe") >"$work/game.log" 2>&1 &
game=$!
xdotool search --sync --onlyvisible --name '^Inici del QuilovAnta$' >/dev/null &
finder=$!
first_window=${QUILOVANTA_WINE_FIRST_WINDOW_SECONDS:?names how long to wait for the first window}
for _ in $(seq 1 $((first_window * 10))); do
    kill -0 "$finder" 2>/dev/null || break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$finder" 2>/dev/null; then
    kill "$finder" "$game" 2>/dev/null
    fail "the installed game opened no start window in $first_window s: $(tail -5 "$work/game.log")"
fi
kill -0 "$game" 2>/dev/null || fail "the installed game ended at once: $(tail -5 "$work/game.log")"
WINEPREFIX=$QUILOVANTA_WINEPREFIX wineserver --kill
wait "$game" 2>/dev/null
echo "the installed game opened its start window"

cp "$probe" "$folder/"
(cd "$work" && "$here/wine_run.sh" "$folder/$(basename "$probe")" "$folder/help") ||
    fail "the help layer did not find the installed help first"
rm "$folder/$(basename "$probe")"
echo "the help is found in the installed folder"

# 3. Uninstall. The uninstaller runs from a copy of itself; wineserver --wait waits for it.
wine_do "$folder/uninstall.exe" /S || fail "the uninstaller ended with status $?"
WINEPREFIX=$QUILOVANTA_WINEPREFIX wineserver --wait
after=$(traces)
[[ -z $after ]] || fail "left behind after uninstalling:"$'\n'"$after"
echo "PASS installer: installed, started, found its help, and uninstalled without a trace"
