"""The Windows program played under Wine as a player plays it, in the desktop that
x_session.sh provides, where each of its windows is an X window: real X key presses
in, titles, sizes and screenshots out (no screen reader can read a Windows program
here).

    wine_play.py WINE_RUN PROGRAM.exe OUTPUT_DIR

Opens the start window (357 x 304 at 96 dpi), "&Entrar" to the game window (507
wide), starts a game, types a row and sees both its counts written in their colours,
opens "Referent a..." and closes it with Esc, which ends the program with status 0."""

import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from cases import DESKTOP_BLUE, RED, START_SIZE, Shot
from desktop import (START_TITLE, Program, activate, check, client_size, key, run_case,
                     screenshot, type_text, wait_for)
from wine_windows import FIRST_WINDOW_WAIT, enter_game, open_about, x_window

# Row 1's two count labels in the game window's client area (which starts below the
# menu bar), in pixels at 96 dpi, and the colour each count is written in: "Morts" in
# the desktop's blue, "Ferits" in red.
ROW_1_COUNTS = {"Morts": ((144, 64, 41, 17), DESKTOP_BLUE), "Ferits": ((224, 64, 57, 17), RED)}
# A count is written when this many pixels of its label are of its colour, give or take
# the edges that font smoothing blends with the background: a digit's strokes, where a
# focus rectangle or a stray line would have none.
INKED_PIXELS = 6
INK_TOLERANCE = 48


def inked_counts(shot, menu_height):
    """For each of row 1's counts, how many pixels of its label in `shot` are of its
    colour."""
    def near(pixel, colour):
        return all(abs(p - c) <= INK_TOLERANCE for p, c in zip(pixel, colour))

    inked = {}
    for name, ((x, y, width, height), colour) in ROW_1_COUNTS.items():
        area = shot.box((x, menu_height + y, width, height))
        inked[name] = sum(near(pixel, colour) for pixel in area)
    return inked


def play(wine_run, executable, out):
    with Program(wine_run, arguments=[executable]) as program:
        start = x_window(START_TITLE, FIRST_WINDOW_WAIT)
        check(client_size(start) == START_SIZE,
              f"the start window's client area is {client_size(start)}, not {START_SIZE}")
        screenshot(start, os.path.join(out, "wine-start.png"))
        activate(start)
        game, menu_height = enter_game()

        before = inked_counts(Shot(game, os.path.join(out, "wine-game-before.png")),
                              menu_height)
        check(not any(before.values()), f"row 1's counts are written before it is played: {before}")
        type_text("1234")

        # Whatever the hidden code, both counts are written once the row is full: " 0"
        # to " 4", each in its own colour.
        def scored():
            shot = Shot(game, os.path.join(out, "wine-game-scored.png"))
            return all(n >= INKED_PIXELS for n in inked_counts(shot, menu_height).values())

        wait_for("row 1's counts to be written in blue and red", scored)

        about = open_about()
        screenshot(about, os.path.join(out, "wine-about.png"))
        key("Escape")
        program.expect_exit_zero()


def main():
    if len(sys.argv) != 4:
        print("usage: wine_play.py WINE_RUN PROGRAM.exe OUTPUT_DIR", file=sys.stderr)
        return 2
    wine_run, executable, out = sys.argv[1:]
    return run_case("wine_play", out, lambda: play(wine_run, executable, out))


if __name__ == "__main__":
    sys.exit(main())
