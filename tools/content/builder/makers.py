"""Makes the files of one recipe. Each maker gives {path: bytes}."""

import io
import plistlib
import subprocess
import tempfile
import zipfile
from pathlib import Path, PurePosixPath

from PIL import Image

from . import ContentError
from .packing import pack

SHEET_JPEG_QUALITY = 93
HALF_SIZE_FOLDER = "NonRetina"


def make(cache, recipe):
    return _MAKERS[recipe["kind"]](cache, recipe)


def rasterise(cache, picture):
    """The digest of a picture as a PNG file."""
    if "png" in picture:
        return picture["png"]
    question = ["raster", picture["svg"]]
    return cache.recall(question) or cache.remember(
        question, cache.put(_run(["rsvg-convert"], cache.get(picture["svg"])))
    )


def _picture(cache, recipe):
    path = recipe["path"]
    if not recipe["halve"]:
        if path.endswith(".png"):
            return {path: cache.get(rasterise(cache, recipe["picture"]))}
        return _encode(path, _load(cache, recipe["picture"]), recipe["quality"])
    image = _load(cache, recipe["picture"])
    if image.width % 2 or image.height % 2:
        raise ContentError(f"a picture of {image.width}x{image.height} has no half size")
    half = str(HALF_SIZE_FOLDER / PurePosixPath(path))
    return {**_encode(path, image, recipe["quality"]), **_encode(half, image.reduce(2), recipe["quality"])}


def _sheet(cache, recipe):
    path = PurePosixPath(recipe["path"])
    frames = {name: _load(cache, picture) for name, picture in recipe["frames"].items()}
    files = _sheet_files(path, recipe["texture"], frames)
    if recipe["halve"]:
        halves = {name: image.reduce(2) for name, image in frames.items()}
        files.update(_sheet_files(HALF_SIZE_FOLDER / path, recipe["texture"], halves))
    return files


def _sheet_files(path, texture_suffix, frames):
    texture, places = pack(frames)
    texture_path = path.with_suffix(texture_suffix)
    description = {
        "frames": {
            name: {
                "frame": "{{%d,%d},{%d,%d}}" % place,
                "offset": "{0,0}",
                "rotated": False,
                "sourceSize": "{%d,%d}" % place[2:],
            }
            for name, place in places.items()
        },
        "metadata": {"textureFileName": texture_path.name},
    }
    return {str(path): plistlib.dumps(description), **_encode(str(texture_path), texture, SHEET_JPEG_QUALITY)}


def _bitmap_font(cache, recipe):
    path = PurePosixPath(recipe["path"])
    page = path.with_suffix(".png")
    texture, places = pack({glyph: _load(cache, picture) for glyph, picture in recipe["glyphs"].items()})
    line = max(height for *_, height in places.values())
    lines = [
        f'info face="{path.stem}" size={line} bold=0 italic=0 unicode=1 padding=0,0,0,0 spacing=0,0',
        f"common lineHeight={line} base={line} scaleW={texture.width} scaleH={texture.height} pages=1 packed=0",
        f'page id=0 file="{page.name}"',
        f"chars count={len(places)}",
    ]
    for glyph, (x, y, width, height) in sorted(places.items()):
        lines.append(
            f"char id={ord(glyph)} x={x} y={y} width={width} height={height} xoffset=0 yoffset=0 "
            f"xadvance={width - recipe['overlap']} page=0 chnl=15"
        )
    return {str(path): "\n".join(lines + [""]).encode(), str(page): _save(texture, "PNG")}


def _sound(cache, recipe):
    # Only in a real file can lame go back and write the header that makes loops gapless.
    with tempfile.TemporaryDirectory() as folder:
        encoded = Path(folder) / "sound.mp3"
        _run(["lame", "--quiet", "-b", str(recipe["bitrate"]), "-", encoded], cache.get(recipe["wave"]))
        return {recipe["path"]: encoded.read_bytes()}


def _archive(cache, recipe):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, blob in sorted(recipe["entries"].items()):
            entry = zipfile.ZipInfo(name)
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, cache.get(blob), zipfile.ZIP_DEFLATED)
    return {recipe["path"]: buffer.getvalue()}


def _load(cache, picture):
    return Image.open(io.BytesIO(cache.get(rasterise(cache, picture)))).convert("RGBA")


def _encode(path, image, quality):
    if path.endswith(".png"):
        return {path: _save(image, "PNG")}
    files = {}
    alpha = image.getchannel("A")
    if alpha.getextrema()[0] < 255:
        files[f"{path}.mask.png"] = _save(alpha.convert("RGB"), "PNG")
        image = _bleed(image)
    files[path] = _save(image.convert("RGB"), "JPEG", quality=quality, subsampling=0)
    return files


def _bleed(image):
    """Spreads colour into the clear pixels, so that a masked JPEG has no dark fringe."""
    surroundings = image.reduce(8).resize(image.size, Image.BILINEAR).convert("RGB")
    visible = image.getchannel("A").point(lambda alpha: 255 if alpha else 0)
    return Image.composite(image.convert("RGB"), surroundings, visible)


def _save(image, file_format, **options):
    buffer = io.BytesIO()
    image.save(buffer, file_format, **options)
    return buffer.getvalue()


def _run(command, data):
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise ContentError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


_MAKERS = {
    "picture": _picture,
    "sheet": _sheet,
    "bitmap_font": _bitmap_font,
    "sound": _sound,
    "archive": _archive,
}
