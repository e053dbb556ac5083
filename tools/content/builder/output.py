"""What a generator module's build(out) talks to."""

import io
import json
import wave
from pathlib import PurePosixPath

from . import ContentError

ASSETS = "assets"
SERVER = "server-content"
PACKAGE_PREFIX = "package:"


class Output:
    """Collects the files that one source declares for one destination.

    A declaration is a plain dict whose bulky parts lie in the cache. A picture is SVG text or a Pillow
    image, with its size in pixels.
    """

    def __init__(self, root, cache, source, destination=ASSETS, declarations=None, patterns=None):
        self._root = root
        self._cache = cache
        self._source = source
        self._destination = destination
        self.declarations = [] if declarations is None else declarations
        self.patterns = set() if patterns is None else patterns

    def picture(self, path, picture, quality=88, halve=False):
        """A .png or a .jpg. A .jpg with transparent parts also gets its "<path>.mask.png".

        A picture that the game shows at the same size in points at either content scale, as on the map,
        is drawn at twice that size and wants a half-size copy: halve=True.
        """
        _require_suffix(path, ".png", ".jpg")
        self._declare("picture", path, picture=self._store_picture(picture), quality=quality, halve=halve)

    def frame(self, sheet, name, picture, texture=".png", halve=True):
        """One frame of the .plist sheet, at twice its size in points. The texture is ".png" or ".jpg".

        A sheet that the game itself scales by the content scale wants no half-size copy: halve=False.
        """
        _require_suffix(sheet, ".plist")
        stored = self._store_picture(picture)
        self._declare("frame", sheet, name=name, picture=stored, texture=texture, halve=halve)

    def bitmap_font(self, path, glyphs, overlap=0):
        """A .fnt and its .png from {character: picture}, each a line high; neighbours overlap in pixels."""
        _require_suffix(path, ".fnt")
        pictures = {character: self._store_picture(picture) for character, picture in glyphs.items()}
        self._declare("bitmap_font", path, glyphs=pictures, overlap=overlap)

    def sound(self, path, samples, rate=44100, bitrate=128):
        """An .mp3 from NumPy samples in [-1, 1], of shape (n,) or (n, 2)."""
        _require_suffix(path, ".mp3")
        if not abs(samples).max() <= 1:
            raise ContentError(f"{path} clips: its samples leave [-1, 1]")
        buffer = io.BytesIO()
        with wave.open(buffer, "wb") as file:
            file.setparams((1 if samples.ndim == 1 else samples.shape[1], 2, rate, 0, "NONE", ""))
            file.writeframes((samples * 32767).round().astype("<i2").tobytes())
        self._declare("sound", path, wave=self._cache.put(buffer.getvalue()), bitrate=bitrate)

    def file(self, path, data):
        """A file of the given text or bytes."""
        self._declare("file", path, data=self._cache.put(data.encode() if isinstance(data, str) else data))

    def json(self, path, value):
        self.file(path, json.dumps(value, indent=1, ensure_ascii=False) + "\n")

    def copy_tree(self, folder):
        """Copies every file below a folder of content/, keeping its path."""
        for file in self.glob(f"{folder}/**/*"):
            self.file(file.relative_to(self._root / folder).as_posix(), file.read_bytes())

    def svg_tree(self, folder):
        """Renders every SVG file below a folder of content/.

        a/b.svg gives a/b.png, a/b.jpg.svg gives a/b.jpg, and a/b.plist/c.svg the frame c.png of a/b.plist.
        """
        for file in self.glob(f"{folder}/**/*.svg"):
            path = file.relative_to(self._root / folder).with_suffix("")
            if path.suffix != ".jpg":
                path = path.with_name(path.name + ".png")
            if path.parent.suffix == ".plist":
                self.frame(path.parent.as_posix(), path.name, file.read_text("utf-8"))
            else:
                self.picture(path.as_posix(), file.read_text("utf-8"))

    def glob(self, pattern):
        """The sorted files of content/ that match. The module runs again when that list changes."""
        self.patterns.add(pattern)
        return matching_files(self._root, pattern)

    @property
    def server(self):
        """The same operations for the stand-in backend's content."""
        return self._redirect(SERVER)

    def package(self, package_id, type=None, name=None, key=None, version="1.0.0"):
        """The same operations for a downloadable package. Of its contributors, exactly one gives the type."""
        package = self._redirect(PACKAGE_PREFIX + package_id)
        if type is not None:
            record = {"id": package_id, "name": name or package_id, "key": key or package_id, "type": type}
            package._declare("package", package_id, record={**record, "version": version})
        return package

    def _redirect(self, destination):
        return Output(self._root, self._cache, self._source, destination, self.declarations, self.patterns)

    def _declare(self, kind, path, **recipe):
        plain = PurePosixPath(path)
        if plain.is_absolute() or ".." in plain.parts or plain.as_posix() != path:
            raise ContentError(f"{path} is not a plain relative path")
        self.declarations.append(
            {"source": self._source, "destination": self._destination, "kind": kind, "path": path, **recipe}
        )

    def _store_picture(self, picture):
        if isinstance(picture, str):
            return {"svg": self._cache.put(picture.encode())}
        buffer = io.BytesIO()
        picture.save(buffer, "PNG", compress_level=1)
        return {"png": self._cache.put(buffer.getvalue())}


def matching_files(root, pattern):
    return sorted(path for path in root.glob(pattern) if path.is_file() and not path.name.startswith("."))


def _require_suffix(path, *suffixes):
    if not path.endswith(suffixes):
        raise ContentError(f"{path} must end in {' or '.join(suffixes)}")
