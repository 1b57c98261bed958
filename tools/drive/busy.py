"""Takes from a span in plain time what the machine's other work cost a program, so that a goal in plain time
is judged on the time the program itself took, on a busy machine as on a quiet one.

The kernel counts, for each thread, the time it was ready to run but waited for a processor (the second figure
of /proc/PID/task/TID/schedstat, in ns), and adds a wait to it as the wait ends. `Waits` reads those of a few
processes every few milliseconds, takes what each thread waited since the last reading as a wait that ended at
that reading, and counts the time covered by one wait or more: waits that overlap, on several threads, count
once, and waits that follow one another, on one thread or on several, each count. A moment in which no thread
waited is never counted, so a program that sleeps, or waits for anything but a processor, is as slow on a busy
machine as on a quiet one, short of what its other threads waited meanwhile. A wait is placed at most a step
later than it was, and what a thread waited in its last step goes with it when it ends.

`Span` gives the kernel's processor pressure over a span: the share of it during which some task on the
machine waited for a processor, or the load where the kernel gives no such figures. It tells a quiet machine
from a busy one where a program's own waits are not known."""

import os
import time
from pathlib import Path

PRESSURE = Path("/proc/pressure/cpu")
BUSY_SHARE = 0.5  # of the span, that some task waited for a processor
BUSY_LOAD = 1.0  # runnable tasks for each processor, where there are no pressure figures


def _waited_microseconds():
    """Microseconds, since the machine started, during which some task waited for a processor, or None."""
    try:
        some = PRESSURE.read_text().splitlines()[0].split()
    except (OSError, IndexError):
        return None
    return int(dict(field.split("=") for field in some[1:])["total"])


class Span:
    """How busy the machine was from its making to `end()`."""

    def __init__(self):
        self._started = time.monotonic()
        self._waited = _waited_microseconds()
        self.share = None  # of the span during which some task waited, from the pressure figures
        self.load = None  # runnable tasks for each processor, at the end

    def end(self):
        seconds = time.monotonic() - self._started
        waited = _waited_microseconds()
        if self._waited is not None and waited is not None and seconds > 0:
            self.share = min(1.0, (waited - self._waited) / 1e6 / seconds)
        self.load = os.getloadavg()[0] / os.cpu_count()
        return self

    @property
    def busy(self):
        return self.share >= BUSY_SHARE if self.share is not None else self.load >= BUSY_LOAD

    def describe(self):
        load = f"load {self.load * os.cpu_count():.1f} on {os.cpu_count()} processors"
        if self.share is None:
            return load
        return f"some task waited for a processor {100 * self.share:.0f} % of the time, {load}"


def thread_waits(pid):
    """Nanoseconds that each thread of a process has waited for a processor, by thread id. A thread that ends
    while it is read is left out; a process that has ended but is not yet reaped still shows its main thread."""
    waits = {}
    try:
        threads = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return waits
    for thread in threads:
        try:
            figures = Path(f"/proc/{pid}/task/{thread}/schedstat").read_text().split()
            waits[thread] = int(figures[1])
        except (OSError, IndexError, ValueError):
            pass
    return waits


class Waits:
    """The time during which some thread of some processes was kept waiting for a processor, from its making
    on. Call `step()` every few milliseconds, and once more after a process has ended but before it is reaped,
    when the kernel still keeps its main thread's figures and no longer those of its other threads."""

    def __init__(self, *pids):
        self._pids = pids
        self._last = self._read()
        self._made = time.monotonic()
        self._spans = []  # (start, end) of each wait, in seconds of the monotonic clock
        self.known = bool(self._last)  # whether the kernel gives the figures at all

    def _read(self):
        return {(pid, thread): wait for pid in self._pids for thread, wait in thread_waits(pid).items()}

    def step(self):
        now, moment = self._read(), time.monotonic()
        for thread, wait in now.items():
            # A thread that was not there at the last step started since, with nothing waited before.
            waited = (wait - self._last.get(thread, 0)) / 1e9
            if waited > 0:
                self._spans.append((max(self._made, moment - waited), moment))
        self._last |= now

    @property
    def seconds(self):
        total, reached = 0.0, float("-inf")
        for start, end in sorted(self._spans):
            total += max(0.0, end - max(start, reached))
            reached = max(reached, end)
        return total
