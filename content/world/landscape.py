"""Paints landscapes of any size from a Biome, alone or as neighbours that join without a seam.

    scene = Scene(MEADOW, 1200, 600, horizon=220, road=[(0, 400), (500, 500), (1200, 380)],
                  features=[Landmark(windmill(), 700, 330, 220), Pool(250, 520, 150, 45)])
    out.picture("maps/fair.jpg", svg(1200, 600, paint(scene)))

Positions are pixels with y pointing down. Things grow from the horizon to the bottom edge.
"""

import math
import random
from dataclasses import dataclass, field
from functools import cached_property
from typing import Callable

from kit.foliage import cloud, grass, rock
from kit.palette import SAND, STONE, WATER, WHITE, WOOD, dark, light, mix
from kit.shading import sparkle
from kit.svg import circle, clip, disc, ellipse, group, line, linear, mask, path, put, radial, rect, smooth
from world.scenery import pole, sea_swell


# Neighbours' colours melt into each other over this distance on either side of their border.
BLEND = 140
SKY_BLEND = 300
EASED_FADE = [(step / 8, WHITE, (1 - math.cos(math.pi * step / 8)) / 2) for step in range(9)]
ROAD_WIDTH = 46
# How far down the land each fold of the ground begins.
FOLDS = (0.0, 0.1, 0.27, 0.52, 0.8)


@dataclass(frozen=True)
class Sky:
    top: str
    middle: str
    haze: str
    cloud: str = WHITE
    clouds: int = 4
    stars: int = 0

    def paint(self, horizon):
        return linear(self.top, self.middle, self.haze, end=(0, horizon), absolute=True)


@dataclass(frozen=True)
class Growth:
    """Something strewn about: draw(colour, seed) in one of the colours, that many in 900 x 470 pixels."""

    draw: Callable
    colours: tuple
    size: float
    count: int


@dataclass(frozen=True)
class Biome:
    sky: Sky
    far: tuple  # (shape of skyline.py, colour, size)
    near: tuple
    ground: str
    road: str
    trees: tuple = ()  # Growths that gather in groves
    cover: tuple = ()  # Growths spread evenly
    water: str = WATER
    sea: bool = False  # whether water reaches from the horizon to the second fold
    shade: str = None  # the colour of shadows on pale ground, which would otherwise turn grey

    def shaded(self, colour, amount):
        return mix(colour, self.shade, min(1, 1.7 * amount)) if self.shade else dark(colour, amount)


@dataclass(frozen=True)
class Landmark:
    """An object with its foot at (x, y). Nothing else grows on it or hides it."""

    figure: object
    x: float
    y: float
    size: float
    flip: bool = False

    def drawn(self):
        return put(self.figure, self.x, self.y - 0.45 * self.size, self.size, flip=self.flip)

    def forbids(self, x, y, size):
        return (
            abs(x - self.x) < self.size * 0.42 + size * 0.25 and -self.size * 0.1 < y - self.y < size * 0.75
        )


class Distant(Landmark):
    """A landmark among the mountains, behind the land."""

    def forbids(self, x, y, size):
        return abs(x - self.x) < self.size * 0.3 and y - size < self.y - self.size * 0.15


class Heavenly(Distant):
    """A landmark behind the mountains too: the sun, the moon."""

    def forbids(self, x, y, size):
        return False


@dataclass(frozen=True)
class Coast:
    """Where a sea ends: at the left (0) or the right (1) of its scene."""

    side: int

    def forbids(self, x, y, size):
        return False


