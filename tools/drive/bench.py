"""Measures the built app and prints each figure beside its goal. Usage: bench.py BUILD_FOLDER"""

import json
import statistics
import subprocess
import sys
import time
from pathlib import Path

from driver import NEXT_FRAME, Program, installation, sign_in

LAUNCHES = 9
IDLE_SECONDS = 5
SETTLING_SECONDS = 3  # an activation redraws the stage after 1 s and 2 s


def report(figure, value, goal, met):
    print(f"{figure:<52}{value:<34}{goal:<20}{'met' if met else 'MISSED'}", flush=True)


def report_ratio(figure, value, base, unit, limit, base_name="bare"):
    ratio = value / base
    report(figure, f"{value:.0f} / {base:.0f} {unit} = {ratio:.2f} x", f"{limit} x {base_name}", ratio <= limit)


def launch_milliseconds(launch, *trace):
    with launch() as program:
        return 1000 * program.wait_for(*trace, *NEXT_FRAME)


def compare_launches(figure, launch, launch_bare, screen, limit):
    """The two take turns, so that a busy machine slows both alike."""
    pairs = [
        (launch_milliseconds(launch, f"Entering: Screen.{screen}"), launch_milliseconds(launch_bare))
        for _ in range(LAUNCHES)
    ]
    report_ratio(figure, *map(statistics.median, zip(*pairs)), "ms", limit)


def measure_idling(launch, launch_bare):
    with launch_bare() as bare:
        time.sleep(SETTLING_SECONDS)
        bare_memory = bare.resident_megabytes()
    with launch() as app:
        app.wait_for("Entering: Screen.HOME")
        time.sleep(SETTLING_SECONDS)
        report_ratio("Memory on Home", app.resident_megabytes(), bare_memory, "MB", 1.6)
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
        measure_idling(launch, launch_bare)


def measure_from_inside(build):
    output = subprocess.check_output([build / "velmora_benchmarks", "--benchmark_format=json"])
    results = {result["name"].split("/iterations")[0]: result for result in json.loads(output)["benchmarks"]}

    def report_slowest(figure, prefix, limit):
        name = max((name for name in results if name.startswith(prefix)), key=lambda name: results[name]["real_time"])
        milliseconds = results[name]["real_time"]
        report(figure, f"{milliseconds:.2f} ms {results[name].get('label', '')}", f"under {limit} ms", milliseconds < limit)

    report_slowest("Building the slowest screen", "buildScreen", 50)
    growth = results["changeScreens"]["megabytes"]
    report("Memory growth over 500 screen changes", f"{growth:.2f} MB", "under 2 MB", growth < 2)
    full, empty = (1e6 * results[f"addLogEntry/{size}"]["real_time"] for size in (10, 0))
    report_ratio("Adding an entry to a 10 MB log", full, empty, "ns", 2, "empty")
    report_slowest("A step of the driving game", "stepDrivingGame", 1)
    report_slowest("A step of the slot machine", "stepSlotMachine", 1)


measure_from_outside(Path(sys.argv[1]))
measure_from_inside(Path(sys.argv[1]))
