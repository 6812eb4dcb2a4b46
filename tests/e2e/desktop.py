"""Driving the built Quilovanta as a user does, inside the desktop that x_session.sh
sets up: real X input through xdotool and wmctrl, and what the windows show read back
through the accessibility bus, as a screen reader reads it.

Every wait polls with a bound; nothing sleeps for a fixed time to let the program
catch up. A step that does not happen in time fails with what was awaited."""

import os
import re
import subprocess
import sys
import time
import traceback

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    import pyatspi
except (ImportError, ValueError) as missing:  # the test packages are not installed
    print(f"desktop: {missing}; scripts/setup --tests installs python3-pyatspi", file=sys.stderr)
    sys.exit(77)

WAIT = 10.0  # seconds any one step may take
POLL = 0.05

START_TITLE = "Inici del QuilovAnta"
GAME_TITLE = "Quilovanta"
ABOUT_TITLE = "Acerca de QUILOV~1"
APPLICATION_TITLE = "QUILOV~1"


class StepFailed(AssertionError):
    pass


class Skipped(Exception):
    """A case that cannot run here (a tool it needs is missing)."""


def check(condition, message):
    if not condition:
        raise StepFailed(message)


def pump(seconds=0.0):
    """Lets the accessibility events that have arrived be delivered, for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(min(POLL, max(0.0, end - time.monotonic())))


def wait_for(what, probe, timeout=WAIT):
    """Calls `probe` until it returns something true, and returns that; fails after
    `timeout` seconds. Errors from the bus while a window comes and goes count as
    "not yet"."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except (GLib.Error, LookupError, AttributeError, TypeError) as error:
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise StepFailed(f"after {timeout:g} s still waiting for {what}{detail}")
        pump(POLL)


# ---------------------------------------------------------------- X input and windows


def run(*command, timeout=WAIT):
    result = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
    if result.returncode != 0:
        raise StepFailed(f"{' '.join(command)} failed: {result.stderr.strip()}")
    return result.stdout


def key(*keys):
    """Presses keys as the keyboard does (XTEST), into whatever has the focus."""
    run("xdotool", "key", "--delay", "40", *keys)


def type_text(text):
    run("xdotool", "type", "--delay", "60", text)


def click(x, y):
    run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")


def click_centre(accessible):
    x, y, w, h = extents(accessible)
    check(w > 0 and h > 0, f"{describe(accessible)} has no place on the screen to click")
    click(x + w // 2, y + h // 2)


def x_windows(pid, title):
    """The visible X windows titled exactly `title`: of process `pid`, or with `pid` None
    of any process (a program run through Wine is not the process that was started)."""
    by_process = ["--pid", str(pid)] if pid is not None else []
    result = subprocess.run(
        ["xdotool", "search", "--all", "--onlyvisible", *by_process, "--name",
         "^" + re.escape(title) + "$"],
        capture_output=True, text=True, timeout=WAIT)
    return [int(line) for line in result.stdout.split()]


def x_window(pid, title, timeout=WAIT):
    """The X window of process `pid` titled exactly `title`, once it is mapped."""
    return wait_for(f"an X window titled {title!r}", lambda: (x_windows(pid, title) or [None])[0],
                    timeout)


def client_size(window):
    """Width and height of the window's client area, as the X server has it."""
    out = run("xwininfo", "-id", str(window))
    width = int(re.search(r"Width: (\d+)", out).group(1))
    height = int(re.search(r"Height: (\d+)", out).group(1))
    return width, height


def activate(window):
    """Brings the window forward and waits until the window manager has given it the
    keyboard focus."""
    run("xdotool", "windowactivate", str(window))

    def active():
        # Until the window manager has made some window active, there is none to read.
        result = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True,
                                timeout=WAIT)
        return result.returncode == 0 and result.stdout.strip() == str(window)

    wait_for(f"window {window} to become active", active)


def close_from_title_bar(window):
    """What the title bar's close button does: asks the window manager to close the
    window, which sends the program WM_DELETE_WINDOW."""
    run("wmctrl", "-i", "-c", hex(window))


def screenshot(window, path):
    run("import", "-window", str(window), path, timeout=30)
    return path


# ---------------------------------------------------------------- the accessibility bus

# Roles are compared as AT-SPI's own values: the English names it gives them change
# between releases ("push button" became "button").
Role = Atspi.Role