@dataclass(frozen=True)
class Pool:
    x: float
    y: float
    rx: float
    ry: float
    colour: str = None

    def shore(self, margin):
        chance = random.Random(self.x)
        turns = [(math.tau * step / 12, chance.uniform(0.82, 1.08)) for step in range(12)]
        rx, ry = self.rx + margin, self.ry + margin / 2
        return smooth(
            [(self.x + rx * r * math.cos(t), self.y + ry * r * math.sin(t)) for t, r in turns], closed=True
        )

    def bank(self, biome):
        return [
            path(self.shore(24), biome.shaded(biome.ground, 0.25), opacity=0.4),
            path(self.shore(11), mix(biome.road, biome.ground, 0.3)),
            path(self.shore(0), dark(biome.road, 0.4)),
        ]

    def surface(self, biome, chance):
        colour = self.colour or biome.water
        glints = "".join(
            f"M{self.x + self.rx * chance.uniform(-0.7, 0.5)} {self.y + self.ry * chance.uniform(-0.5, 0.7)}h{chance.uniform(10, 36)}"
            for _ in range(round(self.rx / 12))
        )
        water = [
            path(self.shore(0), linear(dark(colour, 0.22), colour, light(colour, 0.3))),
            line(self.shore(-2), light(colour, 0.75), 3, opacity=0.7),
            line(glints, light(colour, 0.7), 2.2, opacity=0.6),
        ]
        rim = [
            (math.radians(turn + chance.uniform(-9, 9)), chance.uniform(14, 30))
            for turn in (150, 165, 178, 215, 320, 334, 20, 35)
        ]
        pebbles = [
            put(
                rock(mix(STONE, biome.ground, 0.3), size),
                self.x + self.rx * math.cos(turn),
                self.y + self.ry * math.sin(turn) - size * 0.3,
                size,
            )
            for turn, size in rim
        ]
        return [group(put(water, 0, 7), clip_path=clip(path(self.shore(0)))), pebbles]

    def forbids(self, x, y, size):
        rx, ry = self.rx + 14 + size * 0.25, self.ry + 10
        return any(math.hypot((x - self.x) / rx, (y - size * up - self.y) / ry) < 1 for up in (0, 0.4, 0.8))


@dataclass(frozen=True)
class River:
    """Flows through the points and widens as it nears; the road crosses it on a bridge."""

    points: tuple
    colour: str = None

    @cached_property
    def course(self):
        return trace(self.points)

    def half_width(self, y):
        return 16 + (y - self.points[0][1]) * 0.085

    def bed(self, margin):
        reaches = [(x, y, self.half_width(y) + margin) for x, y in self.course]
        return "".join(disc(x, y, reach, reach * 0.6) for x, y, reach in reaches)

    def bank(self, biome):
        return [
            path(self.bed(16), biome.shaded(biome.ground, 0.25), opacity=0.4),
            path(self.bed(7), mix(biome.road, biome.ground, 0.3)),
            path(self.bed(1), light(self.colour or biome.water, 0.7)),
        ]

    def surface(self, biome, chance):
        colour = self.colour or biome.water
        glints = "".join(
            f"M{x + self.half_width(y) * chance.uniform(-0.7, 0.3)} {y}q7 4 14 0" for x, y in self.course[::3]
        )
        return [
            path(self.bed(-2), linear(light(colour, 0.25), colour)),
            path(self.bed(-12), linear((0, colour, 0), (0.2, dark(colour, 0.15), 0.5))),
            line(glints, light(colour, 0.75), 2, opacity=0.7),
        ]

    def forbids(self, x, y, size):
        return any(
            math.hypot(x - a, y - b) < self.half_width(b) + 12 + size * 0.35 for a, b in self.course[::3]
        )


def trace(points, steps=16):
    """Closely spaced points along a flowing curve through the given ones."""
    ring = [points[0], *points, points[-1]]

    def between(a, b, c, d, t):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    spans = zip(ring, ring[1:], ring[2:], ring[3:])
    return [
        tuple(between(*axis, step / steps) for axis in zip(*span)) for span in spans for step in range(steps)
    ] + [points[-1]]


def spaced(course, count):
    """That many points at equal distances along a traced curve, half a distance from either end."""
    lengths = [math.dist(a, b) for a, b in zip(course, course[1:])]
    gap, walked, found = sum(lengths) / count, 0, []
    for a, b, length in zip(course, course[1:], lengths):
        while len(found) < count and (share := (gap * (len(found) + 0.5) - walked) / length) <= 1:
            found.append((a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share))
        walked += length
    return found


