"""What a Windows screen reader receives from the game, under Wine: the program runs with
a stand-in uiautomationcore.dll (uia_recorder/) that records every UI Automation event
Qt's bridge raises, with the element's name, description, control type and value, and
walks a window's tree when uia_ask.exe asks. A won and a lost game of two rows are
played with X key presses, as the Orca case plays them on Linux.

    wine_screen_reader.py WINE_RUN PROGRAM.exe UIAUTOMATIONCORE.dll UIA_ASK.exe OUTPUT_DIR

Checked from the record: the start, game and About windows' trees; the code boxes
(password, no value, the code nowhere before "&Solució"); each scored row's news in the
focus event of the next row's first box; the end of each game as a notification with
the verdict, the tallies and the keys that answer its question, with the focus on
"&Si"; the focus going straight where the player acts next; the rows menu's checked
item; the solution's message; and silence while the game waits for a key. The case
makes a Wine prefix of its own in OUTPUT_DIR, the only one with the stand-in."""

import os
import re
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from cases import (LOST, REMINDER, WON, box_name, first_box_name, game_over, guess_description,
                   score, scored_row, two_rows)
from desktop import (ABOUT_TITLE, ANNOUNCES, APPLICATION_TITLE, GAME_TITLE, START_TITLE,
                     Program, StepFailed, activate, check, key, run_case, type_text, wait_for)
from uia_record import Record
from wine_windows import FIRST_WINDOW_WAIT, gone, open_about, x_window

QUIET = 2.0  # seconds of waiting for a key in which nothing may be raised
# How Qt's bridge has the end of a game processed: Qt 6.4 turns the notification's value
# change into a notification that replaces older ones; Qt 6.8 raises the game's assertive
# announcement as one that nothing drops.
NEWS_PROCESSING = "ImportantAll" if ANNOUNCES else "ImportantMostRecent"

# ---------------------------------------------------------------- what the game defines

START_TREE = [
    (0, "Window", START_TITLE, "Finestra d'inici: entra al joc o surt del programa"),
    (1, "Text", "Quilovanta", "Nom del joc"),
    (1, "Button", "Entrar", "Obre la finestra del joc"),
    (1, "Button", "Sortir", "Surt del programa"),
    (1, "Text", "Endevina el número amagat", "Presentació del joc, primera línia"),
    (1, "Text", "de quatre xifres. Sort!", "Presentació del joc, segona línia"),
    (1, "Image", "Imatge del Quilovanta",
     "Una baldufa vermella que gira sota les quatre caselles de la combinació amagada"),
]


def code_box(position):
    return (2, "Edit", f"Casella {position} del codi secret",
            f"Xifra {position} de 4 del codi amagat, comptant des de l'esquerra; es mostra "
            "com un asterisc")


# The game window waiting for its first game: the rows, the panel and the reminder are
# hidden, and so out of the tree; each count's label is named by its empty text.
GAME_TREE = [
    (0, "Window", GAME_TITLE, "Finestra del joc: endevina les quatre xifres amagades"),
    (1, "Group", "Tauler de joc", "Codi amagat, jugades, resultat i comptadors de partides"),
    (2, "Button", "INICI JOC", "Comença una partida nova"),
    (2, "Edit", "Partides guanyades: 0",
     "Nombre de partides guanyades des que s'ha obert la finestra"),
    (2, "Edit", "Partides perdudes: 0",
     "Nombre de partides perdudes des que s'ha obert la finestra"),
    (2, "Text", "Guanyades", "Títol del comptador de partides guanyades"),
    (2, "Text", "Perdudes", "Títol del comptador de partides perdudes"),
    (2, "Group", "Solució...", "Grup del botó que mostra el codi secret"),
    (3, "Button", "Solució", "Mostra el codi secret"),
    (2, "Text", "    Morts                  Ferits",
     "Capçalera de les columnes de morts i ferits"),
    *(code_box(position) for position in (4, 3, 2, 1)),
    *((2, "Text", "", f"{count} de la jugada {row}")
      for row in range(1, 11) for count in ("Morts", "Ferits")),
    (1, "MenuBar", "", ""),
    (2, "MenuItem", "Fitxer", ""),
    (2, "MenuItem", "Joc", ""),
    (2, "MenuItem", "Ajuda", ""),
]

