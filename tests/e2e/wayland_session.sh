#!/usr/bin/env bash
# wayland_session.sh [--timeout SECONDS] COMMAND [ARGS...]
#
# Runs COMMAND in a Wayland desktop of its own: a headless weston drawing with pixman on
# a socket of its own, in a private XDG_RUNTIME_DIR (mode 0700), with a session bus and
# the accessibility bus with its registry. COMMAND sees WAYLAND_DISPLAY,
# XDG_RUNTIME_DIR and DBUS_SESSION_BUS_ADDRESS but no DISPLAY, and Qt programs it starts
# use the wayland platform with their accessibility always on. The headless backend has
# no input devices: COMMAND drives programs through the accessibility bus. Everything
# started here is stopped on the way out, whatever happens; COMMAND is killed after
# SECONDS (default 240).
#
# Exit status: COMMAND's; 77 when a tool is missing (CTest reports the test skipped);
# 70 when the desktop could not be set up in three attempts.
set -uo pipefail

session=wayland_session
source "$(dirname "${BASH_SOURCE[0]}")/session_common.sh"
require_tools weston wayland-info

# The compositor answers once a client sees its shell among the globals it announces.
shell_ready() { wayland-info 2>/dev/null | grep -q "interface: 'xdg_wm_base'"; }

# Starts weston and the buses in $work/desktop; fails with $problem set when one of them
# does not come up.
start_desktop() {
    local here="$work/desktop"
    rm -rf "$here" && mkdir -m 700 "$here" "$here/runtime"
    export XDG_RUNTIME_DIR="$here/runtime"
    export WAYLAND_DISPLAY="quilovanta-$$"
    unset DISPLAY XAUTHORITY

    weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
        --no-config --idle-time=0 --width=1280 --height=1024 >"$here/weston.log" 2>&1 &
    pids+=($!)
    until_ok "weston to answer on $WAYLAND_DISPLAY" shell_ready || return 1

    start_buses "$here" || return 1
}

start_with_retries start_desktop
export QT_QPA_PLATFORM=wayland
run_command "$@"
