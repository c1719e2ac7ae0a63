"""The free typefaces that we build on, and their letters as SVG outlines."""

import functools
from pathlib import Path

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

from svg import group, path

_SHARE = Path("/usr/share")

TEXT_FACE = _SHARE / "fonts/truetype/manrope/Manrope-SemiBold.ttf"
NUMBER_FACE = _SHARE / "fonts/truetype/manrope/Manrope-ExtraBold.ttf"
TEXT_LICENCE = _SHARE / "doc/fonts-manrope/copyright"
DISPLAY_FACE = _SHARE / "fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"
DISPLAY_LICENCE = _SHARE / "doc/fonts-league-spartan/copyright"

_load = functools.cache(TTFont)


def letter(face, character, cap_height):
    """A letter with its origin on the baseline, and its advance."""
    font = _load(face)
    glyphs = font.getGlyphSet()
    glyph = glyphs[font.getBestCmap()[ord(character)]]
    outline = SVGPathPen(glyphs)
    glyph.draw(outline)
    scale = cap_height / font["OS/2"].sCapHeight
    return path(outline.getCommands(), transform=f"scale({scale} {-scale})"), glyph.width * scale


def word(face, text, cap_height, tracking=0):
    """A word with its origin at the left end of the baseline, and its width."""
    shapes, x = [], 0
    for character in text:
        shape, advance = letter(face, character, cap_height)
        shapes.append(group(shape, transform=f"translate({x})"))
        x += advance + tracking
    return "".join(shapes), x - tracking
