# The test suite leaves the user's home alone: whatever it makes goes into the project's
# folder or the documented cache (~/.cache/quilovanta, where the Windows build keeps its
# static Qt). Sourced by scripts/test, which lists the home's files before the suite and
# compares after it.

HOME_CHECK_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/quilovanta

# Every file and folder under $HOME but the project's folder and the cache (and the
# Windows build's cache where QUILOVANTA_WINDOWS_CACHE moves it), sorted.
home_files() {
    find "$HOME" -xdev \( -path "$PWD" -o -path "$HOME_CHECK_CACHE" \
        -o -path "${QUILOVANTA_WINDOWS_CACHE:-$HOME_CHECK_CACHE}" \) -prune -o -print 2>/dev/null |
        LC_ALL=C sort
}

# Whether PATH is a folder that holds a cache: ~/.cache, made for it on a new machine.
holds_a_cache() {
    [[ $HOME_CHECK_CACHE/ == "$1"/* || ${QUILOVANTA_WINDOWS_CACHE:-$HOME_CHECK_CACHE}/ == "$1"/* ]]
}

# home_check BEFORE: fails, naming them, when files have appeared under $HOME since the
# listing BEFORE was made, other than the folders that hold a cache.
home_check() {
    local new path
    new=$(home_files | LC_ALL=C comm -13 "$1" - | while IFS= read -r path; do
        holds_a_cache "$path" || printf '%s\n' "$path"
    done)
    if [[ -n $new ]]; then
        echo "test: the suite wrote into $HOME, outside the project and $HOME_CHECK_CACHE:" >&2
        sed 's/^/  /' <<<"$new" >&2
        return 1
    fi
    echo "test: nothing new in $HOME outside the project and $HOME_CHECK_CACHE"
}
