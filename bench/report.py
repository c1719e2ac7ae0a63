"""Runs the floor and the game in turn, each in a fresh process, and prints the medians next to their limits."""

import argparse
import json
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LAUNCHES_PER_ROUND = 3
MOST_DRAW_CALLS = 25
MOST_EXTRA_MEGABYTES = 60
MOST_RESPONSE_FRAMES = 2

# The title, the game's figure, the floor's figure, and how many times the floor it may be.
TIMES = [
    ("launch to the first frame", "launch", "launch", 2),
    ("frame of a game with 20 tokens", "gameFrame", "frame", 4),
    ("frame of the menu's main page", "menuFrame", "frame", 8),
    ("own work in a game frame, no GL", "ownWork", "frame", 0.25),
    ("slowest frame of a move", "move", "frame", 20),
    ("slowest frame of opening an overlay", "overlay", "frame", 20),
    ("slowest frame of the count-down", "countDown", "frame", 20),
]


def run(program, samples, only_launch):
    """Adds the figures of one process to `samples`."""
    with tempfile.NamedTemporaryFile() as results:
        command = [program, "--benchmark_list_tests" if only_launch else f"--benchmark_out={results.name}"]
        start = time.perf_counter()
        with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) as process:
            lines = [(line, time.perf_counter()) for line in process.stdout]
        if process.returncode != 0:
            sys.exit("".join(line for line, _ in lines) + f"{program} failed")
        benchmarks = [] if only_launch else json.load(results)["benchmarks"]

    figures = {"launch": 1000 * (dict(lines)["first frame\n"] - start)}
    for result in benchmarks:
        figures[result["name"].split("/")[0]] = result["value"]
        if "drawCalls" in result:
            figures["drawCalls"] = result["drawCalls"]
    for name, value in figures.items():
        samples.setdefault(name, []).append(value)


def measure(folder, rounds):
    """The medians of the floor and of the game."""
    floor, game = {}, {}
    for _ in range(rounds):
        for launch in range(LAUNCHES_PER_ROUND):
            run(folder / "bench-floor", floor, only_launch=False)
            run(folder / "bench-game", game, only_launch=launch != 1)
    return [{name: statistics.median(values) for name, values in samples.items()} for samples in (floor, game)]


def rows(floor, game):
    """Title, measured, floor, ratio, limit, and whether it holds."""
    for title, name, floor_name, limit in TIMES:
        value, base = game[name], floor[floor_name]
        yield title, f"{value:.2f} ms", f"{base:.2f} ms", f"{value / base:.2f} x", f"{limit} x", value <= limit * base
        if name == "gameFrame":
            calls = game["drawCalls"]
            yield "  its draw calls", f"{calls:.0f}", "1", "", f"{MOST_DRAW_CALLS}", calls <= MOST_DRAW_CALLS

    extra = game["memory"] - floor["memory"]
    yield ("resident memory in a game", f"{game['memory']:.0f} MB", f"{floor['memory']:.0f} MB", f"{extra:+.0f} MB",
           f"+{MOST_EXTRA_MEGABYTES} MB", extra <= MOST_EXTRA_MEGABYTES)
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
