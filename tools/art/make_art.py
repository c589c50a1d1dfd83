#!/usr/bin/env python3
"""Writes the program's pictures: the tile and button bitmaps and the icon
into res/, the desktop's icons into desktop/icons/, and a 4x contact sheet of
the bitmaps and the program icon into docs/art.png.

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

SHEET_ZOOM = 4
SHEET_GAP = 16
SHEET_GROUND = (36, 38, 46)


def bitmaps():
    """File name (without .bmp) and image of every bitmap, in sheet order."""
    pictures = [
        ("tile_green", tiles.green_tile()),
        ("tile_pink", tiles.pink_tile()),
        ("tile_blue", tiles.blue_tile()),
        ("tile_stone", tiles.stone_tile()),
        ("tile_wall", tiles.wall_tile()),
    ]
    arrows = buttons.arrows()
    for name in ("left", "up", "right", "down"):
        pictures.append((name, arrows[name]))
    for name in ("left", "up", "right", "down"):
        pictures.append((name + "_pressed", buttons.pressed(arrows[name])))
    normal = buttons.restart()
    pictures.append(("restart", normal))
    pictures.append(("restart_pressed", buttons.pressed(normal)))
    return pictures


def _sheet(rows_of_images):
    """The images of each row side by side, zoomed, on a dark ground."""
    def zoomed_width(row):
        return sum(len(img[0]) * SHEET_ZOOM for img in row) + SHEET_GAP * (len(row) + 1)

    width = max(zoomed_width(row) for row in rows_of_images)
    height = SHEET_GAP + sum(max(len(img) for img in row) * SHEET_ZOOM + SHEET_GAP
                             for row in rows_of_images)
    sheet = [[SHEET_GROUND] * width for _ in range(height)]
    top = SHEET_GAP
    for row in rows_of_images:
        left = SHEET_GAP
        for img in row:
            for y, line in enumerate(img):
                for x, pixel in enumerate(line):
                    if pixel is None:
                        continue
                    for dy in range(SHEET_ZOOM):
                        out = sheet[top + y * SHEET_ZOOM + dy]
                        for dx in range(SHEET_ZOOM):
                            out[left + x * SHEET_ZOOM + dx] = pixel
            left += len(img[0]) * SHEET_ZOOM + SHEET_GAP
        top += max(len(img) for img in row) * SHEET_ZOOM + SHEET_GAP
    return sheet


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

    images = [image for _, image in pictures]
    rows = [images[0:5], images[5:13], images[13:15],
            [_icon_for_sheet(image, mask) for image, mask, _ in entries]]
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
        with open(path, "wb") as out:
            out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
