"""The logo, and the ball that spins while the player waits."""

from kit.foliage import leaf
from kit.objects import pandora
from kit.palette import BLUE, GOLD, GREEN, ORANGE, RED, SKY, VIOLET, WHITE, YELLOW, dark, light
from kit.shading import glass, glow, marble, orb, sparkle
from kit.svg import bevel, circle, group, icon, line, linear, polar, put, shadow, svg

LETTERS = (
    "M48 72Q112 52 186 58M116 62Q110 140 118 212",
    "M192 168Q236 170 264 156C262 104 188 104 188 164C188 212 236 220 262 202",
    "M312 120Q346 114 380 118L314 206Q350 200 386 206",
    "M432 206V122M432 150C440 108 484 108 484 148V206M484 150C492 108 537 110 537 150V208",
)
LETTER_WIDTH = 33


def logo():
    """The game's name in a box of 760 x 280; its last letter is a bubble with a pandora inside."""
    word = "".join(LETTERS)
    gilt = linear(
        (0, light(YELLOW, 0.7)), (0.45, YELLOW), (1, ORANGE), start=(0, 50), end=(0, 225), absolute=True
    )

    def backing(colour, spread):
        return [line(word, colour, LETTER_WIDTH + 2 * spread), circle(642, 158, 70 + spread, colour)]

    leaves = (
        (60, 118, 62, -125),
        (74, 140, 50, -160),
        (420, 76, 54, -25),
        (452, 80, 46, 35),
        (712, 226, 52, 125),
    )
    marbles = (250, 62, 46, RED), (306, 52, 32, GREEN), (540, 66, 40, BLUE), (48, 206, 42, VIOLET)
    return group(
        [put(leaf(), *place) for place in leaves],
        group(
            group(backing(dark(VIOLET, 0.68), 18), transform="translate(2 8)"),
            backing(dark(VIOLET, 0.68), 18),
            group(backing(dark(VIOLET, 0.12), 14), filter=bevel(3, 0.5, 0.4)),
            filter=shadow(5, 0, 5, 0.5),
        ),
        line(word, dark(ORANGE, 0.5), LETTER_WIDTH + 5, transform="translate(1 3)"),
        line(word, gilt, LETTER_WIDTH, filter=bevel(4.5, 0.9, 0.55, dark(ORANGE, 0.35))),
        put([marble(BLUE), put(pandora(), 0, 0, 92), group(glass(), opacity=0.5)], 642, 158, 146),
        [put(marble(colour), x, y, size) for x, y, size, colour in marbles],
        [sparkle(*star) for star in ((62, 60, 26), (378, 108, 18), (700, 84, 24, GOLD), (592, 44, 12, GOLD))],
    )


def spinner():
    """Two comets of light, since the loading scene turns it by half a circle at a time."""
    sparks = []
    for head in (0, 180):
        for step in range(8):
            x, y = polar(38, head + 17 * step)
            radius = 4.6 - step * 0.48
            sparks += [
                glow(x, y, radius * 2.4, GOLD, 0.8),
                circle(x, y, radius, WHITE, opacity=1 - step * 0.09),
            ]
    return sparks


def build(out):
    out.picture("Loading/loading_title.png", svg(760, 280, logo()))
    for folder in ("Loading", "Splash"):
        out.picture(f"{folder}/loading_bubble.png", icon(160, orb(dark(SKY, 0.25), pandora(mood="joy"))))
        out.picture(f"{folder}/loading.png", icon(160, spinner()))
