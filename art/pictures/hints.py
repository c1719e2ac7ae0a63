"""The tutorial's hints."""

from palette import AMBER, CREAM, FOREST, PLUM, WHITE
from svg import box, circle, gradient, group, line, moved, path, pen, render, square

# The tutorial cuts two poses out of this picture, and holds them just left of the fingertip.
ATLAS_WIDTH, ATLAS_HEIGHT, PRESSED_Y = 155, 227, 116
FINGERTIP = (18, 33)


def hand():
    """A hand in a banker's cuff, pointing left."""
    outline = ("M18 23H76C70 12 78 2 88 8L112 24Q122 30 130 32V88C118 92 112 102 92 102H74A9 9 0 0 1 74 83H66"
               "A10 10 0 0 1 66 63H60A10 10 0 0 1 60 43H18A10 10 0 0 1 18 23Z")
    edge = {"stroke": PLUM, "stroke_width": 4}
    fingers = line("M60 43H78M66 63H80M74 83H84M76 23L86 32", PLUM, 4)
    cuff = box(128, 26, 23, 68, 6, fill=AMBER, **edge) + circle(139.5, 80, 3.5, fill=PLUM)
    return path(outline, fill=CREAM, **edge) + fingers + cuff


def hand_atlas():
    """The hand raised and, below it, pressing: a little smaller, with a spot under the finger."""
    x, y = FINGERTIP
    lowered = group(hand(), transform=f"translate({x} {y}) scale(0.92) translate({-x} {-y})")
    pressed = circle(x, y, 17, fill=AMBER) + lowered
    return render(hand() + moved(pressed, 0, PRESSED_Y), ATLAS_WIDTH, ATLAS_HEIGHT)


def files():
    """The hand, its trail, the ring of a tap and the badge of a finished mission."""
    trail = gradient(box(0, 1, 256, 30), [(0, WHITE, 0), (1, WHITE, 1)])
    tap = circle(50, 50, 46, fill=CREAM, fill_opacity=0.25, stroke=CREAM, stroke_width=6)
    done = circle(50, 50, 32, fill=FOREST) + circle(50, 50, 32, **pen(width=2.4)) + line("M35 51L46 62L66 39", width=7)
    return {
        "sprites/swipeAtlas.png": hand_atlas(),
        "sprites/swipe.png": render(trail, 256, 32),
        "sprites/tap.png": square(tap, 256),
        "sprites/done.png": square(done, 640),
    }
