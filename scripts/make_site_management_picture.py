#!/usr/bin/env python3
"""Draws the picture of the web space manager, 48 x 48, into
resources/site_management/files.png: two pages with text lines over an open folder
(the files of the hosted web space). Run from any folder."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_kit_images import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "site_management")
SIZE = 48
CLEAR = (0, 0, 0, 0)
OUTLINE = (120, 85, 20, 255)
PAGE_EDGE = (90, 100, 120, 255)


def page(x, y, left, top, tint):
    right, bottom = left + 20, top + 26
    if not (left <= x < right and top <= y < bottom):
        return None
    # Folded corner at the top right.
    if x - (right - 6) > y - top:
        return None
    if x < left + 1 or x >= right - 1 or y < top + 1 or y >= bottom - 1 or abs((x - (right - 6)) - (y - top)) < 0.8:
        return PAGE_EDGE
    if (y - top) % 4 == 2 and left + 3 <= x < right - 4 and y > top + 4:
        return (150, 160, 180, 255)
    return tint


def folder(x, y):
    if 4 <= x < 18 and 22 <= y < 27:
        return OUTLINE if (x < 5 or x >= 17 or y < 23) else (225, 175, 60, 255)
    if 4 <= x < 44 and 26 <= y < 44:
        if x < 5 or x >= 43 or y < 27 or y >= 43:
            return OUTLINE
        return (250, 205, 85, 255) if y > 30 else (225, 175, 60, 255)
    return None


def paint(x, y):
    for layer in (lambda: folder(x, y) if y >= 26 else None,
                  lambda: page(x, y, 22, 6, (255, 255, 255, 255)),
                  lambda: page(x, y, 12, 3, (240, 246, 255, 255)),
                  lambda: folder(x, y)):
        pixel = layer()
        if pixel is not None:
            return pixel
    return CLEAR


def main():
    os.makedirs(ROOT, exist_ok=True)
    pixels = [[paint(x + 0.5, y + 0.5) for x in range(SIZE)] for y in range(SIZE)]
    write_png(os.path.join(ROOT, "files.png"), SIZE, SIZE, pixels)


if __name__ == "__main__":
    main()
