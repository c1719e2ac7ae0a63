"""Motifs that several families share, on the icon grid of 100 by 100."""

from palette import BLACK, WHITE
from svg import arc, box, circle, cut, line, path, pen, placed, polar, polygon, solid, turned

# These two are also glyphs of the fonts: their outer contours run clockwise, their holes the other way.
PENNY_LETTER = "M33 24V78H46V63H54A19.5 19.5 0 0 0 54 24ZM46 35.5H53A8 8 0 0 1 53 51.5H46Z"
MONEY_SIGN = "M0 50A50 50 0 0 1 100 50A50 50 0 0 1 0 50Z" + PENNY_LETTER
MARKET_SIGN = "M0 80L33 36L52 55L68 33L54 22L100 4L98 54L84 44L54 85L35 66L15 92Z"

HEART = "M50 88C22 68 7 53 7 35C7 10 39 4 50 27C61 4 93 10 93 35C93 53 78 68 50 88Z"
SHIELD = "M50 6L87 19V48C87 71 70 86 50 94C30 86 13 71 13 48V19Z"
RIVAL = polygon(polar(50, 50, 46, 30 + 60 * corner) for corner in range(6))

COIN = path(MONEY_SIGN)
PADLOCK = (line("M31 44V29A19 19 0 0 1 69 29V44") + box(14, 42, 72, 55, 11)
           + cut(circle(50, 64, 8)) + line("M50 66V80", BLACK, 7))
PERSON = circle(50, 28, 20) + path("M13 90A37 34 0 0 1 87 90Q87 95 82 95H18Q13 95 13 90Z")
LIFEBUOY = (circle(50, 50, 33, **pen(width=28))
            + "".join(turned(line(arc(50, 50, 33, -24, 24), BLACK, 16, stroke_linecap="butt"), 90 * quarter)
                      for quarter in range(4)))


def arrow(x, y, heading, length):
    """A straight arrow with its tip at (x, y). The heading is in degrees, clockwise from up."""
    shape = line(f"M50 58V{50 + length}") + solid("M50 52L68 73H32Z", rounding=6)
    return placed(shape, x, y, 100, heading)


def arrowhead(x, y, heading):
    """The head for a curved line that ends at (x, y)."""
    return placed(solid("M50 33L67 54H33Z", rounding=6), x, y, 100, heading)


def star(x, y, radius, colour=WHITE):
    """A five-pointed star with soft tips."""
    points = (polar(x, y, radius * (0.48 if index % 2 else 1), 36 * index) for index in range(10))
    return solid(polygon(points), colour, radius / 5)


def sparkle(x, y, radius):
    """A four-pointed glint."""
    return placed(path("M50 0Q56 44 100 50Q56 56 50 100Q44 56 0 50Q44 44 50 0Z"), x, y, 2 * radius)


def plus(x, y, reach, colour=WHITE, width=9):
    """A plus sign."""
    return line(f"M{x - reach} {y}h{2 * reach}M{x} {y - reach}v{2 * reach}", colour, width)


def rival(x, y, size):
    """A competitor: the six-sided piece of the board, scowling."""
    scowl = line("M28 40L42 48M72 40L58 48", BLACK, 10) + line("M38 68H62", BLACK, 9)
    return placed(solid(RIVAL, rounding=8) + scowl, x, y, size)


def struck(drawing):
    """The drawing, crossed out."""
    return drawing + line("M12 90L88 10", BLACK, 21) + line("M12 90L88 10")
