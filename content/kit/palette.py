"""The game's colours, and how to get a colour's lit and shaded sides."""

import colorsys

WHITE = "#FFFFFF"
CREAM = "#FFF8E4"
PARCHMENT = "#FBEBC8"
PARCHMENT_DARK = "#EFD29A"
WOOD = "#8A5528"
WOOD_DARK = "#5A3416"
GOLD = "#F5C242"
SILVER = "#C3CEDD"
STONE = "#9A96A6"
# The darkest colour in the game: eyes, shadows and outlines, in place of black.
INK = "#2B1633"
NIGHT = "#1D1A4B"

RED = "#E8343F"
ORANGE = "#FF9A1F"
YELLOW = "#FFDD3C"
GREEN = "#72CC2E"
TEAL = "#22C7B8"
BLUE = "#2E8FF0"
VIOLET = "#9447E0"
PINK = "#FF6FB1"

SKY = "#7CCBF7"
WATER = "#35A9DD"
ICE = "#A9E8FA"
LEAF = "#4FAE3B"
PINE = "#2A7F55"
SAND = "#EBC57E"
CRYSTAL = "#D948E8"


def channels(colour):
    return tuple(int(colour[index : index + 2], 16) / 255 for index in (1, 3, 5))


def from_channels(red, green, blue):
    return "#%02X%02X%02X" % tuple(round(255 * min(1, max(0, value))) for value in (red, green, blue))


def mix(first, second, amount=0.5):
    return from_channels(*(a + (b - a) * amount for a, b in zip(channels(first), channels(second))))


def light(colour, amount=0.4):
    """The colour in sunlight: paler, and a little warmer."""
    hue, lightness, saturation = colorsys.rgb_to_hls(*channels(colour))
    hue = _turn(hue, 1 / 6, 0.04 * amount)
    return from_channels(*colorsys.hls_to_rgb(hue, lightness + (1 - lightness) * amount, saturation))


def dark(colour, amount=0.4):
    """The colour in shade: deeper and richer, turned towards violet so that it never goes muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*channels(colour))
    richer = min(1, saturation * (1 + 0.7 * amount))
    return from_channels(*colorsys.hsv_to_rgb(_turn(hue, 0.72, 0.08 * amount), richer, value * (1 - amount)))


def grey(colour):
    """The colour of something locked or switched off."""
    red, green, blue = channels(colour)
    return mix(from_channels(*[0.3 * red + 0.59 * green + 0.11 * blue] * 3), STONE, 0.3)


def _turn(hue, target, step):
    distance = (target - hue + 0.5) % 1 - 0.5
    return (hue + max(-step, min(step, distance))) % 1
