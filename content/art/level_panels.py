"""The panels beside the field, the multiplier's dial and the pause menu. Sizes are design pixels."""

from art.boosters import figure, hollow_rays
from art.bubbles import captive
from kit.objects import BUBBLE_LOOKS, gear, plus
from kit.ornaments import plate
from kit.palette import BLUE, CREAM, CRYSTAL, GOLD, GREEN, ICE, NIGHT, PARCHMENT_DARK, RED, TEAL, VIOLET, WHITE, WOOD, dark, light
from kit.shading import ball, glow, rays, solid, sparkle, tube
from kit.surfaces import round_button, well
from kit.svg import blur, box, circle, clip, disc, ellipse, group, icon, line, linear, mask, path, polar, polygon, put, radial, rect, svg


def close_rays(colour, count, opacity):
    """Light that hugs an orb and is gone well before its edge, so that a name below the orb stays readable."""
    near = mask(circle(0, 0, 50, radial((0.1, "#000000"), (0.27, WHITE), (0.45, "#404040"), (0.65, "#000000"))))
    beams = [rays(colour, count, 0.45, opacity), put(rays(colour, count, 0.2, opacity), size=80, rotate=180 / count)]
    return group(group(beams, filter=blur(0.5)), mask=near)


def goal_box():
    """216 x 112. The count stands in white at seven tenths of the width."""
    return [plate(50, 22, 162, 76, dark(VIOLET, 0.4), 24), glow(48, 58, 50, GOLD), put(captive(), 48, 58, 88)]


def setting(fill=None, radius=43):
    """An object: a jewelled gold ring, round whatever fill is given."""
    jewels = [circle(*polar(radius, angle), 3.6, ball(TEAL), stroke=dark(GOLD, 0.55), stroke_width=1) for angle in range(45, 405, 90)]
    return [fill and circle(0, 0, radius, fill), tube(disc(0, 0, radius), GOLD, 5, 1.2), jewels]


def bottle(number):
    """An object: a flask of one bubble colour, labelled with its symbol."""
    colour, symbol = BUBBLE_LOOKS[number]
    flask = "M-9-36V-20L-32 26Q-39 45-20 45H20Q39 45 32 26L9-20V-36Z"
    liquid = [
        rect(-40, -8, 80, 56, linear(light(colour, 0.2), colour, dark(colour, 0.35), end=(0.7, 1))),
        ellipse(0, -8, 16, 3, light(colour, 0.55)),
    ]
    return [
        glow(0, 14, 46, colour, 0.8),
        solid(box(-8, -48, 16, 15, 4), light(WOOD, 0.25), 1.6, 1.5, cast=False),
        path(flask, light(ICE, 0.4), fill_opacity=0.6),
        group(liquid, clip_path=clip(path(flask))),
        line(flask, light(ICE, 0.5), 2.6),
        solid(box(-14, -38, 28, 8, 4), GOLD, 1.5, 1.4, cast=False),
        put(path(symbol, light(colour, 0.8), stroke=dark(colour, 0.4), stroke_width=5), 0, 23, 33),
        line("M-9-8L-24 25", WHITE, 3.5, opacity=0.7),
    ]


def badge(colour, *emblem):
    """An object: a small disc pinned to the corner of something."""
    return [solid(disc(0, -1, 42), CREAM, 3, 0), circle(0, -1, 36, ball(colour)), put(emblem, 0, -1, 62)]


def pause_sign():
    return [solid(box(x, -38, 26, 76, 8), CREAM, 3, 3) for x in (-33, 7)]


def play_sign():
    return solid(polygon([(-28, -44), (48, 0), (-28, 44)], 10), CREAM, 3, 3)


def exit_sign():
    return [
        tube("M6-24V-40H-38V40H6V24", CREAM, 11, 3),
        solid(polygon([(-16, -9), (20, -9), (20, -25), (50, 0), (20, 25), (20, 9), (-16, 9)], 3), CREAM, 3, 2),
    ]


def envelope():
    return [solid(box(-45, -31, 90, 62, 8), CREAM, 3, 3), line("M-40-25L0 8L40-25M-40 26L-13-2M40 26L13-2", "#B08F63", 5)]


def menu_pictures():
    depths = radial((0, dark(VIOLET, 0.35), 0.95), (1, NIGHT, 0.95))
    pictures = {
        "goal_box": svg(216, 112, goal_box()),
        "bottle_frame": icon(164, setting(depths)),
        # The panel shows each bottle four pixels left of its frame's middle.
        **{f"bottle_{number}": svg(128, 120, put(bottle(number), 68, 55, 106)) for number in BUBBLE_LOOKS},
        "booster_frame": icon(182, setting()),
        "booster_badge_2": icon(68, badge(RED, figure("2", 35, 98, dark(RED, 0.5)))),
        "settings_active": icon(150, round_button(VIOLET, pause_sign())),
        "scroll_arrow": svg(120, 52, solid(polygon([(60, 4), (108, 44), (60, 34), (12, 44)], 6), GOLD)),
    }
    buttons = {
        "exit": (RED, exit_sign()),
        "settings": (VIOLET, gear(CREAM)),
        "help": (TEAL, figure("?", 38, 108, dark(TEAL, 0.55), CREAM)),
        "mail": (BLUE, envelope()),
    }
    for name, (colour, sign) in buttons.items():
        for state in ("normal", "pressed"):
            pictures[f"button_{name}_{state}"] = icon(96, round_button(colour, sign, pressed=state == "pressed"))
    return pictures


def selector_pictures():
    alarm = radial((0.5, RED, 0), (0.66, RED, 0.9), (1, RED, 0))
    return {
        # The resume button is this ring, over the dome that follows.
        "button_show_hide_normal": icon(116, setting(radius=42)),
        "orbselector_close": icon(110, round_button(GREEN, play_sign())),
        "orbselector_placefororb": svg(80, 80, well(2, 1, 76, 76, 38, dark(PARCHMENT_DARK, 0.08)), put(path("M0-50Q8-8 50 0Q8 8 0 50Q-8 8-50 0Q-8-8 0-50Z", dark(PARCHMENT_DARK, 0.2)), 40, 40, 34)),
        "orbselector_button_green_plus": icon(48, badge(GREEN, plus(WHITE))),
        "orbselector_button_purple_plus": icon(48, badge(dark(CRYSTAL, 0.1), plus(WHITE))),
        "orbselector_badge_bg": icon(88, badge(dark(RED, 0.12))),
        "mail_counter": icon(48, badge(dark(RED, 0.12))),
        # Shown 11.5 pixels right of the mail button, which it must ring.
        "mail_red-glow_ingamebut": svg(156, 132, circle(66.5, 66, 65, alarm)),
        "orb_button_sparkle": icon(200, close_rays("#FFD98A", 12, 0.9), [sparkle(*polar(20 + angle % 11, angle), 5) for angle in range(10, 370, 45)]),
    }


def build(out):
    for name, picture in menu_pictures().items():
        out.picture(f"game/menu/{name}.png", picture)
    for name, picture in selector_pictures().items():
        out.picture(f"game/OrbsSelector/{name}.png", picture)
    out.picture("game/ui/multiplyer_slot.png", icon(124, setting(radial(dark(TEAL, 0.6), dark(TEAL, 0.82)))))
    out.picture("game/Design/background_screenshot.png", icon(512, glow(0, 0, 40, VIOLET, 0.7), hollow_rays("#D9C2FF", 14, 0.8)))
