"""The button pictures: four arrows and Restart, each with a pressed twin.

The blue face is exactly BLUE everywhere, with hard edges against the white
outline; only white and black are blended at the outer edge. The pressed
twin then differs from its picture in exactly the BLUE pixels.

Shapes are described in 1x design units; a picture for a scale s has s times
the pixels, each decided from the description at its own place.
"""

from font import text_pixels, text_size
from raster import at_scale, half_planes, render, rounded_box, scaled_size, to_byte

BLUE = (0, 128, 255)
PINK = (255, 0, 128)
WHITE = (255, 255, 255)

ARROW = 32
ARROW_OUTLINE = 3.0
RESTART_W, RESTART_H = 128, 32
RESTART_BORDER = 2.0
RESTART_RADIUS = 9.0


def _outlined(width, height, distance, outline, scale):
    """White outline of a shape over black, the inside deeper than outline blue.
    The outer edge is antialiased; a pixel is blue when its centre is inside.
    Sizes and distances are in design units."""
    distance = at_scale(distance, scale)
    width, height = scaled_size(width, height, scale)
    coverage = render(width, height, lambda x, y: WHITE if distance(x, y) <= 0 else None)
    image = []
    for py, row in enumerate(coverage):
        out = []
        for px, (_, covered) in enumerate(row):
            if distance(px + 0.5, py + 0.5) < -outline:
                out.append(BLUE)
            else:
                grey = to_byte(255 * covered)
                out.append((grey, grey, grey))
        image.append(out)
    return image


def arrow_up(scale=1):
    # Base along the bottom edge, apex in the middle of the top edge.
    edges = [(0, ARROW, ARROW / 2, 0), (ARROW / 2, 0, ARROW, ARROW), (ARROW, ARROW, 0, ARROW)]
    return _outlined(ARROW, ARROW, lambda x, y: half_planes(x, y, edges), ARROW_OUTLINE, scale)


def rotate_clockwise(image):
    height = len(image)
    return [[image[height - 1 - y][x] for y in range(height)] for x in range(len(image[0]))]


def arrows(scale=1):
    """The four arrows by name, each a quarter turn of the up arrow."""
    up = arrow_up(scale)
    right = rotate_clockwise(up)
    down = rotate_clockwise(right)
    left = rotate_clockwise(down)
    return {"up": up, "right": right, "down": down, "left": left}


def restart(scale=1):
    outline = lambda x, y: rounded_box(x, y, RESTART_W / 2, RESTART_H / 2, RESTART_W / 2,
                                       RESTART_H / 2, RESTART_RADIUS)
    image = _outlined(RESTART_W, RESTART_H, outline, RESTART_BORDER, scale)
    # Each letter pixel is two design units square: a whole number of pixels
    # at every scale drawn.
    zoom = int(2 * scale)
    assert zoom == 2 * scale
    width, height = text_size("Restart", zoom)
    picture_w, picture_h = len(image[0]), len(image)
    for x, y in text_pixels("Restart", (picture_w - width) // 2, (picture_h - height) // 2, zoom):
        image[y][x] = WHITE
    return image


def pressed(image):
    """The pressed twin: every BLUE pixel PINK, every other pixel unchanged."""
    return [[PINK if pixel == BLUE else pixel for pixel in row] for row in image]
