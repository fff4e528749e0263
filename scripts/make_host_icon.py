#!/usr/bin/env python3
"""Draws the host chooser's picture (resources/mod_users_management/host.png, 48 x 48):
a server cabinet with two drive bays and a green light. Run from any folder."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_kit_images import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SIZE = 48


def inside(x, y, left, top, right, bottom):
    return left <= x < right and top <= y < bottom


def main():
    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            pixel = (0, 0, 0, 0)
            if inside(x, y, 10, 3, 38, 45):
                pixel = (60, 72, 90, 255)
                if inside(x, y, 12, 5, 36, 43):
                    pixel = (96, 112, 136, 255)
                for top in (9, 21):
                    if inside(x, y, 15, top, 33, top + 8):
                        pixel = (40, 48, 60, 255)
                        if inside(x, y, 17, top + 3, 27, top + 5):
                            pixel = (170, 180, 196, 255)
                if (x - 30) ** 2 + (y - 37) ** 2 <= 5:
                    pixel = (60, 200, 90, 255)
            row.append(pixel)
        pixels.append(row)
    write_png(os.path.join(ROOT, "mod_users_management", "host.png"), SIZE, SIZE, pixels)


if __name__ == "__main__":
    main()
