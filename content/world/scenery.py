"""Plants and small things to strew over the land, beyond those of kit/foliage.py.

Each is an object that stands on y = 45 and uses no filter.
"""

import random

from kit.foliage import clump, flower, grass
from kit.palette import CREAM, GOLD, LEAF, ORANGE, PINK, RED, WHITE, WOOD, YELLOW, dark, light, mix
from kit.shading import ball, glow, ground_shadow
from kit.svg import box, circle, disc, ellipse, group, line, linear, path, polar, polygon, put, star

SNOW = "#F4F9FF"


def sidelit(colour):
    """The paint of something upright, with the sun on its left."""
    return linear(
        (0, light(colour, 0.3)), (0.45, colour), (1, dark(colour, 0.28)), start=(0, 0.35), end=(1, 0.65)
    )


def block(outline, colour, rim=0.7, fill=None, **attributes):
    """The cheap cousin of solid(): a body and a rim."""
    edge = dark(colour, 0.48)
    return [
        path(outline, edge, stroke=edge, stroke_width=2 * rim, **attributes),
        path(outline, fill or sidelit(colour), **attributes),
    ]


def pole(outline, colour, width, rim=0.6):
    return [line(outline, dark(colour, 0.5), width + 2 * rim), line(outline, colour, width)]


def poplar(colour, seed=0):
    chance = random.Random(seed)
    crown = (-32, 11), (-18, 15), (0, 18), (16, 17)
    return [
        ground_shadow(4, 45, 20, 4),
        pole("M0 44V20", WOOD, 4),
        [
            clump(chance.uniform(-2, 2), y, radius, dark(colour, (y + 32) / 400), chance)
            for y, radius in crown[::-1]
        ],
    ]


def palm(colour=LEAF, seed=0):
    lean = random.Random(seed).uniform(-16, 16)
    trunk = f"M0 43Q{-lean * 0.3} 8 {lean} -22"
    frond = [
        block(
            "M0 0Q18-20 42 6L35 2L34 6L27 0L25 4L18-1L15 3L9-1Z",
            colour,
            0.6,
            linear(light(colour, 0.3), dark(colour, 0.15)),
        ),
        line("M1-1Q19-13 38 3", light(colour, 0.45), 0.8),
    ]
    fronds = [
        put(frond, lean, -22, size, side * turn, side < 0)
        for turn, size in ((32, 78), (-48, 74), (-8, 96))
        for side in (-1, 1)
    ]
    return [
        ground_shadow(8, 45, 28, 4),
        pole(trunk, "#B98549", 6),
        line(trunk, "#8A5A30", 6, stroke_dasharray="1.4 5").replace('linecap="round"', 'linecap="butt"'),
        fronds,
        [circle(lean + x, y, 3.4, ball(WOOD)) for x, y in ((-3, -19), (3, -18))],
    ]


def willow(colour, seed=0):
    chance = random.Random(seed)
    tresses = [
        line(
            f"M{x * 0.7} -20Q{x * 1.1} -12 {x * 1.05} {chance.uniform(12, 32)}",
            mix(dark(colour, 0.25), light(colour, 0.25), chance.random()),
            5,
        )
        for x in (*range(-36, -6, 4), *range(36, 6, -4))
    ]
    return [
        ground_shadow(3, 45, 38, 6),
        block("M-11 45Q-2 30-5-10H5Q3 30 12 45Z", dark(WOOD, 0.2)),
        tresses,
        [
            clump(x, y, radius, colour, chance)
            for x, y, radius in ((-20, -16, 15), (20, -16, 15), (0, -24, 20))
        ],
    ]


def bare_tree(colour, seed=0):
    limbs = "M0 44Q4 18-2 0Q-6-16 2-36M1 16Q16 10 24-10L33-16M-2 4Q-18-2-22-22M-3-14Q10-16 15-28M-18-8L-31-10"
    return [
        ground_shadow(3, 45, 22, 4),
        put([pole(limbs, colour, 3.4), block("M-9 45Q-1 34-2 10H4Q4 34 11 45Z", colour)], flip=seed % 2),
    ]


