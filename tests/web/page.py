"""What the web page's tests share: the site served from a thread on 127.0.0.1,
Debian's Chromium driven by Selenium with real input, the page's observable state read
from the DOM in the same form as native_driver prints it, and the native driver itself.

The page is held to its contract: each window is an element named by its design name
(a <dialog> for the start and About windows), each control an element with
data-control="<index>", each menu item an element with data-menu="<index>", the live
region #anunci, the solution's message box <dialog id="missatge"> and, once the program
has ended, a button #torna that starts it again."""

import contextlib
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # nothing written into the source tree

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
SKIP = 77  # CTest's SKIP_RETURN_CODE for these tests

# Keys as the WebDriver protocol codes them (Selenium's Keys, without importing it
# before the case knows Selenium is there).
ENTER, TAB, END, SHIFT, ALT, ESCAPE = "\ue007", "\ue004", "\ue010", "\ue008", "\ue00a", "\ue00c"
F10, ARROW_RIGHT, ARROW_DOWN = "\ue03a", "\ue014", "\ue015"

# The windows, as the C interface numbers them, and their design names.
NO_WINDOW, START_WINDOW, GAME_WINDOW, ABOUT_WINDOW = 0, 1, 2, 3
WINDOW_IDS = {START_WINDOW: "frmInici", GAME_WINDOW: "FrmJoc", ABOUT_WINDOW: "frmacercade"}


class Failure(Exception):
    """A step of a case that did not go as it should."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls `probe` until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(interval)


# ---------------------------------------------------------------- the site


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves a folder as any plain web server would, with the WebAssembly type, and
    counts what it sends."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".mjs": "text/javascript", ".webmanifest": "application/manifest+json",
                      ".json": "application/json", ".svg": "image/svg+xml"}

    def log_message(self, *args):
        self.server.requests.append(self.path)

    def do_GET(self):
        # A file the site holds back is sent once the test releases it.
        if self.path.split("?")[0].lstrip("/") in self.server.held:
            self.server.release.wait(60)
        super().do_GET()


class Site:
    """A folder served over HTTP from a thread, on a free port of 127.0.0.1."""

    def __init__(self, folder, held=()):
        self.folder = folder
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.server.requests = []
        # The files sent only after release(): a slow network, for one file.
        self.server.held = set(held)
        self.server.release = threading.Event()
        self.server.daemon_threads = True
        # A browser that quits, or stops a load, breaks its connections: not a fault.
        self.server.handle_error = lambda request, address: None
        host, port = self.server.server_address
        self.url = f"http://{host}:{port}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def release(self):
        self.server.release.set()

    def stop(self):
        if self.server is not None:
            self.release()
            self.server.shutdown()
            self.server.server_close()
            self.server = None


# ---------------------------------------------------------------- the browser


def selenium_or_skip():
    """Selenium and Debian's Chromium, or the case is skipped with the reason."""
    try:
        import selenium  # noqa: F401
    except ImportError:
        print("SKIP: python3-selenium is missing (scripts/setup --tests installs it)")
        sys.exit(SKIP)
    for tool in (CHROMIUM, CHROMEDRIVER):
        if not os.access(tool, os.X_OK):
            print(f"SKIP: {tool} is missing (scripts/setup --tests installs chromium-driver)")
            sys.exit(SKIP)


class Browser:
    """Debian's Chromium, headless, with a fresh profile under `work`."""

    def __init__(self, work, width=1024, height=768):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        os.makedirs(work, exist_ok=True)
        self.profile = tempfile.mkdtemp(prefix="chromium-", dir=work)
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-extensions", "--mute-audio",
                     "--disable-features=Translate,MediaRouter,OptimizationHints",
                     "--force-color-profile=srgb", "--font-render-hinting=none",
                     "--hide-scrollbars", f"--window-size={width},{height}",
                     f"--user-data-dir={self.profile}"):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        # Chromium keeps crash settings and dconf's cache under the home: here, a home
        # of its own in the build tree.
        home = os.path.join(work, "home")
        env = {**os.environ, "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
               "XDG_CACHE_HOME": os.path.join(home, ".cache")}
        service = Service(CHROMEDRIVER, log_path=os.path.join(work, "chromedriver.log"), env=env)
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_script_timeout(30)

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def quit(self):
        with contextlib.suppress(Exception):
            self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)


