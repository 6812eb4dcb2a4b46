// Plays the program through its C interface, as a front end in another language does:
// the start window, a won and a lost game, the solution, the menus and the About
// window. Links the behaviour alone: no Qt.

#include "behaviour/c_interface.h"
#include "behaviour/frmacercade.h"
#include "behaviour/frminici.h"
#include "behaviour/frmjoc_design.h"
#include "core/random.h"
#include "core/secret_code.h"

#include <cstdio>
#include <string>
#include <vector>

namespace fj = quilovanta::behaviour::frmjoc;

namespace {

int failures = 0;
int checks = 0;

void check(bool ok, const std::string& what) {
    ++checks;
    if (!ok) {
        ++failures;
        std::printf("FAIL: %s\n", what.c_str());
    }
}

std::u16string text(const uint16_t* units, size_t length) {
    return {reinterpret_cast<const char16_t*>(units), length};
}

std::u16string textOf(QuilovantaProgram* p, int control) {
    size_t length = 0;
    const uint16_t* units = quilovanta_text(p, control, &length);
    return text(units, length);
}

// The events raised since the last call.
std::vector<QuilovantaEvent> take(QuilovantaProgram* p, std::vector<std::u16string>* texts) {
    std::vector<QuilovantaEvent> events;
    QuilovantaEvent event{};
    while (quilovanta_next_event(p, &event)) {
        events.push_back(event);
        if (texts)
            texts->push_back(text(event.text, event.text_length));
    }
    return events;
}

void typeInto(QuilovantaProgram* p, const std::u16string& digits) {
    for (const char16_t ch : digits) {
        const auto unit = static_cast<uint16_t>(ch);
        quilovanta_edit(p, quilovanta_focused(p), &unit, 1);
    }
}

// The code a game window seeded with `seed` draws first, leftmost digit first.
std::u16string firstCode(uint64_t seed) {
    quilovanta::SeededSource source(seed);
    const quilovanta::Code code = quilovanta::drawCode(source);
    return code[3] + code[2] + code[1] + code[0];
}

} // namespace

