"""The button pictures: four arrows and Restart, each with a pressed twin.

The blue face is exactly BLUE everywhere, with hard edges against the white
outline; only white and black are blended at the outer edge. The pressed
twin then differs from its picture in exactly the BLUE pixels.
"""

from font import text_pixels, text_size
from raster import half_planes, render, rounded_box, to_byte

BLUE = (0, 128, 255)
PINK = (255, 0, 128)
WHITE = (255, 255, 255)

ARROW = 32
ARROW_OUTLINE = 3.0
RESTART_W, RESTART_H = 128, 32
RESTART_BORDER = 2.0
RESTART_RADIUS = 9.0


def _outlined(width, height, distance, outline):
    """White outline of a shape over black, the inside deeper than outline blue.
    The outer edge is antialiased; a pixel is blue when its centre is inside."""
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


def arrow_up():
    # Base along the bottom edge, apex in the middle of the top edge.
    edges = [(0, ARROW, ARROW / 2, 0), (ARROW / 2, 0, ARROW, ARROW), (ARROW, ARROW, 0, ARROW)]
    return _outlined(ARROW, ARROW, lambda x, y: half_planes(x, y, edges), ARROW_OUTLINE)


def rotate_clockwise(image):
    height = len(image)
    return [[image[height - 1 - y][x] for y in range(height)] for x in range(len(image[0]))]


def arrows():
    """The four arrows by name, each a quarter turn of the up arrow."""
    up = arrow_up()
    right = rotate_clockwise(up)
    down = rotate_clockwise(right)
    left = rotate_clockwise(down)
    return {"up": up, "right": right, "down": down, "left": left}


def restart():
    outline = lambda x, y: rounded_box(x, y, RESTART_W / 2, RESTART_H / 2, RESTART_W / 2,
                                       RESTART_H / 2, RESTART_RADIUS)
    image = _outlined(RESTART_W, RESTART_H, outline, RESTART_BORDER)
    zoom = 2
    width, height = text_size("Restart", zoom)
    for x, y in text_pixels("Restart", (RESTART_W - width) // 2, (RESTART_H - height) // 2, zoom):
        image[y][x] = WHITE
    return image


def pressed(image):
    """The pressed twin: every BLUE pixel PINK, every other pixel unchanged."""
    return [[PINK if pixel == BLUE else pixel for pixel in row] for row in image]
