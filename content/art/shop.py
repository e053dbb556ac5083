"""The book of boosters, the currency shop's packs, and what the selling windows show."""

from art import sorceress
from art.boosters import figure
from art.controls import back_button
from art.treasure import chest, goblet, pouch, stack
from kit.objects import bubble, coin, crystal, heart, pandora, plus
from kit.ornaments import flourishes, plate
from kit.palette import (
    CREAM,
    GOLD,
    GREEN,
    INK,
    PARCHMENT,
    RED,
    STONE,
    VIOLET,
    WHITE,
    WOOD,
    WOOD_DARK,
    YELLOW,
    dark,
    light,
    mix,
)
from kit.shading import glow, ground_shadow, solid, sparkle, tube
from kit.surfaces import card, corner_mount, parchment, round_button
from kit.svg import box, disc, ellipse, grain, group, icon, line, linear, path, polygon, put, rect, star, svg

LEATHER = "#7A2A3A"
PAGE_RULE = "#C8964B"


def book():
    """900 x 600, open, and set low to leave room for the title above it."""
    page = 24, 56, 426, 520
    leaves = [
        rect(24 - 2.5 * n, 56 + n, 426 + 2.5 * n, 520, mix(PARCHMENT, PAGE_RULE, 0.15 * n), 14, stroke=PAGE_RULE, stroke_width=0.8)
        for n in (3, 2, 1)
    ]
    gutter = linear((0, WOOD_DARK, 0), (0.7, WOOD_DARK, 0.16), (1, WOOD_DARK, 0.55), end=(1, 0))
    half = [
        leaves,
        parchment(*page, 14),
        rect(416, 56, 34, 520, gutter),
        put(corner_mount(RED), 27, 65, 66),
        group(put(corner_mount(RED), 27, 65, 66), transform="translate(0 634) scale(1 -1)"),
    ]
    return svg(
        900,
        600,
        group(solid(box(8, 46, 884, 542, 20), LEATHER, 2.5, 3), filter=grain(INK, 0.2, "0.2")),
        half,
        group(half, transform="translate(900 0) scale(-1 1)"),
        line("M450 56V576", WOOD_DARK, 1.5, opacity=0.7),
        line(box(62, 336, 376, 160, 16), PAGE_RULE, 1.5, opacity=0.6),
        flourishes(250, 530, 4, 70),
    )


def list_edges():
    """The two rods under which the list of boosters slides away."""
    rods = [[tube(f"M18 {y}H382", GOLD, 5, 1.2), [solid(disc(x, y, 6), GOLD, 1.2, 1.5) for x in (16, 384)]] for y in (12, 511)]
    return svg(400, 528, rods)


def slot(piece):
    """A counter, drawn at the size at which it is shown: its icon would not survive stretching."""
    return svg(260, 72, plate(22, 5, 232, 60, dark(VIOLET, 0.45), 28), put(piece, 34, 35, 64))


# Pixels of the waving sorceress to a unit of her figure, which is 272 units tall from her hat to her feet.
FIGURE_SCALE = 306 / 272


def counter_plus(pressed):
    """The booster shop's "+" on a counter.

    The shop centres this picture a little right of the counter's middle, where the amount stands, so the
    button is drawn at the picture's right end: at the counter's end, clear of the amount. The rest of the
    picture is clear, and taps there count too.
    """
    return svg(266, 76, put(round_button(GREEN, plus(CREAM), pressed=pressed), 232, 34, 68))


def pack_cell():
    face = card(5, 5, 170, 168, 20, light(YELLOW, 0.72), dark(GOLD, 0.2))
    return svg(180, 180, face, line(box(13, 13, 154, 152, 13), dark(GOLD, 0.1), 1.5, opacity=0.6))


def bundle_goods(size):
    """An object: crystals beside coins, in a vessel that grows with the bundle's size, from 0 to 2."""
    vessels = (
        (pouch(crystal(), dark(VIOLET, 0.2)), pouch(coin(), light(WOOD, 0.15))),
        (goblet(crystal()), goblet(coin())),
        (chest(crystal(), dark(VIOLET, 0.2)), chest(coin(), WOOD)),
    )
    crystals, coins = vessels[size]
    return [
        ground_shadow(0, 28, 50, 9),
        put(crystals, -20, -3, 60 + 3 * size),
        put(coins, 20, 3, 60 + 3 * size),
        stack(-30, 30, 2 + size, 14),
        put(crystal(), -13, 27, 14, 15),
    ]


def bundle(size):
    """230 x 230, with a plate under each of the two white amounts."""
    amounts = [
        plate(20, 18, 90, 44, dark(VIOLET, 0.3), 20, 3),
        put(crystal(), 22, 39, 36),
        plate(114, 168, 112, 44, dark(WOOD, 0.25), 20, 3),
        put(coin(), 108, 189, 34),
    ]
    goods = put(bundle_goods(size), 115, 113, 190)
    return svg(230, 230, glow(115, 112, 100, WHITE, 0.9), goods, sparkle(196, 88, 11), sparkle(30, 128, 9), amounts)


def rosette(colour, *emblem):
    """An object: a seal with a toothed edge."""
    return [solid(star(47, 39, 14, 3), colour, 2, 2), line(disc(0, 0, 33), light(colour, 0.6), 1.6), emblem]


