"""The bar at the foot of the level and of the map. Frames are drawn in points, with y pointing down."""

from art.boosters import curved_arrow
from art.treasure import pouch
from kit.foliage import flower, leaf
from kit.objects import BUBBLE_LOOKS, bubble, coin, crystal, gear, infinity, key, plus
from kit.palette import (
    BLUE,
    CREAM,
    GOLD,
    GREEN,
    ICE,
    INK,
    NIGHT,
    PINK,
    RED,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    WOOD_DARK,
    dark,
    light,
)
from kit.shading import body, glass, solid, tube
from kit.surfaces import button, round_button, well
from kit.svg import (
    bevel,
    box,
    circle,
    clip,
    disc,
    ellipse,
    grain,
    group,
    icon,
    line,
    linear,
    path,
    put,
    radial,
    rect,
    shadow,
    svg,
)

SHEET = "ui/bottom_bar/bottom_bar.plist"
CORNER = 380, 160
# The game puts the glass's centre at (0.7, 0.35) of the corner and writes the lives countdown across its lower
# half, so the glass must be wide enough there for "00h:00m".
GLASS = 124
GLASS_CENTRE = 0.7 * CORNER[0], 0.65 * CORNER[1]
SCORE_BAR = 800, 20
LIFE_LEVELS = 9
# The number of lives is dark in a level and white on the map, so what lies behind it is of middle lightness.
EMPTY_GLASS = "#8098C4"
LIQUID = "#FA5F68"


def ledge():
    """The wood of the left corner, which runs off the picture at the left and at the bottom."""
    top = "M-10 52H296C338 52 344 84 348 108S360 140 376 142"
    outline = f"{top}V170H-10Z"
    leaves = (12, 42, 34, -20), (34, 42, 28, 30), (66, 45, 24, 62), (326, 54, 26, 50), (344, 74, 22, 80)
    return [
        [put(leaf(), *place) for place in leaves],
        path(outline, WOOD_DARK, filter=shadow(3, 0, -1, 0.5)),
        path(
            outline,
            linear(light(WOOD, 0.14), WOOD, dark(WOOD, 0.3)),
            filter=grain(WOOD_DARK, 0.4, "0.01 0.3"),
        ),
        tube(top, GOLD, 5, rim=1.2),
        put(flower(PINK), 24, 49, 19),
        put(flower(CREAM), 48, 51, 14, 20),
    ]


def counter(x, y, width):
    return well(x, y - 17, width, 34, 15, dark(WOOD_DARK, 0.15))


def neck(x, y):
    """The cork and collar above the glass, and the gold socket that it sits in."""
    top = y - GLASS / 2
    return [
        solid(box(x - 12, top - 22, 24, 17, 4), light(WOOD, 0.25), 1, 1.5),
        solid(box(x - 18, top - 10, 36, 14, 5), GOLD, 1, 1.5),
        solid(disc(x, y, GLASS / 2 + 2), GOLD, 1.2, 2),
    ]


def left_corner():
    """The game ends each amount a quarter of the way in, so the sign stands after it, before the plus."""
    return [
        ledge(),
        [[counter(-12, y, 160), put(sign, 124, y, 34)] for y, sign in ((82, crystal()), (125, coin()))],
        neck(*GLASS_CENTRE),
    ]


def right_corner():
    """The level ends its score 0.78 of the way in, in a box 100 wide, so the well holds that box and a little more.
    The map centres its keys in the same well and stands their sign after it."""
    return [
        group(ledge(), transform=f"translate({CORNER[0]} 0) scale(-1 1)"),
        counter(178, 83, 138),
        solid(disc(117, 101, 54), GOLD, 1.2, 2),
        well(69, 53, 96, 96, 48, WOOD_DARK),
    ]


def liquid(level):
    """An object: what the round glass holds. The game tilts it with the device."""
    if level == 0:
        return circle(0, 0, 48, radial((0.6, EMPTY_GLASS), (1, dark(EMPTY_GLASS, 0.3))))
    surface = 36 - 72 * level / LIFE_LEVELS
    paint = radial((0.75, LIQUID), (1, dark(RED, 0.15)), centre=(0, 0), radius=50, absolute=True)
    bubbles = [
        circle(x, y, r, WHITE, opacity=0.4)
        for x, y, r in ((33, 14, 2.5), (28, -12, 1.8), (-34, 20, 2))
        if y > surface + 6
    ]
    return group(
        rect(-50, surface, 100, 100, paint),
        ellipse(0, surface, 48, 3.5, light(LIQUID, 0.35)),
        bubbles,
        clip_path=clip(circle(0, 0, 47)),
    )


