"""Closes the app's window at random moments of its start, as a window manager does, in many launches, several at
once, and checks that each launch then ends with status 0 within a second. Prints one line, and exits with 1 on a
miss or on a launch that could not be judged, after the trace of each.
Usage: closestorm.py BUILD_FOLDER [LAUNCHES] [AT_ONCE] [SEED]

Each launch has data folders and an X server of its own, on which it is the only client, with a random device,
window size and scale. The close is the WM_DELETE_WINDOW message that a window manager sends. It goes to the
app's window at a moment drawn from the first half second after the launch, or as soon as the window exists if
it does not yet: it may not be mapped then, as when a close is on its way while the window is first shown. Until
its first frame is drawn the app handles no close, and on a machine that is busy with other work it may wait for
a processor for much of the time after a close, so a launch is judged on the time it took of its own: the time
from the close to its end, less the time during which the app's main thread, which handles the close, was ready
to run but kept waiting for a processor, or was blocked while Qt Quick's render thread was so kept, as the
kernel counts it (see busy.py). The main thread hands each frame to the render thread and waits for it, as it
does when the window closes. A moment at which the main thread slept is otherwise the app's own, whatever its
other threads did, so a close that sleeps stays late on a busy machine, beside busy threads of its own too. Nor
are the X server's waits left out: the main thread waits for it as it does for its other threads, which the
kernel's figures cannot tell from a sleep, and they came to a few hundredths of a second of a close beside as
many busy loops as processors. So a close can be found late for the machine's sake on a machine far busier than
that, but a sleep is forgiven at most what the render thread waited meanwhile to draw a frame that it was handed
before. A launch that ends within a second in plain time needs no such figures. One that is later, where the
kernel gives none, or that is still running 10 s after the close without a second of its own, cannot be judged:
it is named, and the storm fails, as it does on a miss."""

import collections
import dataclasses
import os
import random
import select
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
STEP = 0.01  # between readings of the threads' waits
SCREEN = "1920x1920"  # room for the largest window below
DEVICES = ("desktop", "ios", "android")
SIZES = (None, "450x800", "540x960", "601x700", "320x568")
SCALES = (None, "1", "1.25", "1.5", "1.75", "2")
TRACE_RULES = "velmora*.debug=true"
RENDER_THREAD = "QSGRenderThread"  # the name Qt Quick gives the thread that draws a window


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
    ended: float | None = None  # seconds from the close to the end, or to the last look if it did not end
    status: int | None = None  # None if it did not end
    fault: str = ""
    trace: str = ""
    waits: busy.Waits | None = None  # of the app's main thread and its render thread, from the close on

    @property
    def own(self):
        """Seconds from the close to the end that the app took of its own, if the kernel tells."""
        return self.ended - self.waits.seconds if self.waits and self.waits.known else None

    @property
    def unjudged(self):
        """Why the launch cannot be judged, or ""."""
        if self.fault or self.ended <= EXIT_WITHIN or self.status not in (0, None):
            return ""
        if self.own is None:
            return "the kernel gives no figures of the time its threads waited for a processor"
        if self.status is None and self.own <= EXIT_WITHIN:
            return f"it was still running {PATIENCE} s after the close, but had not had a second of its own"
        return ""

    @property
    def missed(self):
        if self.fault or self.status != 0:
            return not self.unjudged
        return self.ended > EXIT_WITHIN and not self.unjudged and self.own > EXIT_WITHIN

    def describe(self):
        if self.fault:
            return f"{self.case}: {self.fault}"
        state = "mapped" if self.mapped else "unmapped"
        end = f"{'ended' if self.status is not None else 'still running'} {self.ended:.3f} s later"
        own = f" ({self.own:.3f} s of its own)" if self.own is not None else ""
        return f"{self.case}: closed {self.sent:.3f} s after its launch, {state}, {end}{own}, status {self.status}"


def wait_for_end(app, waits, closed):
    """Reads the waits every step until the app ends or PATIENCE has passed since the close, and gives the
    seconds from the close to its end or to the last look. The last reading comes after the end and before the
    app is reaped, while the kernel still keeps its main thread's figures."""
    process = os.pidfd_open(app.pid)
    try:
        while True:
            left = closed + PATIENCE - time.perf_counter()
            ended = select.select([process], [], [], max(0, min(STEP, left)))[0]
            seconds = time.perf_counter() - closed
            waits.step()
            if ended or left <= 0:
                return seconds
    finally:
        os.close(process)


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
            result.waits = busy.Waits(app.pid, RENDER_THREAD)
            closed = time.perf_counter()
            result.sent = closed - launched
            screen.send_close(window)
            result.ended = wait_for_end(app, result.waits, closed)
            result.status = app.poll()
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
                    if result.missed or result.unjudged:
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
machine = busy.Span()
results = storm(build, launches, at_once, seed)
machine.end()
misses = [result for result in results if result.missed]
unjudged = [result for result in results if result.unjudged]
sent = sorted(result.sent for result in results if result.sent is not None)
unmapped = sum(not result.mapped for result in results if result.sent is not None)
closes = f"{len(results)} closes, {at_once} at once (seed {seed})"
if sent:
    closes += f", {sent[0]:.3f} to {sent[-1]:.3f} s after the launch ({unmapped} before the window was mapped)"
if misses:
    hung = sum(result.status is None and not result.fault for result in misses)
    sys.exit(
        f"{closes}: {len(misses)} did not end with status 0 within {EXIT_WITHIN:.0f} s of their own,"
        f" {hung} of them still running {PATIENCE} s later."
    )
if unjudged:
    reasons = collections.Counter(result.unjudged for result in unjudged)
    sys.exit(
        f"{closes}: {len(unjudged)} ended late, or not at all, and could not be judged: "
        + "; ".join(f"{count} since {reason}" for reason, count in reasons.items())
        + f" (the machine: {machine.describe()})."
    )
if not results:
    sys.exit(f"{closes}: nothing was judged.")
slowest = max(results, key=lambda result: result.ended)
late = [result for result in results if result.ended > EXIT_WITHIN]
judged = f"the slowest in {slowest.ended:.3f} s"
if late:
    own = max(late, key=lambda result: result.own)
    judged += (
        f"; {len(late)} ended later than {EXIT_WITHIN:.0f} s but within it of their own, the slowest of their own"
        f" in {own.own:.3f} s of {own.ended:.3f} s"
    )
print(
    f"{closes}: each launch ended with status 0 within {EXIT_WITHIN:.0f} s of its own, {judged}"
    f" (the machine: {machine.describe()})."
)
