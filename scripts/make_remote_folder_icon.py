#!/usr/bin/env python3
"""Draws the picture of the remote folder chooser, 48 x 48, into
resources/mod_users_management/remote_folder.png: a yellow folder under a small globe
(a folder on the publication server). Run from any folder."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_kit_images import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "mod_users_management")
SIZE = 48
CLEAR = (0, 0, 0, 0)
OUTLINE = (120, 85, 20, 255)


def in_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def globe(x, y):
    cx, cy, r = 34, 13, 10
    if not in_ellipse(x, y, cx, cy, r, r):
        return None
    if not in_ellipse(x, y, cx, cy, r - 1.3, r - 1.3):
        return (30, 70, 140, 255)
    # Meridian, equator and one parallel on each side.
    if abs(x - cx) < 0.7 or abs(y - cy) < 0.7 or abs(abs(y - cy) - 5) < 0.6:
        return (30, 70, 140, 255)
    if in_ellipse(x, y, cx, cy, 4.5, r) and not in_ellipse(x, y, cx, cy, 3.5, r - 1):
        return (30, 70, 140, 255)
    return (110, 170, 235, 255)


def folder(x, y):
    # The tab, then the body; a lighter front flap over the back.
    if 4 <= x < 20 and 16 <= y < 22:
        edge = x < 5 or x >= 19 or y < 17
        return OUTLINE if edge else (225, 175, 60, 255)
    if 4 <= x < 40 and 20 <= y < 42:
        edge = x < 5 or x >= 39 or y < 21 or y >= 41
        if edge:
            return OUTLINE
        if y >= 25:
            return (250, 205, 85, 255) if y > 26 else (200, 150, 45, 255)
        return (225, 175, 60, 255)
    return None


def paint(x, y):
    pixel = folder(x, y)
    if pixel is not None:
        return pixel
    pixel = globe(x, y)
    return pixel if pixel is not None else CLEAR


def main():
    pixels = [[paint(x + 0.5, y + 0.5) for x in range(SIZE)] for y in range(SIZE)]
    write_png(os.path.join(ROOT, "remote_folder.png"), SIZE, SIZE, pixels)


if __name__ == "__main__":
    main()
