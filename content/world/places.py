"""The map's locations, chapter by chapter from left to right. Their names are in texts/*/locations.toml.

Positions are pixels of a location's picture, 900 x 720 with y pointing down and the horizon at 250.
"""

from dataclasses import dataclass

from kit.foliage import tree
from kit.palette import BLUE, CREAM, CRYSTAL, GOLD, ICE, LEAF, ORANGE, PINK, TEAL, VIOLET, WOOD, YELLOW
from world import biomes
from world import effects as fx
from world.buildings import (
    battlement,
    campsite,
    castle,
    cottage,
    dome,
    ice_spikes,
    igloo,
    lighthouse,
    moon_gate,
    pavilion,
    pyramid,
    snowman,
    stilt_hut,
    stone_circle,
    swing_tree,
    temple_ruin,
    tent,
    toadstool_house,
    tree_house,
    windmill,
    wishing_well,
    wizard_tower,
)
from world.landscape import Biome, Coast, Distant, Heavenly, Landmark, Pool, River
from world.scenery import crystals, fence, lily_pad, parasol
from world.wonders import (
    LAVA,
    comet,
    floating_isle,
    hoodoo,
    moon,
    pearl_shell,
    rainbow,
    rock_arch,
    sun,
    volcano,
    waterfall,
)

WIDTH, HEIGHT, HORIZON = 900, 720, 250
# Obelisks whose feet stay between these lines are clear of the bars, in a window of any shape.
ROAD_TOP, ROAD_BOTTOM = 335, 562
# The map stops scrolling at a chapter's left edge, under the player's picture in the top bar: there the
# obelisks begin this far in.
ROAD_START = 140


@dataclass(frozen=True)
class Place:
    """The first of the features is the chief landmark, which the level's background shows too."""

    biome: Biome
    road: tuple
    features: tuple
    objects: tuple = ()
    opens_itself: bool = True
    open_sky: bool = False


def mirrored(points):
    return tuple((WIDTH - x, y) for x, y in reversed(points))


# A road is its bends; it joins its neighbours by itself. The notes give the bays left for landmarks.
# Above (440, 450); below (750, 560).
DIP = ((110, 432), (195, 470), (285, 540), (440, 558), (580, 536), (655, 450), (715, 378), (795, 392))
# Above (460, 450); below (150, 560).
LATE_DIP = mirrored(DIP)
# Where a chapter begins: a dip that swings wider, so that ten obelisks fit from the road's start.
# Above (440, 450); below (750, 560).
OPENING = (
    (110, 410),
    (200, 440),
    (270, 520),
    (360, 556),
    (480, 556),
    (590, 530),
    (650, 460),
    (710, 385),
    (800, 378),
)
# Above (150, 420) and (750, 420); below (450, 540).
ARCH = (
    (95, 490),
    (175, 528),
    (255, 475),
    (315, 385),
    (440, 350),
    (575, 372),
    (650, 462),
    (725, 530),
    (805, 495),
)
# Above (620, 450); below (220, 540).
FALL = ((95, 412), (175, 356), (290, 350), (372, 415), (430, 512), (540, 556), (680, 548), (790, 490))
# Above (280, 450); below (680, 540).
RISE = mirrored(FALL)


def lilies(*points):
    return tuple(Landmark(lily_pad(LEAF, index), x, y, 46) for index, (x, y) in enumerate(points, 1))


def camp(x, y):
    return Landmark(campsite(), x, y, 62)


def campfire(x, y, linked):
    """Lit once the player has reached that obelisk."""
    return fx.CAMPFIRE.at(x, y - 30, linked=linked)


