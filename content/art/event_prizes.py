"""The chest event, and the daily event's slot machine and scratch card, with the prizes of both."""

import random

from art.boosters import figure, hollow_rays
from art.map_menu import corner_gems, picture_frame, trophy
from art.treasure import coin_packs, crystal_packs
from kit.objects import clock, gold_star, infinity, life_glass
from kit.ornaments import plate, ribbon
from kit.palette import CREAM, GOLD, INK, ORANGE, PARCHMENT_DARK, RED, SILVER, VIOLET, WHITE, WOOD, WOOD_DARK, YELLOW, dark, light
from kit.shading import glow, ground_shadow, rays, solid, sparkle
from kit.surfaces import card, gold_trim
from kit.svg import bevel, box, circle, clip, disc, grain, group, icon, line, linear, numerals, path, polar, put, radial, rect, smooth, star, svg
from world.biomes import MEADOW
from world.landscape import Scene, paint
from world.markers import CHEST_LOOKS, closed_chest

PRIZE_SIZE = 270
# Which of the shop's packs stands for an amount.
COIN_PACKS = {500: 1, 1000: 2, 2000: 3, 5000: 4, 10000: 5}
CRYSTAL_PACKS = {5: 0, 10: 1, 15: 2, 20: 2, 100: 4, 1000: 5}


def prize(goods, *caption):
    """An object: the goods over a plate that says how much they are."""
    return [glow(0, -8, 44, CREAM, 0.8), put(goods, 0, -13, 72), put(plate(-76, -22, 152, 44, dark(VIOLET, 0.3), 20, 3), 0, 33, 50), caption]


def coins_prize(amount):
    return prize(coin_packs()[COIN_PACKS[amount]], figure(str(amount), 39, 18, INK))


def crystals_prize(amount):
    return prize(crystal_packs()[CRYSTAL_PACKS[amount]], figure(str(amount), 39, 18, INK))


def hours_dial(hours):
    """A stopwatch whose face is lit from twelve for the hours, of the dial's twelve, that a prize lasts.

    Read with its number, it says a length of time in any language, where "1:00" would say a minute.
    """
    end = polar(31, 30 * hours, 0, 4)
    lit = f"M0 4V-27A31 31 0 {int(hours > 6)} 1 {end[0]:.2f} {end[1]:.2f}Z"
    return [
        solid(box(-9, -47, 18, 12, 4), GOLD, rim=2, depth=1.5),
        solid(disc(0, 4, 40), GOLD),
        circle(0, 4, 31, CREAM, stroke=dark(GOLD, 0.45), stroke_width=2, filter=bevel(-2.5, 0, 0.3)),
        path(lit, linear(light(RED, 0.3), RED)),
        [put(line("M0-26V-22", WOOD, 2.6), 0, 4, rotate=hour * 30) for hour in range(12)],
        line(f"M0 4V-24M0 4L{end[0] * 0.8:.2f} {4 + (end[1] - 4) * 0.8:.2f}", INK, 4.5),
        circle(0, 4, 4.5, dark(RED, 0.3)),
    ]


def lives_prize(hours):
    endless = [life_glass(), put(infinity(GOLD), 0, 16, 76)]
    return prize(endless, put(hours_dial(hours), -21, 33.5, 23), put(figure(f"{hours} h", 39, 18, INK), 10))


def treasure_trail():
    """The game writes the time left on the plate at its foot."""
    width, height = 620, 350
    road = (0, 300), (130, 280), (310, 262), (480, 240), (width, 205)
    scene = Scene(MEADOW, width, height, 130, road, seed=3, zoom=0.7)
    places = (118, 240, 140), (298, 208, 175), (492, 170, 210)
    chests = [
        [put(hollow_rays(YELLOW, 12, 0.9), x, y, size * 1.5), ground_shadow(x, y + size * 0.35, size * 0.45, 12), put(closed_chest(*look), x, y, size)]
        for look, (x, y, size) in zip(CHEST_LOOKS, places)
    ]
    view = group(paint(scene), chests, clip_path=clip(path(box(8, 8, width - 16, height - 16, 16))))
    return svg(width, 390, view, picture_frame(width, height, 12), plate(170, 316, 280, 66, dark(RED, 0.2), 30), put(clock(), 168, 348, 78))


