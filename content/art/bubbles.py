"""Every kind of bubble, as objects that fill their box of 100 units.

An overlay is drawn over a plain marble and lets its colour through. `portraits()` gives each kind put
together as the player meets it, for pages that explain them.
"""

import math
import random

from art import boosters
from art.boosters import curved_arrow, figure
from kit.objects import BOLT, BUBBLE_LOOKS, FLAME, SHIELD, bubble, padlock, pandora
from kit.palette import (
    BLUE,
    CREAM,
    GOLD,
    ICE,
    INK,
    NIGHT,
    ORANGE,
    PINK,
    RED,
    SILVER,
    SKY,
    STONE,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    YELLOW,
    dark,
    light,
)
from kit.shading import ball, glass, gloss, glow, marble, solid, sparkle, tube
from kit.svg import (
    bevel,
    blur,
    box,
    circle,
    clip,
    disc,
    ellipse,
    grain,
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

COLOUR_NAMES = {1: "blue", 2: "green", 3: "violet", 4: "red", 5: "orange"}
IRON = "#4A4668"
DARK_STONE = "#6A637E"
DEEP_ICE = "#3446B8"
DOUBLE_ARROW = polygon(
    [(-46, 0), (-20, -23), (-20, -8), (20, -8), (20, -23), (46, 0), (20, 23), (20, 8), (-20, 8), (-20, 23)], 3
)


def inside(*parts, radius=47):
    """Keeps parts within the ball."""
    return group(parts, clip_path=clip(circle(0, 0, radius)))


def polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def jagged(start, end, chance, steps=6, reach=8):
    """The track of a spark between two points."""
    (x, y), (dx, dy) = start, (end[0] - start[0], end[1] - start[1])
    length = math.hypot(dx, dy)
    points = [start]
    for step in range(1, steps):
        along = (step + chance.uniform(-0.3, 0.3)) / steps
        aside = (-1) ** step * chance.uniform(0.25, 1) * reach / length
        points.append((x + dx * along - dy * aside, y + dy * along + dx * aside))
    return polyline([*points, end])


def spark(track, colour, width=3):
    """A white-hot line in a coloured halo."""
    return [
        line(track, colour, width * 3.4, opacity=0.25),
        line(track, colour, width * 1.9, opacity=0.85),
        line(track, WHITE, width * 0.85),
    ]


def fuse():
    """The cap and burning fuse at a bomb's upper right."""
    return [
        put(solid(box(-10, -8, 20, 16, 4), SILVER, 2, 2, cast=False), 26, -28, rotate=42),
        line("M31-33L37-39", "#E3C48A", 5),
        path(star(12, 5, 6, 0, 37, -38), light(YELLOW, 0.5), stroke=ORANGE, stroke_width=2),
    ]


# Stone


def boulder(colour=STONE, radius=47):
    edge = dark(colour, 0.58)
    return [
        circle(0, 0, radius + 2, edge),
        group(circle(0, 0, radius - 1, ball(colour), filter=grain(edge, 0.4, "0.09")), filter=bevel(3, 0.5)),
    ]


def crack(track, colour=STONE):
    return [
        line(track, light(colour, 0.55), 3, transform="translate(1 1.6)", opacity=0.8),
        line(track, dark(colour, 0.58), 3),
    ]


def stone():
    pits = [
        ellipse(x, y, r, r * 0.8, dark(STONE, 0.25), filter=bevel(-1.6, 0.7, 0.6))
        for x, y, r in ((-21, -14, 8), (23, 19, 6), (-6, 31, 4), (27, -17, 4))
    ]
    return [boulder(), pits, inside(crack("M8-47L2-27L11-13L1 4L6 15M11-13L22-5M-47 14L-29 12L-19 21"))]


def double_stone():
    strap = [
        solid(box(-52, -8, 104, 16), IRON, 1.5, 2),
        [circle(x, 0, 3.2, ball(SILVER)) for x in (-36, 36)],
    ]
    straps = [put(strap, rotate=angle) for angle in (45, -45)]
    return [boulder(dark(STONE, 0.08)), inside(straps, radius=49), put(padlock(), 0, -1, 62)]


def stone_row():
    brick = "#B08F78"
    mortar = "M-48-24H48M-48 0H48M-48 24H48M-12-48V-24M20-48V-24M-28-24V0M4-24V0M34-24V0M-14 24V48M18 24V48"
    return [boulder(brick), inside(crack(mortar, brick)), put(solid(DOUBLE_ARROW, "#E9E7F2", 4), size=92)]


def stone_bomb(colour="#8C8597"):
    embers = "M-42-10L-29-7L-23-20L-27-33M-31 28L-20 20L-6 29L-4 42M42 14L29 12L22 25L27 33M0-43L4-29L14-25"
    return [put([boulder(colour), inside(spark(embers, ORANGE, 2.2))], -1, 2, 95), fuse()]


def chains():
    links = [
        [
            tube(box(x - 9, -6, 18, 12, 6), SILVER, 3.4, 1.4, cast=False),
            tube(f"M{x + 6} 0h10", SILVER, 4, 1.4, cast=False),
        ]
        for x in range(-44, 45, 22)
    ]
    return inside(put(links, -14, -18, rotate=-38), put(links, 0, 27, rotate=-8), radius=49)


# Ice


def snowflake(colour=WHITE, width=6):
    arm = line("M0 0V-44M-12-36L0-25L12-36", colour, width)
    return [put(arm, rotate=angle) for angle in range(0, 360, 60)]


def ice():
    """An overlay: a block of clear ice."""
    block = polygon([polar(53, angle) for angle in range(22, 382, 45)], 6)
    pane = polygon([polar(37, angle) for angle in range(22, 382, 45)], 2)
    ribs = "".join(polyline([polar(37, angle), polar(50, angle)]) for angle in range(22, 382, 45))
    frost = linear((0, WHITE, 0.85), (0.5, ICE, 0.6), (1, ICE, 0.8), end=(1, 1))
    return [
        path(pane, ICE, opacity=0.08),
        path(block + pane, frost, fill_rule="evenodd"),
        line(ribs + pane, WHITE, 1.8, opacity=0.9),
        line(block, dark(SKY, 0.3), 2.4),
        path("M-30 6L6-30H17L-30 17Z", WHITE, opacity=0.4),
        sparkle(-26, -28, 17),
    ]


def double_ice():
    """An overlay: the block under a crust of snow and icicles."""
    snow = (
        "M-46-14Q-50-34-30-42Q-18-52 0-48Q18-52 30-42Q50-34 46-14L40 6L34-18L27-6L21-24Q12-20 6-26"
        "L0-14L-6-26Q-14-20-21-24L-27-4L-34-18L-40 8Z"
    )
    return [
        ice(),
        put(solid(snow, ICE, 1.4, 2, linear(WHITE, WHITE, ICE), cast=False), 0, -3, 94),
        put([snowflake(dark(SKY, 0.45), 22), snowflake(WHITE, 11)], 26, 27, 40),
    ]


def ice_bomb(colour="#2F86B8", spikes=8):
    return [
        solid(star(50, 34, spikes, 1), ICE, 1.5, 2, linear(WHITE, ICE, SKY), cast=False),
        put(marble(colour, circle(0, 0, 47, NIGHT, opacity=0.35), put(snowflake(ICE), size=82, opacity=0.45)), size=74),
        put(fuse(), -3, 3, 96),
    ]


def frost_glow():
    """An overlay: the cold halo of the double ice bomb."""
    halo = radial((0.5, ICE, 0), (0.7, WHITE, 0.75), (0.82, ICE, 0.45), (1, ICE, 0))
    return [circle(0, 0, 50, halo), [sparkle(*polar(37, angle), 12) for angle in (130, 220, 310)]]


# Bombs and lightning


def radius_bomb():
    burst = [
        path(star(38, 21, 9, 1), linear(YELLOW, ORANGE), stroke=dark(RED, 0.3), stroke_width=2),
        path(star(22, 12, 9, 1), CREAM),
    ]
    return [put(marble("#7A2038", burst), -1, 2, 95), fuse()]


def black_bomb():
    skull = [
        path(disc(0, -5, 25, 22) + box(-13, 6, 26, 20, 5), linear(WHITE, "#CFCBE2")),
        [ellipse(x, -3, 7, 8, INK) for x in (-10, 10)],
        path("M0 6L4 13H-4Z", INK),
        line("M-5 19V26M5 19V26", INK, 2.4),
    ]
    return [put(marble("#35304C", skull), -1, 2, 95), fuse()]


def row_bomb():
    beam = rect(-50, -17, 100, 34, linear((0, ORANGE, 0), (0.5, ORANGE, 0.9), (1, ORANGE, 0)))
    return marble("#2B2F78", beam, put(solid(DOUBLE_ARROW, YELLOW, 2.5), size=94))


def lightning(frame=0):
    chance = random.Random(frame)
    turn = frame * 47
    arcs = [spark(jagged((0, 0), polar(47, turn + angle), chance, 5, 7), SKY, 1.8) for angle in (0, 130, 235)]
    bolt = put(solid(BOLT, YELLOW, depth=3), size=76 + 3 * math.sin(frame * 2 * math.pi / 11))
    return marble("#2D2A86", arcs, glow(0, 0, 40, YELLOW, 0.5), bolt)


# Bubbles that hinder


def minus_five():
    ring = circle(0, 0, 41, "none", stroke=RED, stroke_width=8)
    return marble("#4A2440", ring, figure("−5", 19, 54, dark(RED, 0.5)))


def rubber():
    spring = "M-20-24H18L-18-12L18 0L-18 12L18 24H-20"
    return [
        circle(0, 0, 49, dark(PINK, 0.55)),
        circle(0, 0, 46.5, ball(PINK)),
        inside([circle(x, 0, 42, "none", stroke=CREAM, stroke_width=6) for x in (-75, 75)]),
        tube(spring, CREAM, 6.5, 2.2),
        gloss(-20, -31, 12, 6, -30, 0.7),
    ]


def germ():
    slime = "#A9B520"
    knobs = "".join(disc(*polar(41, angle), 6.5) for angle in range(0, 360, 36))
    stalks = "".join(polyline([(0, 0), polar(41, angle)]) for angle in range(0, 360, 36))
    eyes = [[circle(x, -6, 10, CREAM), circle(x * 0.8, -4, 4.6, INK)] for x in (-13, 13)]
    return [
        line(stalks, dark(slime, 0.5), 8),
        solid(knobs, "#C8479B", 1.8, 1.5, cast=False),
        solid(disc(0, 0, 34), slime, fill=ball(slime), cast=False),
        eyes,
        line("M-24-19L-5-11M24-19L5-11", dark(slime, 0.7), 4.5),
        path("M-16 12Q0 17 16 12Q11 27 0 27T-16 12Z", dark(RED, 0.6)),
        path("M-11 13L-7 21L-3 14M3 14L7 21L11 13", WHITE),
    ]


def blot():
    """An overlay: a splash of wet stone."""
    splash = (
        "M-44-18C-40-38-20-48 0-48S40-38 44-18C45-6 36-4 34-12C32-18 26-16 26-8V6C26 16 14 16 14 6V-4"
        "C14-12 5-12 5-4V20C5 32-10 32-10 20V-2C-10-10-19-10-19-2C-19 8-31 8-31-2C-31-12-36-12-38-8C-42-4-46-10-44-18Z"
    )
    drops = disc(22, 28, 5) + disc(-24, 22, 4)
    return [solid(splash + drops, "#5E586E", 1.8, 3), gloss(-16, -32, 15, 6, -18, 0.7)]


def absorbing():
    inward = path(polygon([(0, -13), (-13, -29), (-5, -29), (-5, -39), (5, -39), (5, -29), (13, -29)], 2), IRON)
    return marble("#DADDEC", [put(inward, rotate=angle) for angle in range(45, 405, 90)], circle(0, 0, 8, IRON))


def absorbing_tint(turn):
    """An overlay: colours seeping in from the rim."""
    colours = [colour for colour, _ in BUBBLE_LOOKS.values()]
    return inside([glow(*polar(45, turn + 72 * index), 27, colour, 0.85) for index, colour in enumerate(colours)])


def chaotic():
    patches = [
        circle(*polar(36, 72 * index + 20), 25, ball(colour))
        for index, (colour, _) in enumerate(BUBBLE_LOOKS.values())
    ]
    return marble(IRON, patches, circle(0, 0, 27, NIGHT, opacity=0.75), figure("?", 22, 64, INK))


def half(number):
    """An overlay: the right half of a two-colour bubble."""
    return group(bubble(number), clip_path=clip(rect(0, -50, 50, 100)))


def seam():
    """An overlay: the gold band that joins two halves."""
    return [tube("M0-45V45", GOLD, 4.5, 1.3, cast=False), tube(disc(0, 0, 46.5), GOLD, 3, 1, cast=False)]


# Bubbles that come and go


def ghost(phase=0.0):
    """What is left of a ghost bubble while shots pass through it."""
    sway = 4 * math.sin(2 * math.pi * phase)
    hem = f"Q{22 + sway} 42 {14 + sway} 27Q{7 + sway} 42 {sway} 29Q{sway - 7} 42 {sway - 14} 27Q{sway - 22} 42-28 28"
    sheet = path(f"M-28 28V-6C-28-44 28-44 28-6V28{hem}Z", linear((0, WHITE, 0.92), (1, "#B9B4F2", 0.4)))
    face = [[ellipse(x, -8, 5.5, 8, INK) for x in (-11, 11)], ellipse(0, 10, 4.5, 6, INK)]
    return [
        circle(0, 0, 47, radial((0.6, WHITE, 0.03), (1, "#CFCBFF", 0.35))),
        circle(0, 0, 47, "none", stroke=WHITE, stroke_width=2, stroke_dasharray="9 7.4", opacity=0.6),
        put([sheet, group(face, opacity=0.8)], 0, 2.5 * math.cos(2 * math.pi * phase)),
    ]


def ghost_glint():
    """An overlay: two wisps circling a ghost bubble while it is solid."""
    wisp = [
        path("M0-47A47 47 0 0 1 46 8C36-16 20-24 0-25A11 11 0 0 1 0-47Z", linear(WHITE, (1, WHITE, 0.1), end=(1, 0.6))),
        [circle(-3, y, 2.2, INK) for y in (-40, -32)],
    ]
    return [circle(0, 0, 48, radial((0.5, WHITE, 0), (1, WHITE, 0.25))), wisp, put(wisp, rotate=180)]


def shield():
    cells = "".join(
        polygon([polar(19, corner, *polar(33, angle)) for corner in range(30, 390, 60)])
        for angle in range(0, 360, 60)
    )
    return [
        circle(0, 0, 47, radial((0.4, TEAL, 0.1), (1, TEAL, 0.6)), stroke=light(TEAL, 0.6), stroke_width=3),
        inside(line(cells, light(TEAL, 0.7), 1.6, opacity=0.6)),
        put([solid(SHIELD, SILVER, 3), put(path(SHIELD, linear(TEAL, dark(TEAL))), size=70)], 0, 1, 66),
        sparkle(0, -1, 15),
    ]


def electric(frame=0):
    """An overlay: sparks crawling round the rim."""
    chance = random.Random(frame)
    arcs = [
        spark(jagged(polar(40, angle), polar(40, angle + 75), chance, 5, 8), YELLOW, 2.6)
        for angle in range(frame * 40, frame * 40 + 360, 120)
    ]
    return [arcs, put(solid(BOLT, YELLOW, 5, cast=False), size=54)]


def fog():
    """An overlay, which turns: a wreath of cloud."""
    puffs = disc(-17, -31, 10) + disc(0, -34, 14) + disc(16, -30, 11) + disc(27, -25, 7) + disc(-27, -26, 6)
    cloud = path(puffs, linear(WHITE, "#C9CBEA"), opacity=0.95)
    return [
        group([put(put(cloud, 0, -10, 80), rotate=angle) for angle in (0, 120, 240)], filter=blur(1.1)),
    ]


# Machines


def dial(rim, face):
    return [
        solid(disc(0, 0, 46.5), rim, cast=False),
        circle(0, 0, 38, ball(face), stroke=dark(rim, 0.5), stroke_width=2, filter=bevel(-3, 0, 0.4)),
    ]


def timer():
    return [dial(GOLD, CREAM), [put(line("M0-35V-30", WOOD, 3), rotate=hour * 30) for hour in range(12)]]


def reversed_timer():
    head = solid(polygon([(46, 0), (24, -17), (24, 17)], 2), PINK, 2, 2, cast=False)
    return [dial(SILVER, dark(VIOLET, 0.5)), head, put(head, flip=True)]


def hourglass():
    """An overlay, which turns over on every tick."""
    bulbs = "M-15-24H15C15-8 4-6 4 0S15 8 15 24H-15C-15 8-4 6-4 0S-15-8-15-24Z"
    return [
        solid(bulbs, light(ICE, 0.4), 1.8, 0, cast=False),
        path("M-11-15H11Q7-7 1.5-3V3Q7 7 11 15V23H-11V15Q-7 7-1.5 3V-3Q-7-7-11-15Z", RED),
        [solid(box(-19, y, 38, 7, 3.5), light(WOOD, 0.15), 1.5, 1.2, cast=False) for y in (-30, 23)],
    ]


def whirl(colour=WHITE, arms=4):
    arm = path("M0 0C-16-12-12-42 20-44C-2-36-8-14 0 0Z", colour)
    return [put(arm, rotate=360 * index / arms) for index in range(arms)]


def tornado():
    """The ball, which spins under one of the three marks."""
    colour = "#2E7F94"
    return [
        circle(0, 0, 49, dark(colour, 0.55)),
        circle(0, 0, 46.5, radial(dark(colour, 0.55), colour, light(colour, 0.25))),
        put(whirl(light(ICE, 0.5), 6), size=96, opacity=0.85),
    ]


def tornado_shape(shape):
    """An overlay: the "circle", "cross" or "line" of bubbles that a tornado stirs."""
    tracks = {"circle": disc(0, 0, 20), "cross": "M-14-24L14 24M14-24L-14 24", "line": "M-28 0H28"}
    return [tube(tracks[shape], GOLD, 9, 3), glass()]


def wheel():
    spokes = "".join(polyline([(0, 0), polar(40, angle)]) for angle in range(30, 390, 60))
    return [
        solid(star(50, 38, 12, 4), GOLD, 1.5, 2, cast=False),
        circle(0, 0, 33, radial(dark(WOOD, 0.2), dark(WOOD, 0.55)), stroke=dark(GOLD, 0.55), stroke_width=2),
        inside(line(spokes, light(WOOD, 0.15), 5), radius=32),
        put([curved_arrow(angle, angle - 95, CREAM, 34, 10) for angle in (70, 250)], size=66),
        circle(0, 0, 9, ball(GOLD), stroke=dark(GOLD, 0.55), stroke_width=2),
    ]


# Living things


def captive():
    """A pandora in its glass prison: the goal of every level."""
    return [
        circle(0, 0, 47, radial(light(TEAL, 0.6), dark(TEAL, 0.2), NIGHT)),
        put(pandora("#FFE680", halo=False), 0, 1, 88),
        group(glass(), opacity=0.55),
        # Not gold, which would be lost among orange marbles.
        circle(0, 0, 45.5, "none", stroke=light(TEAL, 0.2), stroke_width=9),
        circle(0, 0, 45.5, "none", stroke=WHITE, stroke_width=4.5),
        [sparkle(*polar(45, angle), 13) for angle in (135, 315)],
    ]


def ladybug(spread=0):
    """Head up; spread opens its wing cases by that many degrees."""
    case = [
        solid("M0-20C34-26 42 34 0 42Z", RED, 2.2, 3, ball(RED), cast=False),
        [circle(x, y, r, INK) for x, y, r in ((13, -6, 6), (20, 13, 5), (9, 26, 5))],
    ]
    side = [
        line("M20-10L38-20M24 8H42M20 24L35 36M6-34Q10-46 19-45", CREAM, 8, opacity=0.85),
        line("M20-10L38-20M24 8H42M20 24L35 36M6-34Q10-46 19-45", INK, 4),
    ]
    opened = group(case, transform=f"rotate({-spread} 0 -20)")
    return [
        side,
        put(side, flip=True),
        ellipse(0, 10, 32 - spread / 2, 35, INK, stroke=CREAM, stroke_width=4),
        circle(0, -24, 17, ball(IRON), stroke=INK, stroke_width=2),
        opened,
        put(opened, flip=True),
        [[circle(x, -30, 5, WHITE), circle(x, -31, 2.4, INK)] for x in (-8, 8)],
    ]


def wings():
    wing = ellipse(25, 4, 24, 11, linear((0, WHITE, 0.9), (1, ICE, 0.6)), 16, stroke=WHITE, stroke_width=1.2)
    return [wing, put(wing, flip=True)]


def firefly():
    return [
        glow(0, 8, 44, "#F6FF8A"),
        ellipse(0, 14, 17, 22, radial(WHITE, "#F6FF8A", YELLOW), stroke=dark(YELLOW, 0.45), stroke_width=3),
        put(wings(), 0, -12, 92),
        ellipse(0, -12, 11, 10, IRON),
        circle(0, -26, 11, ball(IRON)),
        line("M-4-34Q-8-45-16-44M4-34Q8-45 16-44", INK, 3),
        [circle(x, -28, 3.4, WHITE) for x in (-5, 5)],
    ]


def web():
    """An overlay, whose threads reach a little beyond the bubble to meet its neighbours'."""
    angles = range(0, 360, 30)
    threads = "".join(polyline([(0, 0), polar(49, angle)]) for angle in angles[1::2])
    threads += "".join(
        "M%.1f %.1fQ%.1f %.1f %.1f %.1f"
        % (*polar(radius, angle - 30), *polar(radius * 0.72, angle), *polar(radius, angle + 30))
        for radius in (17, 32, 47)
        for angle in angles[::2]
    )
    return [circle(0, 0, 44, INK, opacity=0.2), line(threads, INK, 4.6, opacity=0.4), line(threads, WHITE, 2.4)]


def spider_body(number, generator=False):
    """Head down. The generator, which breeds, carries eggs on its back."""
    colour = BUBBLE_LOOKS[number][0]
    eggs = [
        circle(x, y, 8, ball(CREAM), stroke=dark(colour, 0.6), stroke_width=2)
        for x, y in ((0, -30), (-15, -17), (15, -17), (0, -6))
    ]
    return [
        ellipse(0, -14, 35, 32, ball(colour), stroke=INK, stroke_width=6),
        eggs if generator else line("M-18-24L0-14L18-24M-14-8L0 0L14-8", light(colour, 0.7), 5),
        line("M-9 38L-6 47M9 38L6 47", CREAM, 5),
        ellipse(0, 22, 24, 19, ball(IRON), stroke=INK, stroke_width=4),
        [[circle(x, 22, 9, WHITE), circle(x * 0.85, 24, 4.4, INK)] for x in (-10, 10)],
    ]


def spider(number, generator=False):
    """The whole animal at rest. On the field it is put together from a body and moving legs."""
    legs = line("M0 0L26-24L34-44M0 0L34-8L47-20M0 0L34 10L46 26M0 0L22 26L26 45", INK, 4.5)
    return [legs, put(legs, flip=True), put(spider_body(number, generator), size=70 if generator else 58)]


# Boosters on a bubble


def bomb_shot():
    band = line("M-46 4Q0 30 46 4", GOLD, 9)
    return [put(marble(IRON, band, solid(star(19, 9, y=14), YELLOW, 1.5, 1.5)), -1, 2, 95), fuse()]


def lightning_shot():
    ring = [spark(jagged(polar(43, a), polar(43, a + 60), random.Random(a), 4, 5), SKY, 2.4) for a in range(0, 360, 60)]
    return [ring, glow(0, 0, 40, WHITE, 0.7), put(solid(BOLT, YELLOW, 3.5, 3), size=84)]


def fire_shot():
    """An overlay in a box of 100 units, of which the bubble takes the middle 70."""
    tongue = put(path(FLAME, linear(RED, ORANGE, YELLOW)), 0, -38, 25)
    return [
        circle(0, 0, 48, radial((0.4, ORANGE, 0), (0.7, ORANGE, 0.9), (1, RED, 0))),
        [put(tongue, rotate=angle) for angle in range(0, 360, 30)],
        circle(0, 0, 31, "none", stroke=light(YELLOW, 0.5), stroke_width=3.5),
    ]


def spectrum_shot():
    return marble(VIOLET, put(boosters.spectrum(), size=102))


def stopped():
    """An overlay for a timer that no longer runs."""
    bars = [rect(x, -22, 15, 44, WHITE, 4) for x in (-20, 5)]
    return [circle(0, 0, 48, ICE, opacity=0.45), put([solid(disc(0, 0, 44), RED, 5), bars], 19, 19, 56)]


def protection():
    """An overlay in a box of 100 units, of which the pandora takes the middle 80."""
    return [
        circle(0, 0, 48, radial((0.6, SKY, 0), (0.9, SKY, 0.75), (1, WHITE, 0.95))),
        put(boosters.shield(BLUE, sparkle(0, 0, 26)), 25, 26, 42),
    ]


def portraits():
    """{kind: object}, each as it looks on the field."""
    return {
        **{name: bubble(number) for number, name in COLOUR_NAMES.items()},
        "pandora": captive(),
        "stone": stone(),
        "double_stone": double_stone(),
        "stone_row": stone_row(),
        "stone_bomb": stone_bomb(),
        "double_stone_bomb": [stone_bomb(DARK_STONE), chains()],
        "ice": [bubble(4), ice()],
        "double_ice": [bubble(3), double_ice()],
        "ice_bomb": ice_bomb(),
        "double_ice_bomb": [ice_bomb(DEEP_ICE, 12), frost_glow()],
        "radius_bomb": radius_bomb(),
        "row_bomb": row_bomb(),
        "black_bomb": black_bomb(),
        "lightning": lightning(),
        "minus_five": minus_five(),
        "rubber": rubber(),
        "germ": germ(),
        "blot": [bubble(5), blot()],
        "absorbing": [absorbing(), absorbing_tint(0)],
        "chaotic": chaotic(),
        "double": [bubble(1), half(4), seam()],
        "ghost": ghost(),
        "solid_ghost": [bubble(3), ghost_glint()],
        "shield": shield(),
        "electric": [bubble(1), electric()],
        "fog": [bubble(2), fog()],
        "timer": [timer(), hourglass()],
        "reversed_timer": [reversed_timer(), hourglass()],
        **{f"tornado_{shape}": [tornado(), tornado_shape(shape)] for shape in ("circle", "cross", "line")},
        "wheel": wheel(),
        "ladybug": [bubble(2), put(ladybug(), size=76, rotate=25)],
        "firefly": [bubble(3), put(firefly(), size=78)],
        "web": [bubble(1), web()],
        "spider": [bubble(4), web(), spider(4)],
        "generator_spider": [bubble(2), web(), spider(2, True)],
    }
