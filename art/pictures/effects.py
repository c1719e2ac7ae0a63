"""Flying money, smoke, and the arrow of a changed value."""

import math

from palette import AMBER, COPPER, FOREST, GOLD, GREEN
from sheets import strip
from svg import circle, glow, group, line, path, polar, polygon, render, solid, square
from symbols import PENNY_LETTER

FRAMES = 19
COIN_PIXELS = 52
NOTE_PIXELS = (98, 54)


def coin(angle):
    """A coin turned about its upright axis."""
    width = max(abs(math.cos(angle)), 0.06)
    depth = 12 * math.sin(angle) * math.copysign(1, math.cos(angle))

    def seen(shape, shift):
        return group(shape, transform=f"translate({50 + shift} 50) scale({0.9 * width} 0.9) translate(-50 -50)")

    edge = "".join(seen(circle(50, 50, 50, fill=COPPER), depth * (step / 8 - 0.5)) for step in range(8))
    face = circle(50, 50, 50, fill=GOLD) + circle(50, 50, 40, fill=AMBER) + path(PENNY_LETTER, fill=COPPER)
    return square(edge + seen(face, depth / 2), COIN_PIXELS)


def note(angle):
    """A flapping banknote. Particles are square, so it is drawn in a square and squeezed into its frame."""
    def bent(points):
        """Lays points between -1 and 1 on the paper."""
        return polygon((50 + 42 * u + 4 * v * math.sin(angle),
                        50 + 22 * v * (0.72 + 0.28 * math.cos(angle + u)) + 9 * math.sin(angle + 2.2 * u))
                       for u, v in points)

    def frame(half_width, half_height):
        upper = [(half_width * step / 8, -half_height) for step in range(-8, 9)]
        return bent(upper + [(-u, -v) for u, v in upper])

    rim = (polar(0, 0, 1, degrees) for degrees in range(0, 360, 20))
    seal = path(bent((0.26 * u, 0.5 * v) for u, v in rim), fill=FOREST)
    return render(solid(frame(1, 1), GREEN, 3) + line(frame(0.85, 0.72), FOREST, 3) + seal, *NOTE_PIXELS, (100, 100))


def turn(frame):
    """The strip of one full turn of the animation."""
    return strip([frame(math.tau * index / FRAMES) for index in range(FRAMES)])


def files():
    """The effects. The board shows the arrow at its own size."""
    smoke = glow(50, 52, 46) + glow(34, 42, 30) + glow(66, 40, 28)
    arrow = solid("M22 4L40 25H29V44H15V25H4Z", rounding=4)
    return {
        "sprites/coin.png": turn(coin),
        "sprites/dollarSheet.png": turn(note),
        "sprites/smoke.png": square(smoke, 128),
        "menuUI/stockArrowUp.png": render(arrow, 44, 48),
    }