@dataclass
class Scene:
    """One stretch of land. In a row of neighbours, left is its distance from the row's beginning."""

    biome: Biome
    width: int
    height: int
    horizon: int
    road: tuple = ()
    features: tuple = ()
    seed: int = 0
    left: int = 0
    zoom: float = 1.0
    lushness: float = 1.0
    keep_clear: list = field(default_factory=list)  # (x, y, radius)

    @cached_property
    def course(self):
        return [(x, y) for x, y in trace(self.road) if 0 <= x <= self.width] if self.road else []

    def stops(self, count, start=0):
        """Where that many markers stand on the road, from x = start on."""
        return spaced([point for point in self.course if point[0] >= start], count)

    def chance(self, purpose):
        return random.Random(f"{self.seed} {purpose}")

    def depth(self, y):
        return (y - self.horizon) / (self.height - self.horizon)

    def fold_y(self, index, x):
        along = (self.left + x) / self.zoom
        swell = math.sin(along / (95 + 22 * index) + 2.1 * index) + 0.7 * math.sin(along / 213 + 4 * index)
        return (
            self.horizon + FOLDS[index] * (self.height - self.horizon) + swell * (5 + 4 * index) * self.zoom
        )

    def of_kind(self, *kinds):
        return [feature for feature in self.features if type(feature) in kinds]

    # Washes fill the picture's width, and melt into the neighbours'.

    def sky(self):
        return rect(
            -SKY_BLEND, 0, self.width + 2 * SKY_BLEND, self.horizon + 60, self.biome.sky.paint(self.horizon)
        )

    def land(self):
        folds = [self._fold(index) for index in range(len(FOLDS))]
        return [folds, self.biome.sea and self._sea()]

    def _across(self, height_at):
        """A curve over the whole width and on into the neighbours."""
        return smooth([(x, height_at(x)) for x in range(-BLEND - 40, self.width + BLEND + 70, 30)])

    def _fold(self, index):
        biome, share = self.biome, FOLDS[index]
        crest = self._across(lambda x: self.fold_y(index, x))
        colour = mix(biome.shaded(biome.ground, 0.14 * share), biome.sky.haze, max(0, 0.36 - 1.3 * share))
        top = self.horizon + share * (self.height - self.horizon) - 15
        ends = {"start": (0, top), "end": (0, top + (70 + 30 * index) * self.zoom)}
        shading = linear(light(colour, 0.2), colour, biome.shaded(colour, 0.15), absolute=True, **ends)
        return [
            path(f"{crest}V{self.height}H{-BLEND - 40}Z", shading),
            line(crest, light(colour, 0.35), 2, opacity=0.45),
        ]

    def _shore_y(self, x):
        inland = min(
            (abs(coast.side - min(1, max(0, x / self.width))) * self.width for coast in self.of_kind(Coast)),
            default=math.inf,
        )
        share = min(1, max(0, (inland - 50) / 190)) ** 0.6
        return (self.horizon - 30) * (1 - share) + (
            self.fold_y(2, x) - 14 + 5 * math.sin((self.left + x) / 31)
        ) * share

    def _sea(self):
        water, chance, top = self.biome.water, self.chance("sea"), self.horizon - 10
        reach = FOLDS[2] * (self.height - self.horizon)
        colours = mix(dark(water, 0.25), self.biome.sky.haze, 0.25), water, light(water, 0.45)
        shore = self._across(self._shore_y)
        bay = f"{shore}V{top - 40}H{-BLEND - 40}Z"
        swells = [(chance.uniform(0, self.width), chance.uniform(0.05, 0.8)) for _ in range(self.width // 22)]
        waters = [
            path(bay, linear(*colours, start=(0, top), end=(0, top + reach), absolute=True)),
            [
                put(sea_swell(WHITE), x, self.horizon + reach * near - 14, 14 + 36 * near)
                for x, near in swells
            ],
            line(shore, WHITE, 30, opacity=0.25),
            line(shore, WHITE, 9, opacity=0.9),
        ]
        below_horizon = clip(rect(-BLEND, top, self.width + 2 * BLEND, self.height))
        return group(
            line(shore, light(SAND, 0.3), 22),
            group(waters, clip_path=clip(path(bay))),
            clip_path=below_horizon,
        )

    # Things are lists of (foot's y, x, reach, drawing); those near a border show in both pictures.

    @cached_property
    def heavens(self):
        sky, chance = self.biome.sky, self.chance("heavens")
        things = []
        for index in range(round(sky.stars * self.width * self.horizon / 225000)):
            x, y = chance.uniform(0, self.width), self.horizon * chance.random() ** 1.5 * 0.85
            star = (
                sparkle(x, y, chance.uniform(5, 9))
                if index % 9 == 0
                else circle(x, y, chance.uniform(0.7, 1.6), WHITE, opacity=chance.uniform(0.4, 1))
            )
            things.append((-2, x, 10, star))
        return things + [(-1, body.x, body.size * 2, body.drawn()) for body in self.of_kind(Heavenly)]

    @cached_property
    def clouds(self):
        sky, chance = self.biome.sky, self.chance("clouds")
        count = round(sky.clouds * self.width / 900 / self.zoom)
        things = []
        for index in range(count):
            x, low = self.width * (index + chance.random()) / count, chance.uniform(0.12, 0.62)
            size = (190 - 150 * low) * self.zoom
            things.append(
                (
                    -low,
                    x,
                    size,
                    put(
                        flat_cloud(sky, index),
                        x,
                        self.horizon * low,
                        size,
                        flip=index % 2,
                        opacity=1 - low * 0.5,
                    ),
                )
            )
        return things

    @cached_property
    def skyline(self):
        chance, haze = self.chance("skyline"), self.biome.sky.haze
        things = [(1.5, mark.x, mark.size, mark.drawn()) for mark in self.of_kind(Distant)]
        for row, (shape, colour, size) in enumerate((self.biome.far, self.biome.far, self.biome.near)):
            size *= self.zoom * (0.78 if row == 1 else 1)
            colour = mix(colour, mix(haze, self.biome.sky.middle, 0.6), (0.5, 0.15, 0.15)[row])
            count = max(1, round(self.width / size / (1.0 if row < 2 else 1.25)))
            for index in range(count):
                x, scaled = self.width * (index + chance.uniform(0.15, 0.85)) / count, size * chance.uniform(
                    0.75, 1.15
                )
                foot = self.horizon + (-8 if self.biome.sea else 12)
                things.append(
                    (
                        row + chance.random() * 0.4,
                        x,
                        scaled * 1.4,
                        put(shape(colour, haze, chance.randrange(999)), x, foot - 0.45 * scaled, scaled),
                    )
                )
        return things

    @cached_property
    def markings(self):
        """Patches of light and shade on the ground, and the waters."""
        chance, ground = self.chance("markings"), self.biome.ground
        things = []
        for index in range(self.width // 20):
            x, y = chance.uniform(0, self.width), chance.uniform(self._first_land() + 25, self.height)
            radius = chance.uniform(30, 90) * (0.5 + self.depth(y)) * self.zoom
            colour = light(ground, 0.4) if index % 2 else self.biome.shaded(ground, 0.3)
            things.append(
                (
                    0,
                    x,
                    radius,
                    ellipse(x, y, radius, radius * 0.24, radial((0.3, colour, 0.35), (1, colour, 0))),
                )
            )
        waters = self.of_kind(Pool, River)
        drawn = [water.bank(self.biome) for water in waters] + [
            water.surface(self.biome, chance) for water in waters
        ]
        return [*things, (1, self.width / 2, self.width, drawn)]

    @cached_property
    def cobbles(self):
        chance, things = self.chance("cobbles"), []
        for x, y in spaced(self.course, self.width // 9) if self.road else []:
            x, y, radius = (
                x + chance.uniform(-14, 14) * self.zoom,
                y + chance.uniform(-13, 13) * self.zoom,
                chance.uniform(2.5, 7.5) * self.zoom,
            )
            stone = [
                ellipse(x, y + 1.4, radius, radius * 0.55, dark(self.biome.road, 0.25), opacity=0.6),
                ellipse(x, y, radius, radius * 0.55, light(self.biome.road, chance.uniform(0.1, 0.55))),
            ]
            things.append((0, x, 10, stone))
        things += self._verges(chance)
        return things + [
            (1, self.width / 2, self.width, self._bridge(river)) for river in self.of_kind(River) if self.road
        ]

    def _verges(self, chance):
        """Tufts and pebbles that break up the road's edges."""
        things, half = [], ROAD_WIDTH * self.zoom / 2
        for (x, y), (next_x, next_y) in zip(self.course, self.course[1:]):
            side, step = chance.choice((-1, 1)) * (half + 2), math.hypot(next_x - x, next_y - y)
            x, y = x + side * (y - next_y) / step, y + side * (next_x - x) / step
            if chance.random() < 0.4 and not any(river.forbids(x, y, 30) for river in self.of_kind(River)):
                size = chance.uniform(9, 19) * self.zoom
                tuft = grass(dark(self.biome.ground, 0.12), size)
                lump = (
                    rock(light(self.biome.road, 0.1), size)
                    if self.biome.shade or chance.random() < 0.3
                    else tuft
                )
                things.append((0.5, x, size, put(lump, x, y - size * 0.3, size)))
        return things

    def _bridge(self, river):
        span = [(x, y) for x, y in spaced(self.course, self.width // 8) if river.forbids(x, y, 12)]
        if not span:
            return None
        planks = [
            line(f"M{x} {y - 20}v40", light(WOOD, 0.2 + 0.12 * (index % 2)), 9)
            for index, (x, y) in enumerate(span)
        ]
        rails = [
            [
                [pole(f"M{x} {y + side}v-15", WOOD, 5, 1) for x, y in span[::3]],
                pole(smooth([(x, y + side - 13) for x, y in span]), light(WOOD, 0.3), 4, 1),
            ]
            for side in (-21, 25)
        ]
        return [[line(f"M{x} {y - 20}v47", dark(WOOD, 0.4), 12) for x, y in span], planks, rails]

    @cached_property
    def standing(self):
        things = [(mark.y, mark.x, mark.size, mark.drawn()) for mark in self.of_kind(Landmark)]
        chance, taken = self.chance("standing"), []
        area = self.lushness * self.width * (self.height - self.horizon) / (900 * 470 * self.zoom**2)
        for growths, spot in ((self.biome.trees, self._grove_spot), (self.biome.cover, self._open_spot)):
            for growth in growths:
                for _ in range(round(growth.count * area)):
                    things += self._plant(growth, spot, chance, taken)
        return things

    def _plant(self, growth, spot, chance, taken):
        for _ in range(20):
            x, y = spot(chance)
            size = growth.size * self.zoom * chance.uniform(0.8, 1.15) * (0.52 + 0.7 * self.depth(y))
            if self._has_room(x, y, size) and all(
                math.hypot(x - a, 2 * (y - b)) > 0.2 * (size + other) for a, b, other in taken
            ):
                taken.append((x, y, size))
                colour = mix(
                    chance.choice(growth.colours),
                    self.biome.shaded(self.biome.ground, 0.5),
                    max(0, self.depth(y) - 0.9),
                )
                colour = mix(colour, self.biome.sky.haze, max(0, 0.38 - 1.4 * self.depth(y)))
                return [
                    (y, x, size, put(growth.draw(colour, chance.randrange(999)), x, y - 0.45 * size, size))
                ]
        return []

    def _first_land(self):
        return self.horizon + (FOLDS[2] * (self.height - self.horizon) + 36 if self.biome.sea else 14)

    def _open_spot(self, chance):
        return chance.uniform(0, self.width), chance.uniform(self._first_land(), self.height + 5)

    def _grove_spot(self, chance):
        """Mostly along the back of the land, in clumps, and across its very front."""
        x, y = self._open_spot(chance)
        where = chance.random()
        if where < 0.5:
            y = self._first_land() + (y - self._first_land()) * 0.2
        elif where < 0.66:
            y = self.height + chance.uniform(5, 60) * self.zoom
        return min(self.width, max(0, x + 45 * math.sin(x / 47 + self.seed))), y

    def _has_room(self, x, y, size):
        half = ROAD_WIDTH * self.zoom / 2
        # What is tall also keeps from behind the road, where it would crowd the markers.
        behind = half + (26 if size > 45 else 4)
        on_road = any(
            abs(x - a) < half + size * 0.3 and -behind < y - b < half + size * 0.8
            for a, b in self.course[::2]
        )
        in_clearing = any(
            math.hypot(x - a, y - size / 2 - b) < radius + size * 0.4 for a, b, radius in self.keep_clear
        )
        return not (on_road or in_clearing or any(feature.forbids(x, y, size) for feature in self.features))


def flat_cloud(sky, seed):
    """An object."""
    shade = mix(sky.cloud, sky.middle, 0.75)
    wisps = [ellipse(x, y, rx, 3.2, mix(sky.cloud, shade, 0.4)) for x, y, rx in ((-18, 14, 46), (26, 10, 36))]
    return [wisps, group(cloud(sky.cloud, seed, shade), transform="scale(1 .72)")]


def paint(scene, before=None, after=None, open_sky=False):
    """The parts of the scene's picture. With open_sky, the middle of the sky is left clear."""
    row = [(each, each.left - scene.left) for each in (before, scene, after) if each]

    def wash(layer, blend):
        parts = []
        for each, shift in row:
            fade = linear(*EASED_FADE, start=(shift - blend, 0), end=(shift + blend, 0), absolute=True)
            melting = mask(rect(0, 0, scene.width, scene.height, fade)) if parts else None
            parts.append(group(put(layer(each), shift), mask=melting))
        return parts

    def things(layer):
        seen = [
            (y, put(drawing, shift) if shift else drawing)
            for each, shift in row
            for y, x, reach, drawing in getattr(each, layer)
            if -reach < x + shift < scene.width + reach
        ]
        return [drawing for _, drawing in sorted(seen, key=lambda thing: thing[0])]

    sky = group(wash(Scene.sky, SKY_BLEND), mask=_sky_opening(scene) if open_sky else None)
    return [
        sky,
        things("heavens"),
        things("clouds"),
        things("skyline"),
        wash(Scene.land, BLEND),
        things("markings"),
        _road(row),
        things("cobbles"),
        things("standing"),
    ]


def _sky_opening(scene):
    edge = 0.28
    opening = linear((0.02, WHITE), (edge, WHITE, 0), (1 - edge, WHITE, 0), (0.98, WHITE), end=(1, 0))
    low = linear(
        (0, WHITE, 0), (1, WHITE), start=(0, scene.horizon - 70), end=(0, scene.horizon - 10), absolute=True
    )
    return mask([rect(0, 0, scene.width, scene.height, paint) for paint in (opening, low)])


def _road(row):
    """One stroke through all the neighbours, changing colour at their borders."""
    paved = [(each, shift) for each, shift in row if each.road]
    if not paved:
        return None
    route = "M" + "L".join(f"{x + shift:.1f} {y:.1f}" for each, shift in paved for x, y in each.course)
    start, end = paved[0][1], paved[-1][1] + paved[-1][0].width
    width = ROAD_WIDTH * paved[0][0].zoom

    def tinted(colour_of):
        stops = [
            ((shift + x - start) / (end - start), colour_of(each.biome))
            for each, shift in paved
            for x in (BLEND, each.width - BLEND)
        ]
        return linear(*stops, start=(start, 0), end=(end, 0), absolute=True)

    return [
        line(route, tinted(lambda biome: biome.shaded(biome.ground, 0.35)), width + 16, opacity=0.28),
        line(route, tinted(lambda biome: dark(biome.road, 0.35)), width + 4),
        line(route, tinted(lambda biome: dark(biome.road, 0.08)), width - 1, transform="translate(0 2)"),
        line(route, tinted(lambda biome: biome.road), width - 10, transform="translate(0 3)"),
        line(
            route,
            tinted(lambda biome: light(biome.road, 0.3)),
            width * 0.45,
            opacity=0.6,
            transform="translate(0 3)",
        ),
    ]
