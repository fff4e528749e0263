#!/usr/bin/env python3
"""Draws the pictures of the hosting properties dialog's pages, 48 x 48 each, into
resources/mod_users_management/: dotmac.png (a cloud over a disk, the remote-disk account),
multisite.png (three stacked site windows) and database.png (a database cylinder).
Run from any folder."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_kit_images import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "mod_users_management")
SIZE = 48
CLEAR = (0, 0, 0, 0)


def canvas(paint):
    return [[paint(x + 0.5, y + 0.5) for x in range(SIZE)] for y in range(SIZE)]


def in_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def remote_disk(x, y):
    # The cloud: three overlapping circles on a flat base.
    cloud = (in_ellipse(x, y, 16, 20, 8, 8) or in_ellipse(x, y, 26, 15, 10, 10)
             or in_ellipse(x, y, 35, 21, 7, 7) or (9 <= x < 42 and 20 <= y < 28))
    if cloud:
        edge = not (in_ellipse(x, y, 16, 20, 6.5, 6.5) or in_ellipse(x, y, 26, 15, 8.5, 8.5)
                    or in_ellipse(x, y, 35, 21, 5.5, 5.5) or (10.5 <= x < 40.5 and 20 <= y < 26.5))
        return (70, 110, 170, 255) if edge else (150, 190, 240, 255)
    # The disk below, with its light.
    if 12 <= x < 36 and 32 <= y < 42:
        if 13.5 <= x < 34.5 and 33.5 <= y < 40.5:
            return (30, 200, 90, 255) if (x - 30) ** 2 + (y - 37) ** 2 <= 3 else (120, 130, 145, 255)
        return (55, 60, 70, 255)
    if 22 <= x < 26 and 28 <= y < 32:
        return (55, 60, 70, 255)
    return CLEAR


def sites(x, y):
    # Three windows, back to front, each with a title bar.
    pixel = CLEAR
    for i, colour in enumerate(((120, 160, 210), (90, 140, 200), (50, 110, 190))):
        left, top = 4 + 8 * i, 4 + 8 * i
        if left <= x < left + 28 and top <= y < top + 24:
            if not (left + 1 <= x < left + 27 and top + 1 <= y < top + 23):
                pixel = (40, 50, 70, 255)
            elif y < top + 6:
                pixel = colour + (255,)
            else:
                pixel = (245, 247, 250, 255)
    return pixel


def database(x, y):
    cx, rx, ry, top, bottom = 24, 15, 5, 9, 39
    outline = (40, 70, 40, 255)
    body = (90, 170, 90, 255)
    lid = (150, 215, 150, 255)
    if in_ellipse(x, y, cx, top, rx, ry):
        return lid if in_ellipse(x, y, cx, top, rx - 1.5, ry - 1.5) else outline
    inside_column = abs(x - cx) <= rx and top <= y <= bottom
    if inside_column or in_ellipse(x, y, cx, bottom, rx, ry):
        if abs(x - cx) > rx - 1.5 or not (inside_column or in_ellipse(x, y, cx, bottom, rx - 1.5, ry - 1.5)):
            return outline
        # Bands between the stacked disks.
        for band in (19, 29):
            if in_ellipse(x, y, cx, band, rx, ry) and not in_ellipse(x, y, cx, band - 1.5, rx, ry) and y > band - 1:
                return outline
        return body
    return CLEAR


def main():
    for name, paint in (("dotmac.png", remote_disk), ("multisite.png", sites), ("database.png", database)):
        write_png(os.path.join(ROOT, name), SIZE, SIZE, canvas(paint))


if __name__ == "__main__":
    main()
