"""Portraits of the stand-in backend's friends, and of the guest."""

from kit.foliage import flower
from kit.objects import face, pandora
from kit.palette import (
    BLUE,
    CREAM,
    GOLD,
    GREEN,
    INK,
    LEAF,
    ORANGE,
    PINK,
    RED,
    SKY,
    TEAL,
    VIOLET,
    YELLOW,
    dark,
    light,
)
from kit.shading import rays, solid, sparkle
from kit.svg import box, circle, disc, icon, line, path, polar, put, radial, rect, star

FAIR, ROSY, TAN, BROWN, DEEP = "#FFD9B8", "#F9C7A4", "#E3A872", "#B9784A", "#94593A"
SIZE = 192

PARTED = "M-28 2C-34-42 34-42 28 2C22-6 12-12 6-20C-2-10-18-8-28 2Z"
FRINGE = "M-28 2C-34-42 34-42 28 2L23-11Q0-16-23-11Z"
TOUSLED = "M-27 0C-34-16-28-26-20-28L-22-36L-9-32L-3-41L6-33L18-37L18-28C30-24 32-12 27 0L21-13Q8-10 0-17Q-10-9-21-13Z"
LONG = "M-29-8C-38 16-38 34-30 44H30C38 34 38 16 29-8Z"
BOB = "M-29-10C-38 10-36 26-22 27H22C36 26 38 10 29-10Z"
BEARD = "M-26 4C-28 34-10 44 0 48C10 44 28 34 26 4C20 16 10 10 0 11C-10 10-20 16-26 4Z"


def part(outline, colour):
    return solid(outline, colour, rim=0.9, depth=1.5)


def backdrop(colour):
    return [
        rect(-50, -50, 100, 100, radial(light(colour, 0.6), colour, radius=0.75)),
        put(rays(opacity=0.45), size=170),
    ]


def portrait(background, skin, shirt, behind=(), front=(), beard=(), mood="happy"):
    return [
        backdrop(background),
        behind,
        part("M-36 54C-36 26 36 26 36 54Z", shirt),
        path("M-8 24H8V34Q0 42-8 34Z", dark(skin, 0.15)),
        part(disc(-26, 5, 5) + disc(26, 5, 5), skin),
        solid(
            disc(0, 2, 26, 27),
            skin,
            0.9,
            1,
            radial((0.6, skin), (1, dark(skin, 0.08)), centre=(0.42, 0.42), radius=0.6),
        ),
        beard,
        put(face(mood), 0, 4, 78),
        front,
    ]


def curls(colour, angles, distance, radius):
    return part("".join(disc(*polar(distance, angle, y=-3), radius) for angle in angles), colour)


def friends():
    ginger, cocoa, blond, raven, snow = "#E06A28", "#5A3420", "#F6CB55", "#383050", "#E9E9F2"
    spectacles = line(disc(-10.5, 2.5, 8.5) + disc(10.5, 2.5, 8.5) + "M-2 1H2", INK, 1.5)
    cap = [part("M-28-12C-28-44 28-44 28-12Z", RED), part("M-30-13Q8-22 40-9Q6-8-30-9Z", dark(RED, 0.15))]
    wizard_hat = [
        part("M-24-16Q-10-44 18-48Q12-36 24-16Z", VIOLET),
        part(disc(0, -16, 38, 6.5), dark(VIOLET, 0.1)),
        path(star(6, 3, rounding=1, x=1, y=-31), YELLOW),
    ]
    band = line("M-25-17Q0-34 25-17", YELLOW, 4.5)
    plaits = "".join(
        disc(side * (29 + step), 12 + step * 9, 7 - step * 0.6) for side in (-1, 1) for step in range(4)
    )
    beanie = [
        part(disc(0, -40, 7), CREAM),
        part("M-27-14C-27-44 27-44 27-14Z", TEAL),
        part(box(-30, -20, 60, 10, 5), CREAM),
    ]
    return [
        portrait(
            SKY, FAIR, GREEN, part(LONG, ginger), [part(PARTED, ginger), put(flower(CREAM), 21, -20, 19)]
        ),
        portrait(ORANGE, TAN, BLUE, front=part(TOUSLED, cocoa)),
        portrait(
            PINK,
            DEEP,
            YELLOW,
            curls(raven, range(-110, 111, 22), 29, 12),
            [curls(raven, range(-66, 67, 22), 23, 8), band],
        ),
        portrait(GREEN, ROSY, CREAM, front=[part(FRINGE, blond), cap], mood="joy"),
        portrait(VIOLET, FAIR, PINK, part(BOB, raven), [part(FRINGE, raven), spectacles]),
        portrait(TEAL, ROSY, VIOLET, front=wizard_hat, beard=part(BEARD, snow)),
        portrait(RED, ROSY, TEAL, front=[part(plaits, blond), part(PARTED, blond)], mood="joy"),
        portrait(GOLD, BROWN, LEAF, front=[part(FRINGE, cocoa), beanie]),
    ]


def build(out):
    for number, friend in enumerate(friends(), 1):
        out.server.picture(f"avatars/avatar_{number}.png", icon(SIZE, friend))
    stars = sparkle(-32, -30, 8), sparkle(34, 30, 6), circle(30, -32, 1.5, CREAM)
    guest = icon(SIZE, backdrop(BLUE), stars, put(pandora(), size=92))
    out.picture("Menu/Interface/guest_avatar.png", guest)
    out.picture("avatar_default.png", guest)
