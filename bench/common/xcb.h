#pragma once

// The X server as the benchmarks watch it: their connection, the replies they own, and
// the root window and Damage events they listen to.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace bench {

// A reply or event of xcb, freed however the caller leaves.
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply> ReplyPtr<Reply> owned(Reply* reply) {
    return {reply, &std::free};
}

// The display connection, closed however the program leaves.
struct XcbDisconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

// Connects to DISPLAY, `attempts` times at most (a busy server may turn a connection
// away now and then), and gives the screen it names.
inline Connection connectToDisplay(int attempts, const xcb_screen_t*& screen) {
    Connection conn;
    int screenNumber = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        conn.reset(xcb_connect(nullptr, &screenNumber));
        if (!xcb_connection_has_error(conn.get()))
            break;
    }
    if (xcb_connection_has_error(conn.get()))
        throw std::runtime_error("cannot connect to the X display (is DISPLAY set?)");
    auto it = xcb_setup_roots_iterator(xcb_get_setup(conn.get()));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    screen = it.data;
    return conn;
}

// Asks for the root window's SubstructureNotify events (maps, unmaps, reparenting):
// notify, not redirect, so that a window manager may hold the redirect at the same time.
inline void watchRoot(xcb_connection_t* c, xcb_window_t root) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (owned(xcb_request_check(
            c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask))))
        throw std::runtime_error("cannot watch the root window");
}

// Sets up the DAMAGE extension; returns the response type of its DamageNotify events.
inline uint8_t useDamage(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    if (!owned(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr)))
        throw std::runtime_error("cannot use the DAMAGE extension");
    return static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
}

inline xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    auto reply = owned(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    if (!reply)
        throw std::runtime_error(std::string("cannot intern ") + name);
    return reply->atom;
}

} // namespace bench
