// Times what a player waits for after each action in the game: from the input event to
// the window that opens being mapped, and to the end of the first burst of painting
// that follows. The program runs as built, with its real services, on an X server with
// a window manager; it is driven by X input (XTEST) and watched from outside:
//
//   mapped   the MapNotify of the window that opens (the frame the window manager put
//            it in, or a popup menu), as seen on the root window (SubstructureNotify);
//   closed   the first UnmapNotify, for an action that closes a window;
//   painted  the last damage (the Damage extension, on the root window: every drawing
//            request that reaches the server) of the burst that the action set off: the
//            burst ends at the first quiet gap of `--gap-ms` with nothing drawn, taken
//            after the map for an action that opens a window.
//
// Clock: CLOCK_MONOTONIC, read just before the input is flushed to the server and as
// each event is read from the connection. Each run is a fresh process that goes
// through the same session (see session()); the programs given take turns, run after
// run, so that drift of the machine spreads over all of them alike, and each row of
// the table gives the median over the runs, its spread, and the ratio to the first
// program's median with a 95 % interval.

#include "bench/common/child.h"
#include "bench/common/clock.h"
#include "bench/common/command_line.h"
#include "bench/common/stats.h"
#include "bench/common/xcb.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using bench::Clock;
using bench::msBetween;
using bench::owned;

// Key symbols used (X11/keysymdef.h).
namespace sym {
constexpr xcb_keysym_t Return = 0xff0d, Escape = 0xff1b, Left = 0xff51, Right = 0xff53,
                       Down = 0xff54, AltL = 0xffe9, i = 0x69, s = 0x73, zero = 0x30;
}

// The game window's client area and the button "&Si" in it, in pixels at 96 dpi (from
// the window's layout in twips, 15 to a pixel): the menu bar lies above the client area.
constexpr int kGameClientHeight = 5760 / 15;
constexpr int kSiCentreX = (5640 + 495 / 2) / 15;
constexpr int kSiCentreY = (2040 + 375 / 2) / 15;

class RunFailed : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The X server, as the driver and the watcher see it.
class Desktop {
public:
    Desktop() {
        const xcb_screen_t* screen = nullptr;
        conn_ = bench::connectToDisplay(1, screen);
        xcb_connection_t* c = conn_.get();
        root_ = screen->root;
        rootWidth_ = screen->width_in_pixels;
        rootHeight_ = screen->height_in_pixels;
        bench::watchRoot(c, root_);

        const auto* test = xcb_get_extension_data(c, &xcb_test_id);
        if (!test || !test->present)
            throw std::runtime_error("the X server has no XTEST extension");
        damageEvent_ = bench::useDamage(c);
        // Every drawing request anywhere on the screen, one event each.
        xcb_damage_create(c, xcb_generate_id(c), root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

        wmProtocols_ = bench::internAtom(c, "WM_PROTOCOLS");
        wmDeleteWindow_ = bench::internAtom(c, "WM_DELETE_WINDOW");
        readKeyboard();
        xcb_flush(c);
    }

    // What was seen since the last reset().
    struct Seen {
        std::optional<Clock::time_point> map, unmap, firstDamage, lastDamage;
        xcb_window_t mapped = 0; // the window (frame or popup) of the first map
    };
    const Seen& seen() const { return seen_; }
    void reset() { seen_ = {}; }

    // Reads what the server sends for up to `ms`, returning early once something came.
    void pump(double ms) {
        xcb_connection_t* c = conn_.get();
        xcb_flush(c);
        if (!readQueued()) {
            pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&pfd, 1, std::max(0, static_cast<int>(ms + 0.999)));
            readQueued();
        }
        if (xcb_connection_has_error(c))
            throw std::runtime_error("lost the X display");
    }

