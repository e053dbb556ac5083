"""Landmarks made by hands. Each is an object that stands on y = 45 and uses no filter."""

import random

from kit.foliage import bush, clump, tree
from kit.palette import CREAM, GOLD, ICE, LEAF, PINK, RED, SAND, TEAL, WHITE, WOOD, YELLOW, dark, light, mix
from kit.shading import ball, glow, ground_shadow, sparkle
from kit.svg import (
    box,
    circle,
    clip,
    disc,
    ellipse,
    group,
    line,
    linear,
    path,
    polar,
    polygon,
    put,
    radial,
    rect,
    star,
)
from world.scenery import SNOW, block, column, crystals, pole, sidelit


PLASTER = "#F7E9CB"
MASONRY = "#C9BFCB"
TILES = "#D9503F"


def arch(x, foot, width, height):
    return f"M{x - width / 2} {foot}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{foot}Z"


def window(x, foot, width, height, frame=WOOD):
    return [
        glow(x, foot - height / 2, height, YELLOW, 0.35),
        path(
            arch(x, foot, width, height),
            linear(light(YELLOW, 0.6), "#FFB43C"),
            stroke=dark(frame, 0.2),
            stroke_width=0.9,
        ),
        line(f"M{x} {foot}v{-height}M{x - width / 2} {foot - height * 0.45}h{width}", dark(frame, 0.2), 0.5),
    ]


def door(x, foot, width, height, colour=WOOD):
    return [
        block(arch(x, foot, width + 3, height + 1.5), MASONRY, 0.4),
        block(arch(x, foot, width, height), colour, 0.4),
        line(f"M{x - width / 6} {foot}v{1 - height}M{x + width / 6} {foot}v{1 - height}", dark(colour), 0.4),
        circle(x + width * 0.3, foot - height * 0.4, 0.8, GOLD),
    ]


