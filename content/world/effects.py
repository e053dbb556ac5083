"""The things that move on the map: a picture each, and the effect that the game runs on it."""

import math
import random
from dataclasses import dataclass

import numpy
from PIL import Image

from art.map_menu import butterfly
from kit.foliage import cloud, tree
from kit.objects import flame
from kit.palette import ORANGE, PINK, RED, TEAL, VIOLET, WHITE, YELLOW, channels, light, mix
from kit.shading import glow, sparkle
from kit.svg import blur, circle, ellipse, group, icon, line, linear, path, polar, put, rect, smooth, svg
from world.buildings import balloon, ship
from world.landscape import flat_cloud
from world.wonders import LAVA, floating_isle

SKY_LOOP = "sky_loop_1024x256.jpg"


@dataclass(frozen=True)
class Effect:
    type: str
    params: tuple
    files: dict  # name: picture

    def at(self, x, y, scale=100, **attributes):
        """Centred on a point of the picture. Attributes: flip, skew, rotate, order, linked."""
        return Placed(self, x, y, {"scale": scale, **attributes})


@dataclass(frozen=True)
class Placed:
    effect: Effect
    x: int
    y: int
    attributes: dict


def _grid(kind, name, picture, *numbers):
    return Effect(f"embeded;{kind}", (f"{name}.png", *numbers), {f"{name}.png": picture})


