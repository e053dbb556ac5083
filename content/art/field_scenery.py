"""What stands round the field: the ropes that are its walls, the shade beyond them, and a landscape."""

import random

from kit.foliage import bush, cloud, flower, grass, hills, leaf, mushroom, pine, rock, tree
from kit.palette import CREAM, GOLD, LEAF, NIGHT, PINK, SAND, TEAL, WHITE, dark, light, mix
from kit.shading import glow, solid
from kit.svg import box, circle, ellipse, group, line, linear, path, polygon, put, rect, svg

ROPE_SIZE = 48, 1400
LANDSCAPE = 1536, 1152
HAZE = "#5F5CA8"


def rope():
    width, height = ROPE_SIZE
    hemp = dark(SAND, 0.12)
    paint = linear(light(hemp, 0.45), hemp, dark(hemp, 0.4), end=(0.8, 1))
    strand = path("M11 14C8 4 26-4 36-10C41-2 38 4 35 7C28 13 18 17 12 24Q9 20 11 14Z", paint, stroke=dark(hemp, 0.62), stroke_width=1.6)
    sprigs = [
        [put(leaf(LEAF), 13, y + 24, 26, 215), put(leaf(light(LEAF, 0.15)), 34, y + 26, 24, 150), put(flower(PINK), 24, y + 17, 19)]
        for y in range(190, height, 440)
    ]
    return [
        rect(12, 0, width - 24, height, dark(hemp, 0.62)),
        [put(strand, 0, y) for y in range(-16, height + 16, 16)],
        [solid(box(7, y, 34, 14, 5), GOLD, 1.5, 1.8) for y in range(190, height, 220)],
        sprigs,
    ]


def obelisk(colour):
    return [
        path(polygon([(-13, 38), (-9, -38), (0, -50), (9, -38), (13, 38)], 1), linear(light(colour, 0.18), dark(colour, 0.3), end=(1, 0))),
        rect(-18, 37, 36, 9, dark(colour, 0.2), 2),
        glow(0, -16, 16, TEAL, 0.6),
        line("M0-26L5-19L0-12L-5-19ZM0-5V6M-4 13H4M-4 20H4", light(TEAL, 0.5), 1.4),
    ]


def night_sky(width, height, chance):
    stars = [circle(chance.uniform(0, width), chance.uniform(0, 600), chance.uniform(0.8, 2.2), WHITE, opacity=chance.uniform(0.2, 0.7)) for _ in range(130)]
    clouds = [put(cloud("#6661B0", x, NIGHT), x, y, size) for x, y, size in ((120, 470, 380), (700, 540, 300), (1400, 500, 420))]
    return [
        rect(0, 0, width, height, linear((0, NIGHT), (0.3, "#30307C"), (0.52, HAZE), (0.66, "#C583A8"))),
        stars,
        glow(1390, 310, 200, CREAM, 0.3),
        circle(1390, 310, 48, linear(CREAM, "#E8CFC0")),
        group(clouds, opacity=0.45),
    ]


def twilight():
    """A glade at dusk, calm in the middle where the bubbles hang."""
    width, height = LANDSCAPE
    chance = random.Random(6)
    moss, wood = "#27665F", "#1F5560"
    far, near = mix(wood, HAZE, 0.7), mix(wood, HAZE, 0.35)
    peaks = [(-60, 800), (130, 560), (290, 690), (420, 610), (640, 750), (900, 690), (1010, 730), (1210, 570), (1380, 690), (1480, 620), (1640, 800)]
    fireflies = [(chance.uniform(0, width), chance.uniform(760, 1080)) for _ in range(26)]
    return [
        night_sky(width, height, chance),
        path(polygon(peaks, 26), linear("#4C4A96", "#7868AC")),
        hills(width, 780, height, 50, far, 1, 3),
        [put(pine(far), x, 760 + chance.uniform(-8, 14), chance.uniform(70, 110)) for x in range(10, width, 46) if abs(x - 800) > 230],
        rect(0, 810, width, 120, linear("#8B78B8", "#39548F")),
        [ellipse(chance.uniform(480, 1100), y, chance.uniform(30, 80), 1.6, CREAM, opacity=0.3) for y in range(820, 890, 8)],
        hills(width, 910, height, 46, near, 4),
        [put(pine(near), x, 830, size) for x, size in ((250, 190), (340, 150), (1230, 160), (1320, 210))],
        hills(width, 980, height, 40, moss, 2),
        put(obelisk("#6F6C9A"), 1150, 860, 260, 3),
        [put(tree(moss, x, "#4B3550"), x, y, size) for x, y, size in ((40, 770, 560), (1510, 800, 500))],
        [put(bush(moss, x), x, 960, 150) for x in (210, 1240, 1350)],
        [put(rock("#5C5C88", x), x, y, size) for x, y, size in ((330, 980, 90), (1070, 975, 70))],
        hills(width, 1090, height, 36, dark(moss, 0.25), 7, 3),
        [put(grass(light(moss, 0.08), x), x, chance.uniform(985, 1120), chance.uniform(30, 52)) for x in range(20, width, 52)],
        [put(mushroom("#3FA9C9"), x, y, size) for x, y, size in ((400, 1005, 44), (432, 1016, 30), (1010, 1000, 36))],
        [[glow(x, y, 13, "#E4FF8A", 0.5), circle(x, y, 1.8, CREAM)] for x, y in fireflies],
    ]


def build(out):
    out.picture("game/ui/background.jpg", svg(*LANDSCAPE, twilight()))
    out.picture("game/ui/rope.png", svg(*ROPE_SIZE, rope()))
    shade = linear((0, NIGHT, 0), (0.6, NIGHT, 0.2), (1, NIGHT, 0.55), end=(1, 0))
    out.picture("game/ui/back_gradient.png", svg(256, 2048, rect(0, 0, 256, 2048, shade)))
