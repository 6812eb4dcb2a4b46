"""The Windows program under Wine in a high-contrast colour scheme, as Windows draws one:
the scheme's colours in the Wine prefix's HKCU\\Control Panel\\Colors and Wine's visual
style off. Every text of the three windows is measured in screenshots, at the places the
windows' layout gives it (no screen reader can read a Windows program here), and must
read at 4.5:1 or more on its background.

    wine_schemes.py WINE_RUN PROGRAM.exe OUTPUT_DIR SCHEME

SCHEME is white-on-black or black-on-white. The case makes a Wine prefix of its own in
OUTPUT_DIR, so that the build's shared prefix keeps its colours."""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from cases import Shot, inset, measure_text
from desktop import (START_TITLE, Program, StepFailed, activate, check, key, run_case,
                     type_text, wait_for)
from wine_windows import FIRST_WINDOW_WAIT, enter_game, open_about, x_window

# Windows' own high-contrast schemes, "High Contrast Black" and "High Contrast White".
SCHEMES = {
    "white-on-black": {
        "Background": "0 0 0", "Window": "0 0 0", "WindowText": "255 255 255",
        "ButtonFace": "0 0 0", "ButtonText": "255 255 255", "ButtonHilight": "255 255 255",
        "ButtonLight": "255 255 255", "ButtonShadow": "128 128 128",
        "ButtonDkShadow": "128 128 128", "GrayText": "63 242 63", "Hilight": "26 235 255",
        "HilightText": "0 0 0", "HotTrackingColor": "255 255 0", "Menu": "0 0 0",
        "MenuBar": "0 0 0", "MenuHilight": "26 235 255", "MenuText": "255 255 255",
        "InfoWindow": "0 0 0", "InfoText": "255 255 255", "WindowFrame": "255 255 255",
        "ActiveTitle": "0 0 0", "TitleText": "255 255 255", "InactiveTitle": "0 0 0",
        "InactiveTitleText": "63 242 63", "AppWorkSpace": "0 0 0", "Scrollbar": "0 0 0",
    },
    "black-on-white": {
        "Background": "255 255 255", "Window": "255 255 255", "WindowText": "0 0 0",
        "ButtonFace": "255 255 255", "ButtonText": "0 0 0", "ButtonHilight": "0 0 0",
        "ButtonLight": "0 0 0", "ButtonShadow": "128 128 128",
        "ButtonDkShadow": "128 128 128", "GrayText": "96 0 0", "Hilight": "55 0 110",
        "HilightText": "255 255 255", "HotTrackingColor": "0 0 159", "Menu": "255 255 255",
        "MenuBar": "255 255 255", "MenuHilight": "55 0 110", "MenuText": "0 0 0",
        "InfoWindow": "255 255 255", "InfoText": "0 0 0", "WindowFrame": "0 0 0",
        "ActiveTitle": "255 255 255", "TitleText": "0 0 0", "InactiveTitle": "255 255 255",
        "InactiveTitleText": "96 0 0", "AppWorkSpace": "255 255 255",
        "Scrollbar": "255 255 255",
    },
}


def twips(left, top, width, height, below=0):
    """A place in twips as pixels at 96 dpi, `below` pixels lower (the menu bar's)."""
    return left // 15, top // 15 + below, width // 15, height // 15


def registry_file(scheme, path):
    lines = ["REGEDIT4", "", r"[HKEY_CURRENT_USER\Control Panel\Colors]"]
    lines += [f'"{name}"="{value}"' for name, value in SCHEMES[scheme].items()]
    lines += ["", r"[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager]",
              '"ThemeActive"="0"', ""]
    with open(path, "w", encoding="ascii", newline="\r\n") as f:
        f.write("\n".join(lines))
    return path


def measure(shot, texts, faults, table):
    for name, box in texts:
        measure_text(shot, name, box, faults, table)


