"""Every colour of the pictures. Those that the game also writes in come from its theme."""

import configparser
from pathlib import Path

_theme = configparser.ConfigParser()
_theme.read(Path(__file__).parents[2] / "assets/config/theme.ini")

PLUM, AMBER, ORANGE, CREAM, GREEN, BLUE, RED = (
    "#" + _theme["default"][key] for key in ("main", "mainColor", "bg", "icon", "green", "blue", "red"))

WHITE = "#FFFFFF"
BLACK = "#000000"

NIGHT = "#1A0A21"
ZENITH = "#1E0C2C"
DUSK = "#2F123F"
AFTERGLOW = "#6E2858"
HAZE = "#32133F"
FLOOR = "#160922"
DAWN = "#24043E"  # turns rose where the amber ground shines through it
PANEL = "#63337A"
TRAY = "#3E1E4D"
LILAC = "#C58AE0"

GOLD = "#FFD27A"
COPPER = "#D97A1E"
PARCHMENT = "#CDB4A4"

CORAL = "#FF5555"  # the colour of a competitor's number
WINE = "#8F2238"
OXBLOOD = "#350C1E"
NAVY = "#25568F"
INK = "#101C3A"
FOREST = "#2C8A4B"
TEAL = "#1BA393"
AZURE = "#1B9BE0"
COBALT = "#3A5FE0"

# Stocks by value, from 0. Dark and light take turns, so that neighbours differ for the colour-blind as well, and
# even the light ones carry a white number.
STOCKS = (
    "#177697", "#14B8A6", "#3872F8", "#F88416", "#BE48E4", "#5CB82E", "#DE2F58", "#22AEF2",
    "#A8602A", "#FF70B4", "#62709A", "#D2A200", "#1B8548", "#FF765A", "#6C48E0", "#B692FC",
)


def grey(level):
    """The grey that leaves this share of a tint."""
    return "#" + f"{round(level * 255):02X}" * 3
