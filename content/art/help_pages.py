"""The help pages: each booster's orb beside a scene of what it does, and how to aim."""

import math
import random

from art import bubbles
from art.boosters import curved_arrow, figure, medallion, orbs, shield
from art.field_effects import blast, burst
from art.field_items import MULTIPLIERS, multiplier_badge, multiplier_ring, reward_star
from art.level_messages import FINGERTIP, hand
from kit.foliage import cloud
from kit.objects import arrow, bubble, coin, flame, gold_star, heart, infinity
from kit.palette import CREAM, GOLD, INK, NIGHT, ORANGE, SILVER, SKY, VIOLET, WHITE, YELLOW, dark, light, mix
from kit.shading import glow, sparkle, tube
from kit.surfaces import gold_trim
from kit.svg import box, circle, clip, disc, group, line, linear, path, put, rect, svg

WIDTH, HEIGHT = 480, 260
FIRST_BOOSTER_PAGE = 44
AIMING_PAGE = 67

# A scene is drawn about its middle, 300 wide and 230 high.
BUBBLE = 40
TOP_ROW = -94
LAUNCHER = 0, 86


def carrying(number, value):
    return [bubble(number), put(multiplier_ring(MULTIPLIERS[value][1], 0), size=112), multiplier_badge(value)]


def legend():
    portraits = bubbles.portraits()
    return {
        **{name[0]: bubble(number) for number, name in bubbles.COLOUR_NAMES.items()},
        "P": portraits["pandora"],
        "S": [portraits["pandora"], put(bubbles.protection(), size=125)],
        "G": portraits["ghost"],
        "T": [portraits["timer"], bubbles.stopped()],
        "2": carrying(1, 2),
        "3": carrying(4, 3),
        "4": carrying(2, 4),
        "*": put(burst(ORANGE, 0.35), size=170),
    }


def cell(row, column):
    return (column - 3 + row % 2 / 2) * BUBBLE, TOP_ROW + row * BUBBLE * 0.87


def field(*rows):
    """Rows of seven and six cells in turn, as letters of the legend; a dot is an empty cell."""
    kinds = legend()
    return [
        put(kinds[kind], *cell(row, column), BUBBLE)
        for row, letters in enumerate(rows)
        for column, kind in enumerate(letters)
        if kind != "."
    ]


def launcher(load, x=LAUNCHER[0], y=LAUNCHER[1]):
    return [glow(x, y, 40, SKY, 0.6), tube(disc(x, y, 25), GOLD, 4, 1), put(load, x, y, BUBBLE)]


def trail(*corners, colour=CREAM):
    dots = []
    for start, end in zip(corners, corners[1:]):
        steps = round(math.dist(start, end) / 15)
        dots += [[a + (b - a) * step / steps for a, b in zip(start, end)] for step in range(1, steps + 1)]
    return [circle(x, y, 3.4, colour) for x, y in dots]


def caption(characters, x, y, size, colour=YELLOW):
    return put(figure(characters, size * 0.36, size, INK, colour), x, y)


def becomes(before, after):
    return [put(before, -95, 0, 92), put(arrow(CREAM), 0, 0, 54), glow(95, 0, 72, YELLOW, 0.6), put(after, 95, 0, 92)]


def extra_lives():
    return [
        [put(heart(), 56 * (index - 2), -62, 52) for index in range(5)],
        [[glow(x, 6, 42, YELLOW, 0.6), put(heart(), x, 6, 52)] for x in (-84, -28, 28, 84)],
        caption("5 + 4", 0, 76, 52),
    ]


def wealth():
    spare = [put(bubble(number), 52 * (number - 3), -48 + 7 * (number - 3) ** 2, 48) for number in range(1, 6)]
    return [glow(0, -30, 130, YELLOW, 0.3), spare, caption("+5", 0, 46, 84)]


def extra_multipliers():
    return [
        [glow(*cell(*place), 46, YELLOW) for place in ((3, 1), (4, 3), (3, 4))],
        field("bbgvvro", "bgPvro", "oggrrbb", "o2vr4b", ".bv3go.", "..rb.."),
    ]


