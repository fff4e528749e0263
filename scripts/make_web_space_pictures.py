#!/usr/bin/env python3
"""Draws the pictures of the web-space and site-model dialogs into resources/:
the chooser's banner (images/quorva_app_banner.png, 164 x 314), the remove
button's minus sign (normal_mac_icones/minus.png) and the site chooser's
picture (mod_website_chooser/model_wizard.png, 48 x 48). The pictures of the site
models shipped in data/ come from make_model_pictures.py and from the editor's own
snapshots. Run from anywhere."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_kit_images import ROOT, render, write_png  # noqa: E402

GREEN = (0x71, 0xA4, 0x34)
BLUE = (0x26, 0x8A, 0xB1)


def rounded(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def blend(base, top, t):
    return tuple(b + (c - b) * t for b, c in zip(base, top))


def banner(path, width=164, height=314):
    """A green-to-blue column with a stack of three pages, one of them laid out
    with a picture and lines of text, and a few soft circles behind."""
    pages = [(30, 92, 118, 206, (226, 240, 246)), (38, 84, 126, 198, (240, 246, 250)),
             (46, 76, 134, 190, (255, 255, 255))]
    circles = [(24, 40, 30), (140, 270, 44), (120, 20, 18)]

    def shade(x, y):
        t = y / height
        colour = blend(GREEN, BLUE, t)
        for cx, cy, r in circles:
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                colour = blend(colour, (255, 255, 255), 0.12)
        for left, top, right, bottom, paper in pages:
            if rounded(x, y, left + 3, top + 4, right + 3, bottom + 4, 4):
                colour = blend(colour, (0, 0, 0), 0.18)
            if rounded(x, y, left, top, right, bottom, 4):
                colour = paper
        # The front page: a picture block and lines of text.
        if 56 <= x <= 124 and 88 <= y <= 126:
            colour = blend(GREEN, BLUE, (x - 56) / 68)
            if (x - 74) ** 2 + (y - 100) ** 2 <= 36:
                colour = (250, 226, 120)
        for line in range(5):
            ly = 136 + line * 9
            length = 68 if line % 3 != 2 else 40
            if 56 <= x <= 56 + length and ly <= y <= ly + 3:
                colour = (150, 164, 176)
        # A wave along the bottom.
        wave = 252 + 8 * math.sin(x / 18.0)
        if y >= wave:
            colour = blend(colour, (255, 255, 255), 0.25)
        return colour + (255.0,)

    write_png(path, width, height, render(width, height, shade, samples=2))


def minus(path, size=16, arm=1.6):
    """A dark minus sign on a transparent ground, to match the add button's plus."""
    centre = size / 2.0
    reach = size * 0.34

    def shade(x, y):
        if abs(y - centre) <= arm and abs(x - centre) <= reach:
            return (60.0, 60.0, 60.0, 255.0)
        return None

    write_png(path, size, size, render(size, size, shade))


def model_wizard(path, size=48):
    """Two site pages, one behind the other, and a gold star at the corner."""

    def star(x, y, cx, cy, outer, inner):
        angle = math.atan2(y - cy, x - cx) + math.pi / 2
        r = math.hypot(x - cx, y - cy)
        sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
        limit = inner + (outer - inner) * abs(1 - 2 * sector)
        return r <= limit

    def shade(x, y):
        colour = None
        if rounded(x, y, 14, 4, 42, 38, 3):
            colour = (90.0, 130.0, 160.0, 255.0)
            if rounded(x, y, 16, 6, 40, 36, 2):
                colour = (226.0, 238.0, 246.0, 255.0)
        if rounded(x, y, 6, 10, 34, 44, 3):
            colour = (60.0, 100.0, 130.0, 255.0)
            if rounded(x, y, 8, 12, 32, 42, 2):
                colour = (255.0, 255.0, 255.0, 255.0)
                if 11 <= x <= 29 and 15 <= y <= 24:
                    colour = blend(GREEN, BLUE, (x - 11) / 18) + (255.0,)
                for ly in (28, 32, 36):
                    if 11 <= x <= 29 and ly <= y <= ly + 1.5:
                        colour = (150.0, 164.0, 176.0, 255.0)
        if star(x, y, 37, 37, 10, 4.2):
            colour = (240.0, 190.0, 40.0, 255.0)
        return colour

    write_png(path, size, size, render(size, size, shade))


def main():
    banner(os.path.join(ROOT, "images", "quorva_app_banner.png"))
    minus(os.path.join(ROOT, "normal_mac_icones", "minus.png"))
    model_wizard(os.path.join(ROOT, "mod_website_chooser", "model_wizard.png"))


if __name__ == "__main__":
    main()
