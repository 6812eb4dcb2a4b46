"""What the cases that run the Windows program under Wine share: the one deadline for its
first window, its windows found by title (Wine's process is not the one started, so any
process's), and the way from the start window to a game and from the game to the About
window by X key presses."""

import os

import desktop
from cases import GAME_CLIENT
from desktop import (ABOUT_TITLE, GAME_TITLE, START_TITLE, WAIT, activate, check, client_size,
                     key, wait_for)

# Wine may take a while to set up a fresh prefix before the first window: the Windows
# cases share one deadline for it.
FIRST_WINDOW_WAIT = float(os.environ["QUILOVANTA_WINE_FIRST_WINDOW_SECONDS"])


def x_window(title, timeout=WAIT):
    """The visible X window titled exactly `title`, once it is mapped."""
    return desktop.x_window(None, title, timeout)


def gone(title):
    return not desktop.x_windows(None, title)


def enter_game():
    """From the active start window, "&Entrar" to the game window, 507 wide with a menu
    bar above its client area, and "&INICI JOC" there. Returns the game window and the
    menu bar's height."""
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
    return game, menu_height


def open_about():
    """From the game window, "Ajuda" > "Referent a...": Alt reaches "Fitxer", Left wraps to
    "Ajuda", Down opens it at "Instruccions", Down again to "Referent a...". Returns the
    About window, active."""
    key("alt")
    key("Left", "Down", "Down", "Return")
    about = x_window(ABOUT_TITLE)
    wait_for("the game window to close", lambda: gone(GAME_TITLE))
    activate(about)
    return about
