"""A small hand-made pixel font: the letters of the Restart button, 5 by 7."""

GLYPHS = {
    "R": ["####.",
          "#...#",
          "#...#",
          "####.",
          "#.#..",
          "#..#.",
          "#...#"],
    "e": [".....",
          ".....",
          ".###.",
          "#...#",
          "#####",
          "#....",
          ".###."],
    "s": [".....",
          ".....",
          ".####",
          "#....",
          ".###.",
          "....#",
          "####."],
    "t": [".#...",
          ".#...",
          "####.",
          ".#...",
          ".#...",
          ".#..#",
          "..##."],
    "a": [".....",
          ".....",
          ".###.",
          "....#",
          ".####",
          "#...#",
          ".####"],
    "r": [".....",
          ".....",
          "#.##.",
          "##..#",
          "#....",
          "#....",
          "#...."],
}

GLYPH_WIDTH = 5
GLYPH_HEIGHT = 7
SPACING = 1  # blank columns between letters


def text_size(text, zoom):
    width = len(text) * GLYPH_WIDTH + (len(text) - 1) * SPACING
    return width * zoom, GLYPH_HEIGHT * zoom


def text_pixels(text, left, top, zoom):
    """The set of (x, y) pixels covered by the text, each font pixel zoom by zoom."""
    pixels = set()
    for index, letter in enumerate(text):
        x0 = left + index * (GLYPH_WIDTH + SPACING) * zoom
        for gy, line in enumerate(GLYPHS[letter]):
            for gx, mark in enumerate(line):
                if mark != "#":
                    continue
                for dy in range(zoom):
                    for dx in range(zoom):
                        pixels.add((x0 + gx * zoom + dx, top + gy * zoom + dy))
    return pixels
