"""The page against the behaviour run natively: the same seeded sequences of actions,
driven in the page with real clicks and keys and through native_driver, must leave the
same observable state after every action: the open window, its caption, every
control's text, shown, enabled, accessible name and green of an exactly placed digit,
the focus, every menu item's
enabled state and check mark, what was announced and the message box."""

import random

from game import GAME_WINDOW, MNUINSTRUCCIONS, session
from page import ALT, END, ENTER, ESCAPE, SHIFT, TAB, Failure, Native, check, hex_units, plain_caption

# Each seed with the actions its sequence opens with; the last seed is near 2^64, for
# the seed's high bits. Easy mode is chosen in one, so that green boxes are compared.
SEEDS = ((7, []), (20261214, ["click CmdEntrar", "choose MNUFACIL", "choose numero(10)"]),
         (18446744073709551557, []))
ACTIONS = 120  # a sequence's length, unless the program ends before
# What ends the program or leaves the game window: only in a sequence's last quarter,
# so that most of it is spent in games.
LEAVING = {"Cmdno", "CmdSortir", "MNUEND", "MNUREFERENT", "cmdOK"}

BUTTON, TEXT_BOX, FRAME = 1, 2, 3
GREEN = 5  # the behaviour's colour of an exactly placed digit's box


def can_hold_focus(state, design, control):
    """Shown and enabled, with every frame around it, and in the focus order."""
    if design["controls"][control]["tab_index"] < 0:
        return False
    c = control
    while c >= 0:
        if not (state["controls"][c]["visible"] and state["controls"][c]["enabled"]):
            return False
        c = design["controls"][c]["parent"]
    return True


def tab_stays_inside(state, design, forward):
    """Whether Tab from the focused control reaches another without going round the
    end of the focus order. Past the end the page lets the focus leave the game window
    for the browser, where the desktop goes round: such a Tab is not compared."""
    here = design["controls"][state["focus"]]["tab_index"]
    for c, control in enumerate(design["controls"]):
        index = control["tab_index"]
        if c != state["focus"] and can_hold_focus(state, design, c) and (
                index > here if forward else 0 <= index < here):
            return True
    return False


def menu_path(design, menu):
    path = []
    while menu >= 0:
        path.insert(0, menu)
        menu = design["menus"][menu]["parent"]
    return path


def choices(state, design, window, late):
    """Every action that can be taken now, with a weight: (weight, description, what
    the page does, the native action, the control or menu it acts on)."""
    return [c for c in every_choice(state, design, window)
            if late or c[4] not in LEAVING]


def every_choice(state, design, window):
    found = []
    controls = design["controls"]
    for c, control in enumerate(controls):
        if control["kind"] in (BUTTON, TEXT_BOX) and can_hold_focus(state, design, c):
            button = control["kind"] == BUTTON
            name = control["name"]
            found.append((6 if button else 1, f"click {name}",
                          lambda page, c=c: page.click(page.control(c)),
                          f"click {c}" if button else f"focus {c}", name))
    focus = state["focus"]
    if focus >= 0 and controls[focus]["kind"] == TEXT_BOX:
        # In an open row mostly digits, so that games are played to their end.
        row = 4 if controls[focus]["name"].startswith("Txtjugada") else 1
        for character, weight in [(d, 2) for d in "0123456789"] + [("a", 1)]:
            weight *= row
            # End first: the caret after the text, wherever a click left it.
            found.append((weight, f"type {character!r} into {controls[focus]['name']}",
                          lambda page, ch=character: page.keys(END, ch),
                          f"type {focus} {hex_units(character)}", None))
    if focus >= 0 and controls[focus]["kind"] == BUTTON:
        found.append((2, f"Enter on {controls[focus]['name']}",
                       lambda page: page.keys(ENTER), f"press {focus}", controls[focus]["name"]))
    if focus >= 0:
        dialog = window != GAME_WINDOW
        if dialog or tab_stays_inside(state, design, True):
            found.append((2, "Tab", lambda page: page.keys(TAB), "tab", None))
        if dialog or tab_stays_inside(state, design, False):
            found.append((1, "Shift+Tab", lambda page: page.chord(SHIFT, TAB), "backtab", None))
    found += access_keys(state, design)
    action = escape(state, design)
    found.append((1, "Esc", lambda page: page.keys(ESCAPE), action,
                  None if action == "nothing" else design["controls"][int(action.split()[1])]["name"]))
    items = []
    for m, menu in enumerate(design["menus"]):
        path = menu_path(design, m)
        # The help opens a page of its own, not the window's business here.
        if menu["submenu"] or m == MNUINSTRUCCIONS:
            continue
        if all(state["menus"][p]["enabled"] for p in path[:-1]):
            items.append((f"choose {menu['name']}",
                          lambda page, path=path: page.choose_by_clicks(path), f"choose {m}",
                          menu["name"]))
    # The menus together weigh as much as a button or two.
    found += [(8 / len(items), *item) for item in items]
    return found


def escape(state, design):
    """Esc clicks the window's cancel button, where it has one the player can reach;
    elsewhere it does nothing, a dialog's included."""
    for c, control in enumerate(design["controls"]):
        if control["cancel"] and can_hold_focus(state, design, c):
            return f"press {c}"
    return "nothing"


