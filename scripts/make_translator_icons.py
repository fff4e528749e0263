#!/usr/bin/env python3
"""Draws the translation editor's status icons (resources/translator: s_check_on, s_check_off,
s_check_obsolete, s_check_danger, s_check_warning, s_check_empty), 16 x 16 pixels, coloured
marks on a transparent ground. Run from the source root."""

import os

from pngicon import write_layers

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "translator")
SIZE = 16
GREEN = (40, 150, 70, 255)
GREY = (150, 150, 150, 255)
PALE = (200, 200, 200, 255)
RED = (200, 40, 40, 255)
ORANGE = (230, 150, 20, 255)
DARK = (90, 90, 90, 255)


def write_png(path, layers):
    """layers: (colour, inside) pairs, later ones drawn over earlier ones."""
    write_layers(path, layers, SIZE, SIZE)


def segment(x0, y0, x1, y1, width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def check(x, y):
    return segment(3, 8.5, 6.5, 12, 2.4)(x, y) or segment(6.5, 12, 13, 4, 2.4)(x, y)


def box(x, y):
    inner = 3.5 <= x <= 12.5 and 3.5 <= y <= 12.5
    outer = 2 <= x <= 14 and 2 <= y <= 14
    return outer and not inner


def disc(x, y):
    return (x - 8) ** 2 + (y - 8) ** 2 <= 7 ** 2


def exclamation(x, y):
    return (7 <= x <= 9 and 3 <= y <= 9.5) or (7 <= x <= 9 and 11 <= y <= 13)


def triangle(x, y):
    return 1 <= y <= 15 and abs(x - 8) <= (y - 1) * 0.5 + 0.3


def small_exclamation(x, y):
    return (7.2 <= x <= 8.8 and 5.5 <= y <= 10.5) or (7.2 <= x <= 8.8 and 12 <= y <= 13.6)


ICONS = {
    "s_check_on": [(GREEN, check)],
    "s_check_off": [(GREY, check)],
    "s_check_obsolete": [(PALE, check)],
    "s_check_danger": [(RED, disc), ((255, 255, 255, 255), exclamation)],
    "s_check_warning": [(GREEN, check), (ORANGE, lambda x, y: triangle(x * 1.6 - 9.6, y * 1.6 - 9.6) and x >= 8 and y >= 8)],
    "s_check_empty": [(DARK, box)],
}


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(ROOT, name + ".png"), layers)


if __name__ == "__main__":
    main()
