"""Landmarks that nobody built. Each is an object that stands on y = 45 and uses no filter."""

import random

from kit.foliage import bush, cloud, clump, pine, rock
from kit.palette import BLUE, CREAM, GREEN, LEAF, ORANGE, PINK, RED, VIOLET, WHITE, YELLOW, dark, light, mix
from kit.shading import ball, glow, ground_shadow, sparkle
from kit.svg import (
    circle,
    clip,
    disc,
    ellipse,
    group,
    line,
    linear,
    mask,
    path,
    polar,
    polygon,
    put,
    radial,
    rect,
)
from world.scenery import block

LAVA = "#FF6A1F"


def crag(points, colour, rounding=3):
    """A mass of rock with strata and cracks."""
    outline, chance = polygon(points, rounding), random.Random(str(points))
    strata = [
        line(
            f"M-70 {y}q35 {chance.uniform(-4, 4)} 70 0t70 0",
            chance.choice((light(colour, 0.45), dark(colour, 0.3))),
            chance.uniform(1, 3.5),
            opacity=0.4,
        )
        for y in range(-44, 45, 7)
    ]
    cracks = [
        line(
            f"M{chance.uniform(-50, 50)} {chance.uniform(-40, 36)}l1.5 4l-1 5",
            dark(colour, 0.45),
            0.6,
            opacity=0.6,
        )
        for _ in range(26)
    ]
    return [block(outline, colour, 0.5), group(strata, cracks, clip_path=clip(path(outline)))]


def waterfall(stone="#9C9DB8", green=LEAF, water="#6CCBF2"):
    """The water falls between x = -10 and 10, from y = -28 to its foot."""
    chance = random.Random(2)
    left = [(-58, 45), (-55, 12), (-46, 8), (-43, -22), (-32, -34), (-10, -32), (-9, 10), (-13, 45)]
    right = [(13, 45), (9, 6), (10, -32), (28, -38), (40, -28), (43, 0), (53, 6), (58, 45)]
    turf = (
        (-38, -29, 7),
        (-27, -35, 8),
        (-16, -33, 6),
        (17, -35, 7),
        (28, -39, 8),
        (38, -30, 6),
        (-50, 8, 6),
        (48, 3, 6),
        (-54, 40, 8),
        (53, 41, 8),
    )
    return [
        ground_shadow(4, 44, 68, 7),
        crag([(-34, 0), (-28, -40), (-8, -47), (14, -45), (30, 0)], dark(stone, 0.22)),
        [put(pine(), x, y, size) for x, y, size in ((-20, -50, 22), (-9, -54, 17), (20, -51, 24))],
        rect(-14, -29, 28, 74, linear(light(water, 0.5), water, light(water, 0.6))),
        ellipse(0, -29, 13, 2.5, light(water, 0.7)),
        line("M-6-26V10M-1-10V36M4-26V0M7 4V40M-7 18V42", WHITE, 1.1, opacity=0.7),
        crag(left, stone),
        crag(right, dark(stone, 0.08)),
        [clump(x, y, radius, green, chance) for x, y, radius in turf],
        put(cloud(WHITE, 1, water), 0, 42, 42),
    ]


def rock_arch(colour="#D9743F"):
    span = [
        (-52, 45),
        (-46, 10),
        (-42, -18),
        (-26, -36),
        (8, -42),
        (34, -33),
        (45, -10),
        (46, 18),
        (54, 45),
        (24, 45),
        (26, 12),
        (19, -12),
        (0, -21),
        (-18, -13),
        (-25, 12),
        (-22, 45),
    ]
    return [
        ground_shadow(8, 44, 62, 6),
        crag(span, colour, 6),
        [put(rock(colour, x), x, 39, 18) for x in (-52, -19, 50)],
    ]


def hoodoo(colour="#D9743F"):
    return [
        ground_shadow(6, 44, 30, 5),
        crag([(-22, 45), (-13, 20), (-14, 2), (-6, -24), (6, -24), (13, 0), (12, 20), (23, 45)], colour),
        crag([(-19, -24), (-15, -39), (10, -43), (20, -27), (4, -22)], light(colour, 0.12), 5),
    ]


