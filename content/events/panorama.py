"""Full-screen landscapes: a middle that fills a 4:3 screen, and two wings that wider screens add to it."""

from kit.svg import put, svg

MIDDLE, WING, HEIGHT = 800, 300, 600
WIDTH = MIDDLE + 2 * WING


def in_middle(points):
    """The panorama's points for these of its middle."""
    return [(x + WING, y) for x, y in points]


def add_panorama(out, name, parts):
    """name.jpg, name_left.jpg and name_right.jpg."""
    for ending, left, width in (("_left", 0, WING), ("", WING, MIDDLE), ("_right", WING + MIDDLE, WING)):
        out.picture(f"{name}{ending}.jpg", svg(width, HEIGHT, put(parts, -left)))
