"""What a screen reader reads of the page, from Chromium's own accessibility tree
(Accessibility.getFullAXTree, which the system's screen readers are given): each
control's role and name as the behaviour names it, the code boxes exposing no digit
anywhere, the live region's words at a game's end; and axe-core's rules over each
window."""

import base64
import hashlib
import io
import json
import os
import ssl
import tarfile
import urllib.error
import urllib.request

from game import (CMDINICI, CMDSOLUCIO, CMDYES, MNUAJUDA, MNUDIFICULTAT, MNUJOC, MNUJUGADES,
                  MNUREFERENT, enter_game, leave_menus,
                  first_box, missing_digits, session, start_game, txtnum, type_row, wait_focus)
from page import ABOUT_WINDOW, ENTER, Failure, Native, check, native_code, plain_caption, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
CACHE = os.path.join(os.path.expanduser("~"), ".cache", "quilovanta")

# The roles Chromium gives each kind of control, by the design's kind: buttons, boxes
# and frames (named by their caption).
ROLES = {1: {"button"}, 2: {"textbox"}, 3: {"group"}}


def ax_nodes(browser):
    return browser.cdp("Accessibility.getFullAXTree")["nodes"]


def value(node, key):
    return (node.get(key) or {}).get("value")


def ax_by_dom(browser):
    """The accessibility tree's nodes that are not ignored, by the DOM id of their
    element; and all its nodes."""
    nodes = ax_nodes(browser)
    by_backend = {n.get("backendDOMNodeId"): n for n in nodes if not n.get("ignored")}
    result = {}
    for element_id in browser.run("return [...document.querySelectorAll('[id]')].map((e) => e.id)"):
        backend = backend_node(browser, f"[id={json.dumps(element_id)}]")
        if backend in by_backend:
            result[element_id] = by_backend[backend]
    return result, nodes


def element_ids(native):
    """The page's element id of each control: its design name, "(" as "-", ")" dropped."""
    return [c["name"].replace("(", "-").replace(")", "") for c in native.design()["controls"]]


def check_controls(browser, native, faults):
    """Every shown button and box has the role of its kind and the behaviour's
    accessible name (a button's, its caption as drawn), and its description."""
    ids = element_ids(native)
    design = native.design()["controls"]
    tree, _ = ax_by_dom(browser)
    for c, control in enumerate(design):
        state = native.state["controls"][c]
        if control["kind"] not in ROLES or not state["visible"]:
            continue
        node = tree.get(ids[c])
        if node is None:
            faults.append(f"{ids[c]}: not in the accessibility tree")
            continue
        role = value(node, "role")
        if role not in ROLES[control["kind"]]:
            faults.append(f"{ids[c]}: role {role}, not {ROLES[control['kind']]}")
        want = state["name"] or plain_caption(state["text"])
        if value(node, "name") != want:
            faults.append(f"{ids[c]}: named {value(node, 'name')!r}, not {want!r}")
    check_menus(browser, native, faults)


def check_menus(browser, native, faults):
    """Every menu item in sight (the bar's, and those of the menus open): a menu item,
    or a checkable one bearing the behaviour's check mark, named by its caption,
    disabled where the behaviour's is."""
    menus = native.design()["menus"]
    tree = {n["backendDOMNodeId"]: n for n in ax_nodes(browser)
            if n.get("backendDOMNodeId") is not None and not n.get("ignored")}
    for m, design in enumerate(menus):
        node = tree.get(backend_node(browser, f"[data-menu='{m}']"))
        if node is None:
            if design["parent"] < 0:
                faults.append(f"menu {design['name']}: not in the accessibility tree")
            continue  # in a menu that is closed
        state = native.state["menus"][m]
        role = value(node, "role")
        want = "menuitemcheckbox" if design["checkable"] else "menuitem"
        properties = {p["name"]: value(p, "value") for p in node.get("properties", [])}
        if role != want:
            faults.append(f"menu {design['name']}: role {role}, not {want}")
        if value(node, "name") != plain_caption(design["caption"]):
            faults.append(f"menu {design['name']}: named {value(node, 'name')!r}")
        if bool(properties.get("disabled")) == state["enabled"]:
            faults.append(f"menu {design['name']}: disabled {properties.get('disabled')}, "
                          f"enabled natively {state['enabled']}")
        if design["checkable"] and (properties.get("checked") == "true") != state["checked"]:
            faults.append(f"menu {design['name']}: checked {properties.get('checked')!r}, "
                          f"natively {state['checked']}")


def backend_node(browser, css):
    """The DevTools backend id of the element `css` finds, by which the accessibility
    tree names it."""
    found = browser.cdp("Runtime.evaluate", expression=f"document.querySelector({json.dumps(css)})")
    if "objectId" not in found["result"]:
        return None
    return browser.cdp("DOM.describeNode", objectId=found["result"]["objectId"])["node"]["backendNodeId"]


def exposed_texts(nodes):
    """Every text the tree gives a reader: names, values, descriptions."""
    for node in nodes:
        for key in ("name", "value", "description"):
            if value(node, key):
                yield str(value(node, key))


