"""Bursts, flames and sparks of the field, frame by frame. Sizes are in points; age runs from 0 to 1."""

import math
import random

from art import field_items, sorceress
from art.bubbles import COLOUR_NAMES, jagged, spark
from kit.objects import BUBBLE_LOOKS, FLAME
from kit.palette import CREAM, GOLD, ICE, ORANGE, PINK, RED, SKY, VIOLET, WHITE, YELLOW, dark, light, mix
from kit.shading import ball, glow, sparkle
from kit.svg import blur, circle, ellipse, group, icon, linear, mask, path, polar, put, radial, rect, star, svg

SHEET = "game/effects.plist"


def in_points(width, height, *parts):
    return svg(2 * width, 2 * height, put(parts, size=200))


def ages(count):
    """(frame number, age) of an effect that plays once."""
    return [(frame, (frame + 0.5) / count) for frame in range(count)]


def eased(age):
    return 1 - (1 - age) ** 2.4


def burst(colour, age, symbol=None):
    """An object: a marble pops in a flash, a ring and a spray of drops. The marble took the middle 40 units."""
    chance = random.Random(3)
    reach, fade = eased(age), min(1, 2.2 * (1 - age))
    drops = []
    for index, angle in enumerate(range(0, 360, 30)):
        x, y = polar(12 + reach * chance.uniform(13, 32), angle + chance.uniform(-10, 10))
        y += 5 * age**2
        size = chance.uniform(4.8, 7) * (1 - 0.6 * age)
        if index % 3 == 0:
            drops.append(sparkle(x, y, size * 1.9, light(colour, 0.6), 90 * age))
        elif index % 3 == 1 and symbol:
            drops.append(put(path(symbol, light(colour, 0.35)), x, y, size * 2.8, angle + 160 * age))
        else:
            drops.append(circle(x, y, size * 0.8, ball(light(colour, 0.15))))
    ring = 20 + 27 * reach
    return [
        glow(0, 0, 30 + 18 * reach, colour, (1 - age) ** 1.5),
        circle(0, 0, ring, "none", stroke=light(colour, 0.55), stroke_width=6 * (1 - age) ** 2, opacity=1 - age),
        age < 0.3 and [path(star(20 + 50 * age, 12, 8, 1), WHITE, opacity=1 - 2.6 * age), glow(0, 0, 28, WHITE, 1 - 3 * age)],
        group(drops, opacity=fade),
    ]


def blast(age):
    """An object: a ball of fire that cools into smoke."""
    chance = random.Random(5)
    reach = eased(age)
    cooling = min(1, max(0, 2.2 * age - 0.7))
    fire = radial(mix(CREAM, "#B9AEC4", cooling), mix(YELLOW, "#8F84A0", cooling), mix("#F2561F", "#5B506E", cooling), centre=(0.42, 0.38), radius=0.62)
    puffs = [
        circle(*polar(reach * distance * chance.uniform(0.85, 1.1), angle + distance), chance.uniform(9, 13) * (0.55 + math.sin(math.pi * age**0.7) * 0.6), fire)
        for distance, step in ((29, 36), (15, 60))
        for angle in range(0, 360, step)
    ]
    embers = [sparkle(*polar(14 + 31 * reach, angle), 5 * (1 - age), YELLOW) for angle in range(10, 370, 40)]
    return [
        glow(0, 0, 50, ORANGE, 1 - age),
        circle(0, 0, 16 + 32 * reach, "none", stroke=CREAM, stroke_width=3 * (1 - age), opacity=1 - age),
        group(puffs, opacity=min(1, 2 * (1 - age)), filter=blur(0.8 + 1.6 * age)),
        age < 0.4 and [path(star(26 + 60 * age, 12, 9, 1), CREAM, opacity=1 - 2.2 * age), glow(0, 0, 32, WHITE, 1 - 2 * age)],
        embers,
    ]


def row_beam(age):
    """560 x 56: light shoots both ways along a row."""
    chance = random.Random(2)
    reach, thickness = 280 * eased(min(1, 0.15 + 1.3 * age)), 27 * (1 - age) ** 0.6
    return group(
        ellipse(280, 28, reach, thickness, radial((0, YELLOW, 1), (0.6, ORANGE, 0.7), (1, ORANGE, 0))),
        ellipse(280, 28, reach, thickness * 0.3, radial((0.6, WHITE, 1), (1, CREAM, 0))),
        [sparkle(280 + reach * chance.uniform(-0.92, 0.92), chance.uniform(12, 44), chance.uniform(5, 11), YELLOW) for _ in range(18)],
        opacity=min(1, 2.5 * (1 - age)),
    )


def fire_column(age):
    """40 x 240: the fire ball's flames climb from the bottom edge."""
    chance = random.Random(round(age * 100))
    top = 222 - 200 * eased(min(1, 1.5 * age))
    heights = range(222, int(top), -13)

    def tongues(size, *colours):
        paint = linear(*colours)
        return [put(path(FLAME, paint), 20 + chance.uniform(-4, 4), y, size * chance.uniform(0.8, 1.1), flip=y % 2 == 0) for y in heights]

    flames = tongues(36, RED, ORANGE), tongues(25, ORANGE, YELLOW), tongues(13, YELLOW, WHITE)
    return group(flames, opacity=min(1, 2.6 * (1 - age)), filter=blur(0.4))


