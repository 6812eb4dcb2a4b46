"""End-to-end cases of Quilovanta as a native Wayland client, in the desktop that
wayland_session.sh provides: a headless weston, which has no input devices, so every
step is an action or a text insertion through the accessibility bus, as an assistive
technology performs it.

    wayland_cases.py CASE PROGRAM OUTPUT_DIR

exits 0 when the case passes, 1 when a step fails (with the step's message)."""

import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from cases import (LOST, WON, button, counts, guess_box, menu_item, showing_rows, shown,
                   tallies, verdict)
from desktop import (ABOUT_TITLE, APPLICATION_TITLE, GAME_TITLE, START_TITLE, Program,
                     Role, check, describe, find, find_all, has, role, role_name, run_case, text,
                     wait_for)

# The desktop entry the windows belong to, found beside the program's sources.
PACKAGING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging")

# A request or an event as WAYLAND_DEBUG=1 prints it on the error output:
# "[1234567.890]  -> xdg_toplevel@14.set_app_id("...")", or an event for an object
# already gone: "[1234567.890] discarded [unknown]@20.[event 0](0 fd, 12 byte)". Newer
# libwayland writes "xdg_toplevel#14" and may name the event queue:
# "[1234567.890] {Default Queue}  -> xdg_toplevel#14.set_app_id(...)".
PROTOCOL_LINE = re.compile(r"^\[\s*\d+\.\d+\]\s+(\{[^}]*\}\s+)?(-> |discarded )?"
                           r"([A-Za-z_]\w*|\[unknown\])[@#]\d+\.(\w+|\[event \d+\])\(")


def desktop_entry_id():
    entries = [name[:-len(".desktop")] for name in os.listdir(PACKAGING)
               if name.endswith(".desktop")]
    check(len(entries) == 1, f"desktop entries in {PACKAGING}: {entries}")
    return entries[0]


def act(accessible, action="Press"):
    """Performs the named action of a button or a menu item, as an assistive technology
    does."""
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(action in names, f"{describe(accessible)} offers {names}, not {action}")
    check(actions.doAction(names.index(action)), f"{action} on {accessible.name!r} failed")


def insert(box, character):
    """Inserts one character into an empty text box, as an assistive technology types."""
    check(box.queryEditableText().insertText(0, character, len(character)),
          f"inserting {character!r} into {box.name!r} failed")


def read_solution(program, game):
    """"&Solució": a modal message titled QUILOV~1 shows the code; its OK closes it.
    Returns the code as the message reads it."""
    act(button(game, "Solució"))
    box = program.window(APPLICATION_TITLE)
    check(role(box) == Role.ALERT, f"the solution shows in a {role_name(role(box))}, not an alert")
    message = [label.name for label in find_all(box, role=Role.LABEL)]
    check(len(message) == 1, f"the message box reads {message}")
    act(button(box, "OK"))
    program.wait_gone(APPLICATION_TITLE)
    return message[0]


def start_game(game):
    """"&INICI JOC" locks itself, shows the rows and opens the first box of row 1 (the
    reset leaves the hidden boxes enabled, so the box alone does not tell)."""
    start = button(game, "INICI JOC")
    act(start)
    wait_for("INICI JOC to lock itself", lambda: not has(start, "enabled"))
    first = guess_box(game, 1, 1)
    check(has(first, "showing") and has(first, "enabled"), "the first box of row 1 is not open")
    check(not has(guess_box(game, 1, 2), "enabled"), "the second box of row 1 is open at once")


def play_row(game, row, guess):
    """Enters a four-character guess into row `row`, each character into the box that is
    open, and returns the row's counts once shown."""
    for position, character in enumerate(guess, start=1):
        box = guess_box(game, row, position)
        wait_for(f"box {position} of row {row} to open", lambda: has(box, "enabled"))
        insert(box, character)
        wait_for(f"box {position} of row {row} to take {character!r} and close",
                 lambda: text(box) == character and not has(box, "enabled"))
    return wait_for(f"the counts of row {row}",
                    lambda: all(counts(game, row)) and counts(game, row))


# What Qt 6.8's AT-SPI bridge says when a client asks about an object of a window that
# has closed ("Referent a..." closes the game window while the accessibility bus still
# holds its objects): the client's stale question, not the program's fault.
STALE_QUESTION = re.compile(r'^qt\.accessibility\.atspi: Could not find accessible on path: '
                            r'"/org/a11y/atspi/accessible/\d+"$')


def protocol_and_own_lines(path):
    """The program's error output split into the Wayland protocol lines WAYLAND_DEBUG
    printed and everything else, which the program wrote itself."""
    with open(path, errors="replace") as output:
        lines = output.read().splitlines()
    protocol = [line for line in lines if PROTOCOL_LINE.match(line)]
    own = [line for line in lines
           if not PROTOCOL_LINE.match(line) and not STALE_QUESTION.match(line)]
    return protocol, own


