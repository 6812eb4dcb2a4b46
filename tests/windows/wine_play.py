"""The Windows program played under Wine as a player plays it, in the desktop that
x_session.sh provides, where each of its windows is an X window: real X key presses
in, titles, sizes and screenshots out (no screen reader can read a Windows program
here).

    wine_play.py WINE_RUN PROGRAM.exe OUTPUT_DIR

Opens the start window (357 x 304 at 96 dpi), "&Entrar" to the game window (507
wide), starts a game, types a row and sees it scored, opens "Referent a..." and
closes it with Esc, which ends the program with status 0."""

import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import desktop
from cases import GAME_CLIENT, START_SIZE, pixels
from desktop import (ABOUT_TITLE, GAME_TITLE, START_TITLE, WAIT, Program, activate, check,
                     client_size, key, run_case, screenshot, type_text, wait_for, x_windows)

# Wine may take a while to set up a fresh prefix before the first window.
FIRST_WINDOW_WAIT = 120.0

# Where row 1's two counts are drawn in the game window's client area, in pixels at 96
# dpi: from the "Morts" count's left to the "Ferits" count's right, over the row's
# height. The client area starts below the menu bar.
ROW_1_COUNTS = (144, 64, 281 - 144, 17)


def x_window(title, timeout=WAIT):
    """The visible X window titled exactly `title`, once it is mapped: Wine's process is
    not the one started, so any process's."""
    return desktop.x_window(None, title, timeout)


def gone(title):
    return not x_windows(None, title)


def counts_area(png, menu_height):
    x, y, width, height = ROW_1_COUNTS
    return pixels(png, (x, menu_height + y, width, height))


def play(wine_run, executable, out):
    with Program(wine_run, arguments=[executable]) as program:
        start = x_window(START_TITLE, FIRST_WINDOW_WAIT)
        check(client_size(start) == START_SIZE,
              f"the start window's client area is {client_size(start)}, not {START_SIZE}")
        screenshot(start, os.path.join(out, "wine-start.png"))
        activate(start)
        key("alt+e")

        game = x_window(GAME_TITLE)
        wait_for("the start window to close", lambda: gone(START_TITLE))
        width, height = client_size(game)
        check(width == GAME_CLIENT[0], f"the game window is {width} wide, not {GAME_CLIENT[0]}")
        menu_height = height - GAME_CLIENT[1]
        check(15 <= menu_height <= 30, f"the game window is {height} high: no menu bar above "
              f"a client area of {GAME_CLIENT[1]}")
        activate(game)
        key("alt+i")

        before = screenshot(game, os.path.join(out, "wine-game-before.png"))
        blank = counts_area(before, menu_height)
        check(len(set(blank)) == 1, "row 1's counts are drawn before the row is played")
        type_text("1234")

        def scored():
            shot = screenshot(game, os.path.join(out, "wine-game-scored.png"))
            return len(set(counts_area(shot, menu_height))) > 1

        wait_for("row 1's counts to be drawn", scored)

        # "Ajuda" > "Referent a...": Alt reaches "Fitxer", Left wraps to "Ajuda", Down
        # opens it at "Instruccions", Down again to "Referent a...".
        key("alt")
        key("Left", "Down", "Down", "Return")
        about = x_window(ABOUT_TITLE)
        wait_for("the game window to close", lambda: gone(GAME_TITLE))
        screenshot(about, os.path.join(out, "wine-about.png"))
        activate(about)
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
