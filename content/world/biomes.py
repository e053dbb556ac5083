"""The kinds of country: their skies, horizons, colours and what grows there."""

from dataclasses import replace

from kit.foliage import bush, cloud, grass, mushroom, pine, rock, tree
from kit.palette import (
    BLUE,
    CREAM,
    CRYSTAL,
    GOLD,
    LEAF,
    ORANGE,
    PINE,
    PINK,
    RED,
    TEAL,
    VIOLET,
    WHITE,
    YELLOW,
    dark,
)
from kit.svg import line, put
from world.landscape import Biome, Growth, Sky
from world.scenery import (
    SNOW,
    bare_tree,
    blooms,
    cactus,
    column,
    crystals,
    drift,
    haystack,
    lantern,
    palm,
    poplar,
    pumpkin,
    reeds,
    sheep,
    starfish,
    urn,
    willow,
)
from world.skyline import cloud_bank, downs, dune, firs, islet, mesa, peak, snowy_peak, woods


def fir(colour, seed):
    return pine(colour)


def snowy_fir(colour, seed):
    return pine(colour, snow=True)


def toadstool(colour, seed):
    return put(mushroom(colour), flip=seed % 2)


def berry_bush(colour, seed):
    return bush(colour, seed, (RED, WHITE, PINK)[seed % 3])


def puff(colour, seed):
    return put(cloud(colour, seed, "#B7A8EE"), 0, 24)


def sand_wave(colour, seed):
    return line(
        "M-45 30q15-7 30 0t30 0t30 0M-30 40q15-7 30 0t30 0M-20 20q10-5 20 0t20 0",
        dark(colour, 0.16),
        2,
        opacity=0.6,
    )


def tufts(*colours, count=70):
    return Growth(grass, colours, 25, count)


def flowers(*colours, count=45):
    return Growth(blooms, colours, 29, count)


def stones(*colours, count=9):
    return Growth(rock, colours, 40, count)


DAY = Sky("#3D9BEF", "#83CDF8", "#DFF5F6")
MORNING = Sky("#58B4DD", "#A5E0E2", "#F3F8D2")
GOLDEN = Sky("#6FA9E6", "#F7D9A8", "#FFEDBE", "#FFF4E0")
BLAZING = Sky("#45A9E8", "#A6DDF0", "#FFF0C4", clouds=2)
SUNSET = Sky("#7A6CCB", "#F79C8C", "#FFDDA0", "#FFD9C4")
WINTER = Sky("#5A8FE0", "#A9CDF5", "#EAF3FD")
NIGHT = Sky("#141447", "#33308C", "#7A62C4", "#6D62B8", 2, 90)