def role(accessible):
    return accessible.get_role()


def role_name(kind):
    """A role's name, for messages."""
    return kind.value_nick.replace("-", " ")


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def has(accessible, state):
    return state in states(accessible)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def text(accessible):
    """What a text box holds."""
    return accessible.queryText().getText(0, -1)


def describe(accessible):
    try:
        return f"{role_name(role(accessible))} {accessible.name!r}"
    except GLib.Error:
        return "a vanished object"


def children(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(accessible):
    yield accessible
    for child in children(accessible):
        yield from walk(child)


def find_all(root, role=None, name=None, description=None, state=None):
    found = []
    for node in walk(root):
        if role is not None and node.get_role() != role:
            continue
        if name is not None and node.name != name:
            continue
        if description is not None and node.description != description:
            continue
        if state is not None and not has(node, state):
            continue
        found.append(node)
    return found


def find(root, **criteria):
    """The one object under `root` that matches; fails if there are none or several."""
    found = find_all(root, **criteria)
    check(len(found) == 1, f"expected one object with {criteria}, found {len(found)}")
    return found[0]


def focused(root):
    """The object under `root` that has the keyboard focus, or None."""
    found = [n for n in walk(root) if has(n, "focused") and role(n) != Role.PANEL]
    return found[-1] if found else None


class Program:
    """The built program, started as a user starts it, and watched until it ends.
    Used in a `with` block: whatever happens, it does not outlive the block. Its output
    goes to the log; with `error_output`, its error output goes to that file instead.
    `arguments` follow the executable (a program run through another, such as Wine)."""

    # Every file a program of this case wrote its error output to, for the report of a
    # failing case.
    error_files = []

    def __init__(self, executable, environment=None, error_output=None, arguments=()):
        self.executable = executable
        self.arguments = list(arguments)
        self.environment = dict(os.environ)
        self.environment.update(environment or {})
        self.error_output = error_output
        if error_output:
            Program.error_files.append(error_output)
        self.process = None
        self._app = None

    def __enter__(self):
        self.log = open(os.environ.get("QUILOVANTA_E2E_LOG", os.devnull), "a")
        self.errors = open(self.error_output, "w") if self.error_output else None
        self.process = subprocess.Popen([self.executable, *self.arguments], env=self.environment,
                                        stdout=self.log,
                                        stderr=self.errors or subprocess.STDOUT)
        return self

    def __exit__(self, *error):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=WAIT)
        self.log.close()
        if self.errors:
            self.errors.close()
        return False

    @property
    def pid(self):
        return self.process.pid

    def app(self):
        """The program's application object on the accessibility bus. Properties are
        read afresh from the program every time, not from a cache."""
        if self._app is None:
            def registered():
                self.check_running()
                for app in pyatspi.Registry.getDesktop(0):
                    if app is not None and app.get_process_id() == self.pid:
                        return app
                return None

            # The first start on a fresh machine may also build the font cache.
            self._app = wait_for("the program on the accessibility bus", registered, 2 * WAIT)
            self._app.set_cache_mask(Atspi.Cache.NONE)
        return self._app

    def windows(self):
        return [w for w in children(self.app()) if has(w, "showing")]

    def window(self, title, timeout=WAIT):
        """The program's showing window titled `title`, once it is there."""
        def shown():
            self.check_running()
            matches = [w for w in self.windows() if w.name == title]
            return matches[0] if matches else None

        return wait_for(f"the window {title!r}", shown, timeout)

    def titles(self):
        return sorted(w.name for w in self.windows())

    def wait_gone(self, title):
        wait_for(f"the window {title!r} to go", lambda: title not in self.titles())

    def check_running(self):
        status = self.process.poll()
        check(status is None, f"the program ended unexpectedly with status {status}")

    def wait_exit(self, timeout=WAIT):
        """Waits for the program to end by itself and returns its exit status; a
        program that has not ended in time is killed and the step fails."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise StepFailed(f"the program was still running {timeout:g} s later")

    def expect_exit_zero(self):
        status = self.wait_exit()
        check(status == 0, f"the program ended with status {status}, not 0")


class EventLog:
    """Accessibility events of the program as a screen reader receives them: focus,
    name and text changes, in the order they arrive."""

    TYPES = ("object:state-changed:focused", "object:property-change:accessible-name",
             "object:text-changed", "object:state-changed:showing", "object:announcement")

    def __init__(self, pid):
        self.pid = pid
        self.events = []
        self.errors = []

    def __enter__(self):
        for event_type in self.TYPES:
            pyatspi.Registry.registerEventListener(self._heard, event_type)
        return self

    def __exit__(self, *error):
        for event_type in self.TYPES:
            pyatspi.Registry.deregisterEventListener(self._heard, event_type)
        return False

    def _heard(self, event):
        try:
            source = event.source
            if source.get_process_id() != self.pid:
                return
            self.events.append((event.type, role(source), source.name or "",
                                source.description or "", event.detail1, event.any_data))
        except GLib.Error as error:  # the object went away before it could be asked
            self.errors.append(f"{event.type}: {error}")

    def clear(self):
        pump()
        self.events.clear()

    def matching(self, type_prefix, description=None, name=None, data=None):
        pump()
        return [e for e in self.events
                if e[0].startswith(type_prefix)
                and (description is None or e[3] == description)
                and (name is None or e[2] == name)
                and (data is None or e[5] == data)]

    def wait_for(self, what, type_prefix, description=None, name=None, data=None):
        try:
            return wait_for(what, lambda: self.matching(type_prefix, description, name, data))
        except StepFailed as failure:
            recent = "\n  ".join(repr(e) for e in self.events[-12:])
            errors = "\n  ".join(self.errors[-5:])
            raise StepFailed(f"{failure}; the last events heard:\n  {recent}"
                             + (f"\nerrors:\n  {errors}" if errors else "")) from None


    def wait_for_news(self, news):
        """News that no focus move carries, as it reaches the bus from the program's
        notification object: with Qt 6.8 or later announced; with an older Qt, the
        object shown with the news as its name. Returns those events."""
        if ANNOUNCES:
            heard = self.wait_for(f"the announcement {news!r}", "object:announcement",
                                  data=news)
        else:
            heard = [e for e in self.wait_for(f"a notification shown as {news!r}",
                                              "object:state-changed:showing", name=news)
                     if e[4] == 1]
        check(heard and all(e[1] == Role.NOTIFICATION for e in heard),
              f"{news!r} came from {heard}")
        return heard


# The Qt the program was built with, as the build names it; Qt 6.8 and later announce
# news as such (see wait_for_news).
QT_VERSION = tuple(int(part) for part in
                   os.environ.get("QUILOVANTA_QT_VERSION", "6.4").split(".")[:2])
ANNOUNCES = QT_VERSION >= (6, 8)


# The first line of a sanitizer's report: "==1234==ERROR: LeakSanitizer: ...", or
# UndefinedBehaviorSanitizer's "file.cpp:12:5: runtime error: ...".
SANITIZER_REPORT = re.compile(r"^==\d+==ERROR: |^\S+:\d+:\d+: runtime error: ", re.MULTILINE)


def explaining_part(errors, lines=40):
    """What of a program's error output explains a failure: a sanitizer's report when
    there is one, from its first line on, else the last `lines` lines."""
    report = SANITIZER_REPORT.search(errors)
    if report:
        return errors[report.start():][:6000]
    return "\n".join(errors.splitlines()[-lines:])


def run_case(label, out, body):
    """Runs one case's body and reports it: 0 when it passes, 1 when a step fails (with
    the end of the program's output), 77 when it cannot run here."""
    os.makedirs(out, exist_ok=True)
    log = os.environ.get("QUILOVANTA_E2E_LOG")
    if log:
        open(log, "w").close()
    began = time.monotonic()
    try:
        body()
    except Skipped as reason:
        print(f"SKIP {label}: {reason}")
        return 77
    except StepFailed as failure:
        traceback.print_exc()
        if log and os.path.exists(log):
            with open(log, errors="replace") as output:
                print("--- the program's output\n" + output.read()[-4000:], file=sys.stderr)
        for path in dict.fromkeys(Program.error_files):
            if os.path.exists(path):
                with open(path, errors="replace") as errors:
                    print(f"--- the program's error output ({path})\n"
                          + explaining_part(errors.read()), file=sys.stderr)
        print(f"FAIL {label}: {failure}", file=sys.stderr)
        return 1
    print(f"PASS {label} in {time.monotonic() - began:.1f} s")
    return 0
