"""What windows are made of. Each fills the box (x, y, width, height), in pixels."""

from kit.palette import CREAM, GOLD, INK, PARCHMENT, PARCHMENT_DARK, WHITE, WOOD, WOOD_DARK, dark, light, mix
from kit.shading import gem, solid, tube
from kit.svg import bevel, blur, box, clip, disc, grain, group, line, linear, path, put, rect, shadow


def parchment(x, y, width, height, radius=12):
    """Calm in the middle, so that it can be stretched and written on; browned towards the edge."""
    outline = box(x, y, width, height, radius)
    paper = linear(light(PARCHMENT, 0.2), PARCHMENT, mix(PARCHMENT, PARCHMENT_DARK, 0.75))
    return group(
        path(outline, paper, filter=grain("#C79A52", 0.07, "0.035")),
        line(outline, "#D09B4C", 22, opacity=0.5, filter=blur(11)),
        clip_path=clip(path(outline)),
    )


def wood(x, y, width, height, radius=12, colour=WOOD):
    """A plank with its grain running across."""
    outline = box(x, y, width, height, radius)
    edge = dark(colour, 0.55)
    face = path(outline, linear(light(colour, 0.14), colour, dark(colour, 0.2)))
    return group(
        path(outline, edge, stroke=edge, stroke_width=4),
        group(group(face, filter=grain(edge, 0.35, "0.008 0.28")), filter=bevel(3, 0.35, 0.5, edge)),
    )


def gold_trim(x, y, width, height, radius=12, thickness=4):
    return tube(box(x, y, width, height, radius), GOLD, thickness, rim=1.2, cast=False)


def wood_frame(x, y, width, height, thickness=22, radius=30):
    """A window: parchment in a wooden frame with gold trim. Its shadow needs 10 pixels around it."""
    inner = (
        x + thickness,
        y + thickness,
        width - 2 * thickness,
        height - 2 * thickness,
        max(6, radius - thickness / 1.6),
    )
    groove = thickness * 0.42
    carving = x + groove, y + groove, width - 2 * groove, height - 2 * groove, radius - groove * 0.7
    return group(
        rect(x, y, width, height, WOOD_DARK, radius, filter=shadow(3.5, 0, 3, 0.55)),
        wood(x, y, width, height, radius),
        line(box(*carving), light(WOOD, 0.3), 1.5, opacity=0.6, transform="translate(.6 1.4)"),
        line(box(*carving), WOOD_DARK, 2, opacity=0.8),
        parchment(*inner),
        group(
            line(box(*inner), WOOD_DARK, 9, opacity=0.5, filter=blur(3)), clip_path=clip(path(box(*inner)))
        ),
        gold_trim(*inner),
    )


def well(x, y, width, height, radius=14, colour=PARCHMENT_DARK):
    """A hollow pressed into a surface, to hold a list, a number or a prize."""
    outline = box(x, y, width, height, radius)
    edge = dark(colour, 0.45)
    return group(
        path(outline, CREAM, opacity=0.7, transform="translate(0 1.5)"),
        path(outline, linear(dark(colour, 0.06), colour), filter=bevel(-3, 0, 0.55, edge)),
        line(outline, edge, 1.2, opacity=0.55),
    )


def card(x, y, width, height, radius=14, colour=CREAM, edge="#C8964B"):
    """A light tile raised from the parchment. Its shadow needs 5 pixels around it."""
    face = linear(colour, mix(colour, edge, 0.22))
    return group(
        rect(x, y, width, height, edge, radius, filter=shadow(1.6, 0, 2, 0.35, WOOD_DARK)),
        rect(x + 2, y + 2, width - 4, height - 4, face, radius - 2, filter=bevel(2, 0.9, 0.35, edge)),
    )


def button(x, y, width, height, colour, radius=20, pressed=False):
    """A glossy button on a thick lip. Its shadow needs 4 pixels around it."""
    lip = min(5, height * 0.08)
    sink = lip * 0.6 if pressed else 0
    colour = dark(colour, 0.16) if pressed else colour
    top, face = y + 2 + sink, height - 4 - lip
    paint = linear(
        (0, light(colour, 0.42)), (0.5, colour), (0.85, dark(colour, 0.07)), (1, light(colour, 0.15))
    )
    sheen = linear((0, WHITE, 0.25 if pressed else 0.48), (1, WHITE, 0.08))
    return group(
        rect(
            x, y + sink, width, height - sink, dark(colour, 0.6), radius, filter=shadow(1.4, 0, 1.5, 0.4, INK)
        ),
        rect(x + 2, top, width - 4, height - 4 - sink, dark(colour, 0.33), radius - 2),
        rect(x + 2, top, width - 4, face, paint, radius - 2),
        line(box(x + 3, top + 1, width - 6, face - 2, radius - 3), light(colour, 0.6), 1.4, opacity=0.6),
        path(box(x + 7, top + 3, width - 14, face * 0.42, radius - 6), sheen),
    )


def round_button(colour, *emblem, pressed=False):
    """An object: a glossy dome in a gold ring, carrying an emblem of 100 units."""
    colour = dark(colour, 0.2) if pressed else colour
    dome = linear(light(colour, 0.3), colour, dark(colour, 0.25))
    return put(
        [
            solid(disc(0, 0, 43), dark(GOLD, 0.12) if pressed else GOLD, rim=2, depth=2.2),
            path(disc(0, 0, 36.5), dark(colour, 0.55)),
            path(disc(0, 0, 34.5), dome, filter=bevel(2.5, 0.3, 0.35, dark(colour, 0.6))),
            path("M-29-6A29.6 29.6 0 0 1 29-6Q0-14-29-6Z", linear((0, WHITE, 0.55), (1, WHITE, 0.1))),
            put(emblem, 0, 0, 54),
        ],
        y=0.5 if pressed else -1.5,
    )


def corner_mount(colour):
    """An object: a gold bracket with a jewel, for an upper left corner at the origin's upper left."""
    bracket = (
        "M-30-8Q-30-30-8-30H26Q40-30 48-21Q38-22 33-15Q26-7 15-9Q16 4 10 10"
        "Q4 16-9 15Q-7 26-15 33Q-22 38-21 48Q-30 40-30 26Z"
    )
    curl = "M14-21Q24-23 30-22M-21 14Q-23 24-22 30"
    return group(
        solid(bracket, GOLD, rim=2.2, depth=2.4),
        line(curl, dark(GOLD, 0.35), 2.2),
        put(gem(colour), -8, -8, 30),
    )
