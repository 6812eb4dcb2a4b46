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

session=x_session
source "$(dirname "${BASH_SOURCE[0]}")/session_common.sh"
require_tools Xvfb openbox xprop xwininfo xdotool wmctrl import convert compare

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
    unset XAUTHORITY WAYLAND_DISPLAY
    until_ok "the X server $DISPLAY to answer" xprop -root -len 0 || return 1

    start_buses "$here" || return 1

    # The window manager, ready once it has announced itself on the root window.
    openbox --sm-disable >"$here/openbox.log" 2>&1 &
    pids+=($!)
    until_ok "openbox" wm_ready || return 1
}

start_with_retries start_desktop
export QT_QPA_PLATFORM=xcb
run_command "$@"