def access_keys(state, design):
    """Alt and a button's access letter, where one shown, enabled button has that
    letter: the click alone, the focus staying where it is. (Where two share it, the
    desktop moves the focus between them and clicks none.)"""
    letters = {}
    for c, control in enumerate(design["controls"]):
        text = state["controls"][c]["text"]
        if control["kind"] == BUTTON and can_hold_focus(state, design, c) and "&" in text[:-1]:
            letter = text[text.index("&") + 1].lower()
            if letter != "&":
                letters.setdefault(letter, []).append(c)
    return [(1, f"Alt+{letter.upper()}", lambda page, letter=letter: page.chord(ALT, letter),
             f"press {buttons[0]}", design["controls"][buttons[0]]["name"])
            for letter, buttons in letters.items() if len(buttons) == 1]


def expected_from(native_state, design):
    """The native state in the page's terms: captions as drawn."""
    expected = {"window": native_state["window"]}
    if native_state["window"]:
        expected["caption"] = native_state["caption"]
        expected["controls"] = [
            {"text": plain_caption(c["text"]) if d["kind"] in (BUTTON, FRAME) else c["text"],
             "visible": c["visible"], "enabled": c["enabled"], "name": c["name"],
             "green": c["back"] == GREEN}
            for c, d in zip(native_state["controls"], design["controls"])]
        expected["focus"] = native_state["focus"]
        expected["menus"] = native_state["menus"]
    expected["heard"] = [text.strip() for text in native_state["announced"]]
    expected["message"] = native_state["messages"][-1] if native_state["messages"] else None
    return expected


def differences(expected, got, design):
    found = []
    for key in ("window", "caption", "focus", "heard", "message"):
        # Over the window the message box holds the focus; the window's comes back after.
        if key == "focus" and expected["message"] is not None:
            continue
        if key in expected and expected[key] != got.get(key):
            found.append(f"{key}: expected {expected[key]!r}, the page has {got.get(key)!r}"
                         + (f" ({got.get('focus_tag')})" if key == "focus" else ""))
    if "controls" in expected:
        controls = got.get("controls") or []
        for c, want in enumerate(expected["controls"]):
            have = controls[c] if c < len(controls) else None
            name = design["controls"][c]["name"]
            if have is None:
                found.append(f"{name}: not in the page")
                continue
            for field in ("text", "visible", "enabled", "name", "green"):
                if want[field] != have[field]:
                    found.append(f"{name} {field}: expected {want[field]!r}, the page has "
                                 f"{have[field]!r}")
        menus = got.get("menus") or []
        for m, want in enumerate(expected["menus"]):
            have = menus[m] if m < len(menus) else None
            name = design["menus"][m]["name"]
            if have != want:
                found.append(f"menu {name}: expected {want}, the page has {have}")
    return found


def compare(page, native, history):
    got = page.state()
    design = native.design() if native.state["window"] else None
    found = differences(expected_from(native.state, design), got, design)
    if found:
        raise Failure("the page and the native behaviour part after:\n  "
                      + "\n  ".join(history[-12:]) + "\n" + "\n".join(found[:20]))


def play_sequence(page, native, seed, opening):
    rng = random.Random(seed)
    history = [f"seed {seed}: the program starts"]
    actions = ends = greens = 0
    page.open()
    compare(page, native, history)
    for step in range(ACTIONS):
        window = native.state["window"]
        options = choices(native.state, native.design(), window, step >= ACTIONS * 3 // 4)
        if step < len(opening):
            options = [o for o in options if o[1] == opening[step]]
            check(options, f"the opening's {opening[step]} cannot be taken")
        _, description, on_page, native_action, _ = rng.choices(
            options, weights=[o[0] for o in options])[0]
        history.append(f"{step + 1}. {description}")
        actions += 1
        page.mark()
        on_page(page)
        native.act(native_action)
        page.settle()
        compare(page, native, history)
        ends += len(native.state["announced"])
        greens += any(c["back"] == GREEN for c in native.state.get("controls", []))
        if native.state["messages"]:
            history.append("   Enter on the message box's OK")
            page.mark()
            page.keys(ENTER)
            native.state = {**native.state, "messages": [], "announced": []}
            compare(page, native, history)
        if native.state["window"] == 0:
            break
    return history, actions, ends, greens


def case_agreement(site, driver, out):
    """Three seeded sequences of clicks, keys and menu choices: the page and the native
    behaviour in the same state after every action."""
    steps = games = green = 0
    for seed, opening in SEEDS:
        native = Native(driver, seed)
        try:
            with session(out, seed, folder=site) as (_, _browser, page):
                history, actions, ends, greens = play_sequence(page, native, seed, opening)
        finally:
            native.close()
        steps += actions
        games += ends
        green += greens
        print(f"seed {seed}: {actions} actions agree, {ends} game(s) ended, {greens} with green "
              f"boxes; the last: {history[-1]}")
    check(steps >= len(SEEDS) * 20, f"only {steps} actions compared")
    check(games >= 2, f"only {games} game(s) played to their end")
    check(green, "no box was ever green")
