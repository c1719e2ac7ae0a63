"""The menu's sprite sheet: small controls, and the tiles that link to the outside."""

from palette import AMBER, AZURE, BLACK, COBALT, CORAL, CREAM, NIGHT, TEAL, WINE
from sheets import Sheet
from svg import box, circle, cut, ellipse, glow, group, icon, line, masked, pen, placed, render, solid, square
from svg import stencil, turned
from symbols import PADLOCK, PERSON

TILE_PIXELS = 192


def tile(colour, emblem):
    """A raised tile in full colour."""
    body = box(4, 4, 92, 92, 24, fill=colour) + box(4, 4, 92, 92, 24, fill=BLACK, opacity=0.3)
    face = box(4, 4, 92, 85, 24)
    return square(body + group(face, fill=colour) + masked(emblem, face), TILE_PIXELS)


def link_tiles():
    """The maker's other games, and two plain symbols for the social networks."""
    orbit = ellipse(50, 50, 36, 11, **pen(AMBER, 5))
    planet = placed(orbit + circle(50, 50, 21, fill=CREAM) + masked(orbit, box(0, 50, 100, 50)), 50, 47, 100, -22)
    volcano = (circle(68, 28, 10, fill=AMBER) + solid("M0 92L37 36H55L100 92Z", NIGHT, 4)
               + solid("M37 36H55L66 50L55 48L48 60L41 48L28 50Z", CORAL, 4))
    bubble = (box(22, 24, 56, 40, 13) + solid("M35 60V74L51 60Z", rounding=4)
              + cut("".join(circle(x, 44, 4) for x in (37, 50, 63))))
    friends = placed(PERSON, 65, 44, 40) + placed(cut(PERSON, 8), 42, 48, 50) + placed(PERSON, 42, 48, 50)
    return {
        "orbiskIcon.png": tile(TEAL, planet),
        "calvaneIcon.png": tile(WINE, volcano),
        "twitterIcon.png": tile(AZURE, stencil(bubble, CREAM)),
        "facebookIcon.png": tile(COBALT, stencil(friends, CREAM)),
    }


def controls():
    """White, for the game to tint. The list icon and the cross take each other's place, so they share a size."""
    rows = "".join(circle(10, y, 8) + line(f"M32 {y}H92", width=12) for y in (18, 50, 82))
    spokes = "".join(turned(line("M50 8V26", opacity=(spoke + 1) / 8), 45 * spoke) for spoke in range(8))
    return {
        "processingWheel.png": square(spokes, 192),
        "twitterIconShadow.png": square(glow(50, 50, 50, strength=0.35), 128),
        "lock.png": icon(PADLOCK, 128),
        "navArrow.png": square(line("M36 18L66 50L36 82", width=10), 128),
        "close.png": square(line("M14 14L86 86M86 14L14 86", width=12), 96),
        "listIcon.png": square(rows, 96),
        "switchBg.png": render(box(0, 0, 168, 96, 48), 168, 96),
        "switchButton.png": square(circle(50, 50, 49), 72),
        "pageDot.png": square(circle(50, 50, 46), 48),
    }


def files():
    """The sheet."""
    sheet = Sheet(1056)
    for name, image in {**link_tiles(), **controls()}.items():
        sheet.add(name, image)
    sheet.add_solid("white2x2.png", 2, 2)
    sheet.add_solid("seperator.png", 8, 3)
    return sheet.files("menuUI/menu")
