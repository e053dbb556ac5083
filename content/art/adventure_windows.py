"""What all adventures share: the selector with its tiles, the title bar, the gift box and the finish."""

from art.field_items import present
from art.map_menu import picture_frame
from art.treasure import coin_packs, crystal_packs, heap
from events.panorama import HEIGHT, WIDTH, add_panorama
from kit.foliage import leaf
from kit.objects import coin, gold_star
from kit.ornaments import flourishes, ribbon
from kit.palette import CREAM, GOLD, GREEN, NIGHT, PINK, RED, TEAL, VIOLET, WHITE, WOOD, YELLOW, dark, light
from kit.shading import gem, glow, ground_shadow, rays, solid, sparkle, tube
from kit.surfaces import button, card, gold_trim, parchment, wood
from kit.svg import box, circle, clip, disc, group, icon, line, linear, path, polar, polygon, put, radial, rect, star, svg
from world.biomes import STARLIT
from world.buildings import balloon, campsite, moon_gate, tent, wizard_tower
from world.landscape import Landmark, Scene, paint

WRAPPING = PINK
UNPACK = 520, 360


def night_road():
    """The tiles and their white texts hang in its sky."""
    road = (0, 560), (300, 530), (560, 560), (820, 540), (1100, 565), (WIDTH, 520)
    features = (
        Landmark(moon_gate(), 700, 520, 200),
        Landmark(tent(), 440, 505, 120),
        Landmark(campsite(), 520, 512, 50),
        Landmark(wizard_tower(), 1190, 500, 240),
        Landmark(balloon(), 980, 420, 120),
    )
    scene = Scene(STARLIT, WIDTH, HEIGHT, 440, road, features, seed=4, zoom=0.7)
    return [paint(scene), rect(0, 0, WIDTH, HEIGHT, linear((0, NIGHT, 0.3), (0.55, NIGHT, 0.3), (0.8, NIGHT, 0)))]


def border_post(flip):
    """Ends a landscape. Its outer quarter lies beyond the edge."""
    post = [rect(30, 0, 70, HEIGHT, linear((0, NIGHT, 0.6), (1, NIGHT, 0), end=(1, 0))), wood(0, -20, 48, HEIGHT + 40), line(f"M44 0V{HEIGHT}", GOLD, 4), [put(gem(TEAL), 22, y, 26) for y in range(60, HEIGHT, 120)]]
    return svg(100, HEIGHT, put(post, 100 if flip else 0, flip=flip))


def title_plate(width, height):
    """For dark text."""
    inner = 22, 19, width - 44, height - 38
    jewels = [put(gem(TEAL), x, height / 2, 30) for x in (19, width - 19)]
    return svg(width, height, wood(10, 9, width - 20, height - 18, 24), parchment(*inner, 16), gold_trim(*inner, 16, 3), jewels)


def portal():
    """Turns behind a tile's icon, and is all there is to see of an adventure that is not there yet."""
    arms = [put(line("M0 0C14-4 22-20 8-40", light(VIOLET, 0.5), 4, opacity=0.45), rotate=turn) for turn in range(0, 360, 60)]
    stars = [sparkle(*polar(16 + turn % 23, turn), 3.5) for turn in range(20, 360, 70)]
    return icon(120, circle(0, 0, 47, radial(light(VIOLET, 0.3), dark(VIOLET, 0.3), NIGHT)), arms, glow(0, 0, 18, WHITE, 0.7), stars)


def tiles():
    jewels = [put(gem(TEAL), *polar(41, turn), 11) for turn in (45, 135, 225, 315)]
    halo = radial((0.66, YELLOW, 0), (0.72, CREAM, 1), (0.8, YELLOW, 0.6), (1, YELLOW, 0))
    return {
        "locked": portal(),
        "main_fraim": icon(136, tube(disc(0, 0, 41), GOLD, 6, 1.2), jewels),
        "notice_frame": icon(172, circle(0, 0, 50, halo), sparkle(-29, -27, 8), sparkle(33, 20, 6)),
        "passed": svg(156, 120, put(ribbon(156, 50, dark(GREEN, 0.25)), 0, 67)),
        "plashka": title_plate(470, 82),
    }


