"""Holds every translation to the keys and the markers of English."""

import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools/content"))

from builder import texts

# What the game replaces in a text. A lone brace counts, since it would spoil a format.
MARKER = re.compile(r"@[A-Z_]*@|\{\d*\}|[{}]|%[sd]")


def faults(english, translation):
    """{key: what is wrong with it}."""
    found = {key: "missing" for key in english.keys() - translation.keys()}
    for key, text in translation.items():
        if key not in english:
            found[key] = "not in English"
        elif sorted(MARKER.findall(text)) != sorted(MARKER.findall(english[key])):
            found[key] = "other markers"
        elif english[key].strip() and not text.strip():
            found[key] = "empty"
    return found


class Languages(unittest.TestCase):
    maxDiff = None

    def test_every_language_has_the_keys_and_markers_of_english(self):
        content = ROOT / "content"
        english = texts.read(content, texts.FALLBACK_LANGUAGE)
        self.assertTrue(english)
        for language in texts.languages(content):
            with self.subTest(language):
                self.assertEqual(faults(english, texts.read(content, language)), {})

    def test_each_kind_of_fault_is_found(self):
        english = {"order": "@NAME@: @@", "name": "@NAME@", "brace": "{} days", "blank": "OK", "gone": "Go"}
        german = {"order": "@@ für @NAME@", "name": "@NAMEN@", "brace": "{ Tage", "blank": " ", "new": "Neu"}
        self.assertEqual(faults(english, german).keys(), {"name", "brace", "blank", "gone", "new"})


if __name__ == "__main__":
    unittest.main()
