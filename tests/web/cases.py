"""Cases of Quilovanta's web page in Debian's Chromium, each run by CTest:

    cases.py CASE SITE_DIR NATIVE_DRIVER OUTPUT_DIR

exits 0 when the case passes, 1 when a step fails (with the step's message), 77 when
the browser or Selenium is missing."""

import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import access  # noqa: E402 (the modules beside this one, once the path has them)
import agreement  # noqa: E402
import performance  # noqa: E402
import schemes  # noqa: E402
from game import (CMD_ENTRAR, CMD_SORTIR, CMDINICI, CMDNO, CMDSOLUCIO, CMDYES, LBLQUALIFICACIO,  # noqa: E402
                  LOST, MNUAJUDA, MNUDIFICIL, MNUDIFICULTAT, MNUFACIL, MNUINSTRUCCIONS, MNUJOC,
                  MNUJUGADES, SETTINGS, TXTGUANYADES, TXTPERDUDES, WON, check_counts,
                  enter_game, first_box, focus_of, leave_menus, lblmorts, missing_digits, numero,
                  read_solution, same_code, score, session, shown, start_game, txtjugada, txtnum,
                  type_row, wait_focus)
from page import (ALT, ARROW_DOWN, ARROW_RIGHT, ENTER, ESCAPE, F10, GAME_WINDOW,  # noqa: E402
                  NO_WINDOW, SHIFT, START_WINDOW, TAB, Native, check, native_code, run_case,
                  wait_for)

GREEN = "rgb(0, 255, 0)"


def box_backgrounds(page, row):
    """The background of each box of a row, leftmost first, as the page draws it."""
    return [page.browser.run("return getComputedStyle(arguments[0]).backgroundColor",
                             page.control(txtjugada(row, index))) for index in (3, 2, 1, 0)]


def check_locked_menus(page):
    """During a game the settings' menus are disabled, and a click on one opens
    nothing; Escape gives the focus back to the box being filled."""
    state = page.state()
    locked = [m for m in SETTINGS if state["menus"][m]["enabled"]]
    check(not locked, f"menus {locked} stay enabled during a game")
    box = state["focus"]
    page.choose_by_clicks([MNUJOC, MNUJUGADES])
    check(not page.element(f"[data-menu='{numero(1)}']").is_displayed(),
          "a click on the disabled \"Nº de jugades\" opens its menu")
    leave_menus(page, box, "the box being filled")
    check(page.state()["menus"][numero(5)]["checked"], "the number of rows changed in play")


def check_help(page):
    """Instruccions opens the help page, made from the help document, in a window of
    its own; the game's window keeps its focus for when the player comes back."""
    driver = page.driver
    game, focus = driver.current_window_handle, focus_of(page)
    page.choose_by_clicks([MNUAJUDA, MNUINSTRUCCIONS])
    wait_for("the help's window", lambda: len(driver.window_handles) == 2)
    driver.switch_to.window([h for h in driver.window_handles if h != game][0])
    wait_for("the help page to load",
             lambda: driver.execute_script("return document.readyState") == "complete")
    url, words = driver.current_url, driver.execute_script("return document.body.innerText")
    driver.close()
    driver.switch_to.window(game)
    check(url.endswith("/ajuda.html"), f"Instruccions opens {url}")
    check(len(words) > 200, f"the help page reads only {words!r}")
    wait_focus(page, focus, "the control that had it before Instruccions")


