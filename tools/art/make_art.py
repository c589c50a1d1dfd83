#!/usr/bin/env python3
"""Writes the program's pictures: the tile and button bitmaps and the icon
into res/, the same bitmaps drawn for screens of 1.5, 2 and 3 device pixels
per pixel into res/scale150/, res/scale200/ and res/scale300/, the desktop's
icons into desktop/icons/, and a contact sheet into docs/art.png: the bitmaps
and the program icon at 4x zoom, then a tile, the stone, the wall and the
arrows at each scale, shown at one size.

Deterministic: the same script writes the same bytes on every run.
Usage: make_art.py [--res-dir DIR] [--docs-dir DIR] [--desktop-dir DIR] [--check]
With --check nothing is written: the files on disk are compared with what the
script would write, and each one that differs is listed (exit status 1).
"""

import argparse
import os
import sys

import buttons
import formats
import icon
import tiles

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Each scale above 1x and the folder of res/ its bitmaps go to; the 1x ones
# are the resource script's own, in res/ itself.
SCALES = ((1.5, "scale150"), (2, "scale200"), (3, "scale300"))

SHEET_ZOOM = 4
SHEET_GAP = 16
SHEET_GROUND = (36, 38, 46)
# The scale rows show a 32-pixel tile 192 pixels wide at every scale: the 1x
# picture zoomed 6 times, the 3x one twice.
SHEET_TILE = 192


def bitmaps(scale=1):
    """File name (without .bmp) and image of every bitmap, in sheet order."""
    pictures = [
        ("tile_green", tiles.green_tile(scale)),
        ("tile_pink", tiles.pink_tile(scale)),
        ("tile_blue", tiles.blue_tile(scale)),
        ("tile_stone", tiles.stone_tile(scale)),
        ("tile_wall", tiles.wall_tile(scale)),
    ]
    arrows = buttons.arrows(scale)
    for name in ("left", "up", "right", "down"):
        pictures.append((name, arrows[name]))
    for name in ("left", "up", "right", "down"):
        pictures.append((name + "_pressed", buttons.pressed(arrows[name])))
    normal = buttons.restart(scale)
    pictures.append(("restart", normal))
    pictures.append(("restart_pressed", buttons.pressed(normal)))
    return pictures


def _sheet(rows):
    """The images of each row side by side, each zoomed by a whole factor, on
    a dark ground. rows: lists of (image, zoom)."""
    def row_width(row):
        return sum(len(img[0]) * zoom for img, zoom in row) + SHEET_GAP * (len(row) + 1)

    def row_height(row):
        return max(len(img) * zoom for img, zoom in row)

    width = max(row_width(row) for row in rows)
    height = SHEET_GAP + sum(row_height(row) + SHEET_GAP for row in rows)
    sheet = [[SHEET_GROUND] * width for _ in range(height)]
    top = SHEET_GAP
    for row in rows:
        left = SHEET_GAP
        for img, zoom in row:
            for y, line in enumerate(img):
                for x, pixel in enumerate(line):
                    if pixel is None:
                        continue
                    for dy in range(zoom):
                        out = sheet[top + y * zoom + dy]
                        for dx in range(zoom):
                            out[left + x * zoom + dx] = pixel
            left += len(img[0]) * zoom + SHEET_GAP
        top += row_height(row) + SHEET_GAP
    return sheet


def _scale_row(pictures, scale):
    """The green block, the stone, the wall and the four arrows of one scale,
    zoomed so that a tile is SHEET_TILE pixels wide."""
    zoom = int(SHEET_TILE / (tiles.SIZE * scale))
    by_name = dict(pictures)
    return [(by_name[name], zoom) for name in
            ("tile_green", "tile_stone", "tile_wall", "left", "up", "right", "down")]


def _icon_for_sheet(image, mask):
    """Transparent icon pixels left as None so the sheet's ground shows."""
    return [[None if clear else pixel for pixel, clear in zip(row, clears)]
            for row, clears in zip(image, mask)]


def files(res_dir, docs_dir, desktop_dir):
    """Path and contents of every file the script makes."""
    pictures = bitmaps()
    out = [(os.path.join(res_dir, name + ".bmp"), formats.bmp_bytes(image))
           for name, image in pictures]
    entries = icon.icon_entries()
    out.append((os.path.join(res_dir, "zunt.ico"), formats.ico_bytes(entries)))

    images = [(image, SHEET_ZOOM) for _, image in pictures]
    rows = [images[0:5], images[5:13], images[13:15],
            [(_icon_for_sheet(image, mask), SHEET_ZOOM) for image, mask, _ in entries]]
    rows.append(_scale_row(pictures, 1))
    for scale, folder in SCALES:
        scaled = bitmaps(scale)
        out += [(os.path.join(res_dir, folder, name + ".bmp"), formats.bmp_bytes(image))
                for name, image in scaled]
        rows.append(_scale_row(scaled, scale))
    out.append((os.path.join(docs_dir, "art.png"), formats.png_bytes(_sheet(rows))))
    for size, image in icon.desktop_icons():
        out.append((os.path.join(desktop_dir, "zunt-%d.png" % size), formats.png_bytes(image)))
    return out


def _differs(path, data):
    try:
        with open(path, "rb") as current:
            return current.read() != data
    except OSError:
        return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--res-dir", default=os.path.join(ROOT, "res"))
    parser.add_argument("--docs-dir", default=os.path.join(ROOT, "docs"))
    parser.add_argument("--desktop-dir", default=os.path.join(ROOT, "desktop", "icons"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    made = files(args.res_dir, args.docs_dir, args.desktop_dir)
    if args.check:
        stale = [path for path, data in made if _differs(path, data)]
        for path in stale:
            print("out of date: %s (run make_art.py)" % path)
        return 1 if stale else 0
    for path, data in made:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
