"""The start screen and the window's icon."""

import random
from dataclasses import replace

from art import sorceress
from art.loading import logo
from art.map_menu import picture_frame, trophy
from kit.foliage import grass, leaf
from kit.objects import bubble, gear, pandora
from kit.ornaments import plate
from kit.palette import (
    BLUE,
    CREAM,
    GOLD,
    GREEN,
    ICE,
    INK,
    ORANGE,
    PINK,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    YELLOW,
    dark,
    light,
    mix,
)
from kit.shading import gem, glass, glow, marble, rays, solid, sparkle
from kit.surfaces import button, round_button
from kit.svg import box, element, ellipse, group, icon, linear, polar, polygon, put, rect, shadow, star, svg
from world.biomes import MEADOW
from world.buildings import castle, cottage, windmill
from world.landscape import Heavenly, Landmark, Pool, Scene, Sky, paint
from world.markers import OBELISK_SIZE, flame, obelisk
from world.storm import CLOUD, GLOOM, billow, lightning

# A middle of 4:3, and two wings that widen it to 21:9.
HEIGHT = 900
MIDDLE = 1200
WING = 456
WIDTH = MIDDLE + 2 * WING
CENTRE = WIDTH / 2
# The pictures have 7 pixels for every 6 of the drawing. The start screen fits them to its height; the welcome
# offer shows the middle's upper left quarter, below its top fifth, at 0.64 of its size, and this scale lays
# the quarter's lower edge under the rod that runs across the foot of that window.
SCALE = 7 / 6
# The welcome offer's own sorceress stands in front of that quarter, so this one stands in the right half:
# at the middle's right edge, facing the middle, under the storm. The game's buttons in the lower left stay
# clear, and only its maker's name, small, stands in the lower right.
HEROINE = WING + MIDDLE - 6, 207, 145


def land():
    sky = Sky("#2F7FE8", "#7CCBF7", "#FFF3D0", clouds=3)
    road = (
        (0, 800),
        (200, 720),
        (420, 790),
        (760, 830),
        (1100, 790),
        (1340, 770),
        (1560, 720),
        (1760, 745),
        (1960, 690),
        (WIDTH, 720),
    )
    features = (
        Landmark(castle(), 1330, 640, 300),
        Landmark(windmill(), 362, 640, 230),
        Landmark(cottage(), 120, 610, 130),
        Pool(230, 860, 190, 40),
        Heavenly([glow(0, 0, 50, CREAM, 0.85), rays(WHITE, 18, opacity=0.55)], CENTRE, 980, 1500),
    )
    clearings = [(CENTRE, 700, 130), (CENTRE, 840, 200), (HEROINE[0] - 70, HEROINE[1] + 420, 120)]
    scene = Scene(
        replace(MEADOW, sky=sky),
        WIDTH,
        HEIGHT,
        520,
        road,
        features,
        seed=7,
        zoom=1.3,
        lushness=1.5,
        keep_clear=clearings,
    )
    beacon = [
        obelisk(),
        put(gem(TEAL), OBELISK_SIZE / 2, OBELISK_SIZE / 2, 24),
        put(flame(0.2), OBELISK_SIZE / 2, 7, 190),
    ]
    feet = (290, 752), (1350, 774), (1830, 730)
    return [paint(scene), [put(beacon, x - 46, y - 84, 110) for x, y in feet]]


def storm():
    """In the upper right, where the game flashes its lightning."""
    chance = random.Random(6)
    shade = linear((0, GLOOM, 0), (0.6, GLOOM, 0.25), (1, GLOOM, 0.5), end=(1, 0))
    heaps = [
        billow(
            x + chance.uniform(-20, 20),
            y + chance.uniform(-20, 20),
            chance.uniform(95, 125),
            mix(CLOUD, GLOOM, (380 - y) / 700),
            chance,
        )
        for y, first in ((0, 1480), (100, 1580), (200, 1690), (295, 1820))
        for x in range(first, WIDTH + 80, 115)
    ]
    return [rect(1400, 0, WIDTH - 1400, HEIGHT, shade), heaps]


def heroine():
    """The sorceress as she stands in a level, with a bubble in her staff's crown, on the meadow."""
    return [
        ellipse(47, 366, 52, 9, dark(MEADOW.ground, 0.45), opacity=0.45),
        sorceress.figure(),
        put(sorceress.staff(), 2, 17),
        put(sorceress.arm(), 14, 120),
        put(sorceress.sleeve_cap(), 29, 100),
        glow(162, 135, 56, light(SKY, 0.5)),
        put(bubble(1), 162, 135, 44),
        [put(grass("#5FB337", seed), x, 352, 26) for seed, x in enumerate((2, 24, 74, 96))],
    ]


