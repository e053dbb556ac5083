"""What stands on the map's road: obelisks with their flames and keys, and the event's chests."""

import math

from kit.objects import key, pandora
from kit.palette import BLUE, CREAM, GOLD, ORANGE, PINK, RED, SILVER, TEAL, VIOLET, WHITE, YELLOW, dark, light
from kit.shading import gem, glow, ground_shadow, solid, sparkle
from kit.svg import (
    box,
    circle,
    element,
    ellipse,
    group,
    icon,
    line,
    linear,
    path,
    polar,
    polygon,
    put,
    shadow,
    star,
    svg,
)

OBELISK_SIZE = 84
FLAME_FRAMES = 5
PANDORA_FRAMES = 20
CARVED_STONE = "#CFC6D6"
# The wood, metal and jewel of the first, second and third chest.
CHEST_LOOKS = (dark(BLUE, 0.1), SILVER, TEAL), (PINK, SILVER, VIOLET), (RED, GOLD, BLUE)


def obelisk():
    """The game writes the level's number at the centre and lights the bowl from above."""
    return [
        ground_shadow(44, 77, 40, 7, 0.6),
        solid(box(11, 69, 62, 10, 4), dark(CARVED_STONE, 0.15), 1.2, 1.4, cast=False),
        solid(
            polygon([(19, 70), (29, 20), (36, 13), (48, 13), (55, 20), (65, 70)], 3),
            CARVED_STONE,
            1.2,
            1.6,
            cast=False,
        ),
        path(
            polygon([(54, 70), (48, 21), (45, 13), (48, 13), (55, 20), (65, 70)]),
            dark(CARVED_STONE, 0.5),
            opacity=0.3,
        ),
        line("M29 21H55", dark(CARVED_STONE, 0.3), 1),
        [path(star(4.2, 2, 4, 0.5, x, 63), dark(TEAL, 0.15)) for x in (31, 42, 53)],
        solid(box(16, 28, 52, 28, 9), GOLD, 1, 1, cast=False),
        path(box(18.5, 30.5, 47, 23, 7), linear(dark(VIOLET, 0.7), dark(VIOLET, 0.4))),
        solid("M29 6Q31 15 42 15Q53 15 55 6Z", GOLD, 1.1, 1.2, cast=False),
        ellipse(42, 6, 13, 3.2, dark(GOLD, 0.6), stroke=light(GOLD, 0.3), stroke_width=1.8),
    ]


def digit(number):
    """The game sets digits 8 pixels apart and then enlarges them, so they are narrow and tall."""
    font = {"font_family": "Roboto Condensed", "font_weight": 700, "font_size": 16, "text_anchor": "middle"}
    return svg(10, 16, element("text", str(number), x=5, y=14, fill=WHITE, **font))


def flame(phase):
    """Burns upwards from the origin."""
    turn = 2 * math.pi * phase

    def tongue(width, height, lag):
        lean = width * 0.45 * math.sin(turn + lag)
        top = -height * (1 + 0.12 * math.cos(2 * turn + lag))
        return (
            f"M0 0C{-width * 1.5} 0 {-width - lean} {top * 0.5} {lean} {top}"
            f"C{width * 0.4 - lean} {top * 0.6} {width * 1.7} 0 0 0Z"
        )

    return [
        glow(0, -7, 16, ORANGE, 0.75),
        [put(path(tongue(4.5, 13, side * 2), "#F4581F"), side * 4, 0, rotate=side * 14) for side in (-1, 1)],
        path(tongue(8, 20, 0), linear("#F4581F", ORANGE)),
        path(tongue(5.5, 14, 0.8), linear(light(ORANGE, 0.2), YELLOW)),
        path(tongue(3, 7.5, 1.6), CREAM),
        circle(5 * math.sin(turn * 2), -15 - 9 * phase, 1.1 - 0.6 * phase, YELLOW),
    ]


def guiding_pandora(phase):
    motes = [sparkle(*polar(41, 120 * (index + phase)), 7, YELLOW) for index in range(3)]
    mood = "joy" if 0.8 <= phase < 0.95 else "happy"
    return icon(
        108,
        glow(0, 0, 50, WHITE, 0.7),
        put(pandora(mood=mood, flap=math.sin(4 * math.pi * phase)), size=88),
        motes,
    )


def closed_chest(colour, metal, jewel):
    """An object."""
    straps = [
        solid(f"M{x} 34V-8Q{x} -22 {x * 0.9} -29h8Q{x + 8} -22 {x + 8} -8V34Z", metal, 0.9, 1, cast=False)
        for x in (-29, 21)
    ]
    return [
        solid(polygon([(-38, 0), (38, 0), (35, 34), (-35, 34)], 3), dark(colour, 0.12), 1.4, 1.5),
        solid("M-39 0V-8Q-39-28-22-28H22Q39-28 39-8V0Z", colour, 1.4, 2.5),
        line("M-36 13H36M-35 24H35M-37-10H37M-34-20H34", dark(colour, 0.45), 0.9, opacity=0.7),
        straps,
        solid(box(-41, -3, 82, 7, 3), metal, 1, 1.2),
        solid("M-10-8H10V8Q10 17 0 20Q-10 17-10 8Z", metal, 1, 1.2),
        put(gem(jewel), 0, 4, 14),
        sparkle(-31, -22, 9),
    ]


def timer_ribbon():
    """Its band lies below the centre, where the game writes the countdown."""
    tail = solid(polygon([(4, 50), (50, 50), (50, 98), (4, 98), (18, 74)], 3), dark(RED, 0.35), 2, 2)
    return svg(
        290,
        104,
        tail,
        put(tail, 290, flip=True),
        solid(box(28, 40, 234, 56, 10), dark(RED, 0.15), 2, 2),
        line("M36 44H254M36 92H254", GOLD, 2),
    )


def build(out):
    stout_key = group(key(light(GOLD, 0.15)), transform="scale(1.2 1)")
    frames = {
        "obelisk": svg(OBELISK_SIZE, OBELISK_SIZE, obelisk()),
        "small_key": icon(80, put(group(stout_key, filter=shadow(2, 0, 1, 0.9)), size=92, rotate=12)),
        **{f"obelisk_number_{number}": digit(number) for number in range(10)},
        **{
            f"obelisk_fire_{index:02}": svg(32, 52, put(flame(index / FLAME_FRAMES), 16, 28))
            for index in range(FLAME_FRAMES)
        },
        **{f"pandora_{index:02}": guiding_pandora(index / PANDORA_FRAMES) for index in range(PANDORA_FRAMES)},
    }
    for name, picture in frames.items():
        out.frame("Menu/items.plist", f"map_{name}.png", picture, halve=False)

    # The map scales to the screen and not by the content scale, so the chest comes at both sizes.
    for index, look in enumerate(CHEST_LOOKS):
        chest = [glow(0, 0, 50, light(YELLOW), 0.9), closed_chest(*look)]
        out.picture(f"ui/chest_map_{index}.png", svg(200, 210, put(chest, 100, 100, 196)), halve=True)
    out.picture("ui/timer_ribbon.png", timer_ribbon(), halve=True)