def fix_seed(browser, seed):
    """Makes the page's one draw of a 64-bit seed give `seed`, before any script of the
    page runs: crypto.getRandomValues fills a BigUint64Array of one with it."""
    browser.cdp("Page.addScriptToEvaluateOnNewDocument", source="""
        (() => {
            const seed = BigInt("%d");
            const original = Crypto.prototype.getRandomValues;
            Crypto.prototype.getRandomValues = function (array) {
                if (array instanceof BigUint64Array && array.length === 1) {
                    array[0] = seed;
                    return array;
                }
                return original.call(this, array);
            };
        })();
    """ % seed)


# ---------------------------------------------------------------- the page's state


# Reads what the player sees, in native_driver's form. Texts as drawn: a button's
# caption without its access-key mark, a masked box's stars.
READ_STATE = r"""
const ids = arguments[0];
const shown = (e) => e && e.isConnected && !e.hidden && e.getClientRects().length > 0;
const torna = document.getElementById("torna");
let window = 0, root = null;
for (const [kind, id] of Object.entries(ids)) {
    const e = document.getElementById(id);
    if (!e) continue;
    if (e instanceof HTMLDialogElement ? e.open : shown(e)) {
        if (root === null || e instanceof HTMLDialogElement) { window = Number(kind); root = e; }
    }
}
const message = document.getElementById("missatge");
const state = {
    window: window,
    ended: !!shown(torna),
    message: message && message.open
        ? (document.getElementById("missatge-text") || message).textContent : null,
    heard: (globalThis.__heard || []).splice(0),
};
if (root === null) return state;
const caption = document.getElementById(root.getAttribute("aria-labelledby") || "");
state.caption = caption ? caption.textContent : null;
const controls = [];
for (const e of root.querySelectorAll("[data-control]")) {
    let text;
    if (e instanceof HTMLInputElement) text = e.value;
    else if (e.getAttribute("role") === "group")
        text = (e.querySelector(":scope > legend, :scope > .frame-caption") || e).textContent;
    else if (e.getAttribute("role") === "img" || e.getAttribute("role") === "separator") text = "";
    else text = e.textContent;
    const native = e instanceof HTMLButtonElement || e instanceof HTMLInputElement;
    controls[Number(e.dataset.control)] = {
        text: text,
        visible: !e.hidden,
        enabled: native ? !e.disabled : e.getAttribute("aria-disabled") !== "true",
        name: e.getAttribute("aria-label") || "",
        green: getComputedStyle(e).backgroundColor === "rgb(0, 255, 0)",
    };
}
state.controls = controls;
const active = document.activeElement;
const focused = active && root.contains(active) ? active.closest("[data-control]") : null;
state.focus = focused ? Number(focused.dataset.control) : -1;
state.focus_tag = active ? active.tagName + (active.id ? "#" + active.id : "") : null;
const menus = [];
for (const m of root.querySelectorAll("[data-menu]"))
    menus[Number(m.dataset.menu)] = {
        enabled: m.getAttribute("aria-disabled") !== "true",
        checked: m.getAttribute("aria-checked") === "true",
    };
state.menus = menus;
return state;
"""

# Keeps every text the live region takes, for READ_STATE to hand over.
LISTEN = r"""
const region = document.getElementById("anunci");
if (!region || globalThis.__listening) return !!region;
globalThis.__listening = true;
globalThis.__heard = [];
new MutationObserver(() => {
    const text = region.textContent.trim();
    if (text && text !== globalThis.__last) globalThis.__heard.push(text);
    globalThis.__last = text;
}).observe(region, { childList: true, subtree: true, characterData: true });
return true;
"""

# Resolves once the page has drawn two frames: whatever an input changed is painted. A
# page whose tab is in the background (while the help's is in front) draws none: a
# second is enough for it.
TWO_FRAMES = r"""
const done = arguments[arguments.length - 1];
requestAnimationFrame(() => requestAnimationFrame(() => done(true)));
setTimeout(() => done(false), 1000);
"""


def plain_caption(text):
    """A caption as drawn: "&" marks the access key and "&&" is an ampersand."""
    return re.sub(r"&(.)", r"\1", text)