def bolt(colour, seed):
    """36 x 180, from the bottom edge to the top."""
    chance = random.Random(seed)
    return in_points(36, 180, spark(jagged((18, 178), (18, 2), chance, 9, 12), colour, 1.2), spark(jagged((18, 178), (18, 2), chance, 12, 9), colour, 2.8))


def ceiling(phase):
    """660 x 30: the gold rail from which the bubbles hang, with a slow shimmer of flames under it."""
    tongues = [
        put(path(FLAME, linear((0, PINK, 0.1), (1, light(ORANGE, 0.3), 0.85))), x, 10, 25 + 3 * math.sin(2 * math.pi * phase + x * 0.7), 180)
        for x in range(10, 660, 16)
    ]
    return [
        rect(0, 0, 660, 30, linear((0, ORANGE, 0.7), (1, VIOLET, 0))),
        tongues,
        rect(0, 0, 660, 5, linear(light(GOLD), GOLD, dark(GOLD, 0.45))),
    ]


def fading_ends(width, height):
    return mask(rect(0, 0, width, height, linear((0, "#000000"), (0.04, WHITE), (0.96, WHITE), (1, "#000000"), end=(1, 0))))


def electric_floor(frame):
    """330 x 40."""
    chance = random.Random(frame)
    return group(
        rect(0, 0, 330, 40, linear((0, SKY, 0), (0.5, SKY, 0.3), (1, SKY, 0))),
        spark(jagged((0, 20), (330, 20), chance, 17, 15), VIOLET, 0.6),
        spark(jagged((0, 20), (330, 20), chance, 28, 9), SKY, 1.2),
        mask=fading_ends(330, 40),
    )


def super_floor(phase):
    """165 x 44; two lie side by side. Gold light rises from a rail."""
    chance = random.Random(8)
    motes = []
    for x in range(8, 160, 11):
        rise = (phase + chance.random()) % 1
        motes.append(sparkle(x, 28 - 24 * rise, 4 * math.sin(math.pi * rise), YELLOW))
    return [
        rect(0, 0, 165, 44, linear((0, GOLD, 0), (0.66, YELLOW, 0.6 + 0.08 * math.sin(2 * math.pi * phase)), (1, ORANGE, 0))),
        rect(0, 27, 165, 4, linear(WHITE, GOLD, dark(GOLD, 0.3))),
        motes,
    ]


def shout_flames(phase):
    """110 x 56: pale fire behind the multiplier's blue shout, whose middle is 41 down."""
    tongues = [
        put(path(FLAME, linear(ORANGE, YELLOW, CREAM)), x, 30 + abs(x - 55) / 9, 28 - abs(x - 55) / 5 + 4 * math.sin(2 * math.pi * phase + x), flip=x % 2 == 0)
        for x in range(15, 96, 9)
    ]
    return [
        group(rect(4, 28, 102, 25, ORANGE, 12), filter=blur(1.4)),
        tongues,
        group(rect(6, 30, 98, 21, linear(CREAM, WHITE, light(YELLOW, 0.5)), 10), filter=blur(1)),
    ]


def build(out):
    out.frame(SHEET, "effects/empty.png", svg(2, 2))
    bursts = {name: BUBBLE_LOOKS[number] for number, name in COLOUR_NAMES.items()} | {"default": (ICE, None)}
    for name, (colour, symbol) in bursts.items():
        for frame, age in ages(10):
            out.frame(SHEET, f"effects/exp_{name}_{frame:02}.png", icon(180, burst(colour, age, symbol)))
    for frame, age in ages(9):
        out.frame(SHEET, f"effects/exp_bomb_{frame:02}.png", icon(260, blast(age)))
    for frame, age in ages(6):
        out.frame(SHEET, f"effects/exp_line_{frame:02}.png", in_points(560, 56, row_beam(age)))
    out.frame(SHEET, "effects/exp_lighting.png", bolt(SKY, 1))
    out.frame(SHEET, "effects/firefly.png", icon(36, glow(0, 0, 50, "#E4FF5A"), circle(0, 0, 15, WHITE)))

    # These are drawn in one batch with the bubbles, so they share their sheet.
    out.frame(field_items.SHEET, "lightning-flash.png", bolt(YELLOW, 2))
    for frame, age in ages(6):
        out.frame(field_items.SHEET, f"fire_{frame:02}.png", in_points(40, 240, fire_column(age)))
        out.frame(field_items.SHEET, f"effects/top_fire_{frame:02}.png", in_points(660, 30, ceiling(age)))

    for frame in range(7):
        sorceress.sheet_frame(out, f"bottom_electro_{frame:02}", 330, 40, electric_floor(frame))
    for frame in range(10):
        sorceress.sheet_frame(out, f"superfloor_{frame:02}", 165, 44, super_floor(frame / 10))
    for frame in range(5):
        out.frame("game/field.plist", f"field/multiplayer_{frame:02}.png", in_points(110, 56, shout_flames(frame / 5)))

    # The aim line enlarges and tints this, and lays a smaller white copy over it.
    bead = circle(0, 0, 50, radial((0, WHITE, 1), (0.5, WHITE, 1), (0.68, WHITE, 0.35), (1, WHITE, 0)))
    out.frame("game/Design/game_design.plist", "game_cursor_star.png", icon(14, bead))
