"""Packs pictures into one texture."""

from PIL import Image, ImageOps

from . import ContentError

MAX_SIDE = 4096
# Each picture's edge is repeated this far, so that filtering never reads a neighbour.
EXTRUSION = 2


def pack(images):
    """Gives the texture, with power-of-two sides, and {name: (x, y, width, height)}."""
    cells = {name: _extrude(image) for name, image in images.items()}
    sides = [2**power for power in range(4, MAX_SIDE.bit_length())]
    sizes = sorted(((w, h) for w in sides for h in sides), key=lambda size: (size[0] * size[1], max(size)))
    for size in sizes:
        corners = _arrange(cells, *size)
        if corners is not None:
            texture = Image.new("RGBA", size)
            for name, corner in corners.items():
                texture.paste(cells[name], corner)
            return texture, {
                name: (x + EXTRUSION, y + EXTRUSION, *images[name].size) for name, (x, y) in corners.items()
            }
    raise ContentError(f"its pictures do not fit into {MAX_SIDE} x {MAX_SIDE} pixels")


def _arrange(cells, width, height):
    """Tallest first, each into the first free rectangle that holds it; None when one finds no room."""
    free = [(0, 0, width, height)]
    corners = {}
    for name in sorted(cells, key=lambda name: (-cells[name].height, -cells[name].width, name)):
        w, h = cells[name].size
        index = next((i for i, room in enumerate(free) if room[2] >= w and room[3] >= h), None)
        if index is None:
            return None
        x, y, room_width, room_height = free[index]
        free[index : index + 1] = [(x + w, y, room_width - w, h), (x, y + h, room_width, room_height - h)]
        corners[name] = (x, y)
    return corners


def _extrude(image):
    cell = ImageOps.expand(image, EXTRUSION)
    width, height = cell.size
    for step in range(EXTRUSION, 0, -1):
        cell.paste(cell.crop((step, 0, step + 1, height)), (step - 1, 0))
        cell.paste(cell.crop((width - step - 1, 0, width - step, height)), (width - step, 0))
        cell.paste(cell.crop((0, step, width, step + 1)), (0, step - 1))
        cell.paste(cell.crop((0, height - step - 1, width, height - step)), (0, height - step))
    return cell
