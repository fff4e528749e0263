#!/usr/bin/env python3
"""Draws the translation editor's status icons (resources/translator: s_check_on, s_check_off,
s_check_obsolete, s_check_danger, s_check_warning, s_check_empty), 16 x 16 pixels, and its window
icons (traductor, save, settings, export, refresh, clear), 32 x 32 pixels, coloured marks on a
transparent ground. Run from the source root."""

import math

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


BLUE = (50, 100, 190, 255)
WHITE = (255, 255, 255, 255)
BIG = 32


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out ** 2


def bubble(x, y):
    return rect(3, 5, 29, 21)(x, y) or (8 <= x <= 14 and 21 <= y <= 28 - (x - 8))


def letter_a(x, y):
    return segment(10, 18, 16, 8, 2.2)(x, y) or segment(16, 8, 22, 18, 2.2)(x, y) or rect(12, 13.5, 20, 15)(x, y)


def gear(x, y):
    angle = math.atan2(y - 16, x - 16)
    radius = 12 if math.cos(angle * 8) > 0.2 else 9.5
    return (x - 16) ** 2 + (y - 16) ** 2 <= radius ** 2 and not (x - 16) ** 2 + (y - 16) ** 2 <= 4 ** 2


def arrow_out(x, y):
    return segment(8, 24, 22, 10, 3)(x, y) or segment(22, 10, 14, 10, 3)(x, y) or segment(22, 10, 22, 18, 3)(x, y)


def refresh_arc(x, y):
    angle = math.degrees(math.atan2(y - 16, x - 16)) % 360
    return ring(16, 16, 12, 8)(x, y) and not 300 <= angle <= 360


def refresh_head(x, y):
    return 22 <= x <= 31 and 8 <= y <= 17 and (x - 22) + (y - 8) <= 9 and (x - 22) >= (y - 8) - 9 and y >= 8 + (31 - x) * 0 and x + y >= 30


def cross(x, y):
    return segment(10, 10, 22, 22, 3)(x, y) or segment(22, 10, 10, 22, 3)(x, y)


WINDOW_ICONS = {
    "traductor": [(BLUE, bubble), (WHITE, letter_a)],
    "save": [(BLUE, rect(4, 4, 28, 28)), (WHITE, rect(9, 4, 23, 12)), (WHITE, rect(8, 17, 24, 28)), (BLUE, rect(18, 5, 21, 11))],
    "settings": [(DARK, gear)],
    "export": [(DARK, lambda x, y: rect(4, 8, 24, 28)(x, y) and not rect(7, 11, 21, 25)(x, y)), (GREEN, arrow_out)],
    "refresh": [(GREEN, refresh_arc), (GREEN, refresh_head)],
    "clear": [(GREY, disc_big := (lambda x, y: (x - 16) ** 2 + (y - 16) ** 2 <= 12 ** 2)), (WHITE, cross)],
}


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(ROOT, name + ".png"), layers)
    for name, layers in WINDOW_ICONS.items():
        write_layers(os.path.join(ROOT, name + ".png"), layers, BIG, BIG)


if __name__ == "__main__":
    main()
