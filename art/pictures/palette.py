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
DUSK = "#2A1038"
DAWN = "#380A50"  # turns rose where the amber ground shines through it
PANEL = "#532A64"
TRAY = "#3E1E4D"
LILAC = "#C58AE0"

GOLD = "#FFD27A"
COPPER = "#D97A1E"
PARCHMENT = "#CDB4A4"

CORAL = "#FF5555"  # the colour of a competitor's number
WINE = "#8F2238"
NAVY = "#25568F"
FOREST = "#2C8A4B"
TEAL = "#1BA393"
AZURE = "#1B9BE0"
COBALT = "#3A5FE0"

# Stocks by value, from 0. Dark and light take turns, so that neighbours differ for the colour-blind as well, and
# even the light ones carry a white number.
STOCKS = (
    "#68708A", "#14AE9C", "#3565EE", "#F27A12", "#8A45E0", "#55AE2E", "#CE2A5C", "#1FA3EB",
    "#A8571E", "#F85FAF", "#157E5E", "#C69700", "#564BD6", "#FC664F", "#177697", "#B182FA",
)


def grey(level):
    """The grey that leaves this share of a tint."""
    return "#" + f"{round(level * 255):02X}" * 3
