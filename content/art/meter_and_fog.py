"""The multiplier meter's column and the fog, which share the sorceress's sheet. Drawn in points."""

import random

from art.sorceress import sheet_frame
from kit.palette import GOLD, TEAL, WHITE, dark, light
from kit.shading import glow, solid
from kit.svg import blur, box, circle, clip, disc, group, linear, path, rect

SEGMENT_HEIGHT = 55
FLOW_FRAMES = 7


def column(phase, top, bottom):
    """A glass tube 40 wide whose bubbles rise by one segment as the phase goes from 0 to 1."""
    liquid = linear(dark(TEAL, 0.45), light(TEAL, 0.55), TEAL, dark(TEAL, 0.2), dark(TEAL, 0.5), end=(1, 0))
    bubbles = [
        circle(x, y + SEGMENT_HEIGHT * (turn - phase), radius, WHITE, opacity=0.75)
        for x, y, radius in ((18, 6, 2), (23, 20, 1.3), (20, 33, 2.6), (24, 46, 1.6))
        for turn in (-1, 0, 1, 2)
    ]
    pipe = rect(10, top, 20, bottom - top, liquid, stroke=dark(TEAL, 0.65), stroke_width=1.5)
    return [pipe, group(bubbles, clip_path=clip(pipe))]


def band(y):
    return solid(box(7, y, 26, 6, 3), GOLD, 0.9, 1, cast=False)


def column_head(phase):
    """40 x 120: the tube ends in a gold cup, on which the meter's dial rests."""
    cup = solid("M2 4H38Q36 22 28 26H12Q4 22 2 4Z", GOLD, 0.9, 1.5, cast=False)
    return [column(phase, 20, 89), glow(20, 32, 14, light(TEAL, 0.7), 0.7), cup, band(57)]


def fog(seed):
    chance = random.Random(seed)
    puffs = "".join(
        disc(x, 46 + chance.uniform(-5, 5), chance.uniform(22, 28), chance.uniform(20, 28) - abs(x - 110) / 9)
        for x in range(40, 181, 20)
    )
    return group(path(puffs, linear(WHITE, "#E4E4F8", "#B4B6DE")), filter=blur(4))


def build(out):
    for index in range(FLOW_FRAMES):
        phase = index / FLOW_FRAMES
        sheet_frame(out, f"frame-up_{index:02}", 40, 120, column_head(phase))
        # A point taller than the spacing, so that no gap shows between segments.
        sheet_frame(out, f"frame-part_{index:02}", 40, SEGMENT_HEIGHT + 1, column(phase, -5, 65), band(25))
    for index in range(3):
        sheet_frame(out, f"top_clouds_{index:02}", 220, 92, fog(index))
