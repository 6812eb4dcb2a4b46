#!/usr/bin/env bash
# wine_run.sh PROGRAM.exe [ARGS...]
#
# Runs a Windows program of the cross build under Wine, as CTest's emulator: in a Wine
# prefix of the build's own ($QUILOVANTA_WINEPREFIX, made on first use; with
# "-headless" after it when there is no X display), with Wine's own
# chatter off and the program's exit status passed on. The Qt and test variables set
# for the program reach it: Wine keeps Unix variables that begin with QT_ (and a few
# others) for itself, and passes them on only when "WINE" is put before their name.
set -uo pipefail
source "$(dirname "$0")/wine_common.sh"

prefix=${QUILOVANTA_WINEPREFIX:?QUILOVANTA_WINEPREFIX names the Wine prefix}
# Programs run with no X display (the Qt Test programs on the offscreen platform) get a
# prefix of their own. A prefix's Wine server draws every window of the prefix on the
# display it started on, and stays a few seconds after its last program: a window test
# that came right after a display-less program would get no windows (as seen with Wine
# 10: "CreateWindowEx failed").
if [[ -z ${DISPLAY:-} ]]; then
    prefix+="-headless"
fi
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
export WINEDLLOVERRIDES="$WINE_OVERRIDES${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Qt Test and qDebug write to the debugger channel on Windows unless told otherwise.
export QT_FORCE_STDERR_LOGGING=1

# One wineboot for the prefix, even when CTest runs two tests at once.
(
    flock 9
    if [[ ! -f $prefix/$WINE_PREFIX_READY ]]; then
        mkdir -p "$prefix"
        wine_make_prefix >"$prefix.wineboot.log" 2>&1 && touch "$prefix/$WINE_PREFIX_READY"
    fi
) 9>"$prefix.lock"
if [[ ! -f $prefix/$WINE_PREFIX_READY ]]; then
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

# The program's standard output goes to a file, passed on once it has ended: a Wine
# process that outlives the program (the services of a session it started inherit its
# output) would otherwise hold CTest's pipe open, and CTest would wait for the test's end
# until its time limit. Once, under Wine 10, a test ran past its limit after printing
# its last line; this is the likeliest cause, not a proven one.
watch=$(mktemp -d)
trap 'rm -rf "$watch"' EXIT
pass_output_on() {
    cat "$watch/output"
}

# Without a display no window can wait for anyone: the error output goes to a file too.
if [[ -z ${DISPLAY:-} ]]; then
    wine "$@" >"$watch/output" 2>"$watch/errors"
    status=$?
    pass_output_on
    cat "$watch/errors" >&2
    exit "$status"
fi

# A Qt program that finds no platform plugin shows a modal error box (unless it has a
# console window, which no program run here has) and waits for a click nobody gives, so
# the test would only end at its time limit. Qt warns on the error output first: the
# program is ended as soon as that warning appears, and the test fails at once. The
# error output is passed on through a reader that watches for it.
wine "$@" >"$watch/output" 2> >(
    echo "$BASHPID" >"$watch/reader"
    while IFS= read -r line; do
        printf '%s\n' "$line" >&2
        if [[ $line == *"Could not find the Qt platform plugin"* && ! -e $watch/no-plugin ]]; then
            echo "$line" >"$watch/no-plugin"
            until [[ -s $watch/program ]]; do sleep 0.1; done
            kill -TERM "$(<"$watch/program")"
        fi
    done
) &
echo "$!" >"$watch/program.new" && mv "$watch/program.new" "$watch/program"
wait "$(<"$watch/program")"
status=$?
# The reader ends with the last process that holds the error output, which may be one of
# Wine's own that outlive the program: it is given a second to pass on the rest.
reader=$(<"$watch/reader")
for _ in $(seq 10); do
    kill -0 "$reader" 2>/dev/null || break
    sleep 0.1
done
kill "$reader" 2>/dev/null
pass_output_on
if [[ -e $watch/no-plugin ]]; then
    echo "wine_run: $1 found no Qt platform plugin and was ended" >&2
    exit 70
fi
exit "$status"
