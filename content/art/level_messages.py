"""The tutorial's hand and spotlight, and the banner of a level won. Sizes are design pixels."""

from art.boosters import hollow_rays
from art.sorceress import ROBE
from kit.objects import gold_star, pandora
from kit.ornaments import flourishes, ribbon
from kit.palette import GOLD, PINK, SKY, VIOLET, WHITE, YELLOW, dark, light
from kit.shading import gem, glow, rays, solid, sparkle, tube
from kit.svg import bevel, box, circle, clip, group, icon, line, linear, path, put, radial, rect, shadow, svg

GLOVE = "#F4F0FF"
HAND = 200, 260
FINGERTIP = 70, 26
BANNER = 800, 407
# Holds the message's 550 x 200 box, whose middle lies ten pixels below the banner's.
PLAQUE = 95, 108, 610, 212, 44


def glove():
    """A gloved hand, 206 units long, with its fingertip at the origin."""
    outline = (
        "M-16 14C-16-8 16-8 16 14V66C20 52 42 54 44 72C50 60 70 64 71 82C78 72 96 76 96 96V130"
        "C96 152 84 162 80 176H4C0 160-18 150-28 132L-48 100C-58 82-34 70-24 90L-16 104Z"
    )
    return [
        solid(outline, "#B4A6E0", 3, 5, linear(WHITE, GLOVE, dark(GLOVE, 0.1), end=(0.8, 1))),
        line("M16 66V90M44 72V94M71 82V100M-16 104V118", "#9C8CD0", 3.5),
        solid(box(-6, 172, 96, 34, 12), ROBE, 2.5, 3),
        tube("M-2 176H86", GOLD, 8, 2),
        put(gem(PINK), 42, 192, 20),
    ]


def hand(pressed):
    """It points at FINGERTIP, and shrinks towards the screen when it presses."""
    ripples = [circle(*FINGERTIP, radius, "none", stroke=light(YELLOW), stroke_width=width) for radius, width in ((16, 5), (24, 2.5))]
    return svg(*HAND, pressed and ripples, put(glove(), *FINGERTIP, 92 if pressed else 100, -10))


def plaque():
    velvet = radial(light(VIOLET, 0.08), dark(VIOLET, 0.3), dark(VIOLET, 0.55), radius=0.65)
    return [
        put(ribbon(800, 190), 0, 130),
        rect(*PLAQUE[:4], dark(VIOLET, 0.6), PLAQUE[4], filter=shadow(6, 0, 6, 0.5)),
        rect(*PLAQUE[:4], velvet, PLAQUE[4], filter=bevel(-6, 0.1, 0.6)),
        group(put(rays(WHITE, 16, opacity=0.2), 400, 90, 760), clip_path=clip(path(box(*PLAQUE)))),
    ]


def plaque_gilding():
    """Everything that the shine runs over."""
    stars = (268, 96, 70, -18), (532, 96, 70, 18), (198, 104, 46, -30), (602, 104, 46, 30)
    return [
        flourishes(400, 334, 22, 150),
        tube(box(*PLAQUE), GOLD, 13, 2.5),
        put(gem(SKY), 400, 324, 50),
        [put(gold_star(), *place) for place in stars],
        put(pandora(mood="joy", flap=-0.6), 400, 72, 144),
        [sparkle(*place) for place in ((122, 118, 22), (684, 306, 18), (476, 36, 14), (318, 44, 11))],
    ]


def build(out):
    # Only its outline matters: the tutorial cuts its shade away wherever this is opaque.
    out.picture("Dialogs/FirstHelp/white_hole.png", icon(512, circle(0, 0, 49.6, WHITE)))
    out.picture("Dialogs/FirstHelp/hand.png", hand(False))
    out.picture("Dialogs/FirstHelp/hand_press.png", hand(True))
    out.picture("Dialogs/EndGameWin/win_level.png", svg(*BANNER, plaque()))
    out.picture("Dialogs/EndGameWin/win_level_gold.png", svg(*BANNER, plaque_gilding()))
    out.picture("Dialogs/EndGameWin/win_level_light_circle.png", icon(256, glow(0, 0, 34, GOLD, 0.6), hollow_rays("#FFD98A", 14, 0.6)))
