"""Pieces of landscape, each in a box of 100 units; standing ones touch the ground at y = 45.

They use no filters, so a picture can hold hundreds. The seed picks one of many variants; for distance,
mix the colour with the sky's.
"""

import random

from kit.palette import LEAF, PINE, PINK, RED, STONE, WHITE, WOOD, YELLOW, CREAM, dark, light, mix
from kit.shading import ball, body, ground_shadow
from kit.svg import circle, clip, disc, ellipse, group, line, linear, path, polar, polygon, put, smooth


def leaf(colour=LEAF):
    """Pointing up."""
    return group(
        path("M0 46C-38 22-28-22 0-48C28-22 38 22 0 46Z", body(colour), stroke=dark(colour), stroke_width=4),
        path("M0 42C-33 20-25-20 0-44Z", light(colour), opacity=0.35),
        line("M0 44V-28M0 24L-14 8M0 24L14 8M0 2L-12-12M0 2L12-12", dark(colour, 0.3), 3),
    )


def clump(x, y, radius, colour, chance):
    """A scalloped mass of leaves."""
    lobes = disc(x, y, radius * 0.8) + "".join(
        disc(*polar(radius * 0.7, angle + chance.uniform(-9, 9), x, y), radius * chance.uniform(0.28, 0.38))
        for angle in range(0, 360, 40)
    )
    dapples = (polar(radius * chance.uniform(0.25, 0.75), chance.uniform(-100, 20), x, y) for _ in range(6))
    return group(
        path(lobes, dark(colour), stroke=dark(colour), stroke_width=2),
        path(lobes, linear(light(colour, 0.28), colour, dark(colour, 0.25), start=(0.25, 0), end=(0.65, 1))),
        [ellipse(*at, radius * 0.14, radius * 0.08, light(colour, 0.5), -25, opacity=0.7) for at in dapples],
    )


def bush(colour=LEAF, seed=0, berries=None):
    chance = random.Random(seed)
    return group(
        ground_shadow(3, 44, 48, 7),
        clump(0, 14, 26, dark(colour, 0.12), chance),
        [clump(x, y, radius, colour, chance) for x, y, radius in ((-25, 26, 19), (25, 27, 18), (0, 30, 16))],
        berries and [circle(x, chance.uniform(8, 36), 2.8, ball(berries)) for x in range(-30, 31, 10)],
    )


def tree(colour=LEAF, seed=0, bark=WOOD):
    chance = random.Random(seed)
    trunk = "M-13 45Q-4 38-5 18L-16 2L-11-1L0 11L10-2L15 2L6 18Q5 38 14 45Q0 48-13 45Z"
    crown = (
        (-23, -6, 18, 0.16),
        (23, -7, 18, 0.22),
        (0, -26, 21, 0.05),
        (13, -10, 17, 0.06),
        (-12, -14, 18, 0),
    )
    return group(
        ground_shadow(4, 45, 32, 5),
        path(
            trunk, linear(light(bark, 0.2), dark(bark, 0.3), end=(1, 0)), stroke=dark(bark), stroke_width=1.2
        ),
        [
            clump(x + chance.uniform(-3, 3), y + chance.uniform(-3, 3), radius, dark(colour, shade), chance)
            for x, y, radius, shade in crown
        ],
    )


def pine(colour=PINE, snow=False):
    tiers = []
    for top, width, height in ((-6, 32, 40), (-26, 26, 38), (-48, 18, 34)):
        hem = f"q{-width / 3} 6 {-width * 2 / 3} 1"
        tier = f"M0 {top}Q{width * 0.4} {top + height * 0.6} {width} {top + height - 3}{hem * 3}Q{-width * 0.4} {top + height * 0.6} 0 {top}Z"
        paint = linear(light(colour, 0.25), colour, dark(colour, 0.3), start=(0.1, 0.3), end=(0.9, 0.7))
        tiers.append(path(tier, paint, stroke=dark(colour), stroke_width=1.2))
        if snow:
            drift = "".join(disc(x, top + height * 0.42, 7, height * 0.25) for x in (-11, 0, 11)) + disc(
                0, top, 12
            )
            tiers.append(path(drift, linear(WHITE, "#D5E6FA"), clip_path=clip(path(tier))))
    return group(ground_shadow(3, 45, 28, 5), path("M-4 30H4L5 45H-5Z", dark(WOOD, 0.2)), tiers)


