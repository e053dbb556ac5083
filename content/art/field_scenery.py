"""What stands round the field: the two ropes that are its walls, and the shade beyond them."""

from kit.foliage import flower, leaf
from kit.palette import GOLD, LEAF, NIGHT, PINK, SAND, dark, light
from kit.shading import solid
from kit.svg import box, linear, path, put, rect, svg

ROPE_SIZE = 48, 1400


def rope():
    width, height = ROPE_SIZE
    hemp = dark(SAND, 0.12)
    paint = linear(light(hemp, 0.45), hemp, dark(hemp, 0.4), end=(0.8, 1))
    strand = path("M11 14C8 4 26-4 36-10C41-2 38 4 35 7C28 13 18 17 12 24Q9 20 11 14Z", paint, stroke=dark(hemp, 0.62), stroke_width=1.6)
    sprigs = [
        [put(leaf(LEAF), 13, y + 24, 26, 215), put(leaf(light(LEAF, 0.15)), 34, y + 26, 24, 150), put(flower(PINK), 24, y + 17, 19)]
        for y in range(190, height, 440)
    ]
    return [
        rect(12, 0, width - 24, height, dark(hemp, 0.62)),
        [put(strand, 0, y) for y in range(-16, height + 16, 16)],
        [solid(box(7, y, 34, 14, 5), GOLD, 1.5, 1.8) for y in range(190, height, 220)],
        sprigs,
    ]


def build(out):
    out.picture("game/ui/rope.png", svg(*ROPE_SIZE, rope()))
    shade = linear((0, NIGHT, 0), (0.6, NIGHT, 0.2), (1, NIGHT, 0.55), end=(1, 0))
    out.picture("game/ui/back_gradient.png", svg(256, 2048, rect(0, 0, 256, 2048, shade)))
