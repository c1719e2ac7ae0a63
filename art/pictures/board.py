"""The board: its tiles, the tokens and the colours of the stocks.

Tokens are thick pieces seen from above and in front. A face is drawn flat, about (0, 0), and then tilted into place.
"""

from PIL import Image, ImageColor

from palette import AMBER, BLACK, BLUE, CORAL, CREAM, FOREST, INK, LILAC, NAVY, OXBLOOD, PARCHMENT, RED, STOCKS, WHITE
from palette import WINE, grey
from sheets import Sheet, strip
from svg import arc, box, circle, group, line, masked, moved, path, pen, polar, polygon, render, solid, square
from symbols import plus

TOKEN_PIXELS = 184  # the most at which the growth ring, whose size is fixed, still runs round a competitor's number
FACE_Y = 40  # where the game centres that ring
TILT = 0.82
THICKNESS = 15

# The game cuts the growth rings out of the sheet by these numbers.
RING_STRIP_X, RING_STRIP_Y, RING_PIXELS, RING_LEVELS = 1, 307, 134, 9

TILE_CORNER = 17


def tilted(face, depth=0):
    """A flat shape as the token's top face, or that far below it."""
    return group(face, transform=f"translate(50 {FACE_Y + depth}) scale(1 {TILT})")


def extruded(outline):
    """The body that a flat shape sweeps from the top face down to the board."""
    return "".join(tilted(outline, step / 2) for step in range(2 * THICKNESS + 1))


def piece(outline, side, face, shading=""):
    """A token: its shadow, its side in one colour under some shading, and its face."""
    shadow = group(tilted(outline(BLACK), THICKNESS + 3.5), opacity=0.3)
    return shadow + extruded(outline(side)) + masked(shading, extruded(outline(WHITE))) + tilted(face)


def stock():
    """A fat coin with a milled edge, in greys for the game to tint."""
    radius = 45

    def disc(colour):
        return circle(0, 0, radius, fill=colour)

    grooves = (polar(0, 0, radius, degrees) for degrees in range(110, 251, 14))
    milling = "".join(line(f"M{50 + x:.2f} {FACE_Y + y * TILT + 4.5:.2f}v6.5", grey(0.45), 2.4) for x, y in grooves)
    well = circle(0, 0, 38.5, fill=grey(0.74)) + masked(circle(0, 2.4, 38.5, fill=grey(0.88)), circle(0, 0, 38.5))
    return piece(disc, grey(0.62), disc(WHITE) + well, milling)


def ring_segments(count, colour):
    """The first segments of the growth ring, flat."""
    step = 360 / RING_LEVELS
    return "".join(line(arc(0, 0, 32, index * step + 7, (index + 1) * step - 7), colour, 4.4) for index in range(count))


def competitor():
    """A dark six-sided block with a track for the growth ring."""
    def block(colour, radius=45):
        return solid(polygon(polar(0, 0, radius, 30 + 60 * corner) for corner in range(6)), colour, 7)

    facets = box(0, 0, 26.5, 100, fill=BLACK, opacity=0.18) + box(73.5, 0, 27, 100, fill=BLACK, opacity=0.36)
    track = group(ring_segments(RING_LEVELS, CORAL), opacity=0.14)
    return piece(block, WINE, block(CORAL) + block(OXBLOOD, 41) + track, facets)


def growth_ring(level):
    """One cell of the strip of rings, at the scale of the tokens."""
    span = 100 * RING_PIXELS / TOKEN_PIXELS
    ring = moved(tilted(ring_segments(level, AMBER)), span / 2 - 50, span / 2 - FACE_Y)
    return render(ring, RING_PIXELS, RING_PIXELS, (span, span))


def non_profit():
    """A dark heart."""
    outline = "M0 45C-26 31 -44 15 -44 -12C-44 -44 -14 -49 0 -36C14 -49 44 -44 44 -12C44 15 26 31 0 45Z"

    def heart(colour):
        return solid(outline, colour, 3.6)

    face = path(outline, fill=INK, stroke=BLUE, stroke_width=3.6)
    return piece(heart, NAVY, face, box(50, 0, 50, 100, fill=BLACK, opacity=0.25))


def lawsuit(sign):
    """A dog-eared stack of papers that bears its sign."""
    def paper(colour):
        return solid("M-35 -39H16L35 -18V40H-35Z", colour, 8)

    pages = "".join(line(f"M17 {y}H83", BLACK, 1.4, opacity=0.22) for y in (81, 86))
    dog_ear = solid("M16 -40V-18H36Z", PARCHMENT, 4)
    return piece(paper, PARCHMENT, paper(CREAM) + dog_ear, pages) + sign


def sheet():
    """The board's sprite sheet."""
    tokens = {
        "token.png": stock(),
        "stone.png": competitor(),
        "nonprofit.png": non_profit(),
        "operatorPlus.png": lawsuit(plus(49, 43, 15, FOREST, 11)),
        "operatorMinus.png": lawsuit(line("M33 43H67", RED, 11)),
    }
    frames = Sheet(1216)
    for name, drawing in tokens.items():
        frames.add(name, square(drawing, TOKEN_PIXELS))
    rings = strip([growth_ring(level + 1) for level in range(RING_LEVELS)])
    frames.add_at("stone_rings.png", rings, RING_STRIP_X, RING_STRIP_Y, (RING_PIXELS, RING_PIXELS))
    return frames.files("sprites/gamefield")


def colour_scale():
    """One row for each value of a stock."""
    image = Image.new("RGB", (1, len(STOCKS)))
    image.putdata([ImageColor.getrgb(colour) for colour in STOCKS])
    return image


def files():
    """The board's pictures. A tile is solid because the game shows it at less than a tenth of its strength."""
    tile = box(0, 0, 100, 100, TILE_CORNER)
    rim = box(0.75, 0.75, 98.5, 98.5, TILE_CORNER - 0.75, **pen(LILAC, 1.5), opacity=0.16)
    selection = group(tile, opacity=0.6) + box(3, 3, 94, 94, TILE_CORNER - 3, **pen(width=6))
    return {
        **sheet(),
        "sprites/colorScale.png": colour_scale(),
        "sprites/field.png": square(tile, 192),
        "sprites/fieldRim.png": square(rim, 192),
        "sprites/selectionOutline.png": square(selection, 192),
        "sprites/spawnContour.png": square(box(0.5, 0.5, 99, 99, 3.6, **pen(width=0.9)), 640),
    }