def volcano(stone="#7A4A66"):
    """Its middle stream runs straight down, from y = -28 to its foot."""
    cone = "M-70 40Q-32 18-15-30Q0-26 15-30Q32 18 70 40Q36 48 0 46T-70 40Z"
    gullies = (
        "M-12-26Q-22 14-52 42L-40 45Q-16 10-12-26ZM13-26Q26 20 62 42L34 46Q20 14 13-26ZM6-26Q8 16 14 46H22Z"
    )
    flows = "M-9-28Q-11-8-21 6T-30 30M10-28Q14-8 27 10"
    stream = "M-4-29Q-3 10-7 47H7Q3 10 4-29Z"
    molten = [
        path(gullies, dark(stone, 0.45), opacity=0.45),
        line(flows + "M0-28V46", LAVA, 12, opacity=0.16),
        line(flows, LAVA, 2.8),
        line(flows, YELLOW, 0.9),
        path(stream, linear(YELLOW, LAVA), stroke=LAVA, stroke_width=1.4),
    ]
    return [
        glow(0, -32, 56, LAVA, 0.85),
        block(cone, stone, 0.4),
        group(molten, clip_path=clip(path(cone))),
        ellipse(0, -30, 15, 3.4, radial(CREAM, YELLOW, LAVA), stroke=dark(stone, 0.2), stroke_width=1.2),
        [
            put(rock(dark(stone, 0.15), x), x, 39, size)
            for x, size in ((-58, 16), (-17, 13), (19, 15), (55, 18))
        ],
    ]


def pearl_shell(colour=PINK):
    rib = block("M0 0L-10-52Q0-68 10-52Z", colour, 0.6, linear(light(colour, 0.3), light(colour, 0.8)))
    return [
        ground_shadow(4, 44, 52, 7),
        [put(rib, 0, 30, 100 - abs(turn) / 4, turn) for turn in (-66, 66, -44, 44, -22, 22, 0)],
        block("M-44 28Q0 14 44 28Q34 46 0 46T-44 28Z", colour),
        ellipse(0, 28, 38, 7, light(colour, 0.7)),
        glow(0, 16, 28, WHITE),
        block(disc(0, 17, 13), "#DCD6F5", 0.5, ball("#F1ECFF")),
        ellipse(-4.5, 11, 4, 2.4, WHITE, -35),
    ]


def floating_isle(*load, turf=LEAF, stone="#A98FB8"):
    """Carries an object."""
    keel = [(-46, 12), (46, 12), (36, 27), (24, 30), (13, 44), (2, 54), (-10, 40), (-24, 36), (-34, 24)]
    return [
        crag(keel, stone),
        block(
            "M-48 11C-40 1 40 1 48 11q-3 8-12 5q-6 7-16 3q-8 6-18 1q-10 6-18-1q-12 4-18-3q-10 2-14-5Z",
            turf,
            0.6,
            linear(light(turf), turf),
        ),
        put(load, 0, -17, 64),
        put(bush(turf), 35, 5, 16),
    ]


def rainbow():
    bands = [
        circle(0, 45, 80 - 3.6 * index, "none", stroke=light(colour, 0.25), stroke_width=3.8)
        for index, colour in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET))
    ]
    return group(
        bands, mask=mask(rect(-90, -40, 180, 85, linear((0, WHITE, 0.8), (0.6, WHITE, 0.6), (1, WHITE, 0))))
    )


def sun(colour=YELLOW):
    return [
        glow(0, 0, 170, light(colour, 0.6), 0.75),
        circle(0, 0, 54, light(colour, 0.7), opacity=0.3),
        circle(0, 0, 40, radial(WHITE, light(colour, 0.85), light(colour, 0.55))),
    ]


def comet():
    tail = path(
        "M-80-34Q-10-34 40 10L34 18Q-14-20-80-34Z", linear((0, VIOLET, 0), (1, light(BLUE, 0.7)), end=(1, 0))
    )
    return [tail, glow(38, 15, 24, light(BLUE, 0.6)), sparkle(38, 15, 17, YELLOW)]


def moon(colour="#FFF3CF"):
    craters = [
        circle(*polar(distance, turn), radius, mix(colour, VIOLET, 0.18), opacity=0.7)
        for distance, turn, radius in ((20, 40, 9), (24, 150, 6), (14, 250, 11), (32, 320, 4), (30, 95, 3.5))
    ]
    return [
        glow(0, 0, 140, light(BLUE, 0.6), 0.55),
        path(disc(0, 0, 42), radial(WHITE, colour, mix(colour, VIOLET, 0.2), centre=(0.4, 0.35), radius=0.7)),
        craters,
    ]
