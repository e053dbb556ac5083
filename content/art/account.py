"""The pictures of the age question, the sign-in windows and the download window."""

from art.treasure import coin_packs, crystal_packs
from kit.foliage import cloud
from kit.objects import ARROW, arrow, cross, gear, gold_star, heart, key, life_glass, tick
from kit.ornaments import plate
from kit.palette import BLUE, GOLD, GREEN, INK, NIGHT, ORANGE, PINK, RED, SILVER, SKY, TEAL, VIOLET, WHITE, YELLOW, dark
from kit.shading import ball, glow, solid, sparkle, tube
from kit.surfaces import button, card, well
from kit.svg import box, circle, disc, group, icon, line, mask, path, polar, polygon, put, rect, svg

DOWNLOAD_SHEET = "Dialogs/UpdateDownloading/UpdateDownloading.plist"


def person(colour):
    return [solid("M-34 44Q-34 4 0 4Q34 4 34 44Z", colour), solid(disc(0, -20, 22), "#FFCFA0"), face_of_person()]


def face_of_person():
    return [circle(-8, -22, 2.6, INK), circle(8, -22, 2.6, INK), line("M-7-12Q0-6 7-12", INK, 2.4)]


def device(width, height):
    screen = solid(box(5 - width / 2, 7 - height / 2, width - 10, height - 14, 3), SKY, rim=0, cast=False)
    return [solid(box(-width / 2, -height / 2, width, height, 9), VIOLET), screen, put(key(), size=40, rotate=30)]


def friends():
    return [put(person(PINK), -26, -4, 70), put(person(TEAL), 26, -4, 70), put(person(ORANGE), 0, 10, 78)]


def caption(left, sign, right):
    """Says in three pictures what a benefit is, so that it needs no translation."""
    return svg(200, 90, put(left, 38, 45, 74), put(sign, 100, 45, 36), put(right, 162, 45, 74))


def letter_f():
    """A badge with a bold lower-case f, the mark of the social network."""
    stem = "M10 40V-8Q10-30 30-30H36M-8 0H30"
    return [solid(box(-44, -44, 88, 88, 18), WHITE, rim=1.5, depth=1.5), line(stem, dark(BLUE, 0.15), 17)]


def apple():
    """A bitten apple with its leaf, the mark of the other provider."""
    fruit = (
        "M0-22C12-34 38-32 40-6C42 16 28 42 14 42C6 42 4 38 0 38C-4 38-6 42-14 42C-28 42-42 16-40-6"
        "C-38-32-12-34 0-22Z"
    )
    bitten = mask(rect(-60, -60, 120, 120, WHITE), circle(44, -4, 14, "#000000"))
    leaf = "M2-28C0-42 10-50 22-52C22-38 14-30 2-28Z"
    return group(path(fruit, WHITE, mask=bitten), path(leaf, WHITE))


def entering():
    """An arrow going in through a door: signing in, in any language."""
    door = "M6-38H36V38H6"
    return [line(door, WHITE, 9), solid(ARROW, WHITE, rim=1, depth=1, transform="translate(-16 0) scale(0.72)")]


def provider_button(colour, mark):
    """The provider's mark and the sign for going in, on a button that has no words."""
    return svg(400, 84, button(4, 4, 392, 76, colour), put(mark, 158, 38, 50), put(entering(), 246, 38, 56))


def sign_in_panel():
    pictures = {
        "frame": svg(700, 190, card(5, 5, 690, 178, 22)),
        "cloud": icon(130, cloud(seed=2), put(arrow(BLUE), 0, 4, 38, rotate=-90)),
        "cloud_text": caption(device(54, 88), arrow(GREEN), device(92, 70)),
        "heart": icon(104, heart()),
        "heart_text": caption(life_glass(0.2), arrow(GREEN), life_glass(0.95)),
        "features_on": icon(116, friends()),
        "features_on_text": caption(person(TEAL), tick(GREEN), gold_star()),
        "features_off": icon(116, group(friends(), opacity=0.45)),
        "features_off_text": caption(person(SILVER), cross(RED), gold_star(SILVER)),
        "bt_sign_in_fb": provider_button(BLUE, letter_f()),
        "bt_sign_in_apple": provider_button(NIGHT, apple()),
        "bt_sign_out": svg(240, 84, button(4, 4, 232, 76, RED)),
    }
    return {f"popup/sso/{name}.png": picture for name, picture in pictures.items()}


def age_row():
    return {
        "popup/askage/range_frame.png": svg(230, 54, card(3, 2, 224, 48, 14)),
        "popup/askage/check_box.png": svg(38, 38, well(2, 2, 34, 34, 8)),
        "popup/askage/check_mark.png": icon(48, tick(GREEN)),
    }


def sign_in_gift():
    """Lives, coins and crystals, each with a dark plate where the window writes its amount."""
    return svg(
        560,
        280,
        glow(287, 170, 110, YELLOW, 0.8),
        plate(172, 26, 230, 54, VIOLET),
        put(life_glass(0.95), 287, 172, 170),
        put(coin_packs()[3], 107, 212, 130),
        put(crystal_packs()[2], 472, 212, 130),
        plate(42, 107, 130, 52, VIOLET),
        plate(407, 107, 130, 52, VIOLET),
        sparkle(205, 120, 14),
        sparkle(372, 228, 11),
    )


def wireless_arc(radius):
    (x1, y1), (x2, y2) = (polar(radius, angle, 140, 190) for angle in (-45, 45))
    return svg(280, 380, tube(f"M{x1} {y1 - 10}A{radius} {radius} 0 0 1 {x2} {y2 - 10}", BLUE, 20))


def download_frames():
    mark = [line("M0-16V10", INK, 9), circle(0, 26, 5.5, INK)]
    frames = {
        "ribs": icon(250, gear(GOLD)),
        "wheel": icon(250, solid(disc(0, 0, 21), TEAL), circle(0, 0, 8, ball(GOLD))),
        "attention": svg(140, 200, put([solid(polygon([(0, -48), (50, 42), (-50, 42)], 9), YELLOW), mark], 70, 128, 104)),
    }
    frames |= {f"wireless-{i:02}": wireless_arc(radius) for i, radius in enumerate((62, 108, 154), 1)}
    return frames


def build(out):
    for name, picture in (sign_in_panel() | age_row()).items():
        out.picture(name, picture)
    out.picture("Dialogs/Offers/Gifts.png", sign_in_gift())
    for name, picture in download_frames().items():
        out.frame(DOWNLOAD_SHEET, f"update_doownload_{name}.png", picture)