OLD_ROAD = (
    Place(
        biomes.MEADOW,
        OPENING,
        (
            Landmark(windmill(), 450, 440, 290),
            Landmark(cottage(), 170, 352, 150),
            Landmark(fence(), 300, 405, 80),
            Landmark(fence(), 575, 420, 80),
            Pool(700, 630, 140, 44),
            Heavenly(sun(), 760, 120, 80),
        ),
        (fx.SMOKE.at(210, 196, 62), fx.RIPPLES.at(700, 634, "90;32"), fx.BUTTERFLIES.at(330, 620)),
        open_sky=True,
    ),
    Place(
        biomes.ORCHARD,
        FALL,
        (
            Landmark(swing_tree("#FF9FCB"), 620, 440, 290),
            Landmark(wishing_well(VIOLET), 230, 560, 135),
            Landmark(cottage("#8F62D6"), 400, 312, 110),
            Landmark(fence(CREAM), 345, 590, 84),
            Landmark(fence(CREAM), 115, 585, 84),
        ),
        (fx.BALLOON.at(170, 190), fx.BUTTERFLIES.at(520, 630, flip=1, linked=3)),
    ),
    Place(
        biomes.MOOR,
        LATE_DIP,
        (
            Landmark(stone_circle(), 465, 455, 300),
            camp(200, 590),
            Landmark(tent(BLUE), 110, 590, 110),
            Landmark(wizard_tower("#C9BFCB", "#4F9470"), 760, 320, 150),
        ),
        (fx.PORTAL.at(465, 318, "42;72", linked=5), campfire(200, 590, 2), fx.BIRDS.at(250, 110)),
        opens_itself=False,
    ),
    Place(
        biomes.FOREST,
        RISE,
        (Landmark(tree_house(), 285, 462, 330), Pool(670, 560, 125, 50), *lilies((620, 560), (720, 585))),
        (
            fx.FIREFLIES.at(290, 400),
            fx.FIREFLIES.at(660, 520, flip=1, linked=6),
            fx.RIPPLES.at(675, 560, "80;30"),
        ),
    ),
    Place(
        biomes.HOLLOW,
        DIP,
        (
            Landmark(toadstool_house(), 435, 455, 270),
            Landmark(toadstool_house(VIOLET), 150, 365, 150),
            Landmark(toadstool_house(ORANGE), 765, 610, 150),
        ),
        (fx.SMOKE.at(510, 160, 75), fx.FIREFLIES.at(590, 330), fx.GLITTER.at(330, 620, rotate=12)),
        opens_itself=False,
    ),
    Place(
        biomes.RIVERLAND,
        FALL,
        (
            Landmark(waterfall(), 610, 392, 300),
            River(((614, 428), (622, 470), (606, 550), (540, 650), (490, 750))),
            Pool(612, 412, 112, 36),
            Landmark(cottage("#4A78D6"), 220, 570, 150),
        ),
        (fx.WATERFALL.at(610, 272, "112;80"), fx.MIST.at(610, 385, 110), fx.BIRDS.at(250, 120, flip=1)),
    ),
    Place(
        biomes.LAKELAND,
        ARCH,
        (
            Landmark(pavilion(), 765, 405, 200),
            Pool(450, 580, 195, 100),
            *lilies((350, 570), (400, 640), (540, 630), (500, 530), (575, 580)),
            Landmark(stilt_hut(), 140, 400, 150),
        ),
        (
            fx.RIPPLES.at(450, 585, "130;50"),
            fx.RIPPLES.at(380, 535, "60;22"),
            fx.BUTTERFLIES.at(460, 470, skew=8),
        ),
    ),
    Place(
        biomes.AUTUMN,
        LATE_DIP,
        (
            Landmark(castle(), 470, 450, 300),
            Landmark(windmill(), 760, 335, 150),
            Landmark(wishing_well(), 165, 600, 110),
            Heavenly(sun(ORANGE), 190, 170, 90),
        ),
        (fx.BIRDS.at(660, 110), fx.BALLOON.at(300, 120, 60, linked=4)),
        opens_itself=False,
    ),
    Place(
        biomes.CANYON,
        RISE,
        (
            Landmark(rock_arch(), 290, 452, 290),
            Landmark(hoodoo(), 640, 620, 170),
            Landmark(tent(TEAL), 290, 448, 84),
            camp(740, 600),
            Landmark(hoodoo(), 810, 345, 150),
        ),
        (campfire(740, 600, 7), fx.BLOWN_SAND.at(420, 630, 200), fx.BIRDS.at(560, 100, 80)),
    ),
    Place(
        biomes.ASHLAND,
        DIP,
        (
            Landmark(volcano(), 440, 415, 340),
            Pool(435, 445, 135, 42, LAVA),
            Pool(740, 620, 120, 40, LAVA),
            Landmark(hoodoo("#6B4560"), 160, 370, 150),
        ),
        (
            fx.ASH.at(452, 84, "130;100"),
            fx.EMBERS.at(440, 130),
            fx.EMBERS.at(740, 580, 80, flip=1),
            fx.LAVA_FALL.at(440, 296, "52;108"),
            fx.RIPPLES.at(438, 452, "90;26"),
        ),
        opens_itself=False,
    ),
    Place(
        biomes.DESERT,
        FALL,
        (
            Landmark(pyramid(), 620, 440, 320),
            Landmark(pyramid(), 410, 300, 130),
            Landmark(tent(), 220, 570, 140),
            camp(325, 600),
            Heavenly(sun(), 220, 130, 90),
        ),
        (fx.BLOWN_SAND.at(600, 450, 210), fx.BLOWN_SAND.at(260, 290, 170), campfire(325, 600, 4)),
    ),
    Place(
        biomes.OASIS,
        LATE_DIP,
        (
            Landmark(castle("#FBEBD0", TEAL, dome, ORANGE), 470, 400, 275),
            Pool(465, 458, 118, 34),
            Pool(170, 620, 125, 42),
            Landmark(tent(VIOLET), 760, 360, 110),
        ),
        (fx.RIPPLES.at(465, 461, "90;24"), fx.RIPPLES.at(170, 624, "80;28"), fx.BALLOON.at(740, 130, 70)),
        opens_itself=False,
    ),
    Place(
        biomes.BEACH,
        DIP,
        (
            Landmark(pearl_shell(), 435, 478, 190),
            Landmark(stilt_hut(), 765, 625, 165),
            Landmark(parasol(), 200, 620, 96),
            Landmark(parasol(BLUE), 560, 470, 74),
            Coast(0),
        ),
        (fx.SHIP.at(320, 240), fx.BIRDS.at(600, 130), fx.GLITTER.at(435, 400, 70, linked=5)),
    ),
    Place(
        biomes.HEADLAND,
        RISE,
        (
            Landmark(lighthouse(), 285, 470, 340),
            Landmark(cottage("#4A78D6"), 680, 580, 160),
            Heavenly(sun(ORANGE), 600, 262, 120),
            Coast(1),
        ),
        (fx.SHIP.at(500, 250, 64, flip=1), fx.BIRDS.at(720, 120, flip=1), fx.SMOKE.at(724, 420, 56)),
    ),
    Place(
        biomes.MARSH,
        FALL,
        (
            Landmark(temple_ruin(), 630, 445, 280),
            Pool(220, 550, 130, 52),
            Pool(560, 660, 150, 36),
            *lilies((170, 555), (265, 575), (540, 672)),
        ),
        (
            fx.MIST.at(600, 440, 210),
            fx.MIST.at(280, 290, 200),
            fx.FIREFLIES.at(220, 510),
            fx.RIPPLES.at(225, 548, "70;26"),
        ),
        opens_itself=False,
    ),
    Place(
        biomes.HIGHLAND,
        DIP,
        (
            Landmark(cottage(WOOD, "#D6A36B", snow=True), 430, 450, 240),
            camp(740, 590),
            Landmark(tent(ORANGE), 825, 585, 104),
        ),
        (fx.SMOKE.at(496, 212, 84), campfire(740, 590, 8), fx.MIST.at(660, 240, 180)),
    ),
    Place(
        biomes.TUNDRA,
        ARCH,
        (
            Landmark(igloo(), 760, 410, 190),
            Pool(450, 575, 185, 92),
            Landmark(snowman(), 130, 400, 130),
            Landmark(crystals(ICE, 3), 480, 590, 96),
        ),
        (fx.GLITTER.at(450, 560, 120), fx.MIST.at(440, 270, 220), fx.RIPPLES.at(380, 570, "56;22", linked=5)),
        opens_itself=False,
    ),
    Place(
        biomes.GLACIER,
        LATE_DIP,
        (
            Landmark(castle("#C4E8FC", "#6FC4FA", ice_spikes, PINK), 470, 455, 310),
            Landmark(snowman(), 170, 600, 100),
        ),
        (fx.AURORA.at(230, 95, 84), fx.AURORA.at(700, 85, 72, flip=1), fx.GLITTER.at(470, 330, 130)),
    ),
    Place(
        biomes.CRYSTAL_FIELDS,
        RISE,
        (
            Landmark(crystals(CRYSTAL, 1), 285, 455, 290),
            Pool(670, 560, 125, 48, "#4FD6E0"),
            Heavenly(moon(), 700, 95, 70),
        ),
        (fx.GLITTER.at(285, 320, 120), fx.PORTAL.at(670, 562, "110;40"), fx.FIREFLIES.at(670, 510)),
        opens_itself=False,
    ),
    Place(
        biomes.STARLIT,
        FALL,
        (
            Landmark(wizard_tower(), 630, 465, 370),
            Landmark(stone_circle("#A9A3D6", YELLOW), 225, 580, 175),
            Heavenly(comet(), 320, 130, 170),
        ),
        (fx.GLITTER.at(630, 130), fx.FIREFLIES.at(225, 520), fx.ISLE.at(810, 170, 70, linked=10)),
    ),
)

