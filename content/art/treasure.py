"""Coins, crystals, keys and lives as windows show them, from a price icon to a full chest."""

import random

from PIL import ImageFont

from kit.objects import coin, crystal, flat_coin, infinity, key, with_shadow
from kit.palette import CREAM, CRYSTAL, GOLD, LEAF, RED, VIOLET, WHITE, WOOD, WOOD_DARK, YELLOW, dark, light
from kit.shading import ball, gloss, glow, ground_shadow, solid, sparkle, tube
from kit.svg import (
    bevel,
    box,
    circle,
    ellipse,
    group,
    icon,
    line,
    linear,
    numerals,
    path,
    polygon,
    put,
    rect,
    svg,
)

NUMERAL_FACE = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf"
NUMERAL_MARGIN = 4
# The goods of a currency pack, in hundredths of its picture.
PACK_SIZE = 80


def stack(x, y, count, size=36):
    chance = random.Random(x)
    return [
        put(flat_coin(), x + chance.uniform(-1.2, 1.2), y - step * size * 0.14, size) for step in range(count)
    ]


def heap(piece, y, rows, size):
    """A mound of pieces, with that many in each row from the top down to the one at y."""
    chance = random.Random(sum(rows))
    return [
        put(
            piece,
            (index - (count - 1) / 2) * size * 0.66,
            y - (len(rows) - 1 - row) * size * 0.4 + chance.uniform(-1, 1),
            size,
            chance.uniform(-30, 30),
        )
        for row, count in enumerate(rows)
        for index in range(count)
    ]


def pouch(piece, colour):
    return [
        ellipse(0, -17, 23, 7, dark(colour, 0.6)),
        heap(piece, -20, (2, 3), 21),
        solid("M-16-6C-42 10-38 40-16 40H16C38 40 42 10 16-6Z", colour, 1.3, 2, ball(colour)),
        solid("M-15-4L-25-18Q-12-11 0-14Q12-11 25-18L15-4Z", light(colour, 0.12), 1.3, 1.2),
        tube("M-16-4Q0 1 16-4M10-2Q19 3 20 12", GOLD, 3, rim=0.9),
        put(piece, -1, 20, 25),
    ]


def goblet(piece):
    """A deep bowl on a short foot, its jewels high on the rim: the special offer writes its bonus amount in
    black across the lower bowl, so that part is plain gold."""
    return [
        ellipse(0, -6, 35, 7, dark(GOLD, 0.5)),
        heap(piece, -9, (1, 2, 3, 4), 22),
        solid("M-7 36H7Q7 40 20 42V46H-20V42Q-7 40-7 36Z", dark(GOLD, 0.1), 1.3, 1.5),
        solid("M-35-4Q0 4 35-4C35 32 30 40 0 40S-35 32-35-4Z", GOLD, 1.3, 2, ball(GOLD)),
        tube("M-36-5Q0 4 36-5", light(GOLD, 0.2), 4, rim=1),
        [
            circle(x, y, r, ball(RED), stroke=dark(GOLD, 0.5))
            for x, y, r in ((-19, 4, 2.6), (0, 6.5, 3.6), (19, 4, 2.6))
        ],
    ]


def chest(piece, colour):
    return [
        solid("M-35 2L-38-26Q-38-41-22-41H22Q38-41 38-26L35 2Z", GOLD, 1.3, 1.5),
        path(
            "M-30 2L-33-25Q-33-36-21-36H21Q33-36 33-25L30 2Z", linear(dark(colour, 0.25), dark(colour, 0.6))
        ),
        glow(0, -8, 38, YELLOW, 0.7),
        heap(piece, 1, (2, 3, 4, 5), 20),
        solid(polygon([(-37, 5), (37, 5), (34, 39), (-34, 39)], 3), colour, 1.3, 1.5),
        line("M-35 18H35M-34 29H34", dark(colour, 0.4), 1),
        [solid(box(x, 5, 7, 35, 1.5), GOLD, 0.8, 1, cast=False) for x in (-29, 22)],
        solid(box(-39, 3, 78, 7, 2.5), GOLD, 1, 1.2),
        solid("M-8 6H8V18Q8 25 0 28Q-8 25-8 18Z", GOLD, 1, 1.2),
        path("M0 12a2.6 2.6 0 1 1-.1 0ZM-1 15H1L2 22H-2Z", WOOD_DARK),
    ]


def scattered(piece, *places):
    return [put(piece, *place) for place in places]


def coin_packs():
    piece = coin()
    return [
        [stack(-10, 30, 3, 48), put(piece, 16, 17, 44)],
        [stack(0, 22, 7, 40), stack(-22, 33, 4, 40), put(piece, 20, 22, 38)],
        [stack(-13, 16, 8), stack(17, 18, 6), stack(-28, 31, 4), stack(28, 32, 3), put(piece, 0, 25, 36)],
        [pouch(piece, light(WOOD, 0.15)), stack(-33, 38, 3, 24), put(piece, 33, 33, 21)],
        [goblet(piece), stack(-37, 38, 4, 25), stack(37, 38, 3, 25)],
        [chest(piece, WOOD), stack(-36, 41, 3, 22), stack(37, 41, 4, 22), put(piece, 18, 38, 17)],
    ]


