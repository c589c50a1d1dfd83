#!/usr/bin/env python3
"""Compares a binary PPM picture with a reference (PPM, gzip-compressed when
its name ends in .gz) pixel for pixel.

Usage: compare_pictures.py PICTURE.ppm REFERENCE.ppm[.gz]
"""

import gzip
import sys


def read_ppm(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rb") as source:
        data = source.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("%s is not an 8-bit binary PPM" % path)
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:at + 1 + 3 * width * height]


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip())
        return 2
    width, height, pixels = read_ppm(argv[0])
    ref_width, ref_height, ref_pixels = read_ppm(argv[1])
    if (width, height) != (ref_width, ref_height):
        print("picture is %dx%d, reference %dx%d" % (width, height, ref_width, ref_height))
        return 1
    differing = [i // 3 for i in range(0, len(pixels), 3) if pixels[i:i + 3] != ref_pixels[i:i + 3]]
    for index in differing[:10]:
        x, y = index % width, index // width
        print("pixel (%d, %d) is %s, reference %s" % (x, y, tuple(pixels[3 * index:3 * index + 3]),
                                                      tuple(ref_pixels[3 * index:3 * index + 3])))
    print("%d of %d pixels differ" % (len(differing), width * height))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
