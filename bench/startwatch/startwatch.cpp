// Times how long programs take to put their first window on an X server or on a
// Wayland compositor, and what they hold one moment later. Programs run one after
// another, round after round, so that drift of the machine (other jobs, caches,
// thermal state) spreads over all of them alike; X11 and Wayland programs may take
// turns in one run (--platform), for a side-by-side comparison.
//
// What one run measures, all clocks CLOCK_MONOTONIC. On X11:
//   map     from just before fork() to the MapNotify of the child's first top-level
//           window, as seen on the root window (SubstructureNotify). Without a window
//           manager that is the client window itself; with one, the client window is
//           reparented into a frame and the frame's MapNotify is what makes it
//           viewable, so that is the one timed.
//   frame   from the same start to the first DamageNotify (DAMAGE extension) of the
//           child's client window: its first paint has reached the server.
//   window  from the same start to the first window created on the root window: the
//           moment the toolkit is connected to the display and makes its first window.
// On Wayland (weston started with --debug; the watcher reads weston's protocol log,
// which weston writes straight into a pipe of the watcher's through `weston-debug -f`):
//   frame   from just before fork() to the child's first wl_surface.commit that follows
//           an attach of a buffer: its first frame, which is also what maps a surface on
//           Wayland, so map is the same moment.
//   window  to the child's first wl_compositor.create_surface.
//   cpu     user + system time of the whole process (every thread, living or ended),
//           `settle` ms after the map, from wait4() once it is killed.
//   rss     VmRSS from /proc/PID/status at that moment.
//   pss     Pss from /proc/PID/smaps_rollup at that moment. It, and the clean private
//           pages, depend on which other processes map the same libraries then.
//   dirty   Private_Dirty from smaps_rollup: the pages the process wrote itself (heap,
//           relocated data), whatever else runs.

#include "bench/common/child.h"
#include "bench/common/clock.h"
#include "bench/common/command_line.h"
#include "bench/common/proc_fields.h"
#include "bench/common/stats.h"
#include "bench/common/xcb.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench::Clock;
using bench::msBetween;
using bench::owned;

enum class Platform { x11, wayland };

struct Program {
    std::string label;
    std::vector<std::string> argv; // the program's path, then its arguments
    Platform platform = Platform::x11;
};

struct Options {
    std::vector<Program> programs; // the first is the baseline of the ratios
    int runs = 30;
    int warmup = 1;
    int settleMs = 1000;
    int timeoutMs = 15000;
    int pauseMs = 250;
    std::string csvPath;
    std::string logPath = "/dev/null";
    std::string title;
    bool stopGently = false; // SIGTERM first, e.g. so that a profiler can write its data
};

struct RunResult {
    bool ok = false;
    std::string failure;
    double windowMs = 0;
    double mapMs = 0;
    double frameMs = 0;
    double cpuMs = 0;
    double cpuTicksMs = 0; // /proc/PID/stat utime + stime, coarse: a cross-check
    double rssKb = 0;
    double pssKb = 0;
    double dirtyKb = 0;
};

// The X server, as the watcher sees it.
class Display {
public:
    Display() {
        const xcb_screen_t* screen = nullptr;
        conn_ = bench::connectToDisplay(10, screen);
        // The programs started must not inherit the watcher's connection.
        fcntl(fd(), F_SETFD, FD_CLOEXEC);
        root_ = screen->root;
        bench::watchRoot(conn_.get(), root_);
        // The DAMAGE extension reports the first paint into the program's window.
        damageNotify_ = bench::useDamage(conn_.get());
        netWmPid_ = bench::internAtom(conn_.get(), "_NET_WM_PID");
    }

    xcb_connection_t* get() const { return conn_.get(); }
    xcb_window_t root() const { return root_; }
    uint8_t damageNotify() const { return damageNotify_; }

