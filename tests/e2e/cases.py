"""End-to-end cases of Quilovanta: each starts the built program in the desktop that
x_session.sh provides, drives it with X input and reads it through the accessibility
bus.

    cases.py CASE PROGRAM OUTPUT_DIR

exits 0 when the case passes, 1 when a step fails (with the step's message)."""

import itertools
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import pyatspi
from contrast import contrast, luminance, pixels_in, text_colours
from desktop import (ABOUT_TITLE, ANNOUNCES, APPLICATION_TITLE, GAME_TITLE, START_TITLE,
                     EventLog, Program, Role, Skipped, activate, check, click_centre,
                     client_size, close_from_title_bar, describe, extents, find, find_all,
                     focused, has, key, role, role_name, run, run_case, screenshot, text,
                     type_text, wait_for, walk, x_window)
import orca_speech

# Client areas at 96 dpi: the design's twips over 15.
START_SIZE = (357, 304)
GAME_CLIENT = (507, 384)
ABOUT_SIZE = (382, 163)

WON = "El mejor"
LOST = "Otra vez sera..."
REMINDER = "Recorda que els nombres que introdueixis no es poden repetir"


# ---------------------------------------------------------------- what a screen reader hears


def in_words(count, singular, plural):
    """A count as the game says it: "cap mort", "1 mort", "2 morts"."""
    if count == 0:
        return f"cap {singular}"
    return f"{count} {singular if count == 1 else plural}"


def scored_row(row, morts, ferits):
    return (f"Jugada {row}: {in_words(morts, 'mort', 'morts')}, "
            f"{in_words(ferits, 'ferit', 'ferits')}")


def box_name(row, position):
    return f"Casella {position} de la jugada {row}"


def guess_description(row, position):
    """What a guess box says after its name: where it stands."""
    return (f"Xifra {position} de 4 de la jugada {row}, comptant des de l'esquerra; una "
            "sola entrada")


def first_box_name(row, news):
    """The first box of a row, named with the news the focus brings into it."""
    return f"{news}. {box_name(row, 1)}"


def game_over(verdict, row, counts, won, lost):
    sentence = verdict if verdict.endswith(".") else verdict + "."
    return (f"{sentence} {scored_row(row, *counts)}. Guanyades: {won}. Perdudes: {lost}. "
            "Mes partides? Si, Retorn. No, Alt+N.")


# ---------------------------------------------------------------- what the game shows


def guess_box(window, row, position):
    """Box `position` (1 leftmost .. 4 rightmost) of guess row `row`, found by its
    description: a row's first box adds news to its name when the focus enters it."""
    return find(window, role=Role.TEXT, description=guess_description(row, position))


def counts(window, row):
    """The two counts beside a row, as their labels read."""
    morts = find(window, role=Role.LABEL, description=f"Morts de la jugada {row}")
    ferits = find(window, role=Role.LABEL, description=f"Ferits de la jugada {row}")
    return morts.name, ferits.name


TALLY = re.compile(r"Partides (guanyades|perdudes): (-?\d+)")


def tally_box(window, which):
    """The tally box "Partides guanyades" or "Partides perdudes", whose name says its
    value."""
    found = [node for node in find_all(window, role=Role.TEXT)
             if (TALLY.fullmatch(node.name) or [None, None])[1] == which]
    check(len(found) == 1, f"expected one tally box for {which}, found {len(found)}")
    return found[0]


def tallies(window):
    """The games won and lost, as the tally boxes' names say them."""
    return tuple(int(TALLY.fullmatch(tally_box(window, which).name)[2])
                 for which in ("guanyades", "perdudes"))


def verdict(window):
    return find(window, role=Role.LABEL, description="Resultat de la partida")


def button(window, name):
    return find(window, role=Role.PUSH_BUTTON, name=name)


def showing_rows(window):
    return sorted({int(box.name.rsplit(" ", 1)[1])
                   for box in find_all(window, role=Role.TEXT, state="showing")
                   if box.name.startswith("Casella ") and "jugada" in box.name})


def score(code, guess):
    morts = sum(c == g for c, g in zip(code, guess))
    return morts, sum(g in code for g in guess) - morts


def two_rows(number, code):
    """The rows of game `number` (0 or 1) of a case that plays two games of two rows: a
    first row that cannot win (0 and three digits the code does not hold), then the
    code, which wins game 0, or the code reversed, which loses game 1."""
    digits = "123456789" if number == 0 else "987654321"
    first = "0" + "".join(d for d in digits if d not in code)[:3]
    return first, code if number == 0 else code[::-1]


def shown(number):
    return f" {number}"


def enter_game(program):
    """From the start window, Enter on the focused "&Entrar": the game window."""
    start = program.window(START_TITLE)
    activate(x_window(program.pid, START_TITLE))
    wait_for("the focus on Entrar", lambda: has(button(start, "Entrar"), "focused"))
    key("Return")
    game = program.window(GAME_TITLE)
    program.wait_gone(START_TITLE)
    activate(x_window(program.pid, GAME_TITLE))
    wait_for("the focus on INICI JOC", lambda: has(button(game, "INICI JOC"), "focused"))
    return game


def start_game(program, game):
    """Alt+I clicks "&INICI JOC"; the first box of row 1 takes the focus."""
    key("alt+i")
    wait_for("the first box of row 1 to take the focus",
             lambda: has(guess_box(game, 1, 1), "focused"))
    check(not has(button(game, "INICI JOC"), "enabled"), "INICI JOC is still enabled in play")


def read_solution(program, game, click=False):
    """Alt+S, or a click when "&Si" shares the letter, on "&Solució": a modal message
    titled QUILOV~1 shows the code; Enter closes it. Returns the code as the message
    reads it."""
    if click:
        click_centre(button(game, "Solució"))
    else:
        key("alt+s")
    box = program.window(APPLICATION_TITLE)
    check(role(box) == Role.ALERT, f"the solution shows in a {role_name(role(box))}, not an alert")
    message = [label.name for label in find_all(box, role=Role.LABEL)]
    check(len(message) == 1, f"the message box reads {message}")
    wait_for("the message box's OK to have the focus",
             lambda: has(button(box, "OK"), "focused"))
    key("Return")
    program.wait_gone(APPLICATION_TITLE)
    return message[0]


def play_row(game, row, guess):
    """Types a four-character guess into row `row` and returns its counts once shown."""
    for position, character in enumerate(guess, start=1):
        wait_for(f"box {position} of row {row} to take the focus",
                 lambda: has(guess_box(game, row, position), "focused"))
        type_text(character)
        wait_for(f"box {position} of row {row} to take {character!r}",
                 lambda: text(guess_box(game, row, position)) == character)
    return wait_for(f"the counts of row {row}", lambda: all(counts(game, row)) and counts(game, row))


def menu_item(game, *path):
    """The menu item reached by following `path` from the menu bar."""
    node = find(game, role=Role.MENU_BAR)
    for name in path:
        node = find(node, role=Role.MENU_ITEM, name=name)
    return node


