"""The band. A pitched instrument takes a note such as "F#4" or "Bb3" and the seconds for which it is held."""

import numpy as np

from studio import clock, fade, layer, noise, oscillate, ring

SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hertz(note):
    letter, accidental, octave = note[0], note[1:-1], int(note[-1])
    semitones = SEMITONES_FROM_A[letter] + accidental.count("#") - accidental.count("b")
    return 440 * 2 ** (octave - 4 + semitones / 12)


def chord(instrument, notes, seconds, roll=0.0):
    """Blank-separated notes played together, each `roll` seconds after the one before it."""
    return layer(*((i * roll, 1, instrument(note, seconds)) for i, note in enumerate(notes.split())))


def vibraphone(note, seconds):
    """A metal bar, with its overtone two octaves up and the slow throb of the motor."""
    bar = ring(hertz(note), [(1, 1, 1.3), (2, 0.04, 0.5), (4, 0.22, 0.22), (9.9, 0.04, 0.04)], seconds + 0.25)
    throb = 1 - 0.25 * np.sin(np.pi * 4.6 * clock(seconds + 0.25)) ** 2
    return fade(bar * throb, 0.003, 0.25)


def marimba(note, seconds):
    partials = [(1, 1, seconds / 4), (2, 0.15, seconds / 6), (4, 0.3, seconds / 12), (9.2, 0.05, seconds / 40)]
    return fade(ring(hertz(note), partials, seconds), 0.002, seconds / 3)


def glockenspiel(note, seconds):
    partials = [(1, 1, seconds / 3.5), (2.76, 0.16, seconds / 10), (5.4, 0.05, seconds / 25)]
    return fade(ring(hertz(note), partials, seconds), 0.002, seconds / 3)


def bell(note, seconds):
    """Brass, with a major third in place of a church bell's minor one. The close pairs of partials shimmer."""
    partials = [(0.5, 0.2, 0.3), (1, 1, 0.25), (1.004, 0.4, 0.25), (1.26, 0.2, 0.15), (1.5, 0.25, 0.15),
                (2, 0.45, 0.13), (2.007, 0.2, 0.13), (3.01, 0.2, 0.07), (4.17, 0.1, 0.04), (5.43, 0.05, 0.02)]
    sound = ring(hertz(note), [(ratio, level, share * seconds) for ratio, level, share in partials], seconds)
    return fade(sound, 0.002, seconds / 2)


def electric_piano(note, seconds):
    """Frequency modulation that barks on the attack and mellows towards a sine."""
    t = clock(seconds + 0.12)
    phase = 2 * np.pi * hertz(note) * t
    tine = np.sin(phase + (0.45 + 1.1 * np.exp(-t / 0.3)) * np.sin(phase)) * np.exp(-t / 1.4)
    return fade(tine + 0.03 * np.sin(7 * phase) * np.exp(-t / 0.06), 0.004, 0.12)


def piano(note, seconds):
    """Two stiff strings, tuned a hair apart, whose upper partials run sharp and die first."""
    partials = [(n * np.sqrt(1 + 0.0003 * n * n), abs(np.sin(np.pi * n / 7.5)) / n ** 1.7, 1.1 / n ** 0.7)
                for n in range(1, 13)]
    strings = sum(ring(hertz(note) * tuning, partials, seconds + 0.15) for tuning in (0.9996, 1.0004))
    return fade(strings, 0.002, 0.15)


def upright_bass(note, seconds):
    """Plucked, with enough overtones to be followed on a phone's speaker."""
    partials = [(1, 1, 0.7), (2, 0.75, 0.45), (3, 0.4, 0.28), (4, 0.22, 0.18), (5, 0.12, 0.12), (6, 0.07, 0.09),
                (8, 0.04, 0.05)]
    return fade(ring(hertz(note), partials, seconds + 0.04), 0.006, 0.08)


def strings(note, seconds):
    """Three players, each with a tuning and a vibrato of their own."""
    t = clock(seconds + 0.25)
    section = np.zeros_like(t)
    for tuning, vibrato in ((0.997, 4.7), (1, 5.3), (1.003, 5.9)):
        pitch = hertz(note) * tuning * (1 + 0.002 * np.sin(2 * np.pi * vibrato * t))
        section += sum(oscillate(n * pitch) / n ** 1.5 for n in range(1, 9))
    return fade(section / 3, 0.12, 0.25)


def tap(low, high, seconds, seed):
    """A short, dry hit of noise: a brush on a drum, a pedal, a piece of machinery."""
    return fade(noise(seconds, low, high, seed) * np.exp(-5 * clock(seconds) / seconds), 0.002, seconds / 3)


def swish(low, high, seconds, seed):
    """Noise that swells and ebbs: a brush stirred on a drum, a drawer on its rails."""
    return fade(noise(seconds, low, high, seed), 0.4 * seconds, 0.6 * seconds)


def glide(start, end, seconds):
    """A dying tone that slides quickly from one frequency to another: a bubble upwards, a drum downwards."""
    t = clock(seconds)
    pitch = end + (start - end) * np.exp(-12 * t / seconds)
    tone = oscillate(pitch) + 0.25 * oscillate(2 * pitch) * np.exp(-5 * t / seconds)
    return fade(tone * np.exp(-4.5 * t / seconds), 0.003, seconds / 3)