def rippling(name, size, picture, seconds=4, depth=12):
    return _grid("KXRipple3D", name, picture, seconds, 10, 10, size // 2, size // 2, size // 2, 2, depth)


def swaying(name, picture, seconds, reach, cells=(6, 6)):
    """The picture's rim stays put, so what should move as a whole needs a clear margin."""
    return _grid("KXLiquid", name, picture, seconds, *cells, 1, reach)


def trembling(name, picture, tenths, pause):
    return _grid("KXShaky3D", name, picture, 10, 5, 4, tenths, pause, 0)


def billowing(name, picture, seconds, depth):
    return _grid("KXWaves3D", name, picture, seconds, 6, 4, 1, depth)


def flowing(name, texture, outline, seconds, across, down, opacity):
    """The texture slides behind a still grey mask, by whole lengths so that it loops."""
    files = {f"{name}.jpg": texture, f"{name}_mask.png": outline}
    return Effect("embeded;KXMoveTexture0By", (*files, seconds, -across, -down, opacity), files)


def streaks(size, stretch, low, high, seed=0):
    """A texture that repeats: noise between two colours, drawn out by (across, down) pixels."""
    noise = numpy.fft.fft2(numpy.random.default_rng(seed).normal(size=size[::-1]))
    across, down = numpy.meshgrid(*(numpy.fft.fftfreq(side) for side in size))
    field = numpy.fft.ifft2(noise * numpy.exp(-((across * stretch[0]) ** 2) - (down * stretch[1]) ** 2)).real
    share = numpy.clip(0.45 + field / field.std() / 3, 0, 1)[..., None]
    return Image.fromarray((255 * (channels(low) * (1 - share) + channels(high) * share)).astype("uint8"))


def soft_mask(width, height, shape, softness):
    return svg(width, height, rect(0, 0, width, height, "#000000"), group(shape, filter=blur(softness)))


def motes(colour, count, size, seed):
    chance = random.Random(seed)
    places = [
        (chance.uniform(20, 220), chance.uniform(20, 140), size * chance.uniform(0.6, 1.2))
        for _ in range(count)
    ]
    return svg(
        240,
        160,
        [
            [glow(x, y, radius * 4.5, colour, 0.8), circle(x, y, radius, light(colour, 0.8))]
            for x, y, radius in places
        ],
    )


def smoke(colour):
    puffs = [
        put(
            cloud(colour, step, mix(colour, VIOLET, 0.3)),
            52 + step * step * 1.6,
            140 - step * 25,
            26 + step * 12,
            opacity=0.8 - step * 0.13,
        )
        for step in range(5)
    ]
    return svg(128, 160, puffs)


def aurora():
    def curtain(colour, level, lag):
        hems = [
            (
                x,
                level + 20 * math.sin(x / 62 + lag) + 7 * math.sin(x / 23),
                math.sin(math.pi * (x - 20) / 470),
            )
            for x in range(24, 490, 3)
        ]
        paint = linear((0, VIOLET, 0), (0.5, colour, 0.4), (0.92, light(colour), 0.9), (1, colour, 0))
        return [
            rect(x, y - 70 - 12 * math.sin(x), 5, 70 + 12 * math.sin(x), paint, opacity=strength * 0.7)
            for x, y, strength in hems
        ]

    return svg(512, 176, group(curtain(PINK, 110, 2), curtain("#4DFFB5", 138, 0), filter=blur(1.5)))


def vortex(colour):
    arm = smooth([polar(3 + step * 4.6, step * 34) for step in range(10)])
    arms = [put(line(arm, WHITE, 2.4, opacity=0.7), rotate=turn) for turn in range(0, 360, 90)]
    return icon(
        160,
        glow(0, 0, 50, colour),
        group(arms, filter=blur(0.8)),
        glow(0, 0, 22),
        [sparkle(*polar(34, turn), 6) for turn in (20, 140, 260)],
    )


def flock():
    bird = path(
        "M-46-6Q-20-30 0 2Q20-30 46-6Q20-14 0 14Q-20-14-46-6Z", WHITE, stroke="#7F93C4", stroke_width=3
    )
    return svg(
        180, 120, [put(bird, *place) for place in ((60, 62, 36, -8), (100, 44, 28, 6), (122, 72, 22, -4))]
    )


def _falls(name, low, high, seconds):
    outline = soft_mask(64, 256, rect(10, 10, 44, 232, WHITE), 4)
    return flowing(name, streaks((64, 256), (9, 90), low, high), outline, seconds, 0, 1, 220)


def _haze(name, low, high, seconds, opacity):
    outline = soft_mask(256, 64, ellipse(128, 32, 100, 13, WHITE), 9)
    return flowing(name, streaks((256, 64), (90, 16), low, high, 1), outline, seconds, 1, 0, opacity)


def _afloat(size, *figure):
    return icon(size, put(figure, size=64))


RIPPLES = rippling(
    "ripples",
    160,
    icon(
        160,
        [
            circle(0, 0, radius, "none", stroke=WHITE, stroke_width=2.2, opacity=0.9 - radius / 60)
            for radius in (9, 20, 32, 44)
        ],
    ),
    depth=9,
)
PORTAL = rippling("portal", 160, vortex(light(TEAL)), 3)
CAMPFIRE = swaying("campfire", icon(96, glow(0, 6, 50, ORANGE, 0.8), put(flame(), 0, 0, 52)), 1, 2, (3, 3))
SMOKE = swaying("smoke", smoke(WHITE), 4, 4)
ASH = swaying("ash", smoke("#A88A9E"), 5, 5)
BALLOON = swaying("balloon", _afloat(192, balloon(RED)), 7, 7)
SHIP = swaying("ship", _afloat(192, ellipse(0, 42, 52, 5, WHITE, opacity=0.7), ship()), 5, 3)
ISLE = swaying("isle", _afloat(224, floating_isle(tree(light(PINK, 0.2)))), 8, 6)
AURORA = swaying("aurora", aurora(), 8, 9, (10, 4))
FIREFLIES = trembling("fireflies", motes("#E4FF6B", 12, 2.2, 1), 14, 12)
EMBERS = trembling("embers", motes(ORANGE, 14, 1.8, 2), 18, 9)
GLITTER = trembling("glitter", motes(light(TEAL, 0.6), 12, 1.8, 3), 10, 14)
BUTTERFLIES = trembling(
    "butterflies",
    svg(
        150,
        100,
        put(butterfly(), 40, 56, 26, -20),
        put(butterfly(ORANGE, WHITE), 104, 36, 22, 25),
        put(butterfly(YELLOW, RED), 92, 76, 16),
    ),
    16,
    12,
)
BIRDS = billowing("birds", flock(), 3, 7)
WATERFALL = _falls("waterfall", "#58BDEE", WHITE, 2)
LAVA_FALL = _falls("lava", LAVA, light(YELLOW), 5)
MIST = _haze("mist", "#B5D2DC", WHITE, 24, 150)
BLOWN_SAND = _haze("sand", "#EBB870", "#FFF3D0", 9, 150)


def drifting_sky(sky, horizon):
    """Clouds that pass behind a location whose sky was left open. A chapter has one such sky."""
    clouds = (90, 60, 170), (300, 120, 110), (480, 48, 190), (690, 128, 96), (860, 80, 150)
    picture = svg(
        1024,
        256,
        rect(0, 0, 1024, 256, sky.paint(horizon)),
        [put(flat_cloud(sky, x), x, y, size) for x, y, size in clouds],
    )
    # The game asks only that the script exists.
    return Effect(
        "clouds_00_01", (), {SKY_LOOP: picture, "effects.lua": "-- Scripted effects: clouds_00_01.\n"}
    )
