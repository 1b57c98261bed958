"""Signs in to the built app against the stand-in server, and checks that Home then rests. Then it starts the app
again as on a display without OpenGL, where it signs in by itself, checks that Home rests there too, opens a web
page, and checks that the app says nothing on standard error but that it draws without OpenGL.
Usage: smoke.py BUILD_FOLDER"""

import sys
import time
from pathlib import Path

from driver import NEXT_SOFTWARE_FRAME, SOFTWARE_FRAME, installation, place_window, sign_in, xdotool

SETTLING_SECONDS = 3  # an activation redraws the stage after 1 s and 2 s
IDLE_SECONDS = 2
PAGE_SECONDS = 3  # for the web engine's word that it has no OpenGL, which comes some moments after the page
PERFORM = (153, 605)  # the tile on Home, which opens a page
WITHOUT_OPENGL = "velmora: the display offers no OpenGL, so the software renderer draws"


def check_that_home_rests(app, renderer):
    time.sleep(SETTLING_SECONDS)
    before = app.processor_seconds()
    frames = app.frames_during(IDLE_SECONDS)
    load = 100 * (app.processor_seconds() - before) / IDLE_SECONDS
    if frames or load > 1:
        message = f"Home drew {frames} frames and took {load:.2f} % of a processor while nothing changed"
        raise SystemExit(f"{message}, with {renderer}.")


with installation(Path(sys.argv[1])) as launch:
    with launch() as app:
        sign_in(app)
        check_that_home_rests(app, "OpenGL")
    with launch(QT_XCB_GL_INTEGRATION="none") as app:
        app.wait_for("Entering: Screen.HOME", *NEXT_SOFTWARE_FRAME)
        place_window()
        check_that_home_rests(app, "the software renderer")
        xdotool("mousemove", *PERFORM, "click", 1)
        app.wait_for("location changing: ", SOFTWARE_FRAME)
        time.sleep(PAGE_SECONDS)
        if app.untraced != [WITHOUT_OPENGL]:
            lines = "\n".join(app.untraced)
            raise SystemExit(f"Without OpenGL the app printed, besides its trace:\n{lines}")
print("The release build signs in, reaches Home and rests there, with OpenGL and without it, and without it")
print("opens a page and says only that it draws without OpenGL.")