def walled(outline, colour, course=5):
    """A block with stones picked out in it."""
    chance = random.Random(outline)
    stones = [
        rect(
            x + row % 2 * course * 0.8,
            row * course,
            course * 1.45,
            course * 0.8,
            chance.choice((light(colour, 0.5), dark(colour, 0.22))),
            1,
            opacity=0.4,
        )
        for row in range(-50 // course, 50 // course)
        for x in range(-56, 56, round(course * 1.6))
        if chance.random() < 0.42
    ]
    return [block(outline, colour, 0.55), group(stones, clip_path=clip(path(outline)))]


def tiled(outline, colour, course=4.5):
    rows = "".join(f"M{-54 + row % 2 * 3} {row * course}" + "q3 3.4 6 0" * 18 for row in range(-12, 10))
    return [
        block(outline, colour, 0.6),
        line(rows, dark(colour, 0.35), 0.5, opacity=0.55, clip_path=clip(path(outline))),
    ]


def spire(x, eaves, half, height, colour):
    return tiled(
        f"M{x - half} {eaves}Q{x - half * 0.3} {eaves - height * 0.4} {x} {eaves - height}Q{x + half * 0.3} {eaves - height * 0.4} {x + half} {eaves}Q{x} {eaves + half * 0.35} {x - half} {eaves}Z",
        colour,
        3.5,
    )


def dome(x, eaves, half, height, colour):
    outline = f"M{x - half * 0.8} {eaves}C{x - half * 1.5} {eaves - height * 0.6} {x - half * 0.2} {eaves - height * 0.7} {x} {eaves - height}C{x + half * 0.2} {eaves - height * 0.7} {x + half * 1.5} {eaves - height * 0.6} {x + half * 0.8} {eaves}Z"
    return [
        block(outline, colour, 0.55, ball(colour)),
        block(box(x - half * 0.9, eaves - 1, half * 1.8, 2.4, 1), GOLD, 0.4),
    ]


def battlement(x, eaves, half, height, colour):
    merlon = half * 0.4
    teeth = f"h{merlon}v4h{merlon}v-4" * 2
    return [
        spire(x, eaves - 5, half * 0.6, height - 5, colour),
        block(
            f"M{x - half} {eaves - 9}{teeth}h{merlon}v9l-2 3H{x - half + 2}l-2-3Z", light(colour, 0.3), 0.5
        ),
    ]


def ice_spikes(x, eaves, half, height, colour):
    return put(crystals(colour, half)[2:], x, eaves + 2 - height * 0.52, height * 1.2)


def pennant(x, y, colour):
    return [
        line(f"M{x} {y}v-8", dark(GOLD, 0.3), 0.7),
        block(f"M{x} {y - 8}q4-1 9 2q-5 0-9 2.5Z", colour, 0.3),
    ]


def cottage(roof=TILES, wall=PLASTER, snow=False):
    beams = "M-31 14H7M-22 14V43M-2 14V43M-12-8V14M-22 14L-12 2L-2 14M22 16V42"
    return [
        ground_shadow(6, 44, 54, 7),
        walled(box(18, -26, 9, 22, 1), MASONRY, 3),
        block("M7 12H39V41L7 44Z", dark(wall, 0.14)),
        block("M-31 43V14L-12-10L7 14V44Z", wall),
        line(beams, WOOD, 1.6),
        tiled("M-12-16L26-14Q34 4 46 16L11 19Z", roof),
        pole("M-36 18Q-22 2-12-14Q-2 2 11 18", dark(roof, 0.15), 3.6),
        snow
        and block(
            "M-38 16Q-24 0-13-18L27-16Q33 0 43 11Q36 15 31 11Q26 17 20 12Q15 19 9 14Q-3 2-12-10Q-24 8-38 16Z",
            "#CFE0F7",
            0.5,
            linear(WHITE, "#DDE9FA"),
        ),
        door(-12, 44, 11, 20),
        [window(x, y, 6.5, 10) for x, y in ((15, 34), (30, 33), (-12, 12))],
        not snow and [put(bush(LEAF, x, PINK), x, 38, 20) for x in (-33, 38)],
    ]


def windmill():
    sail = [
        block(box(1, -40, 11, 31, 1), CREAM, 0.5),
        line("M6.5-40V-9" + "".join(f"M1 {y}h11" for y in range(-35, -10, 5)), "#C9A070", 0.6),
        pole("M0 0V-42", WOOD, 1.6, 0.4),
    ]
    return [
        ground_shadow(7, 44, 36, 6),
        walled("M-20 43L-12-10H12L20 43Q0 47-20 43Z", PLASTER),
        spire(0, -8, 17, 24, TILES),
        door(0, 45, 10, 16),
        window(0, 20, 5.5, 9),
        [put(sail, 0, -12, 92, turn) for turn in range(38, 360, 90)],
        circle(0, -12, 3, ball(GOLD), stroke=dark(GOLD, 0.5), stroke_width=0.6),
        [put(bush(LEAF, x, YELLOW), x, 39, 19) for x in (-21, 22)],
    ]


def wishing_well(roof=TILES):
    return [
        ground_shadow(5, 44, 38, 7),
        pole("M-21 22V-16M21 22V-16M-21-4H28V4", WOOD, 3.5),
        walled("M-27 18V40Q0 52 27 40V18Z", MASONRY, 7),
        block(disc(0, 18, 27, 8), light(MASONRY, 0.3)),
        ellipse(0, 18, 20, 5, "#2B5C9A"),
        line("M0-4V6", CREAM, 1),
        block(polygon([(-5, 6), (5, 6), (4, 15), (-4, 15)], 1), WOOD),
        tiled("M-34-12L-22-36H22L34-12Z", roof, 6),
    ]


def castle(wall=MASONRY, roof="#4A78D6", cap=spire, flag=RED):
    def tower(x, top, half, height, foot=44):
        return [
            walled(f"M{x - half} {top}V{foot}Q{x} {foot + 2} {x + half} {foot}V{top}Z", wall, 4),
            block(box(x - half - 1.2, top - 1, 2 * half + 2.4, 4.5, 1), light(wall, 0.15), 0.5),
            cap is not ice_spikes and pennant(x, top - height + 1, flag),
            cap(x, top - 1, half + 3, height, roof),
            window(x, top + 14, half * 0.6, 7, dark(wall, 0.4)),
        ]

    battlements = "M-34 43V14" + "h5v3h4v-3" * 7 + "h5V43Z"
    return [
        ground_shadow(6, 44, 58, 7),
        tower(-19, -10, 6, 17, 30),
        tower(20, -15, 6, 17, 30),
        tower(0, -20, 10.5, 25, 30),
        window(0, 9, 6, 9, dark(wall, 0.4)),
        walled(battlements, light(wall, 0.1), 4),
        door(0, 44, 14, 19, dark(roof, 0.3)),
        [block(f"M{x - 3} 21h6v13l-3-2.5l-3 2.5Z", flag, 0.4) for x in (-18, 18)],
        tower(-36, 6, 8.5, 20),
        tower(36, 6, 8.5, 20),
    ]


def pavilion(roof=TEAL, stone=PLASTER):
    return [
        ground_shadow(5, 44, 48, 7),
        block(box(-40, 38, 80, 7, 2), dark(stone, 0.12)),
        block(box(-34, 33, 68, 6, 2), stone),
        [block(box(x - 2, -4, 4, 37), dark(stone, 0.25)) for x in (-19, 19)],
        glow(0, 16, 20, light(roof), 0.9),
        block(star(9, 4.5, y=16, rounding=1.5), YELLOW, 0.5),
        [
            [block(box(x - 3, -4, 6, 38), stone), block(box(x - 4.2, 30, 8.4, 3.5, 1), stone)]
            for x in (-28, -10, 10, 28)
        ],
        block(box(-35, -8, 70, 7, 2), stone),
        dome(0, -9, 30, 38, roof),
        circle(0, -47, 2.6, ball(GOLD)),
        [put(bush(LEAF, x, PINK), x, 37, 22) for x in (-40, 41)],
    ]


def temple_ruin(stone="#B9C4B4", moss=LEAF):
    chance = random.Random(1)
    return [
        ground_shadow(5, 44, 58, 7),
        walled("M-30 36V-8H6V4H14V16H26V36Z", dark(stone, 0.3), 6),
        glow(-11, 20, 24, TEAL, 0.9),
        path(arch(-11, 36, 13, 27), linear(WHITE, TEAL)),
        [put(column(stone, kind), x, 10, 58) for x, kind in ((-35, 0), (-22, 0), (1, 0), (18, 1), (35, 2))],
        walled("M-44-15V-22L-6-42L8-35L4-29L12-24L9-15Z", stone),
        line("M-43-22H10", dark(stone, 0.35), 0.8),
        circle(-8, -30, 3.6, ball(TEAL), stroke=GOLD, stroke_width=1),
        walled(box(-45, 35, 90, 5, 1), stone),
        walled(box(-50, 40, 100, 5, 1), dark(stone, 0.12)),
        line("M-39-19q-4 9 0 16t-1 14M-30-18q3 6 0 13M5-17q3 8 0 15", dark(moss, 0.15), 1.6),
        [
            clump(x, y, radius, moss, chance)
            for x, y, radius in ((-39, -22, 6), (-30, -27, 5), (-47, 39, 7), (44, 40, 7), (27, 35, 4))
        ],
    ]


def stone_circle(stone=MASONRY, magic=TEAL):
    def gate(shade):
        colour = dark(stone, shade)
        return [
            ground_shadow(4, 45, 40, 6),
            [
                block(polygon([(x - 11, 45), (x - 8, -24), (x + 8, -24), (x + 11, 45)], 4), colour, 1.2)
                for x in (-20, 20)
            ],
            block(polygon([(-36, -22), (-34, -40), (35, -42), (37, -23)], 5), light(colour, 0.1), 1.2),
            line("M-20-8l-4 7l8 5l-4 7M20-6v20m-4-14l8 6M-16-32h8m5 0h6m5 0h8", light(magic, 0.2), 2),
        ]

    return [
        ellipse(0, 30, 52, 14, radial((0, WHITE, 0.9), (0.5, magic, 0.5), (1, magic, 0))),
        ellipse(0, 31, 27, 7, "none", stroke=light(magic, 0.7), stroke_width=0.9, stroke_dasharray="3 2"),
        put(gate(0.12), 0, -6, 60),
        [put(gate(0.04), x, 11, 46, flip=x > 0) for x in (-36, 36)],
        [block(polygon([(x - 5, 46), (x - 4, 31), (x + 2, 28), (x + 5, 46)], 2), stone) for x in (-22, 23)],
    ]


def pyramid(colour=SAND):
    courses = "".join(f"M-60 {y}H60" for y in range(-14, 45, 6))
    outline = "M-54 40L0-32L54 37L16 45Z"
    return [
        ground_shadow(22, 42, 60, 7),
        block(outline, colour, 0.5, linear(light(colour, 0.45), colour)),
        path("M0-32L54 37L16 45Z", dark(colour, 0.24)),
        line(courses, dark(colour, 0.35), 0.5, opacity=0.5, clip_path=clip(path(outline))),
        block("M0-32L10.5-18.5L3-17L-10.5-18Z", GOLD, 0.4),
        block("M-24 42L-22 24H-8L-6 43.5Z", light(colour, 0.2), 0.5),
        path("M-19 42.5V29H-11V43Z", dark(colour, 0.7)),
        sparkle(0, -31, 9),
    ]


def tent(colour=RED):
    return [
        ground_shadow(6, 44, 54, 7),
        pennant(0, -22, GOLD),
        block("M-40 44L-35 10H35L40 44Q0 48-40 44Z", CREAM),
        [path(f"M{x} 10h8l{x / 9} 35h-9Z", colour, opacity=0.85) for x in (-30, 22)],
        path("M-13 46Q-3 30 0 12Q3 30 13 46Z", dark(colour, 0.65)),
        block("M-42 12Q-14 0 0-24Q14 0 42 12" + "q-7 8-14 0" * 6 + "Z", colour),
        path("M-14 12Q-5-2 0-24Q5-2 14 12q-7 8-14 0q-7 8-14 0Z", CREAM),
    ]


def lighthouse():
    shaft = "M-14 40L-8-20H8L14 40Q0 44-14 40Z"
    beam = path("M0-28L-75-44V-14Z", linear((0, YELLOW, 0), (1, light(YELLOW, 0.6), 0.75), end=(1, 0)))
    return [
        ground_shadow(6, 44, 34, 6),
        beam,
        put(beam, flip=True),
        put(cottage(), 21, 28, 34),
        block(shaft, "#F3EFF5", 0.55),
        group(
            [
                path(f"M-16 {y}Q0 {y + 3} 16 {y - 4}v10Q0 {y + 13}-16 {y + 10}Z", sidelit(RED))
                for y in (-10, 12)
            ],
            clip_path=clip(path(shaft)),
        ),
        door(0, 42, 6, 11),
        window(0, 9, 3.4, 5.5),
        glow(0, -28, 20, YELLOW),
        block(box(-6, -34, 12, 13), GOLD, 0.5, linear(WHITE, YELLOW)),
        line("M-2-34v13M2-34v13M-11-26H11M-11-26v5M11-26v5", "#55456E", 0.7),
        block(box(-12, -22, 24, 3, 1), "#55456E", 0.4),
        dome(0, -34, 8, 12, RED),
    ]


def stilt_hut(thatch="#E3B657"):
    return [
        ground_shadow(5, 44, 44, 6),
        pole("M-25 44V22M25 44V22M-25 40L-10 26M25 40L10 26", WOOD, 3),
        block(box(-26, -6, 52, 30), "#C9955A"),
        line("".join(f"M{x} -6v30" for x in range(-21, 26, 5)), WOOD, 0.6),
        block(box(-34, 23, 68, 4, 1.5), WOOD),
        path(arch(-7, 23, 12, 20), dark(WOOD, 0.5)),
        window(14, 16, 8, 10),
        pole("M-12 26l-3 19M-2 26l1 19M-13 32h11M-14 39h12", light(WOOD, 0.3), 1.4, 0.4),
        block("M-42 2Q-16-14 0-40Q16-14 42 2" + "l-4 3l-3-3" * 12 + "Z", thatch),
        line("M-3-28L-22-2M0-26L-5 0M3-28L12-1M8-22L28-1", dark(thatch, 0.25), 0.8),
    ]


def igloo():
    shell = "M-42 40C-42-20 42-20 42 40Q0 50-42 40Z"
    joints = "M-42 28Q0 38 42 28M-38 15Q0 24 38 15M-28 3Q0 10 28 3M-24 32v11M-12 20v12M-28 18v12M14 20v12M2 7v12M-18 6v12M22 5v12M30 18v12"
    return [
        ground_shadow(6, 44, 54, 7),
        block(shell, "#C6DDF7", 0.7, radial(WHITE, SNOW, "#A9C6EE", centre=(0.35, 0.25), radius=0.8)),
        line(joints, "#93B4E3", 0.8, clip_path=clip(path(shell))),
        block(arch(12, 47, 30, 27), "#C6DDF7", 0.7, linear(WHITE, "#C6DDF7")),
        path(arch(12, 47, 18, 20), linear("#FFB43C", light(YELLOW))),
        glow(12, 44, 22, YELLOW, 0.5),
    ]


def snowman():
    snow = radial(WHITE, SNOW, "#B4CDF0", centre=(0.35, 0.3), radius=0.8)
    return [
        ground_shadow(5, 44, 34, 6),
        pole("M-14 0L-36-12M14 0L35-16M29-11l8 1", WOOD, 2),
        [block(disc(0, y, radius), "#C6DDF7", 0.9, snow) for y, radius in ((24, 22), (0, 16), (-22, 13))],
        pole("M-11-11Q0-6 11-11M7-9l3 13", RED, 4.5),
        block("M-10-33V-46H10V-33H16V-30H-16V-33Z", "#55456E"),
        [circle(x, y, 1.7, "#3B2A4F") for x, y in ((-5, -24), (4, -24), (-1, 4), (-1, 18), (-1, 28))],
        path("M0-22L13-18L0-17Z", "#FF8A1F"),
    ]


def wizard_tower(wall="#B8AEDD", roof="#5B45C9"):
    return [
        ground_shadow(6, 44, 36, 6),
        walled("M8 14Q20 14 23 4V-8H8Z", dark(wall, 0.1), 3),
        spire(18, -8, 8, 15, roof),
        window(18, 3, 3.4, 6),
        walled("M-17 43Q-10 20-10-14H10Q10 20 17 43Q0 47-17 43Z", wall, 3),
        line("M-13 27Q2 26 11 15M-10 8Q2 6 10-3", GOLD, 1.3),
        walled("M-10-8L-15-14V-27H15V-14L10-8Q0-6-10-8Z", light(wall, 0.12), 3),
        [window(x, -14, 5, 9) for x in (-9, 0, 9)],
        window(-1, 20, 4.5, 8),
        door(0, 45, 9, 13),
        spire(0, -27, 20, 25, roof),
        glow(0, -54, 17, YELLOW),
        block(star(6, 3, y=-54, rounding=0.8), YELLOW, 0.4),
    ]


def moon_gate(stone="#C9C3EA", magic="#7FE3FF"):
    """The middle of its ring is at (0, -4)."""
    joints = "".join(
        f"M{polar(28, turn, 0, -4)[0]} {polar(28, turn, 0, -4)[1]}L{polar(39, turn, 0, -4)[0]} {polar(39, turn, 0, -4)[1]}"
        for turn in range(15, 360, 30)
    )
    return [
        ground_shadow(4, 44, 54, 7),
        glow(0, -4, 62, magic, 0.7),
        circle(0, -4, 29, radial(WHITE, magic, "#5B45C9")),
        block(disc(0, -4, 39) + disc(0, -4, 28), stone, fill_rule="evenodd"),
        line(joints, dark(stone, 0.35), 0.7),
        [block(star(3.6, 1.4, 4, 0.4, *polar(33.5, turn, 0, -4)), magic, 0.3) for turn in range(0, 360, 30)],
        [
            walled(box(-half, y, 2 * half, 6, 1.5), dark(stone, shade))
            for half, y, shade in ((26, 28, 0), (35, 33.5, 0.08), (44, 39, 0.16))
        ],
    ]


def campsite():
    """Logs in a ring of stones, waiting for a fire."""
    stones = [
        block(disc(polar(36, turn)[0], 36 + polar(10, turn)[1], 9, 6.5), MASONRY, 1.4)
        for turn in (0, 50, -50, 100, -100, 150, -150)
    ]
    return [
        ellipse(0, 37, 38, 11, dark(WOOD, 0.5)),
        stones[:5],
        pole("M-20 38L18 26M20 38L-18 26", WOOD, 8, 1.4),
        stones[5:],
    ]


def ship(sail=CREAM):
    return [
        pole("M-4 26V-42M22 24V-20M32 22L48 12", WOOD, 2),
        pennant(-4, -39, RED),
        block("M-24-34H14Q22-12 12 12H-26Q-16-12-24-34Z", sail),
        put(block(star(), RED, 3), -2, -11, 20),
        block("M23-18Q40-2 44 12L23 14Z", sail),
        block("M-44 12H-26V20H38Q34 38 20 42H-28Q-42 34-44 12Z", light(WOOD, 0.1)),
        line("M-41 26H35", GOLD, 1.8),
        [circle(x, 33, 2.2, ICE, stroke=GOLD, stroke_width=0.8) for x in (-18, -4, 10)],
    ]


def balloon(colour=RED):
    envelope = "M0-46C40-46 44-4 10 22H-10C-44-4-40-46 0-46Z"
    return [
        line("M-9 22L-6 35M9 22L6 35", WOOD, 1),
        block(box(-8, 34, 16, 11, 3), light(WOOD, 0.25), 1),
        block(envelope, colour, 1, ball(colour)),
        path(
            "M0-46C22-44 24-6 6 22H2C10-6 8-40 0-46C-8-40-10-6-2 22H-6C-24-6-22-44 0-46Z",
            linear(WHITE, mix(CREAM, colour, 0.2)),
        ),
        block(box(-11, 20, 22, 4, 2), GOLD, 0.6),
    ]


def tree_house(colour=LEAF):
    chance = random.Random(3)
    trunk = "M-30 45Q-13 38-13 16Q-14 2-30-12H-16L-3-2L2-18H12L11-2L24-14H32Q14 2 14 18Q15 38 33 45Q22 47 13 43Q0 49-12 43Q-20 47-30 45Z"
    crown = (
        (-38, -16, 15, 0.25),
        (38, -17, 15, 0.3),
        (-22, -33, 18, 0.12),
        (22, -34, 18, 0.18),
        (0, -41, 18, 0.04),
        (-24, -16, 13, 0.06),
        (23, -18, 13, 0.1),
        (0, -23, 17, 0),
    )
    return [
        ground_shadow(6, 44, 54, 8),
        block(trunk, "#94602F"),
        line("M-10 10Q-8 28-17 40M11 10Q9 28 18 40", dark(WOOD, 0.3), 0.7),
        door(0, 45, 11, 18, dark(TEAL, 0.2)),
        window(0, 17, 7, 10),
        [clump(x, y, radius, dark(colour, shade), chance) for x, y, radius, shade in crown],
        [
            [
                line(f"M{x} -6V{y}", WOOD, 0.5),
                glow(x, y + 2, 9, YELLOW),
                block(disc(x, y + 2, 2.2, 2.8), YELLOW, 0.4),
            ]
            for x, y in ((-36, 6), (-24, 11), (27, 9), (39, 3))
        ],
    ]


def toadstool_house(colour=RED):
    cap = "M-46 0C-44-56 44-56 46 0Q0 14-46 0Z"
    spots = (-27, -14, 8), (-4, -29, 8), (22, -20, 7), (2, -6, 6), (36, -3, 5), (-40, 1, 4)
    return [
        ground_shadow(6, 44, 44, 7),
        block(box(19, -44, 7, 18, 1.5), MASONRY),
        block("M-18 0H18Q30 28 23 43Q0 48-23 43Q-30 28-18 0Z", PLASTER),
        ellipse(0, 4, 40, 8, "#D9B98A"),
        block(cap, colour, 0.7, ball(colour)),
        group(
            [ellipse(x, y, radius, radius * 0.7, CREAM, x / 2) for x, y, radius in spots],
            clip_path=clip(path(cap)),
        ),
        door(-5, 45, 13, 22),
        window(14, 31, 7, 10),
        [put(bush(LEAF, x), x, 39, 18) for x in (-26, 26)],
    ]


def swing_tree(colour):
    return [
        put(tree(colour, 5), 0, -4, 110),
        line("M24 0V30M34 0V30", CREAM, 0.7),
        pole("M22 30H36", WOOD, 1.8, 0.4),
    ]
