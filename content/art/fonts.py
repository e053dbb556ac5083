"""The type faces, taken from Debian's packages, and the bitmap font of the on-screen log."""

import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

SYSTEM_FONTS = Path("/usr/share/fonts/truetype")
FACES = {
    "TZMobile-MediumCondensed.ttf": "roboto/unhinted/RobotoCondensed-Medium.ttf",
    "fonts/NotoSans-Bold.ttf": "noto/NotoSans-Bold.ttf",
    "fonts/NotoSans-Regular.ttf": "noto/NotoSans-Regular.ttf",
}
LOG_LINE_HEIGHT = 15


def log_glyph(character, font):
    glyph = Image.new("RGBA", (math.ceil(font.getlength(character)), LOG_LINE_HEIGHT), (255, 255, 255, 0))
    ImageDraw.Draw(glyph).text((0, LOG_LINE_HEIGHT - 3), character, "white", font, anchor="ls")
    return glyph


def build(out):
    for asset, face in FACES.items():
        out.file(asset, (SYSTEM_FONTS / face).read_bytes())
    font = ImageFont.truetype(str(SYSTEM_FONTS / "noto/NotoSans-Regular.ttf"), 12)
    out.bitmap_font("debug_font.fnt", {chr(code): log_glyph(chr(code), font) for code in range(32, 127)})
