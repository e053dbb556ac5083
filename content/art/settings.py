"""The settings window: sound icons, the two ways to aim, and the feedback sign."""

import random

from art.level_messages import glove
from kit.objects import bubble, pandora
from kit.palette import BLUE, CREAM, GOLD, NIGHT, RED, SAND, STONE, VIOLET, WHITE, WOOD, YELLOW, dark, light, mix
from kit.shading import glow, solid, sparkle, tube
from kit.surfaces import wood
from kit.ornaments import plate
from kit.svg import box, circle, clip, desaturate, disc, group, icon, line, linear, path, polygon, put, rect, svg

ICON = 72
PANEL = 330, 270
LAUNCHER = 165, 218
TARGET = 243, 96


def notes(colour):
    beam = polygon([(-19, -32), (36, -43), (36, -22), (-19, -11)], 3)
    stems = box(-19, -28, 10, 54) + box(26, -36, 10, 52)
    return solid(beam + stems + disc(-26, 27, 17, 14) + disc(19, 17, 17, 14), colour, 2.5, 3)


def loudspeaker(colour, sounding):
    horn = polygon([(-43, -16), (-22, -16), (6, -40), (6, 40), (-22, 16), (-43, 16)], 6)
    waves = [tube(arc, GOLD, 7, 2) for arc in ("M18-14Q27 0 18 14", "M29-29Q50 0 29 29")]
    return put([solid(horn, colour, 2.5, 3), sounding and waves], 0 if sounding else 16)


def silenced(emblem):
    return icon(ICON, put(emblem, size=88), tube("M-32-34L32 34", RED, 9, 2))


def hanging_bubbles():
    chance = random.Random(4)
    rows = [
        put(bubble(chance.choice((1, 2, 3, 5))), 27 + 36 * column + 18 * (row % 2), 34 + 31 * row, 36)
        for row, columns in enumerate((range(-1, 9), range(-1, 9), (0, 1, 2, 4, 5, 7, 8)))
        for column in columns
    ]
    return [rows, put(pandora(halo=False), 135, 96, 46), glow(*TARGET, 30, YELLOW, 0.8)]


def line_of_aim():
    (x, y), (target_x, target_y) = LAUNCHER, TARGET
    dots = [circle(x + (target_x - x) * step / 9, y + (target_y - y) * step / 9, 4, CREAM) for step in range(2, 10)]
    return [dots, tube(disc(x, y, 26), GOLD, 6, 2), put(bubble(4), x, y, 42)]


def ripples(x, y):
    return [line(disc(x, y, radius), light(YELLOW), width) for radius, width in ((12, 4), (20, 2))]


def pointing():
    """The finger lies on the line of aim."""
    return [ripples(226, 123), put(glove(), 226, 123, 52, -22)]


def sliding():
    """The finger slides to and fro, away from the line."""
    track = "M34 158Q80 142 126 158M46 144L34 158L51 165M114 144L126 158L109 165"
    return [tube(track, YELLOW, 6, 2), put(glove(), 80, 150, 50, -8)]


def aiming_panel(gesture, selected):
    width, height = PANEL
    window = box(17, 15, width - 34, height - 34, 16)
    sky = rect(0, 0, width, height, linear(mix(NIGHT, VIOLET, 0.35), mix(NIGHT, BLUE, 0.55)))
    scene = group(sky, hanging_bubbles(), line_of_aim(), gesture, clip_path=clip(path(window)))
    frame = solid(box(7, 5, width - 14, height - 14, 24), GOLD if selected else light(WOOD, 0.15), 2, 3)
    if not selected:
        return svg(width, height, frame, group(scene, filter=desaturate(0.25)), path(window, SAND, opacity=0.3))
    return svg(width, height, frame, scene, line(window, dark(GOLD, 0.4), 2), sparkle(24, 20, 16, WHITE))


def rope():
    """Its strands twist down to a ring, from which the sign hangs."""
    strands = [solid(f"M8 {y + 9}Q8 {y} 22 {y - 3}Q24 {y + 9} 8 {y + 16}Z", SAND, 1, 1, cast=False) for y in range(-6, 366, 11)]
    return svg(30, 400, rect(9, 0, 12, 372, dark(SAND, 0.4)), strands, tube(disc(15, 384, 9, 11), GOLD, 4.5, 1.5))


def sign():
    """Drawn lying down; it hangs from its right end."""
    face = solid(box(14, 15, 220, 56, 12), CREAM, 1, 1.5, cast=False)
    return svg(256, 88, wood(4, 5, 246, 76, 18), face)


def build(out):
    pictures = {
        "music_on": icon(ICON, notes(VIOLET), sparkle(-34, -26, 12, YELLOW)),
        "music_off": silenced(notes(STONE)),
        "effects_on": icon(ICON, loudspeaker(BLUE, True)),
        "effects_off": silenced(loudspeaker(STONE, False)),
        "movement_type_bg": svg(330, 78, plate(5, 4, 320, 60, dark(VIOLET, 0.45))),
        "feedback_rope": rope(),
        "feedback_label": sign(),
    }
    for name, gesture in (("exact", pointing()), ("offset", sliding())):
        pictures[f"movement_{name}_normal"] = aiming_panel(gesture, False)
        pictures[f"movement_{name}_pressed"] = aiming_panel(gesture, True)
    for name, picture in pictures.items():
        out.picture(f"Dialogs/Settings/{name}.png", picture)
