#!/usr/bin/env python3
"""Draws the two pictograms of the shop's product layout chooser (compiled in, resources/market):
a photograph and a letter A, 48 x 48. Run from the source root."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngicon import write_layers  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKET = os.path.join(HERE, "..", "resources", "market")
SIZE = 48


def photograph():
    def frame(x, y):
        return 4 <= x < 44 and 9 <= y < 39

    def picture(x, y):
        return 7 <= x < 41 and 12 <= y < 36

    def sun(x, y):
        return math.hypot(x - 32, y - 18) <= 3.5

    def hills(x, y):
        left = y >= 36 - (13 - abs(x - 17) * 0.9)
        right = y >= 36 - (9 - abs(x - 31) * 0.8)
        return picture(x, y) and (left or right)

    return [((90, 90, 90, 255), frame), ((190, 220, 245, 255), picture), ((250, 200, 40, 255), sun),
            ((70, 140, 70, 255), hills)]


def letter_a():
    def stroke(x, y, x0, y0, x1, y1, half):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= half

    def shape(x, y):
        return (stroke(x, y, 24, 8, 11, 40, 3) or stroke(x, y, 24, 8, 37, 40, 3)
                or stroke(x, y, 16, 29, 32, 29, 2.5))

    return [((60, 60, 60, 255), shape)]


def main():
    os.makedirs(MARKET, exist_ok=True)
    write_layers(os.path.join(MARKET, "layout_image.png"), photograph(), SIZE, SIZE)
    write_layers(os.path.join(MARKET, "layout_description.png"), letter_a(), SIZE, SIZE)


if __name__ == "__main__":
    main()