    // Starts reporting paints into `window`; the report ends with the window.
    void watchPaints(xcb_window_t window) const {
        xcb_damage_create(conn_.get(), xcb_generate_id(conn_.get()), window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(conn_.get());
    }
    int fd() const { return xcb_get_file_descriptor(conn_.get()); }

    // The _NET_WM_PID of a window, or nothing if it has none or is gone.
    std::optional<pid_t> pidOf(xcb_window_t window) const {
        auto reply = owned(xcb_get_property_reply(
            conn_.get(),
            xcb_get_property(conn_.get(), 0, window, netWmPid_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return std::nullopt;
        return static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply.get())));
    }

    // Throws away whatever is queued, e.g. the teardown of the previous run.
    void drain() const {
        xcb_flush(conn_.get());
        while (auto event = owned(xcb_poll_for_event(conn_.get()))) {
        }
        if (xcb_connection_has_error(conn_.get()))
            throw std::runtime_error("lost the X display");
    }

private:
    bench::Connection conn_;
    xcb_window_t root_ = 0;
    xcb_atom_t netWmPid_ = 0;
    uint8_t damageNotify_ = 0;
};

// weston's protocol log, line by line, as `weston-debug -f FD proto` has weston write
// it into a pipe of ours: "[time][proto] client 0x55d0... rq wl_surface@7.commit()".
class ProtocolLog {
public:
    ProtocolLog() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        readEnd_ = ends[0];
        fcntl(readEnd_, F_SETFL, O_NONBLOCK);
        // Room for a whole start-up, so that weston never waits for us.
        fcntl(readEnd_, F_SETPIPE_SZ, 1 << 20);
        subscriber_ = fork();
        if (subscriber_ < 0)
            throw std::runtime_error("fork failed");
        if (subscriber_ == 0) {
            dup2(ends[1], 3); // without O_CLOEXEC
            execlp("weston-debug", "weston-debug", "-f", "3", "proto", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ends[1]);
    }
    ProtocolLog(const ProtocolLog&) = delete;
    ProtocolLog& operator=(const ProtocolLog&) = delete;
    ~ProtocolLog() {
        kill(subscriber_, SIGTERM);
        waitpid(subscriber_, nullptr, 0);
        close(readEnd_);
    }

    int fd() const { return readEnd_; }