def menu_step(game, keys, *path):
    """Presses `keys` and waits for the menu item at `path` to take the focus."""
    key(*keys)
    wait_for(f"{path[-1]} to take the focus",
             lambda: has(menu_item(game, *path), "focused"))


def open_menu_by_clicks(game, *path):
    """Clicks each menu title in turn at the place the accessibility bus gives it, as
    the mouse does, waiting for each menu to show."""
    for depth in range(len(path)):
        item = menu_item(game, *path[:depth + 1])
        wait_for(f"{path[depth]!r} to show", lambda: has(item, "showing"))
        click_centre(item)


# ---------------------------------------------------------------- the cases


def case_start_enter(program, out):
    """The start window, Enter into the game, and closing the game window ends the
    program."""
    start = program.window(START_TITLE)
    check(program.titles() == [START_TITLE], f"windows at start: {program.titles()}")
    check(role(start) == Role.FRAME, f"the start window is a {role_name(role(start))}")
    window = x_window(program.pid, START_TITLE)
    check(client_size(window) == START_SIZE, f"start window client {client_size(window)}")
    check(extents(start)[2:] == START_SIZE, f"start window extents {extents(start)}")
    for name in ("Entrar", "Sortir"):
        check(has(button(start, name), "showing"), f"{name} is not shown")
    find(start, role=Role.LABEL, name="Quilovanta")
    picture = find(start, name="Imatge del Quilovanta")
    check(extents(picture)[2:] == (177, 185), f"the picture box is {extents(picture)}")

    game = enter_game(program)
    check(program.titles() == [GAME_TITLE], f"windows after Entrar: {program.titles()}")
    check(role(game) == Role.FRAME, f"the game window is a {role_name(role(game))}")
    menu_height = extents(find(game, role=Role.MENU_BAR))[3]
    window = x_window(program.pid, GAME_TITLE)
    expected = (GAME_CLIENT[0], GAME_CLIENT[1] + menu_height)
    check(client_size(window) == expected,
          f"game window client {client_size(window)}, expected {expected}")
    check(showing_rows(game) == [], f"rows shown before a game: {showing_rows(game)}")
    check(tallies(game) == (0, 0), f"tallies at start: {tallies(game)}")
    check(has(menu_item(game, "Joc", "Nº de jugades", "5"), "checked"),
          "5 rows is not checked at start")

    close_from_title_bar(window)
    program.expect_exit_zero()


def case_start_sortir(program, out):
    """Alt+S, "&Sortir", ends the program at once, from the start window alone."""
    program.window(START_TITLE)
    activate(x_window(program.pid, START_TITLE))
    check(program.titles() == [START_TITLE], f"windows at start: {program.titles()}")
    key("alt+s")
    program.expect_exit_zero()


def case_start_close(program, out):
    """Closing the start window from its title bar ends the program."""
    program.window(START_TITLE)
    close_from_title_bar(x_window(program.pid, START_TITLE))
    program.expect_exit_zero()


def case_win_then_loss(program, out):
    """A game won with the code that "&Solució" reads, "&Si", a second game lost, and
    "&No" ends the program."""
    game = enter_game(program)
    start_game(program, game)
    check(showing_rows(game) == [1, 2, 3, 4, 5], f"rows shown: {showing_rows(game)}")
    code = read_solution(program, game)
    check(len(code) == 4 and code.isdigit() and len(set(code)) == 4, f"the code reads {code!r}")
    wait_for("the focus back in row 1", lambda: has(guess_box(game, 1, 1), "focused"))

    check(play_row(game, 1, code) == (shown(4), shown(0)), "a winning row's counts")
    wait_for("the verdict", lambda: verdict(game).name == WON)
    check(tallies(game) == (1, 0), f"tallies after a win: {tallies(game)}")
    for name in ("Si", "No"):
        check(has(button(game, name), "showing"), f"{name} is not shown after the win")
    still_open = [b.name for b in find_all(game, role=Role.TEXT, state="enabled")
                  if "jugada" in b.name]
    check(still_open == [], f"boxes still open after the win: {still_open}")
    check(read_solution(program, game, click=True) == code, "the solution after the game")

    # "&Si" shares its letter with "&Solució": click it.
    click_centre(button(game, "Si"))
    wait_for("the board to clear", lambda: showing_rows(game) == [])
    check(not has(button(game, "Si"), "showing"), "Si still shows after the reset")
    check(has(button(game, "INICI JOC"), "enabled"), "INICI JOC is not enabled after Si")
    check(read_solution(program, game) == "", "the solution after the reset is not empty")
    check(counts(game, 1) == ("", ""), f"row 1's counts after the reset: {counts(game, 1)}")

    start_game(program, game)
    second = read_solution(program, game)
    check(len(second) == 4, f"the second code reads {second!r}")
    losing = second[::-1]  # four different digits, none in its own place
    for row in range(1, 6):
        check(play_row(game, row, losing) == (shown(0), shown(4)), f"row {row}'s counts")
    wait_for("the verdict", lambda: verdict(game).name == LOST)
    check(tallies(game) == (1, 1), f"tallies after a loss: {tallies(game)}")

    key("alt+n")
    program.expect_exit_zero()


