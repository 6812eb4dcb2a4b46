"""The page's colours, measured in screenshots as the desktop's scheme tests measure
them: in the light scheme the design's fixed colours are drawn exactly (the desktop's
blue and the red of the counts, the reminder's red, the About window's black, the green
and white boxes); under prefers-color-scheme: dark and forced-colors: active every text
reads at 4.5:1 or more on what is behind it."""

import base64
import os
import sys
import struct
import zlib

from game import (CMDSOLUCIO, LBLRECORDATORI, MNUAJUDA, MNUDIFICULTAT, MNUFACIL,
                  MNUJOC, MNUREFERENT, WON, LBLQUALIFICACIO, enter_game, label, lblferits,
                  lblmorts, missing_digits, read_solution, session, start_game, txtjugada,
                  type_row, wait_focus)
from page import ABOUT_WINDOW, ENTER, check, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from contrast import contrast, pixels_in, text_colours  # noqa: E402 (found beside the other tests' helpers)

DESKTOP_BLUE = (58, 110, 165)
RED = (255, 0, 0)
BLACK = (0, 0, 0)
GREEN = (0, 255, 0)
WHITE = (255, 255, 255)

SCHEMES = {
    "light": [],
    "dark": [{"name": "prefers-color-scheme", "value": "dark"}],
    "forced-colours": [{"name": "forced-colors", "value": "active"}],
}


# ---------------------------------------------------------------- screenshots


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


