"""The adventures that the backend hands out: their catalogue, and a package for each."""

import tomllib
from dataclasses import dataclass, replace
from pathlib import Path
from typing import Callable
from xml.etree import ElementTree

from events.panorama import HEIGHT, MIDDLE, WIDTH, add_panorama, in_middle
from kit.foliage import pine
from kit.objects import key
from kit.palette import BLUE, CREAM, ICE, LEAF, ORANGE, PINK, STONE, TEAL, WHITE, YELLOW, dark, grey, light
from kit.shading import glow, ground_shadow, solid, sparkle
from kit.svg import circle, clip, disc, ellipse, group, icon, linear, polar, polygon, put, rect, shadow, svg
from levels.source import level_list
from world.biomes import BEACH, GOLDEN, TUNDRA
from world.buildings import castle, cottage, ice_spikes, igloo, lighthouse, ship, snowman, stilt_hut
from world.chapters import at_dusk
from world.landscape import Biome, Heavenly, Landmark, Pool, Scene, paint, spaced, trace
from world.scenery import palm, parasol
from world.wonders import pearl_shell, sun

LEVEL_COUNT = 15
TEXTS = Path(__file__).parents[1] / "texts"
# A page shows a row of months. Those without an adventure have no icon, and stay shut.
MONTHS_SHOWN = 4


@dataclass(frozen=True)
class Adventure:
    name: str
    map_id: int
    year: int
    goal: int  # keys for the "passed" mark
    prize: int  # coins
    biome: Biome
    horizon: int
    trail: tuple  # in the middle picture; the levels stand along all of it but its first stretch
    features: tuple
    stone: Callable  # the outline of a level's stone at a height
    colour: str
    key: tuple  # metal and jewel
    emblem: tuple


def scallop(y):
    return "".join(disc(x, y + dy * 0.62, 9, 6.5) for x, dy in (polar(27, turn) for turn in range(0, 360, 30))) + disc(0, y, 30, 19)


def floe(y):
    return polygon([(x, y + dy * 0.68) for x, dy in (polar(38, turn) for turn in range(30, 390, 60))], 4)


ADVENTURES = (
    Adventure(
        "adventure_coral",
        map_id=18,
        year=2025,
        goal=30,
        prize=5000,
        biome=replace(BEACH, sky=GOLDEN),
        horizon=150,
        trail=((150, 640), (205, 562), (440, 552), (660, 540), (728, 480), (650, 438), (400, 446), (150, 436), (78, 380), (170, 334), (420, 342), (690, 326)),
        features=(
            Heavenly(sun(), 470, 170, 130),
            Landmark(ship(), 620, 236, 120),
            Landmark(lighthouse(), 1030, 330, 210),
            Landmark(stilt_hut(), 190, 380, 190),
            Landmark(pearl_shell(), 1220, 520, 110),
            Landmark(parasol(), 250, 520, 90),
            Pool(1260, 400, 90, 26),
        ),
        stone=scallop,
        colour="#E8506E",
        key=(light(PINK, 0.2), TEAL),
        emblem=(put(sun(), 24, -20, 40), put(palm(LEAF), -12, -4, 80), put(pearl_shell(), 20, 22, 40)),
    ),
    Adventure(
        "adventure_frost",
        map_id=19,
        year=2026,
        goal=35,
        prize=7500,
        biome=TUNDRA,
        horizon=210,
        trail=((820, 640), (740, 566), (520, 548), (290, 552), (196, 492), (290, 446), (520, 452), (690, 436), (728, 378), (620, 340), (380, 350), (130, 346), (96, 290), (230, 262)),
        features=(
            Landmark(castle(light(ICE, 0.5), BLUE, ice_spikes), 620, 275, 200),
            Landmark(cottage(snow=True), 900, 285, 100),
            Landmark(igloo(), 190, 430, 130),
            Landmark(snowman(), 1150, 470, 100),
            Pool(1260, 550, 110, 28),
        ),
        stone=floe,
        colour="#2C7FDB",
        key=(ICE, BLUE),
        emblem=(put(pine(snow=True), -20, -4, 74), put(snowman(), 14, 8, 66), sparkle(24, -30, 8)),
    ),
)


def level_stone(adventure, colour):
    """The game writes the level's number at its centre, in white."""
    rim = light(colour, 0.55)
    return icon(
        100,
        ground_shadow(2, 14, 46, 22, 0.5),
        solid(adventure.stone(9), dark(rim, 0.35), 1.2, 1, cast=False),
        solid(adventure.stone(0), rim, 1.2, 1.5, cast=False),
        ellipse(0, 0, 24, 14.5, linear(dark(colour, 0.45), dark(colour, 0.1)), stroke=dark(colour, 0.5), stroke_width=1),
    )


