#!/usr/bin/env python3
"""Draws the pictures of the page panel: the page, home page and language flag icons of the page
trees (data folder) and the two small buttons of the trees' headers (compiled in, resources/).
Run from the source root."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_component_icons import RESOURCES, SKIN, box, union, write_png  # noqa: E402

PAGE_CTRL = os.path.join(SKIN, "ctrl", "web_page_ctrl")


def sheet(fill):
    # A sheet of paper with a folded corner, on a transparent ground.
    def pixel(x, y):
        u, v = x / 32, y / 32
        if not (0.2 <= u <= 0.8 and 0.08 <= v <= 0.92) or (u - 0.58) > (v - 0.08):
            return (0, 0, 0, 0)
        edge = u < 0.25 or u > 0.75 or v < 0.13 or v > 0.87 or abs((u - 0.58) - (v - 0.08)) < 0.05
        if edge:
            return (90, 100, 120, 255)
        if fill(u, v):
            return (70, 120, 190, 255)
        return (250, 250, 252, 255)
    return pixel


def text_lines(u, v):
    return any(y0 <= v <= y0 + 0.04 and 0.3 <= u <= 0.7 for y0 in (0.35, 0.47, 0.59, 0.71))


def house(u, v):
    roof = 0.25 <= v <= 0.5 and abs(u - 0.5) <= (v - 0.25) * 1.1 + 0.02
    walls = 0.5 <= v <= 0.8 and 0.32 <= u <= 0.68 and not (0.45 <= u <= 0.55 and v >= 0.62)
    return roof or walls


def flag(x, y):
    # Three stripes on a pole, 16 pixels square.
    if 1 <= x <= 2.5 and 1 <= y <= 15:
        return (80, 80, 80, 255)
    if 2.5 < x <= 15 and 2 <= y <= 11:
        if y <= 5:
            return (40, 80, 200, 255)
        if y <= 8:
            return (250, 250, 250, 255)
        return (210, 40, 40, 255)
    return (0, 0, 0, 0)


def mini(colour, motif):
    def pixel(x, y):
        if motif(x / 16, y / 16):
            return colour + (255,)
        return (0, 0, 0, 0)
    return pixel


def plus(u, v):
    return (abs(u - 0.5) <= 0.12 and abs(v - 0.5) <= 0.4) or (abs(v - 0.5) <= 0.12 and abs(u - 0.5) <= 0.4)


def main():
    write_png(os.path.join(PAGE_CTRL, "icon_file.png"), 32, sheet(text_lines))
    write_png(os.path.join(PAGE_CTRL, "home_page.png"), 32, sheet(house))
    write_png(os.path.join(PAGE_CTRL, "multilang_flag.png"), 16, flag)
    mini_folder = os.path.join(RESOURCES, "mini_icones")
    write_png(os.path.join(mini_folder, "add_mini.png"), 16, mini((40, 130, 60), plus))
    menu = union(box(0.15, 0.2, 0.85, 0.32), box(0.15, 0.44, 0.85, 0.56), box(0.15, 0.68, 0.85, 0.8))
    write_png(os.path.join(mini_folder, "edit_properties_mini.png"), 16, mini((60, 70, 90), menu))


if __name__ == "__main__":
    main()
