"""The booster orbs, and the cells and sparkles that present them."""

import random

from kit.objects import (
    BOLT,
    SHIELD,
    clock,
    coin,
    flame,
    flat_coin,
    heart,
    infinity,
    pandora,
    plus,
)
from kit.ornaments import plate
from kit.palette import (
    BLUE,
    CREAM,
    GOLD,
    GREEN,
    ICE,
    INK,
    LEAF,
    ORANGE,
    PARCHMENT_DARK,
    PINK,
    RED,
    SILVER,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    YELLOW,
    dark,
    light,
)
from kit.shading import ball, gloss, glow, marble, orb, rays, solid, sparkle, tube
from kit.surfaces import card, well
from kit.svg import (
    bevel,
    blur,
    box,
    circle,
    disc,
    ellipse,
    group,
    icon,
    line,
    mask,
    numerals,
    path,
    polar,
    polygon,
    put,
    radial,
    rect,
    star,
    svg,
)

SHEET = "game/FastOrbs/sprites_orbs_revolver.plist"
RAINBOW = RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET
GLOW_SIZE = 158
GLINTS_SIZE = 168
# How much of its picture's box a booster's orb fills.
ORB_SHARE = 82
CELL_HOLLOW = dark(PARCHMENT_DARK, 0.22)


def figure(characters, y, size, edge, colour=WHITE):
    return [
        numerals(characters, 0, y, size, edge, stroke=edge, stroke_width=size / 6),
        numerals(characters, 0, y, size, colour),
    ]


def curved_arrow(start, end, colour, radius=38, width=11):
    """Along a circle about the origin between two angles, with its head at the end."""
    clockwise = end > start
    arc = "M%.1f %.1fA%d %d 0 %d %d %.1f %.1f" % (
        *polar(radius, start),
        radius,
        radius,
        abs(end - start) > 180,
        clockwise,
        *polar(radius, end),
    )
    head = solid(polygon([(-3, -16), (20, 0), (-3, 16)], 3), colour, depth=2)
    return [tube(arc, colour, width), put(head, *polar(radius, end), rotate=end + (8 if clockwise else 172))]


def shield(colour, *device):
    return [solid(SHIELD, GOLD), put(solid(SHIELD, colour, 1.5, cast=False), 0, 0, 78), device]


def extra_lives():
    return [put(heart(), 0, 4, 112), figure("+4", 18, 46, dark(RED, 0.5))]


def wealth():
    return [[put(flat_coin(), -18, 26 - step * 10, 66) for step in range(6)], put(coin(), 18, 14, 68)]


def extra_multipliers():
    return [solid(star(54, 39, 8, 5), GOLD), figure("×2", 16, 46, dark(ORANGE, 0.5))]


def detonator():
    return [
        tube("M0 0V-34", SILVER, 8),
        tube("M-24-38H24", WOOD, 12),
        solid(box(-32, -8, 64, 50, 7), RED),
        solid(box(-37, -13, 74, 12, 5), GOLD, 2, 2),
        solid(star(19, 9, 7, 1, y=20), YELLOW, 1, 1),
    ]


def alternative_colour():
    arrows = curved_arrow(-15, 62, CREAM, 40, 9), curved_arrow(165, 242, CREAM, 40, 9)
    return [put(marble(RED), -19, -16, 50), put(marble(BLUE), 19, 16, 50), arrows]


def scroll():
    row = [put(marble(colour), x, -26, 34) for x, colour in ((-32, RED), (32, GREEN), (0, ORANGE))]
    chevrons = [tube(f"M-27 {y + 17}L0 {y}L27 {y + 17}", CREAM, 11) for y in (24, 2)]
    return [row, chevrons]


def bomb():
    return [
        tube("M16-20Q24-42 38-32", "#E3C48A", 5, rim=1.5),
        put(solid(box(-11, -10, 22, 20, 4), SILVER, 2, 2), 13, -18, rotate=32),
        solid(disc(-6, 12, 35), "#4A4668", fill=ball("#4A4668")),
        gloss(-19, -3, 12, 7, -40),
        glow(39, -32, 24, YELLOW),
        path(star(15, 6, 7, 0, 39, -32), light(YELLOW, 0.5), stroke=ORANGE, stroke_width=1.5),
    ]


def precision():
    return [
        solid(disc(0, 0, 39), RED),
        [circle(0, 0, radius, colour) for radius, colour in ((29, CREAM), (19, RED), (9, CREAM))],
        tube("M0-50V-26M0 50V26M-50 0H-26M50 0H26", GOLD, 7, rim=2),
    ]


def fire_ball():
    return [put(flame(), 6, -6, 112, 35), solid(disc(-7, 13, 23), ORANGE, 1.5, 2, ball(YELLOW), cast=False)]


