"""An icon for each contact, hinting at what it does."""

from palette import BLACK
from sheets import Sheet
from svg import arc, box, circle, cut, ellipse, icon, line, moved, path, pen, placed, solid, turned
from symbols import COIN, HEART, PERSON, SHIELD, arrow, arrowhead, plus, sparkle, struck

PIXELS = 112

_CARD = box(4, 4, 64, 64, 13)
_CORNER = solid("M7 7H36L7 36Z")
_SNOW_ARM = line("M50 50V5M37 13L50 26L63 13", width=8)

ICONS = {
    "swap": arrow(96, 27, 90, 86) + arrow(4, 73, -90, 86),
    "sell": turned(solid("M-2 50L24 24H94V76H24Z") + cut(circle(22, 50, 6) + placed(COIN, 62, 50, 44)), 135),
    "lower": arrow(50, 70, 180, 64) + box(10, 80, 80, 17, 7),
    "push": box(52, 27, 46, 46, 10) + arrow(44, 50, 90, 38) + line("M8 18H34M8 82H34"),
    "purge": (circle(42, 61, 36) + line("M60 40L70 29", width=20, stroke_linecap="butt") + sparkle(84, 16, 17)
              + line(arc(42, 61, 22, 265, 330), BLACK, 7)),
    "delay": (line("M20 7H80M20 93H80") + line("M28 8C28 40 44 40 44 50S28 60 28 92M72 8C72 40 56 40 56 50S72 60 72 92")
              + path("M28 92L50 64L72 92ZM34 30H66L50 54Z")),
    "takeover": line("M20 95V6") + solid("M22 12H86L70 34L86 56H22Z"),
    "freeze": "".join(turned(_SNOW_ARM, 60 * arm) for arm in range(6)),
    "undo": line("M22 30H60A29 29 0 0 1 60 88H26") + arrowhead(22, 30, -90),
    "upgrade": line("M18 48L50 16L82 48M18 84L50 52L82 84", width=14),
    "raise": arrow(50, 3, 0, 62) + box(10, 80, 80, 17, 7),
    "seed": (line("M48 92V52M24 93H74") + solid("M50 48C48 18 66 8 94 8C94 38 78 50 50 48Z", rounding=4)
             + solid("M46 62C46 38 30 30 6 30C6 54 20 64 46 62Z", rounding=4)),
    "split": (line("M50 94V62Q50 52 42 44L22 24M50 62Q50 52 58 44L78 24") + arrowhead(19, 21, -45)
              + arrowhead(81, 21, 45)),
    "jump": line("M8 86C8 2 82 2 84 66") + arrowhead(84, 72, 178) + box(30, 60, 32, 32, 8),
    "sneak": (solid("M28 40L35 10L50 15L65 10L72 40Z") + line("M6 46H94") + circle(29, 76, 16) + circle(71, 76, 16)
              + line("M40 72H60", width=7)),
    "shield": solid(SHIELD, rounding=6) + line("M33 50L46 63L68 37", BLACK),
    "bonus": (box(6, 31, 88, 21, 5) + box(14, 58, 72, 39, 6) + line("M50 30V98", BLACK, 8)
              + line("M50 27C38 -6 8 18 36 27M50 27C62 -6 92 18 64 27", width=7)),
    "double": line("M6 42L36 76M36 42L6 76", width=11) + line("M54 32C56 8 92 8 92 34C92 54 56 62 54 84H94", width=12),
    "flip": (circle(50, 50, 44, **pen()) + path("M19 81A44 44 0 0 1 81 19Z") + plus(35, 35, 11, BLACK, 8)
             + line("M54 66H76", width=8)),
    "charity": placed(path(HEART), 50, 52, 112),
    "teleport": (ellipse(50, 80, 42, 14, **pen(width=8)) + sparkle(44, 38, 34) + sparkle(82, 18, 16)),
    "copy": box(8, 8, 56, 56, 10, **pen(width=8)) + cut(moved(_CARD, 29, 29), 7) + moved(_CARD, 29, 29),
    "corners": "".join(turned(_CORNER, 90 * corner) for corner in range(4)) + circle(50, 50, 9),
    "place": solid("M50 95C30 72 17 57 17 38A33 33 0 0 1 83 38C83 57 70 72 50 95Z", rounding=5) + cut(circle(50, 38, 14)),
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
