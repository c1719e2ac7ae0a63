"""The game's title, the maker's logo and sign, and the ground of the shared picture."""

from lettering import DISPLAY_FACE, letter, word
from palette import AFTERGLOW, AMBER, BLACK, COPPER, CREAM, DUSK, GOLD, GREEN, NIGHT, PANEL, TRAY, ZENITH
from skyline import skyline
from svg import box, circle, glow, gradient, group, line, masked, moved, path, pen, placed, render, solid

# The demo board is as wide as the title: any flatter, and it would not fit a tall phone.
TITLE_WIDTH, TITLE_HEIGHT = 910, 260
SIGN_WIDTH, SIGN_HEIGHT = 560, 220
BULBS_PER_CHASE = 4


def folded_penny():
    """A holed coin with its upper right edge folded over, on the icon grid."""
    coin = circle(50, 50, 34, **pen(AMBER, 32)) + circle(50, 50, 39, **pen(COPPER, 3))
    flap = path("M15 14A50 50 0 0 0 85 14Z", fill=CREAM)
    shadow = masked(path("M11 14A50 50 0 0 0 89 14Z", fill=COPPER), circle(50, 50, 50))
    return placed(masked(coin + shadow, box(0, 14, 100, 86)) + flap, 50, 50, 100, 42)


def title():
    """The name, with a penny for its o, under a rising price."""
    cap_height, tracking, coin = 142, -3, 108
    head, head_width = word(DISPLAY_FACE, "penny", cap_height, tracking)
    head_width += 9  # or the y would touch the f
    f, f_width = letter(DISPLAY_FACE, "f", cap_height)
    tail, tail_width = word(DISPLAY_FACE, "ld", cap_height, tracking)
    coin_x = head_width + f_width + coin / 2 + 1
    width = coin_x + coin / 2 + tail_width
    name = (group(head, fill=CREAM) + group(moved(f, head_width, 0), moved(tail, coin_x + coin / 2, 0), fill=AMBER)
            + placed(folded_penny(), coin_x, -49, coin))
    price = (line("M16 -120L80 -120L125 -142L180 -122L255 -160L305 -134L392 -176", GREEN, 11)
             + placed(solid("M50 22L76 62H24Z", GREEN, 8), 398, -179, 70, 64))
    scale = TITLE_WIDTH / width
    return group(name, price, transform=f"translate(0 {TITLE_HEIGHT - 54 * scale}) scale({scale})")


def logo():
    """The maker's mark, a folded ribbon, beside its name."""
    ribbon = solid("M96 12H70L38 90H64Z", COPPER, 4) + solid("M4 12H30L62 90H38Z", AMBER, 4)
    name, width = word(DISPLAY_FACE, "VELMORA", 76, 7)
    left = (800 - width - 170) / 2
    return placed(ribbon, left + 72, 110, 150) + moved(group(name, fill=CREAM), left + 170, 150)


def bulbs():
    """The places of the sign's bulbs, clockwise."""
    top = [(40 + 40 * index, 30) for index in range(13)]
    right = [(530, 70 + 40 * index) for index in range(3)]
    half = top + right
    return half + [(SIGN_WIDTH - x, SIGN_HEIGHT - y) for x, y in half]


def sign_letters():
    """Each letter of the sign, with the left edge and the width of its place."""
    letters = [letter(DISPLAY_FACE, character, 78) for character in "GAMES"]
    tracking = 6
    x = (SIGN_WIDTH - sum(advance + tracking for _, advance in letters)) / 2
    for shape, advance in letters:
        yield moved(shape, x + tracking / 2, 149), x, advance + tracking
        x += advance + tracking


def sign():
    """A marquee, fully lit; intro.fsh dims it."""
    board = box(4, 4, SIGN_WIDTH - 8, SIGN_HEIGHT - 8, 40, fill=NIGHT, stroke=AMBER, stroke_width=6)
    lights = "".join(glow(x, y, 21, AMBER) + circle(x, y, 7.5, fill=CREAM) for x, y in bulbs())
    return board + lights + group(*(shape for shape, _, _ in sign_letters()), fill=GOLD)


def sign_map():
    """Tells intro.fsh when each spot lights up (red), a bulb's turn in the chase (green) and where bulbs are (blue)."""
    def code(start, turn=0, bulb=0):
        return f"rgb({round(255 * start)},{round(255 * turn)},{255 * bulb})"

    letters = "".join(box(x, 56, width, 108, fill=code(0.15 * (index + 1)))
                      for index, (_, x, width) in enumerate(sign_letters()))
    lights = "".join(circle(x, y, 20, fill=code(1, index % BULBS_PER_CHASE / BULBS_PER_CHASE, 1))
                     for index, (x, y) in enumerate(bulbs()))
    return box(0, 0, SIGN_WIDTH, SIGN_HEIGHT, fill=BLACK) + letters + lights


def share_ground():
    """Room for the board on the left; on the right the title and a plate for the score, which is written dark."""
    sky = gradient(box(0, 0, 800, 400), [(0, ZENITH, 1), (0.5, DUSK, 1), (1, AFTERGLOW, 1)], x2=0, y2=1)
    night = sky + moved(skyline(800), 0, 400)
    tray = box(12, 12, 376, 376, 22, fill=TRAY, stroke=PANEL, stroke_width=2)
    heading = group(title(), transform=f"translate(440 52) scale({320 / TITLE_WIDTH})")
    plates = box(530, 170, 140, 46, 23, fill=NIGHT) + box(440, 227, 320, 88, 44, fill=AMBER)
    return night + tray + heading + plates


def files():
    """Everything that bears a name."""
    return {
        "menuUI/title.png": render(title(), TITLE_WIDTH, TITLE_HEIGHT),
        "menuUI/velmoraLogo.png": render(logo(), 800, 220),
        "menuUI/velmoraSign.png": render(sign(), SIGN_WIDTH, SIGN_HEIGHT),
        "menuUI/velmoraSignScale.png": render(sign_map(), SIGN_WIDTH, SIGN_HEIGHT),
        "menuUI/shareBg.png": render(share_ground(), 800, 400),
    }