def detonator():
    flights = [trail(cell(*place), (0, 52), colour=YELLOW) for place in ((1, 0), (2, 3), (1, 5))]
    return [flights, field("bbgvvro", "2gPvr4", "og.3.bb"), glow(0, 72, 62, YELLOW, 0.8), caption("×9", 0, 72, 66, WHITE)]


def far_sight():
    tall = field("bbPvvro", "bgrvPo", "oggrrbb", "ovvrgb", "rPbbgoo", "rgboov", "vvgrPbb", "v.grr.", "...r...")
    chevrons = [tube(f"M{x - 18} {y + 14}L{x} {y}L{x + 18} {y + 14}", CREAM, 8, 2) for x in (-122, 122) for y in (-34, -6, 22)]
    return [put(tall, 0, -28, 66), chevrons]


def multiplier_shield():
    guard = put(shield(VIOLET, figure("×5", 13, 42, dark(VIOLET, 0.5))), 92, 56, 96)
    return [field("bbgvvro", "bgPvro", ".rg..bb"), trail((-12, 62), (-68, -6)), launcher(bubble(5)), glow(92, 56, 66, SKY), guard]


def bomb():
    return [
        field("bbgvvro", "bg..Po", "og...bb", "ov..gb"),
        put(blast(0.3), *cell(2, 3), 170),
        trail((0, 62), (0, 20)),
        launcher(bubbles.bomb_shot()),
    ]


def precision():
    target = cell(2, 4)
    return [
        field("bbgvrro", "bgPvr.", "ogg....", "ovv..."),
        rect(141, -115, 5, 230, light(VIOLET, 0.4), 2),
        trail((22, 76), (134, 24), target, colour=YELLOW),
        put(bubble(4), *target, BUBBLE, opacity=0.6),
        launcher(bubble(4)),
    ]


def lightning():
    hit = cell(3, 3)
    struck = cell(2, 0), cell(0, 2), cell(1, 5)
    chance = random.Random(3)
    return [
        field("rgbvvro", "ogPvrb", "bggrroo", "ov.b.g"),
        [[glow(*end, 34, WHITE, 0.7), bubbles.spark(bubbles.jagged(hit, end, chance, 7, 9), SKY, 4)] for end in struck],
        trail((4, 62), (16, 32)),
        launcher([bubble(1), bubbles.lightning_shot()]),
    ]


def fire_ball():
    flames = [put(flame(), 0, y, size) for y, size in ((-4, 44), (-34, 58), (-72, 78))]
    load = [bubble(5), put(bubbles.fire_shot(), size=143)]
    return [field("bbg.vro", "bg..Po", "ogg.rbb", "ov..gb"), glow(0, -45, 80, ORANGE, 0.8), flames, trail((0, 58), (0, 24)), launcher(load)]


def rainbow():
    return [
        field("bbgvvro", "bPrvvo", "orr*vbb", "o.**.b"),
        put(bubbles.spectrum_shot(), 0, 4, 48),
        trail((0, 62), (0, 34)),
        launcher(bubbles.spectrum_shot()),
    ]


def rewind():
    back = put(curved_arrow(20, 175, CREAM, 52, 9), 14, 34)
    return [field("bbgvvro", "bgPvro", "ogg.rbb"), put(bubble(5), *cell(2, 3), BUBBLE, opacity=0.4), back, launcher(bubble(5), -26)]


def time_stop():
    return [field("bbgvvro", "bTPvTo", "og...bb"), glow(0, 40, 84, SKY, 0.7), put(legend()["T"], 0, 40, 116)]


def eternal_life():
    small = [put(heart(), x, y, size, x / 8) for x, y, size in ((-116, -52, 44), (-108, 52, 34), (116, -46, 36), (110, 56, 46))]
    return [glow(0, 0, 130, YELLOW, 0.5), small, put(heart(), 0, 4, 180), put(infinity(GOLD), 0, -6, 120)]


def pandora_shield():
    return [field("bbgvvro", "bSgvSo", "og...bb"), glow(0, 40, 84, SKY, 0.7), put(legend()["S"], 0, 38, 100)]


