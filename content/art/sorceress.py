"""The sorceress who shoots the bubbles, drawn in points with y pointing down.

The game joins her parts at fixed places, from which their sizes follow: with the sizes below the staff's
crown lies exactly behind the launcher's bubble.
"""

import math

from kit.foliage import grass, leaf
from kit.objects import face
from kit.palette import CREAM, GOLD, INK, LEAF, PINK, SKY, STONE, TEAL, WHITE, WOOD, YELLOW, dark, light
from kit.shading import ball, gem, glow, solid, sparkle, tube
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
    smooth,
    star,
    svg,
)

SHEET = "game/Design/game_girl_multplier.plist"
SKIN = "#FFDDBF"
HAIR = "#EE7A2E"
ROBE = "#8348DB"
RIBBON_FRAMES = 28
GLOW_FRAMES = 4


def sheet_frame(out, name, width, height, *parts):
    """Adds a frame of that many points to the field's figure sheet."""
    out.frame(SHEET, f"{name}.png", svg(2 * width, 2 * height, put(parts, size=200)), texture=".jpg")


def piece(outline, colour, cast=True):
    return solid(outline, colour, rim=0.9, depth=1.6, cast=cast)


def pedestal():
    rune = dark(STONE, 0.4)
    return [
        piece(box(15, 284, 64, 80, 3), STONE),
        line("M15 312H79M15 340H79M34 340V360M62 284V292", rune, 1, opacity=0.6),
        glow(47, 311, 20, TEAL, 0.7),
        circle(47, 311, 12, dark(STONE, 0.25), stroke=rune, stroke_width=1.2),
        path(star(10, 4, 4, 1, 47, 311), light(TEAL, 0.55)),
        piece(box(5, 272, 84, 15, 5), light(STONE, 0.2)),
        piece("M5 278Q4 271 12 271H36Q38 279 30 279Q28 286 21 281Q15 292 11 283Q5 285 5 278Z", LEAF),
        [put(leaf(), x, y, 13, turn) for x, y, turn in ((13, 296, -140), (19, 305, 140), (14, 316, -150))],
        put(grass(), 80, 264, 18),
    ]


def gown():
    skirt = "M39 160C30 190 14 220 6 246Q46 266 89 246C84 218 76 190 71 160Z"
    apron = "M61 164C56 196 52 226 50 256Q66 256 80 250C76 220 70 192 66 164Z"
    boots = [piece(f"M{x} 246H{x + 12}V262Q{x + 22} 264 {x + 21} 272H{x - 1}Z", WOOD) for x in (31, 55)]
    stars = (26, 232, 5), (40, 206, 4), (41, 241, 3), (44, 183, 2.6)
    return [
        boots,
        piece(skirt, ROBE),
        line("M44 168Q34 210 32 252", dark(ROBE, 0.3), 1.4, opacity=0.6),
        piece(apron, CREAM, cast=False),
        [path(star(r, r / 2, rounding=0.6, x=x, y=y), YELLOW) for x, y, r in stars],
        tube("M7 246Q46 265 88 246", GOLD, 4, rim=0.8, cast=False),
        piece(box(51, 96, 13, 22, 5), dark(SKIN, 0.06), cast=False),
        piece("M40 116Q56 108 71 116Q80 134 71 162H39Q35 138 40 116Z", ROBE),
        piece(polygon([(37, 156), (73, 156), (74, 166), (36, 166)], 3), PINK),
        piece("M42 108Q58 116 70 108Q76 114 70 120Q56 126 40 118Z", PINK),
        put(gem(TEAL), 68, 120, 11),
    ]


def head():
    skull = "M31 72C31 40 89 40 89 72C90 92 78 103 63 103C46 103 31 92 31 72Z"
    blush = radial((0.75, SKIN), (1, dark(SKIN, 0.08)), centre=(0.6, 0.5), radius=0.62)
    fringe = "M26 84C18 44 50 36 70 40C86 42 94 56 90 70Q82 64 77 55Q72 64 60 65Q64 60 63 55Q54 66 45 67Q46 88 36 102Q28 96 26 84Z"
    return [
        solid(skull, SKIN, 0.9, 0, blush),
        group(put(face(), 67, 78, 85), clip_path=clip(path(skull))),
        line("M51.5 72.5l-3-2M82.5 72.5l3-2", INK, 1.4),
        piece(fringe, HAIR),
        line("M34 62Q31 78 35 90", light(HAIR, 0.45), 1.6, opacity=0.8),
    ]


