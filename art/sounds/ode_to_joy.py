"""Writes the closing music: our arrangement of the first eight bars of Beethoven's Ode to Joy.

Usage: ode_to_joy.py OUTPUT.wav
"""

import sys

from instruments import chord, glockenspiel, piano, strings, tap, upright_bass
from studio import layer, mix_down, with_loudness, write_wav

LOUDNESS = -19
FINAL_HOLD = 2.0

# One row per note of the tune: (seconds, melody, bass, inner voices). From the second note to the first of the seventh
# bar the times are GameField::odeToJoySyncExplosionTimes, so that the tokens burst on the notes; then the tune slows
# down to its end.
FIRST_PHRASE = (
    (0.000, "F#5", "D2", "A3 D4 F#4"), (0.370, "F#5", "D3", "A3 D4 F#4"),
    (0.820, "G5", "E2", "A3 C#4 G4"), (1.238, "A5", "F#2", "A3 D4 F#4"),
    (1.688, "A5", "D2", "A3 D4 F#4"), (2.105, "G5", "G2", "B3 D4 G4"),
    (2.538, "F#5", "A2", "A3 D4 F#4"), (2.938, "E5", "A2", "A3 C#4 E4"),
    (3.355, "D5", "B2", "B3 D4 F#4"), (3.757, "D5", "G2", "B3 D4 G4"),
    (4.171, "E5", "C#2", "A3 E4 G4"), (4.588, "F#5", "D2", "A3 D4 F#4"),
    (5.022, "F#5", "A2", "A3 D4 F#4"), (5.639, "E5", None, None), (5.855, "E5", "A1", "A3 C#4 E4"),
)
SECOND_PHRASE = (
    (6.606, "F#5", "D3", "A3 D4 F#4"), (7.057, "F#5", "C3", "A3 D4 F#4"),
    (7.473, "G5", "B2", "G3 D4 G4"), (7.856, "A5", "F#2", "A3 D4 F#4"),
    (8.274, "A5", "D#2", "B3 F#4 A4"), (8.674, "G5", "E2", "B3 E4 G4"),
    (9.090, "F#5", "A2", "A3 D4 F#4"), (9.490, "E5", "A#2", "G3 C#4 E4"),
    (9.874, "D5", "B2", "F#3 D4 F#4"), (10.290, "D5", "G2", "B3 D4 G4"),
    (10.715, "E5", "G2", "B3 E4 G4"), (11.155, "F#5", "A2", "A3 D4 F#4"),
    (11.620, "E5", "A1", "G3 C#4 E4"), (12.370, "D5", None, None), (12.660, "D5", "D2", "F#3 A3 D4 F#4"),
)
SCORE = FIRST_PHRASE + SECOND_PHRASE
MELODY, BASS, INNER = 1, 2, 3


def voice(rows, column, play):
    """Plays one column of the score with play(notes, seconds), holding each entry until the next."""
    entries = [(row[0], row[column]) for row in rows if row[column]]
    ends = [start for start, _ in entries[1:]] + [entries[-1][0] + FINAL_HOLD]
    return layer(*((start, 1, play(notes, end - start)) for (start, notes), end in zip(entries, ends)))


def detached_piano(notes, seconds):
    """Lets go early, so that a repeated note is struck afresh."""
    return chord(piano, notes, max(0.05, seconds - 0.13))


def sparkle(note, seconds):
    """The glockenspiel, an octave above the tune."""
    return glockenspiel(note[:-1] + str(int(note[-1]) + 1), seconds + 0.3)


def main(path):
    """The piano states the tune; strings and glockenspiel join for the second phrase, and a cymbal ends it."""
    pad = voice(SECOND_PHRASE, INNER, lambda notes, seconds: chord(strings, notes, seconds - 0.1))
    cymbal = layer((SCORE[-1][0], 1, tap(4000, 9000, FINAL_HOLD, seed=1)))
    music = mix_down([(1, 0.1, 0.3, voice(SCORE, MELODY, detached_piano)),
                      (0.33, -0.25, 0.3, voice(SCORE, INNER, detached_piano)),
                      (0.5, 0, 0.05, voice(SCORE, BASS, upright_bass)),
                      (0.25, 0.45, 0.4, voice(SECOND_PHRASE, MELODY, sparkle)),
                      (0.16, -0.4, 0.6, pad),
                      (0.06, 0.3, 0.4, cymbal)], room_seconds=1.4)
    write_wav(path, with_loudness(music, LOUDNESS))


if __name__ == "__main__":
    main(*sys.argv[1:])
