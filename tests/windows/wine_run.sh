#!/usr/bin/env bash
# wine_run.sh PROGRAM.exe [ARGS...]
#
# Runs a Windows program of the cross build under Wine, as CTest's emulator: in a Wine
# prefix of the build's own ($QUILOVANTA_WINEPREFIX, made on first use), with Wine's own
# chatter off and the program's exit status passed on. The Qt and test variables set
# for the program reach it: Wine keeps Unix variables that begin with QT_ (and a few
# others) for itself, and passes them on only when "WINE" is put before their name.
set -uo pipefail
source "$(dirname "$0")/wine_common.sh"

prefix=${QUILOVANTA_WINEPREFIX:?QUILOVANTA_WINEPREFIX names the Wine prefix}
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
export WINEDLLOVERRIDES="$WINE_OVERRIDES${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Qt Test and qDebug write to the debugger channel on Windows unless told otherwise.
export QT_FORCE_STDERR_LOGGING=1

# One wineboot for the prefix, even when CTest runs two tests at once.
(
    flock 9
    if [[ ! -f $prefix/.quilovanta-ready ]]; then
        mkdir -p "$prefix"
        wineboot --init >"$prefix.wineboot.log" 2>&1 && wineserver --wait &&
            touch "$prefix/.quilovanta-ready"
    fi
) 9>"$prefix.lock"
if [[ ! -f $prefix/.quilovanta-ready ]]; then
    echo "wine_run: could not make the Wine prefix $prefix; wineboot said:" >&2
    tail -n 40 "$prefix.wineboot.log" >&2
    exit 70
fi

# A Linux desktop's platform (which x_session.sh names) means Windows' own one here.
if [[ ${QT_QPA_PLATFORM:-} == xcb || ${QT_QPA_PLATFORM:-} == wayland ]]; then
    unset QT_QPA_PLATFORM
fi
for name in $(compgen -e); do
    [[ $name == QT_* ]] && export "WINE$name=${!name}"
done

wine "$@"
