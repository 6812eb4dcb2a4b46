# What every Wine prefix of the project runs with. Sourced by the Windows tests and the
# Windows benchmark.

# The DLL overrides: neither Wine's .NET nor its HTML engine, which nothing here uses and
# which a new prefix would otherwise offer to download; and no menu builder, which would
# turn a Start-menu shortcut into a .desktop file, a .menu file and icons in the Linux
# user's own ~/.local and ~/.config, outside the prefix.
WINE_OVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"

# The file a prefix made by wine_make_prefix holds; a new name whenever what it sets up
# changes, so that older prefixes are brought up to date.
WINE_PREFIX_READY=.quilovanta-ready-2

# wine_make_prefix: makes the prefix $WINEPREFIX names (or brings it up to date) and
# waits for Wine to have written it. A program that crashes or ends with a fail-fast
# exception (as Qt ends one that cannot start) then simply ends: Wine's crash dialog,
# which would wait for a click nobody gives, is turned off.
wine_make_prefix() {
    wineboot --init &&
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f &&
        wineserver --wait
}
