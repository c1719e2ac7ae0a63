"""Runs the floor and the game in turn, each in a fresh process, and prints the medians next to their limits.

Each round also leaves the floor and the game at rest in real windows, on a virtual display of its own, so that the
figures compare across machines and nobody's pointer moves, and reads how much of a core each takes."""

import argparse
import contextlib
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LAUNCHES_PER_ROUND = 3
MOST_DRAW_CALLS = 25
MOST_EXTRA_MEGABYTES = 45
MOST_RESPONSE_FRAMES = 2
# How often a move that pays and a sale with its records may wait for the disk: no more than before they were written
# in commits.
MOST_MOVE_SYNCS = 6
MOST_SALE_SYNCS = 4

# The title, the game's figure, the floor's figure, and how many times the floor it may be.
TIMES = [
    ("launch to the first frame", "launch", "launch", 2),
    ("  with fifty games to record", "launchWaiting", "launch", 2),
    ("frame of a game with 20 tokens", "gameFrame", "frame", 3),
    ("  its processor time, all threads", "gameFrameProcessor", "frameProcessor", 3),
    ("frame of the menu's main page", "menuFrame", "frame", 4),
    ("  its processor time, all threads", "menuFrameProcessor", "frameProcessor", 4),
    ("own work in a game frame, no GL", "ownWork", "frame", 0.25),
    ("slowest frame of a move", "move", "frame", 20),
    # Waiting for the disk: all the syncs of a move or of a game over, added up, must fit into one slowest frame.
    ("  the syncs of its writes", "moveSyncs", "frame", 20),
    ("slowest frame of opening an overlay", "overlay", "frame", 20),
    ("slowest frame of the count-down", "countDown", "frame", 20),
    ("  the syncs of its writes", "countDownSyncs", "frame", 20),
]

# In a window, as a share of a core: the title, the game's figure at rest, and how many times the floor's at 60 Hz it
# may be.
SHARES = [
    ("share of a core at rest: main page", "restMenu", 1.5),
    ("  the busiest other menu page", "restPages", 1.5),
    ("  a game", "restGame", 0.05),
    ("  an open overlay", "restOverlay", 0.05),
]
REST_SECONDS = 5
# The bench's window, and where to click in it, as fractions from its top left.
WINDOW = (540, 960)
PLAY_BUTTON = (0.5, 0.794)
PAUSE_BUTTON = (0.5, 0.059)
# A swipe along the row of menu pages, from and to these fractions of the width, halfway up.
SWIPE_LEFT = (0.83, 0.17)
SWIPE_RIGHT = (0.17, 0.83)
# From the main page to contacts and settings, back past it to challenges and info, and back to it; and whether the
# page that each swipe leads to is measured.
PAGE_TOUR = [(SWIPE_LEFT, True), (SWIPE_LEFT, True), (SWIPE_RIGHT, False), (SWIPE_RIGHT, False), (SWIPE_RIGHT, True),
             (SWIPE_RIGHT, True), (SWIPE_LEFT, False), (SWIPE_LEFT, False)]
# On the pause overlay; in a game, nothing is there.
MENU_BUTTON = (0.5, 0.314)
INTRO_SECONDS = 5
SCREEN_CHANGE_SECONDS = 3
# How long the game may take to show its window, and a program to end once it is asked to.
WINDOW_SECONDS = 30
STOP_SECONDS = 5


def run(program, samples, only_launch, options=(), launch="launch"):
    """Adds the figures of one process to `samples`."""
    with tempfile.NamedTemporaryFile() as results:
        command = [program, *options, "--benchmark_list_tests" if only_launch else f"--benchmark_out={results.name}"]
        start = time.perf_counter()
        with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) as process:
            lines = [(line, time.perf_counter()) for line in process.stdout]
        if process.returncode != 0:
            sys.exit("".join(line for line, _ in lines) + f"{program} failed")
        benchmarks = [] if only_launch else json.load(results)["benchmarks"]

    figures = {launch: 1000 * (dict(lines)["first frame\n"] - start)}
    for result in benchmarks:
        name = result["name"].split("/")[0]
        figures[name] = result["value"]
        if "drawCalls" in result:
            figures["drawCalls"] = result["drawCalls"]
        if name in ("frame", "gameFrame", "menuFrame"):
            figures[name + "Processor"] = result["processor"]
        if "syncs" in result:
            figures[name + "Syncs"] = result["syncs"]
            figures[name + "SyncCount"] = result["syncCount"]
    add(samples, figures)


