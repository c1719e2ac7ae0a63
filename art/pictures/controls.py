"""Buttons and other things to tap that are files of their own."""

from palette import AMBER, BLACK, CREAM, DAWN, PLUM, TRAY, WHITE
from sheets import strip
from svg import arc, box, circle, cut, group, icon, line, moved, path, pen, placed, polar, render, solid
from svg import square
from symbols import LIFEBUOY, arrowhead, plus

# A caption is 40 of a button's own pixels high, so the width sets the size of the text on the screen. The heights
# leave room for "End Game" between header and board, and for the tutorial's text above its button.
LONG_BUTTON = (600, 72)
SHORT_BUTTON = (540, 84)

TAB_BAR = (640, 100)  # any higher, and it crowds a contact's description on a small tablet
SOUND_CELL = (83, 66)
SOUND_LEVELS = 5


def pill(width, height, colour=WHITE, weight=5, fill="none", fill_opacity=1):
    """A rounded outline that fills a picture of that size."""
    inset = weight / 2 + 1
    return box(inset, inset, width - 2 * inset, height - 2 * inset, height / 2 - inset,
               stroke=colour, stroke_width=weight, fill=fill, fill_opacity=fill_opacity)


def tab_bar():
    """Its tint is white and its captions are amber and white, so the picture brings the dark ground they need."""
    width, height = TAB_BAR
    bar = 0.92 * height  # the captions stand a little below the picture's middle
    margin = 9
    chosen = moved(pill(width / 2 - margin, bar - 2 * margin, AMBER, 4, TRAY), margin, margin)
    return render(moved(pill(width, bar, PLUM, 6, PLUM) + chosen, 0, height - bar), width, height)


def sound_bars(level):
    """Three rising bars, of which the level fills as many as it can."""
    bars = "".join(box(5 + 26 * index, 42 - 20 * index, 21, 22 + 20 * index, 6, opacity=1 if index < level else 0.22)
                   for index in range(3))
    return render(group(bars, fill=PLUM), *SOUND_CELL)


def overlay_button(symbol):
    """A large round button of the pause screen."""
    face = circle(50, 50, 38, fill_opacity=0.08, stroke=WHITE, stroke_width=2.6)
    return square(face + placed(symbol, 50, 50, 38), 480)


def pause_button():
    """Sits high in its picture: in the tutorial that lines it up with the numbers of the header."""
    bars = line("M41 31V57M59 31V57", CREAM, 9)
    return square(circle(50, 44, 38, **pen(CREAM, 4)) + bars, 128)


def games_service_icon():
    """A game controller."""
    body = path("M30 30H70C84 30 90 44 93 66C95 82 80 86 72 74L67 68H33L28 74C20 86 5 82 7 66C10 44 16 30 30 30Z")
    return icon(body + plus(31, 49, 7, BLACK, 5.5) + cut(circle(65, 54, 4.2) + circle(74, 45, 4.2)), 144)


def files():
    """The controls. The short button only ever has a light caption, which its dark fill helps on the amber ground."""
    house = line("M8 48L50 9L92 48M21 40V89H40V62H60V89H79V40")
    replay = line(arc(50, 52, 39, 88, 385)) + arrowhead(*polar(50, 52, 39, 30), 128)
    play = circle(50, 50, 49) + solid("M40 32L70 50L40 68Z", BLACK, 8)
    rescue = box(3, 3, 994, 294, 40, fill=TRAY, stroke=AMBER, stroke_width=6)
    return {
        "menuUI/buttonLong.png": render(pill(*LONG_BUTTON, weight=4, fill=WHITE, fill_opacity=0.1), *LONG_BUTTON),
        "menuUI/buttonShort.png": render(pill(*SHORT_BUTTON, fill=DAWN, fill_opacity=0.9), *SHORT_BUTTON),
        "menuUI/contactRing.png": square(circle(50, 50, 42), 256),
        "menuUI/contactRingSelected.png": square(circle(50, 50, 40, **pen(width=4)), 256),
        "menuUI/gpgIcon.png": games_service_icon(),
        "menuUI/pauseButton.png": pause_button(),
        "menuUI/playButton.png": icon(play, 192),
        "menuUI/rescueButton.png": render(rescue, 1000, 300),
        "menuUI/rescuePackageIcon.png": icon(LIFEBUOY, 96, AMBER),
        "menuUI/soundBars.png": strip([sound_bars(level) for level in range(SOUND_LEVELS)]),
        "menuUI/tabBar.png": tab_bar(),
        "menuUI/textfieldCursor.png": render(box(0, 4, 4, 32, fill=AMBER), 4, 40),
        "sprites/button_menu.png": overlay_button(house),
        "sprites/button_replay.png": overlay_button(replay),
    }
