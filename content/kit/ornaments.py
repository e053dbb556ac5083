"""Decoration for windows: gold scrolls, ribbons and plates."""

from kit.foliage import leaf
from kit.palette import GOLD, INK, LEAF, RED, WHITE, dark, light
from kit.shading import ball, solid, tube
from kit.svg import bevel, box, circle, group, line, linear, path, polygon, put, rect, shadow


def flourish():
    """An object: a gold scroll with leaves, growing from its box's left edge to the right."""
    leaves = (-9, -17, 25, 35), (6, 17, 24, 125), (34, -2, 26, 82)
    return group(
        [put(leaf(LEAF), *place) for place in leaves],
        tube("M-46 0C-28 2-22 20-32 23C-40 25-42 15-36 14", GOLD, 4, rim=1.2),
        tube("M-46 0C-26-8-14 8 6 5C26 2 28-20 14-21C4-21 4-10 12-10", GOLD, 5.5, rim=1.2),
        circle(-44, 0, 5, ball(GOLD), stroke=dark(GOLD, 0.55), stroke_width=1.2),
    )


def flourishes(x, y, gap, size):
    """A mirrored pair of scrolls, each starting that far from x."""
    return [put(flourish(), x + side * (gap + size / 2), y, size, flip=side < 0) for side in (-1, 1)]


def plate(x, y, width, height, colour, radius=16, trim=4):
    """A deep-coloured panel in a gold rim, for light text. Its shadow needs 4 pixels around it."""
    inner = x + trim + 1, y + trim + 1, width - 2 * trim - 2, height - 2 * trim - 2
    return group(
        rect(x, y, width, height, dark(GOLD, 0.6), radius, filter=shadow(1.5, 0, 2, 0.45, INK)),
        rect(
            x + 1.5, y + 1.5, width - 3, height - 3, linear(light(GOLD), GOLD, dark(GOLD, 0.25)), radius - 1
        ),
        rect(
            *inner,
            linear(light(colour, 0.08), colour, dark(colour, 0.25)),
            radius - trim,
            stroke=dark(colour, 0.6),
            stroke_width=1.5,
            filter=bevel(-2, 0.15, 0.5),
        ),
        path(
            box(inner[0] + 5, inner[1] + 3, inner[2] - 10, inner[3] * 0.42, radius - trim - 3),
            linear((0, WHITE, 0.2), (1, WHITE, 0.03)),
        ),
    )


def ribbon(width, height, colour=RED):
    """A banner with folded tails that fills a picture; its band is centred a tenth above the middle."""
    tail, top, bottom = height * 0.62, height * 0.1, height * 0.72
    sag = height * 0.1
    end = [
        (4, height * 0.3),
        (tail * 1.5, height * 0.3),
        (tail * 1.5, height * 0.9),
        (4, height * 0.9),
        (tail * 0.42, height * 0.6),
    ]
    fold = [(tail, bottom), (tail * 1.5, bottom), (tail * 1.5, height * 0.9)]
    left = group(
        solid(polygon(end, 2), dark(colour, 0.22), 1.5, 1.5), path(polygon(fold), dark(colour, 0.62))
    )

    def edge(y):
        return f"M{tail} {y}Q{width / 2} {y - sag} {width - tail} {y}"

    band = f"{edge(top)}V{bottom}Q{width / 2} {bottom - sag} {tail} {bottom}Z"
    return group(
        left,
        group(left, transform=f"translate({width} 0) scale(-1 1)"),
        solid(band, colour, 1.5, 1.5, linear(light(colour, 0.12), dark(colour, 0.08), dark(colour, 0.28))),
        [line(edge(y), GOLD, height * 0.025) for y in (top + height * 0.06, bottom - height * 0.06)],
    )
