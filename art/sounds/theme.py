"""Writes the main theme: 32 bars of lazy swing in D major, in the form AABA, as an endless loop.

Usage: theme.py OUTPUT.wav

A line of music is a row of NAME:BEATS, where a name without a length lasts one beat and "r" is a rest. The bar lines
are only there for the reader; a note may be held across one.
"""

import sys

import numpy as np

from instruments import chord, electric_piano, swish, tap, upright_bass, vibraphone
from studio import layer, mix_down, samples, with_loudness, write_wav

BEAT = 60 / 108
BEATS = 32 * 4
SWING = 0.64  # Where the second eighth of a beat falls.
LOUDNESS = -26

# The bass has the roots. These four voices stay close together and move by small steps.
VOICINGS = {
    "Dmaj9": "F#3 A3 C#4 E4", "D69": "F#3 A3 B3 E4", "D13": "F#3 B3 C4 E4", "Em9": "G3 B3 D4 F#4",
    "E9": "G#3 B3 D4 F#4", "F#m7": "F#3 A3 C#4 E4", "Gmaj9": "F#3 A3 B3 D4", "A13": "G3 B3 C#4 F#4",
    "A7b9": "G3 Bb3 C#4 E4", "A9sus": "G3 B3 D4 E4", "Am9": "G3 B3 C4 E4", "Bm9": "F#3 A3 C#4 D4",
    "B7b9": "F#3 A3 C4 D#4", "C9": "E3 G3 Bb3 D4",
}

CHORDS_OPENING = "Dmaj9:4 | Bm9:4 | Em9:4 | A13:4"
CHORDS_CADENCE = "F#m7:2 B7b9:2 | Em9:2 A13:2 | D69:4"
CHORDS = f"""
    {CHORDS_OPENING} | F#m7:4 | B7b9:4 | Em9:4 | A7b9:4 |
    {CHORDS_OPENING} | {CHORDS_CADENCE} | Am9:2 D13:2 |
    Gmaj9:4 | C9:4 | F#m7:4 | Bm9:4 | E9:4 | E9:4 | Em9:4 | A7b9:4 |
    {CHORDS_OPENING} | {CHORDS_CADENCE} | A9sus:4
"""

MELODY_OPENING = """
    r:.5 F#4:.5 A4:.5 E5:1.5 C#5 | D5:.5 C#5:.5 A4:.5 F#4:2 r:.5 |
    r:.5 G4:.5 B4:.5 F#5:1.5 D5 | E5:.5 F#5:.5 C#5:.5 B4:2 r:.5
"""
MELODY_CADENCE = "r:.5 C#5:.5 E5:.5 A5 F#5:.5 D#5:.5 C5:.5 | B4 G5:.5 F#5 E5:.5 C#5:.5 D5:3.5 | r"
MELODY = f"""
    {MELODY_OPENING} |
    r:.5 A4:.5 C#5:.5 A5:1.5 E5 | F#5 D#5:.5 C5:1.5 A4 | B4:1.5 D5:.5 G4 B4:.5 A4:2.5 | r:2 |
    {MELODY_OPENING} | {MELODY_CADENCE} | r E5:.5 G5:.5 F#5:.5 E5:.5 D5:.5 C5:.5 |
    B4:1.5 A5:2 F#5:.5 | G5:1.5 E5:.5 D5 Bb4 | A4:1.5 E5:2 C#5:.5 | D5 C#5:.5 B4:2 r:.5 |
    r:.5 G#4:.5 B4:.5 D5:.5 F#5:1.5 E5:.5 | G#5 F#5:.5 C#5:2 r:.5 |
    r:.5 G5:.5 F#5:.5 D5:.5 B4:1.5 G4:.5 | Bb4 C#5:.5 E5:1.5 r |
    {MELODY_OPENING} | {MELODY_CADENCE} | r B4:.5 D5:.5 E5:1.5 r:.5
"""

