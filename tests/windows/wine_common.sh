# What every Wine prefix of the project runs with. Sourced by the Windows tests and the
# Windows benchmark.

# The DLL overrides: neither Wine's .NET nor its HTML engine, which nothing here uses and
# which a new prefix would otherwise offer to download; and no menu builder, which would
# turn a Start-menu shortcut into a .desktop file, a .menu file and icons in the Linux
# user's own ~/.local and ~/.config, outside the prefix.
WINE_OVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
