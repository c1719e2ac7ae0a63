"""Holds the built assets against the code: whatever the code or the game data names must be there.

Usage: check_names.py ASSET_DIR
"""

import configparser
import plistlib
import re
import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

ASSETS = Path(sys.argv.pop(1))
CLASSES = Path(__file__).resolve().parents[2] / "Classes"
CODE = "\n".join(re.sub(r"^\s*//.*", "", source.read_text(), flags=re.M) for source in CLASSES.rglob("*.[ch]*"))
LITERALS = set(re.findall(r'"((?:[^"\\\n]|\\.)*)"', re.sub(r"^#include.*|'\"'", "", CODE, flags=re.M)))
LANGUAGES = sorted(folder.name for folder in (ASSETS / "strings").iterdir())


def read_ini(name):
    parser = configparser.ConfigParser(inline_comment_prefixes=";", interpolation=None)
    parser.optionxform = str
    parser.read(ASSETS / "config" / name, encoding="utf-8")
    return [parser[section] for section in parser.sections()]


def entries(language):
    """Every (key, text) of a language, repeats included."""
    files = sorted((ASSETS / "strings" / language).glob("*.strings"))
    return [entry for file in files for entry in re.findall(r'"([^"]*)"\s*=\s*"([^"]*)"', file.read_text())]


CONTACTS = read_ini("contacts.ini")
CHALLENGES = ElementTree.parse(ASSETS / "config/achievements.xml").getroot()


class Names(unittest.TestCase):
    def assert_all_in(self, wanted, present, at_least):
        self.assertGreaterEqual(len(wanted), at_least, "the search for names has gone blind")
        self.assertEqual(sorted(set(wanted) - set(present)), [])

    def test_every_file_exists(self):
        named = {name for name in LITERALS if re.fullmatch(r"assets/.*\.\w+", name)}
        self.assert_all_in(named, {"assets/" + str(file.relative_to(ASSETS)) for file in ASSETS.rglob("*")}, 50)

    def test_every_frame_is_on_a_sheet(self):
        named = {name for name in LITERALS if re.fullmatch(r"\w+\.png", name)} - {"shareImage.png"}
        named |= {contact["file"] for contact in CONTACTS}
        named |= {info.get("value") for info in CHALLENGES.iter("info") if info.get("name") == "img"}
        sheets = [plistlib.loads(sheet.read_bytes()) for sheet in ASSETS.rglob("*.plist")]
        self.assert_all_in(named, {frame for sheet in sheets for frame in sheet["frames"]}, 50)

    def test_every_colour_is_in_the_theme(self):
        self.assert_all_in(set(re.findall(r'ThemeColor\("(\w+)"\)', CODE)), read_ini("theme.ini")[0], 15)

    def test_every_text_is_written(self):
        named = set(re.findall(r'Localization::get\("([^"]+)"\)', CODE))
        named |= {name for name in LITERALS if re.fullmatch(r"[A-Z]+(_[A-Z0-9]+)+", name)}
        named |= {f"COMPANY_LEVEL_{level}" for level in range(13)}
        named |= {contact.get(key) for contact in CONTACTS for key in ("name", "desc", "promptInfo", "unlockText")}
        named |= {info.text for tag in ("preInfo", "postInfo") for info in CHALLENGES.iter(tag)}
        self.assert_all_in(named - {None}, dict(entries("en")), 200)

    def test_the_languages_have_the_same_keys_and_placeholders(self):
        def shape(language):
            return sorted((key, text.count("%D"), text == "") for key, text in entries(language))

        self.assertIn("de", LANGUAGES)
        for language in LANGUAGES:
            self.assertEqual(shape(language), shape("en"), language)

    def test_each_language_calls_a_competitor_by_one_name(self):
        for language, name, other in [("en", "competitor", "rival"), ("de", "konkurrent", "rival")]:
            texts = [text.lower() for _, text in entries(language)]
            self.assertGreater(sum(name in text for text in texts), 10, language)
            self.assertEqual([text for text in texts if other in text], [], language)


if __name__ == "__main__":
    unittest.main()
