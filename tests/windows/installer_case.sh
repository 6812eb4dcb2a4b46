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

installer=$1 probe=$2 version=$3
source "$(dirname "$0")/installer_common.sh" "$4"

expect_no_trace_yet

# 1. Install.
wine_do "$installer" /S || fail "the installer ended with status $?"
WINEPREFIX=$QUILOVANTA_WINEPREFIX wineserver --wait
find_user_folders
for file in quilovanta.exe help/ajuda.html LICENSE.txt uninstall.exe; do
    [[ -f $folder/$file ]] || fail "not installed: $folder/$file"
done
[[ -f $shortcut ]] || fail "no Start-menu shortcut at $shortcut"
up_to_five_times read_key || fail "$key is not in the registry"
expect_value DisplayName Quilovanta
expect_value DisplayVersion "$version"
expect_value Publisher "Els desenvolupadors de Quilovanta"
expect_value DisplayIcon "$windows_folder\\quilovanta.exe,0"
expect_value InstallLocation "$windows_folder"
expect_value UninstallString "\"$windows_folder\\uninstall.exe\""
expect_value QuietUninstallString "\"$windows_folder\\uninstall.exe\" /S"
echo "installed in $windows_folder"

# 2. The installed game starts, from another folder, and its help is found there.
start_game
WINEPREFIX=$QUILOVANTA_WINEPREFIX wineserver --kill
wait "$game" 2>/dev/null
echo "the installed game opened its start window"

cp "$probe" "$folder/"
(cd "$work" && "$here/wine_run.sh" "$folder/$(basename "$probe")" "$folder/help") ||
    fail "the help layer did not find the installed help first"
rm "$folder/$(basename "$probe")"
echo "the help is found in the installed folder"

# 3. Uninstall.
uninstall_without_a_trace
echo "PASS installer: installed, started, found its help, and uninstalled without a trace"
