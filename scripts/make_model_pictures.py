#!/usr/bin/env python3
"""Draws the pictures that the site models shipped in data/ place on their pages:
the portfolio's title band and its three works (dunes at dusk, green hills, a
harbour). The models' chooser pictures are not drawn here: they are the snapshots
that the editor itself writes of each model's home page. Run from anywhere."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_kit_images import mix, render, write_png  # noqa: E402

MODELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "datas", "library_project",
                      "biblio_sites", "projects")
PORTFOLIO_IMAGES = os.path.join(MODELS, "portfolio", "resources", "images")


def opaque(colour):
    return tuple(float(c) for c in colour) + (255.0,)


def band(path, width=800, height=110):
    """A slate band, slightly lighter at the top, with a thin warm rule along its foot."""

    def shade(x, y):
        if y >= height - 4:
            return opaque((214, 140, 96))
        return opaque(mix((62, 70, 80), (44, 50, 58), y / height))

    write_png(path, width, height, render(width, height, shade, samples=1))


def dunes(path, width=480, height=360):
    """Dunes under an evening sky, with a low sun."""

    def shade(x, y):
        colour = mix((238, 170, 120), (250, 222, 170), y / (height * 0.6))
        if (x - 340) ** 2 + (y - 150) ** 2 <= 38 ** 2:
            colour = (255, 240, 200)
        far = 200 + 26 * math.sin(x / 70.0) + 10 * math.sin(x / 23.0 + 1)
        near = 255 + 40 * math.sin(x / 110.0 + 2) + 12 * math.sin(x / 37.0)
        if y >= far:
            colour = mix((206, 128, 88), (186, 108, 74), (y - far) / 160)
        if y >= near:
            colour = mix((176, 96, 64), (140, 70, 48), (y - near) / 140)
        return opaque(colour)

    write_png(path, width, height, render(width, height, shade, samples=2))


def hills(path, width=480, height=360):
    """Green hills rolling under a pale sky, one tree on the near slope."""

    def shade(x, y):
        colour = mix((176, 208, 226), (226, 236, 238), y / (height * 0.5))
        back = 170 + 30 * math.sin(x / 90.0 + 0.5)
        front = 230 + 36 * math.sin(x / 120.0 + 3) + 8 * math.sin(x / 30.0)
        if y >= back:
            colour = mix((128, 170, 126), (108, 150, 110), (y - back) / 120)
        if y >= front:
            colour = mix((96, 146, 92), (70, 118, 70), (y - front) / 130)
        tree_foot = 230 + 36 * math.sin(150 / 120.0 + 3) + 8 * math.sin(150 / 30.0)
        if 147 <= x <= 153 and tree_foot - 40 <= y <= tree_foot + 2:
            colour = (92, 70, 52)
        if (x - 150) ** 2 + (y - (tree_foot - 52)) ** 2 <= 22 ** 2:
            colour = (58, 104, 62)
        return opaque(colour)

    write_png(path, width, height, render(width, height, shade, samples=2))


def harbour(path, width=480, height=360):
    """A blue bay with a lighthouse on the pier and a sail on the water."""
    horizon = 190

    def shade(x, y):
        if y < horizon:
            colour = mix((120, 160, 210), (200, 220, 240), y / horizon)
        else:
            colour = mix((70, 120, 180), (40, 80, 140), (y - horizon) / (height - horizon))
            if int((y - horizon) / 9) % 2 == 0 and math.sin(x / 13.0 + y / 5.0) > 0.85:
                colour = mix(colour, (230, 240, 250), 0.5)
        if 300 <= x <= 480 and 228 <= y <= 246:
            colour = (120, 116, 110)
        if 330 <= x <= 350 and 130 <= y <= 228:
            colour = (236, 236, 232) if int((y - 130) / 20) % 2 == 0 else (196, 70, 60)
        if 324 <= x <= 356 and 118 <= y <= 130:
            colour = (60, 60, 64)
        # A sail: a triangle above a small hull.
        if 150 <= y <= 240 and 120 <= x <= 120 + (y - 150) * 0.7:
            colour = (250, 250, 246)
        if 244 <= y <= 254 and 104 + (y - 244) <= x <= 196 - (y - 244):
            colour = (150, 72, 52)
        return opaque(colour)

    write_png(path, width, height, render(width, height, shade, samples=2))


def main():
    band(os.path.join(PORTFOLIO_IMAGES, "title_band.png"))
    dunes(os.path.join(PORTFOLIO_IMAGES, "dunes.png"))
    hills(os.path.join(PORTFOLIO_IMAGES, "hills.png"))
    harbour(os.path.join(PORTFOLIO_IMAGES, "harbour.png"))


if __name__ == "__main__":
    main()