MEADOW = Biome(
    DAY,
    (snowy_peak, "#7F9BDB", 165),
    (downs, "#6FBF6A", 95),
    "#7FCB45",
    "#EDCF8E",
    (
        Growth(tree, (LEAF, "#6BBE3A"), 130, 20),
        Growth(poplar, ("#3F9E4A",), 125, 8),
        Growth(berry_bush, (LEAF,), 62, 16),
    ),
    (
        Growth(sheep, (WHITE,), 44, 5),
        Growth(haystack, (GOLD,), 52, 3),
        tufts("#5FB337"),
        flowers(WHITE, YELLOW, PINK, count=70),
    ),
)
ORCHARD = replace(
    MEADOW,
    far=(downs, "#7FA9D9", 210),
    near=(woods, "#F0A9CB", 85),
    ground="#8FD155",
    trees=(Growth(tree, ("#FF9FCB", "#FFC2DD", "#F77FB7"), 135, 30), Growth(berry_bush, (LEAF,), 58, 12)),
    cover=(tufts("#68B83C"), flowers(PINK, WHITE, count=90)),
)
MOOR = Biome(
    MORNING,
    (peak, "#7E92C9", 190),
    (downs, "#7FA88A", 115),
    "#86B858",
    "#D8CBB0",
    (
        Growth(poplar, ("#3F9460",), 130, 12),
        Growth(bush, ("#A777D6", "#C58AE0", "#5FA34A"), 60, 28),
        Growth(rock, ("#ABA6BB",), 80, 8),
    ),
    (Growth(sheep, (WHITE,), 44, 4), stones("#ABA6BB"), tufts("#6B9E45"), flowers("#B98AF0", WHITE)),
)
FOREST = Biome(
    Sky("#3FA7B8", "#8FD9C0", "#DDF5BC", clouds=3),
    (firs, "#3C8F86", 220),
    (woods, "#2F8F5B", 120),
    "#4FA544",
    "#CFA869",
    (
        Growth(tree, ("#2F9447", "#47A83C", "#238356"), 165, 40),
        Growth(fir, (PINE,), 165, 24),
        Growth(berry_bush, ("#338F45",), 66, 20),
    ),
    (
        Growth(toadstool, (RED,), 26, 10),
        stones("#8FA39B", count=5),
        tufts("#35893A", count=90),
        flowers("#8FC7FF", WHITE, count=26),
    ),
)
HOLLOW = Biome(
    Sky("#4A56B5", "#7F9BD9", "#BDEBD9", "#C9D6F5", 3, 14),
    (firs, "#4A62A8", 220),
    (woods, "#2F7F86", 115),
    "#3C9E78",
    "#D6B58F",
    (
        Growth(toadstool, (RED, VIOLET, ORANGE, "#3FA9F0"), 112, 20),
        Growth(tree, ("#23867A",), 170, 14),
        Growth(bush, ("#27896B",), 62, 14),
    ),
    (Growth(toadstool, (PINK, YELLOW, TEAL), 28, 28), tufts("#27806B", count=80)),
)
RIVERLAND = replace(
    MEADOW,
    far=(snowy_peak, "#6F8FD1", 215),
    near=(firs, "#3F9A78", 105),
    ground="#62BD52",
    road="#E0CCA0",
    trees=(
        Growth(fir, (PINE, "#35935A"), 150, 22),
        Growth(tree, (LEAF,), 130, 8),
        Growth(bush, (LEAF,), 58, 14),
    ),
    cover=(stones("#A3A5BD", count=14), tufts("#47A340"), flowers(WHITE, "#8FC7FF")),
)
LAKELAND = replace(
    MEADOW,
    sky=MORNING,
    far=(peak, "#82A3D6", 150),
    near=(woods, "#56AE78", 85),
    ground="#76C65A",
    water="#3FBBD6",
    trees=(Growth(willow, ("#6DBE45", "#8ACB48"), 150, 15), Growth(berry_bush, (LEAF,), 58, 14)),
    cover=(Growth(reeds, (LEAF,), 48, 20), tufts("#55AD42"), flowers(PINK, WHITE, YELLOW)),
)
AUTUMN = Biome(
    GOLDEN,
    (peak, "#A38AC4", 175),
    (woods, "#E0863F", 95),
    "#C4B545",
    "#F0D6A3",
    (
        Growth(tree, ("#F28A24", "#E2522E", "#F5B82E"), 140, 28),
        Growth(poplar, ("#F5C22E",), 135, 9),
        Growth(bush, ("#D1682E",), 56, 12),
    ),
    (
        Growth(pumpkin, (ORANGE,), 32, 12),
        Growth(haystack, (GOLD,), 54, 4),
        tufts("#B08F2E", "#D1862E"),
        flowers(RED, ORANGE, count=24),
    ),
)
CANYON = Biome(
    Sky("#5F9BDD", "#F5C9A0", "#FFE0AD", "#FFEBD6", 3),
    (mesa, "#D1603F", 235),
    (mesa, "#C4552F", 115),
    "#E08F4F",
    "#F7D9A3",
    (Growth(cactus, ("#58A857", "#6FB04F"), 100, 16), Growth(rock, ("#C4603A", "#D9743F"), 92, 18)),
    (stones("#B8583A", count=20), tufts("#B5A23F", count=44), flowers(YELLOW, count=10)),
    shade="#A8452E",
)
ASHLAND = Biome(
    Sky("#45295F", "#B5486B", "#FFA05F", "#8F5578"),
    (peak, "#5F3A66", 165),
    (peak, "#553355", 85),
    "#6E4A5C",
    "#C49A8A",
    (Growth(bare_tree, ("#47304A",), 115, 14), Growth(rock, ("#5A4560", "#4F3A55"), 88, 20)),
    (Growth(crystals, ("#FF7A2E",), 42, 10), stones("#55405A", count=22), tufts("#A3583F", count=24)),
)
DESERT = Biome(
    BLAZING,
    (dune, "#EBAE5F", 230),
    (dune, "#F0BC66", 125),
    "#F2C66E",
    "#D9975A",
    (
        Growth(sand_wave, ("#F2C16B",), 90, 16),
        Growth(cactus, ("#6FB04F",), 96, 12),
        Growth(column, ("#EBD3A3",), 96, 10),
    ),
    (stones("#D1A066", count=10), tufts("#BDA845", count=30), Growth(urn, ("#D1703F", "#3FB5BD"), 36, 6)),
    shade="#D9853F",
)
OASIS = replace(
    DESERT,
    ground="#EDCB78",
    water="#25C4CF",
    trees=(Growth(palm, (LEAF, "#3FA855"), 160, 22), Growth(berry_bush, ("#5FB045",), 56, 14)),
    cover=(stones("#D1A066", count=6), tufts("#7FB545", count=50), flowers(RED, PINK, count=16)),
)
BEACH = Biome(
    DAY,
    (islet, "#4FA38F", 170),
    (islet, "#4FA878", 110),
    "#F7DFA0",
    "#D6A871",
    (Growth(palm, (LEAF, "#3FA855"), 155, 13), Growth(bush, ("#55B055",), 52, 6)),
    (Growth(starfish, (ORANGE, PINK, RED), 30, 15), stones("#C4B5B0", count=8), tufts("#9BBF55", count=26)),
    "#1FB2DD",
    sea=True,
    shade="#E0A35F",
)
HEADLAND = replace(
    BEACH,
    sky=SUNSET,
    far=(islet, "#7F66AD", 210),
    near=(islet, "#6F5FA0", 120),
    ground="#8FB85C",
    road="#EBD3A8",
    water="#4A8FD1",
    shade=None,
    trees=(
        Growth(rock, ("#A399B5",), 88, 14),
        Growth(fir, ("#3A8563",), 125, 8),
        Growth(berry_bush, ("#5A9E4F",), 54, 12),
    ),
    cover=(stones("#A399B5"), tufts("#6B9E4A"), flowers(PINK, WHITE)),
)
MARSH = Biome(
    Sky("#5F7FA8", "#9BBDBD", "#DDEBCF", "#DDE8E8"),
    (woods, "#5F8F94", 170),
    (firs, "#477F78", 110),
    "#5F9460",
    "#B8AD85",
    (
        Growth(willow, ("#4F9460", "#6BA355"), 160, 15),
        Growth(bare_tree, ("#66554F",), 120, 6),
        Growth(column, ("#B9C4B4",), 80, 5),
    ),
    (Growth(reeds, ("#6B9E45",), 52, 34), Growth(toadstool, ("#C9A05F",), 24, 8), tufts("#477F4A")),
    "#4AA39E",
)
HIGHLAND = Biome(
    WINTER,
    (snowy_peak, "#5F78BD", 260),
    (firs, "#2F7570", 110),
    "#8FBFA3",
    "#CFBFA8",
    (Growth(snowy_fir, (PINE, "#23705F"), 165, 34), Growth(rock, ("#98A0BD",), 74, 8)),
    (Growth(drift, (SNOW,), 90, 20), stones("#98A0BD"), tufts("#5F9E7F", count=40)),
)
TUNDRA = replace(
    HIGHLAND,
    far=(snowy_peak, "#86A3E0", 210),
    near=(downs, "#CFE0F7", 105),
    ground="#EAF3FF",
    shade="#8FB0F0",
    road="#A9BDE6",
    water="#86D6F5",
    trees=(Growth(snowy_fir, ("#2F8580",), 145, 22), Growth(bare_tree, ("#8A86B5",), 105, 5)),
    cover=(Growth(drift, (SNOW,), 90, 20), stones("#A3B0D6", count=7), Growth(crystals, ("#8FDDFA",), 36, 6)),
)
GLACIER = replace(
    TUNDRA,
    sky=Sky("#16245F", "#2F5FAD", "#8FC4E8", "#6F94D1", 1, 60),
    far=(snowy_peak, "#4A6FC4", 170),
    near=(peak, "#86BDED", 85),
    ground="#AFCBF2",
    shade="#4F74D6",
    road="#E8F3FF",
    trees=(Growth(crystals, ("#6FD1FA", "#9BB8FF"), 100, 15), Growth(snowy_fir, ("#2A6B8A",), 140, 14)),
)
CRYSTAL_FIELDS = Biome(
    NIGHT,
    (peak, "#4A3FA3", 200),
    (firs, "#352F85", 105),
    "#54489E",
    "#B5A3E6",
    (Growth(crystals, (CRYSTAL, TEAL, "#7F8FFF"), 108, 20), Growth(tree, ("#6B4FC9", "#4A55C4"), 140, 12)),
    (Growth(toadstool, (TEAL, PINK), 26, 14), stones("#6B62B0"), tufts("#7F6FD6", count=60)),
)
STARLIT = replace(
    CRYSTAL_FIELDS,
    far=(snowy_peak, "#3F45A3", 170),
    near=(downs, "#2F4A8F", 105),
    ground="#35668F",
    road="#C4BDE8",
    water="#5F7FE8",
    trees=(
        Growth(poplar, ("#2A7594", "#3A62B0"), 140, 18),
        Growth(berry_bush, ("#2F7599",), 58, 14),
        Growth(lantern, (YELLOW,), 76, 8),
    ),
    cover=(tufts("#4A8FAD"), flowers(CREAM, "#8FD6FF", count=55)),
)
CLOUDLAND = Biome(
    Sky("#4A94F0", "#A3CFFF", "#FFE8F3", clouds=5),
    (cloud_bank, "#B5B5F5", 170),
    (cloud_bank, "#F0C4E8", 100),
    "#F3EBFF",
    "#F7D27A",
    (Growth(puff, (WHITE, "#FFEBF7"), 190, 44), Growth(column, (CREAM,), 96, 7)),
    (Growth(puff, (WHITE,), 66, 30), Growth(lantern, (YELLOW,), 64, 4)),
    "#7FC4FF",
    shade="#A899F0",
)
SKY_GARDEN = replace(
    CLOUDLAND,
    ground="#9BE07A",
    shade=None,
    road="#FFF0D1",
    trees=(
        Growth(tree, ("#FF9FCB", "#B58FF5", "#5FD6BD", "#FFD65F"), 130, 24),
        Growth(puff, (WHITE,), 140, 12),
    ),
    cover=(tufts("#6FC76B"), flowers(RED, ORANGE, YELLOW, BLUE, VIOLET, count=110)),
)
THUNDERHEAD = replace(
    CLOUDLAND,
    sky=Sky("#26245A", "#55509B", "#A399CF", "#7A73B5", 7),
    far=(peak, "#47427F", 220),
    near=(cloud_bank, "#5F589E", 100),
    ground="#6B66A3",
    shade="#352F70",
    road="#BDB8D9",
    trees=(
        Growth(puff, ("#9890CC",), 160, 18),
        Growth(bare_tree, ("#3F3566",), 120, 9),
        Growth(rock, ("#5F5A8F",), 84, 10),
    ),
    cover=(Growth(crystals, (YELLOW,), 38, 9), stones("#5F5A8F", count=14)),
)
MOONLAND = replace(
    CLOUDLAND,
    sky=NIGHT,
    far=(cloud_bank, "#4A42A3", 160),
    near=(dune, "#7F78CC", 110),
    ground="#8A86D1",
    shade="#47409E",
    road="#EBE6FF",
    trees=(
        Growth(crystals, ("#9BE3FF",), 90, 10),
        Growth(column, ("#C9C3EA",), 100, 9),
        Growth(puff, ("#B5ADF0",), 150, 14),
    ),
    cover=(stones("#9B96D9", count=14), flowers(CREAM, count=30)),
)