def check_code_hidden(browser, native, code, faults, when):
    """The code appears nowhere: not in the markup, not in a box's value, not in the
    tree; the code boxes' own subtree and attributes hold no digit."""
    html = browser.run("return document.documentElement.outerHTML")
    if code in html:
        faults.append(f"{when}: the markup holds the code {code}")
    values = browser.run("return [...document.querySelectorAll('input')].map((e) => e.value)")
    leaked = [v for v in values if any(d in v for d in code)]
    if leaked:
        faults.append(f"{when}: boxes hold the code's digits: {leaked}")
    ids = element_ids(native)
    for i in range(4):
        # What could carry a text: the content, a value, and every attribute but the
        # element's own names and states (its accessible name, which names the box's
        # place, is held to the behaviour's by check_controls).
        inside = browser.run("""
            const box = document.getElementById(arguments[0]);
            const structural = ['id', 'data-control', 'style', 'class', 'tabindex', 'role',
                                'aria-label', 'aria-labelledby', 'aria-describedby',
                                'aria-disabled', 'aria-hidden', 'aria-readonly', 'inputmode',
                                'hidden'];
            const texts = [box.textContent, box.value || ""];
            for (const e of [box, ...box.querySelectorAll('*')])
                for (const a of e.attributes)
                    if (!structural.includes(a.name)) texts.push(a.name + '=' + a.value);
            return texts.join(' ');
        """, ids[txtnum(i)])
        if any(ch.isdigit() for ch in inside):
            faults.append(f"{when}: code box {ids[txtnum(i)]} holds a digit: {inside!r}")
    tree, nodes = ax_by_dom(browser)
    texts = list(exposed_texts(nodes))
    if any(code in t for t in texts):
        faults.append(f"{when}: the accessibility tree says the code {code}")
    for i in range(4):
        node = tree.get(ids[txtnum(i)])
        said = [str(value(node, k)) for k in ("value",) if node and value(node, k)]
        if any(ch.isdigit() for t in said for ch in t):
            faults.append(f"{when}: code box {ids[txtnum(i)]} has the value {said}")


def live_region(nodes):
    """The text of the live region's node, as the tree has it."""
    for node in nodes:
        live = [p for p in node.get("properties", []) if p["name"] == "live"]
        if live and value(live[0], "value") in ("assertive", "polite"):
            if value(node, "role") in ("status", "alert", "log", "generic"):
                names = [value(n, "name") for n in nodes
                         if n.get("parentId") == node["nodeId"] and value(n, "name")]
                return value(node, "name") or " ".join(names)
    return None


# ---------------------------------------------------------------- axe-core


def fetch(url):
    """The bytes at `url`. A machine whose HTTPS goes through a proxy with a certificate
    of its own that the system does not know (a fresh build machine behind one) is
    fetched from without checking the certificate: what is fetched is trusted only once
    its sha512 matches the lock's, whoever sent it."""
    try:
        with urllib.request.urlopen(url, timeout=120) as response:
            return response.read()
    except urllib.error.URLError as error:
        if not isinstance(error.reason, ssl.SSLCertVerificationError):
            raise
    with urllib.request.urlopen(url, timeout=120,
                                context=ssl._create_unverified_context()) as response:
        return response.read()


def axe_source():
    """axe.min.js of the version the lock file pins, fetched once from the npm registry
    into the cache and checked against the lock's sha512 before it is used."""
    with open(os.path.join(HERE, "axe-core.lock.json")) as lock_file:
        lock = json.load(lock_file)
    tarball = os.path.join(CACHE, f"axe-core-{lock['version']}.tgz")
    if not os.path.exists(tarball):
        # The registry's own address of the package's tarball; no npm needed for one file.
        url = f"https://registry.npmjs.org/axe-core/-/axe-core-{lock['version']}.tgz"
        os.makedirs(CACHE, exist_ok=True)
        try:
            data = fetch(url)
        except OSError as error:
            raise Failure(f"axe-core {lock['version']} is not in {CACHE} and {url} "
                          f"could not be fetched: {error}") from error
        partial = tarball + ".part"
        with open(partial, "wb") as f:
            f.write(data)
        os.replace(partial, tarball)
    with open(tarball, "rb") as f:
        data = f.read()
    integrity = "sha512-" + base64.b64encode(hashlib.sha512(data).digest()).decode()
    if integrity != lock["integrity"]:
        os.remove(tarball)
        raise Failure(f"axe-core {lock['version']}: the tarball's sha512 is {integrity}, "
                      f"not the lock's {lock['integrity']}")
    with tarfile.open(fileobj=io.BytesIO(data)) as archive:
        return archive.extractfile("package/axe.min.js").read().decode()


# What axe-core reports and is kept: in the light scheme the design's own colours stay
# exactly as they are, though its red reminder and its blue and red counts read under
# 4.5:1 on the window's grey (other schemes raise them; see the schemes case).
KEPT = {("color-contrast", target) for target in
        ["#Lblrecordatori"] + [f"#{n}-{k}" for n in ("Lblmorts", "Lblferits") for k in range(10)]}


