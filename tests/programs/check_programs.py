"""Runs the driver and the native launcher as their users do.

Usage: check_programs.py BUILD_DIR
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

BUILD = Path(sys.argv.pop(1))
NO_DISPLAY = {name: value for name, value in os.environ.items() if not name.endswith(("DISPLAY", "VIDEODRIVER"))}


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def run_program(self, program, *options, script=""):
        return subprocess.run([program, *options], input=script, text=True, capture_output=True, cwd=self.folder,
                              env=NO_DISPLAY | {"XDG_RUNTIME_DIR": str(self.folder)}, timeout=300)


class Driver(ProgramTest):
    def drive(self, script, *options, data="data"):
        run = self.run_program(BUILD / "bin/pennyfold-drive", "--data", data, "--size", "270x480", "--no-draw",
                               *options, script="\n".join(script) + "\n")
        self.assertEqual(run.returncode, 0, run.stderr)
        return [json.loads(line) for line in run.stdout.splitlines()]

    def test_every_line_gets_one_answer_until_the_game_ends(self):
        *refused, _, intro, _, menu, stats, ended = self.drive(
            ["dance", "tap 1", "wait -1", "key shift", "shot /no/such/folder.png",
             "wait 1", "look", "wait 3", "look", "stats", "back", "look"])
        self.assertEqual([(answer["ok"], "error" in answer) for answer in refused], [(False, True)] * 5)
        self.assertEqual((intro["scene"], menu["scene"]), ("SceneIntro", "SceneMenu"))
        title = next(sprite for sprite in menu["sprites"] if sprite["name"] == "assets/menuUI/title.png")
        self.assertAlmostEqual(title["box"][3], 0.11 * 480, places=2)
        self.assertNotIn("SETTINGS", [label["text"] for label in menu["texts"]])
        self.assertEqual(stats["frames"], 240)
        self.assertEqual(ended, {"ok": True, "ended": True})

    def test_the_clock_alone_decides_what_is_seen_and_heard(self):
        def outcome(name, clock):
            self.drive(["wait 12", f"shot {name}.png"], "--clock", clock, "--audio", f"{name}.wav", data=name)
            with wave.open(str(self.folder / f"{name}.wav")) as sound:
                self.assertEqual(sound.getnframes(), 12 * sound.getframerate())
                return (self.folder / f"{name}.png").read_bytes(), sound.readframes(-1)

        first, again, other = outcome("first", "1000"), outcome("again", "1000"), outcome("other", "2000")
        self.assertTrue(first == again)
        self.assertTrue(first[0] != other[0] and first[1] != other[1])


class Launcher(ProgramTest):
    def assert_refuses(self, words, *options, program=BUILD / "bin/pennyfold"):
        run = self.run_program(program, *options)
        self.assertIn(run.returncode, (1, 2), run.stderr)
        complaints = [line for line in run.stderr.splitlines() if not line.startswith("main:")]
        self.assertEqual(len(complaints), 1, run.stderr)
        self.assertIn(words, complaints[0])

    def test_a_bad_option_is_named(self):
        for options in (["--size", "0x0"], ["--size", "wide"], ["--lang", "../en"], ["--data"], ["--cheat"]):
            self.assert_refuses(options[0], *options)

    def test_help_needs_no_display(self):
        run = self.run_program(BUILD / "bin/pennyfold", "--help")
        self.assertEqual(run.returncode, 0)
        self.assertIn("--size", run.stdout)

    def test_what_is_missing_is_named(self):
        self.assert_refuses("Cannot open a window", "--data", "data")
        (self.folder / "file").touch()
        self.assert_refuses("Cannot use the folder", "--data", "file/data")

        for part in ("bin/pennyfold", "lib/libpennyfold.so"):
            (self.folder / part).parent.mkdir()
            shutil.copy(BUILD / part, self.folder / part)
        self.assert_refuses("Cannot find the assets", "--data", "data", program=self.folder / "bin/pennyfold")


if __name__ == "__main__":
    unittest.main()
