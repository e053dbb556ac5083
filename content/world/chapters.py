"""Turns the places into the game's chapters: their descriptions, map pictures and level backgrounds."""

import math
import random
from dataclasses import replace
from xml.etree import ElementTree

from kit.objects import padlock
from kit.palette import NIGHT, WHITE, dark, mix
from kit.svg import circle, clip, desaturate, group, linear, put, radial, rect, svg
from world.effects import drifting_sky
from world.landscape import Heavenly, Scene, paint
from world.places import CHAPTERS, HEIGHT, HORIZON, ROAD_BOTTOM, ROAD_START, ROAD_TOP, WIDTH
from world.storm import CLOUD, GLOOM, billow

LEVELS_PER_LOCATION = 10
LOCATIONS_PER_CHAPTER = 20
# From an obelisk's foot up to its centre, and the least distance at which each has its own tap area.
OBELISK_RISE = 29
OBELISK_SPACING = 84
BACKGROUND_SIZE = 1024, 768
PREVIEW_SIZE = 486, 112
ICON_SIZE = 132
# Behind the field, a sun or moon this small could be taken for a bubble.
BUBBLE_LIKE_SIZE = 100
TWILIGHT = "#C2B5DE"


def joined_road(places, index):
    """The place's road, led in and out through its neighbours' nearest bends."""
    bends = places[index].road
    before = places[index - 1].road[-1] if index > 0 else (WIDTH - bends[0][0], bends[0][1])
    after = places[index + 1].road[0] if index + 1 < len(places) else (WIDTH - bends[-1][0], bends[-1][1])
    entry, way_out = (0, (before[1] + bends[0][1]) / 2), (WIDTH, (bends[-1][1] + after[1]) / 2)
    return (before[0] - WIDTH, before[1]), entry, *bends, way_out, (after[0] + WIDTH, after[1])


def map_scene(places, index, number):
    place, road = places[index], joined_road(places, index)
    # An open sky has moving clouds in place of painted ones.
    biome = replace(place.biome, sky=replace(place.biome.sky, clouds=0)) if place.open_sky else place.biome
    return Scene(biome, WIDTH, HEIGHT, HORIZON, road, place.features, seed=number, left=index * WIDTH)


def vista(place, number, width, height, horizon, x, size, **options):
    """The place without its road, with its chief landmark at x."""
    chief = place.features[0]
    foot = horizon + size * (0.42 if place.biome.sea else 0.3)
    bodies = [
        replace(body, x=(x + width * 0.45) % width, y=horizon * body.y / HORIZON, size=body.size * size / 330)
        for body in place.features
        if isinstance(body, Heavenly) and body.size > BUBBLE_LIKE_SIZE
    ]
    features = replace(chief, x=x, y=foot, size=size), *bodies
    return paint(Scene(place.biome, width, height, horizon, features=features, seed=-number, **options))


def at_dusk(landscape, sky):
    """A level's background: the landscape at dusk, dimmest in the middle, where the bubbles hang."""
    width, height = BACKGROUND_SIZE
    dusk = mix(dark(sky.top, 0.55), NIGHT, 0.55)
    shade = linear((0, dusk, 0.45), (0.55, dusk, 0.14), (1, dusk, 0.3))
    twilight = WHITE if sky.stars > 50 else mix(TWILIGHT, sky.middle, 0.15)
    return svg(
        width,
        height,
        landscape,
        rect(0, 0, width, height, twilight, style="mix-blend-mode:multiply"),
        rect(0, 0, width, height, shade),
        rect(0, 0, width, height, radial((0, dusk, 0.18), (1, dusk, 0), centre=(0.5, 0.3), radius=0.5)),
    )


def level_background(place, number):
    width, height = BACKGROUND_SIZE
    view = vista(place, number, width, height, 500, width * 0.72, 290, lushness=0.9, zoom=0.9)
    return at_dusk(view, place.biome.sky)


def preview(place, locked):
    width, height = PREVIEW_SIZE
    view = vista(place, 0, width, height, 66, width * 0.74, 96, zoom=0.36)
    if not locked:
        return svg(width, height, view)
    # The selector fades it over parchment, so it needs strong darks.
    chance = random.Random(1)
    heaps = (20, 20), (95, 10), (50, 70), (135, 85), (10, 110), (470, 20), (455, 95)
    gloom = [billow(x, y, 46, mix(CLOUD, GLOOM, 0.6), chance) for x, y in heaps]
    return svg(
        width, height, group(view, filter=desaturate(0.6)), gloom, put(padlock(), width / 2, height / 2, 64)
    )


