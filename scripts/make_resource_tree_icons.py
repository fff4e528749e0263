#!/usr/bin/env python3
"""Draws the image-file icon of the images tree (data folder). Run from the source root."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_component_icons import SKIN, write_png  # noqa: E402

IMAGE_CTRL = os.path.join(SKIN, "ctrl", "image_explorer")


def picture(x, y):
    # A framed landscape: sky, sun and a green hill.
    u, v = (x + 0.5) / 16, (y + 0.5) / 16
    if not (0.06 <= u <= 0.94 and 0.16 <= v <= 0.84):
        return (0, 0, 0, 0)
    if u < 0.13 or u > 0.87 or v < 0.23 or v > 0.77:
        return (80, 90, 110, 255)
    if (u - 0.68) ** 2 + (v - 0.38) ** 2 < 0.012:
        return (245, 200, 40, 255)
    if v > 0.62 - 0.25 * (u - 0.4) ** 2 * 4 * (1 if u < 0.7 else 0.5):
        return (70, 150, 70, 255)
    return (150, 200, 245, 255)


def main():
    os.makedirs(IMAGE_CTRL, exist_ok=True)
    write_png(os.path.join(IMAGE_CTRL, "icone_filepage.png"), 16, picture)


if __name__ == "__main__":
    main()
