"""Runs the Java host as a player does. Usage: check_java_host.py JAVA JAR"""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

JAVA, JAR = sys.argv[1:3]
PATIENCE_SECONDS = 120
HEADLESS = {"SDL_VIDEODRIVER": "offscreen", "ALSOFT_DRIVERS": "null", "LC_ALL": "C.UTF-8"}


class JavaHost(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, *arguments, jar=JAR):
        """Starts the host, in a working folder that holds nothing of the game."""
        host = self.enterContext(subprocess.Popen(
            [JAVA, "-Xrs", "-Xcheck:jni", "-jar", jar, *arguments], cwd=self.folder, env=os.environ | HEADLESS,
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, encoding="utf-8"))
        self.addCleanup(host.kill)
        return host

    def expect_end(self, host, code, text=""):
        output, _ = host.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(host.returncode, code, output)
        self.assertIn(text, output)
        self.assertNotIn("WARNING", output)

    def test_passes_the_arguments_in_and_the_exit_code_out(self):
        self.expect_end(self.start("--help"), 0, "Usage: pennyfold")
        self.expect_end(self.start("--größe"), 2, "--größe")

    def test_says_when_the_library_is_not_beside_it(self):
        lonely = self.folder / "host.jar"
        lonely.write_bytes(Path(JAR).read_bytes())
        self.expect_end(self.start(jar=lonely), 1, "Cannot load the game")

    def test_a_signal_ends_the_game_in_good_order(self):
        for ending in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(ending.name):
                data = self.folder / f"Zoë {ending.name}"
                host = self.start("--data", data, "--size", "180x320")
                while host.poll() is None and not (data / "settings.xml").exists():
                    time.sleep(0.01)
                host.send_signal(ending)
                self.expect_end(host, 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
