"""Writes every sound effect, tuned to D major like the music.

Usage: effects.py SOUNDS_DIR
"""

import sys
from pathlib import Path

import numpy as np

from instruments import bell, glide, glockenspiel, hertz, marimba, swish, tap, vibraphone
from studio import echoes, fade, layer, write_wav


def opening_bell():
    """The trading day begins: three quick strokes and one that rings out."""
    strokes = ((0, 0.8, 0.6), (0.13, 0.6, 0.6), (0.26, 0.7, 0.6), (0.39, 1, 1.2))
    return layer(*((start, level, bell("A5", seconds)) for start, level, seconds in strokes))


def cash_register():
    """A contact is paid: the key, the drawer and the bell."""
    return layer((0, 0.25, tap(500, 2500, 0.04, seed=1)), (0, 0.6, marimba("D4", 0.08)),
                 (0.02, 0.1, swish(1200, 4500, 0.09, seed=2)), (0.09, 0.2, tap(1500, 5000, 0.04, seed=3)),
                 (0.09, 0.6, bell("D6", 0.55)), (0.1, 0.3, glockenspiel("A6", 0.5)))


def refusal():
    """A move is not allowed: two wooden knocks, a shake of the head."""
    return layer((0, 1, marimba("F#4", 0.1)), (0.085, 0.85, marimba("D4", 0.14)))


def thud(pitch, seconds, seed):
    """A token bursts. More drum than note, because it is transposed freely and plays over the closing music."""
    return layer((0, 1, glide(3 * pitch, pitch, seconds)), (0, 0.3, tap(200, 900, 0.6 * seconds, seed)),
                 (0.004, 0.12, tap(900, 2200, 0.3 * seconds, seed + 1)))


def combo():
    """Several competitors go at once: a run up the major chord."""
    run = ((0.06 * i, 0.7 + 0.1 * i, marimba(note, 0.3)) for i, note in enumerate(("D5", "F#5", "A5", "D6")))
    return layer(*run, (0.18, 0.6, glockenspiel("D6", 0.55)), (0.24, 0.3, glockenspiel("A6", 0.45)))


def lawsuit():
    """A gavel with a round note in it, high enough to be heard an octave down as well."""
    return layer((0, 1, glide(hertz("D5"), hertz("A5"), 0.22)), (0, 0.5, marimba("A4", 0.12)),
                 (0, 0.12, tap(700, 2500, 0.025, seed=4)))


def fusion():
    """A bubble with the glint of a coin."""
    return layer((0, 1, glide(hertz("D4"), hertz("D5"), 0.22)), (0.025, 0.16, glockenspiel("D6", 0.16)))


def dial():
    """A contact is called: a rotary dial runs back and the bell answers."""
    clicks = (layer((0, 0.25, tap(900, 3000, 0.018, seed=5 + i)), (0, 0.6, marimba("A4", 0.035))) for i in range(4))
    return layer(*((0.042 * i, 1 - 0.1 * i, click) for i, click in enumerate(clicks)), (0.17, 0.45, bell("A5", 0.3)))


def button():
    return layer((0, 1, marimba("A4", 0.09)), (0, 0.08, tap(1200, 3500, 0.015, seed=9)))


def message():
    return layer((0, 0.8, vibraphone("A4", 0.08)), (0.1, 1, vibraphone("D5", 0.15)))


def competitor():
    """A competitor is next: two low notes that fall into the relative minor."""
    return layer((0, 0.8, marimba("F#4", 0.22)), (0.11, 1, marimba("B3", 0.38)), (0.11, 0.4, marimba("B2", 0.38)))


# Each file with its sound and its peak. The peaks offset the gains that the game plays them with: the pops are played
# at a quarter, the thuds at double and several at once.
EFFECTS = {
    "game/bwv_bell_stock_exchange_01.wav": (opening_bell, 0.34),
    "game/cash_register_open_03.wav": (cash_register, 0.75),
    "game/glossy_click_17.wav": (refusal, 0.26),
    "game/low_frequency_impact_06a.wav": (lambda: thud(hertz("D2"), 0.28, seed=11), 0.2),
    "game/low_frequency_impact_10a.wav": (lambda: thud(hertz("A2"), 0.2, seed=13), 0.24),
    "game/plastic_interface_02.wav": (combo, 0.33),
    "game/pop2b.wav": (lawsuit, 0.88),
    "game/pop_20.wav": (fusion, 0.85),
    "game/wallphone_dial03.wav": (dial, 0.85),
    "menu/buttonUp.wav": (button, 0.55),
    "menu/newMessage.wav": (message, 0.24),
    "stone.wav": (competitor, 0.88),
}


def finish(sound, peak):
    """Puts an effect in a small room and brings it to its peak."""
    sound = fade(layer((0, 1, sound), (0, 0.15, echoes(sound, 0.15, seed=30))), 0.001, 0.05)
    return sound * peak / np.abs(sound).max()


def main(folder):
    for name, (effect, peak) in EFFECTS.items():
        write_wav(Path(folder) / name, finish(effect(), peak))


if __name__ == "__main__":
    main(*sys.argv[1:])