# The end-of-game panel, as the tree has it once a game is over.
PANEL = [
    ("Group", "Qualificació...", "Grup amb el resultat de la partida acabada"),
    ("Group", "Mes partides...", "Pregunta si vols jugar una altra partida"),
    ("Button", "Si", "Juga una altra partida"),
    ("Button", "No", "Surt del programa"),
]

ABOUT_TREE = [
    (0, "Window", ABOUT_TITLE, "Quant al joc: el seu títol i de què va"),
    (1, "Image", "Imatge de baldufes",
     "Baldufes vermelles que giren sobre un fons blau quadriculat"),
    (1, "Button", "Aceptar", "Tanca aquesta finestra"),
    (1, "Custom", "Línia separadora", "Separa la descripció del joc de l'advertiment"),
    (1, "Text", "Intenta adivinar amb el nombre d'intents que tu volguis el numero,generat "
     "aleatoriament, que amagen les 4 caselles de dalt.", "De què va el joc"),
    (1, "Text", APPLICATION_TITLE, "Títol del programa"),
    (1, "Text", "Advertencia:  Pot crear adicció", "Advertiment"),
]


# From "Fitxer" by the keyboard to the rows menu's items 1 and 2.
MENU_TO_ROWS = ((("Right", "Down"), "Nº de jugades"), (("Right",), "1"), (("Down",), "2"))


# ---------------------------------------------------------------- the checks


def rows(tree):
    return [(depth, e.control_type, e.name, e.description) for depth, e in tree]


def check_tree(title, tree, expected):
    got = rows(tree)
    missing = [row for row in expected if row not in got]
    extra = [row for row in got if row not in expected]
    check(got == expected, f"the {title!r} window's tree is not the game's: missing "
          f"{missing}, unexpected {extra}" + ("" if missing or extra else f", order {got}"))


def focus_on(name):
    """A probe for the event that gives `name` the keyboard focus."""
    return lambda e: e.kind == "FocusChanged" and e.element.focused and e.element.name == name


def check_straight(record, since, event, what):
    """Between `since` and `event`, the focus went nowhere else: no focus event on any
    other element, with or without the keyboard focus."""
    others = [e for e in record.events(since, event.number)
              if e.kind == "FocusChanged" and e.element.name != event.element.name]
    check(not others, f"on the way to {what}, the focus passed through {others}")


def check_quiet(record, what):
    """Nothing is raised while the game waits for a key."""
    time.sleep(0.5)  # what the last key did has been raised by now
    since = record.mark()
    time.sleep(QUIET)
    raised = record.events(since)
    check(not raised, f"events while {what}: {raised}")


