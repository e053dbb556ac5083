"""The buttons along the top of the map, and the pictures of the map's two windows."""

from art.treasure import stack
from kit.foliage import leaf
from kit.objects import arrow, coin, crystal
from kit.ornaments import ribbon
from kit.palette import (
    BLUE,
    CREAM,
    GOLD,
    GREEN,
    INK,
    PARCHMENT,
    PINK,
    RED,
    TEAL,
    VIOLET,
    WOOD,
    YELLOW,
    dark,
    light,
)
from kit.shading import ball, gem, glass, glow, solid, sparkle, tube
from kit.surfaces import gold_trim, round_button
from kit.svg import box, circle, disc, group, icon, line, linear, path, polar, polygon, put, star, svg


def picture_frame(width, height, thickness, margin=4, radius=16):
    """Carved wood with gold trim about a clear middle."""
    inset = margin + thickness
    opening = inset, inset, width - 2 * inset, height - 2 * inset, radius / 2
    outline = box(margin, margin, width - 2 * margin, height - 2 * margin, radius) + box(*opening)
    return [
        solid(outline, light(WOOD, 0.08), 1.5, 2, fill_rule="evenodd", cast=margin > 2),
        gold_trim(*opening),
    ]


def corner_gems(width, height, inset, size, colour=TEAL):
    return [
        put([solid(disc(0, 0, 44), GOLD, 4, 4, cast=False), put(gem(colour), size=62)], x, y, size)
        for x in (inset, width - inset)
        for y in (inset, height - inset)
    ]


def envelope():
    """Red, since the number of letters is written on it in white."""
    return svg(
        112,
        88,
        solid(box(6, 6, 100, 72, 10), dark(RED, 0.08), 2, 2.5),
        line("M11 73L42 42M101 73L70 42", dark(RED, 0.35), 2),
        path("M9 10H103L62 48Q56 53 50 48Z", light(RED, 0.1), stroke=dark(RED, 0.35), stroke_width=2),
        gold_trim(6, 6, 100, 72, 10, 3),
    )


def compass_ring():
    """Frames a chapter's icon, which fills the circle of 41 units."""
    points = [
        put(solid(polygon([(-7, -41), (0, -49), (7, -41)], 1), GOLD, 0.7, 0.8), rotate=turn)
        for turn in range(0, 360, 90)
    ]
    studs = [put(gem(TEAL), *polar(41.5, turn), 8) for turn in range(45, 360, 90)]
    return icon(236, put(glass(), size=82, opacity=0.45), points, tube(disc(0, 0, 41.5), GOLD, 5.5, 1), studs)


def treasure_map():
    sheet = "M-42-30L-14-38L14-30L42-38V30L14 38L-14 30L-42 38Z"
    return [
        solid(sheet, PARCHMENT, 3, 2),
        path("M-14-38L14-30V38L-14 30Z", WOOD, opacity=0.18),
        line("M-31 22Q-22-14-4 6T18-8", WOOD, 4.5, stroke_dasharray="3 8"),
        line("M19-24L33-10M33-24L19-10", RED, 6.5),
    ]


def trophy(colour=GOLD):
    """An object."""
    return [
        tube("M-24-28H-39Q-40-2-16 2M24-28H39Q40-2 16 2", dark(colour, 0.1), 6, 2),
        solid("M-6 8H6Q6 27 19 30V34H-19V30Q-6 27-6 8Z", dark(colour, 0.1), 2, 2),
        solid(box(-26, 32, 52, 12, 4), colour, 2, 2),
        solid("M-28-40H28C28-6 18 12 0 12S-28-6-28-40Z", colour, 2, 3, ball(colour)),
        path(star(14, 7, rounding=2, y=-17), CREAM),
    ]


def butterfly(colour=BLUE, spots=YELLOW):
    """An object."""
    wing = [
        solid("M2 2C26-2 42 14 34 32C24 46 6 30 2 2Z", dark(colour, 0.1), 2, 1.5, cast=False),
        solid(
            "M2 0C8-30 34-46 45-34C52-18 36 4 2 4Z",
            colour,
            2,
            2,
            linear(light(colour, 0.6), colour, start=(0, 1), end=(1, 0)),
        ),
        [circle(x, y, radius, spots) for x, y, radius in ((32, -22, 6.5), (20, -11, 3.5), (23, 21, 5))],
        line("M1-16Q4-30 12-35", INK, 2),
    ]
    return [wing, put(wing, flip=True), solid(disc(0, 4, 4.5, 18) + disc(0, -15, 6), dark(VIOLET, 0.4), 1, 1)]


def side_button(size, colour, emblem):
    laurel = [
        put(leaf(), *polar(41, side * turn), 21, side * (turn - 55))
        for turn in (115, 140, 162)
        for side in (-1, 1)
    ]
    return icon(
        size, laurel, put(round_button(colour), size=90), put(emblem, 0, -2, 54), sparkle(-25, -27, 10)
    )


def build(out):
    pictures = {
        "Menu/Interface/avatar_frame": svg(
            232, 232, picture_frame(232, 232, 18, 7, 26), corner_gems(232, 232, 20, 34)
        ),
        "Menu/Interface/inbox_convert": envelope(),
        "Menu/Interface/button_selectmap_active": compass_ring(),
        "Dialogs/AdventuresSelector/icon_uni": side_button(108, dark(TEAL, 0.15), treasure_map()),
        "DailyEvent/icon": side_button(280, VIOLET, trophy()),
        "maps/butterfly/icon": side_button(150, dark(PINK, 0.15), butterfly(light(BLUE, 0.2))),
        "Dialogs/AdventuresSelector/welcome_border": svg(
            120, 120, picture_frame(120, 120, 10, 2), corner_gems(120, 120, 13, 24)
        ),
        "Dialogs/BeatFriend/red-ribbon": svg(280, 76, group(ribbon(280, 76))),
        "Dialogs/OpenNewLocation/border": svg(
            564, 200, picture_frame(564, 200, 14, 2), corner_gems(564, 200, 16, 30)
        ),
        "Dialogs/OpenNewLocation/moneys": icon(
            76, glow(0, 0, 50, YELLOW, 0.5), stack(-14, 26, 5, 62), put(coin(), 18, 14, 60)
        ),
        # Small, and a little right of the middle: on the lives window it stands close right of the price.
        "Dialogs/OpenNewLocation/crystall": svg(56, 56, put(crystal(), 32, 28, 42)),
    }
    for state, pressed in (("Normal", False), ("Pressed", True)):
        for name, backwards in (("Next", False), ("Prev", True)):
            emblem = put(arrow(CREAM), flip=backwards)
            pictures[f"Menu/Interface/screenButton{name}{state}"] = icon(
                128, round_button(GREEN, emblem, pressed=pressed)
            )
    for name, picture in pictures.items():
        out.picture(f"{name}.png", picture)