def case_games(site, driver, out):
    """Esc on the start window; a won game then a lost one, played with real keys: the code read from Solució,
    the counts of each row, the verdicts and the tallies, the menus locked in play and
    used from the keyboard and the mouse,
    "Si" clearing the board, easy mode's green boxes, the settings' check marks, the help,
    "No" ending the program and the page starting it again."""
    seed = 4242
    with session(out, seed, folder=site) as (_, _browser, page):
        page.open()
        escape_fault = escape_on_start(page)
        if escape_fault:
            page.open()  # the rest of the case on a page loaded again
        enter_game(page)
        state = page.state()
        check(state["menus"][numero(5)]["checked"] and state["menus"][MNUDIFICIL]["checked"],
              "the game window opens without 5 rows and Dificil checked")
        check(all(state["menus"][m]["enabled"] for m in SETTINGS),
              "the settings' menus are disabled before a game")

        start_game(page)
        check(not page.state()["controls"][CMDINICI]["enabled"], "INICI JOC stays enabled in play")
        check_locked_menus(page)
        code = same_code(page, driver, seed)
        miss = "".join(missing_digits(code)[:4])
        check_counts(type_row(page, 1, miss), 1, code, miss)
        check_counts(type_row(page, 2, code), 2, code, code)
        state = wait_for("the verdict", lambda: (s := page.state())["controls"][LBLQUALIFICACIO]["text"] and s)
        c = state["controls"]
        check(c[LBLQUALIFICACIO]["text"] == WON, f"four morts give {c[LBLQUALIFICACIO]['text']!r}")
        # Only the tally that changes is written: "Perdudes" stays empty until a loss.
        check((c[TXTGUANYADES]["text"], c[TXTPERDUDES]["text"]) == (shown(1), ""),
              f"after a win the tallies read {c[TXTGUANYADES]['text']!r}, {c[TXTPERDUDES]['text']!r}")
        check(state["focus"] == CMDYES, "the panel's Si does not take the focus")
        check(not any(c[txtjugada(row, i)]["enabled"] for row in (1, 2, 3) for i in range(4)),
              "a box stays open after the win")
        check(GREEN not in box_backgrounds(page, 2), "a box turns green in Dificil")
        heard = [t for t in page.heard_all if t.startswith(WON)]
        check(len(heard) == 1 and heard[0].startswith("El mejor. Jugada 2: 4 morts, cap ferit."),
              f"the live region says the win as {page.heard_all}")

        page.keys(ENTER)  # Si
        state = wait_for("the board to clear",
                         lambda: (s := page.state())["controls"][CMDINICI]["enabled"] and s)
        c = state["controls"]
        check(not any(c[txtjugada(r, i)]["visible"] for r in (1, 2) for i in range(4)),
              "Si leaves rows shown")
        check(not c[lblmorts(0)]["text"] and not c[lblmorts(1)]["text"], "Si leaves the counts")
        check(not any(c[txtnum(i)]["text"] for i in range(4)), "Si leaves the code")
        check(not c[CMDYES]["visible"] and not c[CMDNO]["visible"], "Si leaves the panel shown")
        check(all(state["menus"][m]["enabled"] for m in SETTINGS), "Si leaves the menus locked")

        # One row from the keyboard, as the ARIA menubar pattern has it: F10 to the bar,
        # Right to "Joc", Down into it ("Nº de jugades"), Right into that ("1"), Enter.
        focus = focus_of(page)
        page.keys(F10, ARROW_RIGHT, ARROW_DOWN, ARROW_RIGHT, ENTER)
        wait_focus(page, focus, "the control that had it before the menus")
        page.choose_by_clicks([MNUJOC, MNUDIFICULTAT, MNUFACIL])
        state = page.state()
        marks = {m: state["menus"][m]["checked"] for m in (numero(1), numero(5), MNUFACIL, MNUDIFICIL)}
        check(marks == {numero(1): True, numero(5): False, MNUFACIL: True, MNUDIFICIL: False},
              f"after choosing 1 row and Facil the check marks are {marks}")
        check(state["focus"] >= 0, "the focus is left outside the window after a menu")

        start_game(page)
        state = page.state()
        check(state["controls"][first_box(1)]["visible"]
              and not state["controls"][first_box(2)]["visible"],
              "with 1 row chosen, the board does not show exactly one row")
        code = read_solution(page)
        others = missing_digits(code)
        guess = code[0] + others[0] + code[2] + code[1]  # exact at 1 and 3, one ferit
        state = type_row(page, 1, guess)
        check_counts(state, 1, code, guess)
        backgrounds = box_backgrounds(page, 1)
        exact = [g == k for g, k in zip(guess, code)]
        check([b == GREEN for b in backgrounds] == exact,
              f"in Facil the boxes of {guess} against {code} are {backgrounds}")
        check(score(code, guess)[0] < 4, "the lost game's guess wins")
        state = wait_for("the verdict", lambda: (s := page.state())["controls"][LBLQUALIFICACIO]["text"] and s)
        c = state["controls"]
        check(c[LBLQUALIFICACIO]["text"] == LOST, f"the last row lost gives {c[LBLQUALIFICACIO]['text']!r}")
        check((c[TXTGUANYADES]["text"], c[TXTPERDUDES]["text"]) == (shown(1), shown(1)),
              f"after a loss the tallies read {c[TXTGUANYADES]['text']!r}, {c[TXTPERDUDES]['text']!r}")

        check_help(page)
        page.chord(ALT, "n")  # No
        state = wait_for("the program to end", lambda: (s := page.state())["ended"] and s)
        check(state["window"] == NO_WINDOW, "a window stays open after No")
        check(page.browser.run("return document.activeElement.id") == "torna",
              "the button that starts the program again does not hold the focus")
        page.keys(ENTER)
        wait_for("the start window again", lambda: page.state()["window"] == START_WINDOW)
        wait_focus(page, CMD_ENTRAR, "Entrar, in the program started again")
    check(not escape_fault, escape_fault)


