"""Checks that tools/drive/busy.py leaves out of a span only what kept a process's main thread from going on.

Each case runs a process on one processor beside threads of its own that hash without end, so that every
thread of it waits for that processor most of the time. The hashing lets go of Python's lock, as a native
thread would."""

import os
import select
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "drive"))
import busy  # noqa: E402

HELPER = "helper"
SLEEP = 1.0
TICK = 0.02  # by which the kernel's figure of a running thread's time on a processor may lag
# The work of the main thread or of its helper: a tenth of a second or so alone on a processor.
WORK = "for _ in range(40): hashlib.sha256(block)"
CHILD = f"""
import hashlib, os, sys, threading, time
os.sched_setaffinity(0, {{min(os.sched_getaffinity(0))}})
block = bytes(8 << 20)
def spin():
    while True:
        hashlib.sha256(block)
def help():
    with open(f"/proc/self/task/{{threading.get_native_id()}}/comm", "w") as name:
        name.write("{HELPER}")
    {WORK}
case, spinners = sys.argv[1], int(sys.argv[2])
for _ in range(spinners):
    threading.Thread(target=spin, daemon=True).start()
print(flush=True)
if case == "sleeps":
    time.sleep({SLEEP})
elif case == "works":
    {WORK}
else:
    helper = threading.Thread(target=help)
    helper.start()
    helper.join()
os._exit(0)
"""


def ran(pid):
    """Seconds that a process's main thread has been on a processor."""
    return int(Path(f"/proc/{pid}/task/{pid}/schedstat").read_text().split()[0]) / 1e9


def follow(case, spinners):
    """Seconds from the child's start to its end, those of them that `Waits` left out, and those of them during
    which the child's main thread ran."""
    child = subprocess.Popen([sys.executable, "-c", CHILD, case, str(spinners)], stdout=subprocess.PIPE)
    try:
        child.stdout.readline()
        waits = busy.Waits(child.pid, HELPER)
        started, ran_before = time.monotonic(), ran(child.pid)
        process = os.pidfd_open(child.pid)
        try:
            while not select.select([process], [], [], 0.005)[0]:
                waits.step()
            ended = time.monotonic() - started
            waits.step()  # before it is reaped
            running = ran(child.pid) - ran_before
        finally:
            os.close(process)
        if not waits.known:
            raise AssertionError("the kernel gives no figures of the time a thread waited for a processor")
        return ended, waits.seconds, running
    finally:
        child.kill()
        child.wait()
        child.stdout.close()


class Waits(unittest.TestCase):
    def test_a_main_thread_that_sleeps_is_not_forgiven_what_other_threads_waited(self):
        ended, left_out, _ = follow("sleeps", 4)
        self.assertGreater(ended - left_out, 0.9 * SLEEP, f"{left_out:.3f} s left out of {ended:.3f} s")

    def test_what_the_main_thread_or_its_helper_waited_while_it_waited_for_that_is_left_out(self):
        for case in ("works", "waits for its helper"):
            with self.subTest(case):
                ended, left_out, running = follow(case, 3)
                figures = f"{left_out:.3f} s left out of {ended:.3f} s, in which the main thread ran {running:.3f} s"
                # It has a fourth of the processor at most, and a moment at which it ran is its own.
                self.assertGreater(left_out, ended / 2, figures)
                self.assertLess(left_out, ended - running + TICK, figures)


if __name__ == "__main__":
    unittest.main()
