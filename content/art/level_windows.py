"""The windows before and after a level, and the friends' ranking beside them."""

from art.boosters import curved_arrow
from art.treasure import heap
from art.window_frames import ROYAL
from kit.objects import coin, gold_star, heart, life_glass, pandora, tick
from kit.ornaments import flourishes, plate, ribbon
from kit.palette import CREAM, GOLD, GREEN, ORANGE, PINK, RED, TEAL, WHITE, WOOD, WOOD_DARK, light
from kit.shading import gem, glow, solid, sparkle, tube
from kit.surfaces import button, card, gold_trim, well, wood, wood_frame
from kit.svg import box, circle, disc, group, icon, line, mask, polygon, put, rect, svg

# The label under a prize is centred at 0.15 of the picture's height.
PRIZE_HEIGHT = 170


def triangle(x=0, size=1.0):
    corners = (-26, -38), (38, 0), (-26, 38)
    return solid(polygon([(x + dx * size, dy * size) for dx, dy in corners], 9), CREAM, 3.5, 3)


def sign_button(width, colour, sign, pressed):
    rim = solid(box(4, 4, width - 8, 79, 38), GOLD, rim=1.5, depth=1.6)
    face = button(9, 8, width - 18, 71, colour, 34, pressed)
    return svg(width, 88, rim, face, put(sign, width / 2, 43 if pressed else 40, 62))


def send_to_all(pressed):
    return svg(
        270, 70, button(3, 4, 264, 62, GREEN, 22, pressed), put(heart(), 232, 35 if pressed else 33, 42)
    )


def key_arch():
    """Three medallions for the keys, joined by a bow of wood."""
    bow = "M105 128Q280 48 455 128"
    medallions = [
        [
            solid(disc(x, y, 73), WOOD, 2, 2.5),
            well(x - 63, y - 63, 126, 126, 63, light(WOOD, 0.25)),
            tube(disc(x, y, 64), GOLD, 4, 1.2, cast=False),
        ]
        for x, y in ((105, 120), (455, 120), (280, 80))
    ]
    jewels = [put(gem(TEAL, 4), x, 98, 20, 45) for x in (192, 368)]
    return svg(560, 200, tube(bow, WOOD, 40), medallions, jewels)


def two_button_plaque():
    return svg(
        620, 110, flourishes(310, 55, 200, 100), wood(100, 19, 420, 72, 36), gold_trim(106, 25, 408, 60, 30, 3)
    )


def score_plate():
    crest = [put(gold_star(), 220 + x, y, size) for x, y, size in ((-44, 30, 30), (44, 30, 30), (0, 24, 44))]
    return svg(440, 130, plate(50, 38, 340, 84, ROYAL, 30, 5), crest)


def score_ribbon():
    """Lies over the score's plate, so only its ends are drawn."""
    ends = mask(rect(0, 0, 620, 130, WHITE), rect(141, 37, 338, 86, "#000000", 30))
    glints = [sparkle(310 + side * x, y, size, GOLD) for side in (-1, 1) for x, y, size in ((215, 26, 13), (120, 20, 8))]
    return svg(620, 130, group(group(ribbon(600, 76), transform="translate(10 50)"), mask=ends), glints)


def gift():
    band = [solid(box(-8, -20, 16, 62, 2), GOLD, 1.5, 1.5, cast=False)]
    loops = [tube(f"M0-24C{side * 14}-56 {side * 44}-34 0-24Z", GOLD, 7, 2) for side in (-1, 1)]
    return [solid(box(-36, -8, 72, 50, 6), TEAL), solid(box(-42, -22, 84, 20, 6), light(TEAL, 0.2)), band, loops]


def prize(x, picture):
    return [
        glow(x, 70, 70, GOLD, 0.7),
        picture,
        plate(x - 84, PRIZE_HEIGHT - 50, 168, 46, WOOD_DARK, 20, 3),
        sparkle(x + 52, 44, 11),
        sparkle(x - 56, 66, 7),
    ]


def coin_prize(x):
    return prize(x, put(heap(coin(), 22, (1, 2, 3), 36), x, 76, 125))


def lost_life():
    crack = line("M16-8L4 6L15 14L3 28", WHITE, 3, opacity=0.9)
    return svg(170, 120, put([life_glass(0.25), crack], 58, 60, 108), put(pandora(mood="sad"), 128, 78, 76))


def friends_board():
    """Its left edge stays behind the window.

    The game centres it on the rows, which fill it from the top, and pushes the send-to-all button below a
    full list with gaps: the frame reaches further down than up, and the picture stays centred on it.
    """
    top, bottom = 303, 372
    height = 2 * bottom + 20
    frame = wood_frame(-30, height / 2 - top, 362, top + bottom, thickness=12, radius=24)
    crest_y = height / 2 - top + 14
    crest = [flourishes(178, crest_y, 22, 70), put(heart(PINK), 178, crest_y - 2, 44)]
    return svg(340, height, frame, crest)


def friend_row():
    """The friend's picture shows through it from behind."""
    opening = 37, 12, 50, 50
    cut_out = mask(rect(0, 0, 300, 78, WHITE), rect(*opening, "#000000", 8))
    return svg(300, 78, group(card(4, 3, 289, 69), mask=cut_out), gold_trim(*opening, 8, 3))


def build(out):
    # Its point stays 11 in from the left, clear of a name that is squeezed to its full width.
    flag = polygon([(11, 21), (22, 3), (67, 3), (67, 39), (22, 39)], 6)
    pictures = {
        "top_frame_for_keys": key_arch(),
        "bottom_frame_2_buttons": two_button_plaque(),
        "target_keys_background": svg(84, 72, plate(4, 2, 76, 65, ROYAL, 30)),
        "target_friend_frame": svg(84, 84, tube(box(15, 15, 54, 54, 9), GOLD, 7, 1.5)),
        "end_score_bg": score_plate(),
        "end_score_bg_ribbon": score_ribbon(),
        "coins_bg": svg(200, PRIZE_HEIGHT, coin_prize(100)),
        "coins_gifts_bg": svg(400, PRIZE_HEIGHT, coin_prize(102), prize(299, put(gift(), 299, 76, 100))),
        # A mid-toned panel, under which both a light and a dark line read.
        "subtitle_frame": svg(120, 65, plate(4, 2, 112, 59, light(RED, 0.2), 18)),
        "end_lose_life": lost_life(),
        "friends_background": friends_board(),
        "friend_background": friend_row(),
        "friends_delimiter": svg(60, 12, [circle(x, 6, 4, WOOD) for x in (12, 30, 48)]),
        "voce_flag": svg(72, 46, solid(flag, light(GOLD, 0.2), 1.5, 1.5)),
        "button_heart_mark": icon(64, put(tick(GREEN), size=50)),
        "buttonToAllNormal": send_to_all(False),
        "buttonToAllPressed": send_to_all(True),
    }
    for state, pressed in (("on", False), ("off", True)):
        again = curved_arrow(60, 335, CREAM, 30, 15)
        onward = [triangle(-22, 0.85), triangle(20, 0.85)]
        pictures[f"buttonPlay_{state}"] = sign_button(200, GREEN, triangle(), pressed)
        pictures[f"buttonReplay_{state}"] = sign_button(160, ORANGE, again, pressed)
        pictures[f"buttonNextLevel_{state}"] = sign_button(160, GREEN, onward, pressed)
    for name, picture in pictures.items():
        out.picture(f"Dialogs/BeginEndLevel/{name}.png", picture)