def crystal_packs():
    piece = crystal()
    return [
        scattered(piece, (0, 8, 68, -8)),
        scattered(piece, (-20, 18, 46, -22), (22, 19, 44, 20), (0, 4, 60)),
        scattered(
            piece,
            (-19, -4, 42, -24),
            (20, -3, 42, 22),
            (0, -16, 42),
            (-28, 24, 38, -30),
            (28, 24, 38, 28),
            (0, 18, 54),
        ),
        [pouch(piece, dark(VIOLET, 0.2)), scattered(piece, (-34, 34, 23, -25), (34, 34, 21, 25))],
        [goblet(piece), scattered(piece, (-31, 33, 25, -25), (31, 33, 25, 25))],
        [
            chest(piece, dark(VIOLET, 0.2)),
            scattered(piece, (-37, 37, 22, -25), (37, 37, 22, 25), (19, 40, 15, -10)),
        ],
    ]


def pack(parts, colour):
    """A pack of the currency shop, drawn small enough in its picture to keep clear of the price below it and
    for the special offer to show the goblet of coins much enlarged as its bonus, under the offer's title."""
    glints = sparkle(-33, -20, 7), sparkle(36, -10, 5), sparkle(20, -36, 4)
    goods = glow(0, 2, 48, light(colour), 0.5), ground_shadow(0, 40, 47, 8), parts, glints
    return icon(160, put(goods, size=PACK_SIZE))


def banknote():
    note = [
        solid(box(-44, -26, 88, 52, 7), light(LEAF, 0.3), 4, 2),
        circle(0, 0, 15, CREAM),
        rect(-35, -18, 70, 36, "none", 4, stroke=dark(LEAF, 0.2), stroke_width=4),
    ]
    return put(note, size=92, rotate=-14)


def key_hollow():
    """Where a key has yet to be earned: its shape, pressed into wood."""
    return group(key(dark(WOOD, 0.25), WOOD_DARK), filter=bevel(-2, 0.35, 0.8), opacity=0.85)


def score_numerals(size=40):
    font = ImageFont.truetype(NUMERAL_FACE, size)
    glyphs = {}
    for character in "0123456789+-x ":
        width = round(font.getlength(character)) + 2 * NUMERAL_MARGIN
        place = character, width / 2, size, size
        outline = numerals(*place, WOOD_DARK, stroke=WOOD_DARK, stroke_width=6)
        glyphs[character] = svg(width, size + 10, outline, numerals(*place, linear(WHITE, YELLOW, GOLD)))
    return glyphs


def infinity_mark():
    """The sign of unlimited lives, which hangs at the foot of the tilted heart of the badge.

    The badge turns this picture with the heart by 45 degrees and puts its middle at the heart's
    point, which leans towards the pack's amount. So the sign is drawn turned back, to read level, and off to
    the right of the middle, to hang under the heart and clear of the amount.
    """
    return svg(220, 120, put(infinity(GOLD), 160, 39, 84, rotate=-45))


def plump_heart():
    """The heart of the lives buttons, which the unlimited-lives badge also writes its hours on.

    The badge puts its hours across the middle in a wide hand, so the lobes are full circles that keep the
    heart's width down to well below its middle, and its notch stays above the text. It is as wide as the
    plain heart, so that it keeps its distance from a friend's name beside it.
    """
    outline = (
        "M0 42L-29.2 24.5A30.9 30.9 0 0 1-4-31.5Q-1.5-30 0-22Q1.5-30 4-31.5A30.9 30.9 0 0 1 29.2 24.5Z"
    )
    return group(solid(outline, RED, depth=4, fill=ball(RED)), gloss(-24, -17, 12, 7, -40))


def build(out):
    pictures = {
        # Left of the middle, to leave a four-figure price the room to their right. Coins are priced in four
        # figures, and the extra shots' button puts them only 55 right of the coin's place.
        "Shop/priceIconCoin": svg(88, 52, put(coin(), 21, 26, 39)),
        "Shop/priceIconCrystal": svg(52, 52, put(crystal(), 23, 26, 46)),
        "Interface/priceIconCoin": icon(44, coin()),
        "Interface/priceIconCrystal": icon(44, crystal()),
        "Interface/priceIconMoney": icon(36, banknote()),
        "BeginEndLevel/key_present": icon(140, glow(0, 0, 50, YELLOW, 0.6), put(key(), size=96, rotate=25)),
        "BeginEndLevel/key_empty": icon(140, put(key_hollow(), size=90, rotate=25)),
        "BeginEndLevel/button_heart": icon(64, plump_heart()),
        "Buy/Infinity_life": infinity_mark(),
        **{f"Buy/coins{n}": pack(parts, GOLD) for n, parts in enumerate(coin_packs(), 1)},
        **{f"Buy/cristal{n}": pack(parts, CRYSTAL) for n, parts in enumerate(crystal_packs(), 1)},
    }
    for name, picture in pictures.items():
        out.picture(f"Dialogs/{name}.png", picture)
    out.picture("ui/bottom_bar/large_key.png", icon(256, with_shadow(key())))
    out.bitmap_font("NumbersFont.fnt", score_numerals(), overlap=2 * NUMERAL_MARGIN - 2)