def slot_machine():
    """At twice their size on the screen."""
    drum = linear(dark(PARCHMENT_DARK, 0.3), (0.3, CREAM), (0.5, WHITE), (0.7, CREAM), dark(PARCHMENT_DARK, 0.3))
    shade = linear((0, WOOD_DARK, 0.75), (0.27, WOOD_DARK, 0), (0.73, WOOD_DARK, 0), (1, WOOD_DARK, 0.75))
    window = 12, 12, 220, 288
    hollow = group(group(trophy(), filter=bevel(-2)), style="filter:grayscale(1) sepia(1)", opacity=0.35)
    return {
        "bg": svg(244, 312, rect(*window, drum, 22)),
        "mask-2": svg(244, 312, rect(*window, WHITE, 22)),
        "frame": svg(244, 312, rect(*window, shade, 22), gold_trim(6, 6, 232, 300, 26, 14)),
        "kubok": icon(220, trophy()),
        "empty_kubok": icon(220, hollow),
        **{str(digit): svg(110, 130, numerals(str(digit), 55, 112, 136, linear(RED, dark(RED, 0.4)))) for digit in range(10)},
    }


def scratch_card():
    """At twice their size on the screen, where the cells lie 152 apart."""
    cells = [(column * 304, row * 304) for column in range(3) for row in range(2)]
    velvet = radial(light(VIOLET, 0.1), dark(VIOLET, 0.4), radius=0.7)
    foil = linear(light(SILVER, 0.6), SILVER, light(SILVER, 0.7), dark(SILVER, 0.15), end=(1, 1))
    stamped = [put(group(path(star(), light(SILVER, 0.3)), filter=bevel(2, 1, 0.5)), x + 156, y + 148, 170) for x, y in cells]
    return {
        "card": svg(980, 690, rect(10, 10, 960, 670, velvet, 40), gold_trim(8, 8, 964, 674, 40, 12), [card(x + 44, y + 43, 284, 284, 26) for x, y in cells], corner_gems(980, 690, 26, 44)),
        "scratch": svg(
            920,
            616,
            group(rect(0, 0, 920, 616, foil, 28), filter=grain(opacity=0.12, frequency="0.6")),
            line("M308 14V602M612 14V602M14 300H906", dark(SILVER, 0.25), 3, stroke_dasharray="4 14"),
            stamped,
            [sparkle(*place) for place in ((70, 60, 30), (600, 290, 36), (850, 550, 28))],
        ),
        "win_mask": svg(290, 290, rect(6, 6, 278, 278, radial(CREAM, YELLOW, ORANGE, radius=0.85), 26), gold_trim(4, 4, 282, 282, 26, 8)),
        "lucky_scratch_card_title": svg(1240, 210, put(ribbon(620, 105), size=200), [put(gold_star(), x, 92, 84) for x in (168, 1072)]),
    }


def fingerprint():
    """Only its outline counts: it is the hole that a touch makes in the foil."""
    chance = random.Random(2)
    return icon(48, path(smooth([polar(chance.uniform(41, 49), turn) for turn in range(0, 360, 20)], closed=True), WHITE))


def build(out):
    prizes = {
        **{str(amount): coins_prize(amount) for amount in COIN_PACKS},
        **{f"crystals_{amount}": crystals_prize(amount) for amount in (5, 10, 20, 100, 1000)},
        "infinitive-lives-1-hr": lives_prize(1),
        "infinite-lives": lives_prize(2),
        "infinitive-lives-6hr": lives_prize(6),
    }
    daily = {name: icon(PRIZE_SIZE, parts) for name, parts in prizes.items()} | slot_machine() | scratch_card()
    for name, picture in daily.items():
        out.picture(f"DailyEvent/{name}.png", picture)
    out.picture("close@2x.png", fingerprint())

    for colour, look in zip(("blue", "pink", "red"), CHEST_LOOKS):
        out.picture(f"ChallengeEvent/{colour}_chest.png", icon(400, ground_shadow(0, 35, 46, 6), closed_chest(*look)))
    out.picture("ChallengeEvent/level-up_mob_1_state.png", treasure_trail())
    out.picture("ChallengeEvent/rays.png", icon(620, glow(0, 0, 50, ORANGE, 0.55), rays(WHITE, 16)))
    glints = [sparkle(*polar(30 + turn % 13, turn), 3 + turn % 3) for turn in range(15, 360, 50)]
    out.picture("ChallengeEvent/shine.png", icon(440, glow(0, 0, 40, YELLOW, 0.6), glints))
