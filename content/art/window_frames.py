"""The frames, plates and ornaments that all windows share. Those that stretch are cut into thirds."""

from kit.foliage import flower, leaf
from kit.objects import gold_star
from kit.ornaments import flourish, flourishes, plate, ribbon
from kit.palette import (
    CREAM,
    GOLD,
    INK,
    LEAF,
    PARCHMENT,
    PARCHMENT_DARK,
    PINK,
    RED,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    WOOD_DARK,
    dark,
    mix,
)
from kit.shading import gem, solid, sparkle, tube
from kit.surfaces import corner_mount, gold_trim, well, wood, wood_frame
from kit.svg import (
    bevel,
    box,
    circle,
    disc,
    grain,
    group,
    icon,
    line,
    linear,
    path,
    put,
    radial,
    rect,
    smooth,
    svg,
)

ROYAL = "#6A35B5"
TWILIGHT = "#4F3F9E"
SPEECH = "#FFF3C4"
SPEECH_EDGE = "#B9772B"


def mounts(width, height, inset, size):
    corners = (inset, inset), (width - inset, inset), (width - inset, height - inset), (inset, height - inset)
    return [put(corner_mount(TEAL), x, y, size, 90 * turn) for turn, (x, y) in enumerate(corners)]


def window():
    return svg(450, 450, wood_frame(6, 5, 438, 437, thickness=18, radius=28), mounts(450, 448, 27, 72))


def title_plate():
    """The plate under a window's title. A title may fill the middle 85 % of the widest plate and of the
    narrowest, that of a 600-wide window, so its ornaments keep to the outer 40 pixels of either end."""
    ends = [
        [put(gem(TEAL, 4), x, 36, 18, 45), sparkle(x + side * 10, 16, 5, GOLD)]
        for x, side in ((19, 1), (341, -1))
    ]
    return svg(360, 73, plate(4, 1, 352, 67, ROYAL, 22, 5), ends)


def message_box():
    night = linear(mix(TWILIGHT, VIOLET, 0.25), TWILIGHT, dark(TWILIGHT, 0.3))
    stars = (62, 84, 7), (104, 52, 5), (540, 88, 5), (500, 54, 7), (66, 250, 5), (530, 262, 7)
    return svg(
        600,
        330,
        wood(6, 5, 588, 318, 28),
        rect(23, 22, 554, 284, night, 16, filter=bevel(-6, 0, 0.6)),
        group([sparkle(*star) for star in stars], opacity=0.45),
        gold_trim(23, 22, 554, 284, 16),
        mounts(600, 328, 27, 72),
    )


def delimiter():
    def blade(side):
        return path(f"M180 6.5L{180 + side * 178} 10L180 13.5Z", linear(dark(GOLD, 0.2), dark(GOLD, 0.5)))

    beads = [circle(180 + x, 10, 3.2, GOLD, stroke=dark(GOLD, 0.55)) for x in (-30, -18, 18, 30)]
    return svg(360, 20, blade(-1), blade(1), beads, put(gem(TEAL, 4), 180, 10, 17, 45))


def button_plaque():
    return svg(
        470,
        110,
        flourishes(235, 55, 122, 110),
        wood(103, 19, 264, 72, 36),
        gold_trim(109, 25, 252, 60, 30, 3),
    )


def vine(flip):
    stem = smooth([(22 + (6 if step % 2 else -6), 20 + step * 44) for step in range(11)])
    parts = [
        [put(leaf(), 22 + side * 9, 36 + step * 44, 25, side * 48) for step in range(10) for side in (-1, 1)],
        tube(stem, dark(LEAF, 0.15), 3.5, rim=1, cast=False),
        [put(flower(PINK if step % 2 else CREAM), 22, 64 + step * 88, 22, step * 25) for step in range(5)],
    ]
    return svg(44, 480, group(parts, transform="translate(44 0) scale(-1 1)" if flip else None))


