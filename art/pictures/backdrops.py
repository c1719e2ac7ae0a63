"""The two grounds and the chart behind the menu."""

import math
import random

from PIL import Image

from palette import AFTERGLOW, AMBER, BLACK, CREAM, DAWN, DUSK, FLOOR, LILAC, ORANGE, PLUM, ZENITH, grey
from skyline import skyline
from svg import box, circle, glow, gradient, group, line, moved, polygon, render, square

GROUND_SIZE = (180, 320)  # nothing but soft gradients, which may be stretched
NIGHT_SIZE = (540, 960)  # decoded before the first frame, so no larger than a distant view needs
HORIZON = 408
QUOTES = 256  # diagram.fsh counts on this width
DOWNWARDS = {"x2": 0, "y2": 1}


def ground(stops, light=""):
    """A vertical gradient that covers the screen, with an optional light on it."""
    return render(gradient(box(0, 0, 100, 100), stops, **DOWNWARDS) + light, *GROUND_SIZE, (100, 100))


def constellation():
    """A rising price, written in the stars. They keep above the texts, where they would pass for accents."""
    chance = random.Random(5)
    dust = "".join(circle(chance.randrange(540), chance.randrange(140), chance.uniform(0.7, 1.3),
                          opacity=chance.uniform(0.1, 0.4)) for _ in range(32))
    quotes = [(-10, 126), (36, 96), (78, 110), (138, 70), (196, 102), (338, 96), (392, 50), (436, 70), (498, 26)]
    price = line(polygon(quotes).removesuffix("Z"), LILAC, 1.5, opacity=0.16)
    stars = "".join(glow(x, y, 11, LILAC, 0.3) + circle(x, y, 2, opacity=0.6) for x, y in quotes)
    return group(dust, price, stars, fill=CREAM)


def dark_ground():
    """The financial district at night, with its roofs between the game's header and its board.

    The tiles only add a little light, so the floor under them is plain and very dark. It thins out towards the
    bottom: on the main page the amber ground and its chart dawn through it.
    """
    width, height = NIGHT_SIZE
    sky = gradient(box(0, 0, width, HORIZON), [(0, ZENITH, 1), (0.5, DUSK, 1), (1, AFTERGLOW, 1)], **DOWNWARDS)
    floor = gradient(box(0, HORIZON, width, height - HORIZON),
                     [(0, FLOOR, 1), (0.25, FLOOR, 0.97), (0.65, DAWN, 0.8), (1, DAWN, 0.68)], **DOWNWARDS)
    return render(sky + constellation() + moved(skyline(width), 0, HORIZON) + floor, width, height)


def over_black(image):
    """The picture as it shows over black, rounded as the game premultiplies it. Being opaque, it needs no blending."""
    pixels = [tuple((channel * alpha + 127) // 255 for channel in (red, green, blue)) + (255,)
              for red, green, blue, alpha in image.getdata()]
    flat = Image.new("RGBA", image.size)
    flat.putdata(pixels)
    return flat


def amber_ground():
    """The ground of the menu."""
    return ground([(0, ORANGE, 1), (1, ORANGE, 1)], glow(50, 22, 85, AMBER))


def prices():
    """A price history between 0 and 1 whose end leads back to its start."""
    chance = random.Random(11)
    waves = [(cycles, chance.uniform(0, math.tau)) for cycles in (3, 5, 8, 13, 19, 29, 43)]
    history = [sum(math.asin(math.sin(cycles * math.tau * quote / QUOTES + phase)) / cycles ** 0.6
                   for cycles, phase in waves) for quote in range(QUOTES)]
    low, high = min(history), max(history)
    return [(price - low) / (high - low) for price in history]


def graph():
    """A quote per pixel: its price in red, the price before it in green."""
    levels = [round(255 * price) for price in prices()]
    image = Image.new("RGB", (QUOTES, 1))
    image.putdata([(level, levels[quote - 1], 0) for quote, level in enumerate(levels)])
    return image


def files():
    """The grounds, the dark one also flat for the game, the three textures of the chart, and the statistic bars."""
    unlit_dots = gradient(box(0, 0, 100, 100), [(0.25, BLACK, 1), (0.9, grey(0.1), 1)], **DOWNWARDS)
    bar = box(0, 0, 64, 266, 10)
    night = dark_ground()
    return {
        "menuUI/background.png": amber_ground(),
        "menuUI/backgroundGameB.png": night,
        "menuUI/backgroundGame.png": over_black(night),
        "menuUI/diagramBg.png": square(unlit_dots, 64),
        "menuUI/diagramDot.png": square(circle(50, 50, 39), 32),
        "menuUI/diagramgraph.png": graph(),
        "menuUI/menuBar.png": render(bar, 64, 256),
        "menuUI/menuBarBackground.png": render(gradient(bar, [(0, PLUM, 0.1), (1, PLUM, 0.4)], **DOWNWARDS), 64, 256),
    }
