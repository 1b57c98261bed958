"""Closes the app's window at random moments of its start, as a window manager does, in many launches, several at
once, and checks that each launch then ends with status 0 within a second. Prints one line, and exits with 1 on a
miss, after the trace of each miss.
Usage: closestorm.py BUILD_FOLDER [LAUNCHES] [AT_ONCE] [SEED]

Each launch has data folders and an X server of its own, on which it is the only client, with a random device,
window size and scale. The close is the WM_DELETE_WINDOW message that a window manager sends. It goes to the
app's window at a moment drawn from the first half second after the launch, or as soon as the window exists if
it does not yet: it may not be mapped then, as when a close is on its way while the window is first shown.
Until its first frame is drawn the app handles no close, so on a machine that is busy with other work a launch
may take longer than a second to end. Such a launch is not judged, and is counted apart: one that ends late with
status 0 while the machine kept tasks waiting for a processor for most of its time. A launch that does not end
at all, or ends with another status, is a miss however busy the machine was."""

import dataclasses
import os
import random
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from Xlib import X, Xatom, display, error, protocol

import busy
from driver import data_folders, standin

CLOSE_WITHIN = 0.5  # the moments after the launch at which a close is sent
EXIT_WITHIN = 1.0  # the time the app has to end after the close
PATIENCE = 10  # for the window to appear, and for a late end, on a busy machine
SCREEN = "1920x1920"  # room for the largest window below
DEVICES = ("desktop", "ios", "android")
SIZES = (None, "450x800", "540x960", "601x700", "320x568")
SCALES = (None, "1", "1.25", "1.5", "1.75", "2")
TRACE_RULES = "velmora*.debug=true"


