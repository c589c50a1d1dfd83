"""The five tile pictures, 32 by 32 at 1x: three blocks, the stone and the wall.

Each shape is described in the coordinates of the 32 by 32 design; a picture
for a scale s is drawn on a grid of 32 s pixels, every pixel sampled from the
description, so bevels, rivets and marks keep their place and get finer.
"""

import math

from raster import (WHITE, at_scale, bevel_light, circle, mix, octagon, on_ground, render,
                    rounded_box, scaled_size, shade, smoothstep)

SIZE = 32
BLACK = (0, 0, 0)


def _block_outline(x, y):
    return rounded_box(x, y, 16, 16, 15, 15, 6)


def _block_face(x, y, top, bottom):
    """The shaded face of a block: a top-to-bottom gradient, a raised bevel
    and a soft gloss in the upper half."""
    colour = mix(top, bottom, y / SIZE)
    colour = _lit(colour, bevel_light(_block_outline, x, y, 3.0))
    gloss = rounded_box(x, y, 16, 9, 10, 5, 5)
    strength = 0.22 * (1 - smoothstep(-4.0, 2.0, gloss)) * (1 - smoothstep(4.0, 15.0, y))
    return mix(colour, WHITE, strength)


def _lit(colour, light):
    if light >= 0:
        return mix(colour, WHITE, 0.45 * light)
    return shade(colour, 1 + 0.45 * light)


def _dotted_line_dots(x0, y0, x1, y1, count):
    return [(x0 + (x1 - x0) * i / (count - 1), y0 + (y1 - y0) * i / (count - 1))
            for i in range(count)]


def _engraved(x, y, dots, radius, colour, face):
    """Dots cut into the face: dark dot, lighter rim below right."""
    for cx, cy in dots:
        if circle(x, y, cx, cy, radius) <= 0:
            return colour
    for cx, cy in dots:
        if circle(x, y, cx + 0.6, cy + 0.6, radius) <= 0:
            return mix(face, WHITE, 0.3)
    return None


def _block_paint(top, bottom, mark):
    """Paint function of a block: its shaded face with mark(x, y, face) on it,
    where mark gives the mark's colour or None."""
    def paint(x, y):
        if _block_outline(x, y) > 0:
            return None
        face = _block_face(x, y, top, bottom)
        marked = mark(x, y, face)
        return face if marked is None else marked
    return paint


def _drawn(paint, scale):
    """The picture of a paint function in design coordinates at a scale."""
    return on_ground(render(*scaled_size(SIZE, SIZE, scale), at_scale(paint, scale)), BLACK)


def _block(top, bottom, mark, scale):
    return _drawn(_block_paint(top, bottom, mark), scale)


X_DOTS = _dotted_line_dots(9, 9, 23, 23, 5) + [
    d for d in _dotted_line_dots(23, 9, 9, 23, 5) if d != (16.0, 16.0)]
PLUS_DOTS = _dotted_line_dots(16, 8, 16, 24, 5) + [
    d for d in _dotted_line_dots(8, 16, 24, 16, 5) if d != (16.0, 16.0)]

GREEN_TOP, GREEN_BOTTOM, GREEN_MARK = (80, 205, 90), (25, 140, 45), (10, 80, 25)
DOT_RADIUS = 1.6


def green_paint(dot_radius=DOT_RADIUS, pale=0.0):
    """Paint function of the green block, also drawn as the program's icon:
    larger dots keep the X visible at small sizes, and pale blends the
    block's greens (not the dark X) towards white."""
    return _block_paint(mix(GREEN_TOP, WHITE, pale), mix(GREEN_BOTTOM, WHITE, pale),
                        lambda x, y, face: _engraved(x, y, X_DOTS, dot_radius, GREEN_MARK, face))


def green_tile(scale=1):
    return _drawn(green_paint(), scale)


def pink_tile(scale=1):
    return _block((255, 120, 185), (205, 40, 120),
                  lambda x, y, face: _engraved(x, y, PLUS_DOTS, DOT_RADIUS, (255, 205, 230), face),
                  scale)


def blue_tile(scale=1):
    def ring(x, y, face):
        d = abs(circle(x, y, 16, 16, 7.0)) - 1.7
        if d <= 0:
            return mix((150, 215, 255), WHITE, 0.25 * (1 - (y - 8) / 16))
        return None
    return _block((140, 120, 250), (80, 55, 200), ring, scale)


def _star(x, y, radius):
    """A four-pointed star with curved sides (an astroid), points on the axes."""
    dx, dy = abs(x - 16) / radius, abs(y - 16) / radius
    return dx ** (2 / 3) + dy ** (2 / 3) <= 1.0


def stone_tile(scale=1):
    outline = lambda x, y: octagon(x, y, 16, 16, 15)

    def paint(x, y):
        if outline(x, y) > 0:
            return None
        face = mix((185, 185, 190), (115, 115, 122), (x + y) / (2 * SIZE))
        face = tuple(c + 5 * _grain(x * scale, y * scale) for c in face)
        face = _lit(face, bevel_light(outline, x, y, 3.0))
        if _star(x, y, 11.5):
            return (45, 45, 52)
        if _star(x + 0.7, y + 0.7, 11.5):
            return mix(face, WHITE, 0.35)
        return face
    return _drawn(paint, scale)


RIVETS = [(6.5, 6.5), (25.5, 6.5), (6.5, 25.5), (25.5, 25.5)]
RIVET_RADIUS = 2.7


def _grain(x, y):
    """A fixed speckle in -1..1 from an integer hash of the pixel, so the
    pictures come out the same on every machine. Given the coordinates of the
    picture's own pixels, so the grain is one pixel fine at every scale."""
    h = (int(x) * 73856093 ^ int(y) * 19349663) & 0xFFFF
    h = (h * 2654435761 >> 8) & 0xFF
    return h / 127.5 - 1.0


def wall_tile(scale=1):
    outline = lambda x, y: rounded_box(x, y, 16, 16, 16, 16, 0.5)

    def paint(x, y):
        # Brushed steel: horizontal streaks of a fixed pattern.
        streak = (5 * math.sin(y * 2.7) + 3 * math.sin(y * 7.3 + 1.0)
                  + 3 * _grain(x * scale / 4, y * scale))
        face = mix((172, 178, 190), (104, 110, 124), (x + y) / (2 * SIZE))
        face = tuple(c + streak for c in face)
        face = _lit(face, bevel_light(outline, x, y, 3.0))
        for cx, cy in RIVETS:
            d = circle(x, y, cx, cy, RIVET_RADIUS)
            if d <= 0:
                # A domed head lit from the top left, with a dark rim.
                light = -((x - cx) + (y - cy)) / (RIVET_RADIUS * math.sqrt(2.0))
                head = _lit((150, 155, 166), max(-1.0, min(1.0, 1.4 * light)))
                return mix(head, (40, 42, 48), smoothstep(-0.9, 0.0, d))
            if circle(x, y, cx + 1.0, cy + 1.0, RIVET_RADIUS) <= 0:
                return shade(face, 0.55)
        return face
    return _drawn(paint, scale)