def hat():
    cone = "M27 49C30 36 31 26 28 20C22 20 15 24 10 31C10 12 26 2 40 4C56 7 66 26 73 42Z"
    return [
        piece("M3 59C10 42 66 30 91 42C86 52 28 62 3 59Z", dark(ROBE, 0.12)),
        piece(cone, ROBE),
        piece("M28 42Q50 41 69 34L73 43Q52 51 26 51Z", GOLD, cast=False),
        put(gem(TEAL), 58, 42, 12),
        solid(star(7.5, 3.8, rounding=1, x=10, y=35), YELLOW, 0.8, 1),
    ]


def figure():
    """94 x 360, with the eyes at (67, 76) and the shoulder at (60, 127)."""
    tresses = (
        "M34 54C12 70 20 100 12 124C6 142 12 160 26 168Q22 156 28 150Q32 162 42 162C36 140 56 120 60 96Z"
    )
    strands = line("M27 88C26 112 18 128 19 148M36 104Q33 126 30 138", light(HAIR, 0.3), 1.4, opacity=0.7)
    return [pedestal(), piece(tresses, dark(HAIR, 0.08)), strands, gown(), head(), hat()]


def eyelids():
    return [[ellipse(x, 11, 6.4, 8.2, SKIN), line(f"M{x - 5.5} 11q5.5 5.5 11 0", INK, 2)] for x in (11, 33)]


def arm():
    """92 x 66, with the shoulder at (46, 7) and the fist at (83, 56)."""
    return [
        piece("M68 44L82 51L79 59L64 53Z", SKIN, cast=False),
        piece("M39 8Q46 0 53 7C54 20 56 29 60 33L73 41Q72 54 62 62C44 50 38 34 39 8Z", light(ROBE, 0.12)),
        tube("M73 41Q72 54 62 61", GOLD, 3, rim=0.7, cast=False),
        solid(disc(83, 56, 7, 6.6), SKIN, 0.9, 1, cast=False),
        line("M83 52l4 4M80.5 55l4 4", dark(SKIN, 0.3), 0.8),
    ]


def sleeve_cap():
    return [
        piece("M19 30C14 8 44 6 42 29Q30 37 19 30Z", light(ROBE, 0.22)),
        tube("M19 30Q30 37 42 29", GOLD, 2.4, 0.7, False),
    ]


def staff():
    """190 x 318, gripped at its centre, with its crown about (160, 118)."""
    cradle = "M-12-23A26 26 0 1 0 12-23"
    crown = [
        tube(cradle, GOLD, 4.5, 0.9),
        [circle(x, -23, 3.6, ball(TEAL)) for x in (-12, 12)],
        piece(polygon([(-8, 26), (8, 26), (4, 42), (-4, 42)], 2), GOLD),
        put(gem(PINK), 0, 31, 10),
    ]
    return [
        tube("M28 201.5Q70 172 95 159T132 136", light(WOOD, 0.12), 5.5, 0.9),
        solid(disc(28, 201.5, 5), GOLD, 0.9, 1.2),
        put(crown, 160, 118, rotate=57.5),
    ]


def staff_glow(phase):
    motes = [sparkle(*polar(27, 120 * (index + phase), 36, 36), 5, light(SKY)) for index in range(3)]
    return [
        glow(36, 36, 34 + 2 * math.sin(2 * math.pi * phase), SKY, 0.8),
        glow(36, 36, 18, WHITE, 0.8),
        motes,
    ]


def ribbon(phase):
    """80 x 70, tied at the upper right; one wave runs down it as the phase goes from 0 to 1."""
    upper, lower = [], []
    for step in range(13):
        along = step / 12
        wave = 2 * math.pi * (1.3 * along - phase)
        x, y = 73 - 66 * along, 7 + 44 * along**0.8 + 8 * along * math.sin(wave)
        half = 2 + 3.4 * along * (1 + 0.4 * math.cos(wave))
        upper.append((x - half / 2, y - half))
        lower.append((x + half / 2, y + half))
    outline = smooth(upper) + "L" + smooth(lower[::-1])[1:] + "Z"
    return path(
        outline, linear(light(PINK, 0.45), PINK, end=(1, 0)), stroke=dark(PINK, 0.4), stroke_width=0.9
    )


def build(out):
    sheet_frame(out, "game_girl_body", 94, 360, figure())
    sheet_frame(out, "game_girl_eyes", 44, 22, eyelids())
    sheet_frame(out, "game_girl_hand", 92, 66, arm())
    sheet_frame(out, "game_girl_hand_overlay", 48, 40, sleeve_cap())
    sheet_frame(out, "game_girl_stick", 190, 318, staff())
    for index in range(GLOW_FRAMES):
        sheet_frame(out, f"girl_stick_blue_{index:02}", 72, 72, staff_glow(index / GLOW_FRAMES))
    for index in range(RIBBON_FRAMES):
        sheet_frame(out, f"girl_lenta_{index:02}", 80, 70, ribbon(index / RIBBON_FRAMES))