def cactus(colour="#58A857", seed=0):
    limbs = "M0 38V-30M0 16H-10Q-20 16-20 6V-10M0 4H10Q20 4 20-6V-20"
    plant = [
        pole(limbs, colour, 12, 1.2),
        line("M-2.5 38V-30M-22 5V-10M18-7V-20", light(colour, 0.4), 2.4),
        line("M3.5 38V-28", dark(colour, 0.25), 2),
        seed % 2 and put(flower(PINK), 0, -37, 13),
    ]
    return [ground_shadow(6, 44, 24, 5), plant]


def reeds(colour=LEAF, seed=0):
    chance = random.Random(seed)
    heads = [(x, chance.uniform(-40, -15)) for x in (-18, 2, 20)]
    return [
        [
            [line(f"M{x / 3} 44Q{x * 0.6} 10 {x} {y}", dark(colour, 0.2), 2.5), line(f"M{x} {y}v14", WOOD, 7)]
            for x, y in heads
        ],
        put(grass(colour, seed), 0, 9, 80),
    ]


def blooms(colour, seed=0):
    chance = random.Random(seed)
    heads = [(x + chance.uniform(-6, 6), chance.uniform(-8, 24)) for x in (-30, 0, 30)]
    return [
        [line(f"M{x * 0.6} 45L{x} {y}", dark(LEAF, 0.2), 4) for x, y in heads],
        [
            [
                path("".join(disc(*polar(10, turn, x, y), 8) for turn in range(0, 360, 72)), colour),
                circle(x, y, 6, YELLOW),
            ]
            for x, y in heads
        ],
    ]


def crystals(colour, seed=0):
    chance = random.Random(seed)
    shard = [
        path("M-7 0L-10-58L0-76L10-58L7 0Z", colour, stroke=dark(colour, 0.45), stroke_width=1.4),
        path("M-7 0L-10-58L0-76L-2-56L-1 0Z", linear(light(colour, 0.8), light(colour, 0.25))),
        path("M7 0L10-58L0-76L4-56L3 0Z", linear(colour, dark(colour, 0.35))),
    ]
    spread = (-14, -26, 74), (15, 24, 82), (0, 0, 116), (-20, -52, 48), (21, 50, 44), (5, 10, 50)
    return [
        glow(0, 14, 58, colour, 0.5),
        ground_shadow(2, 44, 38, 6),
        [
            put(shard, x, 44, size * chance.uniform(0.85, 1.05), turn + chance.uniform(-6, 6))
            for x, turn, size in spread
        ],
    ]


def column(colour, seed=0):
    """Whole or broken off."""
    top = (-38, -8, 10)[seed % 3]
    return [
        ground_shadow(5, 45, 24, 4),
        block(f"M-9 38V{top}l6-4l4 5l8-3V38Z", colour),
        line(f"M-4 36V{top + 4}M3 36V{top + 5}", dark(colour, 0.22), 1.2),
        top < -30 and block(box(-14, -44, 28, 8, 2), colour),
        block(box(-14, 37, 28, 8, 2), colour),
    ]


def fence(colour="#C99A5E", seed=0):
    return [
        ground_shadow(3, 45, 50, 4),
        pole("M-46 24L46 22M-46 36L46 35", dark(colour, 0.1), 3.5, 0.9),
        [block(f"M{x - 3.5} 45V16l3.5-5l3.5 5V45Z", colour, 0.9) for x in (-38, -13, 13, 38)],
    ]


def haystack(colour=GOLD, seed=0):
    return [
        ground_shadow(5, 44, 46, 7),
        block("M-38 42C-40 0-18-22 0-24C18-22 40 0 38 42Q0 50-38 42Z", colour, 1.4),
        line("M-20 4l-4 12M-2-8v12M16 2l4 12M-12 24l-1 12M8 22l1 13M27 26l1 9", dark(colour, 0.25), 2),
    ]