def grass(colour=LEAF, seed=0):
    chance = random.Random(seed)
    blades = []
    for lean in (-38, 38, -20, 22, 0):
        foot, top = lean * 0.35, chance.uniform(-36, -16) + abs(lean) * 0.8
        blade = f"M{foot - 7} 45Q{foot - 4} {top + 22} {lean} {top:.1f}Q{foot + 6} {top + 30} {foot + 7} 45Z"
        blades.append(path(blade, linear(light(colour, 0.35), dark(colour, 0.25))))
    return group(blades)


def flower(colour=PINK, petals=5):
    """A blossom seen from above."""
    petal = ellipse(
        0, -26, 17, 21, linear(light(colour, 0.5), colour), stroke=dark(colour, 0.3), stroke_width=2.5
    )
    return group(
        [put(petal, rotate=360 * index / petals) for index in range(petals)],
        circle(0, 0, 14, ball(YELLOW), stroke=dark(YELLOW, 0.35), stroke_width=2.5),
    )


def mushroom(colour=RED):
    return group(
        ground_shadow(3, 44, 30, 6),
        path(
            "M-11 0H11Q12 24 17 40Q0 49-17 40Q-12 24-11 0Z", body(CREAM), stroke="#B08F63", stroke_width=2.5
        ),
        path("M-42 2C-42-48 42-48 42 2Q0 20-42 2Z", ball(colour), stroke=dark(colour, 0.5), stroke_width=2.5),
        [
            ellipse(x, y, r, r * 0.75, CREAM)
            for x, y, r in ((-21, -12, 8), (4, -23, 7), (23, -6, 7), (-1, 0, 5))
        ],
    )


def rock(colour=STONE, seed=0):
    chance = random.Random(seed)
    sketch = (-42, 20), (-24, -8), (8, -16), (34, 4), (44, 30)
    ridge = [(x + chance.uniform(-5, 5), y + chance.uniform(-6, 6)) for x, y in sketch]
    outline = polygon([(-44, 44), *ridge, (38, 45)], 8)
    peak = chance.uniform(0, 12), chance.uniform(10, 18)
    return group(
        ground_shadow(4, 44, 50, 7),
        path(outline, body(colour), stroke=dark(colour, 0.45), stroke_width=2.2),
        group(
            path(polygon([*ridge[:4], peak], 5), light(colour, 0.35), opacity=0.7),
            path(polygon([peak, ridge[3], ridge[4], (40, 46), (2, 46)], 4), dark(colour, 0.3), opacity=0.6),
            clip_path=clip(path(outline)),
        ),
    )


def cloud(colour=WHITE, seed=0, shade="#A9C4EE"):
    chance = random.Random(seed)
    puffs = (-33, 9, 12), (-16, -2, 17), (7, -5, 21), (29, 6, 15), (-10, 11, 13), (13, 11, 13)
    outline = "".join(
        disc(x, y + chance.uniform(-2, 2), radius + chance.uniform(-2, 2)) for x, y, radius in puffs
    )
    return group(
        path(outline, linear(colour, mix(colour, shade, 0.7))),
        put(path(outline, colour, opacity=0.75), -2, -4, 88),
    )


def hills(width, horizon, bottom, height, colour, seed=0, waves=2):
    """A band of rolling land in pixels. It is level with the horizon at both sides, so neighbours join."""
    chance = random.Random(seed)
    step = width / (2 * waves)
    crests = [
        (step * index, horizon - height * chance.uniform(*((0.6, 1) if index % 2 else (0, 0.3))))
        for index in range(1, 2 * waves)
    ]
    skyline = smooth([(-step, horizon), (0, horizon), *crests, (width, horizon), (width + step, horizon)])
    return path(f"{skyline}V{bottom}H{-step}Z", linear(light(colour, 0.2), colour, dark(colour, 0.15)))