    // Keeps reading for `ms`, whatever comes.
    void idle(double ms) {
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double, std::milli>(ms));
        for (auto now = Clock::now(); now < end; now = Clock::now())
            pump(msBetween(now, end));
    }

    void key(xcb_keysym_t keysym, bool down) {
        fake(down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode(keysym), 0, 0);
    }
    void pointerTo(int x, int y) { fake(XCB_MOTION_NOTIFY, 0, x, y); }
    void button(bool down) { fake(down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, 0, 0); }
    void flush() { xcb_flush(conn_.get()); }

    // Out of the way of every window, so that no hover effect repaints anything.
    void pointerAside() { pointerTo(rootWidth_ - 1, rootHeight_ - 1); }

    // The client window that the window manager put in `frame`, or `frame` itself.
    xcb_window_t clientOf(xcb_window_t frame) const {
        for (const auto& [client, parent] : parents_)
            if (parent == frame)
                return client;
        return frame;
    }

    // The window's place on the screen and its size.
    struct Rect {
        int x, y, width, height;
    };
    Rect rectOf(xcb_window_t window) const {
        xcb_connection_t* c = conn_.get();
        auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
        auto place = owned(xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, window, root_, 0, 0), nullptr));
        if (!geometry || !place)
            throw RunFailed("a window is gone");
        return {place->dst_x, place->dst_y, geometry->width, geometry->height};
    }

    // What the title bar's close button does: WM_DELETE_WINDOW to the client.
    void askToClose(xcb_window_t client) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = client;
        message.type = wmProtocols_;
        message.data.data32[0] = wmDeleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(conn_.get(), 0, client, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
    }

private:
    void readKeyboard() {
        xcb_connection_t* c = conn_.get();
        const xcb_setup_t* setup = xcb_get_setup(c);
        minKeycode_ = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto reply = owned(xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, minKeycode_, static_cast<uint8_t>(count)), nullptr));
        if (!reply)
            throw std::runtime_error("cannot read the keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply.get());
        keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
        perKeycode_ = reply->keysyms_per_keycode;
    }

    xcb_keycode_t keycode(xcb_keysym_t keysym) const {
        // The first keycode whose unshifted symbol it is.
        for (std::size_t k = 0; perKeycode_ && k < keysyms_.size() / perKeycode_; ++k)
            if (keysyms_[k * perKeycode_] == keysym)
                return static_cast<xcb_keycode_t>(minKeycode_ + k);
        throw std::runtime_error("no key for a symbol the session types");
    }

    void fake(uint8_t type, uint8_t detail, int x, int y) {
        xcb_test_fake_input(conn_.get(), type, detail, XCB_CURRENT_TIME,
                            type == XCB_MOTION_NOTIFY ? root_ : XCB_NONE, static_cast<int16_t>(x),
                            static_cast<int16_t>(y), 0);
    }

    bool readQueued() {
        bool any = false;
        while (auto event = owned(xcb_poll_for_event(conn_.get()))) {
            any = true;
            note(*event, Clock::now());
        }
        return any;
    }

    void note(const xcb_generic_event_t& event, Clock::time_point when) {
        const uint8_t type = event.response_type & 0x7f;
        if (type == damageEvent_) {
            if (!seen_.firstDamage)
                seen_.firstDamage = when;
            seen_.lastDamage = when;
        } else if (type == XCB_MAP_NOTIFY) {
            const auto& e = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            if (e.event == root_ && !seen_.map) {
                seen_.map = when;
                seen_.mapped = e.window;
            }
        } else if (type == XCB_UNMAP_NOTIFY) {
            const auto& e = reinterpret_cast<const xcb_unmap_notify_event_t&>(event);
            if (e.event == root_ && !seen_.unmap)
                seen_.unmap = when;
        } else if (type == XCB_REPARENT_NOTIFY) {
            const auto& e = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
            parents_[e.window] = e.parent;
        } else if (type == XCB_DESTROY_NOTIFY) {
            parents_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
        }
    }

    bench::Connection conn_;
    xcb_window_t root_ = 0;
    int rootWidth_ = 0, rootHeight_ = 0;
    uint8_t damageEvent_ = 0;
    xcb_atom_t wmProtocols_ = 0, wmDeleteWindow_ = 0;
    xcb_keycode_t minKeycode_ = 0;
    std::vector<xcb_keysym_t> keysyms_;
    std::size_t perKeycode_ = 0;
    std::map<xcb_window_t, xcb_window_t> parents_; // client -> the frame it was put in
    Seen seen_;
};