class Case:
    def __init__(self, wine_run, ask, record):
        self.wine_run, self.ask, self.record = wine_run, ask, record
        self.window = None  # the game's X window, once it shows

    def tree(self, title):
        return self.record.tree(self.wine_run, self.ask, title)

    def press(self, keys, what, probe):
        """Presses `keys` and returns the first event for which `probe` holds, and the
        mark before the keys."""
        since = self.record.mark()
        if isinstance(keys, tuple):
            key(*keys)
        else:
            type_text(keys)
        return self.record.wait_event(what, since, probe), since

    def choose_two_rows(self):
        """The rows menu by the keyboard, twice: each item says whether it is checked,
        as a toggle state (5, the default, then 2, chosen the first time)."""
        for checked in ("5", "2"):
            self.enter_menu_bar()
            for keys, item in MENU_TO_ROWS:
                event, _ = self.press(keys, f"the menu item {item!r}", focus_on(item))
                want = "On" if item == checked else "Off"
                check(not item.isdigit() or event.element.toggle == want,
                      f"the rows menu's item {item} is {event.element.toggle}, not {want}")
            self.press(("Return",), "the focus back on INICI JOC", focus_on("INICI JOC"))

    def enter_menu_bar(self):
        """Alt alone, to "Fitxer". Under Wine a lone Alt pressed soon after a tree walk
        was lost in about one run in four, though the window manager had made the game
        window active: then the window is made active again and Alt pressed again."""
        for attempt in range(4):
            activate(self.window)
            since = self.record.mark()
            key("alt")
            try:
                return self.record.wait_event("the menu bar's Fitxer", since, focus_on("Fitxer"),
                                              timeout=4)
            except StepFailed:
                if attempt == 3:
                    raise

    def solution(self):
        """"&Solució" by its access key: the message box's text is the code, four
        different digits. Enter closes it."""
        since = self.record.mark()
        key("alt+s")
        x_window(APPLICATION_TITLE)
        self.record.wait_event("the focus on the message's OK", since, focus_on("OK"))
        texts = [e.name for _, e in self.tree(APPLICATION_TITLE) if e.control_type == "Text"]
        codes = [t for t in texts if re.fullmatch(r"\d{4}", t) and len(set(t)) == 4]
        check(len(codes) == 1, f"the solution's message says {texts}, not a code")
        key("Return")
        wait_for("the message to close", lambda: gone(APPLICATION_TITLE))
        # Keys typed before the window manager has given the game window the keyboard
        # focus back would be lost.
        activate(self.window)
        return codes[0], since

    def game(self, number, won_games, lost_games):
        """One game of two rows, won when `number` is 0 and lost otherwise. Returns the
        tallies after it."""
        record = self.record
        box, since = self.press(("alt+i",), "the first box of the game",
                                focus_on(first_box_name(1, REMINDER)))
        check_straight(record, since, box, "row 1's first box")
        check(box.element.description == guess_description(1, 1), f"row 1's box: {box}")
        check_quiet(record, "the first box waits for its digit")

        code, asked = self.solution()
        for said in (code, code[::-1]):
            check(said not in record.text(0 if number == 0 else since, asked),
                  f"{said} (the code) was in the record before Solució was chosen")
        record.wait_event("the focus back on row 1", asked, focus_on(first_box_name(1, REMINDER)))
        check_quiet(record, "the first box waits again")

        for row, guess in enumerate(two_rows(number, code), start=1):
            for position, digit in enumerate(guess, start=1):
                if position < 4:
                    news = box_name(row, position + 1)
                    event, since = self.press(digit, f"box {position + 1} of row {row}",
                                              focus_on(news))
                    check(event.element.description == guess_description(row, position + 1),
                          f"box {position + 1} of row {row}: {event}")
                elif row == 1:
                    news = first_box_name(2, scored_row(1, *score(code, guess)))
                    event, since = self.press(digit, "row 1's news", focus_on(news))
                    check_straight(record, since, event, "row 2's first box")
                    check_quiet(record, "row 2 waits for its digit")
                else:
                    counts = score(code, guess)
                    won = counts[0] == 4
                    check(won == (number == 0), f"game {number + 1} ended {counts}")
                    won_games, lost_games = won_games + won, lost_games + (not won)
                    news = game_over(WON if won else LOST, 2, counts, won_games, lost_games)
                    said, since = self.press(digit, "the end of the game",
                                             lambda e: e.kind == "Notification")
                    check(said.fields.get("display") == news and
                          said.fields.get("processing") == NEWS_PROCESSING,
                          f"the end of the game was raised as {said}, not {news!r}")
                    focus = [e for e in record.events(since, said.number)
                             if e.kind == "FocusChanged"]
                    check([(e.element.name, e.element.focused) for e in focus] == [("Si", True)],
                          f"at the end of the game, the focus events were {focus}, not one "
                          "on Si")
        return won_games, lost_games

    def new_game_from_si(self):
        event, since = self.press(("Return",), "the focus on INICI JOC", focus_on("INICI JOC"))
        check_straight(self.record, since, event, "INICI JOC")
        check_quiet(self.record, "INICI JOC waits")


