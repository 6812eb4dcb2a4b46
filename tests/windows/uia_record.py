"""The record that the stand-in uiautomationcore.dll (uia_recorder/) writes while the
game runs under Wine, read back: its events, and the walks of a window's UI Automation
tree that uia_ask.exe asks for. The format is described in uia_recorder.cpp."""

import os
import re
import subprocess

from desktop import WAIT, StepFailed, wait_for

FIELD = re.compile(r'(\w+)=("(?:[^"\\]|\\.)*"|\S+)')


def unquoted(value):
    if not value.startswith('"'):
        return value
    return re.sub(r'\\(.)', lambda m: "\n" if m.group(1) == "n" else m.group(1), value[1:-1])


class Element:
    """One UI Automation element as the record describes it."""

    def __init__(self, text):
        control_type, _, rest = text.partition(" ")
        self.control_type = control_type
        self.fields = {k: unquoted(v) for k, v in FIELD.findall(rest)}
        self.name = self.fields.get("name")
        self.description = self.fields.get("description")
        self.focused = self.fields.get("focused") == "true"
        self.password = self.fields.get("password") == "true"
        self.value = self.fields.get("value")  # None: no Value pattern
        self.toggle = self.fields.get("toggle")  # None: no Toggle pattern
        self.text = text

    def __repr__(self):
        return self.text


class Event:
    def __init__(self, number, line):
        head, _, element = line.partition(" | ")
        _, ms, kind, *details = head.split(" ", 3)
        self.number = number  # the line's place in the record
        self.ms = int(ms)
        self.kind = kind
        self.fields = {k: unquoted(v) for k, v in FIELD.findall(details[0] if details else "")}
        self.element = Element(element)
        self.line = line

    def __repr__(self):
        return self.line


class Record:
    """The record file, read from the start each time: `mark()` is a place in it,
    `events(since)` the events after a mark."""

    def __init__(self, path):
        self.path = path
        if os.path.exists(path):
            os.remove(path)

    def lines(self):
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8") as f:
            text = f.read()
        return text.split("\n")[:-1]  # a line is whole once its end is written

    def mark(self):
        return len(self.lines())

    def events(self, since=0, until=None):
        return [Event(n, line) for n, line in enumerate(self.lines()[since:until], start=since)
                if line.startswith("event ")]

    def loaded(self):
        return any(line.startswith("loaded ") for line in self.lines())

    def text(self, since=0, until=None):
        return "\n".join(self.lines()[since:until])

    def wait_event(self, what, since, probe, timeout=WAIT):
        """The first event after `since` for which `probe` holds."""
        found = []

        def seen():
            found[:] = [e for e in self.events(since) if probe(e)]
            return bool(found)

        try:
            wait_for(what, seen, timeout)
        except StepFailed as failure:
            raise StepFailed(f"{failure}; the events were:\n  " +
                             "\n  ".join(map(str, self.events(since)[-40:]))) from None
        return found[0]

    def tree(self, wine_run, ask, title):
        """A fresh walk of the window titled `title`: its elements with their depths."""
        since = self.mark()
        result = subprocess.run([wine_run, ask, title], capture_output=True, text=True,
                                timeout=60)
        if result.returncode != 0:
            raise StepFailed(f"uia_ask.exe {title!r} ended with {result.returncode}: "
                             f"{result.stderr[-800:]}")
        lines = self.lines()[since:]
        begin = next((n for n, line in enumerate(lines)
                      if line == f'tree begin title="{title}"'), None)
        if begin is None:
            raise StepFailed(f"no walk of {title!r} in the record")
        nodes = []
        for line in lines[begin + 1:]:
            if line.startswith("tree end"):
                return nodes
            if line.startswith("node "):
                depth, _, element = line[len("node "):].partition(" | ")
                nodes.append((int(depth), Element(element)))
        raise StepFailed(f"the walk of {title!r} did not end")