def case_menus_and_end(program, out):
    """"Nº de jugades" by the keyboard, "Facil" by the mouse, a game of 8 easy rows
    with the exact digits green, a screenshot for the README, and "End"."""
    game = enter_game(program)
    # Alt reaches the menu bar on "Fitxer"; Right, Down opens "Joc" on its first item.
    menu_step(game, ["alt"], "Fitxer")
    menu_step(game, ["Right", "Down"], "Joc", "Nº de jugades")
    menu_step(game, ["Right"], "Joc", "Nº de jugades", "1")
    menu_step(game, ["Down"] * 7, "Joc", "Nº de jugades", "8")
    key("Return")
    wait_for("8 to bear the check mark",
             lambda: has(menu_item(game, "Joc", "Nº de jugades", "8"), "checked"))
    check(not has(menu_item(game, "Joc", "Nº de jugades", "5"), "checked"), "5 is still checked")

    open_menu_by_clicks(game, "Joc", "Dificultat", "Facil")
    wait_for("Facil to bear the check mark",
             lambda: has(menu_item(game, "Joc", "Dificultat", "Facil"), "checked"))
    check(not has(menu_item(game, "Joc", "Dificultat", "Dificil"), "checked"),
          "Dificil is still checked")

    activate(x_window(program.pid, GAME_TITLE))
    start_game(program, game)
    check(showing_rows(game) == list(range(1, 9)), f"rows shown: {showing_rows(game)}")
    for submenu in ("Nº de jugades", "Generar nombre", "Dificultat"):
        check(not has(menu_item(game, "Joc", submenu), "enabled"), f"{submenu} is enabled in play")
    code = read_solution(program, game)
    others = [d for d in "0123456789" if d not in code]
    first = code[0] + others[0] + code[1] + others[1]  # exact at 1, 2 elsewhere
    second = code[0] + code[1] + others[2] + code[2]   # exact at 1 and 2, 3 elsewhere
    check(play_row(game, 1, first) == (shown(1), shown(1)), "row 1's counts")
    check(play_row(game, 2, second) == (shown(2), shown(1)), "row 2's counts")
    wait_for("the first box of row 3 to open", lambda: has(guess_box(game, 3, 1), "focused"))

    # The exact boxes are green, the others white: read the pixels at their centres.
    window = x_window(program.pid, GAME_TITLE)
    shot = screenshot(window, os.path.join(out, "game-easy-mode.png"))
    wx, wy, _, _ = extents(game)
    for row, exact in ((1, {1}), (2, {1, 2})):
        for position in range(1, 5):
            x, y, w, h = extents(guess_box(game, row, position))
            colour = pixel(shot, x - wx + 3, y - wy + h // 2)
            check((colour == (0, 255, 0)) == (position in exact),
                  f"row {row} box {position} is {colour}")

    menu_step(game, ["alt"], "Fitxer")
    menu_step(game, ["Down"], "Fitxer", "End")
    key("Return")
    program.expect_exit_zero()


def pixel(png, x, y):
    value = subprocess.run(["convert", png, "-format", f"%[fx:int(255*p{{{x},{y}}}.r)],"
                            f"%[fx:int(255*p{{{x},{y}}}.g)],%[fx:int(255*p{{{x},{y}}}.b)]",
                            "info:"], capture_output=True, text=True, timeout=30).stdout
    return tuple(int(v) for v in value.split(","))


class Shot:
    """A screenshot of one X window, its pixels read once."""

    def __init__(self, window, path):
        # A window just shown may not have painted yet, and X gives its contents as one
        # colour (black on Xvfb) until it has; every window drawn has some text on it.
        wait_for(f"window {window} to be painted", lambda: self.take(window, path))

    def take(self, window, path):
        """Takes the screenshot; true when it holds more than one colour."""
        self.path = screenshot(window, path)
        size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                              text=True, timeout=30, check=True).stdout
        self.width, self.height = (int(v) for v in size.split())
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"],
                                   capture_output=True, timeout=30, check=True).stdout
        return self.data != self.data[:3] * (len(self.data) // 3)

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def box(self, box):
        """The pixels of `box` (x, y, w, h), cut to the screenshot."""
        return pixels_in(self.pixel, self.width, self.height, box)


def drawn_text(shot, box):
    """What a text in `box` of a screenshot is drawn in: the colour most of the box has,
    taken for its background, and the pixel that stands out from it the most."""
    inside = shot.box(box)
    check(inside, f"nothing of {box} is inside the screenshot")
    return text_colours(inside)


# The texts whose colour the design fixes, as it fixes them.
DESKTOP_BLUE = (58, 110, 165)
RED = (255, 0, 0)
BLACK = (0, 0, 0)
# A button is drawn whole by the style, face and text in the scheme's colours: measured and
# printed, not checked (a style's default button may sit a shade under 4.5:1).
SYSTEM_DRAWN = "drawn by the style"


def texts_of_start(start):
    label = lambda name: find(start, role=Role.LABEL, name=name)
    return [("start: title", label("Quilovanta"), None),
            ("start: first line", label("Endevina el número amagat"), None),
            ("start: second line", label("de quatre xifres. Sort!"), None),
            ("start: Entrar", button(start, "Entrar"), SYSTEM_DRAWN),
            ("start: Sortir", button(start, "Sortir"), SYSTEM_DRAWN)]


def inset(box, by):
    x, y, w, h = box
    return x + by, y + by, w - 2 * by, h - 2 * by


def texts_of_game(game, rows):
    """The game window's texts while a game is played: every text of the scored rows,
    the reminder, the captions, the frame's title, the button and the menu titles."""
    labels = lambda: find_all(game, role=Role.LABEL, state="showing")
    by_text = lambda words: [n for n in labels() if n.name.strip() == words]
    found = []
    for row in rows:
        found += [(f"game: Morts of row {row}",
                   find(game, role=Role.LABEL, description=f"Morts de la jugada {row}"),
                   DESKTOP_BLUE),
                  (f"game: Ferits of row {row}",
                   find(game, role=Role.LABEL, description=f"Ferits de la jugada {row}"),
                   RED),
                  (f"game: row number {row}",
                   find(game, role=Role.LABEL, description=f"Número de la jugada {row}"),
                   None)]
        found += [(f"game: digit {position} of row {row}", guess_box(game, row, position),
                   None, 3) for position in range(1, 5)]
    found += [("game: reminder", by_text(REMINDER)[0], RED),
              ("game: Morts Ferits caption", by_text("Morts                  Ferits")[0], None),
              ("game: Guanyades caption", by_text("Guanyades")[0], None),
              ("game: Perdudes caption", by_text("Perdudes")[0], None),
              ("game: Solució button", button(game, "Solució"), SYSTEM_DRAWN),
              ("game: Solució... frame title", find(game, name="Solució..."), None, "top"),
              ("game: tally won", tally_box(game, "guanyades"), None, 3)]
    bar = find(game, role=Role.MENU_BAR)
    found += [(f"game: menu {title}", find(bar, role=Role.MENU_ITEM, name=title), None)
              for title in ("Fitxer", "Joc", "Ajuda")]
    return found


def texts_of_about(dialog):
    labels = find_all(dialog, role=Role.LABEL)
    by_start = lambda words: [n for n in labels if n.name.startswith(words)][0]
    return [("about: title", by_start(APPLICATION_TITLE), BLACK),
            ("about: description", by_start("Intenta adivinar"), BLACK),
            ("about: warning", by_start("Advertencia"), BLACK),
            ("about: Aceptar", button(dialog, "Aceptar"), SYSTEM_DRAWN)]


def measure_texts(shot, window, texts, light, faults, table):
    """Measures each text in a screenshot of its window: in the light scheme a text of
    fixed colour is drawn in that colour (within what the glyphs' smoothing takes off),
    any other text reads at 4.5:1 or more."""
    wx, wy, _, _ = extents(window)
    for name, accessible, designed, *cut in texts:
        x, y, w, h = extents(accessible)
        box = (x - wx, y - wy, w, h)
        if cut == [3]:
            box = inset(box, 3)  # inside a box's frame
        elif cut == ["top"]:
            box = (box[0], box[1], box[2], 16)  # a frame's title, above what it holds
        # Outside the light scheme a fixed colour gives way, and the text's contrast counts.
        fixed = designed if light or designed == SYSTEM_DRAWN else None
        measure_text(shot, name, box, faults, table, fixed)


def measure_text(shot, name, box, faults, table, designed=None):
    """Measures the text in `box` of a screenshot and adds its line to `table`: a text
    of a `designed` colour must be drawn in it (within what the glyphs' smoothing takes
    off), any other text must read at 4.5:1 or more; what fails goes into `faults`."""
    background, strongest = drawn_text(shot, box)
    ratio = contrast(strongest, background)
    table.append(f"{name:34} {strongest} on {background}: {ratio:.2f}" +
                 (f" ({SYSTEM_DRAWN}, not checked)" if designed == SYSTEM_DRAWN else ""))
    if designed == SYSTEM_DRAWN:
        return
    if designed is not None:
        if any(abs(a - b) > 12 for a, b in zip(strongest, designed)):
            faults.append(f"{name} is drawn in {strongest}, not {designed}")
    elif ratio < 4.5:
        faults.append(f"{name} reads at {ratio:.2f}: {strongest} on {background}")


def scheme_case(program, out, scheme, light):
    """Every text of the three windows, measured in screenshots under one colour scheme:
    the start window; the game window in the second game of easy mode, after "Si" has
    given every box the fixed white, with two rows scored (exact boxes green); the About
    window. The measures are printed and the screenshots kept."""
    faults, table = [], []
    start = program.window(START_TITLE)
    window = x_window(program.pid, START_TITLE)
    activate(window)
    shot = Shot(window, os.path.join(out, f"start-{scheme}.png"))
    _, _, sw, _ = extents(start)
    backdrop = shot.pixel(sw - 4, 4)
    expected = {"light": (239, 239, 239), "high-contrast-white": (255, 255, 255)}
    if scheme in expected:
        check(backdrop == expected[scheme], f"the window's background is {backdrop}, not "
              f"{expected[scheme]}: the scheme is not applied")
    else:
        check(luminance(backdrop) < 0.1, f"the window's background is {backdrop}: no dark "
              "scheme applied")
    measure_texts(shot, start, texts_of_start(start), light, faults, table)

    game = enter_game(program)
    open_menu_by_clicks(game, "Joc", "Dificultat", "Facil")
    wait_for("Facil to bear the check mark",
             lambda: has(menu_item(game, "Joc", "Dificultat", "Facil"), "checked"))
    activate(x_window(program.pid, GAME_TITLE))
    start_game(program, game)
    code = read_solution(program, game)
    wait_for("the focus back in row 1", lambda: has(guess_box(game, 1, 1), "focused"))
    play_row(game, 1, code)
    wait_for("the verdict", lambda: verdict(game).name == WON)
    click_centre(button(game, "Si"))
    wait_for("the board to clear", lambda: showing_rows(game) == [])

    start_game(program, game)
    code = read_solution(program, game)
    wait_for("the focus back in row 1", lambda: has(guess_box(game, 1, 1), "focused"))
    others = [d for d in "0123456789" if d not in code]
    rows = {1: code[0] + others[0] + code[2] + code[1],  # exact at 1 and 3, one ferit
            2: others[2] + code[1] + code[3] + code[0]}  # exact at 2, two ferits
    for row, guess in rows.items():
        play_row(game, row, guess)
    wait_for("the first box of row 3 to open", lambda: has(guess_box(game, 3, 1), "focused"))

    window = x_window(program.pid, GAME_TITLE)
    shot = Shot(window, os.path.join(out, f"game-{scheme}.png"))
    wx, wy, _, _ = extents(game)
    for row, guess in rows.items():
        for position in range(1, 5):
            x, y, w, h = extents(guess_box(game, row, position))
            background = shot.pixel(x - wx + 3, y - wy + h // 2)
            exact = guess[position - 1] == code[position - 1]
            want = (0, 255, 0) if exact else (255, 255, 255)
            if background != want:
                faults.append(f"row {row} box {position} is {background}, not {want}")
    measure_texts(shot, game, texts_of_game(game, rows), light, faults, table)

    dialog = open_about(program, game)
    program.wait_gone(GAME_TITLE)
    window = x_window(program.pid, ABOUT_TITLE)
    activate(window)
    wait_for("the focus on Aceptar", lambda: has(button(dialog, "Aceptar"), "focused"))
    shot = Shot(window, os.path.join(out, f"about-{scheme}.png"))
    measure_texts(shot, dialog, texts_of_about(dialog), light, faults, table)

    print(f"{scheme} scheme, text colour on background and contrast:\n  " +
          "\n  ".join(table))
    check(not faults, f"in the {scheme} scheme:\n  " + "\n  ".join(faults))
    key("Escape")
    program.expect_exit_zero()


def case_light_scheme(program, out):
    """The colour scheme the design was made for: its fixed colours drawn as they are."""
    scheme_case(program, out, "light", light=True)


def case_dark_scheme(program, out):
    """Qt's GTK 3 platform theme with Adwaita's dark variant."""
    scheme_case(program, out, "dark", light=False)


# A white-on-black high-contrast scheme, as Windows' "High Contrast Black" has it, in
# the order of Qt's colour roles: window text, button, light, midlight, dark, mid, text,
# bright text, button text, base, window, shadow, highlight, highlighted text, link,
# visited link, alternate base, no role, tooltip base, tooltip text, placeholder text.
WHITE_ON_BLACK = ["#ffffff", "#000000", "#ffffff", "#808080", "#808080", "#808080", "#ffffff",
                  "#ffffff", "#ffffff", "#000000", "#000000", "#000000", "#1aebff", "#000000",
                  "#ffff00", "#ffff00", "#000000", "#000000", "#000000", "#ffffff", "#c0c0c0"]
DISABLED_ON_BLACK = ["#3ff23f" if c == "#ffffff" else c for c in WHITE_ON_BLACK]


BLACK_ON_WHITE = ["#000000", "#ffffff", "#000000", "#808080", "#808080", "#808080", "#000000",
                  "#000000", "#000000", "#ffffff", "#ffffff", "#000000", "#37006e", "#ffffff",
                  "#00009f", "#00009f", "#ffffff", "#ffffff", "#ffffff", "#000000", "#404040"]
DISABLED_ON_WHITE = ["#600000" if c == "#000000" else c for c in BLACK_ON_WHITE]


def qt6ct_scheme_case(executable, out, name, active, disabled):
    """A colour scheme given to the program by the desktop's Qt configuration tool,
    qt6ct, from a configuration folder of the case's own."""
    config = os.path.join(out, f"{name}-config")
    os.makedirs(os.path.join(config, "qt6ct"), exist_ok=True)
    scheme = os.path.join(config, "qt6ct", f"{name}.conf")
    colours = lambda roles: ", ".join("#ff" + c[1:] for c in roles)
    with open(scheme, "w", encoding="utf-8") as f:
        f.write(f"[ColorScheme]\nactive_colors={colours(active)}\n"
                f"disabled_colors={colours(disabled)}\ninactive_colors={colours(active)}\n")
    with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w", encoding="utf-8") as f:
        f.write(f"[Appearance]\ncustom_palette=true\ncolor_scheme_path={scheme}\n"
                "style=Fusion\n")
    environment = {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config}
    with Program(executable, environment) as program:
        scheme_case(program, out, name, light=False)


def case_high_contrast_scheme(executable, out):
    """White on black, given through qt6ct. (GTK's HighContrastInverse theme does not
    reach a Qt 6.4 program's palette: Qt's GTK 3 platform theme only tells dark from
    light.)"""
    qt6ct_scheme_case(executable, out, "high-contrast", WHITE_ON_BLACK, DISABLED_ON_BLACK)


def case_high_contrast_white_scheme(executable, out):
    """Black on white, given through qt6ct: a high-contrast scheme that no one reports as
    one."""
    qt6ct_scheme_case(executable, out, "high-contrast-white", BLACK_ON_WHITE,
                      DISABLED_ON_WHITE)


case_high_contrast_white_scheme.starts_its_own_programs = True
case_high_contrast_scheme.starts_its_own_programs = True


# GTK, loaded by the theme, keeps its own accessibility bridge off: the program's objects
# are Qt's.
case_dark_scheme.environment = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark",
                                "NO_AT_BRIDGE": "1"}


def open_about(program, game):
    """"Ajuda" > "Referent a..." by the keyboard: Alt reaches "Fitxer", Left wraps to
    "Ajuda", Down opens it. Returns the About window."""
    menu_step(game, ["alt"], "Fitxer")
    menu_step(game, ["Left", "Down"], "Ajuda", "Instruccions")
    menu_step(game, ["Down"], "Ajuda", "Referent a...")
    key("Return")
    return program.window(ABOUT_TITLE)


def about(program):
    """The About window opened from a fresh game window replaces it."""
    game = enter_game(program)
    dialog = open_about(program, game)
    program.wait_gone(GAME_TITLE)
    check(program.titles() == [ABOUT_TITLE], f"windows with About open: {program.titles()}")
    window = x_window(program.pid, ABOUT_TITLE)
    check(client_size(window) == ABOUT_SIZE, f"About client {client_size(window)}")
    find(dialog, role=Role.LABEL, name=APPLICATION_TITLE)
    find(dialog, role=Role.LABEL, name="Advertencia:  Pot crear adicció")
    activate(window)
    wait_for("the focus on Aceptar", lambda: has(button(dialog, "Aceptar"), "focused"))
    return dialog, window


def case_about_escape(program, out):
    about(program)
    key("Escape")
    program.expect_exit_zero()


def case_about_enter(program, out):
    about(program)
    key("Return")
    program.expect_exit_zero()


def case_about_aceptar(program, out):
    dialog, _ = about(program)
    click_centre(button(dialog, "Aceptar"))
    program.expect_exit_zero()


def case_about_close(program, out):
    _, window = about(program)
    close_from_title_bar(window)
    program.expect_exit_zero()


def case_screen_reader(program, out):
    """A whole game of 10 rows played from what the accessibility bus says, as a
    screen reader user plays it: the focused box's name says which row and box take
    the next digit, the counts are heard when they change, and each row narrows the
    codes still possible until four morts. Keys only, and no knowledge of the code:
    "&Solució" is read only once the game is over, to check every answer heard."""
    with EventLog(program.pid) as heard:
        game = enter_game(program)
        check(tallies(game) == (0, 0), f"tallies before the game: {tallies(game)}")
        menu_step(game, ["alt"], "Fitxer")
        # Joc, Nº de jugades, then Up wraps from 1 to 10.
        menu_step(game, ["Right", "Down", "Right", "Up"], "Joc", "Nº de jugades", "10")
        key("Return")
        wait_for("10 to bear the check mark",
                 lambda: has(menu_item(game, "Joc", "Nº de jugades", "10"), "checked"))
        heard.clear()
        key("alt+i")

        candidates = ["".join(p) for p in itertools.permutations("0123456789", 4)]
        played = []
        for row in range(1, 11):
            guess = candidates[0]
            # The focus brings news into a row's first box: the reminder when the game
            # starts, then the counts of the row just scored, as heard.
            news = REMINDER if row == 1 else scored_row(row - 1, *played[-1][1])
            for position, digit in enumerate(guess, start=1):
                name = first_box_name(row, news) if position == 1 else box_name(row, position)
                # The focus moves into the box: the reader hears its name.
                event = heard.wait_for(f"the focus to reach {name!r}",
                                       "object:state-changed:focused", name=name)[-1]
                check(event[1] == Role.TEXT and event[4] == 1, f"focus event {event}")
                box = focused(game)
                check(box is not None and box.name == name, f"focus on {describe_focus(game)}")
                check(has(box, "enabled"), f"{name} has the focus but is disabled")
                check(box.description.startswith(f"Xifra {position} de 4 de la jugada {row}"),
                      f"{name} is described as {box.description!r}")
                type_text(digit)
            # The two counts are heard as the labels' names change.
            morts = heard.wait_for(f"the morts of row {row}",
                                   "object:property-change:accessible-name",
                                   description=f"Morts de la jugada {row}")[-1][2]
            ferits = heard.wait_for(f"the ferits of row {row}",
                                    "object:property-change:accessible-name",
                                    description=f"Ferits de la jugada {row}")[-1][2]
            answer = (int(morts), int(ferits))
            check(morts == shown(answer[0]) and ferits == shown(answer[1]),
                  f"the counts read {morts!r} and {ferits!r}")
            played.append((guess, answer))
            if answer[0] == 4:
                break
            candidates = [c for c in candidates if score(c, guess) == answer]
            check(candidates, f"no code fits the answers heard: {played}")

        won = played[-1][1][0] == 4
        outcome = WON if won else LOST
        tally = "Partides guanyades: 1" if won else "Partides perdudes: 1"
        heard.wait_for(f"the verdict {outcome!r}", "object:property-change:accessible-name",
                       description="Resultat de la partida", name=outcome)
        heard.wait_for(f"the tally {tally!r} to be announced",
                       "object:property-change:accessible-name", name=tally)
        # The whole end of the game reaches the bus at once.
        heard.wait_for_news(game_over(outcome, len(played), played[-1][1], int(won),
                                      int(not won)))
        check(tallies(game) == ((1, 0) if won else (0, 1)), f"tallies: {tallies(game)}")
        check(not [b for b in find_all(game, role=Role.TEXT, state="enabled")
                   if "jugada" in b.name], "a box is still open after the game")

    code = read_solution(program, game, click=True)
    for guess, answer in played:
        check(score(code, guess) == answer, f"{guess} against {code} was answered {answer}")
    print(f"screen reader: {len(played)} rows, {outcome!r}: "
          + ", ".join(f"{g} {m}/{f}" for g, (m, f) in played))
    key("alt+n")
    program.expect_exit_zero()


def describe_focus(window):
    node = focused(window)
    return "nothing" if node is None else describe(node)


# Objects every control is checked against: a role, a name and a description. Menus
# are named by their captions; Qt 6.4 gives menu items no description.
UNNAMED_ROLES = {Role.MENU_BAR, Role.POPUP_MENU}
UNDESCRIBED_ROLES = {Role.MENU_BAR, Role.POPUP_MENU, Role.MENU_ITEM}


def review(window):
    """Every object of `window` without a role, a name or a description."""
    faults = []
    for node in walk(window):
        kind = role(node)
        if kind in (Role.UNKNOWN, Role.INVALID):
            faults.append(f"{node.name!r} has no role")
        if kind == Role.LABEL:
            continue  # a label's name is its visible text, checked apart
        if not node.name and kind not in UNNAMED_ROLES:
            faults.append(f"a {role_name(kind)} described {node.description!r} has no name")
        if not node.description and kind not in UNDESCRIBED_ROLES:
            faults.append(f"{role_name(kind)} {node.name!r} has no description")
    for label in find_all(window, role=Role.LABEL):
        if not label.description:
            faults.append(f"label {label.name!r} has no description")
    return faults


def case_accessibility(program, out):
    """Each window's controls have a role, a Catalan name and a description; the
    counts, the verdict and the tally are announced when they change."""
    start = program.window(START_TITLE)
    faults = review(start)
    with EventLog(program.pid) as heard:
        game = enter_game(program)
        start_game(program, game)
        code = read_solution(program, game)
        for which, tally in (("guanyades", 0), ("perdudes", 0)):
            check(tally_box(game, which).name == f"Partides {which}: {tally}",
                  f"the {which} tally reads {tally_box(game, which).name!r}")
        for position in range(1, 5):
            box = guess_box(game, 1, position)
            check(box.description == guess_description(1, position),
                  f"box {position}: {box.description!r}")
            check(role(find(game, name=f"Casella {position} del codi secret")) ==
                  Role.PASSWORD_TEXT, "a code box is not a password text")
        play_row(game, 1, code)
        for description, name in (("Morts de la jugada 1", shown(4)),
                                  ("Ferits de la jugada 1", shown(0)),
                                  ("Resultat de la partida", WON)):
            heard.wait_for(f"{description!r} to be announced as {name!r}",
                           "object:property-change:accessible-name",
                           description=description, name=name)
        heard.wait_for("the games-won tally to be announced",
                       "object:property-change:accessible-name", name="Partides guanyades: 1")
        news = game_over(WON, 1, (4, 0), 1, 0)
        heard.wait_for_news(news)
        check(role(find(game, name=news)) == Role.NOTIFICATION, "the end of the game's role")
        # The hidden code never went over the bus: no event carried it, and the code
        # boxes offer no text to read.
        carried = [e for e in heard.events if e[0].startswith("object:text-changed")
                   and (e[1] == Role.PASSWORD_TEXT or code in str(e[5]))]
        check(not carried, f"text events carried the code: {carried}")
        for position in range(1, 5):
            masked = find(game, name=f"Casella {position} del codi secret")
            check("Text" not in pyatspi.listInterfaces(masked),
                  f"code box {position} offers its text: {pyatspi.listInterfaces(masked)}")
        counts_label = find(game, role=Role.LABEL, description="Morts de la jugada 1")
        check(counts_label.name == shown(4), "a count label's name is not its text")
        faults += review(game)
    dialog = open_about(program, game)
    faults += review(dialog)
    check(not faults, "accessibility faults:\n  " + "\n  ".join(faults))
    key("Escape")
    program.expect_exit_zero()


# ---------------------------------------------------------------- with the Orca screen reader

HUMAN_PAUSE = 0.3  # seconds between the steps of a key chord, as a hand makes them


def press(name):
    """One key, pressed and released as a hand does."""
    run("xdotool", "key", "--delay", "120", name)


def chord(modifier, name):
    """A key chord at a human pace: the modifier down, the key, the modifier up. Pressed
    all at once, the focus may stay in the menu bar."""
    run("xdotool", "keydown", modifier)
    time.sleep(HUMAN_PAUSE)
    run("xdotool", "key", "--delay", "120", name)
    time.sleep(HUMAN_PAUSE)
    run("xdotool", "keyup", modifier)


def tap_alt():
    """Alt alone, held a moment, as a hand presses it to reach the menu bar."""
    run("xdotool", "keydown", "alt")
    time.sleep(HUMAN_PAUSE)
    run("xdotool", "keyup", "alt")


def spoken_menu_step(game, keys, *path):
    """menu_step at a human pace, for a desktop where a screen reader listens to the
    keyboard too."""
    for name in keys:
        tap_alt() if name == "alt" else press(name)
        time.sleep(HUMAN_PAUSE)
    wait_for(f"{path[-1]} to take the focus", lambda: has(menu_item(game, *path), "focused"))


# Where Orca 43 (Debian 12) and Orca 48 (Debian 13) say the same thing in other words,
# both are heard as one: Orca's own role words ("push button" became "button"), a window
# that becomes active said by its title with or without its role and description, and
# the full stops Orca 48 leaves off.
def said_button(name):
    """What Orca says of a push button that takes the focus."""
    return lambda s: s in (f"{name} push button.", f"{name} button.")


def said_window(title):
    """What Orca says of a window that becomes active: Orca 43 its title and role; Orca
    48 its title, with or without its role and then its description, and no full stop."""
    return lambda s: re.fullmatch(rf"{re.escape(title)}( frame)?(\.| .+)?", s) is not None


def said_news(news):
    """What Orca says of the end of a game: a notification shown with it (Qt 6.4), or
    the news alone, announced (Qt 6.8)."""
    return lambda s: s == (news if ANNOUNCES else f"notification {news}")


def said_code(s):
    """Whether Orca said a four-digit code alone."""
    return re.fullmatch(r"\d{4}\.?", s) is not None


class Listener:
    """What Orca says in reply to each key, checked as the case goes."""

    def __init__(self, orca, program):
        self.orca = orca
        self.program = program

    def after(self, action, what, matches):
        """Does `action`, then waits until Orca says something that `matches`. Returns
        everything it said meanwhile, up to and including that, and where that is in
        all it has said."""
        since = self.orca.mark()
        action()
        found = self.orca.wait_for(what, matches, since)
        return self.orca.said(since)[:found - since + 1], found

    def type_digit(self, digit, then):
        """Types `digit`: besides echoing the key, the first thing Orca says starts
        with `then`. Returns where that is in all Orca has said."""
        said, found = self.after(lambda: press(digit), repr(then),
                                 lambda s: s.startswith(then))
        check(all(s == digit for s in said[:-1]),
              f"after {digit!r} Orca said {said[:-1]} before {said[-1]!r}")
        return found

    def box(self, at, row, position, news=None):
        """Checks that what Orca said at `at` announces box `position` of row `row` by
        its name (with `news` before it for a first box) as a text box, and that its
        description follows."""
        name = first_box_name(row, news) if news else box_name(row, position)
        said = self.orca.said(at)[0]
        check(said == f"{name} text.", f"the box was announced as {said!r}, not {name!r}")
        description = guess_description(row, position) + "."
        following = self.orca.wait_for(repr(description), lambda s: s == description, at + 1)
        check(following == at + 1, f"Orca said {self.orca.said(at)[:following - at]} "
              f"between the name of box {position} of row {row} and its description")


def close_solution(ear):
    """Enter closes the solution's message box (held until the box has gone, see
    hold_until), and Orca announces the game window again."""
    since = ear.orca.mark()
    hold_until("Return", lambda: ear.program.wait_gone(APPLICATION_TITLE))
    ear.orca.wait_for("the game window again", said_window(GAME_TITLE), since)
    ear.orca.wait_quiet(0.7)


def spoken_code(ear):
    """"&Solució" by its access key: Orca reads the message box, code included. Enter
    closes it, and Orca announces the game window and its focus again. Returns the
    code."""
    ear.orca.wait_quiet(0.5)
    said, _ = ear.after(lambda: chord("alt", "s"), "the code", said_code)
    check("alert QUILOV~1." in said, f"the solution is no alert: {said}")
    code = said[-1][:4]
    close_solution(ear)
    return code


def case_spoken_play(executable, out):
    """Two games of two rows, won then lost, played with X key events while Debian's
    Orca reads the window: what Orca says is read from its debug log. A blind player
    hears each box, each scored row's counts in words, the reminder once per game, the
    end of each game with no extra key, the tallies (0 included), the code from
    "&Solució" and the check mark of the chosen number of rows."""
    missing = orca_speech.missing_tools()
    if missing:
        raise Skipped(f"{', '.join(missing)} missing; scripts/setup --tests installs them")
    work = os.path.join(out, "orca")  # its folders and the speech server's logs
    log = os.path.join(out, "orca-debug.log")
    with orca_speech.Orca(work, log) as orca, Program(executable) as program:
        try:
            spoken_games(orca, program)
        finally:
            transcript = os.path.join(out, "orca-transcript.txt")
            with open(transcript, "w") as lines:
                lines.write("\n".join(orca.said()) + "\n")
            print(f"what Orca said is in {transcript}")
        orca.wait_quiet(0.5)
        chord("alt", "n")
        program.expect_exit_zero()


def hold_until(key_name, done):
    """Presses a key and lets it go only once `done()` has happened. While a screen
    reader listens to the keyboard, Qt holds each key event until the reader has seen
    it; a release held for a window that the press has closed (the start window, the
    solution's message box) is memory Qt never frees, which the sanitized build
    reports. Let go after the window has gone, the release goes elsewhere."""
    run("xdotool", "keydown", key_name)
    try:
        done()
    finally:
        run("xdotool", "keyup", key_name)


def spoken_enter_game(program):
    """enter_game, with Enter held until the start window has gone."""
    start = program.window(START_TITLE)
    activate(x_window(program.pid, START_TITLE))
    wait_for("the focus on Entrar", lambda: has(button(start, "Entrar"), "focused"))
    hold_until("Return", lambda: program.wait_gone(START_TITLE))
    game = program.window(GAME_TITLE)
    activate(x_window(program.pid, GAME_TITLE))
    wait_for("the focus on INICI JOC", lambda: has(button(game, "INICI JOC"), "focused"))
    return game


def spoken_games(orca, program):
    ear = Listener(orca, program)
    game = spoken_enter_game(program)
    orca.wait_quiet(0.5)

    # Two rows a game, from the menu by the keyboard; reopened, the menu says the
    # check mark of the chosen number (Orca's own words: its locale is English here).
    spoken_menu_step(game, ["alt"], "Fitxer")
    spoken_menu_step(game, ["Right", "Down"], "Joc", "Nº de jugades")
    spoken_menu_step(game, ["Right"], "Joc", "Nº de jugades", "1")
    spoken_menu_step(game, ["Down"], "Joc", "Nº de jugades", "2")
    press("Return")
    wait_for("2 to bear the check mark",
             lambda: has(menu_item(game, "Joc", "Nº de jugades", "2"), "checked"))
    spoken_menu_step(game, ["alt"], "Fitxer")
    spoken_menu_step(game, ["Right", "Down"], "Joc", "Nº de jugades")
    spoken_menu_step(game, ["Right"], "Joc", "Nº de jugades", "1")
    said, _ = ear.after(lambda: press("Down"), "the item 2", lambda s: s.startswith("2"))
    check(re.fullmatch(r"2\b.*\bchecked\.?", said[-1]) and "not checked" not in said[-1],
          f"the chosen item was announced as {said[-1]!r}")
    press("Return")  # chosen again: it keeps its mark
    activate(x_window(program.pid, GAME_TITLE))
    wait_for("the focus on INICI JOC", lambda: has(button(game, "INICI JOC"), "focused"))
    orca.wait_quiet(0.5)

    won_games, lost_games = 0, 0
    for number in range(2):
        orca.wait_quiet(0.5)
        start = orca.mark()
        _, at = ear.after(lambda: chord("alt", "i"), "the first box of the game",
                          lambda s: box_name(1, 1) in s)
        ear.box(at, 1, 1, REMINDER)

        # Alt with a letter that is no access key types nothing: the box keeps the
        # focus, empty.
        orca.wait_quiet(0.5)
        chord("alt", "j")
        orca.wait_quiet(0.5)
        box = guess_box(game, 1, 1)
        check(text(box) == "" and has(box, "focused"),
              f"Alt+J typed {text(box)!r} into the first box, or took the focus")

        ear.box(ear.type_digit("0", box_name(1, 2)), 1, 2)
        code = spoken_code(ear)
        guesses = two_rows(number, code)
        check(guesses[0] != code, "the first row would win")
        for row, guess in enumerate(guesses, start=1):
            for position in range(2 if row == 1 else 1, 5):
                digit = guess[position - 1]
                if position < 4:
                    ear.box(ear.type_digit(digit, box_name(row, position + 1)), row,
                            position + 1)
                elif row == 1:
                    # The row is scored: its counts in words are the first thing heard,
                    # with the next row's first box.
                    news = scored_row(1, *score(code, guess))
                    ear.box(ear.type_digit(digit, first_box_name(2, news)), 2, 1, news)
                else:
                    # The end of the game, at once and with no other key.
                    counts = score(code, guess)
                    won = counts[0] == 4
                    won_games, lost_games = won_games + won, lost_games + (not won)
                    news = game_over(WON if won else LOST, 2, counts, won_games, lost_games)
                    ear.after(lambda: press(digit), "the end of the game", said_news(news))
                    check(won == (number == 0), f"game {number + 1}: {news}")
                    # The news names Enter for "Si": the focus is there.
                    check(has(button(game, "Si"), "focused"), "the focus is not on Si")
        game_said = orca.said(start)
        heard = [s for s in game_said if REMINDER in s]
        check(len(heard) == 1, f"the reminder was heard {len(heard)} times: {heard}")

        if number == 0:
            # The tallies, by the Tab key from "&Si", which has the focus: "&No", then
            # each tally with its name and value, 0 included.
            for name, heard in (("No", said_button("No")),
                                ("Partides guanyades: 1 text.", "Partides guanyades: 1 text.".__eq__),
                                ("Partides perdudes: 0 text.", "Partides perdudes: 0 text.".__eq__)):
                said, _ = ear.after(lambda: press("Tab"), name, heard)
                check(not [s for s in said if "selected" in s],
                      f"junk words on the way to {name!r}: {said}")
            # The code from "&Solució" is the code the game was won with.
            ear.after(lambda: press("Tab"), "Solució", said_button("Solució"))
            said, _ = ear.after(lambda: press("Return"), "the code", said_code)
            check(said[-1].rstrip(".") == code, f"Solució read {said[-1]!r}, not {code!r}")
            close_solution(ear)
            ear.after(lambda: press("Tab"), "Si", said_button("Si"))
            press("Return")
            wait_for("INICI JOC to be enabled again",
                     lambda: has(button(game, "INICI JOC"), "enabled"))
            orca.wait_quiet(0.5)
    orca.wait_quiet(0.5)


case_spoken_play.starts_its_own_programs = True


def relative(accessible, window):
    x, y, w, h = extents(accessible)
    wx, wy, _, _ = extents(window)
    return x - wx, y - wy, w, h


def image_difference(first, second):
    """The normalised root-mean-square difference of two equally sized images."""
    result = subprocess.run(["compare", "-metric", "RMSE", first, second, "null:"],
                            capture_output=True, text=True, timeout=30)
    check(result.returncode in (0, 1), f"compare failed: {result.stderr}")
    return float(result.stderr.split("(")[1].split(")")[0])


def crop(png, box, scale, out, upscale=None):
    """Cuts `box` (logical x, y, w, h) out of a screenshot taken at `scale`; with
    `upscale`, enlarges the cut by pixel replication."""
    x, y, w, h = (round(v * scale) for v in box)
    command = ["convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    if upscale:
        command += ["-scale", f"{upscale * 100:g}%", "-crop", f"{round(box[2] * upscale)}x"
                    f"{round(box[3] * upscale)}+0+0", "+repage"]
    subprocess.run(command + [out], check=True, timeout=30)
    return out


def capture_windows(executable, scale, out):
    """Starts the program at `scale`, and for each of its three windows records the
    X client size, the logical place of its key controls and a screenshot."""
    record = {}
    environment = {} if scale == 1 else {"QT_SCALE_FACTOR": f"{scale:g}"}
    with Program(executable, environment) as program:
        start = program.window(START_TITLE)
        window = x_window(program.pid, START_TITLE)
        record["start"] = {
            "client": client_size(window),
            "controls": [relative(find(start, name=n), start)
                         for n in ("Entrar", "Sortir", "Quilovanta", "Imatge del Quilovanta")],
            "shot": screenshot(window, os.path.join(out, f"start-scale-{scale:g}.png"))}

        game = enter_game(program)
        start_game(program, game)
        window = x_window(program.pid, GAME_TITLE)
        record["game"] = {
            "client": client_size(window),
            "menu": extents(find(game, role=Role.MENU_BAR))[3],
            "controls": [relative(find(game, name=n), game)
                         for n in ("INICI JOC", "Solució",
                                   first_box_name(1, REMINDER), "Partides perdudes: 0")],
            "shot": screenshot(window, os.path.join(out, f"game-scale-{scale:g}.png"))}

        dialog = open_about(program, game)
        window = x_window(program.pid, ABOUT_TITLE)
        record["about"] = {
            "client": client_size(window),
            "controls": [relative(find(dialog, name=n), dialog)
                         for n in ("Aceptar", "Imatge de baldufes", APPLICATION_TITLE)],
            "shot": screenshot(window, os.path.join(out, f"about-scale-{scale:g}.png"))}
        activate(window)
        key("Escape")
        program.expect_exit_zero()
    return record


def case_high_dpi(executable, out):
    """At QT_SCALE_FACTOR 1.5 and 2 every window keeps its layout in logical pixels:
    the X windows grow by the factor, the controls keep their logical places, the
    pictures are drawn at their own size in logical pixels (the 1x picture enlarged),
    while text is drawn afresh at the screen's resolution, not enlarged."""
    one = capture_windows(executable, 1, out)
    check(one["start"]["client"] == START_SIZE, f"start window {one['start']['client']}")
    check(one["about"]["client"] == ABOUT_SIZE, f"About window {one['about']['client']}")
    check(one["game"]["client"] == (GAME_CLIENT[0], GAME_CLIENT[1] + one["game"]["menu"]),
          f"game window {one['game']['client']}")
    # The picture boxes, and the pictures inside their 2-pixel borders.
    start_picture = one["start"]["controls"][3]
    about_picture = one["about"]["controls"][1]
    check(start_picture == (16, 16, 177, 185), f"start picture box {start_picture}")
    check(about_picture[2:] == (73, 65), f"About picture box {about_picture}")
    inside = lambda box: (box[0] + 2, box[1] + 2, box[2] - 4, box[3] - 4)

    for scale, exact_tolerance in ((2, 0.01), (1.5, 0.08)):
        other = capture_windows(executable, scale, out)
        sizes = {"start": START_SIZE, "about": ABOUT_SIZE,
                 "game": (GAME_CLIENT[0], GAME_CLIENT[1] + one["game"]["menu"])}
        for name, logical in sizes.items():
            got = other[name]["client"]
            want = tuple(v * scale for v in logical)
            check(all(abs(g - w) <= 0.5 for g, w in zip(got, want)),
                  f"{name} window at scale {scale:g} is {got}, not {want}")
            check(other[name]["controls"] == one[name]["controls"],
                  f"{name} window's controls at scale {scale:g}: {other[name]['controls']} "
                  f"instead of {one[name]['controls']}")
        check(other["game"]["menu"] == one["game"]["menu"], "the menu bar's logical height")

        tag = f"{scale:g}"
        for name, box, tolerance in (("start", start_picture, 0.10),
                                     ("start", inside(start_picture), exact_tolerance),
                                     ("about", inside(about_picture), exact_tolerance)):
            enlarged = crop(one[name]["shot"], box, 1,
                            os.path.join(out, f"{name}-picture-1x-enlarged-{tag}.png"), scale)
            drawn = crop(other[name]["shot"], box, scale,
                         os.path.join(out, f"{name}-picture-{tag}.png"))
            difference = image_difference(enlarged, drawn)
            print(f"scale {tag}: {name} picture {box} differs from the 1x one enlarged "
                  f"by {difference:.4f}")
            check(difference <= tolerance, f"the {name} picture {box} at scale {tag} differs "
                  f"from the 1x picture enlarged by {difference:.4f} (> {tolerance})")
        title = one["start"]["controls"][2]
        enlarged = crop(one["start"]["shot"], title, 1,
                        os.path.join(out, f"start-title-1x-enlarged-{tag}.png"), scale)
        drawn = crop(other["start"]["shot"], title, scale,
                     os.path.join(out, f"start-title-{tag}.png"))
        difference = image_difference(enlarged, drawn)
        print(f"scale {tag}: the title differs from the 1x title enlarged by {difference:.4f}")
        check(difference > 0.05, f"the title at scale {tag} is the 1x text enlarged "
              f"({difference:.4f}), not drawn at the screen's resolution")


case_high_dpi.starts_its_own_programs = True


CASES = {name[len("case_"):]: function for name, function in globals().items()
         if name.startswith("case_")}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in CASES:
        print(f"usage: cases.py {{{','.join(CASES)}}} PROGRAM OUTPUT_DIR", file=sys.stderr)
        return 2
    name, executable, out = sys.argv[1:]
    case = CASES[name]

    def body():
        if getattr(case, "starts_its_own_programs", False):
            case(executable, out)
        else:
            with Program(executable, getattr(case, "environment", None)) as program:
                case(program, out)

    return run_case(name, out, body)


if __name__ == "__main__":
    sys.exit(main())
