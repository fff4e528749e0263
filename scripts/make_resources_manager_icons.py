#!/usr/bin/env python3
"""Draws the pictures of the resources manager dialog (compiled in, resources/mod_resources):
the headers of its images and files pages and its delete, new-folder and refresh buttons.
Run from the source root."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_component_icons import RESOURCES, write_png  # noqa: E402

FOLDER = os.path.join(RESOURCES, "mod_resources")


def framed_picture(x, y):
    # A landscape in a frame, 64 pixels square.
    u, v = x / 64, y / 64
    if not (0.06 <= u <= 0.94 and 0.14 <= v <= 0.86):
        return (0, 0, 0, 0)
    if u < 0.12 or u > 0.88 or v < 0.2 or v > 0.8:
        return (90, 100, 120, 255)
    if math.hypot(u - 0.68, v - 0.36) < 0.09:
        return (245, 200, 40, 255)
    if v > 0.66 - 0.3 * math.sin((u - 0.12) * 4.0) * 0.4:
        return (70, 150, 70, 255)
    return (150, 200, 245, 255)


def document(x, y):
    # A sheet with a folded corner and a few lines, 64 pixels square.
    u, v = x / 64, y / 64
    if not (0.2 <= u <= 0.8 and 0.06 <= v <= 0.94) or (u - 0.6) > (v - 0.06):
        return (0, 0, 0, 0)
    if u < 0.24 or u > 0.76 or v < 0.1 or v > 0.9 or abs((u - 0.6) - (v - 0.06)) < 0.03:
        return (90, 100, 120, 255)
    if any(y0 <= v <= y0 + 0.035 and 0.3 <= u <= 0.7 for y0 in (0.34, 0.46, 0.58, 0.7)):
        return (70, 120, 190, 255)
    return (250, 250, 252, 255)


def mini(colour, motif):
    def pixel(x, y):
        if motif(x / 16, y / 16):
            return colour + (255,)
        return (0, 0, 0, 0)
    return pixel


def cross(u, v):
    return (abs(u - v) <= 0.1 or abs(u + v - 1) <= 0.1) and 0.15 <= u <= 0.85 and 0.15 <= v <= 0.85


def plus(u, v):
    return (abs(u - 0.5) <= 0.11 and abs(v - 0.5) <= 0.38) or (abs(v - 0.5) <= 0.11 and abs(u - 0.5) <= 0.38)


def circular_arrow(u, v):
    # Three quarters of a ring with an arrow head at its open end.
    r = math.hypot(u - 0.5, v - 0.5)
    angle = math.atan2(v - 0.5, u - 0.5)
    arc = 0.24 <= r <= 0.36 and not (angle < 0 and angle > -math.pi / 2)
    head = 0.5 <= u <= 0.82 and 0.02 <= v <= 0.34 and (u - 0.5) >= abs(v - 0.18) * 1.0
    return arc or head


def main():
    write_png(os.path.join(FOLDER, "images.png"), 64, framed_picture)
    write_png(os.path.join(FOLDER, "files.png"), 64, document)
    write_png(os.path.join(FOLDER, "delete.png"), 16, mini((190, 40, 40), cross))
    write_png(os.path.join(FOLDER, "add.png"), 16, mini((40, 130, 60), plus))
    write_png(os.path.join(FOLDER, "reload.png"), 16, mini((40, 90, 170), circular_arrow))


if __name__ == "__main__":
    main()