struct Options {
    std::vector<bench::LabelledProgram> programs;
    int runs = 10;
    int warmup = 1;
    double gapMs = 150;   // a burst of painting ends at a gap this long
    double pauseMs = 100; // between one action's end and the next input
    double timeoutMs = 5000;
    std::string csvPath;
    std::string logPath = "/dev/null";
};

// What an action is awaited for.
enum class Expect {
    Map,   // a window opens
    Unmap, // a window closes
    Paint, // something is drawn
};

// Drives one process through the session and keeps the times of each action.
class Session {
public:
    Session(Desktop& desktop, const Options& options, bench::Child& child)
        : desktop_(desktop), options_(options), child_(child) {}

    // action -> the times of each time it was done in this run, in ms
    struct Times {
        std::vector<double> opened; // mapped, or closed
        std::vector<double> painted;
    };
    std::map<std::string, Times> times;
    std::vector<std::string> order; // the actions, in the order the session first did them

    void run() {
        desktop_.pointerAside();
        // The start window, shown at start-up.
        desktop_.reset();
        awaitBurst(Clock::now(), Expect::Map, std::max(20000.0, options_.timeoutMs));
        settle();

        timed("Entrar", Expect::Map, [&] { tap(sym::Return); });
        game_ = desktop_.clientOf(desktop_.seen().mapped);

        // The menus, by the keyboard: Alt reaches "Fitxer", Down opens it, Left moves to
        // the menu on the left (wrapping from "Fitxer" to "Ajuda"), Right opens the
        // highlighted submenu of "Joc".
        timed("menu bar takes the keyboard (Alt)", Expect::Paint, [&] { tap(sym::AltL); });
        timed("menu Fitxer, first", Expect::Map, [&] { tap(sym::Down); });
        timed("menu Ajuda, first", Expect::Map, [&] { tap(sym::Left); });
        timed("menu Joc, first", Expect::Map, [&] { tap(sym::Left); });
        timed("submenu Nº de jugades, first", Expect::Map, [&] { tap(sym::Right); });
        untimed(Expect::Unmap, [&] { tap(sym::Escape); });
        untimed(Expect::Paint, [&] { tap(sym::Down); });
        timed("submenu Generar nombre, first", Expect::Map, [&] { tap(sym::Right); });
        untimed(Expect::Unmap, [&] { tap(sym::Escape); });
        untimed(Expect::Paint, [&] { tap(sym::Down); });
        timed("submenu Dificultat, first", Expect::Map, [&] { tap(sym::Right); });
        untimed(Expect::Unmap, [&] { tap(sym::Escape); });
        timed("menu Fitxer, again", Expect::Map, [&] { tap(sym::Left); });
        timed("menu Ajuda, again", Expect::Map, [&] { tap(sym::Left); });
        timed("menu Joc, again", Expect::Map, [&] { tap(sym::Left); });
        timed("submenu Nº de jugades, again", Expect::Map, [&] { tap(sym::Right); });
        untimed(Expect::Unmap, [&] { tap(sym::Escape); });
        untimed(Expect::Unmap, [&] { tap(sym::Escape); });
        untimed(Expect::Paint, [&] { tap(sym::Escape); }); // the menu bar lets go

        timed("INICI JOC", Expect::Paint, [&] { chord(sym::AltL, sym::i); });
        timed("Solució, first", Expect::Map, [&] { chord(sym::AltL, sym::s); });
        timed("Solució's OK, first", Expect::Unmap, [&] { tap(sym::Return); });
        timed("Solució, again", Expect::Map, [&] { chord(sym::AltL, sym::s); });
        timed("Solució's OK, again", Expect::Unmap, [&] { tap(sym::Return); });

        // Five rows of 0000, which no code of four different digits matches: rows 1 to 4
        // are scored, and the last box of row 5 ends the game.
        for (int row = 1; row <= 5; ++row) {
            for (int box = 1; box <= 4; ++box) {
                const char* name = box < 4
                                       ? (row == 1 && box == 1 ? "keystroke, first" : "keystroke")
                                   : row < 5 ? "scoring keystroke"
                                             : "ending keystroke";
                timed(name, Expect::Paint, [&] { tap(sym::zero); });
            }
        }

        // "&Si" shares its letter with "&Solució": it is clicked. The pointer goes there
        // and presses first; the release clicks it.
        const Desktop::Rect game = desktop_.rectOf(game_);
        const int menuBar = game.height - kGameClientHeight;
        untimed(Expect::Paint, [&] {
            desktop_.pointerTo(game.x + kSiCentreX, game.y + menuBar + kSiCentreY);
            desktop_.button(true);
        });
        timed("Si", Expect::Paint, [&] { desktop_.button(false); });
        untimed(std::nullopt, [&] { desktop_.pointerAside(); });

        for (const char* name : {"Instruccions, first", "Instruccions, again"}) {
            openAjuda();
            timed(name, Expect::Map, [&] { tap(sym::Return); });
            const xcb_window_t help = desktop_.clientOf(desktop_.seen().mapped);
            untimed(Expect::Unmap, [&] { desktop_.askToClose(help); });
        }
        openAjuda();
        untimed(Expect::Paint, [&] { tap(sym::Down); });
        timed("Referent a...", Expect::Map, [&] { tap(sym::Return); });
    }

private:
    void tap(xcb_keysym_t key) {
        desktop_.key(key, true);
        desktop_.key(key, false);
    }
    void chord(xcb_keysym_t modifier, xcb_keysym_t key) {
        desktop_.key(modifier, true);
        tap(key);
        desktop_.key(modifier, false);
    }

