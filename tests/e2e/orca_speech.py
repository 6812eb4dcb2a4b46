"""Debian's Orca screen reader, run inside the desktop that x_session.sh sets up, and
what it speaks, read from its debug log.

Orca speaks through speech-dispatcher and espeak-ng. Both get a home, configuration,
data and runtime folders of their own, so that they neither meet a screen reader or a
speech server already running for the same user nor leave anything behind; the sound
goes to ALSA's null device, since a test machine has no sound server (speech-dispatcher
would otherwise wait for PulseAudio and Orca would hang after "Screen reader on.").

Orca writes its debug log through a pseudo-terminal, which makes it flush every line
as it is written; a thread copies the lines into the log file and keeps the ones that
carry speech ("SPEECH OUTPUT: '...'")."""

import os
import re
import shutil
import signal
import subprocess
import threading
import time
import tty

from desktop import StepFailed, check

ORCA = "/usr/bin/orca"
SPEECH_DISPATCHER = "/usr/bin/speech-dispatcher"
ESPEAK_MODULE = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"
START_WAIT = 60.0  # Orca's first start on a fresh machine compiles its Python files
SPEECH_WAIT = 15.0

# "SPEECH OUTPUT: 'text'", then maybe " voice=name", then the voice's settings.
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\{.*\})?$")

SPEECHD_CONF = """\
# No sound server here: espeak-ng plays through ALSA, which writes to the null device.
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LogLevel 3
"""

ASOUNDRC = """\
pcm.!default { type null }
ctl.!default { type hw card 0 }
"""


def own_process_namespace():
    """Orca will not start while another Orca of the same user runs anywhere on the
    machine. Where the system allows it, it runs in a process namespace of its own,
    where it sees no other; elsewhere (a container without that right) it runs as is."""
    command = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    try:
        allowed = subprocess.run(command + ["true"], capture_output=True,
                                 timeout=10).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        allowed = False
    return command if allowed else []


def missing_tools():
    """The tools this needs that are not installed."""
    return [tool for tool in (ORCA, SPEECH_DISPATCHER, ESPEAK_MODULE)
            if not os.access(tool, os.X_OK)]


