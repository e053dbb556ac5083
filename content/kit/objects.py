"""The things that appear all over the game. Each is drawn about the origin in a box of 100 units."""

from kit.palette import (
    BLUE,
    CREAM,
    CRYSTAL,
    GOLD,
    GREEN,
    ICE,
    INK,
    ORANGE,
    PINK,
    RED,
    SILVER,
    VIOLET,
    WHITE,
    WOOD,
    YELLOW,
    dark,
    light,
    mix,
)
from kit.shading import ball, gloss, glow, marble, solid, sparkle, tube
from kit.svg import (
    bevel,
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
    shadow,
    star,
)

HEART = "M0 42C-14 31-44 12-44-14C-44-40-10-46 0-21C10-46 44-40 44-14C44 12 14 31 0 42Z"
DROP = "M0-46C10-26 32-8 32 14A32 31 0 0 1-32 14C-32-8-10-26 0-46Z"
BOLT = polygon([(-4, -46), (26, -46), (9, -12), (31, -12), (-16, 48), (-4, 8), (-27, 8)], 2)
SHIELD = "M0-44Q18-32 38-32C40 6 28 32 0 46C-28 32-40 6-38-32Q-18-32 0-44Z"
ARROW = polygon([(-40, -15), (2, -15), (2, -38), (44, 0), (2, 38), (2, 15), (-40, 15)], 6)
FLAME = "M2-48C6-30 20-26 24-10C28-14 29-20 28-25C44-2 40 44 0 44C-36 44-42 8-24-16C-23-8-20-5-17-4C-20-22-12-38 2-48Z"
LEAF_SHAPE = "M-34 36C-48-14-8-40 38-38C44 8 16 46-24 34L-34 44L-40 40Z"
SUN = disc(0, 0, 25) + "".join(
    polygon([polar(31, angle - 14), polar(49, angle), polar(31, angle + 14)], 2)
    for angle in range(0, 360, 45)
)

# The game's colour numbers, each with a symbol for players who cannot tell the colours apart.
BUBBLE_LOOKS = {
    1: (BLUE, DROP),
    2: (GREEN, LEAF_SHAPE),
    3: (VIOLET, star(50, 24)),
    4: (RED, HEART),
    5: (ORANGE, SUN),
}


def bubble(number, symbol_opacity=1.0):
    colour, symbol = BUBBLE_LOOKS[number]
    embossed = solid(
        symbol, colour, rim=2, depth=4, fill=linear(light(colour, 0.8), light(colour, 0.4)), cast=False
    )
    return marble(colour, put(embossed, 0, 2, 58, opacity=symbol_opacity))


def coin(colour=GOLD):
    edge = dark(colour, 0.55)
    return group(
        path(disc(1.5, 3, 43), dark(colour, 0.3), stroke=edge, stroke_width=4.5),
        solid(disc(-1, -1.5, 42), colour, rim=1.5, cast=False),
        circle(
            -1,
            -1.5,
            32,
            linear(dark(colour, 0.16), light(colour, 0.1), end=(0.6, 1)),
            filter=bevel(-2, 0.6, 0.6, edge),
        ),
        solid(star(27, 13.5, rounding=4, x=-1), light(colour, 0.3), rim=0.9, depth=1.8),
        sparkle(-26, -27, 15),
    )


def flat_coin(colour=GOLD):
    """A coin lying down, for stacks and heaps; the next one up lies 13 units higher."""
    edge = dark(colour, 0.55)
    side = linear(dark(colour, 0.1), light(colour, 0.3), dark(colour, 0.2), dark(colour, 0.38), end=(1, 0))
    return group(
        path("M-44-6A44 19 0 0 1 44-6V7A44 19 0 0 1-44 7Z", side, stroke=edge, stroke_width=3.5),
        ellipse(0, -6, 42.5, 17.5, linear(light(colour, 0.55), colour, end=(1, 1))),
        ellipse(0, -6, 31, 11.5, dark(colour, 0.08), stroke=dark(colour, 0.28), stroke_width=1.8),
        path(star(22, 11), light(colour, 0.5), transform="translate(0 -6) scale(1 .4)"),
    )


