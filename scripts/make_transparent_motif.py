#!/usr/bin/env python3
"""Draws the checkerboard shown behind transparent areas (resources/images/img_transparent_motif.png):
96 x 96 pixels of 8-pixel squares, white (#ffffff) and light grey (#cccccc), white at the top left.
Run from the source root."""

import os

from pngicon import write_png

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images",
                    "img_transparent_motif.png")
SIZE = 96
SQUARE = 8
WHITE = (0xFF, 0xFF, 0xFF)
GREY = (0xCC, 0xCC, 0xCC)


def main():
    raw = bytearray()
    for y in range(SIZE):
        raw.append(0)
        for x in range(SIZE):
            raw += bytes(WHITE if (x // SQUARE + y // SQUARE) % 2 == 0 else GREY)
    write_png(PATH, SIZE, SIZE, raw, 2)


if __name__ == "__main__":
    main()
