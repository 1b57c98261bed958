"""Takes from a span in plain time what the machine's other work cost a program, so that a goal in plain time
is judged on the time the program itself took, on a busy machine as on a quiet one.

The kernel counts, for each thread, the time it was ready to run but waited for a processor (the second figure
of /proc/PID/task/TID/schedstat, in ns), and adds a wait to it as the wait ends. `Waits` reads that of a
process's main thread every few milliseconds, and counts what it waited from its making on: that thread carries
what the program does for a person, and a moment at which it was ready to run but had no processor is one at
which the machine, not the program, held it. A moment at which it was blocked is the program's own, whatever its
other threads waited meanwhile, since the kernel's figures cannot tell a thread that waits for another from one
that sleeps; forgiving what they waited would forgive a sleep beside busy threads. The one exception is a helper
that the caller names, a thread to which the main thread hands its work and for which it then waits: what the
helper waited counts while the main thread was blocked throughout, blocked at two readings and not given a
processor between them. A sleep of the main thread is so forgiven at most what a helper that does nothing else
waited to finish the work it was handed before. What the main thread waited for any other thread or process
stays its own, which errs towards late, never towards forgiving. A wait is placed at most a step later than it
was, none before the making is counted, and what the main thread waited in its last step goes with it when it
ends.

`Span` gives the kernel's processor pressure over a span: the share of it during which some task on the
machine waited for a processor, or the load where the kernel gives no such figures. It tells a quiet machine
from a busy one where a program's own waits are not known."""

import dataclasses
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


@dataclasses.dataclass
class Thread:
    """What the kernel tells of a thread at a moment."""

    state: str  # R running or ready to run, S or D blocked, Z ended
    waited: int  # ns ready to run but waiting for a processor, since it started
    turns: int  # times it was given a processor


def read_thread(pid, thread):
    """A thread of a process as it is now, or None where the kernel does not tell or the thread has gone."""
    try:
        stat = Path(f"/proc/{pid}/task/{thread}/stat").read_text()
        figures = Path(f"/proc/{pid}/task/{thread}/schedstat").read_text().split()
        return Thread(stat[stat.rindex(")") + 2], int(figures[1]), int(figures[2]))
    except (OSError, IndexError, ValueError):
        return None


def find_thread(pid, name):
    """The id of a thread of a process by its name, or None."""
    try:
        threads = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return None
    for thread in threads:
        try:
            if Path(f"/proc/{pid}/task/{thread}/comm").read_text().rstrip("\n") == name:
                return thread
        except OSError:
            pass
    return None


class Waits:
    """The time from its making on during which a process's main thread was ready to run but kept waiting for a
    processor, or was blocked throughout while the thread named `helper`, if any, was so kept. Call `step()`
    every few milliseconds, and once more after the process has ended but before it is reaped, when the kernel
    still keeps the main thread's figures."""

    def __init__(self, pid, helper=None):
        self._pid, self._helper_name = pid, helper
        self._helper = self._helper_last = None  # its id, and what it had waited at the last step
        self._main = read_thread(pid, pid)
        self._moment = self._made = time.monotonic()
        self._blocked_since = None  # the step since which the main thread was blocked throughout
        self._spans = []  # (start, end) of each wait, in seconds of the monotonic clock
        self.known = self._main is not None  # whether the kernel gives the figures at all
        self._step_helper(False)

    def step(self):
        main, moment = read_thread(self._pid, self._pid), time.monotonic()
        if main is None or self._main is None:
            return
        self._add(main.waited - self._main.waited, self._made, moment)
        # Blocked at both readings and never given a processor between them: it cannot have run meanwhile.
        blocked = self._main.state in ("S", "D") and main.state in ("S", "D") and main.turns == self._main.turns
        if not blocked:
            self._blocked_since = None
        elif self._blocked_since is None:
            self._blocked_since = self._moment
        self._main, self._moment = main, moment
        self._step_helper(blocked)

    def _step_helper(self, blocked):
        if self._helper_name is None:
            return
        if self._helper is None:
            self._helper = find_thread(self._pid, self._helper_name)
        helper = read_thread(self._pid, self._helper) if self._helper else None
        if helper is None:  # it has not started, or it has gone, and another may take its name
            self._helper = self._helper_last = None
            return
        if self._helper_last is not None and blocked:
            self._add(helper.waited - self._helper_last, self._blocked_since, self._moment)
        self._helper_last = helper.waited

    def _add(self, nanoseconds, earliest, moment):
        """A wait that ended by `moment`, of which only what falls after `earliest` is counted."""
        if nanoseconds > 0:
            self._spans.append((max(earliest, moment - nanoseconds / 1e9), moment))

    @property
    def seconds(self):
        total, reached = 0.0, float("-inf")
        for start, end in sorted(self._spans):
            total += max(0.0, end - max(start, reached))
            reached = max(reached, end)
        return total
