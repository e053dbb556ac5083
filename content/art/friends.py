"""The friends window and the inbox."""

from kit.objects import arrow, coin, crystal, heart, padlock
from kit.ornaments import flourishes, plate
from kit.palette import CREAM, GOLD, GREEN, ICE, ORANGE, VIOLET, WHITE, WOOD, dark, light
from kit.shading import gloss, solid, tube
from kit.surfaces import card, wood
from kit.svg import box, circle, disc, group, icon, linear, mask, path, put, rect, svg


def portrait_rim(x, y, side):
    """Around a square picture with its centre at (x, y). It covers the picture's corners."""
    return tube(box(x - side / 2, y - side / 2, side, side, 6), GOLD, 4, 1.2, cast=False)


def avatar_frame():
    """Around the sender's picture, 60 wide in the middle, which the sender's name stands on.

    The name is written under the frame and reaches into the picture's top with the tails of its letters, so
    the frame is open at the top: its sides stop below those tails, and its bottom corners still cover the
    picture's.
    """
    left, right, bottom = 5, 67, 67  # the middle of its stroke
    top = 13  # the picture's top edge is at 6
    outline = f"M{left} {top}V{bottom - 2}a2 2 0 0 0 2 2H{right - 2}a2 2 0 0 0 2-2V{top}"
    return svg(72, 72, tube(outline, GOLD, 4, 1.2, cast=False))


def friend_cell():
    """The friend's picture lies behind it, and shows through the hole."""
    width, height, x, y = 354, 64, 33, 32
    hole = mask(rect(0, 0, width, height, WHITE), rect(x - 24, y - 24, 48, 48, "#000000", 4))
    return svg(width, height, group(card(5, 3, 342, 57, 10), mask=hole), portrait_rim(x, y, 50))


def magnifier():
    lens = [circle(-10, -10, 26, ICE), gloss(-18, -18, 13, 7), tube(disc(-10, -10, 28), GOLD, 9, 2)]
    return [tube("M14 14L36 36", light(WOOD, 0.3), 15, 2), lens]


def divider():
    return svg(680, 8, path("M0 4Q340-1 680 4Q340 9 0 4Z", WOOD, opacity=0.3))


def header():
    band = solid(box(3, 2, 694, 36, 14), GOLD, 1.2, 1.5, linear(CREAM, light(GOLD, 0.35)), cast=False)
    return svg(700, 40, band, flourishes(350, 20, 280, 52))


def build(out):
    out.picture("Dialogs/FacebookFriends/friend_item_bg.png", friend_cell())
    out.picture(
        "Dialogs/FacebookFriends/search_field_bg.png", svg(296, 64, wood(4, 4, 286, 56, 14), put(magnifier(), 30, 32, 42))
    )
    inbox = {
        "divider": divider(),
        "header_bg": header(),
        "avatar_frame": avatar_frame(),
        # Wider than the list, which cuts off its ends: the sender's name reaches the very edge.
        "selected_item": svg(740, 108, plate(2, 2, 736, 100, dark(VIOLET, 0.35), 14, 3)),
        "icon_arrow_right": icon(28, arrow(GREEN)),
        "icon_arrow_left": icon(28, put(arrow(ORANGE), flip=True)),
        "icon_heart": icon(54, heart()),
        "icon_unlock": icon(54, padlock()),
        "icon_money": icon(54, coin()),
        "icon_crystal": icon(54, crystal()),
    }
    for name, picture in inbox.items():
        out.picture(f"Menu/Inbox/inbox_{name}.png", picture)