def escape_on_start(page):
    """Esc on the start window, the first key after the page has loaded: the window
    has no cancel button, so it stays open with its focus. Returns the fault, if any."""
    page.keys(ESCAPE)
    state = page.state()
    if state["window"] != START_WINDOW or state.get("focus") != CMD_ENTRAR:
        return (f"Esc as the page's first key leaves window {state['window']} open (the start "
                f"window is {START_WINDOW}), the focus on {state.get('focus_tag')}")
    return None


def first_window_differences(page, native):
    """How the page's window differs from the native program's, what was said apart:
    before its module runs, the page says nothing."""
    expected = agreement.expected_from(native.state, native.design())
    del expected["heard"]
    return agreement.differences(expected, page.state(), native.design())


def case_first_window(site, driver, out):
    """The module held back by the server: the page draws the start window as the
    program has it and takes keys, Tab and Shift+Tab at once; once the module arrives,
    the program takes what was typed, in order, and Enter on Entrar opens the game."""
    seed = 4242
    with session(out, seed, folder=site, held={"quilovanta.wasm"}) as (server, browser, page):
        native = Native(driver, seed)
        try:
            browser.driver.get(page.url)
            wait_focus(page, CMD_ENTRAR, "Entrar, drawn before the module arrived")
            for press, action, focus in ((lambda: page.keys(TAB), "tab", CMD_SORTIR),
                                         (lambda: page.chord(SHIFT, TAB), "backtab", CMD_ENTRAR)):
                press()
                native.act(action)
                wait_focus(page, focus, f"control {focus} after {action}, before the module")
                found = first_window_differences(page, native)
                check(not found, f"before the module, after {action}:\n" + "\n".join(found))
            page.keys(ENTER)
            native.act("press 1")
            check(not page.running() and page.state()["window"] == START_WINDOW,
                  "the program ran, or Enter was taken, before its module arrived")
            server.release()
            wait_for("the game window, once the module has arrived",
                     lambda: page.running() and page.state()["window"] == GAME_WINDOW, timeout=20)
            page.settle()
            found = first_window_differences(page, native)
            check(not found, "after the module arrived:\n" + "\n".join(found))
        finally:
            native.close()


