#!/usr/bin/env bash
# x_session.sh [--timeout SECONDS] COMMAND [ARGS...]
#
# Runs COMMAND in a desktop of its own: a private Xvfb at 96 dpi on a free display,
# a session bus, the accessibility bus with its registry, and openbox as the window
# manager (without one, no window becomes active or takes the keyboard focus).
# COMMAND sees DISPLAY, DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR, and Qt programs it
# starts use the xcb platform with their accessibility always on. Everything started
# here is stopped on the way out, whatever happens. COMMAND is killed after SECONDS
# (default 240), so a hung program fails instead of hanging the caller.
#
# Exit status: COMMAND's; 77 when a tool is missing (CTest reports the test skipped);
# 70 when the desktop could not be set up in three attempts.
set -uo pipefail

timeout_seconds=240
if [[ "${1:-}" == --timeout ]]; then
    timeout_seconds=$2
    shift 2
fi
(($# > 0)) || { echo "usage: $0 [--timeout SECONDS] COMMAND [ARGS...]" >&2; exit 2; }

launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
for tool in Xvfb openbox dbus-daemon dbus-send xprop xwininfo xdotool wmctrl import convert compare \
    timeout "$launcher" "$registry"; do
    if ! command -v "$tool" >/dev/null; then
        echo "x_session: $tool is missing; scripts/setup --tests installs it" >&2
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quilovanta-x.XXXXXX")
chmod 700 "$work"
pids=() # started here, stopped in reverse order

stop_started() {
    local i pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill -TERM "$pid" 2>/dev/null || continue
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    pids=()
}
trap 'stop_started; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

problem=""
# until_ok WHAT COMMAND...: runs COMMAND every 0.1 s until it succeeds, for up to 10 s.
until_ok() {
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    problem="timed out waiting for $what"
    return 1
}

a11y_address() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' '
}
a11y_ready() { [[ -n "$(a11y_address)" ]]; }
registry_ready() {
    dbus-send --bus="$(a11y_address)" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.atspi.Registry | grep -q true
}
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# Starts the X server, the buses and the window manager in $work/desktop; fails with
# $problem set when one of them does not come up.
start_desktop() {
    local here="$work/desktop"
    rm -rf "$here" && mkdir -m 700 "$here" "$here/runtime"
    export XDG_RUNTIME_DIR="$here/runtime"

    # -displayfd picks a free display and writes its number once it accepts connections.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
        3>"$here/display" >"$here/xvfb.log" 2>&1 &
    pids+=($!)
    until_ok "Xvfb to start" grep -q '^[0-9][0-9]*$' "$here/display" || return 1
    export DISPLAY=":$(head -n 1 "$here/display")"
    unset XAUTHORITY WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
    until_ok "the X server $DISPLAY to answer" xprop -root -len 0 || return 1

    # The session bus. --fork returns once it is listening.
    if ! dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$here/bus" 4>"$here/bus.pid" 2>"$here/dbus.log"; then
        problem="the session bus did not start"
        return 1
    fi
    pids+=("$(head -n 1 "$here/bus.pid")")
    export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$here/bus")"

    # The accessibility bus, then its registry, which Qt and the tests talk to.
    "$launcher" --launch-immediately >"$here/a11y.log" 2>&1 &
    pids+=($!)
    until_ok "the accessibility bus" a11y_ready || return 1
    "$registry" >"$here/registry.log" 2>&1 &
    pids+=($!)
    until_ok "the accessibility registry" registry_ready || return 1

    # The window manager, ready once it has announced itself on the root window.
    openbox --sm-disable >"$here/openbox.log" 2>&1 &
    pids+=($!)
    until_ok "openbox" wm_ready || return 1
}

# A desktop that does not come up (two starting at once may trip over each other) is
# torn down and started afresh, up to three times.
for attempt in 1 2 3; do
    start_desktop && break
    echo "x_session: attempt $attempt: $problem" >&2
    for log in "$work"/desktop/*.log; do
        [[ -s "$log" ]] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    stop_started
    ((attempt == 3)) && exit 70
done

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI
unset QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME

timeout --kill-after=5 "$timeout_seconds" "$@" &
command_pid=$!
pids+=("$command_pid")
wait "$command_pid"
status=$?
((status == 124)) && echo "x_session: '$*' took longer than $timeout_seconds s and was killed" >&2
exit "$status"
