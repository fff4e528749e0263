#!/usr/bin/env python3
"""Draws the help window's tool bar and find bar icons (resources/icons: previous, next, home,
print, view, compile, zoomin, zoomout, resetzoom, find, copy, close), 32 x 32 pixels, coloured
shapes on a transparent ground, and the manual's page header (data/dochelpx: header.png, the
title band, and headerright.png, 30 x 30) with the picture of its editing topic (en/ and fr/).
Run from the source root."""

import math
import os

from pngicon import write_layers

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SIZE = 32
BLUE = (40, 90, 190, 255)
GREEN = (40, 150, 70, 255)
DARK = (60, 60, 60, 255)
PAPER = (250, 250, 250, 255)
RED = (200, 40, 40, 255)
ORANGE = (220, 130, 30, 255)


def write_png(path, layers, width=SIZE, height=SIZE):
    """layers: (colour, inside) pairs, later ones drawn over earlier ones."""
    write_layers(path, layers, width, height)


def arrow_left(x, y):
    head = 5 <= x <= 16 and abs(y - 16) <= (x - 5) * 1.0 + 0.5
    stem = 15 <= x <= 27 and abs(y - 16) <= 4
    return head or stem


def arrow_right(x, y):
    return arrow_left(SIZE - x, y)


def house(x, y):
    roof = 4 <= y <= 16 and abs(x - 16) <= (y - 4) * 1.1 + 0.5
    body = 15 <= y <= 28 and 8 <= x <= 24
    return roof or body


def house_door(x, y):
    return 19 <= y <= 28 and 14 <= x <= 18


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def frame(x0, y0, x1, y1, width=2):
    outer = rect(x0, y0, x1, y1)
    inner = rect(x0 + width, y0 + width, x1 - width, y1 - width)
    return lambda x, y: outer(x, y) and not inner(x, y)


def ring(cx, cy, radius, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) <= width / 2


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) <= radius


def handle(x, y):
    u, v = x - 24, y - 24
    along, across = (u + v) / 1.414, (u - v) / 1.414
    return -3 <= along <= 6 and abs(across) <= 2.2


def either(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def lines(x0, x1, rows, thickness=1):
    return lambda x, y: x0 <= x <= x1 and any(r <= y <= r + thickness for r in rows)


def gear(x, y):
    u, v = x - 16, y - 16
    r = math.hypot(u, v)
    teeth = 11 + 2.5 * (math.cos(8 * math.atan2(v, u)) > 0.2)
    return 4.5 <= r <= teeth


def cross(x, y):
    u, v = x - 16, y - 16
    return max(abs(u), abs(v)) <= 9 and (abs(u - v) <= 2.5 or abs(u + v) <= 2.5)


def main():
    folder = os.path.join(ROOT, "icons")
    os.makedirs(folder, exist_ok=True)
    lens = ring(13, 13, 8, 3)
    glass = disc(13, 13, 6.5)
    plus = either(rect(9, 12, 17, 14), rect(12, 9, 14, 17))
    minus = rect(9, 12, 17, 14)
    icons = {
        "previous": [(BLUE, arrow_left)],
        "next": [(BLUE, arrow_right)],
        "home": [(ORANGE, house), (PAPER, house_door)],
        "print": [(DARK, rect(4, 13, 28, 24)), (PAPER, rect(9, 4, 23, 13)), (PAPER, rect(9, 20, 23, 29)),
                  (DARK, lines(11, 21, (23, 26)))],
        "view": [(DARK, frame(3, 5, 29, 27)), (BLUE, rect(5, 7, 12, 25)), (PAPER, rect(13, 7, 27, 25)),
                 (DARK, lines(15, 25, (10, 14, 18, 22)))],
        "compile": [(DARK, gear), (PAPER, disc(16, 16, 4.5))],
        "zoomin": [(PAPER, glass), (DARK, lens), (DARK, handle), (GREEN, plus)],
        "zoomout": [(PAPER, glass), (DARK, lens), (DARK, handle), (RED, minus)],
        "resetzoom": [(PAPER, glass), (DARK, lens), (DARK, handle), (BLUE, disc(13, 13, 2.5))],
        "find": [(PAPER, glass), (DARK, lens), (DARK, handle)],
        "copy": [(DARK, frame(4, 3, 19, 22)), (PAPER, rect(6, 5, 17, 20)), (DARK, frame(12, 10, 27, 29)),
                 (PAPER, rect(14, 12, 25, 27)), (DARK, lines(16, 23, (16, 20, 24)))],
        "close": [(RED, cross)],
    }
    for name, layers in icons.items():
        write_png(os.path.join(folder, name + ".png"), layers)
    write_manual_pictures()


def write_manual_pictures():
    manual = os.path.join(ROOT, "..", "data", "dochelpx")
    light = (214, 228, 247, 255)
    band = (96, 140, 210, 255)
    # The band repeats across the page's title row: a light ground with a rule along its foot.
    write_png(os.path.join(manual, "header.png"), [(light, rect(0, 0, 64, 30)), (band, rect(0, 26, 64, 30))],
              64, 30)
    write_png(os.path.join(manual, "headerright.png"),
              [(light, rect(0, 0, 30, 30)), (band, rect(0, 26, 30, 30)), (band, disc(15, 13, 9)),
               (PAPER, rect(14, 11, 16, 19)), (PAPER, disc(15, 7.5, 1.5))], 30, 30)
    # A page on the canvas with a text block, a picture and a button.
    canvas = [(DARK, frame(0, 0, 160, 100)), (PAPER, rect(2, 2, 158, 98)), (DARK, lines(12, 80, (14, 22, 30, 38))),
              (GREEN, rect(96, 12, 148, 58)), (ORANGE, rect(12, 70, 60, 86)), (BLUE, frame(94, 10, 150, 60))]
    for language in ("en", "fr"):
        write_png(os.path.join(manual, language, "canvas.png"), canvas, 160, 100)


if __name__ == "__main__":
    main()
