#!/usr/bin/env python3
"""Draws the program's window icon (resources/images/quorva_app.png): a rounded
square in green and blue with a white page on it. Run from the source root."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_kit_images import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SIZE = 64


def coverage(x, y, left, top, right, bottom, radius):
    """Share of the pixel (x, y) inside a rounded rectangle, sampled 4 x 4."""
    inside = 0
    for sy in range(4):
        for sx in range(4):
            px = x + (sx + 0.5) / 4
            py = y + (sy + 0.5) / 4
            cx = min(max(px, left + radius), right - radius)
            cy = min(max(py, top + radius), bottom - radius)
            if (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius and left <= px <= right and top <= py <= bottom:
                inside += 1
    return inside / 16


def main():
    green = (0x71, 0xA4, 0x34)
    blue = (0x26, 0x8A, 0xB1)
    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            t = (x + y) / (2 * SIZE)
            base = tuple(int(round(g + (b - g) * t)) for g, b in zip(green, blue))
            back = coverage(x, y, 2, 2, SIZE - 2, SIZE - 2, 12)
            page = coverage(x, y, 18, 12, SIZE - 18, SIZE - 12, 3)
            colour = tuple(int(round(c + (255 - c) * page)) for c in base)
            row.append(colour + (int(round(255 * back)),))
        pixels.append(row)
    write_png(os.path.join(ROOT, "images", "quorva_app.png"), SIZE, SIZE, pixels)


if __name__ == "__main__":
    main()