int main() {
    const uint64_t seed = 20261214;
    QuilovantaProgram* p = quilovanta_start(seed);
    check(quilovanta_window(p) == QUILOVANTA_START_WINDOW,
          "the program starts on its start window");
    check(quilovanta_focused(p) == quilovanta::behaviour::frminici::CmdEntrar,
          "the start window opens with the focus on Entrar");
    take(p, nullptr);

    quilovanta_click(p, quilovanta::behaviour::frminici::CmdEntrar);
    check(quilovanta_window(p) == QUILOVANTA_GAME_WINDOW, "Entrar opens the game window");
    const auto opening = take(p, nullptr);
    check(!opening.empty() && opening.front().kind == QUILOVANTA_EVENT_WINDOW_OPENED &&
              opening.front().window == QUILOVANTA_GAME_WINDOW,
          "the game window's opening is the first event");
    check(opening.back().kind == QUILOVANTA_EVENT_WINDOW_CLOSED &&
              opening.back().window == QUILOVANTA_START_WINDOW,
          "the start window closes after the game window has opened");
    check(quilovanta_control_count(p) == fj::kControls, "the game window has its 88 controls");

    QuilovantaControlDesign design{};
    quilovanta_control_design(p, fj::Txtjugada(1, 3), &design);
    check(std::string(design.name) == "Txtjugada1(3)" && design.left == 480 && design.top == 960 &&
              design.width == 375 && design.tab_index == 12 && design.centred,
          "the design of row 1's first box reads through the interface");
    QuilovantaMenuDesign menu{};
    quilovanta_menu_design(p, fj::numero(10), &menu);
    check(text(menu.caption, menu.caption_length) == u"10" && menu.parent == fj::MNUJUGADES,
          "the menus' design reads through the interface");
    // Tab goes by the design's focus order, round its end, past what cannot hold it.
    check(quilovanta_next_focus(p, fj::Cmdinici, 1) == fj::txtguanyades &&
              quilovanta_next_focus(p, fj::Cmdinici, 0) == fj::CmdSolucio &&
              quilovanta_next_focus(p, fj::CmdSolucio, 1) == fj::Cmdinici &&
              quilovanta_next_focus(p, fj::txtperdudes, 1) == fj::Txtnum(0),
          "the focus order reads through the interface");

    // A won game, on the second row.
    const std::u16string code = firstCode(seed);
    quilovanta_click(p, fj::Cmdinici);
    check(quilovanta_focused(p) == fj::Txtjugada(1, 3), "a game opens on row 1's first box");
    check(quilovanta_menu_enabled(p, fj::MNUJUGADES) == 0, "the settings lock during a game");
    take(p, nullptr);
    std::u16string miss;
    for (char16_t d = u'0'; d <= u'9' && miss.size() < 4; ++d)
        if (code.find(d) == std::u16string::npos)
            miss += d;
    typeInto(p, miss);
    typeInto(p, code);
    std::vector<std::u16string> texts;
    const auto won = take(p, &texts);
    check(textOf(p, fj::Lblqualificacio) == u"El mejor", "four morts win");
    check(textOf(p, fj::txtguanyades) == u" 1", "a win shows in its tally");
    check(quilovanta_focused(p) == fj::Cmdyes, "the panel's Si takes the focus");
    int announcements = 0;
    for (std::size_t n = 0; n < won.size(); ++n)
        if (won[n].kind == QUILOVANTA_EVENT_ANNOUNCE) {
            ++announcements;
            check(texts[n].rfind(u"El mejor. Jugada 2: 4 morts, cap ferit.", 0) == 0,
                  "the end of the game is announced with its verdict and row");
        }
    check(announcements == 1, "the end of a game is announced once");

    // Solució, then a lost game of one row.
    quilovanta_click(p, fj::CmdSolucio);
    const auto solution = take(p, &texts);
    check(solution.size() == 1 && solution[0].kind == QUILOVANTA_EVENT_MESSAGE &&
              texts.back() == code &&
              text(solution[0].title, solution[0].title_length) == u"QUILOV~1",
          "Solució asks for a message box with the code, titled with the application title");
    quilovanta_click(p, fj::Cmdyes);
    quilovanta_choose(p, fj::numero(1));
    check(quilovanta_menu_checked(p, fj::numero(1)) == 1 &&
              quilovanta_menu_checked(p, fj::numero(5)) == 0,
          "the check mark moves to the chosen number of rows");
    quilovanta_click(p, fj::Cmdinici);
    typeInto(p, miss);
    check(textOf(p, fj::Lblqualificacio) == u"Otra vez sera...",
          "the last row without four morts loses");
    check(textOf(p, fj::txtperdudes) == u" 1", "a loss shows in its tally");

    // An edit of a box the player cannot reach, and numbers out of range, change nothing.
    const std::u16string secondCode = textOf(p, fj::Txtnum(0));
    const uint16_t digit = secondCode == u"7" ? u'8' : u'7';
    quilovanta_edit(p, fj::Txtnum(0), &digit, 1);
    quilovanta_click(p, 1000);
    quilovanta_choose(p, -3);
    check(textOf(p, fj::Txtnum(0)) == secondCode,
          "a locked code box takes no edit, and unknown controls and menus are ignored");

    // Referent a... opens the About window in the game window's place.
    take(p, nullptr);
    quilovanta_choose(p, fj::MNUREFERENT);
    check(quilovanta_window(p) == QUILOVANTA_ABOUT_WINDOW, "Referent a... opens the About window");
    size_t length = 0;
    const uint16_t* caption = quilovanta_caption(p, &length);
    check(text(caption, length) == u"Acerca de QUILOV~1", "the About window takes its caption");
    QuilovantaControlDesign description{};
    quilovanta_control_design(p, quilovanta::behaviour::acercade::lblDescription, &description);
    QuilovantaControlDesign title{};
    quilovanta_control_design(p, quilovanta::behaviour::acercade::lblTitle, &title);
    check(description.word_wrap == 1 && title.word_wrap == 0,
          "only the About window's description runs on over several lines");
    quilovanta_click(p, quilovanta::behaviour::acercade::cmdOK);
    check(quilovanta_window(p) == QUILOVANTA_NO_WINDOW, "Aceptar closes the last window");
    const auto end = take(p, nullptr);
    check(!end.empty() && end.back().kind == QUILOVANTA_EVENT_PROGRAM_ENDED,
          "the program ends with its last window");
    quilovanta_free(p);

    // No ends the program at once.
    p = quilovanta_start(seed);
    quilovanta_click(p, quilovanta::behaviour::frminici::CmdSortir);
    check(quilovanta_window(p) == QUILOVANTA_NO_WINDOW, "Sortir ends the program");
    quilovanta_free(p);

    // The fixed text colours: exact in the light scheme they were chosen for; in a dark
    // one black takes the scheme's text and red is lightened until it reads.
    const uint32_t red = quilovanta_text_colour(2, 0xf0f0f0, 0x000000, 0);
    const uint32_t darkRed = quilovanta_text_colour(2, 0x202124, 0xe8eaed, 0);
    check(red == 0xff0000 && quilovanta_text_colour(1, 0x202124, 0xe8eaed, 0) == 0xe8eaed &&
              (darkRed >> 16) == 0xff && (darkRed & 0xffff) != 0 &&
              quilovanta_text_colour(2, 0xf0f0f0, 0x000000, 1) == 0x000000,
          "the colour rule reads through the interface");

    std::printf("%d passed, %d failed\n", checks - failures, failures);
    return failures == 0 ? 0 : 1;
}