def add(samples, figures):
    for name, value in figures.items():
        samples.setdefault(name, []).append(value)


@contextlib.contextmanager
def running(command, **options):
    """Starts a program that runs until it is stopped, and stops it on the way out: after the last step, and just as
    much after one that failed, which would otherwise wait for the program for ever."""
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()
            try:
                process.wait(STOP_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()


def require_running(process):
    if process.poll() is not None:
        sys.exit(f"{process.args[0]} ended early")


@contextlib.contextmanager
def virtual_display():
    """Starts an X server on a free display, and gives its name."""
    read, write = os.pipe()
    with running(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                 pass_fds=[write], stderr=subprocess.DEVNULL):
        os.close(write)
        with os.fdopen(read) as number:
            name = ":" + number.readline().strip()
        yield name


def share_of_a_core(process, seconds=REST_SECONDS):
    """Of all its threads, over the next seconds."""
    def processor_seconds():
        fields = Path(f"/proc/{process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    require_running(process)
    used, start = processor_seconds(), time.monotonic()
    time.sleep(seconds)
    return 100 * (processor_seconds() - used) / (time.monotonic() - start)


def rest(folder, floor, game):
    """Adds the shares of a core that the floor at 60 Hz and the game at rest take in a window."""
    with virtual_display() as display, tempfile.TemporaryDirectory() as data:
        environment = os.environ | {"DISPLAY": display, "SDL_VIDEODRIVER": "x11", "ALSOFT_DRIVERS": "null"}
        with running([folder / "bench-floor", "--in-a-window"], env=environment, stdout=subprocess.PIPE,
                     text=True) as process:
            process.stdout.readline()
            time.sleep(1)
            add(floor, {"rest": share_of_a_core(process)})

        subprocess.run([folder / "bench-game", "--prepare", data], check=True, capture_output=True)
        game_command = [folder.parent / "bin" / "pennyfold", "--size", "x".join(map(str, WINDOW)), "--data", data]
        with running(game_command, env=environment, stderr=subprocess.DEVNULL) as process:
            def xdotool(*words, check=True):
                return subprocess.run(["xdotool", *map(str, words)], env=environment, capture_output=True,
                                      text=True, check=check).stdout.split()

            def find_window():
                """A game that ends before its window shows, or that takes too long, ends the run."""
                deadline = time.monotonic() + WINDOW_SECONDS
                while not (found := xdotool("search", "--onlyvisible", "--class", "^pennyfold$", check=False)):
                    require_running(process)
                    if time.monotonic() > deadline:
                        sys.exit(f"{process.args[0]} showed no window in {WINDOW_SECONDS} s")
                    time.sleep(0.1)
                return found[0]

            window = find_window()

            def click(place):
                x, y = (round(fraction * size) for fraction, size in zip(place, WINDOW))
                xdotool("mousemove", "--window", window, x, y, "mousedown", 1, "sleep", 0.1, "mouseup", 1)
                time.sleep(SCREEN_CHANGE_SECONDS)

            def swipe(fractions, steps=10):
                start, end = (round(fraction * WINDOW[0]) for fraction in fractions)
                middle = WINDOW[1] // 2
                xdotool("mousemove", "--window", window, start, middle, "mousedown", 1)
                for step in range(1, steps + 1):
                    xdotool("mousemove", "--window", window, start + (end - start) * step // steps, middle)
                    time.sleep(0.02)
                xdotool("mouseup", 1)
                time.sleep(SCREEN_CHANGE_SECONDS)

            time.sleep(INTRO_SECONDS)
            figures = {"restMenu": share_of_a_core(process)}
            pages = []
            for fractions, measured in PAGE_TOUR:
                swipe(fractions)
                if measured:
                    pages.append(share_of_a_core(process))
            # The mode page, below the main page.
            click(PLAY_BUTTON)
            pages.append(share_of_a_core(process))
            figures["restPages"] = max(pages)
            click(PLAY_BUTTON)
            figures["restGame"] = share_of_a_core(process)
            click(PAUSE_BUTTON)
            figures["restOverlay"] = share_of_a_core(process)
            # An overlay that had not opened would pass for one at rest.
            click(MENU_BUTTON)
            if share_of_a_core(process, 1) < 2 * figures["restOverlay"]:
                sys.exit("The pause overlay did not open in the window, or its menu button did not lead to the menu")
            add(game, figures)


def measure(folder, rounds):
    """The medians of the floor and of the game."""
    floor, game = {}, {}
    for _ in range(rounds):
        for launch in range(LAUNCHES_PER_ROUND):
            run(folder / "bench-floor", floor, only_launch=False)
            run(folder / "bench-game", game, only_launch=launch != 1)
        run(folder / "bench-game", game, only_launch=True, options=["--waiting-games"], launch="launchWaiting")
        rest(folder, floor, game)
    return [{name: statistics.median(values) for name, values in samples.items()} for samples in (floor, game)]


def rows(floor, game):
    """Title, measured, floor, ratio, limit, and whether it holds."""
    for title, name, floor_name, limit in TIMES:
        value, base = game[name], floor[floor_name]
        yield title, f"{value:.2f} ms", f"{base:.2f} ms", f"{value / base:.2f} x", f"{limit} x", value <= limit * base
        if name == "gameFrame":
            calls = game["drawCalls"]
            yield "  its draw calls", f"{calls:.0f}", "1", "", f"{MOST_DRAW_CALLS}", calls <= MOST_DRAW_CALLS

    base = floor["rest"]
    for title, name, limit in SHARES:
        value = game[name]
        yield title, f"{value:.1f} %", f"{base:.1f} %", f"{value / base:.2f} x", f"{limit} x", value <= limit * base

    extra = game["memory"] - floor["memory"]
    yield ("resident memory in a game", f"{game['memory']:.0f} MB", f"{floor['memory']:.0f} MB", f"{extra:+.0f} MB",
           f"+{MOST_EXTRA_MEGABYTES} MB", extra <= MOST_EXTRA_MEGABYTES)
    for title, name, most in (("syncs of a move that pays", "moveSyncCount", MOST_MOVE_SYNCS),
                              ("syncs of a sale and its records", "countDownSyncCount", MOST_SALE_SYNCS)):
        count = game[name]
        yield title, f"{count:.0f}", "", "", f"{most}", count <= most
    frames = game["response"]
    yield ("frames from finger up to movement", f"{frames:.0f}", "", "", f"{MOST_RESPONSE_FRAMES}",
           frames <= MOST_RESPONSE_FRAMES)


def main():
    parser = argparse.ArgumentParser(prog="scripts/bench", description=__doc__)
    parser.add_argument("folder", type=Path, help=argparse.SUPPRESS)
    parser.add_argument("--rounds", type=int, default=5, help="how often the game is played through (default: 5)")
    arguments = parser.parse_args()
    if arguments.rounds < 1:
        parser.error("--rounds must be at least 1")

    table = list(rows(*measure(arguments.folder, arguments.rounds)))
    line = "{:<36}{:>11}{:>11}{:>9}{:>9}  {}".format
    print(line("540x960", "measured", "floor", "ratio", "limit", "holds"))
    for *cells, holds in table:
        print(line(*cells, "yes" if holds else "NO"))


if __name__ == "__main__":
    main()
