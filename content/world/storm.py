"""The storm that lies over land still locked, its lightning and its lock."""

import random

from kit.objects import padlock
from kit.palette import CRYSTAL, GOLD, ICE, SILVER, VIOLET, WHITE, light, mix
from kit.shading import glow, ground_shadow, rays, solid, sparkle
from kit.svg import (
    blur,
    box,
    circle,
    disc,
    ellipse,
    group,
    icon,
    line,
    linear,
    mask,
    path,
    put,
    radial,
    rect,
    svg,
)

HEIGHT = 720
FRONT_WIDTH = 720
GLOOM = "#2E2758"
CLOUD = "#6A62A6"
# The land shows faintly through the storm.
DENSITY = 0.86


def billow(x, y, radius, colour, chance):
    """A heap of cloud, lit from the upper left and sinking into gloom below."""
    lobes = [
        (
            x + across * radius,
            y + down * radius + chance.uniform(-8, 8),
            radius * size * chance.uniform(0.85, 1.15),
        )
        for across, down, size in (
            (-0.1, -0.3, 0.6),
            (0.55, -0.1, 0.5),
            (-0.65, 0.05, 0.42),
            (-0.2, 0.25, 0.5),
            (0.4, 0.3, 0.45),
            (-1.0, 0.3, 0.26),
        )
    ]
    foot = mix(colour, GLOOM, 0.7)
    paint = linear(
        light(colour, 0.14),
        colour,
        foot,
        start=(x - radius * 0.5, y - radius),
        end=(x, y + radius * 0.8),
        absolute=True,
    )
    sheen = radial((0, light(colour, 0.35), 0.55), (1, colour, 0), centre=(0.32, 0.16), radius=0.6)
    return [
        ground_shadow(x + 14, y + radius * 0.35, radius * 1.5, radius * 0.95, 0.3),
        path("".join(disc(*lobe) for lobe in lobes), paint),
        [circle(*lobe, sheen) for lobe in lobes],
    ]


def front():
    """Its left third hangs over the last open location; on the right it thins into the plain veil."""
    chance = random.Random(4)
    banks = [
        billow(
            x + chance.uniform(-26, 26),
            y + chance.uniform(-25, 25),
            radius * chance.uniform(0.8, 1.15),
            mix(CLOUD, GLOOM, depth),
            chance,
        )
        for x, radius, depth in ((690, 125, 0.75), (580, 115, 0.58), (465, 100, 0.36), (356, 80, 0.12))
        for y in range(-20, HEIGHT + 80, round(radius * 0.9))
    ]
    wisps = [
        ellipse(chance.uniform(270, 310), y, chance.uniform(40, 80), 13, CLOUD) for y in range(30, HEIGHT, 75)
    ]
    thinning = rect(0, 0, FRONT_WIDTH, HEIGHT, linear((0.62, WHITE), (0.99, WHITE, 0), end=(1, 0)))
    shade = linear((0.22, GLOOM, 0), (0.38, GLOOM, 0.35), (0.5, GLOOM, DENSITY), end=(1, 0))
    return svg(
        FRONT_WIDTH,
        HEIGHT,
        rect(0, 0, FRONT_WIDTH, HEIGHT, shade),
        group(wisps, opacity=0.55, filter=blur(7)),
        group(banks, mask=mask(thinning)),
    )


def veil():
    """Stretched over a whole chapter, each of these specks becomes a long streak of cloud."""
    chance = random.Random(2)
    streaks = [
        ellipse(
            x,
            chance.uniform(0, HEIGHT),
            3,
            chance.uniform(20, 60),
            linear((0, CLOUD, 0), (0.3, CLOUD, 0.3), (1, CLOUD, 0)),
        )
        for x in range(4, 256)
    ]
    return svg(256, HEIGHT, rect(0, 0, 256, HEIGHT, GLOOM, opacity=DENSITY), streaks)


def lightning(width, height, seed=3):
    chance = random.Random(seed)

    def bolt(x, y, length, lean, thickness):
        points = [(x, y)]
        for step in range(8):
            x, y = x + length * (lean + (-1) ** step * chance.uniform(0.2, 0.8)) / 9, y + length / 8
            points.append((x, y))
        strokes = [(a, b, thickness * (1 - step / 10)) for step, (a, b) in enumerate(zip(points, points[1:]))]
        if thickness > 2:
            for step, side in ((2, 1), (3, -1), (5, 1)):
                strokes += bolt(*points[step], length * 0.3, side * 0.8, 1.6)
        return strokes

    strokes = bolt(0, -42, 84, 0, 2.6)

    def drawn(colour, boldness):
        return [line(f"M{a[0]} {a[1]}L{b[0]} {b[1]}", colour, size * boldness) for a, b, size in strokes]

    flash = [
        glow(0, -18, 30, light(VIOLET), 0.6),
        group(drawn(light(CRYSTAL), 2.6), filter=blur(1.8)),
        drawn(ICE, 1),
        drawn(WHITE, 0.55),
    ]
    return svg(width, height, put(flash, width / 2, height / 2, height))


def lock():
    link = solid(
        box(-7, -4.5, 14, 9, 4.5) + box(-4, -1.5, 8, 3, 1.5),
        SILVER,
        0.7,
        0.8,
        cast=False,
        fill_rule="evenodd",
    )
    chains = [
        put([put(link, x) for x in range(-40, 41, 10)], y=6, size=92, rotate=turn) for turn in (-28, 28)
    ]
    return icon(
        280,
        glow(0, 0, 50, light(VIOLET), 0.9),
        rays(light(GOLD), 14),
        circle(0, 2, 36, "none", stroke=light(GOLD), stroke_width=0.8, stroke_dasharray="1 3"),
        chains,
        put(padlock(), size=62),
        sparkle(-16, -3, 8),
    )


def build(out):
    out.picture("Menu/Cloud/cloudBorder.png", front())
    out.picture("Menu/Cloud/cloudBody.png", veil())
    out.picture("Menu/Cloud/thunder.png", lightning(180, 280))
    out.picture("Menu/Interface/button_lock.png", lock())