def play(wine_run, executable, out, scheme):
    prefix = os.path.join(out, f"prefix-{scheme}")
    os.environ["QUILOVANTA_WINEPREFIX"] = prefix
    colours = registry_file(scheme, os.path.join(out, f"{scheme}.reg"))
    imported = subprocess.run([wine_run, "regedit", "/S", "Z:" + colours.replace("/", "\\")],
                              capture_output=True, text=True, timeout=180)
    check(imported.returncode == 0, f"regedit could not import the scheme: {imported.stderr}")
    window_colour = tuple(int(v) for v in SCHEMES[scheme]["ButtonFace"].split())

    faults, table = [], []
    with Program(wine_run, arguments=[executable]) as program:
        start = x_window(START_TITLE, FIRST_WINDOW_WAIT)
        activate(start)

        shots = []

        def painted():
            # Wine 10 may show a window before Qt has painted it, all black (a shot waits
            # until the window has more than one colour): painted, it has the scheme's
            # window colour.
            shots.append(Shot(start, os.path.join(out, f"wine-start-{scheme}.png")))
            shot = shots[-1]
            return shot.pixel(shot.width - 4, 4) == window_colour

        try:
            wait_for("the start window in the scheme's colours", painted)
        except StepFailed:
            if not shots:
                raise  # the window was never painted
            # otherwise reported just below, with the colour the window has
        shot = shots[-1]
        check(shot.pixel(shot.width - 4, 4) == window_colour,
              f"the start window is {shot.pixel(shot.width - 4, 4)}: the scheme is not applied")
        measure(shot, [("start: title", twips(3480, 360, 1695, 495)),
                       ("start: first line", twips(480, 3480, 2055, 255)),
                       ("start: second line", twips(360, 3960, 2055, 255))], faults, table)
        game, menu = enter_game()
        type_text("1234")

        def scored():
            shot = Shot(game, os.path.join(out, f"wine-game-{scheme}.png"))
            morts = shot.box(twips(2160, 960, 615, 255, menu))
            return len(set(morts)) > 1 and shot

        shot = wait_for("row 1's counts to be drawn", scored)
        texts = [("game: Morts of row 1", twips(2160, 960, 615, 255, menu)),
                 ("game: Ferits of row 1", twips(3360, 960, 855, 255, menu)),
                 ("game: row number 1", twips(120, 960, 255, 255, menu)),
                 ("game: reminder", twips(120, 5160, 7335, 375, menu)),
                 ("game: Morts Ferits caption", twips(2040, 4680, 2415, 255, menu)),
                 ("game: Guanyades caption", twips(5280, 4200, 975, 255, menu)),
                 ("game: Perdudes caption", twips(6480, 4200, 735, 255, menu)),
                 ("game: Solució... frame title", (352, 200 + menu, 137, 14)),
                 ("game: menu titles", (0, 0, 200, menu))]
        texts += [(f"game: digit {4 - i} of row 1",
                   inset(twips(480 + 360 * (3 - i), 960, 375, 375, menu), 3)) for i in range(4)]
        measure(shot, texts, faults, table)

        about = open_about()
        shot = Shot(about, os.path.join(out, f"wine-about-{scheme}.png"))
        measure(shot, [("about: title", twips(1560, 240, 3885, 480)),
                       ("about: description", twips(1680, 840, 3885, 810)),
                       ("about: warning", twips(240, 1920, 3390, 345))], faults, table)
        key("Escape")
        program.expect_exit_zero()
    print(f"{scheme} scheme under Wine, text colour on background and contrast:\n  " +
          "\n  ".join(table))
    check(not faults, f"in the {scheme} scheme:\n  " + "\n  ".join(faults))


def main():
    if len(sys.argv) != 5 or sys.argv[4] not in SCHEMES:
        print(f"usage: wine_schemes.py WINE_RUN PROGRAM.exe OUTPUT_DIR {{{','.join(SCHEMES)}}}",
              file=sys.stderr)
        return 2
    wine_run, executable, out, scheme = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    return run_case(f"wine_{scheme}", out, lambda: play(wine_run, executable, out, scheme))


if __name__ == "__main__":
    sys.exit(main())