# The bass takes the first eight bars in half notes and walks from there on.
BASS_WALK = "D2 F#2 A2 C#3 | B2 A2 F#2 D2 | E2 F#2 G2 B2 | A2 E2 A2 G2 | F#2 A2 B2 D#2 | E2 G2 A2 C#2"
BASS = f"""
    D2:2 A1:1.5 A#1:.5 | B1:2 F#2:1.5 F2:.5 | E2:2 B1:1.5 E2:.5 | A1:2 E2 G2 |
    F#2:2 C#2:1.5 C2:.5 | B1:2 F#2 D#2 | E2:2 G2 B2 | A2 G2 E2 C#2 |
    {BASS_WALK} | D2 F#2 A2 B2 | A2 E2 D2 F#2 |
    G2 B2 D3 B2 | C3 G2 E2 G2 | F#2 A2 C#3 A2 | B2 F#2 D2 D#2 |
    E2 G#2 B2 D3 | E3 D3 B2 G#2 | G2 F#2 E2 B2 | A2 G2 E2 C#2 |
    {BASS_WALK} | D2 F#2 A2 B2 | A2 G2 E2 A1
"""

# How the pianist strikes a chord, as (beat, beats held, level). Whole bars take their patterns in turn.
BAR_PATTERNS = (((0, 1, 1), (1.5, 2, 0.8)), ((0, 2, 0.9), (2.5, 1, 0.7)), ((0, 1, 0.9), (1.5, 2, 0.85)), ((0, 3.5, 1),))
HALF_BAR_PATTERN = ((0, 1.5, 0.9),)


def read(line):
    """The (beat, beats held, name) of everything in a line but its rests."""
    events, beat = [], 0
    for word in line.replace("|", " ").split():
        name, _, length = word.partition(":")
        beats = float(length or 1)
        if name != "r":
            events.append((beat, beats, name))
        beat += beats
    if beat != BEATS:
        raise ValueError(f"a line lasts {beat} beats instead of {BEATS}")
    return events


def swung(beat):
    """The time of a beat in seconds."""
    whole, part = divmod(beat, 1)
    return (whole + np.interp(part, (0, 0.5, 1), (0, SWING, 1))) * BEAT


def held(beat, beats):
    return swung(beat + beats) - swung(beat)


def perform(hits, seed):
    """Plays (beat, level, sound) as a person would: each a touch late, and no two equally loud."""
    random = np.random.RandomState(seed)
    return layer(*((swung(beat) + random.uniform(0, 0.01), level * random.uniform(0.88, 1), sound)
                   for beat, level, sound in hits))


def solo(instrument, line):
    """One voice, which leans on its long notes."""
    for beat, beats, note in read(line):
        yield beat, 1 if beats >= 1 else 0.75, instrument(note, held(beat, beats))


def comping():
    for start, length, name in read(CHORDS):
        pattern = BAR_PATTERNS[int(start // 4) % len(BAR_PATTERNS)] if length == 4 else HALF_BAR_PATTERN
        for offset, beats, level in pattern:
            yield start + offset, level, chord(electric_piano, VOICINGS[name], held(start + offset, beats), roll=0.008)


def brushes():
    """One hand stirs while the other taps the swing, and every eighth bar ends with an extra tap."""
    for beat in range(BEATS):
        backbeat = beat % 2 == 1
        yield beat, 0.22, swish(1500, 6000, 1.1 * BEAT, seed=beat)
        yield beat, 1 if backbeat else 0.55, tap(1200 if backbeat else 2500, 7000, 0.2, seed=BEATS + beat)
        if backbeat or beat % 32 == 30:
            yield beat + 0.5, 0.45, tap(2500, 7500, 0.12, seed=2 * BEATS + beat)


def close_loop(music):
    """Folds what rings on after the last bar back over the first, and cuts the loop just before the downbeat.

    The cut lies where both channels linger near zero, so that the very first start is as clean as each repeat.
    """
    length = samples(BEATS * BEAT)
    loop = music[:length].copy()
    loop[:len(music) - length] += music[length:]
    lead = min(range(samples(0.02), samples(0.06)), key=lambda back: np.abs(loop[-back - 8:-back + 8]).max())
    return np.roll(loop, lead, axis=0)


def main(path):
    music = mix_down([(1, 0.25, 0.4, perform(solo(vibraphone, MELODY), seed=1)),
                      (0.36, -0.35, 0.3, perform(comping(), seed=2)),
                      (0.65, 0, 0.05, perform(solo(upright_bass, BASS), seed=3)),
                      (0.2, 0.15, 0.25, perform(brushes(), seed=4))], room_seconds=1.6)
    write_wav(path, with_loudness(close_loop(music), LOUDNESS))


if __name__ == "__main__":
    main(*sys.argv[1:])
