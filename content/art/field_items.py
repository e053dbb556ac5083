"""The sheet of everything that stands in the grid or flies over the field. Sizes are in points."""

from art import bubbles
from art.boosters import figure
from art.bubbles import COLOUR_NAMES, IRON
from kit.objects import FLAME, bubble, coin, gold_star
from kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, SILVER, STONE, TEAL, VIOLET, WHITE, YELLOW, dark, light
from kit.shading import glow, marble, rays, solid, sparkle, tube
from kit.svg import blur, box, circle, ellipse, group, icon, linear, path, put, radial, rect, svg

SHEET = "game/items.plist"
BUBBLE = 40
METALS = {"bronze": "#E08A4A", "silver": SILVER, "gold": GOLD}
MULTIPLIERS = {2: ("blue", BLUE), 3: ("red", RED), 4: ("green", GREEN)}
LEG_SEGMENTS = {"femur": 9, "tarsus": 8, "patella": 6, "metatarsus": 7, "tibia": 11}


def reward_star(colour, large=False):
    if not large:
        return [glow(0, 0, 50, light(colour), 0.6), put(gold_star(colour), size=88)]
    return [rays(light(colour, 0.6), 10), glow(0, 0, 50, light(colour)), put(gold_star(colour), size=78), sparkle(22, -20, 14)]


def present(paper, ribbon):
    return [
        tube("M0-22C-34-58-44-16 0-22C44-16 34-58 0-22Z", ribbon, 7, 2, cast=False),
        solid(box(-33, -8, 66, 51, 6), paper),
        solid(box(-39, -22, 78, 19, 5), light(paper, 0.15)),
        solid(box(-7, -22, 14, 65, 1), ribbon, 1.2, 1.5, cast=False),
    ]


def multiplier_ring(colour, phase):
    """Flames chasing round a bubble's rim; one tongue on as the phase goes from 0 to 1."""
    tongue = put(path(FLAME, linear(WHITE, light(colour, 0.5)), stroke=dark(colour, 0.2), stroke_width=8), 0, -40, 23, 80)
    return [
        circle(0, 0, 50, radial((0.72, colour, 0), (0.88, light(colour, 0.5), 0.9), (1, WHITE, 0.95))),
        [put(tongue, rotate=45 * (index + phase)) for index in range(8)],
    ]


def multiplier_badge(value):
    return [glow(0, 0, 46, INK, 0.7), figure(f"×{value}", 20, 58, dark(MULTIPLIERS[value][1], 0.55))]


def tornado_wind():
    gusts = [put(bubbles.whirl(WHITE, 5), opacity=0.6), put(bubbles.whirl(light(TEAL, 0.6), 5), size=78, rotate=36, opacity=0.6)]
    return [circle(0, 0, 49, radial((0.3, WHITE, 0), (0.8, WHITE, 0.22), (1, WHITE, 0))), group(gusts, filter=blur(0.7))]


def tornado_mark():
    dashes = {"stroke_dasharray": "44 22", "stroke_linecap": "round"}
    return [circle(0, 0, 42, "none", stroke=colour, stroke_width=width, **dashes) for colour, width in ((dark(TEAL), 11), (WHITE, 6))]