def sheep(colour=WHITE, seed=0):
    wool = disc(0, 14, 26, 18) + "".join(
        disc(polar(26, turn)[0], 14 + polar(15, turn)[1], 10) for turn in range(0, 360, 40)
    )
    head = [
        ellipse(-33, 8, 11, 13, "#5B4A63", 20),
        ellipse(-22, 1, 7, 3.5, "#5B4A63", 30),
        circle(-36, 6, 2.2, WHITE),
        circle(-31, -4, 7, colour),
    ]
    return [
        ground_shadow(0, 44, 36, 6),
        line("M-14 30V43M14 30V43", "#5B4A63", 6),
        block(wool, "#D9D6EC", 1.2, linear(colour, "#DAD7EE")),
        head,
    ]


def pumpkin(colour=ORANGE, seed=0):
    lobes = (-20, 18), (20, 18), (0, 17)
    return [
        ground_shadow(3, 44, 44, 7),
        pole("M0-4Q0-14 8-17", LEAF, 6, 1.5),
        [block(disc(x, 20, rx, 24), colour, 1.4, ball(colour)) for x, rx in lobes],
    ]


def urn(colour, seed=0):
    pot = [
        block("M-14-26H14L10-12C40 0 30 34 14 44H-14C-30 34-40 0-10-12Z", colour, 1.6, ball(colour)),
        line("M-26 14l9-6l8 8l9-8l9 8l8-8l9 6", CREAM, 3),
        block(box(-18, -31, 36, 8, 4), light(colour, 0.15), 1.4),
    ]
    return [ground_shadow(6, 44, 36, 7), put(pot, rotate=(seed % 3 - 1) * 12)]


def starfish(colour, seed=0):
    return group(
        block(star(44, 18, rounding=9), colour, 2.5),
        circle(0, 0, 6, light(colour, 0.6)),
        transform=f"translate(0 28) scale(1 .6) rotate({seed * 23})",
    )


def drift(colour=SNOW, seed=0):
    """A soft heap of snow, sand or cloud."""
    swell = random.Random(seed).uniform(-6, 6)
    heap = f"M-50 45Q-40 26-24 30Q{swell - 10} 6 14 22Q36 20 50 45Q0 50-50 45Z"
    return [
        ground_shadow(8, 45, 52, 6, 0.14),
        path(
            heap,
            linear(light(colour, 0.6), colour, mix(colour, "#8C9BE0", 0.3), start=(0.3, 0), end=(0.6, 1)),
        ),
    ]


def lantern(colour=YELLOW, seed=0):
    return [
        ground_shadow(2, 45, 16, 3),
        glow(12, -14, 36, colour, 0.7),
        pole("M-4 44V-32Q-4-40 12-34V-26", "#55456E", 3),
        block(polygon([(5, -22), (19, -22), (17, -5), (7, -5)], 2), GOLD, 0.9, linear(CREAM, colour)),
        block("M3-22L12-29L21-22Z", "#55456E"),
    ]


def lily_pad(colour=LEAF, seed=0):
    petals = [
        put(block("M0 0Q-12-16 0-30Q12-16 0 0Z", PINK, 0.8, linear(WHITE, PINK)), 0, 36, rotate=turn)
        for turn in (-65, 65, -32, 32, 0)
    ]
    return [block("M0 36L34 25A46 15 0 1 0 45 33Z", colour, 1.2), seed % 2 and petals]


def parasol(colour=RED, seed=0):
    canopy = [
        pole("M0 45V-24", CREAM, 2.5),
        block("M-42-6Q-30-38 0-38T42-6Q28-13 14-6Q0-13-14-6Q-28-13-42-6Z", colour),
        path("M-14-6Q-13-30 0-38Q13-30 14-6Q0-13-14-6Z", CREAM),
    ]
    return [ground_shadow(10, 44, 40, 7), put(canopy, 6, 0, rotate=10)]


def sea_swell(colour):
    return line("M-40 40q10-9 20 0q10-9 20 0q10-9 20 0", colour, 4, opacity=0.6)