class Page:
    """The game's page in a browser, driven with real input."""

    def __init__(self, browser, url, seed=None):
        self.browser = browser
        self.driver = browser.driver
        self.url = url
        self.heard = []  # what the live region said since mark()
        self.heard_all = []  # ... since the page was opened
        if seed is not None:
            fix_seed(browser, seed)

    def open(self):
        self.heard, self.heard_all = [], []
        self.driver.get(self.url)
        self.wait_ready()

    def reload(self):
        self.driver.refresh()
        self.wait_ready()

    def wait_ready(self):
        """The start window open with the focus on a control, and the program running:
        what a key does is done at once."""
        wait_for("the start window with the focus on one of its controls",
                 lambda: self.state().get("focus", -1) >= 0, timeout=20)
        wait_for("the program running", lambda: self.running(), timeout=20)
        wait_for("the live region", lambda: self.browser.run(LISTEN))

    def running(self):
        """Whether the program's module runs the page, not the first window's state
        drawn while it loads."""
        return self.browser.run("return document.body.dataset.ready === 'true'")

    def state(self):
        """The page's state, with what the live region said since mark()."""
        state = self.browser.run(READ_STATE, {str(k): v for k, v in WINDOW_IDS.items()})
        self.heard += state["heard"]
        self.heard_all += state["heard"]
        state["heard"] = list(self.heard)
        return state

    def mark(self):
        """From here on, state() gives only what the live region says afterwards."""
        self.state()
        self.heard = []

    def settle(self):
        self.driver.execute_async_script(TWO_FRAMES)

    def element(self, css):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def control(self, index):
        """Control `index` of the open window."""
        window = self.state()["window"]
        return self.element(f"#{WINDOW_IDS[window]} [data-control='{index}']")

    def actions(self):
        from selenium.webdriver.common.action_chains import ActionChains
        return ActionChains(self.driver)

    def click(self, element):
        """A real mouse click (or a tap, under touch emulation) at its centre."""
        self.actions().move_to_element(element).click().perform()
        self.settle()

    def keys(self, *keys):
        """Real key presses, each down and up, to whatever has the focus."""
        chain = self.actions()
        for key in keys:
            chain.send_keys(key)
        chain.perform()
        self.settle()

    def chord(self, modifier, key):
        """A key pressed with a modifier held: Alt+S, Shift+Tab."""
        self.actions().key_down(modifier).send_keys(key).key_up(modifier).perform()
        self.settle()

    def choose_by_clicks(self, path):
        """Clicks through the menus to the item at the end of `path`, a list of menu
        indices from the menu bar's down."""
        for menu in path:
            item = self.element(f"[data-menu='{menu}']")
            wait_for(f"menu item {menu} to show", item.is_displayed, timeout=5)
            self.click(item)


# ---------------------------------------------------------------- the native side


class Native:
    """native_driver running one program with `seed`: each action returns the state
    after it, parsed."""

    def __init__(self, driver, seed):
        self.process = subprocess.Popen([driver, str(seed)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)
        self.state = self._read()
        self.designs = {}
        self._keep_design()

    def _read(self):
        line = self.process.stdout.readline()
        check(line, "native_driver stopped")
        return json.loads(line)

    def _keep_design(self):
        if "design" in self.state:
            self.designs[self.state["window"]] = self.state["design"]

    def act(self, action):
        self.process.stdin.write(action + "\n")
        self.process.stdin.flush()
        self.state = self._read()
        self._keep_design()
        return self.state

    def design(self):
        return self.designs[self.state["window"]]

    def close(self):
        with contextlib.suppress(Exception):
            self.process.stdin.close()
        self.process.wait(timeout=10)


def hex_units(text):
    """A text as native_driver's edit takes it: its UTF-16 units in hex."""
    data = text.encode("utf-16-be")
    return data.hex()


def native_code(driver, seed):
    """The first code a game seeded with `seed` draws, leftmost digit first, as the
    native program's Solució shows it."""
    native = Native(driver, seed)
    try:
        native.act("click 1")  # Entrar
        native.act("click 0")  # INICI JOC
        messages = native.act("press 6")["messages"]  # Solució
    finally:
        native.close()
    check(len(messages) == 1, f"Solució shows {messages}")
    return messages[0]


# ---------------------------------------------------------------- running a case


def run_case(cases, argv):
    """cases.py CASE SITE_DIR NATIVE_DRIVER OUTPUT_DIR: runs one case, exits 0 when it
    passes, 1 with the failed step's message, 77 when the browser is missing."""
    name, site, driver, out = argv[1:5]
    check_site = os.path.join(site, "index.html")
    if not os.path.exists(check_site):
        print(f"FAIL: no site at {site} (build the target quilovanta_web)")
        return 1
    selenium_or_skip()
    os.makedirs(out, exist_ok=True)
    try:
        cases[name](site, driver, out)
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    print(f"PASS: {name}")
    return 0
