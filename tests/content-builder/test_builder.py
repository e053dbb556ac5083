"""Runs the content builder on small source trees."""

import json
import os
import plistlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

BUILDER = Path(__file__).resolve().parents[2] / "tools/content/build.py"


def square(colour, side=8, painted=None):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}">'
        f'<rect width="{painted or side}" height="{side}" fill="{colour}"/></svg>'
    )


def module(*statements):
    return "def build(out):\n" + "".join(f"    {statement}\n" for statement in statements)


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets = self.folder / "out/assets"
        self.server = self.folder / "out/server-content"

    def write(self, files, sources="content"):
        for name, text in files.items():
            path = self.folder / sources / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)

    def run_builder(self, sources="content", target="out", cache="cache"):
        command = [sys.executable, BUILDER, self.folder / target, "--sources", self.folder / sources]
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.folder / cache), "JOBS": "2"}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def build(self, **folders):
        result = self.run_builder(**folders)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def test_a_sheet_joins_the_frames_of_several_sources_at_both_scales(self):
        self.write(
            {
                "pictures/s.plist/red.svg": square("red", 40),
                "art/a.py": module(f"out.frame('s.plist', 'blue.png', {square('blue', 20)!r})"),
            }
        )
        self.build()
        for folder, divisor in ((self.assets, 1), (self.assets / "NonRetina", 2)):
            sheet = plistlib.loads((folder / "s.plist").read_bytes())
            texture = Image.open(folder / sheet["metadata"]["textureFileName"])
            for name, side, colour in (("red.png", 40, (255, 0, 0, 255)), ("blue.png", 20, (0, 0, 255, 255))):
                x, y, width, height = map(int, re.findall(r"\d+", sheet["frames"][name]["frame"]))
                self.assertEqual((width, height), (side // divisor, side // divisor))
                with_border = texture.crop((x - 1, y - 1, x + width + 1, y + height + 1))
                self.assertEqual(set(with_border.getdata()), {colour})

    def test_a_picture_may_come_at_both_scales(self):
        self.write(
            {
                "art/a.py": module(
                    f"out.picture('m/both.png', {square('red', 40, 20)!r}, halve=True)",
                    f"out.picture('m/one.png', {square('red', 40)!r})",
                )
            }
        )
        self.build()
        both, half = Image.open(self.assets / "m/both.png"), Image.open(self.assets / "NonRetina/m/both.png")
        self.assertEqual((both.size, half.size), ((40, 40), (20, 20)))
        self.assertEqual([half.getpixel((x, 10))[3] for x in (9, 10)], [255, 0])
        self.assertFalse((self.assets / "NonRetina/m/one.png").exists())

        self.write({"art/a.py": module(f"out.picture('odd.png', {square('red', 9)!r}, halve=True)")}, "odd")
        result = self.run_builder("odd")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("odd.png: a picture of 9x9 has no half size", result.stderr)

    def test_only_a_transparent_jpeg_gets_a_mask_and_it_has_no_dark_fringe(self):
        self.write(
            {"pictures/full.jpg.svg": square("white"), "pictures/half.jpg.svg": square("white", 32, 16)}
        )
        self.build()
        self.assertFalse((self.assets / "full.jpg.mask.png").exists())
        mask = Image.open(self.assets / "half.jpg.mask.png")
        self.assertEqual([mask.getpixel((x, 8))[0] for x in (15, 16)], [255, 0])
        self.assertGreater(min(Image.open(self.assets / "half.jpg").getpixel((17, 8))), 240)

    def test_a_module_runs_again_exactly_when_an_input_changes(self):
        self.write(
            {
                "kit/word.py": "WORD = 'a'",
                "notes/1.txt": "b",
                "art/a.py": "from kit.word import WORD\n"
                + module(
                    "print('ran')",
                    "out.file('f', WORD + ''.join(p.read_text() for p in out.glob('notes/*')))",
                ),
            }
        )
        self.assertIn("ran", self.build())
        self.assertEqual(self.build(), "")
        shutil.copytree(self.folder / "content", self.folder / "elsewhere")
        self.assertNotIn("ran", self.build(sources="elsewhere", target="other"))
        changes = [
            ("kit/word.py", "WORD = 'x'", "xb"),
            ("notes/1.txt", "y", "xy"),
            ("notes/2.txt", "z", "xyz"),
        ]
        for name, text, expected in changes:
            self.write({name: text})
            self.build()
            self.assertEqual((self.assets / "f").read_text(), expected)

    def test_outputs_follow_their_sources(self):
        self.write({"files/old/a.txt": "a", "files/b.txt": "b"})
        self.build()
        (self.folder / "content/files/old/a.txt").unlink()
        (self.assets / "b.txt").write_text("damaged")
        self.build()
        self.assertEqual({path.name: path.read_text() for path in self.assets.iterdir()}, {"b.txt": "b"})

    def test_texts_merge_and_fall_back_to_english(self):
        self.write(
            {
                "texts/en/a.toml": '[mobile.windows.shop]\ntitle = "Shop"',
                "texts/en/b.toml": '[mobile.windows.shop]\nhint = "Buy & go\\nnow"',
                "texts/de/a.toml": '[mobile.windows.shop]\ntitle = "Laden"',
            }
        )
        self.build()
        shop = ElementTree.parse(self.assets / "Languages/de.xml").find("mobile/windows/shop")
        self.assertEqual(shop.attrib, {"title": "Laden", "hint": "Buy & go\nnow"})

    def test_a_package_holds_any_kind_of_file_and_is_reproducible(self):
        self.write(
            {
                "art/a.py": module(
                    f"out.package('p', type='promo').bitmap_font('n.fnt', {{'1': {square('red')!r}}})"
                ),
                "sounds/b.py": "import numpy\n"
                + module("out.package('p').sound('s.mp3', numpy.zeros(4410))"),
            }
        )
        self.build()
        self.build(target="other", cache="other-cache")
        (record,) = json.loads((self.server / "packages/index.json").read_text())
        self.assertEqual((record["id"], record["type"]), ("p", "promo"))
        archive = self.server / "packages" / record["file"]
        self.assertEqual(zipfile.ZipFile(archive).namelist(), ["n.fnt", "n.png", "s.mp3"])
        self.assertEqual(
            archive.read_bytes(), (self.folder / "other/server-content/packages/p.zip").read_bytes()
        )

    def test_faults_are_refused_and_name_their_source(self):
        frame = module(f"out.frame('s.plist', 'f.png', {square('red')!r})")
        cases = {
            "assets/a.png comes from both": {"pictures/a.svg": square("red"), "files/a.png": ""},
            "both art/a.py and art/b.py": {"art/a.py": frame, "art/b.py": frame},
            "w.k comes from both": {"texts/en/a.toml": "w.k = 'a'", "texts/en/b.toml": "w.k = 'b'"},
            "type of package:p": {"art/a.py": module("out.package('p').file('f', '')")},
            "art/a.py: a.png: rsvg-convert": {"art/a.py": module("out.picture('a.png', '<svg')")},
            "not a plain relative path": {"art/a.py": module("out.file('../f', '')")},
            "art/a.py failed": {"art/a.py": module("1 / 0")},
        }
        for index, (message, files) in enumerate(cases.items()):
            with self.subTest(message):
                self.write(files, f"case{index}")
                result = self.run_builder(f"case{index}")
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
