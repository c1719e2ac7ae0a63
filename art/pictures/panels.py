"""What scores are written on: the game's header and the score card."""

from palette import LILAC, NIGHT, PANEL, grey
from svg import box, circle, icon, line, pen, render, square, turned

# The header is as wide as the board. At 0.37 of that width it leaves room for a button between the two.
HEADER_WIDTH, TOP_HEIGHT, BOTTOM_HEIGHT = 1000, 230, 140
CORNER = 32


def score_card():
    """A large coin. It is tinted plum as well as amber, so its relief is cut out where shading would not show."""
    relief = grey(0.6)
    milling = "".join(turned(line("M50 2.2V4", relief, 0.8), 4 * groove) for groove in range(90))
    coin = circle(50, 50, 49.8) + milling + circle(50, 50, 44.2, **pen(relief, 0.6))
    return icon(coin + line("M38 58.6H62", relief, 0.6), 640)


def files():
    """The header's two panels overlap a little; their margins keep them apart and their texts in the middle."""
    top = box(2, 16, HEADER_WIDTH - 4, 202, CORNER, fill=NIGHT, stroke=PANEL, stroke_width=4)
    bottom = box(2, 16, HEADER_WIDTH - 4, 108, CORNER, fill=NIGHT, stroke=PANEL, stroke_width=4)
    return {
        "sprites/headerTop.png": render(top, HEADER_WIDTH, TOP_HEIGHT),
        "sprites/headerBottom.png": render(bottom, HEADER_WIDTH, BOTTOM_HEIGHT),
        "sprites/headerSelection.png": render(box(0, 0, 322, 100, CORNER - 4, fill=LILAC), 322, 100),
        "sprites/seperator.png": render(line("M4 14V70", LILAC, 3), 8, 84),
        "menuUI/scoreCard.png": score_card(),
        "menuUI/scoreLine.png": square(circle(50, 50, 22), 16),
    }
