"""SVG as plain strings: elements, paints, filters and outlines.

Keyword arguments become attributes (stroke_width=2). Gradients, filters and clips give a "url(#...)" to
use anywhere, and svg() adds the definitions that its picture needs. Parts may be nested in lists.
"""

import hashlib
import math
import re
from xml.sax.saxutils import escape

from kit.palette import INK, WHITE

_definitions = {}


def svg(width, height, *parts):
    """A whole picture of that many pixels, with y pointing down."""
    body = join(parts)
    names, unread = {}, [body]
    while unread:
        for name in re.findall(r"url\(#(\w+)\)", unread.pop()):
            if name in _definitions and name not in names:
                names[name] = _definitions[name]
                unread.append(names[name])
    size = {"width": width, "height": height, "viewBox": f"0 0 {width} {height}"}
    return element("svg", element("defs", *names.values()), body, xmlns="http://www.w3.org/2000/svg", **size)


def icon(size, *parts):
    """A square picture of objects, which are drawn about the origin in a box of 100 units."""
    return svg(size, size, put(parts, size / 2, size / 2, size))


def put(parts, x=0, y=0, size=100, rotate=0, flip=False, **attributes):
    """Places an object with its centre at (x, y) and its 100 units scaled to size."""
    scale = size / 100
    transform = (
        f"translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) scale({-scale if flip else scale:.4f} {scale:.4f})"
    )
    return group(parts, transform=transform, **attributes)


def join(parts):
    """Flattens parts into one string, leaving out None and False."""
    return parts if isinstance(parts, str) else "".join(join(part) for part in parts if part)


def element(tag, *children, **attributes):
    written = "".join(
        f' {name.rstrip("_").replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{join(children)}</{tag}>"


# Elements


def group(*parts, **attributes):
    return element("g", *parts, **attributes)


def circle(x, y, radius, fill=None, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill=None, rotate=0, **attributes):
    transform = f"rotate({rotate:.2f} {x:.2f} {y:.2f})" if rotate else None
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, transform=transform, **attributes)


def rect(x, y, width, height, fill=None, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def path(outline, fill=None, **attributes):
    return element(
        "path", d=outline, fill=fill, stroke_linejoin="round", stroke_linecap="round", **attributes
    )


def line(outline, colour, width, **attributes):
    return path(outline, "none", stroke=colour, stroke_width=width, **attributes)


def numerals(characters, x, y, size, fill, **attributes):
    """Digits and signs, centred on x with their baseline at y. Words belong in the language files."""
    font = {"font_family": "Roboto", "font_weight": 900, "font_size": size, "text_anchor": "middle"}
    return element(
        "text", escape(characters), x=x, y=y, fill=fill, stroke_linejoin="round", **font, **attributes
    )


# Paints. A stop is a colour, or (offset, colour), or (offset, colour, opacity).


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """Top to bottom unless told otherwise. A straight line has no box of its own and needs absolute=True."""
    ends = {"x1": start[0], "y1": start[1], "x2": end[0], "y2": end[1]}
    return define("linearGradient", _stops(stops), gradientUnits=_units(absolute), **ends)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    circle_ = {"cx": centre[0], "cy": centre[1], "r": radius}
    return define("radialGradient", _stops(stops), gradientUnits=_units(absolute), **circle_)


def clip(*parts):
    """For clip_path=. The parts must be shapes, not groups."""
    return define("clipPath", *parts)


def mask(*parts):
    """For mask=: white shows, black hides."""
    return define("mask", *parts, maskUnits="userSpaceOnUse", x=-5000, y=-5000, width=10000, height=10000)


def define(tag, *children, **attributes):
    content = join(children)
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def _units(absolute):
    return "userSpaceOnUse" if absolute else None


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


# Filters, for filter=. Each use costs a pass over the whole picture: in a landscape, filter groups.


def blur(deviation):
    return svg_filter(element("feGaussianBlur", stdDeviation=deviation))


def shadow(deviation=2, dx=1, dy=2.5, opacity=0.4, colour=INK):
    """A soft shadow under the element; with a bright colour and no offset, a halo."""
    cast = _soft_alpha(deviation, dx, dy) + _tint(colour, opacity, "in", "cast")
    return svg_filter(cast, element("feComposite", in_="SourceGraphic", in2="cast"))


def bevel(depth=2, shine=0.7, shade=0.35, colour=INK):
    """Rounds any shape's edges: light along the upper left, shade along the lower right. Negative sinks it."""
    return svg_filter(
        _soft_alpha(abs(depth) * 0.6, -depth * 0.5, -depth) + _tint(colour, shade, "out", "shade"),
        _soft_alpha(abs(depth) * 0.4, depth * 0.5, depth) + _tint(WHITE, shine, "out", "shine"),
        element("feComposite", in_="shade", in2="SourceGraphic", operator="atop", result="shaded"),
        element("feComposite", in_="shine", in2="shaded", operator="atop"),
    )


def grain(colour=INK, opacity=0.15, frequency="0.05", seed=1):
    """Mottles the element like paper or stone; two unequal frequencies ("0.01 0.3") give wood grain."""
    return svg_filter(
        element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=3, seed=seed),
        element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  3 0 0 0 -1.2", result="soft"),
        _tint(colour, opacity, "in", "spots"),
        element("feComposite", in_="spots", in2="SourceGraphic", operator="atop"),
        margin=0.05,
    )


