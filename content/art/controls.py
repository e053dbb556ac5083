"""Buttons, tabs, the check box and the slider."""

from kit.objects import cross, plus, tick
from kit.palette import BLUE, CREAM, GOLD, GREEN, ORANGE, RED, TEAL, WHITE, WOOD, WOOD_DARK, dark, grey, light
from kit.shading import body, gem, solid, tube
from kit.surfaces import button, gold_trim, round_button, well
from kit.svg import box, disc, group, icon, line, linear, path, polygon, put, rect, svg

BUTTON_RED = "#F0524A"
# Tabs carry dark text in one window and light text in another, so both are of middle lightness.
TAB_SELECTED = "#E07C14"
TAB_RESTING = "#9A7850"


def plain_button(colour, pressed, width=240, height=84):
    return svg(width, height, button(3, 5, width - 6, height - 8, colour, 22, pressed))


def trimmed_button(colour, pressed, width=240, height=84):
    """Its trim is thin at the ends, where the out-of-shots offer writes a price of four figures close by."""
    rim = solid(box(0.5, 5, width - 1, height - 10, 22), GOLD, rim=1, depth=1.6)
    return svg(width, height, rim, button(3, 9, width - 6, height - 18, colour, 19, pressed))


def back_button(colour, pressed):
    """A sign that points left, with room for a word."""
    outline = polygon([(3, 35), (36, 4), (186, 4), (186, 66), (36, 66)], 12)
    colour = dark(colour, 0.15) if pressed else colour
    sign = [
        solid(outline, colour, 2, 2.5, linear(light(colour, 0.5), light(colour, 0.1), dark(colour, 0.1))),
        line("M32 25L22 35L32 45", dark(colour, 0.5), 5),
    ]
    return svg(192, 76, group(sign, transform=f"translate(0 {2 if pressed else 0})"))


def question_mark():
    return [
        tube("M-20-20C-20-46 22-46 22-20C22-4 0-6 0 12", CREAM, 16, rim=3),
        solid(disc(0, 38, 9.5), CREAM, 3, 2),
    ]


def tab(colour, selected):
    face = box(5, 4, 222, 54, 16)
    return svg(
        232,
        64,
        solid(face, colour, 2, 2, linear(light(colour, 0.14), colour, dark(colour, 0.15)), cast=selected),
        selected and [path(box(12, 8, 208, 20, 10), WHITE, opacity=0.2), gold_trim(5, 4, 222, 54, 16, 3)],
    )


def check_box(mark=None, colour=CREAM):
    frame = [solid(box(6, 7, 44, 44, 11), light(WOOD, 0.1), 1.5, 1.5), well(11, 12, 34, 33, 7, colour)]
    return svg(56, 58, frame, mark and put(tick(mark), 30, 26, 50))


def slider():
    """The thumb travels over the middle three quarters of the track's picture, and so does the groove."""
    track = [solid(box(66, 16, 508, 32, 16), WOOD, 1.5, 2), well(72, 22, 496, 19, 10, WOOD_DARK)]
    bar = [rect(73, 23, 494, 18, body(GREEN), 9), rect(79, 25, 482, 6, WHITE, 3, opacity=0.5)]
    thumb = [solid(disc(0, -2, 41), GOLD, depth=3), put(gem(TEAL), 0, -2, 56)]
    return {"background": svg(640, 64, track), "foreground": svg(640, 64, bar), "slider": icon(64, thumb)}


def buttons(pressed):
    """{name with a gap for the state: picture}."""
    return {
        "Interface/buttonNewGreen{}": trimmed_button(GREEN, pressed),
        "Interface/buttonNewRed{}": trimmed_button(BUTTON_RED, pressed),
        "Interface/buttonGreenLong{}": trimmed_button(GREEN, pressed, 380),
        "Interface/buttonNewGreenSimple{}": plain_button(GREEN, pressed),
        "Interface/buttonNewRedSimple{}": plain_button(BUTTON_RED, pressed),
        "Interface/buttonNewBlueSimple{}": plain_button(dark(BLUE, 0.1), pressed),
        "Interface/buttonClose{}": icon(84, round_button(RED, cross(CREAM), pressed=pressed)),
        "Interface/buttonRedX{}": svg(
            68,
            68,
            button(3, 2, 62, 62, BUTTON_RED, 18, pressed),
            put(cross(CREAM), 34, 33 if pressed else 30, 40),
        ),
        "Shop/buttonHelp{}": icon(68, round_button(BLUE, question_mark(), pressed=pressed)),
    }


def build(out):
    pictures = {
        "button_skip": plain_button(dark(ORANGE, 0.15), False, 200, 76),
        "active": icon(52, tick(GREEN)),
        "AdventuresSelector/back_button_normal": back_button(GOLD, False),
        "AdventuresSelector/back_button_pressed": back_button(GOLD, True),
        "Buy/tabButtonActive": tab(TAB_SELECTED, True),
        "Buy/tabButtonInactive": tab(TAB_RESTING, False),
        "Interface/checkboxNormal": check_box(),
        "Interface/checkboxSelected": check_box(GREEN),
        "Interface/checkboxDisabled": check_box(colour=grey(TAB_RESTING)),
        "Interface/plus": icon(100, plus(GOLD)),
        "Interface/green_plus": icon(64, plus(GREEN)),
        **{f"Settings/slider_{part}": picture for part, picture in slider().items()},
        **{name.format("Normal"): picture for name, picture in buttons(False).items()},
        **{name.format("Pressed"): picture for name, picture in buttons(True).items()},
    }
    for name, picture in pictures.items():
        out.picture(f"Dialogs/{name}.png", picture)
