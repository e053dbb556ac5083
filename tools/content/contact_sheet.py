#!/usr/bin/python3
"""Lays built pictures side by side in one PNG, each with its name and size.

Patterns match names such as Dialogs/Buy/coins.png, game/items.plist/red.png (a frame of a sheet),
avatars/avatar_1.png (the backend's) and packages/ID.zip/map.jpg; their * also crosses folders.
"""

import argparse
import io
import plistlib
import re
import sys
import zipfile
from fnmatch import fnmatchcase
from pathlib import Path, PurePosixPath

from PIL import Image, ImageDraw, ImageFont

PROJECT = Path(__file__).resolve().parents[2]
FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf"
PAGE_WIDTH = 1800
GAP = 12
CAPTION_HEIGHT = 32


def built_files(target):
    """{name: something with read_bytes()}, the entries of packages included."""
    files = {}
    for folder in (target / "assets", target / "server-content"):
        for path in sorted(folder.rglob("*.*")):
            name = path.relative_to(folder).as_posix()
            files[name] = path
            if path.suffix == ".zip":
                archive = zipfile.ZipFile(path)
                files.update(
                    {f"{name}/{entry}": zipfile.Path(archive, entry) for entry in archive.namelist()}
                )
    return {name: file for name, file in files.items() if "NonRetina/" not in name}


def load(files, name):
    image = Image.open(io.BytesIO(files[name].read_bytes())).convert("RGBA")
    if mask := files.get(f"{name}.mask.png"):
        image.putalpha(Image.open(io.BytesIO(mask.read_bytes())).convert("L"))
    return image


def pictures(files, patterns):
    def wanted(name):
        return any(fnmatchcase(name, pattern) for pattern in patterns)

    for name, file in files.items():
        path = PurePosixPath(name)
        if path.suffix == ".plist":
            sheet = plistlib.loads(file.read_bytes())
            frames = {key: frame for key, frame in sheet.get("frames", {}).items() if wanted(f"{name}/{key}")}
            texture = frames and load(files, str(path.with_name(sheet["metadata"]["textureFileName"])))
            for key, frame in frames.items():
                x, y, width, height = map(int, re.findall(r"\d+", frame["frame"]))
                yield key, texture.crop((x, y, x + width, y + height))
        elif path.suffix in (".png", ".jpg") and wanted(name) and not name.endswith(".mask.png"):
            if str(path.with_suffix(".plist")) not in files:
                yield path.name, load(files, name)


def lay_out(named_images, options):
    font = ImageFont.truetype(FONT, 13)
    cells, x, y, bottom = [], GAP, GAP, 0
    for name, image in named_images:
        caption = f"{name}\n{image.width} x {image.height}"
        scale = min(options.zoom, options.limit / max(image.size))
        image = image.resize([max(1, round(side * scale)) for side in image.size], Image.LANCZOS)
        width = max(image.width, round(font.getlength(name)), 60)
        if x + width > PAGE_WIDTH and x > GAP:
            x, y = GAP, bottom + GAP
        cells.append((x, y, caption, image))
        x, bottom = x + width + GAP, max(bottom, y + CAPTION_HEIGHT + image.height)
    page = Image.new("RGBA", (PAGE_WIDTH, bottom + GAP), options.background)
    ink = "black" if page.convert("L").getpixel((0, 0)) > 128 else "white"
    for x, y, caption, image in cells:
        ImageDraw.Draw(page).text((x, y), caption, ink, font, spacing=1)
        page.alpha_composite(image, (x, y + CAPTION_HEIGHT))
    return page.convert("RGB")


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("output", type=Path)
    parser.add_argument("patterns", nargs="+")
    parser.add_argument("--target", type=Path, default=PROJECT / "build/release", help="the build folder")
    parser.add_argument("--background", default="#4A5670")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--limit", type=int, default=580, help="longer sides are scaled down to this")
    options = parser.parse_args()
    found = list(pictures(built_files(options.target), options.patterns))
    if not found:
        sys.exit("no built picture matches")
    lay_out(found, options).save(options.output)


if __name__ == "__main__":
    main()