def rail(colour):
    return [rect(-146, 40, 292, 56, linear((0, colour, 0), (1, colour, 0.7))), tube("M-142 96H142", colour, 7, 1.5)]


def super_floor():
    rewards = (reward_star(GOLD), -100, 40), (coin(), -52, -2), (reward_star(SILVER), 62, 2), (coin(), 104, 50)
    return [field("bbgvvro", "bg..Po"), rail(GOLD), [put(piece, x, y, 44) for piece, x, y in rewards], caption("×2", 0, 52, 66, WHITE)]


def last_recount():
    stars = [put(gold_star(), x, y, 56, x / 5) for x, y in ((-92, -42), (0, -72), (92, -42))]
    spare = [put(bubble(number), 46 * (number - 3), 84, BUBBLE) for number in range(1, 6)]
    return [glow(0, 0, 110, YELLOW, 0.5), stars, spare, caption("×2", 0, 8, 88)]


def grounding():
    chance = random.Random(5)
    sparks = [bubbles.spark(bubbles.jagged((-42, y), (42, y), chance, 7, 12), SKY, 3) for y in (-6, 14)]
    floor = tube("M-46 34H46", SILVER, 9, 2)
    return becomes([sparks, floor], [floor, put(bubble(2), 0, 2, 52), sparkle(-34, -14, 13), sparkle(34, -24, 10)])


def clear_skies():
    clouds = [put(cloud(seed=index), x, y, 96) for index, (x, y) in enumerate(((-116, -62), (-104, 10), (118, -50), (110, 20)))]
    gusts = [line(f"M{side * 24} {y}q{side * 30} -14 {side * 60} 0", WHITE, 4, opacity=0.7) for side in (-1, 1) for y in (44, 60)]
    return [glow(0, -40, 120, YELLOW, 0.5), field("bbgvvro", "bgPvro", "oggrrbb", "ovvrPb"), clouds, gusts, launcher(bubble(3))]


def scenes():
    """{booster type: scene}."""
    return {
        2: extra_lives(),
        3: wealth(),
        4: extra_multipliers(),
        5: detonator(),
        6: becomes(bubble(4), bubble(2)),
        7: far_sight(),
        8: multiplier_shield(),
        9: bomb(),
        10: precision(),
        11: lightning(),
        12: fire_ball(),
        13: rainbow(),
        14: rewind(),
        15: time_stop(),
        16: eternal_life(),
        17: pandora_shield(),
        18: becomes(bubbles.ghost(), bubble(1)),
        19: super_floor(),
        20: last_recount(),
        21: grounding(),
        22: clear_skies(),
    }


def aiming():
    finger = put(put(hand(True), -FINGERTIP[0], -FINGERTIP[1]), 44, 26, 42)
    wide = field("obbgvvroogb", "obgPvrrogb", "gogg...rbbv")
    return [put(wide, -80), trail((12, 64), (76, -4), colour=YELLOW), launcher(bubble(4)), finger]


def page(*parts):
    frame = 5, 5, WIDTH - 10, HEIGHT - 10, 22
    chance = random.Random(1)
    stars = [sparkle(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), chance.uniform(2, 4)) for _ in range(16)]
    sky = rect(*frame[:4], linear(NIGHT, mix(NIGHT, VIOLET, 0.5)))
    return svg(WIDTH, HEIGHT, group(sky, stars, parts, clip_path=clip(path(box(*frame)))), gold_trim(*frame, 5))


def build(out):
    emblems = orbs()
    for booster, scene in scenes().items():
        emblem = [glow(0, 0, 70, GOLD, 0.5), medallion(), put(emblems[booster], size=72)]
        picture = page(put(emblem, 82, HEIGHT / 2, 136), put(scene, 316, HEIGHT / 2))
        out.picture(f"Dialogs/Help/page_{FIRST_BOOSTER_PAGE + booster}.png", picture)
    out.picture(f"Dialogs/Help/page_{AIMING_PAGE}.png", page(put(aiming(), WIDTH / 2, HEIGHT / 2)))
