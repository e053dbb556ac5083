"""The flags of the languages, and the arrows that step through them."""

from kit.objects import arrow
from kit.palette import CREAM, GOLD, GREEN, INK, WHITE
from kit.shading import solid
from kit.surfaces import round_button
from kit.svg import box, circle, clip, ellipse, group, icon, line, linear, path, put, rect, star, svg

SHEET = "Dialogs/Languages/languages_flags.plist"
WIDTH, HEIGHT = 168, 112


def stripes(*colours):
    """From the top down. Each runs to the bottom, under the later ones, so that no seam shows."""
    return [rect(0, HEIGHT * index / len(colours), WIDTH, HEIGHT, colour) for index, colour in enumerate(colours)]


def pales(*colours):
    return [rect(WIDTH * index / len(colours), 0, WIDTH, HEIGHT, colour) for index, colour in enumerate(colours)]


def crosses(x, *bars):
    """Upright crosses, each a colour and a width, that meet at x."""
    return [line(f"M{x}-20V{HEIGHT + 20}M-20 {HEIGHT / 2}H{WIDTH + 20}", colour, width) for colour, width in bars]


def nordic(field, *bars):
    return [stripes(field), crosses(60, *bars)]


def union_flag():
    red, diagonals = "#CF142B", f"M0 0L{WIDTH} {HEIGHT}M{WIDTH} 0L0 {HEIGHT}"
    # Each red diagonal lies to one side of its white one, turning like a pinwheel.
    pinwheel = path("M84 56H168V112ZM84 56V112H0ZM84 56H0V0ZM84 56V0H168Z")
    return [
        stripes("#0B2A80"),
        line(diagonals, WHITE, 22),
        line(diagonals, red, 15, clip_path=clip(pinwheel)),
        crosses(WIDTH / 2, (WHITE, 36), (red, 22)),
    ]


def shield(colour, size=100, **attributes):
    return put(path("M-40-48H40V12A40 38 0 0 1-40 12Z", colour, **attributes), size=size)


def spanish_arms():
    quarters = [
        rect(-40, -48, 40, 44, "#C60B1E"),
        rect(0, -4, 40, 60, "#C60B1E"),
        [rect(x, -4, 5, 60, "#C60B1E") for x in (-33, -22, -11)],
        path("M-31-12V-38H-25V-32H-15V-38H-9V-12Z", GOLD),
        ellipse(20, -26, 9, 13, "#B0478F"),
    ]
    pillar = [rect(60, -40, 12, 88, "#EEE9DF"), rect(56, 42, 20, 9, "#2450A4"), line("M55-4L77 8", "#C60B1E", 7)]
    return [
        shield("#F7E9C0"),
        group(quarters, clip_path=clip(path("M-40-48H40V12A40 38 0 0 1-40 12Z"))),
        shield("none", stroke="#A8700F", stroke_width=4),
        ellipse(0, -4, 9, 11, "#2450A4"),
        path("M-28-52L-38-74L-16-66L0-84L16-66L38-74L28-52Z", "#C60B1E", stroke="#A8700F", stroke_width=5),
        pillar,
        put(pillar, flip=True),
    ]


def portuguese_arms():
    rings = [ellipse(0, 0, 47, ry, "none", turn, stroke="#FFD92E", stroke_width=6) for ry, turn in ((47, 0), (14, 25), (14, -25))]
    quinas = [put(shield("#123F9E", 11), x, y) for x, y in ((0, -13), (-11, -1), (0, -1), (11, -1), (0, 11))]
    return [rings, shield("#E21B23", 68, stroke=WHITE, stroke_width=4), shield(WHITE, 44), quinas]


def designs():
    """By language code."""
    return {
        "cs": [stripes(WHITE, "#D7141A"), path(f"M0 0L{WIDTH / 2} {HEIGHT / 2}L0 {HEIGHT}Z", "#11457E")],
        "da": nordic("#C8102E", (WHITE, 16)),
        "de": stripes("#201A20", "#DD0B15", "#FFCE00"),
        "en": union_flag(),
        "es": [stripes("#C60B1E", "#FFC400", "#FFC400", "#C60B1E"), put(spanish_arms(), 54, 61, 34)],
        "fi": nordic(WHITE, ("#0A3A8C", 30)),
        "fr": pales("#0A3DA0", WHITE, "#ED2939"),
        "it": pales("#009246", WHITE, "#CE2B37"),
        "nl": stripes("#AE1C28", WHITE, "#21468B"),
        "nn": nordic("#BA0C2F", (WHITE, 28), ("#0A2A6B", 14)),
        "pl": stripes(WHITE, "#DC143C"),
        "pt": [pales("#0A6B2D", "#0A6B2D", *["#E21B23"] * 3), put(portuguese_arms(), WIDTH * 0.4, HEIGHT / 2, 58)],
        "ro": pales("#0A3190", "#FCD116", "#CE1126"),
        "ru": stripes(WHITE, "#0A3FB0", "#D52B1E"),
        "sv": nordic("#006AA7", ("#FECC00", 22)),
        "tr": [
            stripes("#E30A17"),
            circle(58, 56, 28, WHITE),
            circle(65, 56, 22.4, "#E30A17"),
            put(path(star(48, 18.3, rounding=0), WHITE), 94, 56, 29, -90),
        ],
    }


def flag(design):
    """Folded cloth under glass, in a gold rim."""
    waves = linear(WHITE, INK, WHITE, WHITE, INK, WHITE, INK, start=(0, 0.2), end=(1, 0.8))
    folds = rect(0, 0, WIDTH, HEIGHT, waves, opacity=0.13)
    shine = path(f"M0 0H{WIDTH}V18Q70 22 0 52Z", WHITE, opacity=0.16)
    window = box(0, 0, WIDTH, HEIGHT, 11)
    cloth = [group(design, folds, shine, clip_path=clip(path(window))), line(window, INK, 1.5, opacity=0.45)]
    return svg(192, 140, solid(box(5, 5, WIDTH + 14, HEIGHT + 14, 17), GOLD, 1.5, 2), put(cloth, 12, 12))


def build(out):
    frames = {code: flag(design) for code, design in designs().items()}
    for name, backwards in (("Next", False), ("Prev", True)):
        frames[f"screenButton{name}Normal"] = icon(128, round_button(GREEN, put(arrow(CREAM), flip=backwards)))
    # A window is laid out in design pixels at either content scale, so its sheet has one size.
    for name, picture in frames.items():
        out.frame(SHEET, f"{name}.png", picture, halve=False)