class Orca:
    """Orca and its speech server, started in a `with` block and stopped at its end.
    `spoken` lists everything Orca has said so far, in order."""

    def __init__(self, work, log_path):
        self.work = work
        self.log_path = log_path
        self.spoken = []
        self._lock = threading.Lock()
        self._processes = []
        self._reader = None
        self._terminal = None
        self._logs = None

    # ------------------------------------------------------------ start and stop

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *error):
        self._stop()
        return False

    def stop(self):
        """Stops Orca and its speech server before the end of the `with` block."""
        self._stop()

    def _folder(self, *parts):
        path = os.path.join(self.work, *parts)
        os.makedirs(path, exist_ok=True)
        return path

    def _start(self):
        shutil.rmtree(self.work, ignore_errors=True)
        home = self._folder("home")
        config = self._folder("config")
        speechd_config = self._folder("config", "speech-dispatcher")
        self._folder("config", "speech-dispatcher", "modules")
        runtime = os.environ["XDG_RUNTIME_DIR"]  # the desktop's own
        with open(os.path.join(speechd_config, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        open(os.path.join(speechd_config, "modules", "espeak-ng.conf"), "w").close()
        with open(os.path.join(home, ".asoundrc"), "w") as asoundrc:
            asoundrc.write(ASOUNDRC)
        socket = os.path.join(self._folder(runtime, "speech-dispatcher"), "speechd.sock")

        environment = dict(os.environ)
        environment.update({
            "HOME": home,
            "XDG_CONFIG_HOME": config,
            "XDG_DATA_HOME": self._folder("data"),
            "XDG_CACHE_HOME": self._folder("cache"),
            "SPEECHD_ADDRESS": f"unix_socket:{socket}",
            # Orca's own words ("push button", "checked") in English, whatever the
            # machine's language.
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        })
        environment.pop("LANGUAGE", None)
        logs = open(os.path.join(self.work, "processes.log"), "w")
        self._logs = logs

        # The speech server in the foreground, so that it is stopped with the test.
        self._spawn([SPEECH_DISPATCHER, "--run-single", "--timeout", "0",
                     "--config-dir", speechd_config, "--log-dir", self._folder("speechd"),
                     "--communication-method", "unix_socket", "--socket-path", socket],
                    environment, logs)
        deadline = time.monotonic() + START_WAIT
        while not os.path.exists(socket):
            self._check_alive()
            check(time.monotonic() < deadline, "speech-dispatcher did not open its socket")
            time.sleep(0.05)

        # The terminal stays open here until Orca has ended: a terminal that nobody
        # holds open goes away.
        master, self._terminal = os.openpty()
        terminal = self._terminal
        tty.setraw(terminal)  # lines pass through unchanged
        self._reader = threading.Thread(target=self._read, args=(master,), daemon=True)
        self._reader.start()
        self._spawn(own_process_namespace() + [ORCA, "--user-prefs", self._folder("orca"),
                                               "--debug-file", os.ttyname(terminal)],
                    environment, logs)
        self.wait_for('"Screen reader on."', lambda said: said == "Screen reader on.", since=0,
                      timeout=START_WAIT)

    def _spawn(self, command, environment, logs):
        process = subprocess.Popen(command, env=environment, stdout=logs,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   start_new_session=True)
        self._processes.append(process)
        return process

    def _check_alive(self):
        for process in self._processes:
            status = process.poll()
            check(status is None, f"{process.args[0]} ended with status {status}; see "
                  f"{os.path.join(self.work, 'processes.log')}")

    def _stop(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait(timeout=5)
            try:  # what the process started in its own session goes with it
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self._processes = []
        if self._terminal is not None:
            os.close(self._terminal)  # the reader now meets the end of the log
            self._terminal = None
        if self._reader is not None:
            self._reader.join(timeout=5)
        if self._logs is not None:
            self._logs.close()
            self._logs = None

    def _read(self, master):
        pending = b""
        with open(self.log_path, "wb") as log:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:  # every writer has gone
                    break
                if not chunk:
                    break
                log.write(chunk)
                log.flush()
                pending += chunk
                *lines, pending = pending.split(b"\n")
                for line in lines:
                    match = SPEECH_LINE.search(line.decode("utf-8", "replace"))
                    if match:
                        with self._lock:
                            self.spoken.append(match.group(1).strip())
        os.close(master)

    # ------------------------------------------------------------ what was said

    def mark(self):
        """A place in what has been said: what is said from now on comes after it."""
        with self._lock:
            return len(self.spoken)

    def said(self, since=0):
        with self._lock:
            return self.spoken[since:]

    def wait_for(self, what, matches, since, timeout=SPEECH_WAIT):
        """Waits until Orca has said something after `since` for which `matches` is
        true, and returns its index in `spoken`."""
        deadline = time.monotonic() + timeout
        while True:
            with self._lock:
                for index in range(since, len(self.spoken)):
                    if matches(self.spoken[index]):
                        return index
            self._check_alive()
            if time.monotonic() > deadline:
                heard = "\n  ".join(repr(s) for s in self.said(since)[-15:])
                raise StepFailed(f"after {timeout:g} s Orca has not said {what}; it said:\n  "
                                 + (heard or "nothing"))
            time.sleep(0.05)

    def wait_quiet(self, seconds=1.0, timeout=SPEECH_WAIT):
        """Waits until Orca has said nothing new for `seconds`."""
        deadline = time.monotonic() + timeout
        count, since = self.mark(), time.monotonic()
        while time.monotonic() - since < seconds:
            check(time.monotonic() < deadline, "Orca never fell quiet")
            time.sleep(0.05)
            if self.mark() != count:
                count, since = self.mark(), time.monotonic()