def check_app_ids(protocol, expected):
    """Every top-level window the program made announced `expected` as its app id."""
    toplevels = [line for line in protocol
                 if re.search(r"-> xdg_surface[@#]\d+\.get_toplevel\(", line)]
    app_ids = re.findall(r"-> xdg_toplevel[@#]\d+\.set_app_id\(\"([^\"]*)\"\)", "\n".join(protocol))
    check(toplevels, "the program made no xdg_toplevel: it is not a native Wayland client")
    check(len(app_ids) == len(toplevels) and set(app_ids) == {expected},
          f"{len(toplevels)} top-level windows announced the app ids {app_ids}, "
          f"not {expected!r} each")
    return len(toplevels)


def case_play(executable, out):
    """The start window, "&Entrar", a game won with the code "&Solució" reads, "&Si", a
    one-row game lost, "&Solució", "Referent a..." and "Aceptar", which ends the
    program; every window announces the desktop entry's id as its app id, and the
    program writes nothing of its own on its error output."""
    errors = os.path.join(out, "wayland-play.stderr")
    with Program(executable, {"WAYLAND_DEBUG": "1"}, error_output=errors) as program:
        start = program.window(START_TITLE)
        check(program.titles() == [START_TITLE], f"windows at start: {program.titles()}")
        act(button(start, "Entrar"))
        game = program.window(GAME_TITLE)
        program.wait_gone(START_TITLE)

        start_game(game)
        check(showing_rows(game) == [1, 2, 3, 4, 5], f"rows shown: {showing_rows(game)}")
        code = read_solution(program, game)
        check(len(code) == 4 and code.isdigit() and len(set(code)) == 4,
              f"the code reads {code!r}")
        check(play_row(game, 1, code) == (shown(4), shown(0)), "a winning row's counts")
        wait_for("the verdict", lambda: verdict(game).name == WON)
        check(tallies(game) == (1, 0), f"tallies after a win: {tallies(game)}")

        act(button(game, "Si"))
        wait_for("the board to clear", lambda: showing_rows(game) == [])
        check(has(button(game, "INICI JOC"), "enabled"), "INICI JOC is not enabled after Si")

        one_row = menu_item(game, "Joc", "Nº de jugades", "1")
        act(one_row)
        wait_for("1 to bear the check mark", lambda: has(one_row, "checked"))
        start_game(game)
        check(showing_rows(game) == [1], f"rows shown: {showing_rows(game)}")
        second = read_solution(program, game)
        losing = second[::-1]  # four different digits, none in its own place
        check(play_row(game, 1, losing) == (shown(0), shown(4)), "a losing row's counts")
        wait_for("the verdict", lambda: verdict(game).name == LOST)
        check(tallies(game) == (1, 1), f"tallies after a loss: {tallies(game)}")
        check(read_solution(program, game) == second, "the solution after the game")

        act(menu_item(game, "Ajuda", "Referent a..."))
        dialog = program.window(ABOUT_TITLE)
        program.wait_gone(GAME_TITLE)
        check(program.titles() == [ABOUT_TITLE], f"windows with About open: {program.titles()}")
        find(dialog, role=Role.LABEL, name=APPLICATION_TITLE)
        act(button(dialog, "Aceptar"))
        program.expect_exit_zero()

    protocol, own = protocol_and_own_lines(errors)
    windows = check_app_ids(protocol, desktop_entry_id())
    check(not own, "the program wrote on its error output:\n  " + "\n  ".join(own[:20]))
    print(f"{windows} top-level windows, each with the app id {desktop_entry_id()!r}; "
          f"{len(protocol)} protocol lines and nothing else on the error output")


def case_sortir(executable, out):
    """"&Sortir" on the start window ends the program, which writes nothing at all on
    its error output."""
    errors = os.path.join(out, "wayland-sortir.stderr")
    with Program(executable, error_output=errors) as program:
        start = program.window(START_TITLE)
        act(button(start, "Sortir"))
        program.expect_exit_zero()
    with open(errors, errors="replace") as output:
        written = output.read()
    check(written == "", f"the program wrote on its error output:\n{written[:2000]}")


CASES = {name[len("case_"):]: function for name, function in globals().items()
         if name.startswith("case_")}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in CASES:
        print(f"usage: wayland_cases.py {{{','.join(CASES)}}} PROGRAM OUTPUT_DIR",
              file=sys.stderr)
        return 2
    name, executable, out = sys.argv[1:]
    if os.environ.get("QT_QPA_PLATFORM") != "wayland" or "DISPLAY" in os.environ:
        print("wayland_cases.py runs inside wayland_session.sh", file=sys.stderr)
        return 2
    return run_case(f"wayland_{name}", out, lambda: CASES[name](executable, out))


if __name__ == "__main__":
    sys.exit(main())
