"""The house style: bodies lit from the upper left, glass, gems and light."""

from kit.palette import INK, WHITE, dark, light, mix
from kit.svg import (
    bevel,
    circle,
    clip,
    ellipse,
    group,
    line,
    linear,
    path,
    polar,
    polygon,
    put,
    radial,
    shadow,
)


def body(colour):
    """The paint of a flat or gently curved surface."""
    return linear(light(colour, 0.35), colour, dark(colour, 0.18), start=(0.3, 0), end=(0.6, 1))


def ball(colour):
    """The paint of a round surface."""
    stops = (0, light(colour, 0.55)), (0.5, colour), (1, dark(colour, 0.35))
    return radial(*stops, centre=(0.36, 0.3), radius=0.78)


def solid(outline, colour, rim=2.5, depth=2.5, fill=None, cast=True, **attributes):
    """Any outline as a finished object: gradient body, rim of its own hue, lit edge and soft shadow."""
    edge = dark(colour, 0.55)
    return group(
        path(outline, edge, stroke=edge, stroke_width=2 * rim, filter=_cast(depth, cast), **attributes),
        path(
            outline, fill or body(colour), filter=bevel(depth, colour=edge) if depth else None, **attributes
        ),
    )


def tube(outline, colour, width, rim=2.5, cast=True):
    """A stroke as a finished object: ropes, handles, ticks, rings."""
    edge = dark(colour, 0.55)
    depth = width / 5
    # Filters measure a shape without its stroke; an unpainted, shifted copy gives them room.
    room = line(outline, "none", 0, transform=f"translate({width} {width})")
    return group(
        group(room, line(outline, edge, width + 2 * rim), filter=_cast(depth, cast)),
        group(room, line(outline, colour, width), filter=bevel(depth, colour=edge, shade=0.45)),
    )


def _cast(depth, wanted):
    return shadow(max(1, depth * 0.6), depth * 0.3, max(1.5, depth * 0.8), 0.35) if wanted else None


def gloss(x, y, rx, ry, rotate=-30, opacity=0.85):
    """The reflection of the sky on something polished."""
    return ellipse(x, y, rx, ry, linear((0, WHITE, opacity), (1, WHITE, opacity * 0.1)), rotate)


def glow(x, y, radius, colour=WHITE, opacity=1.0):
    falloff = (0, 1), (0.25, 0.75), (0.5, 0.35), (0.75, 0.1), (1, 0)
    return circle(x, y, radius, radial(*((offset, colour, share * opacity) for offset, share in falloff)))


def ground_shadow(x, y, rx, ry, opacity=0.35):
    return ellipse(x, y, rx, ry, radial((0, INK, opacity), (0.6, INK, opacity * 0.7), (1, INK, 0)))


def sparkle(x, y, radius, colour=WHITE, rotate=0):
    """A four-pointed glint."""
    points = "M0-50Q5-5 50 0Q5 5 0 50Q-5 5-50 0Q-5-5 0-50Z"
    return put([glow(0, 0, 34, colour, 0.7), path(points, light(colour, 0.7))], x, y, 2 * radius, rotate)


def rays(colour=WHITE, count=12, spread=0.5, opacity=0.9):
    """An object: a sunburst that fades outwards."""
    half = 180 / count * spread
    wedges = "".join(
        polygon([(0, 0), polar(50, 360 * index / count - half), polar(50, 360 * index / count + half)])
        for index in range(count)
    )
    fade = (0, colour, opacity), (0.5, colour, opacity * 0.5), (1, colour, 0)
    return path(wedges, radial(*fade, centre=(0, 0), radius=49, absolute=True))


def marble(colour, *inside):
    """An object: a glass ball that fills its box, with the given parts under its highlights."""
    return group(
        circle(0, 0, 49, dark(colour, 0.55)),
        circle(
            0,
            0,
            46.5,
            radial(
                (0, light(colour, 0.3)),
                (0.55, colour),
                (1, dark(colour, 0.38)),
                centre=(0.44, 0.42),
                radius=0.6,
            ),
        ),
        group(glow(12, 36, 34, light(colour, 0.65), 0.9), inside, clip_path=clip(circle(0, 0, 46.5))),
        glass(),
    )


def orb(colour, *emblem):
    """An object: a ball of deep glass, lit from within, that shows off an emblem of 100 units."""
    depths = radial((0, light(colour, 0.25)), (0.6, dark(colour, 0.15)), (1, dark(colour, 0.6)))
    rim_light = radial((0.8, colour, 0), (1, light(colour, 0.6), 0.9), centre=(0.47, 0.45), radius=0.55)
    return marble(colour, circle(0, 0, 47, depths), circle(0, 0, 47, rim_light), put(emblem, 0, 1, 68))


def glass():
    """An object: only the reflections of a glass ball."""
    sheen = linear((0, WHITE, 0.75), (0.55, WHITE, 0.05), start=(0.2, 0), end=(0.6, 1))
    return group(
        path("M-41-8A42 42 0 0 1 26-33C6-38-26-32-41-8Z", WHITE, opacity=0.22),
        ellipse(-13, -26, 24, 14, sheen, -27),
        ellipse(-23, -28, 7.5, 4.2, WHITE, -40, opacity=0.95),
        line("M39 15A42 42 0 0 1 13 40", WHITE, 2.4, opacity=0.5),
    )


def gem(colour, sides=8, corners=None):
    """An object: a cut stone seen from above, regular or with the given corners."""
    corners = corners or [polar(46, 360 * (index + 0.5) / sides) for index in range(sides)]
    table = [(x * 0.56 - 1, y * 0.56 - 2) for x, y in corners]
    edge = dark(colour, 0.55)
    facets = []
    for index, (a, b) in enumerate(zip(corners, corners[1:] + corners[:1])):
        lit = -((a[0] + b[0]) * 0.55 + (a[1] + b[1]) * 0.85) / 90
        tone = light(colour, min(0.8, lit * 0.7)) if lit > 0 else dark(colour, min(0.5, -lit * 0.38))
        facet = polygon([a, b, table[(index + 1) % len(table)], table[index]])
        facets.append(path(facet, tone, stroke=mix(tone, WHITE, 0.3), stroke_width=0.8))
    return group(
        path(polygon(corners), edge, stroke=edge, stroke_width=6),
        facets,
        path(polygon(table), linear(light(colour, 0.55), colour, light(colour, 0.15), end=(1, 1))),
        sparkle(-18, -20, 17),
    )
