"""Writers for the picture files: 24-bit BMP, ICO and PNG.

An image is a list of rows, top row first; a row is a list of (r, g, b)
tuples of ints 0..255 (or (r, g, b, a) for an RGBA PNG).
"""

import struct
import zlib


def _row_padding(row_bytes):
    return (4 - row_bytes % 4) % 4


def _bitmap_info_header(width, height, bit_count, image_size, colours_used=0):
    # BITMAPINFOHEADER: 40 bytes, one plane, no compression (BI_RGB).
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bit_count, 0, image_size,
                       0, 0, colours_used, 0)


def _bgr_rows_bottom_up(image):
    """Pixel data of a 24-bit DIB: rows bottom-up, BGR, each padded to 4 bytes."""
    out = bytearray()
    for row in reversed(image):
        for r, g, b in row:
            out += bytes((b, g, r))
        out += b"\0" * _row_padding(3 * len(row))
    return bytes(out)


def bmp_bytes(image):
    """A 24-bit BMP file: file header, BITMAPINFOHEADER, bottom-up BGR rows."""
    height, width = len(image), len(image[0])
    pixels = _bgr_rows_bottom_up(image)
    info = _bitmap_info_header(width, height, 24, len(pixels))
    offset = 14 + len(info)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + info + pixels


def _and_mask(mask):
    """1-bit AND mask rows, bottom-up, padded to 4 bytes; a set bit is transparent."""
    out = bytearray()
    for row in reversed(mask):
        bits = bytearray((len(row) + 7) // 8)
        for x, transparent in enumerate(row):
            if transparent:
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bits + b"\0" * _row_padding(len(bits))
    return bytes(out)


def _icon_image_24(image, mask):
    height, width = len(image), len(image[0])
    xor = _bgr_rows_bottom_up(image)
    and_bits = _and_mask(mask)
    # An icon image's header gives the height of XOR and AND bitmaps together.
    return _bitmap_info_header(width, 2 * height, 24, len(xor) + len(and_bits)) + xor + and_bits


def _icon_image_8(image, mask, palette):
    height, width = len(image), len(image[0])
    index = {colour: i for i, colour in enumerate(palette)}
    xor = bytearray()
    for row in reversed(image):
        xor += bytes(index[pixel] for pixel in row)
        xor += b"\0" * _row_padding(width)
    and_bits = _and_mask(mask)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    table += b"\0\0\0\0" * (256 - len(palette))
    header = _bitmap_info_header(width, 2 * height, 8, len(xor) + len(and_bits), 256)
    return header + table + bytes(xor) + and_bits


def ico_bytes(entries):
    """An ICO file. entries: (image, mask, palette or None for 24-bit) tuples."""
    images = []
    for image, mask, palette in entries:
        if palette is None:
            images.append((len(image), len(image[0]), 24, _icon_image_24(image, mask)))
        else:
            images.append((len(image), len(image[0]), 8, _icon_image_8(image, mask, palette)))
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for height, width, bit_count, data in images:
        # Widths of 256 and colour counts of 256 or more are written as 0.
        colours = 0 if bit_count >= 8 else 1 << bit_count
        out += struct.pack("<BBBBHHII", width % 256, height % 256, colours, 0, 1, bit_count,
                           len(data), offset)
        offset += len(data)
    for _, _, _, data in images:
        out += data
    return bytes(out)


def _png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_bytes(image):
    """An 8-bit PNG, every row with filter type 0: RGB, or RGBA when the
    pixels are (r, g, b, a) tuples."""
    height, width = len(image), len(image[0])
    raw = bytearray()
    for row in image:
        raw.append(0)
        for pixel in row:
            raw += bytes(pixel)
    colour_type = 6 if len(image[0][0]) == 4 else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", header) +
            _png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _png_chunk(b"IEND", b""))
