"""Supersampled rendering of pictures described by shape functions.

A picture is drawn by a paint function paint(x, y) -> (r, g, b) or None,
called at sample points in pixel coordinates (the pixel (0, 0) covers
0 <= x, y < 1); None means the sample lies outside the picture's shapes.
Colours are floats and are clamped to 0..255 when an image is made.
"""

import math

SAMPLES = 4  # per axis and pixel


def render(width, height, paint, samples=SAMPLES):
    """Rows of (mean colour of the covered samples, covered fraction) per pixel."""
    step = 1.0 / samples
    offsets = [(i + 0.5) * step for i in range(samples)]
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            total = [0.0, 0.0, 0.0]
            covered = 0
            for oy in offsets:
                for ox in offsets:
                    colour = paint(px + ox, py + oy)
                    if colour is not None:
                        total[0] += colour[0]
                        total[1] += colour[1]
                        total[2] += colour[2]
                        covered += 1
            if covered:
                mean = (total[0] / covered, total[1] / covered, total[2] / covered)
            else:
                mean = (0.0, 0.0, 0.0)
            row.append((mean, covered / (samples * samples)))
        rows.append(row)
    return rows


def scaled_size(width, height, scale):
    """Pixels of a picture of width by height design units drawn at a scale."""
    return int(round(width * scale)), int(round(height * scale))


def at_scale(paint, scale):
    """A paint function in design units, called with a scaled picture's pixel
    coordinates; unchanged at 1x, so those pictures keep their exact bytes."""
    if scale == 1:
        return paint
    return lambda x, y: paint(x / scale, y / scale)


def to_byte(value):
    return max(0, min(255, int(round(value))))


def on_ground(rendered, ground):
    """An image of the rendered picture blended over a plain ground colour."""
    image = []
    for row in rendered:
        out = []
        for colour, coverage in row:
            out.append(tuple(to_byte(c * coverage + g * (1.0 - coverage))
                             for c, g in zip(colour, ground)))
        image.append(out)
    return image


def with_alpha(rendered):
    """An RGBA image: each pixel's mean colour, its covered fraction as alpha."""
    return [[tuple(to_byte(c) for c in colour) + (to_byte(255 * coverage),)
             for colour, coverage in row] for row in rendered]


def opaque_where_covered(rendered, threshold=0.5):
    """Image and transparency mask for a picture without partial transparency."""
    image, mask = [], []
    for row in rendered:
        image.append([tuple(to_byte(c) for c in colour) if coverage >= threshold else (0, 0, 0)
                      for colour, coverage in row])
        mask.append([coverage < threshold for _, coverage in row])
    return image, mask


# Signed distances: negative inside the shape, positive outside.

def rounded_box(x, y, cx, cy, half_w, half_h, radius):
    qx = abs(x - cx) - half_w + radius
    qy = abs(y - cy) - half_h + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return outside + inside - radius


def circle(x, y, cx, cy, radius):
    return math.hypot(x - cx, y - cy) - radius


def octagon(x, y, cx, cy, apothem):
    dx, dy = abs(x - cx), abs(y - cy)
    return max(dx, dy, (dx + dy) / math.sqrt(2.0)) - apothem


def half_planes(x, y, edges):
    """Distance to a convex polygon given by its edges as (ax, ay, bx, by),
    listed clockwise on screen (y down); exact inside, approximate outside."""
    worst = -math.inf
    for ax, ay, bx, by in edges:
        ex, ey = bx - ax, by - ay
        length = math.hypot(ex, ey)
        # Outward normal of a clockwise edge with y pointing down.
        nx, ny = ey / length, -ex / length
        worst = max(worst, (x - ax) * nx + (y - ay) * ny)
    return worst


def gradient(distance, x, y, eps=0.05):
    gx = (distance(x + eps, y) - distance(x - eps, y)) / (2 * eps)
    gy = (distance(x, y + eps) - distance(x, y - eps)) / (2 * eps)
    length = math.hypot(gx, gy) or 1.0
    return gx / length, gy / length


# Colour helpers

WHITE = (255, 255, 255)


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def shade(colour, factor):
    return tuple(c * factor for c in colour)


def smoothstep(edge0, edge1, value):
    t = max(0.0, min(1.0, (value - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def bevel_light(distance, x, y, width):
    """Lighting of a raised edge lit from the top left: +1 fully lit, -1 in
    shadow, 0 on the flat face further than width inside the outline."""
    d = distance(x, y)
    if d < -width:
        return 0.0
    nx, ny = gradient(distance, x, y)
    facing = -(nx + ny) / math.sqrt(2.0)
    return facing * smoothstep(-width, 0.0, d)