def play(wine_run, executable, stand_in, ask, out):
    prefix = os.path.join(out, "prefix")
    shutil.rmtree(prefix, ignore_errors=True)
    os.environ["QUILOVANTA_WINEPREFIX"] = prefix
    # The helper's first run makes the prefix (it stops at once, without a title); the
    # stand-in then takes the place of Wine's library in it, used only where asked for.
    subprocess.run([wine_run, ask], capture_output=True, timeout=FIRST_WINDOW_WAIT)
    shutil.copy(stand_in, os.path.join(prefix, "drive_c", "windows", "system32",
                                       "uiautomationcore.dll"))
    path = os.path.join(out, "uia-record.txt")
    record = Record(path)
    environment = {"QUILOVANTA_UIA_RECORD": "Z:" + path.replace("/", "\\"),
                   "WINEDLLOVERRIDES": "uiautomationcore=n"}
    case = Case(wine_run, ask, record)
    with Program(wine_run, arguments=[executable], environment=environment) as program:
        start = x_window(START_TITLE, FIRST_WINDOW_WAIT)
        activate(start)
        check_tree(START_TITLE, case.tree(START_TITLE), START_TREE)
        check(record.loaded(), "the stand-in uiautomationcore.dll was not loaded")
        check_quiet(record, "the start window waits")

        since = record.mark()
        key("alt+e")
        case.window = x_window(GAME_TITLE)
        wait_for("the start window to close", lambda: gone(START_TITLE))
        activate(case.window)
        record.wait_event("the focus on INICI JOC", since, focus_on("INICI JOC"))
        check_quiet(record, "the game window waits")
        tree = case.tree(GAME_TITLE)
        check_tree(GAME_TITLE, tree, GAME_TREE)
        for _, element in tree:
            if element.name.endswith("del codi secret"):
                check(element.password and element.value == "",
                      f"a code box is no password box without a value: {element}")
        case.choose_two_rows()

        won, lost = case.game(0, 0, 0)
        check_quiet(record, "the end of the game waits for an answer")
        case.new_game_from_si()
        won, lost = case.game(1, won, lost)
        check_quiet(record, "the end of the game waits for an answer")

        ended = {e.name: e for _, e in case.tree(GAME_TITLE)}
        for control_type, name, description in PANEL:
            element = ended.get(name)
            check(element is not None and (element.control_type, element.description) ==
                  (control_type, description), f"the panel's {name!r} is {element}")
        check(ended["Si"].focused, "the focus is not on Si once the game is over")
        verdict = [e for e in ended.values() if e.description == "Resultat de la partida"]
        check([e.name for e in verdict] == [LOST], f"the verdict reads {verdict}")
        for name, shown in ((f"Partides guanyades: {won}", won), (f"Partides perdudes: {lost}",
                                                                  lost)):
            tally = ended.get(name)
            check(tally is not None and (tally.value or "").strip() == str(shown),
                  f"the tally {name!r} is {tally}: its value is not what it shows")

        # The code boxes never gave their value or their text, in any event or tree.
        boxes = [line for line in record.lines() if "del codi secret\"" in line]
        leaks = [line for line in boxes if 'password=true value=""' not in line]
        check(boxes and not leaks, f"code boxes with a value or no password: {leaks}")

        open_about()
        check_tree(ABOUT_TITLE, case.tree(ABOUT_TITLE), ABOUT_TREE)
        key("Escape")
        program.expect_exit_zero()


def main():
    if len(sys.argv) != 6:
        print("usage: wine_screen_reader.py WINE_RUN PROGRAM.exe UIAUTOMATIONCORE.dll "
              "UIA_ASK.exe OUTPUT_DIR", file=sys.stderr)
        return 2
    wine_run, executable, stand_in, ask, out = sys.argv[1:]
    return run_case("wine_screen_reader", out,
                    lambda: play(wine_run, executable, stand_in, ask, out))


if __name__ == "__main__":
    sys.exit(main())