def earned_keys(adventure, count):
    turns = [(index - (count - 1) / 2) * 40 for index in range(count)]
    keys = [put(key(*adventure.key), *polar(31, turn, y=4), 32, turn) for turn in turns]
    return icon(120, group(keys, filter=shadow(1.2, 0, 0.8, 0.9)))


def tile_icon(adventure):
    sky, ground = adventure.biome.sky, adventure.biome.ground
    view = [
        rect(-50, -50, 100, 100, linear(sky.top, sky.middle, sky.haze)),
        rect(-50, 6, 100, 20, adventure.biome.water),
        ellipse(0, 50, 80, 32, linear(light(ground), dark(ground, 0.15))),
        adventure.emblem,
    ]
    return icon(90, group(view, clip_path=clip(circle(0, 0, 50))))


def level_background(adventure):
    width, height = 1024, 768
    sights = [mark.figure for mark in adventure.features if type(mark) is Landmark]
    features = Landmark(sights[0], 760, 600, 240), Landmark(sights[2], 220, 680, 200)
    scene = Scene(adventure.biome, width, height, 470, features=features, seed=adventure.map_id, zoom=0.9)
    return at_dusk(paint(scene), adventure.biome.sky)


def names(out, adventure):
    """{language: name}, in English where a language lacks it."""
    found = {}
    for file in map(Path, out.glob("texts/*/*.toml")):
        found.setdefault(file.parent.name, None)
        if file.name == "events.toml":
            texts = tomllib.loads((TEXTS / file.parent.name / file.name).read_text("utf-8"))
            found[file.parent.name] = texts.get("bonus_location", {}).get("names", {}).get(adventure.name)
    return {language: name or found["en"] for language, name in sorted(found.items())}


def add_adventure(out, adventure):
    package = out.package(adventure.name, type="bonuslocation")
    stops = spaced(trace(adventure.trail)[16:], LEVEL_COUNT)
    scene = Scene(adventure.biome, WIDTH, HEIGHT, adventure.horizon, in_middle(adventure.trail), adventure.features, adventure.map_id, zoom=0.85)
    add_panorama(package, "map", paint(scene))

    pictures = {
        "game_background.jpg": level_background(adventure),
        "map_obelisk_0.png": level_stone(adventure, grey(STONE)),
        "map_obelisk_1.png": level_stone(adventure, adventure.colour),
        "map_obelisk_glow.png": svg(160, 120, put(group(glow(0, 0, 80, ORANGE), glow(0, 0, 74, YELLOW), glow(0, 0, 62, CREAM), transform="scale(1 .72)"), 80, 62)),
        **{f"map_earned_{count}.png": earned_keys(adventure, count) for count in (1, 2, 3)},
        "earned_full.png": icon(140, glow(0, 0, 48, WHITE, 0.6), put(key(*adventure.key), size=90)),
    }
    for file, picture in pictures.items():
        package.picture(file, picture)

    root = ElementTree.Element("container")
    files = {Path(file).stem: file for file in pictures}
    ElementTree.SubElement(root, "params", files, map_background="map.jpg", prize=str(adventure.prize))
    translations = ElementTree.SubElement(root, "translations")
    for language, name in names(out, adventure).items():
        ElementTree.SubElement(translations, language, location_name=name)
    positions = ElementTree.SubElement(root, "positions")
    for level, (x, y) in enumerate(stops, 1):
        ElementTree.SubElement(positions, "position", level=str(level), x=f"{100 * x / MIDDLE:.1f}", y=f"{100 - 100 * (y - 4) / HEIGHT:.1f}", flip="0")
    root.append(level_list(adventure.name))
    ElementTree.indent(root)
    package.file("data.xml", ElementTree.tostring(root, "utf-8"))


def add_catalogue(out):
    package = out.package("adventures", type="bonusinfo")
    groups = []
    for year in sorted({adventure.year for adventure in ADVENTURES}):
        bonuses = []
        for order, adventure in enumerate((each for each in ADVENTURES if each.year == year), 1):
            file = f"{adventure.name}.png"
            package.picture(f"{year}/{file}", tile_icon(adventure))
            package.picture(f"{year}/b_key_{order}.png", icon(200, put(key(*adventure.key), size=92)))
            bonuses.append({"orderId": order, "mapId": str(adventure.map_id), "name": adventure.name, "iconName": file, "goal": str(adventure.goal)})
        for order in range(len(bonuses) + 1, MONTHS_SHOWN + 1):
            bonuses.append({"orderId": order, "name": f"month_{year}_{order}", "iconName": "none.png"})
        groups.append({"id": f"year_{year}", "name": str(year), "bonuses": bonuses})
    package.json("bonusInfo.json", {"groups": groups})


def build(out):
    add_catalogue(out)
    for adventure in ADVENTURES:
        add_adventure(out, adventure)
