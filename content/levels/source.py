"""Turns the levels' text into the game's level files. docs/CONTENT.md describes the text."""

import tomllib
from pathlib import Path
from xml.etree import ElementTree

FOLDER = Path(__file__).parent
COLUMNS = 16
# Shots park in the empty rows below the bubbles.
SPARE_ROWS = 5

COLOURS = {"blue": 1, "green": 2, "violet": 3, "red": 4, "orange": 5}
COMMON_LEGEND = {".": "empty", "@": "pandora", **{colour[0]: colour for colour in COLOURS}}

# Each kind's code in a level's body, and how many colours follow its name in a legend.
KINDS = {
    "empty": ("0", 0),
    "pandora": ("7", 0),
    "absorbing": ("A", 0),
    "black-bomb": ("b", 0),
    "blot": ("s", 1),
    "bomb": ("B", 0),
    "chaotic": ("h", 0),
    "double-ice": ("I", 1),
    "double-ice-bomb": ("W", 0),
    "double-stone": ("8", 0),
    "double-stone-bomb": ("O", 0),
    "electric": ("e", 1),
    "firefly": ("m", 1),
    "fog": ("f", 1),
    "germ": ("a", 0),
    "ghost": ("t", 1),
    "ice": ("i", 1),
    "ice-bomb": ("w", 0),
    "ladybug": ("l", 1),
    "lightning": ("L", 0),
    "minus-five": ("-", 0),
    "reversed-timer": ("n", 0),
    "row-bomb": ("q", 0),
    "rubber": ("y", 0),
    "shield": ("S", 1),
    "stone": ("6", 0),
    "stone-bomb": ("o", 0),
    "stone-row": ("r", 0),
    "timer": ("c", 0),
    "two-colours": ("x", 2),
    "wheel": ("z", 0),
}
WEB_DWELLERS = {"web": 0, "spider": 1, "mother-spider": 2}
TORNADO_SHAPES = {"circle": "*:0", "cross": "x:0", "line": "-:0", "changing": "*:1"}


def joined(numbers):
    return ":".join(map(str, numbers))


def cell_code(description):
    match description.split():
        case [colour] if colour in COLOURS:
            return str(COLOURS[colour])
        case [kind] if kind in KINDS and KINDS[kind][1] == 0:
            return KINDS[kind][0]
        case [kind, *colours] if kind in KINDS and KINDS[kind][1] == len(colours):
            return f"({KINDS[kind][0]}{joined(COLOURS[colour] for colour in colours)})"
        case [dweller, web, colour] if dweller in WEB_DWELLERS:
            return f"({COLOURS[colour]}{int(web)}:0:{WEB_DWELLERS[dweller]})"
        case ["tornado", radius, shape]:
            return f"(d{int(radius)}:{TORNADO_SHAPES[shape]})"
    raise ValueError(f'there is no bubble "{description}"')


def body_rows(level):
    legend = {sign: cell_code(text) for sign, text in {**COMMON_LEGEND, **level.get("legend", {})}.items()}
    rows = [line.split() for line in level["grid"].splitlines()]
    for number, row in enumerate(rows):
        if len(row) != COLUMNS:
            raise ValueError(f"row {number} has {len(row)} cells")
    rows += [["."] * COLUMNS] * level.get("spare_rows", SPARE_ROWS)
    return ["".join(legend[sign] for sign in row) for row in rows]


def level_element(number, level):
    element = ElementTree.Element(
        "level",
        level=number,
        killer_count=str(level["shots"]),
        scores=joined(level["key_scores"]),
        coins=joined(level["coins"]),
    )
    if "tutorial" in level:
        element.set("tutorial", joined(level["tutorial"]))
    element.text = "\n".join(["", *body_rows(level), ""])
    return element


def levels_in(file):
    for number, level in tomllib.loads(file.read_text()).items():
        try:
            yield level_element(number, level)
        except (KeyError, ValueError) as error:
            raise ValueError(f"{file.name}, level {number}: {error!r}") from None


def level_list(*names):
    """The <levels> element of a map whose levels are in these files, named without their ending."""
    levels = ElementTree.Element("levels")
    for name in names:
        levels.extend(levels_in(FOLDER / f"{name}.toml"))
    return levels


def build(out):
    locations = sorted(f"main/{Path(file).stem}" for file in out.glob("levels/main/*.toml"))
    root = ElementTree.Element("container")
    root.append(level_list(*locations))
    ElementTree.indent(root)
    out.file("Data/levels.xml", ElementTree.tostring(root, "utf-8"))