class Shot:
    """A screenshot of the page as Chromium paints it, decoded from its PNG (8-bit RGB
    or RGBA, not interlaced: what Chromium writes)."""

    def __init__(self, browser, path):
        data = base64.b64decode(browser.cdp("Page.captureScreenshot", format="png")["data"])
        with open(path, "wb") as f:
            f.write(data)
        chunks, at = {}, 8
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            chunks.setdefault(kind, []).append(data[at + 8:at + 8 + length])
            at += 12 + length
        self.width, self.height, depth, colour, _, _, interlace = struct.unpack(
            ">IIBBBBB", chunks[b"IHDR"][0])
        check(depth == 8 and colour in (2, 6) and not interlace,
              f"a screenshot in a PNG form not read here: depth {depth}, colour {colour}")
        self.step = 3 if colour == 2 else 4
        self.rows = self._unfilter(zlib.decompress(b"".join(chunks[b"IDAT"])))

    def _unfilter(self, raw):
        stride, step = self.width * self.step, self.step
        rows, previous, at = [], bytearray(stride), 0
        for _ in range(self.height):
            kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
            at += 1 + stride
            if kind == 1:
                for i in range(step, stride):
                    line[i] = (line[i] + line[i - step]) & 255
            elif kind == 2:
                for i in range(stride):
                    line[i] = (line[i] + previous[i]) & 255
            elif kind == 3:
                for i in range(stride):
                    left = line[i - step] if i >= step else 0
                    line[i] = (line[i] + (left + previous[i]) // 2) & 255
            elif kind == 4:
                for i in range(stride):
                    left = line[i - step] if i >= step else 0
                    up_left = previous[i - step] if i >= step else 0
                    line[i] = (line[i] + paeth(left, previous[i], up_left)) & 255
            rows.append(line)
            previous = line
        return rows

    def pixel(self, x, y):
        i = x * self.step
        return tuple(self.rows[y][i:i + 3])

    def box(self, box):
        """The pixels of `box` (x, y, w, h), cut to the screenshot."""
        return pixels_in(self.pixel, self.width, self.height, box)


def drawn_text(shot, box):
    """The colour most of the box has, taken for its background, and the pixel that
    stands out from it the most, taken for the text."""
    inside = shot.box(box)
    check(inside, f"nothing of {box} is inside the screenshot")
    return text_colours(inside)


# ---------------------------------------------------------------- measuring


def rect(page, css, inset=0, top=None):
    """An element's box in screenshot pixels, cut `inset` pixels inside its edges, or
    to its `top` pixels."""
    x, y, w, h = page.browser.run(
        "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
        "return [r.left, r.top, r.width, r.height].map(Math.round)", css)
    if top is not None:
        h = top
    return x + inset, y + inset, w - 2 * inset, h - 2 * inset


def measure(shot, page, texts, light, faults, table):
    """Each (name, css, designed colour, inset) text: in the light scheme a text of a
    designed colour is drawn in it, within what the glyphs' smoothing takes off; any
    other text, and every text in another scheme, reads at 4.5:1 or more."""
    for name, css, designed, inset in texts:
        background, strongest = drawn_text(shot, rect(page, css, inset))
        ratio = contrast(strongest, background)
        table.append(f"{name:34} {strongest} on {background}: {ratio:.2f}")
        if light and designed is not None:
            if any(abs(a - b) > 12 for a, b in zip(strongest, designed)):
                faults.append(f"{name} is drawn in {strongest}, not the design's {designed}")
        elif ratio < 4.5:
            faults.append(f"{name} reads at {ratio:.2f}: {strongest} on {background}")


def control_css(window_id, index):
    return f"#{window_id} [data-control='{index}']"


def start_texts():
    css = lambda c: control_css("frmInici", c)
    return [("start: title", css(0), None, 0), ("start: first line", css(3), None, 0),
            ("start: second line", css(4), None, 0), ("start: Entrar", css(1), None, 3),
            ("start: Sortir", css(2), None, 3)]


def game_texts(rows):
    css = lambda c: control_css("FrmJoc", c)
    found = []
    for row in rows:
        found += [(f"game: Morts of row {row}", css(lblmorts(row - 1)), DESKTOP_BLUE, 0),
                  (f"game: Ferits of row {row}", css(lblferits(row - 1)), RED, 0),
                  (f"game: row number {row}", css(label(row - 1)), None, 0)]
        found += [(f"game: digit {4 - index} of row {row}", css(txtjugada(row, index)), BLACK, 3)
                  for index in range(4)]
    found += [("game: reminder", css(LBLRECORDATORI), RED, 0),
              ("game: Morts Ferits caption", css(12), None, 0),
              ("game: Guanyades caption", css(3), None, 0),
              ("game: Perdudes caption", css(4), None, 0),
              ("game: Solució button", css(CMDSOLUCIO), None, 3),
              ("game: tally won", css(1), None, 3),
              ("game: menu Fitxer", "#FrmJoc [data-menu='0']", None, 0),
              ("game: menu Joc", f"#FrmJoc [data-menu='{MNUJOC}']", None, 0),
              ("game: menu Ajuda", f"#FrmJoc [data-menu='{MNUAJUDA}']", None, 0)]
    return found


def about_texts():
    css = lambda c: control_css("frmacercade", c)
    return [("about: title", css(4), BLACK, 0), ("about: description", css(3), BLACK, 0),
            ("about: warning", css(5), BLACK, 0), ("about: Aceptar", css(1), None, 3)]


def box_fill(shot, page, row, index):
    x, y, _, h = rect(page, control_css("FrmJoc", txtjugada(row, index)))
    return shot.pixel(x + 3, y + h // 2)


def scheme_case(site, driver, out, scheme):
    """The three windows under one scheme: the start window; the game window in the
    second game of easy mode, after "Si" has made every box white, with two rows scored
    (the exact boxes green); the About window. The measures are printed and the
    screenshots kept."""
    light = scheme == "light"
    faults, table = [], []
    with session(out, 99, folder=site) as (_, browser, page):
        browser.cdp("Emulation.setEmulatedMedia", media="", features=SCHEMES[scheme])
        page.open()
        shot = Shot(browser, os.path.join(out, f"start-{scheme}.png"))
        measure(shot, page, start_texts(), light, faults, table)

        enter_game(page)
        page.choose_by_clicks([MNUJOC, MNUDIFICULTAT, MNUFACIL])
        start_game(page)
        code = read_solution(page)
        type_row(page, 1, code)
        wait_for("the win", lambda: page.state()["controls"][LBLQUALIFICACIO]["text"] == WON)
        page.keys(ENTER)  # Si
        start_game(page)
        code = read_solution(page)
        others = missing_digits(code)
        rows = {1: code[0] + others[0] + code[2] + code[1],  # exact at 1 and 3, one ferit
                2: others[2] + code[1] + code[3] + code[0]}  # exact at 2, two ferits
        for row, guess in rows.items():
            type_row(page, row, guess)
        shot = Shot(browser, os.path.join(out, f"game-{scheme}.png"))
        for row, guess in rows.items():
            for position in range(4):
                fill = box_fill(shot, page, row, 3 - position)
                want = GREEN if guess[position] == code[position] else WHITE
                if fill != want:
                    faults.append(f"row {row} box {position + 1} is filled {fill}, not {want}")
        measure(shot, page, game_texts(rows), light, faults, table)

        page.choose_by_clicks([MNUAJUDA, MNUREFERENT])
        wait_for("the About window", lambda: page.state()["window"] == ABOUT_WINDOW)
        wait_focus(page, 1, "Aceptar")
        shot = Shot(browser, os.path.join(out, f"about-{scheme}.png"))
        measure(shot, page, about_texts(), light, faults, table)
    print(f"{scheme} scheme, text colour on background and contrast:\n  " + "\n  ".join(table))
    return faults


def case_schemes(site, driver, out):
    """Light, dark and forced colours, one browser each."""
    faults = []
    for scheme in SCHEMES:
        faults += [f"{scheme}: {fault}" for fault in scheme_case(site, driver, out, scheme)]
    check(not faults, "colour faults:\n  " + "\n  ".join(faults))
