"""The program's icon: the green block in four images, 32 and 16 pixels,
each in 24-bit colour and in 256 colours with paler greens; and the same
block at the desktop's icon sizes, with soft edges in its alpha channel."""

from raster import opaque_where_covered, render, with_alpha
from tiles import DOT_RADIUS, green_paint

PALE = 0.35


DESKTOP_SIZES = (16, 24, 32, 48, 64, 128, 256)


def _rendered(size, pale=0.0):
    zoom = 32 / size
    # Below 32 pixels the dots of the X run together into a solid cross.
    block = green_paint(DOT_RADIUS if size >= 32 else 2.4, pale)
    paint = lambda x, y: block(x * zoom, y * zoom)
    # Fewer samples at the large sizes, where a pixel is a fraction of a dot.
    samples = 4 * round(zoom) if size <= 32 else (4 if size < 128 else 2)
    return render(size, size, paint, samples=samples)


def _picture(size, pale):
    return opaque_where_covered(_rendered(size, pale))


def desktop_icons():
    """(size, RGBA image) for each size of the desktop's icon theme: the
    colour where the block covers a pixel, the covered part as alpha."""
    return [(size, with_alpha(_rendered(size))) for size in DESKTOP_SIZES]


def _palette_of(image, limit=256):
    """A palette of at most limit colours: channels rounded ever coarser until
    the distinct colours fit. Returns the rounded image and its palette."""
    step = 1
    while True:
        rounded = [[tuple(min(255, (c // step) * step + step // 2) for c in pixel) for pixel in row]
                   for row in image]
        palette = sorted({pixel for row in rounded for pixel in row} | {(0, 0, 0)})
        if len(palette) <= limit:
            return rounded, palette
        step *= 2


def icon_entries():
    """(image, mask, palette or None) for each image, 256-colour images first."""
    entries = []
    for size in (32, 16):
        image, mask = _picture(size, PALE)
        image = [[(0, 0, 0) if clear else pixel for pixel, clear in zip(row, clears)]
                 for row, clears in zip(image, mask)]
        rounded, palette = _palette_of(image)
        rounded = [[(0, 0, 0) if clear else pixel for pixel, clear in zip(row, clears)]
                   for row, clears in zip(rounded, mask)]
        entries.append((rounded, mask, palette))
    for size in (32, 16):
        image, mask = _picture(size, 0.0)
        entries.append((image, mask, None))
    return entries