def desaturate(saturation=0):
    return svg_filter(element("feColorMatrix", type="saturate", values=saturation))


def svg_filter(*primitives, margin=0.75):
    region = {"x": -margin, "y": -margin, "width": 1 + 2 * margin, "height": 1 + 2 * margin}
    return define("filter", *primitives, color_interpolation_filters="sRGB", **region)


def _soft_alpha(deviation, dx, dy):
    blurred = element("feGaussianBlur", in_="SourceAlpha", stdDeviation=deviation)
    return blurred + element("feOffset", dx=dx, dy=dy, result="soft")


def _tint(colour, opacity, operator, result):
    flood = element("feFlood", flood_color=colour, flood_opacity=opacity)
    return flood + element("feComposite", in2="soft", operator=operator, result=result)


# Outlines, for path(), line() and solid(). Adding two gives their union.


def polar(radius, degrees, x=0, y=0):
    """The point at that distance from (x, y); 0 degrees is up and 90 is right."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def disc(x, y, rx, ry=None):
    arc = f"a{rx:.2f} {ry or rx:.2f} 0 1 1"
    return f"M{x - rx:.2f} {y:.2f}{arc} {2 * rx:.2f} 0{arc} {-2 * rx:.2f} 0Z"


def box(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    arc = f"a{r} {r} 0 0 1"
    return (
        f"M{x + r} {y}h{width - 2 * r}{arc} {r} {r}v{height - 2 * r}{arc} {-r} {r}"
        f"h{2 * r - width}{arc} {-r} {-r}v{2 * r - height}{arc} {r} {-r}Z"
    )


def polygon(points, rounding=0):
    """Through the points, with each corner rounded over that distance."""
    steps = []
    for before, corner, after in zip([points[-1], *points], points, [*points[1:], points[0]]):
        steps.append(f"{_point(_towards(corner, before, rounding))}Q{_point(corner)} ")
        steps.append(f"{_point(_towards(corner, after, rounding))}L")
    return "M" + "".join(steps).removesuffix("L") + "Z"


def star(outer=48, inner=24, points=5, rounding=5, x=0, y=0):
    corners = [
        polar(inner if index % 2 else outer, 180 * index / points, x, y) for index in range(2 * points)
    ]
    return polygon(corners, rounding)


def smooth(points, closed=False):
    """A flowing curve through the points: hills, paths, clouds, blobs."""
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    steps = [f"M{_point(points[0])}"]
    for a, b, c, d in zip(ring, ring[1:], ring[2:], ring[3:]):
        first = [b[axis] + (c[axis] - a[axis]) / 6 for axis in (0, 1)]
        second = [c[axis] - (d[axis] - b[axis]) / 6 for axis in (0, 1)]
        steps.append(f"C{_point(first)} {_point(second)} {_point(c)}")
    return "".join(steps) + ("Z" if closed else "")


def _towards(start, end, distance):
    share = min(0.5, distance / (math.dist(start, end) or 1))
    return [a + (b - a) * share for a, b in zip(start, end)]


def _point(point):
    return f"{point[0]:.2f} {point[1]:.2f}"