def caught_pandora(colour):
    return [marble(colour), put(pandora(), 0, 0, 92), group(glass(), opacity=0.5)]


def backdrop():
    marbles = (
        (4, 720, 420, 64),
        (2, 400, 470, 50),
        (5, 350, 380, 46),
        (3, 330, 200, 66),
        (4, 1700, 470, 48),
        (5, 150, 260, 52),
    )
    spirits = (
        (PINK, 535, 112, 110, -14),
        (light(TEAL), 1760, 560, 104, 12),
        (light(YELLOW), 1270, 690, 110, 10),
    )
    return [
        land(),
        storm(),
        put(heroine(), *HEROINE, flip=True),
        [put(bubble(number), x, y, size) for number, x, y, size in marbles],
        [
            put(pandora(light(colour, 0.2), "joy" if turn < 0 else "happy"), x, y, size, turn)
            for colour, x, y, size, turn in spirits
        ],
        [sparkle(x + size * 0.7, y - size * 0.5, size * 0.24, YELLOW) for _, x, y, size in marbles],
    ]


def play_button(pressed):
    triangle = solid(polygon([(-26, -44), (48, 0), (-26, 44)], 14), CREAM, 2.5, 3)
    wreath = [
        put(leaf(), *polar(41, side * turn), 20, side * (turn - 55))
        for turn in (100, 122, 144, 166)
        for side in (-1, 1)
    ]
    return icon(340, wreath, put(round_button(GREEN, triangle, pressed=pressed), size=90))


def podium():
    steps = (-45, 12, 28), (15, 22, 18), (-15, -4, 44)
    return [
        [solid(box(x, y, 30, height, 3), CREAM, 2.5, 2) for x, y, height in steps],
        solid(star(22, 11, rounding=3, y=-28), YELLOW, 2.5, 2),
    ]


def maker_logo():
    font = {"font_family": "Roboto", "font_weight": 900, "font_size": 44, "letter_spacing": 1}
    edge = dark(VIOLET, 0.68)
    name = [
        element(
            "text",
            "CORVEX",
            x=62,
            y=88,
            fill=edge,
            stroke=edge,
            stroke_width=9,
            stroke_linejoin="round",
            **font,
        ),
        element("text", "CORVEX", x=62, y=88, fill=linear(WHITE, ICE), **font),
    ]
    return svg(256, 112, group(put(gem(VIOLET, 6), 30, 72, 50), name, filter=shadow(2, 0, 2, 0.5, INK)))


def build(out):
    scenery = backdrop()
    for name, left, width in (("_left", 0, WING), ("", WING, MIDDLE), ("_right", WING + MIDDLE, WING)):
        size = round(width * SCALE), round(HEIGHT * SCALE)
        picture = svg(*size, put(scenery, -left * SCALE, 0, 100 * SCALE))
        out.picture(f"Splash/splash_background{name}.jpg", picture, 92)

    pictures = {
        "tezmo_text": svg(760, 280, logo()),
        "corvex_text": maker_logo(),
        "thunder": lightning(460, 760, 5),
        "name_background_blue": svg(500, 92, plate(4, 6, 492, 78, dark(BLUE, 0.25), 24)),
        "avatar_frame": svg(
            70,
            70,
            rect(0, 0, 70, 70, "none", stroke=dark(GOLD, 0.6), stroke_width=6),
            picture_frame(70, 70, 5, 2, 4),
        ),
    }
    for state, sign_in_state, pressed in (("on", "normal", False), ("off", "pressed", True)):
        emblems = (
            ("Setting", BLUE, gear(CREAM)),
            ("Achievements", VIOLET, trophy()),
            ("Leaderbord", ORANGE, podium()),
        )
        for name, colour, emblem in emblems:
            pictures[f"button{name}_{state}"] = icon(144, round_button(colour, emblem, pressed=pressed))
        pictures[f"buttonPlay_{state}"] = play_button(pressed)
        pictures[f"sign_in_{sign_in_state}"] = svg(
            380, 92, button(4, 4, 372, 82, dark(BLUE, 0.12), 28, pressed)
        )
    for name, picture in pictures.items():
        out.picture(f"Splash/{name}.png", picture)
    out.picture("window_icon.png", icon(128, caught_pandora(BLUE)))