def spectrum():
    blade = "M0 0C-6-20 6-38 22-39A45 45 0 0 1 45 0C34-16 14-16 0 0Z"
    blades = [
        put(path(blade, colour, stroke=colour), rotate=60 * index) for index, colour in enumerate(RAINBOW)
    ]
    return [circle(0, 0, 48, WHITE), group(blades, filter=bevel(4)), glow(0, 0, 26), sparkle(0, 0, 22)]


def rewind():
    wedges = [solid(polygon([(x - 19, 0), (x, -14), (x, 14)], 2), GOLD, 2, 1.5) for x in (-2, 16)]
    return [curved_arrow(255, -35, CREAM, 39), wedges]


def stop_timer():
    bars = [rect(x, -20, 13, 40, WHITE, 4) for x in (-18, 5)]
    return [put(clock(SILVER), -4, -4, 104), put([solid(disc(0, 0, 44), RED, 5), bars], 27, 27, 48)]


def ghost_crusher():
    sheet = "M-31 38V-8C-31-50 31-50 31-8V38Q24 42 16 30Q8 44 0 38Q-8 44-16 30Q-24 42-31 38Z"
    eyes = [line(f"M{x - 6} -16l12 12m0-12l-12 12", INK, 4) for x in (-13, 13)]
    return [
        solid(sheet, "#E6E4FB"),
        eyes,
        ellipse(0, 12, 6, 8, INK),
        put(solid(star(48, 22, 6, 1), YELLOW, 5), 31, -30, 44),
    ]


def super_floor():
    return [
        [solid(box(x, 20, 14, 22, 4), SILVER, 2, 2) for x in (-32, 18)],
        solid(box(-48, 8, 96, 19, 8), GOLD),
        line("M-34-34L-6 2L12-16", CREAM, 7, stroke_dasharray="1 12"),
        put(marble(RED), 22, -26, 42),
    ]


def last_recount():
    glass = "M-22-36H22C22-10 5-8 5 0S22 10 22 36H-22C-22 10-5 8-5 0S-22-10-22-36Z"
    return [
        solid(glass, light(ICE, 0.5), 2, 2),
        path("M-14-18H14Q4-6 1-2V20Q14 24 18 35H-18Q-14 24-1 20V-2Q-4-6-14-18Z", ORANGE),
        [solid(box(-30, y, 60, 11, 5), GOLD, 2, 2) for y in (-45, 34)],
        put(plus(GREEN), 32, 2, 44),
    ]


def anti_electricity():
    return [put(solid(BOLT, SKY), size=86), tube(disc(0, 0, 43) + "M-30-30L30 30", RED, 9, rim=2)]


def clearness():
    lids = "M-48 4Q0-50 48 4Q0 48-48 4Z"
    return [
        [put(tube("M0-33V-45", GOLD, 6, rim=2), 0, 4, rotate=angle) for angle in (-42, 0, 42)],
        solid(lids, CREAM),
        circle(0, 2, 20, ball(TEAL), stroke=dark(TEAL), stroke_width=2.5),
        circle(0, 2, 9.5, INK),
        circle(-7, -5, 5, WHITE),
    ]


def orbs():
    """{booster type: object}."""
    kinds = {
        2: (SKY, extra_lives()),
        3: (LEAF, wealth()),
        4: (VIOLET, extra_multipliers()),
        5: (dark(TEAL, 0.1), detonator()),
        6: (GOLD, alternative_colour()),
        7: (BLUE, scroll()),
        8: (PINK, shield(VIOLET, figure("×2", 13, 42, dark(VIOLET, 0.5)))),
        9: (ORANGE, bomb()),
        10: (GREEN, precision()),
        11: ("#4B4FE0", put(solid(BOLT, YELLOW, depth=3), size=112)),
        12: (dark(RED, 0.15), fire_ball()),
        13: ("#7A6CF0", spectrum()),
        14: (TEAL, rewind()),
        15: (BLUE, stop_timer()),
        16: ("#C04BD8", [put(heart(), 0, 4, 112), put(infinity(GOLD), 0, -1, 68)]),
        17: (GREEN, put(shield(BLUE, put(pandora(halo=False), 0, -1, 68)), size=110)),
        18: ("#5F56B5", ghost_crusher()),
        19: ("#2FA9D6", super_floor()),
        20: (RED, last_recount()),
        21: (YELLOW, anti_electricity()),
        22: ("#3D74D9", clearness()),
    }
    return {booster: orb(colour, emblem) for booster, (colour, emblem) in kinds.items()}


