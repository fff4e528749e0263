#!/usr/bin/env python3
"""Draws the picture of the advanced hosting dialog (resources/mod_users_management/general.png,
48 x 48): a folder of the local disk with a gear-wheel in front of it. Run from any folder."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_kit_images import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SIZE = 48
SAMPLES = 4  # per axis, for smooth edges

FOLDER_BACK = (196, 146, 48)
FOLDER_FRONT = (240, 190, 80)
GEAR = (88, 98, 116)
GEAR_LIGHT = (150, 160, 178)


def folder(x, y):
    if 4 <= x < 20 and 8 <= y < 13:
        return FOLDER_BACK
    if 4 <= x < 44 and 12 <= y < 40:
        return FOLDER_FRONT if y >= 17 else FOLDER_BACK
    return None


def gear(x, y):
    cx, cy = 32.0, 32.0
    dx, dy = x - cx, y - cy
    r = math.hypot(dx, dy)
    angle = math.atan2(dy, dx)
    # Eight teeth: the outline swells where the angle meets a tooth.
    tooth = math.cos(angle * 8) > 0.35
    outer = 13.0 if tooth else 10.5
    if r > outer:
        return None
    if r < 4.0:
        return None  # the hole shows the folder behind
    return GEAR_LIGHT if r < 7.5 else GEAR


def sample(x, y):
    colour = gear(x, y)
    if colour is None:
        colour = folder(x, y)
    return colour


def main():
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = sample(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if colour is not None:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            if a:
                row.append((r // a, g // a, b // a, 255 * a // (SAMPLES * SAMPLES)))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    write_png(os.path.join(ROOT, "mod_users_management", "general.png"), SIZE, SIZE, pixels)


if __name__ == "__main__":
    main()
