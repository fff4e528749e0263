#!/usr/bin/env python3
"""Draws the dynamic menu's overflow arrow (data folder): a small white down arrow with a dark
rim, 11 x 7 pixels, so that it fits the 20 pixels the vertical layout keeps under the last item.
Run from the source root."""

import os

from pngicon import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = os.path.join(HERE, "..", "data", "datas", "skins", "default", "images", "components",
                      "dynamic_menu", "ext_arrow_bottom.png")
WIDTH, HEIGHT = 11, 7


def inside(x, y, grow):
    # Triangle pointing down: full width on the top row, one pixel at the bottom.
    half = (WIDTH - 1) / 2 - y * (WIDTH - 1) / 2 / (HEIGHT - 1) + grow
    return y <= HEIGHT - 1 + grow and abs(x - (WIDTH - 1) / 2) <= half


def pixel(x, y):
    if inside(x, y, -1.0):
        return (255, 255, 255, 255)
    if inside(x, y, 0.0):
        return (40, 40, 40, 255)
    return (0, 0, 0, 0)


def main():
    raw = bytearray()
    for y in range(HEIGHT):
        raw.append(0)
        for x in range(WIDTH):
            raw += bytes(pixel(x, y))

    write_png(TARGET, WIDTH, HEIGHT, raw, 6)


if __name__ == "__main__":
    main()
