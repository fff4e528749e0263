#!/usr/bin/env python3
"""Draws the shared action-button icons of the list and tree editors (resources/normal_mac_icones:
up, down, left, right, remove, edit, add_file): dark shapes on a transparent ground that the buttons
draw embossed. Run from the source root."""

import os

from pngicon import write_layers

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SIZE = 16
DARK = (60, 60, 60, 255)


def write_png(path, inside):
    write_layers(path, [(DARK, inside)], SIZE, SIZE)


def arrow_up(x, y):
    # A triangle head over a stem.
    head = 3 <= y <= 9 and abs(x - 8) <= (y - 3) * 0.85 + 0.3
    stem = 9 <= y <= 13 and abs(x - 8) <= 1.6
    return head or stem


def rotated(shape, turns):
    def inside(x, y):
        for _ in range(turns):
            x, y = y, SIZE - x
        return shape(x, y)
    return inside


def cross(x, y):
    u, v = x - 8, y - 8
    return max(abs(u), abs(v)) <= 5 and (abs(u - v) <= 1.5 or abs(u + v) <= 1.5)


def pencil(x, y):
    u, v = x - 8, y - 8
    along, across = (u - v) / 1.414, (u + v) / 1.414
    return abs(along) <= 5.5 and abs(across) <= 1.6 + (0 if along < 3.5 else -(along - 3.5) * 0.8)


def add_file(x, y):
    sheet = 3 <= x <= 11 and 2 <= y <= 14 and not (4.5 <= x <= 9.5 and 3.5 <= y <= 12.5)
    plus = (abs(x - 12) <= 1 and 7 <= y <= 15) or (abs(y - 11) <= 1 and 8 <= x <= 16)
    return sheet or plus


def main():
    folder = os.path.join(ROOT, "normal_mac_icones")
    os.makedirs(folder, exist_ok=True)
    shapes = {
        "up": arrow_up,
        "right": rotated(arrow_up, 3),
        "down": rotated(arrow_up, 2),
        "left": rotated(arrow_up, 1),
        "remove": cross,
        "edit": pencil,
        "add_file": add_file,
    }
    for name, shape in shapes.items():
        write_png(os.path.join(folder, name + ".png"), shape)


if __name__ == "__main__":
    main()