class Screen:
    """An X server of its own, and a connection to it that sends the closes."""

    def __init__(self):
        read, write = os.pipe()
        command = ["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN + "x24", "-nolisten", "tcp"]
        self.server = subprocess.Popen(command, pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with open(read) as number:
            self.name = ":" + number.readline().strip()
        self.connection = display.Display(self.name)
        self.protocols = self.connection.intern_atom("WM_PROTOCOLS")
        self.delete = self.connection.intern_atom("WM_DELETE_WINDOW")

    def close(self):
        self.connection.close()
        self.server.terminate()
        self.server.wait()

    def app_window(self):
        """The app's window, mapped or not, if it exists. Qt's own hidden windows take the app's name as their
        title too, but they have no class, and they are never mapped, so no window manager offers to close them."""
        try:
            for window in self.connection.screen().root.query_tree().children:
                protocols = window.get_full_property(self.protocols, Xatom.ATOM)
                if protocols and self.delete in protocols.value and window.get_wm_class() == ("velmora", "velmora"):
                    return window
        except error.BadWindow:  # one went while it was looked at
            pass
        return None

    def is_mapped(self, window):
        return window.get_attributes().map_state == X.IsViewable

    def send_close(self, window):
        message = protocol.event.ClientMessage(
            window=window, client_type=self.protocols, data=(32, [self.delete, X.CurrentTime, 0, 0, 0])
        )
        window.send_event(message, event_mask=X.NoEventMask)
        self.connection.flush()


@dataclasses.dataclass
class Launch:
    case: str
    sent: float | None = None  # seconds from the launch to the close
    mapped: bool = False  # whether the window was mapped when the close was sent
    ended: float | None = None  # seconds from the close to the end
    status: int | None = None
    fault: str = ""
    trace: str = ""
    machine: busy.Span | None = None  # from the launch to the end

    @property
    def late(self):
        return self.status == 0 and self.ended is not None and self.ended > EXIT_WITHIN

    def describe(self):
        if self.fault:
            return f"{self.case}: {self.fault}"
        state = "mapped" if self.mapped else "unmapped"
        end = f"ended {self.ended:.3f} s later" if self.ended is not None else f"still running {PATIENCE} s later"
        return f"{self.case}: closed {self.sent:.3f} s after its launch, {state}, {end}, status {self.status}"

    @property
    def unjudged(self):
        """Late only because the machine was busy with other work."""
        return self.late and self.machine.busy

    @property
    def missed(self):
        return bool(self.fault) or self.status != 0 or self.ended is None or (self.late and not self.unjudged)


def close_during_start(screen, build, settings, rng):
    device, size, scale = rng.choice(DEVICES), rng.choice(SIZES), rng.choice(SCALES)
    moment = rng.uniform(0, CLOSE_WITHIN)
    result = Launch(f"--device {device}{f' --size {size}' if size else ''}, QT_SCALE_FACTOR={scale or 'unset'}")
    command = [build / "velmora", "--settings", settings, "--device", device] + (["--size", size] if size else [])
    with tempfile.TemporaryDirectory() as home:
        environment = data_folders(home) | {"DISPLAY": screen.name, "QT_LOGGING_RULES": TRACE_RULES}
        environment.pop("QT_SCALE_FACTOR", None)
        if scale:
            environment["QT_SCALE_FACTOR"] = scale
        launched = time.perf_counter()
        result.machine = busy.Span()
        app = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        # The trace is read as it comes, so that the app never waits on a full pipe.
        trace = []
        reader = threading.Thread(target=lambda: trace.extend(app.stderr))
        reader.start()
        try:
            window = None
            while window is None or time.perf_counter() - launched < moment:
                if app.poll() is not None:
                    result.fault = f"ended with status {app.returncode} before its window was closed"
                    return result
                if time.perf_counter() - launched > PATIENCE:
                    result.fault = f"showed no window within {PATIENCE} s"
                    return result
                window = window or screen.app_window()
                time.sleep(0.001)
            result.mapped = screen.is_mapped(window)
            result.sent = time.perf_counter() - launched
            screen.send_close(window)
            try:
                result.status = app.wait(timeout=PATIENCE)
                result.ended = time.perf_counter() - launched - result.sent
            except subprocess.TimeoutExpired:
                pass
            result.machine.end()
            return result
        finally:
            app.kill()
            app.wait()
            reader.join()
            result.trace = b"".join(trace).decode(errors="replace")


def storm(build, launches, at_once, seed):
    results, lock = [], threading.Lock()
    remaining = iter(range(launches))

    def worker(index, settings):
        rng = random.Random(f"{seed}/{index}")
        screen = Screen()
        try:
            while True:
                with lock:
                    if next(remaining, None) is None:
                        return
                result = close_during_start(screen, build, settings, rng)
                with lock:
                    results.append(result)
                    if result.missed:
                        print(result.describe(), result.trace, sep="\n", file=sys.stderr, flush=True)
        finally:
            screen.close()

    with tempfile.TemporaryDirectory() as folder, standin(build, folder) as settings:
        workers = [threading.Thread(target=worker, args=(index, settings)) for index in range(at_once)]
        for thread in workers:
            thread.start()
        for thread in workers:
            thread.join()
    return results


build = Path(sys.argv[1])
given = [int(value) for value in sys.argv[2:5]]
launches, at_once, seed = given + [400, 6, 1][len(given) :]
results = storm(build, launches, at_once, seed)
misses = [result for result in results if result.missed]
unjudged = [result for result in results if result.unjudged]
sent = sorted(result.sent for result in results if result.sent is not None)
unmapped = sum(not result.mapped for result in results if result.sent is not None)
closes = f"{len(results)} closes, {at_once} at once (seed {seed})"
if sent:
    closes += f", {sent[0]:.3f} to {sent[-1]:.3f} s after the launch ({unmapped} before the window was mapped)"
if unjudged:
    slowest = max(unjudged, key=lambda result: result.ended)
    print(
        f"{len(unjudged)} launches ended with status 0 but later than {EXIT_WITHIN:.0f} s, the slowest in"
        f" {slowest.ended:.3f} s, and are not judged: the machine was busy ({slowest.machine.describe()})."
    )
if misses:
    hung = sum(result.ended is None and not result.fault for result in misses)
    sys.exit(
        f"{closes}: {len(misses)} did not end with status 0 within {EXIT_WITHIN:.0f} s,"
        f" {hung} of them still running {PATIENCE} s later."
    )
if len(unjudged) == len(results):
    sys.exit(f"{closes}: none could be judged, since the machine was busy throughout.")
judged = max((result.ended for result in results if result.status == 0 and not result.unjudged), default=0)
print(
    f"{closes}: each {'other ' if unjudged else ''}launch ended with status 0 within {EXIT_WITHIN:.0f} s,"
    f" the slowest in {judged:.3f} s."
)
