"""Measures the built app and prints each figure beside its goal, then exits with 1 if any goal was missed.
Usage: bench.py BUILD_FOLDER

The machine may be busy, so the app and the bare window take turns, every ratio is the median of the ratios of
the turns, and the spread of those ratios is printed beside it. The goals in plain milliseconds cannot take
turns: each timed change leaves out the time during which its thread was ready to run but waited for a
processor, as the kernel counts it, so that it is judged on the time it took of its own, on a busy machine as
on a quiet one. Where the kernel does not tell, one that is missed while the machine kept tasks waiting for a
processor for most of its run cannot be judged, and says so. A run with a goal that could not be judged fails
as one with a missed goal does. (The library's processor time cannot stand in for the time of its own: the
steps time themselves by hand, and their processor time covers the setting up of each run too.)"""

import json
import statistics
import subprocess
import sys
import time
from pathlib import Path

import busy
from driver import NEXT_FRAME, Program, installation, sign_in

LAUNCHES = 15
MEMORY_ROUNDS = 5
STEP_RUNS = 5
IDLE_SECONDS = 5
SETTLING_SECONDS = 3  # an activation redraws the stage after 1 s and 2 s

missed, unjudged_goals = [], []


def report(figure, value, goal, met, unjudged=""):
    """`unjudged` says why a goal that was not met cannot be judged."""
    verdict = "met" if met else f"NOT JUDGED: {unjudged}" if unjudged else "MISSED"
    print(f"{figure:<40}{value:<50}{goal:<20}{verdict}", flush=True)
    if not met:
        (unjudged_goals if unjudged else missed).append(figure)


def report_turns(figure, turns, unit, limit, base_name="bare"):
    """`turns` holds a (value, base) pair for each turn."""
    values, bases = zip(*turns)
    ratios = sorted(value / base for value, base in turns)
    ratio = statistics.median(ratios)
    figures = f"{statistics.median(values):.0f} / {statistics.median(bases):.0f} {unit}"
    spread = f" ({ratios[0]:.2f} to {ratios[-1]:.2f})" if len(ratios) > 1 else ""
    report(figure, f"{figures} = {ratio:.2f} x{spread}", f"{limit} x {base_name}", ratio <= limit)


def launch_milliseconds(launch, *trace):
    with launch() as program:
        return 1000 * program.wait_for(*trace, *NEXT_FRAME)


def compare_launches(figure, launch, launch_bare, screen, limit):
    """The two take turns, so that a busy machine slows both alike. The first turn fills the caches of the
    disk and of the graphics driver, and is not counted."""

    def turn():
        return launch_milliseconds(launch, f"Entering: Screen.{screen}"), launch_milliseconds(launch_bare)

    turn()
    report_turns(figure, [turn() for _ in range(LAUNCHES)], "ms", limit)


def settled_megabytes(program, *trace):
    with program:
        if trace:
            program.wait_for(*trace)
        time.sleep(SETTLING_SECONDS)
        return program.resident_megabytes()


def measure_memory(launch, launch_bare):
    turns = [
        (settled_megabytes(launch(), "Entering: Screen.HOME"), settled_megabytes(launch_bare()))
        for _ in range(MEMORY_ROUNDS)
    ]
    report_turns("Memory on Home", turns, "MB", 1.6)


def measure_idling(launch):
    with launch() as app:
        app.wait_for("Entering: Screen.HOME")
        time.sleep(SETTLING_SECONDS)
        before = app.processor_seconds()
        frames = app.frames_during(IDLE_SECONDS)
        load = max(0, 100 * (app.processor_seconds() - before) / IDLE_SECONDS)
        report("Idle on Home", f"{frames} frames, {load:.2f} %", "none, under 0.5 %", frames == 0 and load < 0.5)


def measure_from_outside(build):
    def launch_bare():
        return Program(build / "bare_window")

    with installation(build) as launch:
        compare_launches("Launch to the sign-in screen", launch, launch_bare, "LOGIN", 1.3)
        with launch() as app:
            sign_in(app)
            time.sleep(1)  # for the keyring
        compare_launches("Automatic sign-in to Home", launch, launch_bare, "HOME", 2.5)
        measure_memory(launch, launch_bare)
        measure_idling(launch)


def run_benchmarks(build, *arguments):
    """The results by name, without the suffixes that the library adds; of repeated runs, the median. Each
    keeps how busy the machine was during the run, as "machine", for a time whose waits are not known."""
    machine = busy.Span()
    output = subprocess.check_output([build / "velmora_benchmarks", "--benchmark_format=json", *arguments])
    machine.end()
    results = json.loads(output)["benchmarks"]
    return {
        result["run_name"].split("/iterations")[0]: result | {"machine": machine}
        for result in results
        if result.get("aggregate_name", "median") == "median"
    }


def measure_from_inside(build):
    results = run_benchmarks(build, "--benchmark_filter=-^step")
    # A step lasts under a millisecond, so a moment of a busy machine shows in one run: take the median of a few.
    repeated = ("--benchmark_filter=^step", f"--benchmark_repetitions={STEP_RUNS}", "--benchmark_report_aggregates_only")
    results |= run_benchmarks(build, *repeated)

    def report_slowest(figure, prefix, limit):
        name = max((name for name in results if name.startswith(prefix)), key=lambda name: results[name]["real_time"])
        result = results[name]
        milliseconds, machine = result["real_time"], result["machine"]
        value = f"{milliseconds:.2f} ms {result.get('label', '')}"
        unjudged = ""
        if result["waits_known"] == 1:
            value = f"{milliseconds:.2f} ms ({result['waited']:.2f} waited) {result.get('label', '')}"
        elif machine.busy:
            unjudged = f"its waits are not known, and the machine was busy ({machine.describe()})"
        report(figure, value, f"under {limit} ms", milliseconds < limit, unjudged)

    report_slowest("Building the slowest screen", "buildScreen", 50)
    growth = results["changeScreens"]["megabytes"]
    report("Memory growth over 500 screen changes", f"{growth:.2f} MB", "under 2 MB", growth < 2)
    full, empty = (1e6 * results[f"addLogEntry/{size}"]["real_time"] for size in (10, 0))
    report_turns("Adding an entry to a 10 MB log", [(full, empty)], "ns", 2, "empty")
    report_slowest("A step of the driving game", "stepDrivingGame", 1)
    report_slowest("A step of the slot machine", "stepSlotMachine", 1)


measure_from_outside(Path(sys.argv[1]))
measure_from_inside(Path(sys.argv[1]))
failures = []
if missed:
    failures.append(f"Missed {len(missed)} goal{'s' if len(missed) > 1 else ''}: {', '.join(missed)}.")
if unjudged_goals:
    plural = "s" if len(unjudged_goals) > 1 else ""
    failures.append(f"Could not judge {len(unjudged_goals)} goal{plural}: {', '.join(unjudged_goals)}.")
if failures:
    raise SystemExit(" ".join(failures))