SKY_ROAD = (
    Place(
        biomes.CLOUDLAND,
        OPENING,
        (
            Landmark(floating_isle(lighthouse()), 440, 420, 330),
            Distant(floating_isle(windmill()), 760, 230, 150),
            Landmark(pavilion(GOLD), 760, 620, 150),
        ),
        (fx.BALLOON.at(190, 210, 120), fx.SHIP.at(620, 290, 80), fx.MIST.at(440, 450, 180)),
        open_sky=True,
    ),
    Place(
        biomes.SKY_GARDEN,
        RISE,
        (
            Landmark(pavilion(PINK), 285, 455, 250),
            Heavenly(rainbow(), 450, 280, 310),
            Pool(670, 560, 125, 48),
            *lilies((620, 560), (720, 582)),
        ),
        (fx.ISLE.at(740, 150), fx.BUTTERFLIES.at(430, 620), fx.RIPPLES.at(672, 560, "80;30")),
        opens_itself=False,
    ),
    Place(
        biomes.THUNDERHEAD,
        LATE_DIP,
        (
            Landmark(castle("#8A86B0", "#4F4599", battlement, YELLOW), 470, 455, 310),
            Distant(floating_isle(tree("#5F55A8"), turf="#7F78BD"), 180, 220, 140),
        ),
        (fx.MIST.at(470, 460, 200), fx.EMBERS.at(470, 200)),
        opens_itself=False,
    ),
    Place(
        biomes.MOONLAND,
        FALL,
        (Landmark(moon_gate(), 625, 455, 290), Heavenly(moon(), 280, 180, 170)),
        (fx.PORTAL.at(625, 313, 104), fx.AURORA.at(620, 80, 90)),
        opens_itself=False,
    ),
)

CHAPTERS = (OLD_ROAD, SKY_ROAD)