    void openAjuda() {
        untimed(Expect::Paint, [&] { tap(sym::AltL); });
        untimed(Expect::Paint, [&] { tap(sym::Left); });
        untimed(Expect::Map, [&] { tap(sym::Down); });
    }

    template <class Input> void timed(const std::string& name, Expect expect, Input input) {
        desktop_.reset();
        input();
        const auto start = Clock::now();
        desktop_.flush();
        const auto [opened, painted] = awaitBurst(start, expect, options_.timeoutMs, name);
        if (!times.contains(name))
            order.push_back(name);
        Times& t = times[name];
        if (expect != Expect::Paint)
            t.opened.push_back(opened);
        t.painted.push_back(painted);
        settle();
    }

    template <class Input> void untimed(std::optional<Expect> expect, Input input) {
        desktop_.reset();
        input();
        desktop_.flush();
        if (expect)
            awaitBurst(Clock::now(), *expect, options_.timeoutMs, "a step between actions");
        settle();
    }

    // Waits for what the action is expected to do, then for the burst of painting to
    // end; returns the ms from `start` to the map or unmap and to the burst's last damage.
    std::pair<double, double> awaitBurst(Clock::time_point start, Expect expect, double timeoutMs,
                                         const std::string& what = "the start window") {
        const auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double, std::milli>(timeoutMs));
        const auto happened = [&]() -> std::optional<Clock::time_point> {
            const Desktop::Seen& s = desktop_.seen();
            switch (expect) {
            case Expect::Map:
                return s.map;
            case Expect::Unmap:
                return s.unmap;
            case Expect::Paint:
                return s.firstDamage;
            }
            return std::nullopt;
        };
        for (;;) {
            const auto now = Clock::now();
            if (now > deadline)
                throw RunFailed("nothing happened in time after " + what);
            if (child_.exited())
                throw RunFailed("the program ended during " + what);
            if (const auto when = happened()) {
                const auto last = std::max(*when, desktop_.seen().lastDamage.value_or(*when));
                const double quiet = msBetween(last, now);
                if (quiet >= options_.gapMs)
                    return {msBetween(start, *when), msBetween(start, last)};
                desktop_.pump(options_.gapMs - quiet);
            } else {
                desktop_.pump(std::min(50.0, msBetween(now, deadline)));
            }
        }
    }

    void settle() { desktop_.idle(options_.pauseMs); }

    Desktop& desktop_;
    const Options& options_;
    bench::Child& child_;
    xcb_window_t game_ = 0;
};

