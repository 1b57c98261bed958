"""Tells a machine that is busy with other work from a quiet one, so that a goal in plain time can be left
unjudged rather than missed when the machine, not the program, was slow.

The measure is the kernel's processor pressure: the share of a span during which some task that was ready to
run waited for a processor. A quiet machine, even one that runs several launches at once, keeps it low; one that
runs more busy tasks than it has processors keeps it near 100 %. Where the kernel gives no pressure figures, the
load average over the number of processors stands in for it."""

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
