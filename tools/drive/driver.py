"""Runs the built programs from outside, as a user would: under an X server, with xdotool.
It expects the folders, display, bus and keyring of its own that scripts/isolated gives it."""

import contextlib
import json
import os
import queue
import re
import subprocess
import tempfile
import threading
import time
from pathlib import Path

# Qt traces these in turn for each frame, and a frame of 0 ms before it has drawn anything.
FRAME = "frame rendered in"
NEXT_FRAME = ("polishAndSync: start", "syncAndRender: start", FRAME + " [1-9]")
# The software renderer, which draws where the display offers no OpenGL, traces one line for each frame.
SOFTWARE_FRAME = "Frame rendered with 'software' renderloop in"
NEXT_SOFTWARE_FRAME = (SOFTWARE_FRAME + " [1-9]",)
TRACE_RULES = "velmora*.debug=true;qt.scenegraph.time.renderloop.debug=true"
# Marks each line of the trace, so that the others can be told from it.
TRACE_MARK = "trace: "
MESSAGE_PATTERN = "%{if-debug}" + TRACE_MARK + "%{endif}%{if-category}%{category}: %{endif}%{message}"
PATIENCE = 60


if "VELMORA_ISOLATED" not in os.environ:
    raise SystemExit("Run this through scripts/isolated --display WIDTHxHEIGHT --bus, as scripts/smoke does.")


class Program:
    """A running program whose trace can be waited for. Times count from its launch."""

    def __init__(self, *command, environment=None):
        self._lines = queue.Queue()
        self._seen = []
        self.untraced = []  # the lines that it printed besides its trace
        self._launch = time.perf_counter()
        trace = {"QT_LOGGING_RULES": TRACE_RULES, "QT_MESSAGE_PATTERN": MESSAGE_PATTERN}
        environment = (environment or os.environ) | trace
        self.process = subprocess.Popen(command, stderr=subprocess.PIPE, text=True, env=environment)
        threading.Thread(target=self._read, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def _read(self):
        for line in self.process.stderr:
            self._lines.put((time.perf_counter() - self._launch, line))
            if line.strip() and not line.startswith(TRACE_MARK):
                self.untraced.append(line.rstrip("\n"))
        self._lines.put((None, None))

    def wait_for(self, *texts):
        """Waits for a line with each pattern in turn, and gives the time of the last."""
        for text in texts:
            line = ""
            while not re.search(text, line):
                try:
                    seconds, line = self._lines.get(timeout=PATIENCE)
                except queue.Empty:
                    line = None
                if line is None:
                    raise SystemExit("".join(self._seen[-30:]) + f"The program never traced {text!r}.")
                self._seen.append(line)
        return seconds

    def frames_during(self, seconds):
        while not self._lines.empty():
            self._lines.get()
        time.sleep(seconds)
        frame = re.compile(f"{FRAME}|{SOFTWARE_FRAME}")
        return sum(frame.search(self._lines.get()[1]) is not None for _ in range(self._lines.qsize()))

    def resident_megabytes(self):
        pages = int(Path(f"/proc/{self.process.pid}/statm").read_text().split()[1])
        return pages * os.sysconf("SC_PAGE_SIZE") / 2**20

    def processor_seconds(self):
        threads = Path(f"/proc/{self.process.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=PATIENCE)


@contextlib.contextmanager
def standin(build, folder):
    """Starts the stand-in server, and gives the app's settings for it, written in `folder`."""
    settings = Path(folder, "settings.json")
    server = subprocess.Popen([build / "velmora-standin", "--write-settings", settings], stdout=subprocess.DEVNULL)
    try:
        while not settings.exists():
            if server.poll() is not None:
                raise SystemExit("The stand-in server did not start.")
            time.sleep(0.02)
        # Without a push service, Home asks no question.
        values = json.loads(settings.read_text())
        settings.write_text(json.dumps({key: values[key] for key in values if not key.startswith("PUSH")}))
        yield settings
    finally:
        server.terminate()
        server.wait()


def data_folders(home):
    """An environment whose home and XDG folders are in `home`."""
    folders = ("CONFIG", "DATA", "CACHE", "STATE")
    return os.environ | {"HOME": home} | {f"XDG_{name}_HOME": f"{home}/{name.lower()}" for name in folders}


@contextlib.contextmanager
def installation(build):
    """Starts the stand-in server and empty data folders, and gives a function that launches the app with them,
    and with the variables that it is given set. The keyring stays the one of the run."""
    with tempfile.TemporaryDirectory() as home, standin(build, home) as settings:
        environment = data_folders(home)
        yield lambda **variables: Program(
            build / "velmora", "--settings", settings, "--device", "ios", "--size", "540x960",
            environment=environment | variables,
        )


def place_window():
    """Moves the app's window to the top left corner of the screen, where the clicks are aimed, and focuses it."""
    xdotool("search", "--sync", "--onlyvisible", "--name", "^VELMORA$", "windowmove", "%1", 0, 0, "windowfocus", "%1")
    time.sleep(1)


def sign_in(app):
    """Takes the demo's manager, who has one brand, from the sign-in form to Home."""
    app.wait_for("Entering: Screen.LOGIN", *NEXT_FRAME)
    place_window()
    xdotool("mousemove", 300, 285, "click", 1, "type", "morgan@velmora.example\tdemo-drive")
    xdotool("mousemove", 270, 460, "click", 1)
    app.wait_for("Entering: Screen.HOME", *NEXT_FRAME)
