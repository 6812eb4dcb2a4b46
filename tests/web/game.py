"""The game's controls and menus by the C interface's numbers, and the steps of a game
played in the page with real keys, shared by the cases."""

import contextlib
import os

from page import ALT, ENTER, ESCAPE, GAME_WINDOW, Browser, Page, Site, check, native_code, wait_for

# The start window's controls.
CMD_ENTRAR, CMD_SORTIR = 1, 2
# The About window's.
CMD_OK = 1
# The game window's controls.
CMDINICI, TXTGUANYADES, TXTPERDUDES = 0, 1, 2
CMDSOLUCIO, LBLQUALIFICACIO, CMDYES, CMDNO, LBLRECORDATORI = 6, 8, 10, 11, 13


def txtnum(index):
    return 14 + index


def txtjugada(row, index):
    """Box `index` of guess row `row`: index 3 is the leftmost, 0 the rightmost."""
    return 18 + (row - 1) * 4 + index


def first_box(row):
    return txtjugada(row, 3)


def label(k):
    return 58 + 3 * k


def lblmorts(k):
    return 59 + 3 * k


def lblferits(k):
    return 60 + 3 * k


# The game window's menus.
MNUFITXER, MNUEND, MNUJOC, MNUJUGADES = 0, 1, 2, 3
MNUMODE, MNUDIFICULTAT, MNUDIFICIL, MNUFACIL = 14, 17, 18, 19
MNUAJUDA, MNUINSTRUCCIONS, MNUREFERENT = 20, 21, 22
SETTINGS = (MNUJUGADES, MNUMODE, MNUDIFICULTAT)


def numero(rows):
    return 3 + rows


WON = "El mejor"
LOST = "Otra vez sera..."


def score(code, guess):
    """Morts and ferits of a guess, each box counted on its own."""
    morts = sum(c == g for c, g in zip(code, guess))
    return morts, sum(g in code for g in guess) - morts


def missing_digits(code):
    return [d for d in "0123456789" if d not in code]


def shown(number):
    """A count as the window shows it: " 0", " 12"."""
    return f" {number}"


@contextlib.contextmanager
def session(out, seed, width=1024, height=768, folder=None, held=()):
    """The site served, a fresh browser and the page, seeded; all closed afterwards.
    The files `held` are sent only once the site is released."""
    site = Site(folder, held)
    browser = Browser(os.path.join(out, "browser"), width, height)
    try:
        yield site, browser, Page(browser, site.url, seed)
    finally:
        browser.quit()
        site.stop()


def focus_of(page):
    return page.state()["focus"]


def wait_focus(page, control, what):
    return wait_for(f"the focus on {what} (control {control})",
                    lambda: focus_of(page) == control)


def text_of(page, control):
    return page.state()["controls"][control]["text"]


def leave_menus(page, control, what):
    """Escape, as many times as menus are open (three at most), until the focus is back
    on `control`, the one that had it before."""
    for _ in range(3):
        page.keys(ESCAPE)
        if focus_of(page) == control:
            return
    wait_focus(page, control, f"{what}, after Escape left the menus")


def enter_game(page):
    """Enter on the start window's focused "Entrar": the game window, its focus on
    "INICI JOC"."""
    wait_focus(page, CMD_ENTRAR, "Entrar")
    page.keys(ENTER)
    wait_for("the game window", lambda: page.state()["window"] == GAME_WINDOW)
    wait_focus(page, CMDINICI, "INICI JOC")


def start_game(page):
    """Alt+I on "&INICI JOC": row 1's first box takes the focus."""
    page.chord(ALT, "i")
    wait_focus(page, first_box(1), "row 1's first box")


def read_solution(page):
    """Alt+S on "&Solució": the message box shows the code; Enter closes it and the
    focus goes back where it was. Returns the code as the message box reads it."""
    before = focus_of(page)
    page.chord(ALT, "s")
    state = wait_for("the solution's message box", lambda: (s := page.state())["message"] and s)
    focused = page.browser.run("const a = document.activeElement;"
                               "return a.closest('#missatge') && a.tagName === 'BUTTON'")
    check(focused, "the message box opens without the focus on its OK button")
    page.keys(ENTER)
    wait_for("the message box to close", lambda: page.state()["message"] is None)
    wait_focus(page, before, "the control that had it before Solució")
    return state["message"]


def type_row(page, row, guess):
    """Types a guess into row `row` with real keys, one box after the other, and
    returns the state once the row is scored."""
    for position, character in enumerate(guess):
        box = txtjugada(row, 3 - position)
        wait_focus(page, box, f"box {position + 1} of row {row}")
        page.keys(character)
        wait_for(f"box {position + 1} of row {row} to hold {character!r}",
                 lambda: text_of(page, box) == character)
    return wait_for(f"the counts of row {row}",
                    lambda: (s := page.state())["controls"][lblmorts(row - 1)]["text"] and s)


def check_counts(state, row, code, guess):
    morts, ferits = score(code, guess)
    got = (state["controls"][lblmorts(row - 1)]["text"],
           state["controls"][lblferits(row - 1)]["text"])
    check(got == (shown(morts), shown(ferits)),
          f"row {row} ({guess} against {code}) shows morts and ferits {got}, not "
          f"{(shown(morts), shown(ferits))}")


def same_code(page, driver, seed):
    """The code the page's Solució shows, checked against the native program's first
    code for the same seed: the page's seed reaches the behaviour whole."""
    code = read_solution(page)
    native = native_code(driver, seed)
    check(code == native, f"the page's first code is {code!r}, the native program's {native!r}")
    return code
