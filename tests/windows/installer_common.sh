# Sourced by the installer cases (installer_case.sh, installer_updates_case.sh): a Wine
# prefix of the case's own made afresh in WORK_DIR, and what they read back from it (the
# installed folder, the Start menu, the registry), start and close the game with.
#
#   source installer_common.sh WORK_DIR
#
# Sets $here (this folder) and $work, exports QUILOVANTA_WINEPREFIX, and defines fail().

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$1
export QUILOVANTA_WINEPREFIX="$work/prefix"
rm -rf "$work" && mkdir -p "$work"

fail() { echo "FAIL installer: $*" >&2; exit 1; }
wine_do() { "$here/wine_run.sh" "$@"; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quilovanta'

# Runs COMMAND until it succeeds, five times at the most, saying so at each retry:
# reg.exe and regedit may come back empty while the Wine server is still starting.
up_to_five_times() {
    local attempt
    for attempt in 1 2 3 4 5; do
        "$@" && return 0
        ((attempt < 5)) && echo "retry $attempt of '$*': it came back empty" >&2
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
# Fails unless the key's value NAME, as read_key read it, is EXPECTED.
expect_value() {
    local got
    got=$(value "$1")
    [[ $got == "$2" ]] || fail "$key $1 is '$got', not '$2'"
}
# Exports the registry hive HIVE to $work/HIVE.reg.
export_hive() {
    rm -f "$work/$1.reg"
    wine_do regedit /E "Z:$work/$1.reg" "$1" >/dev/null 2>&1
    [[ -s $work/$1.reg ]]
}
# Every registry line of HIVE that names the game, from a fresh export of it; fails when
# no export can be made.
registry_lines() {
    up_to_five_times export_hive "$1" || return 1
    iconv -f UTF-16LE -t UTF-8 "$work/$1.reg" 2>/dev/null | tr -d '\r' | grep -i quilovanta
    return 0
}
# Every file below the user's folders and every registry line that names the game. An
# export that cannot be made is named too, so that no trace is missed for want of one.
traces() {
    local hive
    for hive in HKEY_CURRENT_USER HKEY_LOCAL_MACHINE; do
        registry_lines "$hive" || echo "(the registry's $hive could not be exported)"
    done
    # The first export above has made the prefix of a new run.
    find "$QUILOVANTA_WINEPREFIX/drive_c" -ipath '*quilovanta*' | sort
}

# Fails unless the case's new prefix names the game nowhere yet.
expect_no_trace_yet() {
    local before
    before=$(traces)
    [[ -z $before ]] || fail "a fresh prefix already names the game: $before"
}
# Runs the installed uninstaller silently, as a player's "Apps" entry does, and fails
# unless it ends well and leaves no file or registry key that names the game. It runs
# from a copy of itself; wineserver --wait waits for that.
uninstall_without_a_trace() {
    local after
    wine_do "$folder/uninstall.exe" /S || fail "the uninstaller ended with status $?"
    WINEPREFIX=$QUILOVANTA_WINEPREFIX wineserver --wait
    after=$(traces)
    [[ -z $after ]] || fail "left behind after uninstalling:"$'\n'"$after"
}

# Where the installer puts things for the prefix's one user, once the prefix exists:
# $user_dir, the installed $folder and its Windows name $windows_folder, the Start
# menu's $programs folder and the $shortcut.
find_user_folders() {
    user_dir=$(find "$QUILOVANTA_WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
    [[ -n $user_dir ]] || fail "the Wine prefix has no user folder"
    folder="$user_dir/AppData/Local/Programs/Quilovanta"
    windows_folder="C:\\users\\$(basename "$user_dir")\\AppData\\Local\\Programs\\Quilovanta"
    programs="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    shortcut="$programs/Quilovanta.lnk"
}

# The Windows cases' one deadline for the game's first window.
first_window_seconds=${QUILOVANTA_WINE_FIRST_WINDOW_SECONDS:?names how long to wait for the first window}
# Starts the installed game from another folder and waits for its start window; sets
# $game (the Wine process) and $start_window (its X window).
start_game() {
    (cd "$work" && exec "$here/wine_run.sh" "$folder/quilovanta.exe") >"$work/game.log" 2>&1 &
    game=$!
    local finder found="$work/start-window"
    xdotool search --sync --onlyvisible --name '^Inici del QuilovAnta$' >"$found" &
    finder=$!
    for _ in $(seq 1 $((first_window_seconds * 10))); do
        kill -0 "$finder" 2>/dev/null || break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$finder" 2>/dev/null; then
        kill "$finder" "$game" 2>/dev/null
        fail "the installed game opened no start window in $first_window_seconds s: $(tail -5 "$work/game.log")"
    fi
    kill -0 "$game" 2>/dev/null || fail "the installed game ended at once: $(tail -5 "$work/game.log")"
    start_window=$(head -n 1 "$found")
}