def chapter_icon(place):
    half = ICON_SIZE / 2
    view = vista(place, 0, ICON_SIZE, ICON_SIZE, 84, half, 92, zoom=0.36)
    return svg(ICON_SIZE, ICON_SIZE, group(view, clip_path=clip(circle(half, half, half - 1))))


def obelisk_feet(scene, number, start):
    feet = scene.stops(LEVELS_PER_LOCATION, start)
    if any(not ROAD_TOP <= y <= ROAD_BOTTOM for _, y in feet):
        raise ValueError(f"location {number}: an obelisk would stand under a menu bar")
    if any(math.dist(a, b) < OBELISK_SPACING for index, a in enumerate(feet) for b in feet[:index]):
        raise ValueError(f"location {number}: the road is too short or too tight for its obelisks")
    return feet


def node(parent, tag, **attributes):
    written = {name: str(value) for name, value in attributes.items()}
    return (
        ElementTree.Element(tag, written) if parent is None else ElementTree.SubElement(parent, tag, written)
    )


def document(root):
    ElementTree.indent(root)
    return ElementTree.tostring(root, "unicode", xml_declaration=True) + "\n"


def from_centre(x, y):
    return {"x": round(x - WIDTH / 2), "y": round(HEIGHT / 2 - y)}


def describe(location, scene, number, objects, start):
    obelisks = node(location, "obelisks")
    for slot, (x, y) in enumerate(obelisk_feet(scene, number, start)):
        level = (number - 1) * LEVELS_PER_LOCATION + slot + 1
        node(obelisks, "obelisk", index=slot, level=level, **from_centre(x, y - OBELISK_RISE))
    listing = node(location, "objects")
    for placed in objects:
        # Order 0 lies between the land and the obelisks.
        attributes = {"order": 0, **placed.attributes, **from_centre(placed.x, placed.y)}
        node(
            listing,
            "object",
            type=placed.effect.type,
            params=";".join(map(str, placed.effect.params)),
            **attributes,
        )


def moving_objects(place):
    if not place.open_sky:
        return place.objects
    return drifting_sky(place.biome.sky, HORIZON).at(WIDTH / 2, 128, "87;100", order=-1), *place.objects


def build_chapter(out, chapter, places):
    folder, first = f"maps/map{chapter}", chapter * LOCATIONS_PER_CHAPTER + 1
    scenes = [map_scene(places, index, first + index) for index in range(len(places))]
    neighbours = [None, *scenes, None]
    root, effect_files = node(None, "map", id=chapter, locations=len(places)), {}
    for index, (place, scene) in enumerate(zip(places, scenes)):
        number, name = first + index, f"location_{first + index}.jpg"
        land = paint(scene, neighbours[index], neighbours[index + 2], place.open_sky)
        out.picture(f"{folder}/sd/{name}", svg(WIDTH, HEIGHT, land))
        out.picture(f"{folder}/backgrounds/game_background_{number}.jpg", level_background(place, number))

        size = {"width": WIDTH, "height": HEIGHT}
        location = node(
            root,
            "location",
            id=number,
            index=index,
            autounlock=int(place.opens_itself),
            background=name,
            **size,
        )
        objects = moving_objects(place)
        describe(location, scene, number, objects, ROAD_START if index == 0 else 0)
        for placed in objects:
            effect_files.update(placed.effect.files)
    out.file(f"{folder}/map.xml", document(root))
    for name, content in effect_files.items():
        (out.file if name.endswith(".lua") else out.picture)(f"{folder}/effects/{name}", content)


def build(out):
    table, levels = node(None, "maps"), LOCATIONS_PER_CHAPTER * LEVELS_PER_LOCATION
    for chapter, places in enumerate(CHAPTERS):
        node(table, "map", id=chapter, first_level=chapter * levels + 1, count_levels=levels)
        out.picture(f"maps/info/icon_{chapter}.png", chapter_icon(places[0]))
        out.picture(f"maps/info/review_{chapter}.jpg", preview(places[0], locked=False), 94)
        out.picture(f"maps/info/review_{chapter}_locked.jpg", preview(places[0], locked=True))
        # Only the first chapter comes with the game.
        build_chapter(
            out.package(f"maps_part_{chapter}", type="maps_part") if chapter else out, chapter, places
        )
    out.file("maps/info/config.xml", document(table))
