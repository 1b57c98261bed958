"""Signs in to the built app against the stand-in server, and checks that Home then rests.
Usage: smoke.py BUILD_FOLDER"""

import sys
import time
from pathlib import Path

from driver import installation, sign_in

SETTLING_SECONDS = 3  # an activation redraws the stage after 1 s and 2 s
IDLE_SECONDS = 2

with installation(Path(sys.argv[1])) as launch, launch() as app:
    sign_in(app)
    time.sleep(SETTLING_SECONDS)
    before = app.processor_seconds()
    frames = app.frames_during(IDLE_SECONDS)
    load = 100 * (app.processor_seconds() - before) / IDLE_SECONDS
    if frames or load > 1:
        raise SystemExit(f"Home drew {frames} frames and took {load:.2f} % of a processor while nothing changed.")
print("The release build signs in, reaches Home and rests there.")
