"""Measures the built sounds as the game hears them: decoded by libsndfile.

Usage: check_sounds.py ASSET_DIR
"""

import ctypes
import ctypes.util
import sys
import unittest
from pathlib import Path

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view

RATE = 44100
THEME_BEAT = 60 / 108
THEME_BEATS = 32 * 4

# When the board's tokens burst during the final sale.
BURSTS = (0.37, 0.82, 1.238, 1.688, 2.105, 2.538, 2.938, 3.355, 3.757, 4.171, 4.588, 5.022, 5.639, 5.855, 6.606, 7.057,
          7.473, 7.856, 8.274, 8.674, 9.09, 9.49, 9.874)


class SoundInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64)] + [
        (name, ctypes.c_int) for name in ("rate", "channels", "format", "sections", "seekable")]


def decode(path):
    """A file's samples, of shape (frames, channels)."""
    library = ctypes.CDLL(ctypes.util.find_library("sndfile"))
    library.sf_open.restype = ctypes.c_void_p
    library.sf_readf_float.restype = ctypes.c_int64
    info = SoundInfo()
    file = ctypes.c_void_p(library.sf_open(bytes(path), 0x10, ctypes.byref(info)))  # 0x10 is SFM_READ.
    if not file or info.rate != RATE:
        raise OSError(f"{path} is not a sound at {RATE} Hz")
    sound = np.zeros((info.frames, info.channels), np.float32)
    frames = library.sf_readf_float(file, ctypes.c_void_p(sound.ctypes.data), ctypes.c_int64(info.frames))
    library.sf_close(file)
    return sound[:frames]


def onsets(sound):
    """The seconds at which notes begin: the peaks of the spectrum's growth from one moment to the next."""
    window, hop, lag, reach = 1024, 64, 4, 80
    mono = np.pad(sound.mean(axis=1), (window // 2 + lag * hop // 2, 0))
    frames = sliding_window_view(mono, window)[::hop] * np.hanning(window)
    spectra = np.log1p(np.abs(np.fft.rfft(frames))[:, :window // 8])
    growth = np.maximum(spectra[lag:] - spectra[:-lag], 0).sum(axis=1)
    highest_nearby = sliding_window_view(np.pad(growth, reach), 2 * reach + 1).max(axis=1)
    return np.flatnonzero((growth == highest_nearby) & (growth > 0.15 * growth.max())) * hop / RATE


def rms(sound):
    return np.sqrt(np.mean(sound ** 2))


class SoundTest(unittest.TestCase):
    folder = None

    @classmethod
    def setUpClass(cls):
        cls.sounds = {path.name: decode(path) for path in sorted(cls.folder.rglob("*.*"))}
        cls.theme = cls.sounds["maintheme.mp3"]

    def test_every_sound_is_audible_and_none_clips(self):
        for name, sound in self.sounds.items():
            with self.subTest(name):
                self.assertGreater(np.abs(sound).max(), 0.1)
                self.assertLess(np.abs(sound).max(), 0.95)

    def test_no_sound_clicks_at_its_ends(self):
        for name, sound in self.sounds.items():
            with self.subTest(name):
                self.assertLess(np.abs(sound[:4]).max(), 0.01)
                self.assertLess(np.abs(sound[-4:]).max(), 0.01)

    def test_the_closing_music_plays_a_note_at_the_start_and_on_every_burst(self):
        expected = (0, *BURSTS)
        measured = onsets(self.sounds["odetojoy.wav"])
        np.testing.assert_allclose(measured[:len(expected)], expected, rtol=0, atol=0.02)

    def test_the_theme_decodes_to_whole_bars(self):
        self.assertEqual(len(self.theme), round(THEME_BEATS * THEME_BEAT * RATE))

    def test_the_theme_joins_without_a_click_or_a_gap(self):
        reach = RATE // 100
        before, after = self.theme[-reach:], self.theme[:reach]
        # A click is a kink in the wave, which shows in its second difference.
        kinks = np.abs(np.diff(np.concatenate([before, after]), n=2, axis=0))
        at_join = slice(reach - 2, reach)
        self.assertLess(kinks[at_join].max(), np.delete(kinks, at_join, axis=0).max())
        for side in (before, after):
            self.assertGreater(rms(side), 0.1 * rms(self.theme))


if __name__ == "__main__":
    SoundTest.folder = Path(sys.argv.pop(1)) / "sounds"
    unittest.main()