def medallion():
    """The round setting in which windows show a booster or another prize."""
    studs = [
        circle(*polar(42.5, angle), 1.9, ball(TEAL), stroke=dark(GOLD, 0.55), stroke_width=0.6)
        for angle in range(0, 360, 30)
    ]
    velvet = radial(light(VIOLET, 0.2), dark(VIOLET, 0.25), dark(VIOLET, 0.6))
    return [
        solid(disc(0, 0, 46), GOLD, 1.2, 1.4),
        circle(0, 0, 39, velvet, stroke=dark(GOLD, 0.55), stroke_width=1.2),
        put(rays(WHITE, 12, opacity=0.5), size=86),
        studs,
    ]


def engraved_lock(colour=PARCHMENT_DARK):
    """An object: a padlock pressed into a surface, lit from the upper left; what stays when no orb covers it."""
    shackle = "M-17 0V-16A17 17 0 0 1 17-16V0"
    body = box(-29, -6, 58, 44, 10) + disc(0, 11, 6.5) + polygon([(-3, 12), (3, 12), (5.5, 28), (-5.5, 28)], 2)

    def cut(fill, x, y, opacity):
        return group(
            line(shackle, fill, 10, opacity=opacity, transform=f"translate({x} {y})"),
            path(body, fill, fill_rule="evenodd", opacity=opacity, transform=f"translate({x} {y})"),
        )

    return group(cut(CREAM, 2, 2, 0.95), cut(dark(colour, 0.5), -1.2, -1.2, 0.7), cut(dark(colour, 0.3), 0, 0, 1))


def hollow_rays(colour, count, opacity):
    """Light that surrounds a prize without washing it out."""
    ring = mask(circle(0, 0, 50, radial((0.15, "#000000"), (0.45, WHITE))))
    beams = [
        rays(colour, count, 0.45, opacity),
        put(rays(colour, count, 0.2, opacity), size=80, rotate=180 / count),
    ]
    return group(group(beams, filter=blur(0.5)), mask=ring)


def halo(colour, count):
    """The sparkle's light: rays that brighten outwards and leave the middle dark, so that they let the
    sparkling item show and still reach out past it where it is as large as the sparkle itself."""
    half = 180 / count * 0.4
    wedges = "".join(
        polygon([(0, 0), polar(49, 360 * index / count - half), polar(49, 360 * index / count + half)])
        for index in range(count)
    )
    swell = (0.4, colour, 0), (0.72, colour, 0.55), (0.88, colour, 1), (1, colour, 0)
    light = path(wedges, radial(*swell, centre=(0, 0), radius=49, absolute=True))
    return [glow(0, 0, 49, colour, 0.25), group(light, filter=blur(0.6))]


def glints():
    """Round the rim of a sparkling item, at the outer edge of the box, which the lights turn within.

    A booster's cell shows the sparkle beneath its orb and hardly larger than it, so the glints stand at the
    very edge, from where they peek out round the orb.
    """
    chance = random.Random(4)
    return [
        sparkle(*polar(chance.uniform(45, 46), angle + chance.uniform(-12, 12)), chance.uniform(4.5, 5.5))
        for angle in range(0, 360, 40)
    ]


def build(out):
    for booster, picture in orbs().items():
        # A margin about the orb lets the sparkle of a selected shop cell, which lies beneath it, show round it.
        out.frame(SHEET, f"shop_sphere_{booster}.png", icon(128, put(picture, size=ORB_SHARE)))
    outline = box(12, 12, 132, 146, 20)
    pictures = {
        # A margin all round keeps the setting clear of a heading just above it.
        "Shop/orb_big_unknown_background": icon(170, put(medallion(), size=90)),
        # The hollow is deep enough in tone for the additive sparkle of a selected cell to read on it.
        "Shop/small_shop_frame": svg(
            140,
            154,
            card(5, 5, 130, 143, 18),
            well(13, 20, 114, 114, 57, CELL_HOLLOW),
            put(engraved_lock(CELL_HOLLOW), 70, 77, 66),
        ),
        "Shop/orb_select_border": svg(
            156, 170, line(outline, YELLOW, 9, filter=blur(3.5)), tube(outline, GOLD, 5, 1.2, cast=False)
        ),
        "Shop/shop_item_active_bg": svg(136, 58, plate(4, 2, 128, 51, CREAM, 20)),
        # The sparkle's buttons stand at 1.1, a hundred pixels above a window's foot, and its glow breathes up
        # to 1.1 more while its glints only turn.
        "Interface/blink_0": icon(GLOW_SIZE, halo("#FFF2C0", 9)),
        "Interface/blink_1": icon(GLINTS_SIZE, glints()),
        "Interface/pandora_icon": icon(136, pandora()),
        "GetExtraLife/shine": icon(200, hollow_rays("#FFD95A", 12, 1)),
    }
    for name, picture in pictures.items():
        out.picture(f"Dialogs/{name}.png", picture)
