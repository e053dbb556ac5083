"""What lies on the horizon. Each is an object that stands on y = 45; the haze colour hides its foot."""

import random

from kit.foliage import cloud
from kit.palette import dark, light, mix
from kit.svg import clip, disc, group, linear, path, polygon, put, rect, smooth
from world.scenery import SNOW


def _fading(colour, haze):
    return linear((0.15, colour), (1, mix(colour, haze, 0.8)), start=(0, -45), end=(0, 45), absolute=True)


def peak(colour, haze, seed=0, cap=None):
    chance = random.Random(seed)

    def slope(side):
        return [
            (side * (x + chance.uniform(-5, 5)), y + chance.uniform(-4, 4))
            for x, y in ((14, -24), (27, -15), (40, 6), (56, 16))
        ]

    outline = polygon([(-88, 48), *slope(-1)[::-1], (0, -46), *slope(1), (88, 48)], 4)
    spine = [
        (0, -48),
        *((chance.uniform(2, 9) * (-1) ** y + y * 2, -28 + y * 17) for y in range(5)),
        (10, 50),
    ]
    hem = [
        (x, -14 + (7 if index % 2 else -3) + chance.uniform(-3, 3))
        for index, x in enumerate(range(-44, 45, 8))
    ]
    return [
        path(outline, _fading(light(colour, 0.14), haze)),
        group(
            cap and path(polygon([(-44, -50), *hem, (44, -50)], 2), cap),
            path(
                polygon([*spine, (95, 50), (60, -50)]),
                linear((0, dark(colour, 0.35), 0.45), (1, dark(colour, 0.2), 0.05)),
            ),
            clip_path=clip(path(outline)),
        ),
    ]


def snowy_peak(colour, haze, seed=0):
    return peak(colour, haze, seed, mix(SNOW, haze, 0.32))


def downs(colour, haze, seed=0):
    crest = random.Random(seed).uniform(-25, 25)
    outline = smooth([(-130, 48), (-70, 18), (crest, -12), (75, 20), (130, 48)]) + "Z"
    shade = f"M{crest} -12Q{crest + 30} 10 {crest + 5} 48H130V-12Z"
    return [
        path(outline, _fading(colour, haze)),
        path(shade, dark(colour, 0.3), opacity=0.12, clip_path=clip(path(outline))),
    ]


def mesa(colour, haze, seed=0):
    chance = random.Random(seed)
    half, top = chance.uniform(14, 40), chance.uniform(-34, -12)
    left = [(-half - 36, 48), (-half - 10, 22), (-half - 7, top + 16), (-half - 2, top + 14), (-half, top)]
    outline = polygon(
        [*left, (half, top + 2), (half + 4, 6), (half + 10, 8), (half + 12, 24), (half + 38, 48)], 3
    )
    strata = [
        rect(-90, y, 180, chance.uniform(1.5, 4), light(colour, 0.5), opacity=0.3)
        for y in range(round(top), 30, 10)
    ]
    shade = path(
        polygon([(half * 0.45, top), (half * 0.35, 20), (half * 0.8, 50), (90, 50), (90, top)]),
        dark(colour, 0.4),
        opacity=0.25,
    )
    return [path(outline, _fading(colour, haze)), group(strata, shade, clip_path=clip(path(outline)))]


def dune(colour, haze, seed=0):
    top = random.Random(seed).uniform(-6, 12)
    return [
        path(f"M-125 48Q-50 30 0 {top}Q50 32 125 48Z", _fading(light(colour, 0.25), haze)),
        path(f"M0 {top}C22 22-20 28 14 48H125Q50 32 0 {top}Z", _fading(dark(colour, 0.14), haze)),
    ]


def woods(colour, haze, seed=0):
    chance = random.Random(seed)
    crowns = "".join(
        disc(x + chance.uniform(-4, 4), abs(x) * 0.4 + chance.uniform(-4, 10), chance.uniform(12, 19))
        for x in range(-80, 81, 16)
    )
    return path(crowns + "M-90 48L-70 24L0 6L70 24L90 48Z", _fading(colour, haze))


def firs(colour, haze, seed=0):
    chance = random.Random(seed)
    tree = "M0-50L12-26H6L19-2H10L26 24H14L32 50H-32L-14 24H-26L-10-2H-19L-6-26H-12Z"
    sizes = [(x, chance.uniform(45, 85) - abs(x) * 0.25) for x in range(-70, 71, 17)]
    return [put(path(tree, _fading(colour, haze)), x, 48 - size / 2, size) for x, size in sizes]


def islet(colour, haze, seed=0):
    return put(peak(colour, haze, seed), 0, 27, 40) if seed % 3 == 0 else None


def cloud_bank(colour, haze, seed=0):
    return put(cloud(light(colour, 0.35), seed, colour), 0, 24, 190)
