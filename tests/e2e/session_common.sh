# Sourced by x_session.sh and wayland_session.sh: what a private desktop needs whatever
# its display server. It sets the name of the caller ($session), a private working
# folder ($work, mode 0700), the list of processes started ($pids, stopped in reverse
# order on the way out) and helpers to start the session and accessibility buses and
# to run the command under a time limit.
#
# The caller sets $session and sources it with its own arguments in place: the
# optional --timeout SECONDS is taken off them here ($timeout_seconds, default 240),
# and what is left is the command to run.

timeout_seconds=240
if [[ "${1:-}" == --timeout ]]; then
    timeout_seconds=$2
    shift 2
fi
(($# > 0)) || { echo "usage: $0 [--timeout SECONDS] COMMAND [ARGS...]" >&2; exit 2; }

launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd

# require_tools TOOL...: exits 77 (CTest reports the test skipped) when one is missing.
require_tools() {
    local tool
    for tool in "$@" dbus-daemon dbus-send timeout "$launcher" "$registry"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$session: $tool is missing; scripts/setup --tests installs it" >&2
            exit 77
        fi
    done
}

work=$(mktemp -d "${TMPDIR:-/tmp}/quilovanta-$session.XXXXXX")
chmod 700 "$work"
# What the desktop and everything started in it keep of their own (openbox's log, the
# settings database that the session bus's dconf service writes, caches) stays in the
# working folder and goes with it, not into the user's home.
for kind in config data cache state; do
    mkdir -p "$work/home/$kind"
done
export XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_CACHE_HOME="$work/home/cache" XDG_STATE_HOME="$work/home/state"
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

# start_buses FOLDER: the session bus, the accessibility bus and its registry, which Qt
# and the tests talk to, with their logs in FOLDER; fails with $problem set when one of
# them does not come up.
start_buses() {
    local here=$1
    # The session bus. --fork returns once it is listening.
    if ! dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$here/bus" 4>"$here/bus.pid" 2>"$here/dbus.log"; then
        problem="the session bus did not start"
        return 1
    fi
    pids+=("$(head -n 1 "$here/bus.pid")")
    export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$here/bus")"
    unset AT_SPI_BUS_ADDRESS

    "$launcher" --launch-immediately >"$here/a11y.log" 2>&1 &
    pids+=($!)
    until_ok "the accessibility bus" a11y_ready || return 1
    "$registry" >"$here/registry.log" 2>&1 &
    pids+=($!)
    until_ok "the accessibility registry" registry_ready || return 1
}

# start_with_retries FUNCTION: runs FUNCTION, which starts the desktop in $work/desktop;
# one that does not come up (two starting at once may trip over each other) is torn
# down and started afresh, up to three times, then the script exits 70.
start_with_retries() {
    local attempt log
    for attempt in 1 2 3; do
        "$1" && return 0
        echo "$session: attempt $attempt: $problem" >&2
        for log in "$work"/desktop/*.log; do
            [[ -s "$log" ]] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
        done
        stop_started
    done
    exit 70
}

# Qt programs started in the desktop keep their accessibility on, at scale 1, in the
# default style.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI
unset QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME

# run_command COMMAND...: runs COMMAND, killed after $timeout_seconds, and exits with its
# status.
run_command() {
    local command_pid status
    timeout --kill-after=5 "$timeout_seconds" "$@" &
    command_pid=$!
    pids+=("$command_pid")
    wait "$command_pid"
    status=$?
    ((status == 124)) &&
        echo "$session: '$*' took longer than $timeout_seconds s and was killed" >&2
    exit "$status"
}
