"""What every sound is made with: envelopes, filters, a room, and the way out to a WAV file.

A sound is a float array at RATE, of shape (samples,) for mono or (samples, 2) for stereo.
"""

import wave
from pathlib import Path

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample of a sound of this length."""
    return np.arange(samples(seconds)) / RATE


def fade(sound, attack, release):
    """Rounds off both ends of a mono sound, so that it starts and stops at exactly zero."""
    def ramp(seconds):
        return np.sin(np.linspace(0, np.pi / 2, samples(seconds))) ** 2

    sound = sound.copy()
    sound[:samples(attack)] *= ramp(attack)
    sound[-samples(release):] *= ramp(release)[::-1]
    return sound


def oscillate(frequencies):
    """A sine that follows one frequency per sample."""
    return np.sin(2 * np.pi * np.cumsum(frequencies) / RATE)


def ring(frequency, partials, seconds):
    """Something struck: a sum of dying sines, each given as (frequency ratio, level, decay time)."""
    t = clock(seconds)
    return sum(level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / decay)
               for ratio, level, decay in partials if frequency * ratio < 0.4 * RATE)


def noise(seconds, low, high, seed):
    """Noise between two frequencies, with an RMS of 1. The seed keeps every build the same."""
    count = samples(seconds)
    frequencies = np.fft.rfftfreq(count, 1 / RATE)
    band = frequencies ** 2 / np.hypot(frequencies ** 2, low ** 2) / np.hypot(1, (frequencies / high) ** 3)
    sound = np.fft.irfft(np.fft.rfft(np.random.RandomState(seed).standard_normal(count)) * band, count)
    return sound / rms(sound)


def layer(*parts):
    """Mixes mono sounds, each given as (start in seconds, level, sound)."""
    mix = np.zeros(max(samples(start) + len(sound) for start, _, sound in parts))
    for start, level, sound in parts:
        mix[samples(start):samples(start) + len(sound)] += level * sound
    return mix


def echoes(sound, seconds, seed):
    """A mono sound as a room returns it, about as loud and `seconds` longer. Highs die away first."""
    t = clock(seconds)
    body = noise(seconds, 200, 1800, seed) * np.exp(-6 * t / seconds)
    air = noise(seconds, 1800, 5000, seed + 1) * np.exp(-12 * t / seconds)
    response = fade(body + 0.7 * air, 0.025, 0.1 * seconds)
    response *= 0.3 / np.linalg.norm(response)
    length = len(sound) + len(response)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size))[:length]


def mix_down(tracks, room_seconds):
    """Stereo from mono tracks, each given as (level, pan from -1 to 1, share sent to the room, sound)."""
    room = layer(*((0, level * send, sound) for level, _, send, sound in tracks))

    def channel(side, seed):
        direct = ((0, level * np.sqrt((1 + side * pan) / 2), sound) for level, pan, _, sound in tracks)
        return layer((0, 1, echoes(room, room_seconds, seed)), *direct)

    return np.stack([channel(-1, seed=10), channel(1, seed=20)], axis=1)


def rms(sound):
    return np.sqrt(np.mean(sound ** 2))


def with_loudness(sound, decibels):
    """The sound at this RMS, in decibels below full scale."""
    return sound * 10 ** (decibels / 20) / rms(sound)


def write_wav(path, sound):
    """Writes 16-bit PCM, and refuses a sound that would clip."""
    if np.abs(sound).max() >= 1:
        raise ValueError(f"{path} would clip")
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(sound.ndim)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(sound * 32767).astype("<i2").tobytes())
