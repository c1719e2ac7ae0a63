"""An icon for each contact, hinting at what it does."""

from palette import BLACK
from sheets import Sheet
from svg import arc, box, circle, cut, ellipse, icon, line, moved, path, pen, placed, solid, turned
from symbols import HEART, PENNY_LETTER, PERSON, SHIELD, arrow, arrowhead, plus, sparkle, struck

PIXELS = 112

_CARD = box(4, 4, 64, 64, 13)
_CORNER = solid("M7 7H36L7 36Z")
_RISING_STOCK = circle(50, 50, 47) + line("M50 74V27M31 45L50 26L69 45", BLACK, 10)
_SNOW_ARM = line("M50 50V5M37 13L50 26L63 13", width=8)

ICONS = {
    "swap": arrow(96, 27, 90, 86) + arrow(4, 73, -90, 86),
    "sell": (solid("M8 54L54 8H92V46L46 92Z") + cut(circle(77, 23, 7))
             + placed(path(PENNY_LETTER, fill=BLACK), 49, 54, 72)),
    "lower": turned(_RISING_STOCK, 180),
    "push": box(53, 20, 45, 60, 10) + arrow(46, 50, 90, 41),
    "purge": (circle(42, 61, 36) + line("M60 40L70 29", width=20, stroke_linecap="butt") + sparkle(84, 16, 17)
              + line(arc(42, 61, 22, 265, 330), BLACK, 7)),
    "delay": (line("M18 7H82M18 93H82M26 8C26 40 42 40 42 50S26 60 26 92M74 8C74 40 58 40 58 50S74 60 74 92")
              + path("M28 92C28 72 40 68 50 68S72 72 72 92ZM30 28H70L50 56Z")),
    "takeover": line("M20 95V6") + solid("M22 12H86L70 34L86 56H22Z"),
    "freeze": "".join(turned(_SNOW_ARM, 60 * arm) for arm in range(6)),
    "undo": line("M22 30H60A29 29 0 0 1 60 88H26") + arrowhead(22, 30, -90),
    "upgrade": line("M18 48L50 16L82 48M18 84L50 52L82 84", width=14),
    "raise": _RISING_STOCK,
    "seed": (line("M48 92V52M24 93H74") + solid("M50 48C48 18 66 8 94 8C94 38 78 50 50 48Z", rounding=4)
             + solid("M46 62C46 38 30 30 6 30C6 54 20 64 46 62Z", rounding=4)),
    "split": (line("M50 94V62Q50 52 42 44L22 24M50 62Q50 52 58 44L78 24") + arrowhead(21, 23, -45)
              + arrowhead(79, 23, 45)),
    "jump": line("M6 88C6 -8 76 -8 79 56") + arrowhead(79, 58, 178) + box(25, 62, 31, 31, 8),
    "sneak": (solid("M28 40L35 10L50 15L65 10L72 40Z") + line("M6 46H94") + circle(29, 76, 16) + circle(71, 76, 16)
              + line("M40 72H60", width=7)),
    "shield": solid(SHIELD, rounding=6) + line("M33 50L46 63L68 37", BLACK),
    "bonus": (box(6, 31, 88, 21, 5) + box(14, 58, 72, 39, 6) + line("M50 30V98", BLACK, 8)
              + line("M50 27C38 -6 8 18 36 27M50 27C62 -6 92 18 64 27", width=7)),
    "double": line("M6 42L36 76M36 42L6 76", width=11) + line("M54 32C56 8 92 8 92 34C92 54 56 62 54 84H94", width=12),
    "flip": (circle(50, 50, 44, **pen()) + path("M19 81A44 44 0 0 1 81 19Z") + plus(35, 35, 11, BLACK, 8)
             + line("M54 66H76", width=8)),
    "charity": placed(path(HEART), 50, 52, 112),
    "teleport": ellipse(50, 81, 42, 14, **pen(width=8)) + sparkle(44, 34, 33) + sparkle(82, 18, 16),
    "copy": box(8, 8, 56, 56, 10, **pen(width=8)) + cut(moved(_CARD, 29, 29), 7) + moved(_CARD, 29, 29),
    "corners": "".join(turned(_CORNER, 90 * corner) for corner in range(4)) + circle(50, 50, 9),
    "place": solid("M50 93C31 72 19 57 19 38A31 31 0 0 1 81 38C81 57 69 72 50 93Z") + cut(circle(50, 38, 14)),
    "clock": circle(50, 50, 43, **pen()) + line("M50 26V52L67 62"),
    "blocked": struck(PERSON),
    "placeholder": line("M28 30C28 0 74 0 74 30C74 50 50 48 50 66", width=12) + circle(50, 90, 8),
}


def files():
    """The contacts' sprite sheet."""
    sheet = Sheet(912)
    for name, drawing in ICONS.items():
        sheet.add(f"contactIcon_{name}.png", icon(drawing, PIXELS))
    return sheet.files("sprites/contacts")
