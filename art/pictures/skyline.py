"""The towers of the financial district. Their lights are dim, because texts and tokens pass in front of them."""

import random

from palette import AMBER, FLOOR, HAZE
from svg import box, gradient, group, path

STOREY = 8
WINDOW_PITCH = 6


def tower(x, width, height, chance):
    """A silhouette with one of several roofs."""
    middle = x + width // 2
    step = box(x + 4, -height - 7, width - 8, 8)
    slope = path(f"M{x} {1 - height}v-1l{width} -9v10Z")
    mast = step + box(middle - 1, -height - 22, 2, 16)
    return box(x, -height, width, height + 1) + chance.choice(("", "", "", step, step, mast, slope))


def windows(x, width, height, chance):
    """The offices where somebody still works: fewer and fainter towards the street."""
    return "".join(box(left, -level, 3, 4, opacity=min((level - 20) / 60, 0.75) * chance.uniform(0.4, 1))
                   for level in range(height - 5, 24, -STOREY) for left in range(x + 3, x + width - 3, WINDOW_PITCH)
                   if chance.random() < 0.4)


def plots(span, lowest, chance):
    """The left edge, width and height of each tower of a row, which is low in the middle and rises to both sides."""
    x = -chance.randrange(12)
    while x < span:
        width = 3 + WINDOW_PITCH * chance.randint(2, 4)
        rise = abs(2 * (x + width / 2) / span - 1) ** 2
        yield x, width, round(lowest + 50 * rise + (18 + 40 * rise) * chance.random())
        x += width + chance.choice((0, 2, 4))


def skyline(span):
    """Two rows of towers that stand on y = 0, where they sink into the dark."""
    chance = random.Random(3)
    far = "".join(tower(*plot, chance) for plot in plots(span, 38, chance))
    plan = list(plots(span, 20, chance))
    near = "".join(tower(*plot, chance) for plot in plan)
    lights = "".join(windows(*plot, chance) for plot in plan)
    streets = gradient(box(0, -64, span, 65), [(0, FLOOR, 0), (0.75, FLOOR, 1)], x2=0, y2=1)
    return group(far, fill=HAZE) + group(near, fill=FLOOR) + streets + group(lights, fill=AMBER)
