"""The butterfly event: its package, its garden at nightfall, and the pictures of its windows."""

import random
from dataclasses import replace
from xml.etree import ElementTree

from art.event_prizes import coins_prize, crystals_prize, lives_prize
from art.map_menu import butterfly, picture_frame
from events.panorama import HEIGHT, MIDDLE, WIDTH, WING, add_panorama, in_middle
from kit.objects import clock, cross, tick
from kit.ornaments import plate
from kit.palette import BLUE, CREAM, GOLD, GREEN, NIGHT, ORANGE, PINK, RED, STONE, TEAL, VIOLET, WHITE, YELLOW, dark, grey, light
from kit.shading import glow, ground_shadow, rays, solid, sparkle
from kit.svg import box, clip, desaturate, group, icon, linear, path, polygon, put, rect, svg
from levels.source import level_list
from world.biomes import ORCHARD, SUNSET
from world.buildings import pavilion, swing_tree, wishing_well
from world.landscape import Landmark, Pool, Scene, paint
from world.scenery import lantern

SATURDAY = 6
CONFIG = {"mapId": 1001, "name": "Butterfly Garden", "duration": 2 * 24 * 60 * 60, "dayOfWeek": SATURDAY}

# Where the game puts the five markers, from the screen's centre with y pointing up.
MARKERS = (-178, -192), (-30, -197), (77, -128), (60, -30), (175, 10)
# A marker's foot lies this far below its centre.
MARKER_FOOT = 22
GARDEN = replace(ORCHARD, sky=replace(SUNSET, top="#3F3596", stars=25))
WINGS = (BLUE, YELLOW), (PINK, WHITE), (ORANGE, CREAM), (VIOLET, YELLOW), (TEAL, WHITE)
MARBLE = "#DCD3E8"


def swarm(places):
    """Shining butterflies, each given as (x, y, size)."""
    chance = random.Random(len(places))
    return [
        [glow(x, y, size, light(WINGS[index % 5][0], 0.6), 0.55), put(butterfly(*WINGS[index % 5]), x, y, size, chance.uniform(-35, 35))]
        for index, (x, y, size) in enumerate(places)
    ]


def garden():
    stops = [(MIDDLE / 2 + x, HEIGHT / 2 - y + MARKER_FOOT) for x, y in MARKERS]
    road = in_middle([(20, 640), (110, 548), *stops, (660, 282)])
    features = (
        Landmark(pavilion(VIOLET), WING + 672, 290, 190),
        Landmark(swing_tree(light(PINK, 0.2)), WING + 150, 370, 210),
        Landmark(wishing_well(), 1220, 450, 120),
        Landmark(lantern(), WING + 296, 470, 70),
        Landmark(lantern(), WING + 396, 350, 60),
        Pool(WING + 660, 490, 110, 34),
    )
    scene = Scene(GARDEN, WIDTH, HEIGHT, 225, road, features, seed=5, zoom=0.9)
    # It is also the background of the event's levels, where bubbles must stand out against it.
    nightfall = rect(0, 0, WIDTH, HEIGHT, linear((0, NIGHT, 0.45), (1, NIGHT, 0.25)))
    flying = (120, 180, 46), (240, 470, 40), (370, 150, 50), (410, 440, 34), (1000, 400, 44), (1050, 130, 40), (1180, 250, 52), (1310, 520, 40), (900, 560, 30)
    return [paint(scene), nightfall, swarm(flying)]


def marker(stone, *emblem):
    """An object: a plinth on which something has settled."""
    return [
        ground_shadow(2, 38, 40, 8, 0.5),
        solid(box(-32, 28, 64, 12, 4), dark(stone, 0.15), 1.3, 1.4, cast=False),
        solid(polygon([(-23, 29), (-17, 2), (17, 2), (23, 29)], 3), stone, 1.3, 1.6, cast=False),
        solid(box(-24, -3, 48, 9, 4), dark(stone, 0.08), 1.3, 1.4, cast=False),
        emblem,
    ]


def perched(*colours):
    return put(butterfly(*colours), 0, -18, 64)


def window_picture(active):
    width, height = 620, 320
    features = Landmark(pavilion(VIOLET), 500, 215, 150), Pool(130, 270, 90, 22)
    scene = Scene(GARDEN, width, height, 165, features=features, seed=2, zoom=0.6)
    queen = [put(rays(CREAM, 16, opacity=0.6), 310, 135, 420), glow(310, 135, 130, CREAM, 0.7), put(butterfly(), 310, 135, 200, -8)]
    company = swarm(((540, 70, 46), (90, 90, 70), (175, 190, 48), (450, 240, 54), (440, 70, 40)))
    view = group(paint(scene), [queen, company]) if active else group(paint(scene), swarm(((520, 60, 28), (560, 40, 20))), filter=desaturate(0.2))
    return svg(width, height, group(view, clip_path=clip(path(box(8, 8, width - 16, height - 16, 16)))), picture_frame(width, height, 12))


def prize():
    """What the catalogue's product holds. The window sets it 15 to the right of its middle."""
    goods = (crystals_prize(15), 105, 160, 190), (lives_prize(2), 465, 160, 190), (coins_prize(10000), 285, 170, 220)
    return svg(600, 290, [put(*each) for each in goods])


def build(out):
    package = out.package("butterfly_garden", type="butterfly")
    package.json("config.json", CONFIG)
    root = ElementTree.Element("container")
    root.append(level_list("butterfly_garden"))
    ElementTree.indent(root)
    package.file("levels.xml", ElementTree.tostring(root, "utf-8"))

    asleep = marker(STONE, perched(grey(STONE), light(STONE)))
    add_panorama(out, "maps/butterfly/map", garden())
    out.picture("maps/butterfly/obelisk_on.png", icon(96, marker(MARBLE, perched(BLUE))))
    out.picture("maps/butterfly/obelisk_off.png", icon(96, asleep))
    out.picture("maps/butterfly/obelisk_glow.png", icon(170, glow(0, 0, 50, YELLOW), rays(CREAM), glow(0, 0, 34, WHITE)))

    stages = {
        "": (dark(GREEN, 0.35), marker(MARBLE, perched(BLUE), put(tick(GREEN), 22, 18, 36))),
        "_active": (dark(VIOLET, 0.15), [glow(0, -4, 48, YELLOW), marker(light(GOLD, 0.3), perched(PINK, WHITE)), sparkle(34, -34, 9)]),
        "_inactive": (dark(STONE, 0.3), asleep),
        "_lose": (dark(RED, 0.2), marker(STONE, put(cross(RED), 0, -20, 54))),
    }
    for ending, (colour, figure) in stages.items():
        out.picture(f"popup/butterfly/obelisk{ending}.png", icon(116, figure))
        out.picture(f"popup/butterfly/obelisk_info{ending}.png", svg(116, 42, plate(4, 4, 108, 33, colour, 14, 2)))
    for state, colour in (("active", dark(RED, 0.2)), ("inactive", dark(STONE, 0.35))):
        out.picture(f"popup/butterfly/image_{state}.png", window_picture(state == "active"))
        out.picture(f"popup/butterfly/timer_{state}.png", svg(360, 84, plate(46, 10, 268, 64, colour, 30), put(clock(), 44, 41, 78)))
    out.picture("popup/butterfly/prize.png", prize())
