# shellcheck shell=bash
# Shared by bench/run and bench/profile: the Release build in build/bench and a private
# desktop (Xvfb at 96 dpi, a D-Bus session bus, openbox on demand), torn down on exit.
# Sourced, not run.

bench_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench_build="$bench_root/build/bench"
bench_bin="$bench_build/bench"
bench_app="$bench_build/app/quilovanta"

bench_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            { echo "bench: $tool is missing (scripts/setup --tests installs it)" >&2; exit 1; }
    done
}

# Configures and builds. The floor and the watcher must build; the game and the
# game-window benchmarks may not yet (have_app, have_game say whether they did).
# shellcheck disable=SC2034 # read by the scripts that source this file
bench_make() {
    echo "bench: building in $bench_build (Release)" >&2
    cmake -S "$bench_root" -B "$bench_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DQUILOVANTA_BUILD_BENCH=ON -DQUILOVANTA_BUILD_TESTS=OFF >/dev/null
    cmake --build "$bench_build" --target quilovanta_startwatch quilovanta_floor \
        quilovanta_convert_image >/dev/null
    have_app=1 have_game=1
    cmake --build "$bench_build" --target quilovanta >"$bench_build/build-app.log" 2>&1 || have_app=0
    cmake --build "$bench_build" --target quilovanta_keystroke quilovanta_session quilovanta_entrar \
        >"$bench_build/build-game.log" 2>&1 || have_game=0
}

bench_work="$(mktemp -d)"
bench_xvfb_pid="" bench_wm_pid="" bench_bus_pid="" bench_weston_pid=""
bench_cleanup() {
    local pid
    for pid in "$bench_weston_pid" "$bench_wm_pid" "$bench_bus_pid" "$bench_xvfb_pid"; do
        if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; fi
    done
    rm -rf "$bench_work"
}
trap bench_cleanup EXIT

# A private X server on the first free display from :97, and a session bus, as a
# desktop session has: without one, every Qt program would fork dbus-launch to find
# or start one (see bench/README.md).
bench_desktop() {
    local display=97
    while [[ -e "/tmp/.X$display-lock" || -e "/tmp/.X11-unix/X$display" ]]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$bench_work/xvfb.log" 2>&1 &
    bench_xvfb_pid=$!
    local _
    for _ in $(seq 50); do
        [[ -S "/tmp/.X11-unix/X$display" ]] && break
        sleep 0.1
    done
    export DISPLAY=":$display"
    export XDG_RUNTIME_DIR="$bench_work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"

    local address pid
    { read -r address; read -r pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    bench_bus_pid="$pid"
    export DBUS_SESSION_BUS_ADDRESS="$address"
}

bench_wm_start() {
    openbox >"$bench_work/openbox.log" 2>&1 &
    bench_wm_pid=$!
    sleep 1 # until it holds the root window
}

bench_wm_stop() {
    kill "$bench_wm_pid" 2>/dev/null || true
    wait "$bench_wm_pid" 2>/dev/null || true
    bench_wm_pid=""
}

# A Wayland compositor beside the X server: weston, headless, drawing with pixman, with
# its desktop shell and its debug protocol on (startwatch reads its protocol log). It
# takes the private XDG_RUNTIME_DIR of bench_desktop.
bench_wayland_start() {
    export WAYLAND_DISPLAY="quilovanta-bench-$$"
    weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --no-config \
        --idle-time=0 --width=1280 --height=1024 --debug >"$bench_work/weston.log" 2>&1 &
    bench_weston_pid=$!
    local _
    for _ in $(seq 100); do
        wayland-info 2>/dev/null | grep -q "interface: 'xdg_wm_base'" && return 0
        sleep 0.1
    done
    echo "bench: weston did not start (see $bench_work/weston.log)" >&2
    return 1
}

bench_wayland_stop() {
    kill "$bench_weston_pid" 2>/dev/null || true
    wait "$bench_weston_pid" 2>/dev/null || true
    bench_weston_pid=""
    unset WAYLAND_DISPLAY
}

# Whether the game maps a window at all (it may be half-built).
bench_app_maps() {
    ((have_app)) && "$bench_bin/quilovanta_startwatch" --runs 1 --warmup 0 --settle-ms 0 \
        --timeout-ms 10000 --prog "probe=$bench_app" >/dev/null 2>&1
}

bench_header() {
    echo "$1, $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git -C "$bench_root" rev-parse --short HEAD 2>/dev/null || echo '?')"
    echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
    echo "Load average at start: $(cut -d' ' -f1-3 /proc/loadavg)  (other jobs on the machine make timings noisy)"
    echo "Desktop: Xvfb $DISPLAY 1280x1024x24 at 96 dpi, a D-Bus session bus, Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6)"
    echo
}