def run_axe(browser, source, where, faults):
    browser.run(source)
    result = browser.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        axe.run(document, { resultTypes: ["violations"] })
            .then((r) => done(r.violations.map((v) => ({
                id: v.id, impact: v.impact, help: v.help,
                nodes: v.nodes.map((n) => n.target.join(" ")) }))))
            .catch((e) => done([{ id: "axe-error", help: String(e), nodes: [] }]));
    """)
    kept = 0
    for violation in result:
        nodes = [n for n in violation["nodes"] if (violation["id"], n) not in KEPT]
        kept += len(violation["nodes"]) - len(nodes)
        if nodes:
            faults.append(f"axe, {where}: {violation['id']} ({violation['impact']}): "
                          f"{violation['help']} at {nodes}")
    print(f"axe-core, {where}: {len(result)} rule(s) broken, {kept} element(s) kept as designed")


# ---------------------------------------------------------------- the case


def case_accessibility(site, driver, out):
    """The start window, a game played with its code hidden until Solució, its end
    heard from the live region, and the About window: roles and names from the
    accessibility tree, the code exposed nowhere, axe-core over each."""
    seed = 777
    faults = []
    source = axe_source()
    native = Native(driver, seed)
    try:
        with session(out, seed, folder=site) as (_, browser, page):
            page.open()
            check_controls(browser, native, faults)
            run_axe(browser, source, "the start window", faults)

            enter_game(page)
            native.act("press 1")
            # The settings' menus open, before a game locks them.
            page.choose_by_clicks([MNUJOC, MNUJUGADES])
            check_menus(browser, native, faults)
            page.choose_by_clicks([MNUDIFICULTAT])
            check_menus(browser, native, faults)
            leave_menus(page, CMDINICI, "INICI JOC")
            start_game(page)
            native.act("press 0")
            code = native_code(driver, seed)
            check_code_hidden(browser, native, code, faults, "in play before Solució")
            check_controls(browser, native, faults)
            run_axe(browser, source, "the game window in play", faults)

            miss = "".join(missing_digits(code)[:4])
            type_row(page, 1, miss)
            for digit in miss:
                native.act(f"type {native.state['focus']} {ord(digit):04x}")
            check_code_hidden(browser, native, code, faults, "after a scored row")
            check_controls(browser, native, faults)
            _, nodes = ax_by_dom(browser)
            focused = [n for n in nodes if any(p["name"] == "focused" and value(p, "value")
                                               for p in n.get("properties", []))]
            want = native.state["controls"][first_box(2)]["name"]
            check(focused and value(focused[-1], "name") == want,
                  f"row 2's first box is said as {[value(n, 'name') for n in focused]}, "
                  f"not {want!r}")
            print("The game window after a scored row, as the accessibility tree has it:")
            for line in outline(nodes):
                print("  " + line)

            type_row(page, 2, code)
            for digit in code:
                native.act(f"type {native.state['focus']} {ord(digit):04x}")
            wait_focus(page, CMDYES, "Si")
            said = native.state["announced"]
            check(said, "the native program announced nothing at the win")
            heard = wait_for("the live region's words",
                             lambda: live_region(ax_nodes(browser)) or None, timeout=5)
            check(heard == said[-1], f"the live region says {heard!r}, not {said[-1]!r}")
            check_controls(browser, native, faults)
            run_axe(browser, source, "the game window at the end of a game", faults)

            # "&Si" shares Solució's letter now: a click.
            page.click(page.control(CMDSOLUCIO))
            wait_for("the message box", lambda: page.state()["message"])
            run_axe(browser, source, "the solution's message box", faults)
            page.keys(ENTER)

            page.choose_by_clicks([MNUAJUDA, MNUREFERENT])
            native.act(f"choose {MNUREFERENT}")
            wait_for("the About window", lambda: page.state()["window"] == ABOUT_WINDOW)
            check_controls(browser, native, faults)
            run_axe(browser, source, "the About window", faults)
    finally:
        native.close()
    faults = list(dict.fromkeys(faults))  # each once, though seen in several states
    check(not faults, "accessibility faults:\n  " + "\n  ".join(faults))


def outline(nodes):
    """The tree as indented "role: name" lines, the ignored nodes left out."""
    by_id = {n["nodeId"]: n for n in nodes}
    lines = []

    def walk(node, depth):
        if not node.get("ignored"):
            role, name = value(node, "role"), value(node, "name")
            if role == "InlineTextBox":
                return  # the text's runs, said with the text itself
            if role not in ("none", "generic") or name:
                lines.append("  " * depth + f"{role}: {name!r}" if name else "  " * depth + role)
                depth += 1
        for child in node.get("childIds", []):
            if child in by_id:
                walk(by_id[child], depth)

    roots = [n for n in nodes if not n.get("parentId")]
    for root in roots:
        walk(root, 0)
    return lines
