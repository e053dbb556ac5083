"""Keeps the include rules of the design: which part of the tree may include which."""

import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Folders at the top of the tree. Any other first folder of a quoted include is one of the game's.
TOP = ("engine", "desktop", "server", "tools", "tests", "content")
# What the backend may take from outside its folder and the utilities: its threads and its way to the
# game thread, and the deployment settings.
BACKEND_EXTRAS = {
    "Classes/app/EngineHelper.h",
    "Classes/app/IOThread.h",
    "Classes/app/NetworkIO.h",
    "Classes/app/shared_queue.h",
    "engine/core/GameThread.h",
    "engine/platform/Deployment.h",
}
NATIVE_LIBRARY = re.compile(r"(SDL|pango|cairo|litehtml)", re.IGNORECASE)


def allowed_in_backend(path):
    return path.startswith(("Classes/backend/", "Classes/utils/")) or path in BACKEND_EXTRAS


# (what it says, the folder it holds for, quoted or angled includes, whether an include may stand there).
# A quoted include is seen as a path from the top of the tree.
RULES = (
    ("the engine knows nothing of the game", "engine/", '"', lambda path: path.startswith("engine/")),
    ("the backend keeps to its own needs", "Classes/backend/", '"', allowed_in_backend),
    ("the stand-in backend shares no code with the game", "server/", '"', lambda path: path.startswith("server/")),
    (
        "the game includes no host, server, tool or test",
        "Classes/",
        '"',
        lambda path: not path.startswith(("desktop/", "server/", "tools/", "tests/")),
    ),
    ("the game leaves the native libraries to the engine", "Classes/", "<", lambda name: not NATIVE_LIBRARY.match(name)),
    ("the stand-in backend uses no native library", "server/", "<", lambda name: not NATIVE_LIBRARY.match(name)),
)


def resolve(include):
    return include if include.startswith(tuple(folder + "/" for folder in TOP)) else "Classes/" + include


def includes(root, folder):
    """(file, line number, quote, include as a path from the top of the tree) for every file below folder."""
    for file in sorted((root / folder).rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            found = INCLUDE.match(line)
            if found:
                quote, name = found.groups()
                yield file.relative_to(root).as_posix(), number, quote, resolve(name) if quote == '"' else name


def crossings(root, rule):
    _, folder, kind, allows = rule
    return [
        f"{file}:{number} includes {name}"
        for file, number, quote, name in includes(root, folder)
        if quote == kind and not allows(name)
    ]


class Layering(unittest.TestCase):
    maxDiff = None

    def test_no_file_crosses_a_rule(self):
        for rule in RULES:
            with self.subTest(rule[0]):
                self.assertTrue(any(True for _ in includes(ROOT, rule[1])), "found no include")
                self.assertEqual(crossings(ROOT, rule), [])

    def test_each_kind_of_crossing_is_named(self):
        files = {
            "engine/Node.h": '#include "engine/Geometry.h"\n#include "game/Bubble.h"\n',
            "Classes/game/Bubble.h": '#include "engine/Node.h"\n// #include "desktop/Host.h"\n',
            "Classes/backend/Store.cpp": '#include "utils/Base64.h"\n#include "state/Player.h"\n'
            '#include "app/NetworkIO.h"\n#include "engine/core/GameThread.h"\n#include "engine/render/Sprite.h"\n',
            "Classes/ui/Window.cpp": '#include <vector>\n  #  include "desktop/Host.h"\n#include <SDL.h>\n',
            "server/main.cpp": '#include "server/Server.h"\n#include "engine/platform/Deployment.h"\n',
        }
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
            found = [crossing for rule in RULES for crossing in crossings(root, rule)]
        self.assertEqual(
            found,
            [
                "engine/Node.h:2 includes Classes/game/Bubble.h",
                "Classes/backend/Store.cpp:2 includes Classes/state/Player.h",
                "Classes/backend/Store.cpp:5 includes engine/render/Sprite.h",
                "server/main.cpp:2 includes engine/platform/Deployment.h",
                "Classes/ui/Window.cpp:2 includes desktop/Host.h",
                "Classes/ui/Window.cpp:3 includes SDL.h",
            ],
        )


if __name__ == "__main__":
    unittest.main()
