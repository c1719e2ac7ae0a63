"""The game's two fonts: free typefaces with our names, our line height and, in the text font, our two signs."""

import io

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.svgLib.path import parse_path
from fontTools.ttLib import TTFont

import lettering
from symbols import MARKET_SIGN, MONEY_SIGN

LINE_HEIGHT = 1.2  # em
WORD_GAP = 0.24  # em

# Ids in the name table.
FAMILY, STYLE, UNIQUE_ID, FULL_NAME, POSTSCRIPT_NAME = 1, 2, 3, 4, 6
OTHER_NAMES = (16, 17, 21, 22)


def rename(font, family):
    """Gives the font a name of its own, as its licence asks of a changed font. The copyright notice stays."""
    compact = family.replace(" ", "")
    names = {FAMILY: family, STYLE: "Regular", UNIQUE_ID: compact, FULL_NAME: family, POSTSCRIPT_NAME: compact}
    for name_id in (*names, *OTHER_NAMES):
        font["name"].removeNames(nameID=name_id)
    for name_id, text in names.items():
        font["name"].setName(text, name_id, platformID=3, platEncID=1, langID=0x409)
    if "CFF " in font:
        outlines = font["CFF "].cff
        outlines.fontNames = [compact]
        outlines.topDictIndex[0].FamilyName = outlines.topDictIndex[0].FullName = family


def tighten_line(font):
    """Centres the capitals in a tight line, because the layouts scale and centre labels by that line."""
    metrics, header = font["OS/2"], font["hhea"]
    margin = round((LINE_HEIGHT * font["head"].unitsPerEm - metrics.sCapHeight) / 2)
    header.ascent = metrics.sTypoAscender = metrics.sCapHeight + margin
    header.descent = metrics.sTypoDescender = -margin
    header.lineGap = metrics.sTypoLineGap = 0


def add_glyph(font, character, name, drawing, advance, bearing=0):
    """Shows what a pen has drawn for the character. As a new glyph it inherits no kerning."""
    font["glyf"][name] = drawing.glyph()
    font["hmtx"][name] = (advance, bearing)
    font.setGlyphOrder(font["glyf"].glyphOrder)
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap[ord(character)] = name


def add_sign(font, character, name, outline, size):
    """Shows a symbol for the character, `size` capitals high."""
    cap_height = font["OS/2"].sCapHeight
    side = size * cap_height
    bearing = round(0.11 * cap_height)
    glyph = TTGlyphPen(None)
    upright = (side / 100, 0, 0, -side / 100, bearing, (cap_height + side) / 2)
    parse_path(outline, TransformPen(Cu2QuPen(glyph, max_err=1), upright))
    add_glyph(font, character, name, glyph, round(side) + 2 * bearing, bearing)


def derive(face, family):
    """The typeface under our name and with our line."""
    font = TTFont(face, recalcTimestamp=False)
    font.ensureDecompiled()
    rename(font, family)
    tighten_line(font)
    return font


def text_font():
    """The font of all labels."""
    font = derive(lettering.TEXT_FACE, "Pennyfold Sans")
    del font["GSUB"]  # its ligatures would turn parts of a player's name into arrows and symbols
    # Its own space is narrow and kerned, which runs words together, above all in the spaced titles of the modes.
    add_glyph(font, " ", "wordgap", TTGlyphPen(None), round(WORD_GAP * font["head"].unitsPerEm))
    add_sign(font, "¶", "money", MONEY_SIGN, 1.04)
    add_sign(font, "°", "marketvalue", MARKET_SIGN, 1)
    return font


def packed(font):
    """The bytes of the font's file."""
    file = io.BytesIO()
    font.save(file)
    return file.getvalue()


def files():
    """Both fonts, each with the licence of its typeface."""
    return {
        "fonts/coresansCustom.ttf": packed(text_font()),
        "fonts/coresansCustom-licence.txt": lettering.TEXT_LICENCE.read_bytes(),
        "fonts/norwester.otf": packed(derive(lettering.DISPLAY_FACE, "Pennyfold Display")),
        "fonts/norwester-licence.txt": lettering.DISPLAY_LICENCE.read_bytes(),
    }
