"""The bitmap font of the numbers on the tokens.

A token scales its label by the line height and holds it at (0.58, 0.6) of its size, a little above the middle of the
chip's face. The line is therefore lower than the digits, which makes them large, and the glyphs are shifted within it
so that they come to rest in the middle.
"""

from lettering import NUMBER_FACE, letter
from sheets import strip
from svg import moved, placed, render
from symbols import COIN

PAGE = "1234567890font.png"
CAP_HEIGHT = 96
LINE_HEIGHT = 92
BASELINE = 89  # below the top of the line
SHIFT = 7  # to the right
TRACKING = -4

CELL = 128
ORIGIN_X, ORIGIN_Y = 16, 112  # of a glyph in its cell


def glyph(character):
    """A character's shape and its advance."""
    if character == "¶":
        return placed(COIN, 46, -CAP_HEIGHT / 2, 80), 90
    shape, advance = letter(NUMBER_FACE, character, CAP_HEIGHT)
    return moved(shape, TRACKING / 2, 0), round(advance) + TRACKING


def files():
    """The font's description and its page."""
    lines = [f"common lineHeight={LINE_HEIGHT} base={BASELINE}", f'page file="{PAGE}"']
    cells = []
    for index, character in enumerate("0123456789-¶"):
        shape, advance = glyph(character)
        cells.append(render(moved(shape, ORIGIN_X, ORIGIN_Y), CELL, CELL))
        lines.append(f"char id={ord(character)} x={index * CELL} y=0 width={CELL} height={CELL} "
                     f"xoffset={SHIFT - ORIGIN_X} yoffset={BASELINE - ORIGIN_Y} xadvance={advance}")
    return {"sprites/1234567890font.fnt": "\n".join(lines) + "\n", f"sprites/{PAGE}": strip(cells)}
