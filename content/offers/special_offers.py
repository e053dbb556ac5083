"""The special offers that the backend hands out: one for real money and, after it, one for crystals."""

import tomllib
from xml.etree import ElementTree

from art.boosters import figure, hollow_rays, orbs
from art.field_items import present
from art.shop import bundle_goods, rosette
from art.treasure import chest, goblet, pouch, stack
from kit.objects import clock, coin, crystal, infinity, life_glass, plus
from kit.ornaments import plate
from kit.palette import GOLD, GREEN, INK, PINK, RED, TEAL, VIOLET, WHITE, WOOD, WOOD_DARK, YELLOW, dark, light
from kit.shading import glow, ground_shadow, rays, sparkle
from kit.surfaces import gold_trim, round_button
from kit.svg import box, clip, group, path, put, radial, rect, svg

DAY = 24 * 60 * 60
# The booster that the offer's discount gives as well.
LIGHTNING = 11

# The window centres its picture 30 above its own middle. The banner takes the top, and the text lies over the rest.
PICTURE = 660, 384
BANNER = 4, 4, 652, 232, 20
TIMER = 160, 208
# The bonus: a booster's orb, or the goblet of coins enlarged, which fills the banner's height, with the
# coins' amount over its foot.
BONUS = 536, 118
SIDE_BUTTON = 190, 170
SIDE_TIMER = 95, 142


def in_window(name, point):
    """The pair of parameters that puts something of the window at this point of the picture."""
    return {f"{name}_x": point[0] - PICTURE[0] // 2, f"{name}_y": 30 + PICTURE[1] // 2 - point[1]}


def amount(piece, characters, x, y, size=46):
    return [put(piece, x, y, size), put(figure(characters, size * 0.36, size, INK), x + size * (0.6 + 0.29 * len(characters)), y)]


def banner(colour, *goods):
    velvet = rect(*BANNER[:4], radial(light(colour, 0.15), dark(colour, 0.3), dark(colour, 0.6), radius=0.7))
    beams = put(rays(WHITE, 18, opacity=0.35), 330, 120, 760)
    timer = [plate(TIMER[0] - 132, TIMER[1] - 25, 244, 50, WOOD_DARK, 24, 3), put(clock(), TIMER[0] - 128, TIMER[1] - 1, 56)]
    return svg(*PICTURE, group(velvet, beams, clip_path=clip(path(box(*BANNER)))), gold_trim(*BANNER), goods, timer)


def unlimited_lives(span):
    """An object: a full glass of lives on the sign of no end, with a clock of the span in front of it."""
    return [
        put(life_glass(1.0), -12, -10, 88),
        put(infinity(GOLD), -18, 37, 46),
        put(clock(span=span), 28, 25, 58),
    ]


def treasure_trove():
    """The pack of crystals and coins at half price, with what its discount adds: Lightning and two hours of
    unlimited lives. The window puts the bonus in the light on the right."""
    return banner(
        VIOLET,
        put(hollow_rays(YELLOW, 12, 0.9), *BONUS, 250),
        glow(BONUS[0], BONUS[1] + 60, 120, light(YELLOW, 0.7)),
        put(bundle_goods(2), 246, 100, 152),
        amount(crystal(), "100", 44, 86, 40),
        amount(coin(), "25000", 44, 136, 36),
        put(rosette(RED, figure("-50%", 11, 31, dark(RED, 0.5))), 156, 44, 84, -12),
        put(orbs()[LIGHTNING], 350, 66, 84),
        put(unlimited_lives(2), 350, 166, 100),
        put(plus(GREEN), 412, 118, 34),
    )


def golden_hoard():
    return banner(
        dark(TEAL, 0.2),
        glow(470, 120, 150, YELLOW, 0.6),
        ground_shadow(470, 206, 180, 20),
        put(pouch(coin(), light(WOOD, 0.15)), 352, 152, 130),
        put(goblet(coin()), 588, 150, 130),
        put(chest(coin(), WOOD), 470, 122, 220),
        [stack(x, 216, count, 38) for x, count in ((396, 3), (540, 4))],
        [sparkle(*place) for place in ((356, 52, 16), (604, 48, 13), (520, 70, 10))],
        amount(coin(), "20000", 62, 100, 64),
    )


def side_button(pressed):
    """The same for every offer, since the button stays when one offer follows another."""
    gift = put(round_button(PINK, put(present(TEAL, GOLD), size=135), pressed=pressed), 95, 68, 132)
    return svg(*SIDE_BUTTON, gift, sparkle(142, 24, 14), plate(6, SIDE_TIMER[1] - 21, 178, 42, WOOD_DARK, 20, 3))


def texts_of(out, key):
    """{language: texts} for every language of the game, with English where a translation is lacking."""
    texts = {}
    for file in out.glob("texts/*/*.toml"):
        offers = tomllib.loads(file.read_text("utf-8")).get("offers", {})
        texts.setdefault(file.parent.name, {}).update(offers.get(key, {}))
    return {language: texts["en"] | own for language, own in texts.items()}


def add_offer(out, rank, key, picture, terms):
    looks = {
        "big_image": "banner.png",
        **in_window("window_timer", TIMER),
        **in_window("booster", BONUS),
        "sidebar_button_normal": "button_normal.png",
        "sidebar_button_pressed": "button_pressed.png",
        "sidebar_button_x": 0,
        "sidebar_button_y": 0,
        "sidebar_button_timer_x": 0,
        "sidebar_button_timer_y": SIDE_BUTTON[1] // 2 - SIDE_TIMER[1],
    }
    root = ElementTree.Element("container")
    ElementTree.SubElement(root, "params", {name: str(value) for name, value in {**terms, **looks}.items()})
    translations = ElementTree.SubElement(root, "translations")
    for language, texts in texts_of(out, key).items():
        ElementTree.SubElement(translations, language, texts)
    ElementTree.indent(root)

    package = out.package(f"offer_{rank}_{key}", type="specialoffer", key=key)
    package.file("data.xml", ElementTree.tostring(root, "utf-8"))
    package.picture("banner.png", picture)
    package.picture("button_normal.png", side_button(False))
    package.picture("button_pressed.png", side_button(True))


def build(out):
    # Of the offers that suit a player, the game shows the first by id.
    add_offer(
        out,
        1,
        "treasure_trove",
        treasure_trove(),
        {
            "product_id": "crystals100coins25000",
            "discount_id": "special_offer",
            "countdown_timer": 3 * DAY,
            "limit_min_level": 10,
            "show_map_startup": 1,
            "booster_unavailable_coins": 2000,
        },
    )
    add_offer(
        out,
        2,
        "golden_hoard",
        golden_hoard(),
        {"product_id": "golden_hoard", "countdown_timer": 7 * DAY, "limit_min_level": 15, "show_begin_level_once": 1},
    )