def key_socket():
    hole = disc(0, -9, 13) + "M-6-4H6L11 25H-11Z"
    return [
        solid(disc(0, 0, 44), dark(GOLD, 0.25), 3, 3, cast=False),
        circle(0, 0, 36, WOOD_DARK, filter=bevel(-5, 0.1, 0.7)),
        path(hole, INK, opacity=0.75),
    ]


def score_bar(*fill):
    width, height = SCORE_BAR
    return rect(2, 3, width - 4, height - 4, linear(*fill), 7)


def frames():
    """{name: (width, height, parts)}."""

    def square(size, *parts):
        return size, size, put(parts, size / 2, size / 2, size)

    width, height = SCORE_BAR
    trough = [rect(0, 0, width, height + 9, body(GOLD), 9), score_bar(INK, NIGHT)]
    reflections = circle(0, 0, 48, "none", stroke=light(ICE), stroke_width=2, opacity=0.7), group(
        glass(), opacity=0.75
    )
    sprigs = [put(leaf(), *place) for place in ((16, 78, 26, -50), (15, 96, 24, -100), (27, 109, 22, -140))]
    return {
        "left_corner": (*CORNER, left_corner()),
        "right_corner": (*CORNER, right_corner()),
        **{f"lifes_{level}": square(GLASS, liquid(level)) for level in range(LIFE_LEVELS + 1)},
        "lifes_glass": square(GLASS, reflections),
        "lifes_infinity": (64, 40, put(infinity(GOLD), 32, 19, 64)),
        "key": square(46, put(key(), rotate=35)),
        "key_circle": square(42, key_socket()),
        "bubble_0": square(84, circle(0, 0, 48, radial(dark(WOOD_DARK, 0.2), dark(WOOD_DARK, 0.55)))),
        **{f"bubble_{number}": square(84, bubble(number, symbol_opacity=0.35)) for number in BUBBLE_LOOKS},
        "bubble_decoration": (124, 124, [tube(disc(73, 58, 44), GOLD, 3, 1, cast=False), sprigs]),
        "bubble_arrow": square(
            44, curved_arrow(-70, 55, GREEN, 27, 13), curved_arrow(110, 235, GREEN, 27, 13)
        ),
        "xp_bar": (*SCORE_BAR, trough),
        "xp_bar_full": (*SCORE_BAR, score_bar(light(VIOLET, 0.35), VIOLET, dark(VIOLET, 0.3))),
        "xp_bar_full_glow": (*SCORE_BAR, score_bar(WHITE, light(PINK, 0.6))),
        "xp_bar_divider": (
            12,
            26,
            [line("M6 8V26", GOLD, 3), solid("M6 1L11 7L6 13L1 7Z", TEAL, 0.8, 1, cast=False)],
        ),
    }


def plus_button(pressed):
    """Squarish, because the game stretches it as a 9-slice."""
    return svg(
        56, 56, button(4, 3, 48, 49, GREEN, 14, pressed), put(plus(CREAM), 28, 28 if pressed else 26, 36)
    )


def build(out):
    for name, (width, height, parts) in frames().items():
        out.frame(SHEET, f"bottom_bar/{name}.png", svg(2 * width, 2 * height, put(parts, size=200)))
    pictures = {
        "plus_normal": plus_button(False),
        "plus_pressed": plus_button(True),
        "shop_button_normal": icon(
            128, put([round_button(BLUE), put(pouch(crystal(), light(WOOD, 0.2)), 0, -4, 66)], -1, 3)
        ),
        "settings_normal": svg(184, 54, button(3, 2, 178, 48, GREEN, 18), put(gear(CREAM), 27, 24, 34)),
        "day_night_elem": svg(
            150,
            44,
            solid(box(5, 4, 140, 33, 16), dark(VIOLET, 0.2), 1.5, 2),
            tube(box(5, 4, 140, 33, 16), GOLD, 3, 1, cast=False),
        ),
    }
    for name, picture in pictures.items():
        out.picture(f"ui/bottom_bar/{name}.png", picture)