def crystal(colour=CRYSTAL):
    left, right, tip = (-45, -12), (45, -12), (0, 44)
    facets = [
        ([left, (-25, -37), (-20, -12)], light(colour, 0.55)),
        ([(-25, -37), (0, -37), (-20, -12)], light(colour, 0.8)),
        ([(0, -37), (20, -12), (-20, -12)], light(colour, 0.45)),
        ([(0, -37), (25, -37), (20, -12)], light(colour, 0.2)),
        ([(25, -37), right, (20, -12)], dark(colour, 0.1)),
        ([left, (-20, -12), tip], colour),
        ([(-20, -12), (20, -12), tip], linear(dark(colour, 0.08), light(colour, 0.4))),
        ([(20, -12), right, tip], dark(colour, 0.33)),
    ]
    edge = dark(colour, 0.58)
    return group(
        path(polygon([left, (-25, -37), (25, -37), right, tip]), edge, stroke=edge, stroke_width=6.5),
        [path(polygon(points), fill, stroke=light(colour, 0.6), stroke_width=0.7) for points, fill in facets],
        sparkle(-21, -24, 19),
    )


def key(colour=GOLD, jewel=RED):
    """Upright, with its bow at the top."""
    bow = disc(0, -34, 11) + disc(-13, -22, 11) + disc(13, -22, 11) + disc(0, -21, 15)
    shaft = box(-5, -10, 10, 55, 4) + box(0, 21, 20, 8, 2.5) + box(0, 34, 20, 8, 2.5) + box(0, 24, 13, 14)
    return group(
        solid(shaft, colour, rim=2.2, depth=1.8),
        solid(bow, colour, rim=2.2, depth=2),
        solid(box(-10, -6, 20, 7, 3.5), colour, rim=1.6, depth=1.4, cast=False),
        circle(0, -24, 8, ball(jewel), stroke=dark(colour, 0.5), stroke_width=1.8),
        circle(-2.5, -27, 2.2, WHITE, opacity=0.9),
    )


def heart(colour=RED):
    return group(solid(HEART, colour, depth=4, fill=ball(colour)), gloss(-23, -20, 13, 8, -35))


def gold_star(colour=GOLD):
    return group(solid(star(49, 26, rounding=8, y=3), colour, depth=4), gloss(-7, -9, 12, 7, -35, 0.7))


def life_glass(level=0.75, colour=RED):
    """A life: a round glass flask of red liquid, filled to a level from 0 to 1."""
    flask = "M-10-36V-22A35 35 0 1 0 10-22V-36Z"
    surface = 43 - 62 * level
    liquid = [
        rect(
            -36,
            surface,
            72,
            50 - surface,
            radial(
                light(colour, 0.25), colour, dark(colour, 0.45), centre=(-4, 18), radius=38, absolute=True
            ),
        ),
        ellipse(0, surface, 32, 4, light(colour, 0.4)),
        level > 0.55 and put(path(HEART, light(colour, 0.8)), 0, 20, 32),
        level > 0.55 and [circle(x, y, r, WHITE, opacity=0.55) for x, y, r in ((20, 12, 2.6), (16, 29, 1.8))],
    ]
    return group(
        solid(box(-9, -47, 18, 16, 4), light(WOOD, 0.25), rim=1.8, depth=1.5, cast=False),
        path(
            flask, radial((0.5, light(ICE, 0.6), 0.6), (1, ICE, 0.95)), stroke=dark(ICE, 0.55), stroke_width=3
        ),
        level > 0 and group(liquid, clip_path=clip(circle(0, 11.5, 31))),
        solid(box(-15, -37, 30, 8, 4), GOLD, rim=1.6, depth=1.4, cast=False),
        line("M-26 6A27 27 0 0 1-13-12", WHITE, 5, opacity=0.85),
        circle(-26, 16, 2.4, WHITE, opacity=0.75),
        line("M27 22A29 29 0 0 1 11 38", WHITE, 2, opacity=0.45),
    )


def flame(colour=ORANGE):
    return group(
        path(FLAME, linear(mix(colour, RED, 0.7), colour), stroke=dark(colour, 0.4), stroke_width=2.5),
        put(path(FLAME, linear(light(colour, 0.15), YELLOW)), 0, 13, 66, flip=True),
        put(path(DROP, CREAM), 0, 26, 34),
    )


def padlock(colour=GOLD):
    return group(
        tube("M-19 0V-18A19 19 0 0 1 19-18V0", SILVER, 10),
        solid(box(-33, -8, 66, 50, 11), colour, depth=3),
        path(disc(0, 11, 7.5) + polygon([(-3, 12), (3, 12), (6, 31), (-6, 31)], 2), dark(colour, 0.68)),
    )