def open_present():
    lid = [solid(box(-39, -10, 78, 17, 5), light(WRAPPING, 0.15)), solid(box(-7, -10, 14, 17, 1), GOLD, 1.2, 1.5, cast=False)]
    return [
        glow(0, -12, 42, YELLOW),
        heap(coin(), -8, (2, 3), 24),
        solid(box(-33, -8, 66, 51, 6), WRAPPING),
        solid(box(-7, -8, 14, 51, 1), GOLD, 1.2, 1.5, cast=False),
        put(lid, 4, -33, 92, 14),
    ]


def gift_card(*parts):
    """The word for opening stands on its tag, before the wrapping has gone and after."""
    width, height = UNPACK
    face = 10, 10, width - 20, height - 20, 30
    return svg(*UNPACK, group(parts, clip_path=clip(path(box(*face)))), gold_trim(*face, 8), card(110, 142, 300, 76, 36))


def unwrapped():
    goods = (coin_packs()[2], 120, 270, 150), (crystal_packs()[1], 400, 270, 150), (present(WRAPPING, GOLD), 260, 82, 120)
    return gift_card(rect(0, 0, *UNPACK, radial(light(VIOLET, 0.3), dark(VIOLET, 0.35), radius=0.7)), put(rays(YELLOW, 18), 260, 180, 640), [put(*each) for each in goods])


def wrapped():
    stars = [path(star(14, 7, rounding=2, x=x + y % 120 / 2, y=y), WHITE, opacity=0.45) for x in range(0, 560, 60) for y in range(30, 360, 60)]
    bands = [solid(box(225, -10, 70, 380), GOLD), solid(box(-10, 150, 540, 60), GOLD)]
    bow = tube("M260 140C150 10 110 150 260 140C410 150 370 10 260 140Z", GOLD, 22, 3)
    return gift_card(rect(0, 0, *UNPACK, linear(light(WRAPPING, 0.15), dark(WRAPPING, 0.15))), stars, bands, bow)


def gifts_and_bar():
    def inbox(pressed):
        letter = [solid(box(-24, -16, 48, 32, 5), CREAM, 1.5, 1.5), line("M-21-13L0 4L21-13", dark(WOOD, 0.1), 2.5)]
        return svg(120, 76, button(4, 4, 112, 68, GOLD, 22, pressed), put(letter, 58, 37 if pressed else 34))

    note = box(6, 6, 368, 72, 30) + polygon([(44, 70), (92, 70), (26, 102)], 3)
    return {
        "title_background": title_plate(560, 100),
        "inbox_button_normal": inbox(False),
        "inbox_button_pressed": inbox(True),
        "inbox_count_background": icon(60, solid(disc(0, 0, 42), dark(RED, 0.1), 4, 3)),
        "adventureGiftBoxClose": svg(140, 140, ground_shadow(70, 122, 58, 10), put(present(WRAPPING, GOLD), 70, 70, 124)),
        "adventureGiftBoxOpen": svg(140, 140, ground_shadow(70, 122, 58, 10), put(open_present(), 70, 70, 124)),
        "gifts_count_background": svg(108, 60, card(6, 5, 96, 48, 22)),
        "claim_background": svg(380, 106, solid(note, CREAM, 3, 2)),
        "unpack_background": unwrapped(),
        "unpack_mask": wrapped(),
    }


def laurel_frame():
    """The player's picture shows through it: 139 across, and 9 to the left of the middle."""
    wreath = [put(leaf(GOLD), *polar(104, side * turn), 50, side * (turn - 60)) for turn in range(62, 150, 17) for side in (-1, 1)]
    frame = put(picture_frame(164, 164, 14, 2), -82, -82)
    stars = [put(gold_star(), x, y, size) for x, y, size in ((-42, -88, 36), (42, -88, 36), (0, -96, 52))]
    return svg(500, 500, put([flourishes(0, 20, 116, 110), wreath, frame, stars], 241, 250))


def build(out):
    add_panorama(out, "maps/adventure/background", night_road())
    out.picture("maps/adventure/map_left.png", border_post(False))
    out.picture("maps/adventure/map_right.png", border_post(True))
    for folder, pictures in (("AdventuresSelectorNew", tiles()), ("AdventuresSelector", gifts_and_bar())):
        for name, picture in pictures.items():
            out.picture(f"Dialogs/{folder}/{name}.png", picture)
    out.picture("Dialogs/avatar_slot.jpg", laurel_frame())
