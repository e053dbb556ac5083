"""What the intro adds to the map's own pictures."""

from kit.palette import NIGHT
from kit.svg import blur, rect, svg


def build(out):
    # Lets the white titles be read over any landscape. The game shows it four times as large.
    out.picture("Menu/intro_shade.png", svg(420, 130, rect(36, 28, 348, 74, NIGHT, 36, opacity=0.72, filter=blur(9))))