Options parse(int argc, char* argv[]) {
    bench::CommandLine line(
        argc, argv, "interact",
        "usage: interact --prog 'LABEL=PATH [ARG...]' [--prog ...] [--runs N]\n"
        "                [--warmup N] [--gap-ms MS] [--pause-ms MS] [--timeout-ms MS]\n"
        "                [--csv FILE] [--log FILE]\n"
        "Each program is the game (or a build of it). The first is the baseline of\n"
        "the ratios. DISPLAY names the server; a window manager must be running.\n");
    Options o;
    while (line.next()) {
        const std::string& arg = line.option();
        if (arg == "--prog") {
            o.programs.push_back(line.program());
        } else if (arg == "--runs") {
            o.runs = static_cast<int>(line.number<double>());
        } else if (arg == "--warmup") {
            o.warmup = static_cast<int>(line.number<double>());
        } else if (arg == "--gap-ms") {
            o.gapMs = line.number<double>();
        } else if (arg == "--pause-ms") {
            o.pauseMs = line.number<double>();
        } else if (arg == "--timeout-ms") {
            o.timeoutMs = line.number<double>();
        } else if (arg == "--csv") {
            o.csvPath = line.value();
        } else if (arg == "--log") {
            o.logPath = line.value();
        } else {
            line.fail("unknown argument " + arg);
        }
    }
    line.requireProgramsAndRuns(o.programs, o.runs);
    return o;
}

double median(std::vector<double> values) {
    return bench::summarize(std::move(values)).median;
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);
    try {
        Desktop desktop;
        const std::size_t n = options.programs.size();
        // program -> action -> one value per run (the run's median where the action
        // was done more than once)
        std::vector<std::map<std::string, std::vector<double>>> opened(n), painted(n);
        std::vector<std::string> order; // actions in the order the session does them
        std::vector<int> failures(n, 0);

        std::FILE* csv =
            options.csvPath.empty() ? nullptr : std::fopen(options.csvPath.c_str(), "w");
        if (csv)
            std::fprintf(csv, "round,program,action,opened_ms,painted_ms\n");

        for (int round = -options.warmup; round < options.runs; ++round) {
            for (std::size_t p = 0; p < n; ++p) {
                const auto& [label, args] = options.programs[p];
                bench::Child child(args, options.logPath);
                Session session(desktop, options, child);
                try {
                    session.run();
                } catch (const RunFailed& e) {
                    std::fprintf(stderr, "interact: %s, round %d: %s\n", label.c_str(), round + 1,
                                 e.what());
                    if (round >= 0)
                        ++failures[p];
                    continue;
                }
                child.killAndReap();
                desktop.idle(options.pauseMs);
                for (const std::string& action : session.order) {
                    const Session::Times& t = session.times.at(action);
                    if (csv)
                        for (std::size_t k = 0; k < t.painted.size(); ++k)
                            std::fprintf(csv, "%d,%s,%s,%.3f,%.3f\n", round, label.c_str(),
                                         action.c_str(), k < t.opened.size() ? t.opened[k] : 0.0,
                                         t.painted[k]);
                    if (round < 0)
                        continue; // warm-up: the page cache, fontconfig's caches
                    if (std::find(order.begin(), order.end(), action) == order.end())
                        order.push_back(action);
                    if (!t.opened.empty())
                        opened[p][action].push_back(median(t.opened));
                    painted[p][action].push_back(median(t.painted));
                }
            }
        }
        if (csv)
            std::fclose(csv);

        // The session's order, not the map's.
        std::vector<std::string> labels;
        for (const auto& p : options.programs)
            labels.push_back(p.label);
        bench::Table table(labels);
        for (const std::string& action : order) {
            const auto rowOf = [&](auto& perProgram) {
                std::vector<std::vector<double>> row(n);
                for (std::size_t p = 0; p < n; ++p)
                    row[p] = perProgram[p][action];
                return row;
            };
            const bool closes = action.find("OK") != std::string::npos;
            if (!opened[0][action].empty())
                table.add(action + (closes ? ": closed" : ": mapped"), rowOf(opened));
            table.add(action + ": painted", rowOf(painted));
        }
        std::printf("%d runs of each program, alternated, after %d warm-up round(s); ms from "
                    "the input to the window mapped (closed) and to the end of the first "
                    "paint burst (a %.0f ms gap ends it)\n",
                    options.runs, options.warmup, options.gapMs);
        table.print(stdout);
        const int failed = bench::printFailures(stdout, labels, failures, "stderr");
        return failed ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "interact: %s\n", e.what());
        return 1;
    }
}