def clock(colour=GOLD, span=None):
    """With a span, from 1 to 11, the face is lit from twelve round to that hour, where the hands stand: so
    many hours."""
    if span:
        end = polar(29, 30 * span, 0, 4)
        hand = polar(16, 30 * span, 0, 4)
        hands = f"M0-20V4L{hand[0]:.2f} {hand[1]:.2f}"
        lit = path(f"M0 4V-25A29 29 0 {int(span > 6)} 1 {end[0]:.2f} {end[1]:.2f}Z", light(GREEN, 0.25), opacity=0.85)
    else:
        hands, lit = "M0-14V4L13 12", None
    return group(
        solid(box(-9, -47, 18, 12, 4), colour, rim=2, depth=1.5),
        solid(disc(0, 4, 40), colour),
        circle(0, 4, 31, CREAM, stroke=dark(colour, 0.45), stroke_width=2, filter=bevel(-2.5, 0, 0.3)),
        lit,
        [put(line("M0-26V-22", WOOD, 2.6), 0, 4, rotate=hour * 30) for hour in range(12)],
        line(hands, INK, 4.5),
        circle(0, 4, 4, RED),
    )


def gear(colour):
    teeth = [
        polar(radius, angle + turn)
        for angle in range(0, 360, 45)
        for radius, turn in ((33, -15), (45, -9), (45, 9), (33, 15))
    ]
    return solid(polygon(teeth, 3) + disc(0, 0, 14), colour, rim=3.5, fill_rule="evenodd")


def tick(colour):
    return tube("M-32 2L-10 26L33-28", colour, 19, rim=3.5)


def cross(colour):
    return tube("M-26-26L26 26M26-26L-26 26", colour, 21, rim=3.5)


def plus(colour):
    return tube("M-31 0H31M0-31V31", colour, 22, rim=3.5)


def arrow(colour):
    """Pointing right."""
    return solid(ARROW, colour, rim=3, depth=3)


def infinity(colour):
    return tube("M0 0C12-22 38-22 38 0S12 22 0 0S-38-22-38 0S-12 22 0 0Z", colour, 11, rim=3)


def face(mood="happy"):
    """A spirit's face for a head 70 units wide: "happy", "joy", "sad", "asleep" or "surprised"."""
    if mood in ("joy", "asleep"):
        bend = -9 if mood == "joy" else 7
        eyes = [line(f"M{x - 6} 0q6 {bend} 12 0", INK, 3.2) for x in (-13, 13)]
    else:
        iris = linear(INK, INK, "#6A47B8")
        eyes = [
            [ellipse(x, -2, 6, 8, iris), circle(x - 1.8, -5.2, 2.6, WHITE), circle(x + 2.2, 1.6, 1.2, WHITE)]
            for x in (-13, 13)
        ]
    grin = "M-7 9Q0 11 7 9C7 20-7 20-7 9Z"
    mouths = {
        "happy": [path(grin, "#7A1F3A"), ellipse(0, 15, 3.8, 2.1, PINK)],
        "joy": put([path(grin, "#7A1F3A"), ellipse(0, 15, 3.8, 2.1, PINK)], 0, -5, 135),
        "sad": [line("M-5 15Q0 10 5 15", INK, 2.4), line("M-20-11L-10-15M20-11L10-15", INK, 2)],
        "asleep": line("M-3 12Q0 14 3 12", INK, 2.2),
        "surprised": ellipse(0, 14, 4, 5, "#7A1F3A"),
    }
    return group([ellipse(x, 9, 6, 3.8, PINK, opacity=0.6) for x in (-22, 22)], eyes, mouths[mood])


def pandora(colour="#FFD75E", mood="happy", flap=0.0, halo=True):
    """The spirit that the player sets free. flap, from -1 to 1, moves its wings."""
    wing = path(
        "M0 0C2-17 17-24 22-19C25-13 20-6 15-4C20 0 14 9 0 0Z",
        linear(WHITE, light(ICE, 0.3)),
        stroke=dark(ICE, 0.25),
        stroke_width=1.6,
        opacity=0.95,
    )
    figure = "M-31 7C-31-12-19-21-8-25C-2-28 0-34-3-41C8-39 14-32 13-23C24-18 31-8 31 7C31 27 17 37 0 37S-31 27-31 7Z"
    lit = radial(
        (0, WHITE),
        (0.4, light(colour, 0.55)),
        (0.85, colour),
        (1, dark(colour, 0.1)),
        centre=(0.42, 0.48),
        radius=0.62,
    )
    return group(
        halo and glow(0, 2, 50, light(colour, 0.3)),
        [put(wing, side * 24, 2, 94, side * (20 * flap - 2), flip=side < 0) for side in (-1, 1)],
        path(figure, lit, stroke=dark(colour, 0.35), stroke_width=2.2),
        gloss(-15, -11, 9, 4.5, -40),
        put(face(mood), 0, 8, 88),
    )


def with_shadow(*parts):
    """Lifts an object off the surface behind it, and shrinks it to keep the shadow inside its box."""
    return put(group(parts, filter=shadow()), 0, -1.5, 90)