def tab_rod():
    """750 x 78: a turned wooden rod with a gold knob at each end, on which the tabs of a wide window hang.

    The tabs hide all but its ends. The welcome offer lays it, smaller, along the foot of its landscape, just
    above its buy button: so the rod is slim, to hide that edge and leave the button be.
    """
    rod = [
        tube("M24 39H726", dark(WOOD, 0.1), 9, rim=1.5),
        [tube(f"M{x} 35V43", GOLD, 4, rim=1) for x in (30, 720)],
    ]
    knobs = [
        [solid(disc(x, 39, 12), GOLD, rim=1.5, depth=2), circle(x - 4, 35, 3.5, WHITE, opacity=0.6)]
        for x in (14, 736)
    ]
    return svg(750, 78, rod, knobs)


def table_top():
    """Behind the full-screen shop. Only the middle two fifths show on a 16:9 screen."""
    planks = [
        rect(
            -10,
            80 * row + 1,
            2068,
            78,
            linear(mix(WOOD, WOOD_DARK, tone), mix(WOOD, WOOD_DARK, tone + 0.3)),
            filter=grain(INK, 0.3, "0.003 0.16", seed=row),
        )
        for row, tone in enumerate((0.5, 0.25, 0.4, 0.2, 0.45, 0.3))
    ]
    lamplight = radial(
        (0, GOLD, 0.2), (0.45, WOOD_DARK, 0.1), (1, INK, 0.75), centre=(1024, 220), radius=620, absolute=True
    )
    return svg(2048, 480, rect(0, 0, 2048, 480, dark(WOOD_DARK)), planks, rect(0, 0, 2048, 480, lamplight))


def speech_tail():
    """Hangs from the speech bubble, over whose border its top edge lies."""
    sides = "M6 2Q22 26 56 44Q42 22 44 2"
    return svg(60, 48, path(sides + "V0H6Z", SPEECH), line(sides, SPEECH_EDGE, 3))


def build(out):
    speech = rect(1.5, 1.5, 93, 93, linear(CREAM, SPEECH, SPEECH), 14, stroke=SPEECH_EDGE, stroke_width=3)
    pictures = {
        "background_big": window(),
        "window_title": title_plate(),
        "messagebox_background": message_box(),
        "backmask": svg(16, 16, rect(0, 0, 16, 16, "#140C28", opacity=0.85)),
        "frame_bg": svg(180, 180, well(10, 3, 160, 173, 18, mix(PARCHMENT, PARCHMENT_DARK, 0.75))),
        "editBoxEmpty": svg(90, 45, well(1, 1, 88, 42, 12, WHITE)),
        "background_yelow": svg(96, 96, speech),
        "Teil": speech_tail(),
        "Shop/background_shop": table_top(),
        "Shop/title_delimiter": delimiter(),
        "Buy/tabs_bg": tab_rod(),
        "Buy/item_count_bg_brown": svg(150, 54, solid(box(4, 3, 142, 45, 15), dark(WOOD, 0.08), 2, 2)),
        "BeginEndLevel/target_frame": svg(420, 64, plate(4, 2, 412, 57, dark(RED, 0.3), 28)),
        "BeginEndLevel/bottom_frame_1_button": button_plaque(),
        "Interface/bottom_frame_for_button": svg(600, 90, flourishes(300, 45, 184, 112)),
        "Interface/pattern_for-buttom": svg(150, 64, put(flourish(), 48, 32, 88, flip=True)),
        "Interface/curles_01": svg(460, 100, flourishes(230, 50, 85, 140)),
        "Interface/curles_02": svg(660, 100, flourishes(330, 50, 205, 120), put(gold_star(), 330, 50, 46)),
        "Interface/window_border_left": vine(False),
        "Interface/window_border_right": vine(True),
        "Interface/big_red_lenta": svg(680, 116, group(ribbon(680, 96), transform="translate(0 20)")),
        "Interface/red_ribbon": svg(210, 68, ribbon(210, 68)),
        "Interface/star": icon(64, gold_star()),
    }
    for name, picture in pictures.items():
        out.picture(f"Dialogs/{name}.png", picture)
    out.picture(
        "ramka.png", svg(64, 64, rect(0, 0, 64, 64, PINK, fill_opacity=0.15, stroke=PINK, stroke_width=2))
    )
