"""Plays in the Java host, in a real window, with the mouse and the keyboard.

Usage: xvfb-run check_window.py JAVA JAR
"""

import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

JAVA, JAR = sys.argv[1:3]
PATIENCE_SECONDS = 120
RETURNING_PLAYER = '<settings><setting key="tut_step" value="1"/><setting key="intro_save" value="true"/></settings>'

# In a window of 360 x 640, from its top left. Both play buttons of the menu lie under the same spot.
PLAY = (180, 508)
FIRST_STOCK = (180, 460)
CELL_ABOVE = (180, 394)


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True).stdout.strip()


class Window(unittest.TestCase):
    def repeat_until(self, done, act):
        """What comes too early, during the intro or a fade, does nothing, so there is no need to time it."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not done():
            self.assertLess(time.monotonic(), deadline)
            act()
            time.sleep(0.5)

    def test_a_move_made_with_the_mouse_is_saved_and_escape_leads_out(self):
        data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (data / "settings.xml").write_text(RETURNING_PLAYER)
        environment = os.environ | {"SDL_VIDEODRIVER": "x11", "ALSOFT_DRIVERS": "null"}
        game = self.enterContext(
            subprocess.Popen([JAVA, "-Xrs", "-jar", JAR, "--data", data, "--size", "360x640"], env=environment))
        self.addCleanup(game.kill)

        def window():
            return xdotool("search", "--onlyvisible", "--class", "^pennyfold$")

        def drag(start, end):
            xdotool("mousemove", "--window", window(), *start, "mousedown", 1, "sleep", 0.1,
                    "mousemove", "--window", window(), *end, "sleep", 0.1, "mouseup", 1)

        def play():
            drag(PLAY, PLAY)
            drag(FIRST_STOCK, CELL_ABOVE)

        saved = data / "gss_classic.sg"
        self.repeat_until(window, lambda: self.assertIsNone(game.poll()))
        self.repeat_until(saved.exists, play)
        kind_in_cell_above, = struct.unpack_from("<i", saved.read_bytes(), 120 + 20 * (2 + 3 * 5))
        self.assertEqual(kind_in_cell_above, 0, "the stock has not moved up")

        xdotool("windowfocus", window())
        self.repeat_until(lambda: game.poll() is not None, lambda: xdotool("key", "Escape"))
        self.assertEqual(game.returncode, 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