    // The whole lines that have arrived.
    std::vector<std::string> lines() {
        char buffer[65536];
        for (;;) {
            const ssize_t n = read(readEnd_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
        std::vector<std::string> whole;
        std::size_t begin = 0;
        for (std::size_t end; (end = pending_.find('\n', begin)) != std::string::npos;
             begin = end + 1)
            whole.push_back(pending_.substr(begin, end - begin));
        pending_.erase(0, begin);
        return whole;
    }

    void drain() { lines(); }

private:
    int readEnd_ = -1;
    pid_t subscriber_ = -1;
    std::string pending_;
};

// One request of the protocol log: the client that sent it and the request itself,
// "wl_surface@7.commit()".
struct Request {
    std::string client;
    std::string call;
};

std::optional<Request> requestOf(const std::string& line) {
    const auto client = line.find("] client ");
    const auto rq = line.find(" rq ");
    if (client == std::string::npos || rq == std::string::npos || rq < client)
        return std::nullopt;
    const auto from = client + std::strlen("] client ");
    return Request{line.substr(from, rq - from), line.substr(rq + 4)};
}

using bench::kbField;

double cpuTicksMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold spaces: fields are counted after its closing ')'.
    const auto close = all.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(all.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

using bench::Child;

// The programs started draw on the platform they are run for.
std::vector<std::string> environmentFor(Platform platform) {
    return {platform == Platform::wayland ? "QT_QPA_PLATFORM=wayland" : "QT_QPA_PLATFORM=xcb"};
}

// After the map: lets the program settle, as a user would look at it, calling `drain`
// now and then to keep what the watcher is told short; then reads what the program
// holds and ends it.
template <class Drain>
void settleAndRead(Child& child, Clock::time_point mapped, const Options& options,
                   RunResult& result, Drain drain) {
    const auto settleEnd = mapped + std::chrono::milliseconds(options.settleMs);
    while (Clock::now() < settleEnd) {
        drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (child.exited()) {
        result.failure = "exited while settling";
        return;
    }
    const std::string proc = "/proc/" + std::to_string(child.pid());
    result.cpuTicksMs = cpuTicksMs(child.pid());
    result.rssKb = kbField(proc + "/status", "VmRSS");
    result.pssKb = kbField(proc + "/smaps_rollup", "Pss");
    result.dirtyKb = kbField(proc + "/smaps_rollup", "Private_Dirty");
    result.cpuMs = child.killAndReap(options.stopGently);
    result.ok = true;
}

RunResult runOnX11(const Display& display, const Program& program, const Options& options) {
    RunResult result;
    display.drain();

    const auto start = Clock::now();
    Child child(program.argv, options.logPath, environmentFor(Platform::x11));
    const auto deadline = start + std::chrono::milliseconds(options.timeoutMs);

    std::set<xcb_window_t> frames; // frames a window manager put the child's windows in
    std::optional<Clock::time_point> created, mapped, painted;
    xcb_connection_t* conn = display.get();

    while (!mapped || !painted) {
        auto event = owned(xcb_poll_for_event(conn));
        if (!event) {
            if (xcb_connection_has_error(conn))
                throw std::runtime_error("lost the X display");
            if (child.exited()) {
                result.failure = "exited before mapping and painting a window";
                return result;
            }
            const auto now = Clock::now();
            if (now >= deadline) {
                result.failure = mapped ? "no paint in time" : "no window mapped in time";
                return result;
            }
            pollfd pfd{display.fd(), POLLIN, 0};
            poll(&pfd, 1, static_cast<int>(std::min(50.0, msBetween(now, deadline))) + 1);
            continue;
        }
        const auto seen = Clock::now(); // taken before any round trip below
        const uint8_t type = event->response_type & 0x7f;
        if (type == display.damageNotify()) {
            const auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            if (!painted && display.pidOf(e->drawable) == child.pid())
                painted = seen;
            continue;
        }
        switch (type) {
        case XCB_CREATE_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            if (e->parent != display.root() || e->override_redirect)
                break;
            if (!created)
                created = seen;
            display.watchPaints(e->window);
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_reparent_notify_event_t*>(event.get());
            if (e->parent != display.root() && display.pidOf(e->window) == child.pid())
                frames.insert(e->parent);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            if (e->event != display.root() || e->override_redirect)
                break; // popups and tooltips are not the program's window
            if (frames.contains(e->window) || display.pidOf(e->window) == child.pid())
                mapped = seen;
            break;
        }
        default:
            break;
        }
    }

    settleAndRead(child, *mapped, options, result, [&display] { display.drain(); });
    result.windowMs = created ? msBetween(start, *created) : 0;
    result.mapMs = msBetween(start, *mapped);
    result.frameMs = msBetween(start, *painted);
    return result;
}

RunResult runOnWayland(ProtocolLog& log, const Program& program, const Options& options) {
    RunResult result;
    log.drain();

    const auto start = Clock::now();
    Child child(program.argv, options.logPath, environmentFor(Platform::wayland));
    const auto deadline = start + std::chrono::milliseconds(options.timeoutMs);

    std::string client;               // the child's connection, from its first request
    std::set<std::string> withBuffer; // the child's surfaces with a buffer attached
    std::optional<Clock::time_point> created, framed;
    while (!framed) {
        const auto now = Clock::now();
        if (child.exited()) {
            result.failure = "exited before its first frame";
            return result;
        }
        if (now >= deadline) {
            result.failure = "no frame in time";
            return result;
        }
        pollfd pfd{log.fd(), POLLIN, 0};
        poll(&pfd, 1, static_cast<int>(std::min(50.0, msBetween(now, deadline))) + 1);
        const auto seen = Clock::now();
        for (const std::string& line : log.lines()) {
            const auto request = requestOf(line);
            if (!request)
                continue;
            // A client's first request is for the registry; the child's is the first
            // one after the fork.
            if (client.empty() && request->call.starts_with("wl_display@1.get_registry("))
                client = request->client;
            if (request->client != client || framed)
                continue;
            const std::string& call = request->call;
            if (!created && call.find(".create_surface(") != std::string::npos &&
                call.starts_with("wl_compositor@"))
                created = seen;
            if (call.starts_with("wl_surface@")) {
                const std::string surface = call.substr(0, call.find('.'));
                if (call.find(".attach(wl_buffer@") != std::string::npos)
                    withBuffer.insert(surface);
                else if (call.find(".commit()") != std::string::npos &&
                         withBuffer.contains(surface))
                    framed = seen;
            }
        }
    }

    settleAndRead(child, *framed, options, result, [&log] { log.drain(); });
    result.windowMs = created ? msBetween(start, *created) : 0;
    result.mapMs = msBetween(start, *framed);
    result.frameMs = result.mapMs;
    return result;
}

Options parse(int argc, char* argv[]) {
    bench::CommandLine line(
        argc, argv, "startwatch",
        "usage: startwatch --prog 'LABEL=PATH [ARG...]' [--prog ...]\n"
        "                  [--runs N] [--warmup N] [--settle-ms MS] [--timeout-ms MS]\n"
        "                  [--pause-ms MS] [--csv FILE] [--log FILE] [--title TEXT]\n"
        "                  [--stop-gently] [--platform x11|wayland]\n"
        "The first program is the baseline of the ratios. --platform applies to the\n"
        "programs after it (x11 first): DISPLAY names the X server, WAYLAND_DISPLAY\n"
        "a weston started with --debug.\n");
    Options o;
    Platform platform = Platform::x11;
    while (line.next()) {
        const std::string& arg = line.option();
        if (arg == "--prog") {
            auto [label, words] = line.program();
            o.programs.push_back({std::move(label), std::move(words), platform});
        } else if (arg == "--runs") {
            o.runs = line.number<int>();
        } else if (arg == "--warmup") {
            o.warmup = line.number<int>();
        } else if (arg == "--settle-ms") {
            o.settleMs = line.number<int>();
        } else if (arg == "--timeout-ms") {
            o.timeoutMs = line.number<int>();
        } else if (arg == "--pause-ms") {
            o.pauseMs = line.number<int>();
        } else if (arg == "--csv") {
            o.csvPath = line.value();
        } else if (arg == "--log") {
            o.logPath = line.value();
        } else if (arg == "--stop-gently") {
            o.stopGently = true;
        } else if (arg == "--title") {
            o.title = line.value();
        } else if (arg == "--platform") {
            const std::string name = line.value();
            if (name != "x11" && name != "wayland")
                line.fail("--platform takes x11 or wayland");
            platform = name == "wayland" ? Platform::wayland : Platform::x11;
        } else {
            line.fail("unknown argument " + arg);
        }
    }
    line.requireProgramsAndRuns(o.programs, o.runs);
    return o;
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);
    signal(SIGPIPE, SIG_IGN);
    try {
        const auto uses = [&options](Platform platform) {
            return std::any_of(options.programs.begin(), options.programs.end(),
                               [platform](const Program& p) { return p.platform == platform; });
        };
        std::optional<Display> display;
        std::optional<ProtocolLog> protocol;
        if (uses(Platform::x11))
            display.emplace();
        if (uses(Platform::wayland)) {
            protocol.emplace();
            std::this_thread::sleep_for(std::chrono::milliseconds(300)); // until it subscribes
        }
        const std::size_t n = options.programs.size();
        std::vector<std::vector<RunResult>> results(n);
        std::vector<int> failures(n, 0);

        std::FILE* csv =
            options.csvPath.empty() ? nullptr : std::fopen(options.csvPath.c_str(), "w");
        if (csv)
            std::fprintf(csv, "round,program,ok,window_ms,map_ms,frame_ms,cpu_ms,cpu_ticks_ms,"
                              "rss_kb,pss_kb,private_dirty_kb,failure\n");

        for (int round = -options.warmup; round < options.runs; ++round) {
            for (std::size_t p = 0; p < n; ++p) {
                const Program& program = options.programs[p];
                RunResult r = program.platform == Platform::wayland
                                  ? runOnWayland(*protocol, program, options)
                                  : runOnX11(*display, program, options);
                std::this_thread::sleep_for(std::chrono::milliseconds(options.pauseMs));
                if (csv)
                    std::fprintf(csv, "%d,%s,%d,%.3f,%.3f,%.3f,%.3f,%.1f,%.0f,%.0f,%.0f,%s\n",
                                 round, program.label.c_str(), r.ok ? 1 : 0, r.windowMs, r.mapMs,
                                 r.frameMs, r.cpuMs, r.cpuTicksMs, r.rssKb, r.pssKb, r.dirtyKb,
                                 r.failure.c_str());
                if (round < 0)
                    continue; // warm-up: fills the page cache and fontconfig's caches
                if (r.ok) {
                    results[p].push_back(r);
                } else {
                    ++failures[p];
                    std::fprintf(stderr, "startwatch: %s, run %d: %s\n",
                                 options.programs[p].label.c_str(), round + 1, r.failure.c_str());
                }
            }
        }
        if (csv)
            std::fclose(csv);

        struct Metric {
            const char* name;
            double RunResult::*field;
        };
        const Metric metrics[] = {
            {"first window (ms)", &RunResult::windowMs},
            {"map (ms)", &RunResult::mapMs},
            {"first frame (ms)", &RunResult::frameMs},
            {"CPU at +settle (ms)", &RunResult::cpuMs},
            {"RSS (MiB)", &RunResult::rssKb},
            {"PSS (MiB)", &RunResult::pssKb},
            {"private dirty (MiB)", &RunResult::dirtyKb},
        };
        std::vector<std::string> labels;
        for (const auto& p : options.programs)
            labels.push_back(p.label);
        bench::Table table(labels);
        for (const Metric& m : metrics) {
            const bool kb = std::string(m.name).find("MiB") != std::string::npos;
            std::vector<std::vector<double>> samples(n);
            for (std::size_t p = 0; p < n; ++p)
                for (const RunResult& r : results[p])
                    samples[p].push_back(kb ? r.*m.field / 1024.0 : r.*m.field);
            table.add(m.name, samples);
        }
        if (!options.title.empty())
            std::printf("%s\n", options.title.c_str());
        std::printf("%d runs of each program, alternated, after %d warm-up round(s); "
                    "settle %d ms\n",
                    options.runs, options.warmup, options.settleMs);
        table.print(stdout);
        const int failed = bench::printFailures(stdout, labels, failures, "the log");
        return failed ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startwatch: %s\n", e.what());
        return 1;
    }
}
