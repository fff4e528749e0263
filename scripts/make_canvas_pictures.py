#!/usr/bin/env python3
"""Draws the cursors of the page canvas (data folder) and the language data transfer action
(compiled in, resources/). Run from the source root."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_component_icons import RESOURCES, SKIN, icon, union, write_png  # noqa: E402

CURSORS = os.path.join(SKIN, "wysiwyg", "cursors")


def cursor(motif, size=32):
    # Black shape with a white outline, readable on any page.
    def inside(x, y):
        return motif(x / size, y / size)

    def pixel(x, y):
        if inside(x, y):
            return (0, 0, 0, 255)
        for dx, dy in ((-1.5, 0), (1.5, 0), (0, -1.5), (0, 1.5)):
            if inside(x + dx, y + dy):
                return (255, 255, 255, 255)
        return (0, 0, 0, 0)
    return pixel


def double_arrow(u, v, diagonal):
    if diagonal:
        u, v = (u + v) / 2 * math.sqrt(2) - 0.2, (v - u) / 2 * math.sqrt(2) + 0.5
    shaft = 0.25 <= u <= 0.75 and abs(v - 0.5) <= 0.05
    left = 0.12 <= u <= 0.32 and abs(v - 0.5) <= (u - 0.12) * 0.9
    right = 0.68 <= u <= 0.88 and abs(v - 0.5) <= (0.88 - u) * 0.9
    return shaft or left or right


def rotation(u, v):
    r = math.hypot(u - 0.5, v - 0.5)
    angle = math.atan2(v - 0.5, u - 0.5)
    arc = 0.24 <= r <= 0.32 and angle < math.pi * 0.6
    head = 0.2 <= u <= 0.44 and 0.62 <= v <= 0.86 and (u - 0.2) + (0.86 - v) >= 0.14 and v - 0.62 <= u - 0.05
    return arc or head


def transfer(u, v):
    page_a = 0.18 <= u <= 0.46 and 0.2 <= v <= 0.62
    page_b = 0.54 <= u <= 0.82 and 0.38 <= v <= 0.8
    arrow = 0.4 <= u <= 0.62 and abs(v - 0.5) <= 0.04
    return page_a or page_b or arrow


def main():
    write_png(os.path.join(CURSORS, "ResizeHorz.png"), 32, cursor(lambda u, v: double_arrow(u, v, False)))
    write_png(os.path.join(CURSORS, "ResizeDiag.png"), 32, cursor(lambda u, v: double_arrow(u, v, True)))
    write_png(os.path.join(CURSORS, "Rotation.png"), 32, cursor(rotation))
    write_png(os.path.join(RESOURCES, "images", "Resources", "actions", "transfert_languages_datas.png"), 32,
              icon((70, 130, 170), union(transfer)))


if __name__ == "__main__":
    main()
