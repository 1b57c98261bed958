"""Signs in to the built app against the stand-in server. Usage: smoke.py BUILD_FOLDER"""

import sys
from pathlib import Path

from driver import installation, sign_in

with installation(Path(sys.argv[1])) as launch, launch() as app:
    sign_in(app)
print("The release build signs in and reaches Home.")
