"""The icons of the challenges, and the one on the banner that announces a new contact."""

from palette import AMBER, BLACK, PLUM
from sheets import Sheet
from svg import box, circle, cut, icon, line, path, placed, solid, square, stencil
from symbols import COIN, HEART, LIFEBUOY, MARKET_SIGN, PADLOCK, PERSON, plus, rival, sparkle, star, struck

PIXELS = 128

_GAVEL = box(22, 6, 56, 32, 5) + line("M34 4V40M66 4V40", BLACK, 4) + line("M50 38V96", width=11)
_BRISTLES = solid("M37 54H63L74 96H26Z") + line("M24 64H76M42 82L40 104M58 82L60 104", BLACK, 4)
_BROOM = line("M50 -6V48") + _BRISTLES
_SUMMIT = solid("M6 92L42 40L58 62L68 52L94 92Z") + line("M42 40V4", width=6) + solid("M44 6L68 15L44 25Z", rounding=5)

# The challenges that come in tiers: their symbol and how many there are.
TIERS = {
    "points": (COIN, 4),
    "value": (path(MARKET_SIGN), 3),
    "peak": (_SUMMIT, 2),
    "rivals": (rival(50, 50, 108), 3),
}

SINGLES = {
    "rescue": LIFEBUOY,
    "locked": placed(PADLOCK, 50, 50, 92),
    "lawsuit": placed(_GAVEL, 48, 49, 94, 45) + line("M54 92H94"),
    "nonprofit": placed(path(HEART), 50, 52, 110) + star(50, 51, 19, BLACK),
    "solo": struck(PERSON),
    "sweep": placed(_BROOM, 55, 45, 90, 38) + sparkle(22, 24, 15) + sparkle(84, 72, 13),
    "contacts": (placed(PERSON, 22, 44, 50) + placed(PERSON, 78, 44, 50) + placed(cut(PERSON, 7), 50, 56, 74)
                 + placed(PERSON, 50, 56, 74)),
}


def ranked(symbol, tier):
    """The symbol over a star for each tier."""
    stars = "".join(star(50 + 25 * (index - (tier - 1) / 2), 88, 10.5) for index in range(tier))
    return placed(symbol, 50, 36, 70) + stars


def new_contact():
    """In colour, because the banner does not tint it."""
    portrait = stencil(placed(PERSON, 44, 48, 54) + plus(74, 40, 8, width=6), AMBER)
    return circle(50, 50, 46, fill=PLUM) + portrait


def files():
    """The challenges' sprite sheet and the banner's icon."""
    drawings = dict(SINGLES)
    for name, (symbol, tiers) in TIERS.items():
        drawings.update({f"{name}_{tier}": ranked(symbol, tier) for tier in range(1, tiers + 1)})
    sheet = Sheet(736)
    for name, drawing in drawings.items():
        sheet.add(f"rew_{name}.png", icon(drawing, PIXELS))
    return {**sheet.files("rewards/rewards"), "rewards/rew_tut.png": square(new_contact(), 160)}