def grid_bubbles():
    """{frame: object} of everything that is exactly one bubble in size."""
    plain = {}
    for number, name in COLOUR_NAMES.items():
        plain |= {name: bubble(number), f"{name}_half": bubbles.half(number)}
    kinds = {
        **plain,
        "none": marble(STONE),
        "unknown": marble(STONE, figure("?", 20, 58, IRON)),
        "pandora_box": bubbles.captive(),
        "stone-bubble": bubbles.stone(),
        "stone-locked": bubbles.double_stone(),
        "stone-build-line": bubbles.stone_row(),
        "stone_boomb": bubbles.stone_bomb(),
        "double_stone_boomb": bubbles.stone_bomb(bubbles.DARK_STONE),
        "double_stone_boomb_chains": bubbles.chains(),
        "ice": bubbles.ice(),
        "ice_bomb": bubbles.ice_bomb(),
        "double_ice_boomb": bubbles.ice_bomb(bubbles.DEEP_ICE, 12),
        "double_ice_boomb_glow": bubbles.frost_glow(),
        "bomb-radius": bubbles.radius_bomb(),
        "bomb-black": bubbles.black_bomb(),
        "line_destructor": bubbles.row_bomb(),
        "minus_5": bubbles.minus_five(),
        "rubber": bubbles.rubber(),
        "germ": bubbles.germ(),
        "crsc_stone": bubbles.blot(),
        "absorbing": bubbles.absorbing(),
        "absorbing_left": bubbles.absorbing_tint(0),
        "absorbing_right": bubbles.absorbing_tint(180),
        "chaotic": bubbles.chaotic(),
        "double_color": bubbles.seam(),
        "ghost_blick": bubbles.ghost_glint(),
        "shield": bubbles.shield(),
        "fog": bubbles.fog(),
        "timer_bubble": bubbles.timer(),
        "invert_bubble": bubbles.reversed_timer(),
        "wheel": bubbles.wheel(),
        "ladybug": put(bubbles.ladybug(), size=76, rotate=25),
        "ladybug_on_fly": put(bubbles.ladybug(24), size=84),
        **{f"lightning_{frame}": bubbles.lightning(frame) for frame in range(11)},
        **{f"electric_{frame}": bubbles.electric(frame) for frame in range(9)},
        **{f"ghost_{frame:02}": bubbles.ghost(frame / 7) for frame in range(7)},
    }
    frames = {f"bubble/{name}": picture for name, picture in kinds.items()}
    for value, (name, colour) in MULTIPLIERS.items():
        frames[f"multiplyer_{value}"] = multiplier_badge(value)
        frames |= {f"{name}_{frame:02}": multiplier_ring(colour, frame / 5) for frame in range(5)}
    return frames | {
        "ice_double_0": bubbles.double_ice(),
        "timer_clock": bubbles.hourglass(),
        "tornado_back": bubbles.tornado(),
        "tornado_1": bubbles.tornado_shape("cross"),
        "tornado_2": bubbles.tornado_shape("circle"),
        "tornado_3": bubbles.tornado_shape("line"),
        "tornado_mark": tornado_mark(),
        "buster/explosion": bubbles.bomb_shot(),
        "buster/lightning": bubbles.lightning_shot(),
        "buster/spectrum": bubbles.spectrum_shot(),
        "buster/stop_timer": bubbles.stopped(),
        **{f"number/{count}": figure(str(count), 32, 90, INK) for count in range(1, 6)},
    }


def other_items():
    """{frame: (side, object)}."""
    flare = [ellipse(0, 0, 50, 13, radial(WHITE, (0.4, YELLOW, 0.9), (1, ORANGE, 0))), glow(0, 0, 30, YELLOW)]
    frames = {
        "bubble/line_destructor_glow": (110, flare),
        "bubble/ladybug_on_fly_wings": (76, bubbles.wings()),
        "buster/fire_ball": (58, bubbles.fire_shot()),
        "buster/super_protection": (50, bubbles.protection()),
        "firefly": (26, bubbles.firefly()),
        "tornado_wind": (140, tornado_wind()),
        "spider/web_0": (46, bubbles.web()),
        "reward/big-coin": (38, coin()),
    }
    for metal, colour in METALS.items():
        frames[f"reward/{metal}-star"] = 42, reward_star(colour)
        frames[f"reward/{metal}-star-large"] = 68, reward_star(colour, True)
    for index, colours in enumerate(((RED, GOLD), (TEAL, PINK), (VIOLET, YELLOW)), 1):
        frames[f"reward/present_{index}"] = 42, present(*colours)
    for number, name in COLOUR_NAMES.items():
        for kind, side in (("little", 22), ("generator", 29)):
            # The field shows these upside down.
            body = bubbles.spider_body(number, kind == "generator")
            frames[f"spider/body_{name}_{kind}"] = side, put(body, rotate=180)
    return frames


def leg_segment(length):
    return svg(6, 2 * length, rect(0.6, 0, 4.8, 2 * length, INK, 2.4), rect(1.8, 2, 1.4, 2 * length - 5, light(IRON, 0.35), 0.7))


def build(out):
    out.frame(SHEET, "empty.png", svg(2, 2))
    for name, picture in grid_bubbles().items():
        out.frame(SHEET, f"{name}.png", icon(2 * BUBBLE, picture))
    for name, (side, picture) in other_items().items():
        out.frame(SHEET, f"{name}.png", icon(2 * side, picture))
    for name, length in LEG_SEGMENTS.items():
        out.frame(SHEET, f"spider/{name}.png", leg_segment(length))