def case_offline(site, driver, out):
    """One visit, then the server stopped: the page loads again from what it keeps, and
    a game is won."""
    seed = 31337
    with session(out, seed, folder=site) as (server, browser, page):
        page.open()
        active = browser.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            if (!navigator.serviceWorker) return done("no service worker support");
            navigator.serviceWorker.ready.then((r) => {
                const worker = r.active;
                if (worker.state === "activated") return done(true);
                worker.addEventListener("statechange", () => worker.state === "activated" && done(true));
            });
            setTimeout(() => done("no service worker active within 20 s"), 20000);
        """)
        check(active is True, f"offline: {active}")
        server.stop()
        page.reload()
        enter_game(page)
        start_game(page)
        code = read_solution(page)
        check(code == native_code(driver, seed), "offline, the first code differs from the native one")
        type_row(page, 1, code)
        wait_for("the win", lambda: page.state()["controls"][LBLQUALIFICACIO]["text"] == WON)


def tap(page, element):
    """A touch at the element's centre, through the browser's input, as a finger."""
    x, y = page.browser.run("const r = arguments[0].getBoundingClientRect();"
                            "return [r.left + r.width / 2, r.top + r.height / 2]", element)
    point = [{"x": x, "y": y}]
    page.browser.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
    page.browser.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    page.settle()


def soft_keyboard(page, text):
    """Text as a phone's keyboard gives it: inserted, without key codes."""
    page.browser.cdp("Input.insertText", text=text)
    page.settle()


def check_fits(page, where):
    width = page.browser.run("return document.documentElement.scrollWidth")
    check(width <= 360, f"{where}: the page is {width} CSS pixels wide; it scrolls sideways")


def case_phone(site, driver, out):
    """A 360×740 phone with touch: nothing scrolls sideways, the boxes ask for the
    numeric keyboard, and a game is won by tapping and typing."""
    seed = 5150
    with session(out, seed, folder=site) as (_, browser, page):
        browser.cdp("Emulation.setDeviceMetricsOverride", width=360, height=740,
                    deviceScaleFactor=2, mobile=True)
        browser.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.open()
        check_fits(page, "the start window")
        tap(page, page.control(CMD_ENTRAR))
        wait_for("the game window", lambda: page.state()["window"] == GAME_WINDOW)
        check_fits(page, "the game window")
        modes = browser.run("return [...document.querySelectorAll('input[data-control]')]"
                            ".map((e) => [e.id, e.inputMode])")
        wrong = [name for name, mode in modes if mode != "numeric"]
        check(modes and not wrong, f"boxes without the numeric keyboard: {wrong}")
        tap(page, page.control(CMDINICI))
        wait_focus(page, first_box(1), "row 1's first box")
        tap(page, page.control(CMDSOLUCIO))
        code = wait_for("the solution", lambda: page.state()["message"])
        tap(page, page.element("#missatge button"))
        wait_for("the message box to close", lambda: page.state()["message"] is None)
        check(code == native_code(driver, seed), "on the phone the first code differs")
        miss = "".join(missing_digits(code)[:4])
        for row, guess in ((1, miss), (2, code)):
            tap(page, page.control(first_box(row)))
            for position, digit in enumerate(guess):
                wait_focus(page, txtjugada(row, 3 - position), f"box {position + 1} of row {row}")
                soft_keyboard(page, digit)
        state = wait_for("the win", lambda: (s := page.state())["controls"][LBLQUALIFICACIO]["text"] == WON and s)
        check_counts(state, 1, code, miss)
        check_fits(page, "the game window after a won game")
        with open(os.path.join(out, "phone-360x740.png"), "wb") as shot:
            shot.write(browser.driver.get_screenshot_as_png())


CASES = {
    "games": case_games,
    "agreement": agreement.case_agreement,
    "accessibility": access.case_accessibility,
    "schemes": schemes.case_schemes,
    "first_window": case_first_window,
    "offline": case_offline,
    "phone": case_phone,
    "performance": performance.case_performance,
}

if __name__ == "__main__":
    sys.exit(run_case(CASES, sys.argv))