def best_ribbon():
    """256 x 80: a band between two lines, with its ends folded back below it.

    The game centres the picture a little below the pack's price and writes its text 18 above the picture's
    foot. A payer's largest pack stands over another, whose amount's plate begins 6 above that foot, under the
    middle 150 of the width. So the band runs from just under the price's figures down to the text's line,
    which lies on that plate's edge: the price and the plate below stay clear, and the tips of letters that
    reach below the line hang out of the band. The folded ends, out beside the plate, reach the foot.
    The band is as wide as the longest translation of its text needs, and clear of the neighbouring packs.
    """
    width, height, rim = 256, 80, 1.2
    # From the top: the band's outer edges, rim included, on whole pixels.
    top, foot = 48 + rim, 74 - rim
    red = dark(RED, 0.1)
    # The ends, folded behind the band and hanging lower, with a notch cut in each.
    low, bottom = top + 6, height - 0.3 - rim
    end = [(2, low), (34, low), (34, bottom), (2, bottom), (12, (low + bottom) / 2)]
    tails = [polygon(end, 1.5), polygon([(width - x, y) for x, y in end], 1.5)]
    fold = [(18, foot), (34, foot), (34, bottom - 2)]
    folds = [polygon(fold, 1), polygon([(width - x, y) for x, y in fold], 1)]
    shine = linear((0, WHITE, 0.35), (1, WHITE, 0.05))
    return svg(
        width,
        height,
        [solid(outline, dark(red, 0.25), rim, rim, cast=False) for outline in tails],
        [path(outline, dark(red, 0.6)) for outline in folds],
        solid(box(18, top, width - 36, foot - top, 3), red, rim, 1.5, linear(light(red, 0.18), red, dark(red, 0.22))),
        rect(22, top + 1.2, width - 44, 4, shine, 2),
    )


def five_shots():
    ring = [put(bubble(number), x, y, 38) for number, x, y in ((3, 0, -25), (1, -25, -7), (5, 25, -7), (2, -16, 21), (4, 16, 21))]
    return [ring, figure("+5", 15, 40, dark(VIOLET, 0.6))]


def cushion():
    """150 x 110: what a free booster floats over."""
    pillow = "M14 62Q75 36 136 62Q146 78 134 92Q75 106 16 92Q4 78 14 62Z"
    return svg(
        150,
        110,
        solid(pillow, dark(RED, 0.1), 2, 4),
        tube("M12 79Q75 98 138 79", GOLD, 4, 1),
        [solid(disc(x, 80, 6), GOLD, 1.2, 1.5) for x in (10, 140)],
        ellipse(75, 68, 40, 10, dark(RED, 0.55), opacity=0.6),
    )


def waving_sorceress():
    """162 x 600: the sorceress with a pandora over her raised hand, on a column of old stone.

    The welcome offer shows the picture's upper half, which holds all of her down to her feet, so the edge
    where it is cut lies along the top of the column. The rate window stands her in the screen's lower left
    corner, beside the window, and there the column raises her to the window's height.
    """
    bottom = 600 / FIGURE_SCALE
    courses = "".join(f"M15 {y}H79" for y in range(400, round(bottom) - 20, 46))
    _, *body = sorceress.figure()
    arm = group(sorceress.arm(), transform="translate(60 127) rotate(-72) translate(-46 -7)")
    shaft = [
        sorceress.piece(box(15, 340, 64, bottom - 350, 3), STONE),
        line(courses, dark(STONE, 0.4), 1, opacity=0.6),
        sorceress.piece(box(5, bottom - 16, 84, 18, 4), light(STONE, 0.2)),
    ]
    parts = [
        shaft,
        sorceress.pedestal(),
        body,
        arm,
        put(sorceress.sleeve_cap(), 30, 103),
        put(pandora(mood="joy"), 117, 78, 46),
    ]
    return svg(162, 600, put(parts, 2, 0, 100 * FIGURE_SCALE))


def build(out):
    pictures = {
        "Shop/background_shop_overlay": list_edges(),
        "Shop/coinslot": slot(coin()),
        "Shop/crystal-slot": slot(crystal()),
        "Buy/item_background_yelow": pack_cell(),
        # The shop shows the second and third the other way round.
        "Buy/package_1": bundle(0),
        "Buy/package_3": bundle(1),
        "Buy/package_2": bundle(2),
        "Buy/percent_background": icon(68, rosette(RED, figure("%", 19, 52, dark(RED, 0.5)))),
        "Buy/ribbon_for_best": best_ribbon(),
        "BuyBubbles/bubbles_2": icon(150, five_shots()),
        "BuyBubbles/buy_orbs_back": cushion(),
        # Centred, with room to spare: the window that sets it by its lower-left corner writes the number of
        # lives just below the middle of the heart.
        "GetExtraLife/life_1": svg(128, 146, put(heart(), 64, 73, 90)),
        "Offers/offer_star_big": svg(170, 170, put(rosette(RED, solid(star(27, 14, y=1), YELLOW, 2, 2)), 122, 60, 66, 12)),
        "Vote/vote_girl": waving_sorceress(),
    }
    for state, pressed in (("normal", False), ("pressed", True)):
        sign = back_button(dark(VIOLET, 0.3), pressed)
        pictures[f"Shop/back_button_{state}"] = svg(134, 53, put(sign, size=70))
        pictures[f"Shop/button_plus_{state}"] = counter_plus(pressed)
    for name, picture in pictures.items():
        out.picture(f"Dialogs/{name}.png", picture)
    out.picture("Dialogs/Shop/background_book.jpg", book())
