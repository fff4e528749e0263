#!/usr/bin/env python3
"""Draws the pictures of in-place text editing: the bold, italic and underline buttons in English
and French, the edit-text action button (compiled in, resources/), the three hyperlink buttons and
the rich-text sheet's button (data folder). Run from the source root."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_component_icons import RESOURCES, SKIN, chain, cross, icon, write_png  # noqa: E402

# 5 x 7 letters, one string per row.
LETTERS = {
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
}


def letter(name, size, slant=0.0, underline=False, heavy=False):
    rows = LETTERS[name]
    cell = size / 10.0
    left = (size - 5 * cell) / 2
    top = size * 0.15

    def pixel(x, y):
        colour = (30, 30, 30, 255)
        if underline and size * 0.88 <= y <= size * 0.95 and size * 0.2 <= x <= size * 0.8:
            return colour
        row = int((y - top) // cell)
        if not 0 <= row < 7:
            return (0, 0, 0, 0)
        shift = slant * (3.5 - row) * cell
        for dx in ((0, -0.6 * cell) if heavy else (0,)):
            col = int((x - left - shift - dx) // cell)
            if 0 <= col < 5 and rows[row][col] == "#":
                return colour
        return (0, 0, 0, 0)
    return pixel


def main():
    words = {"en": ("B", "I", "U"), "fr": ("G", "I", "S")}
    for lang, (b, i, u) in words.items():
        write_png(os.path.join(RESOURCES, "text", "bold_%s.png" % lang), 20, letter(b, 20, heavy=True))
        write_png(os.path.join(RESOURCES, "text", "italic_%s.png" % lang), 20, letter(i, 20, slant=0.35))
        write_png(os.path.join(RESOURCES, "text", "underline_%s.png" % lang), 20, letter(u, 20, underline=True))

    def text_motif(u, v):
        return (0.25 <= u <= 0.75 and 0.22 <= v <= 0.32) or (0.45 <= u <= 0.55 and 0.22 <= v <= 0.78)
    write_png(os.path.join(RESOURCES, "inspectors", "icone_edit_text.png"), 16, icon((90, 110, 140), text_motif, 16))

    def link_button(extra):
        def pixel(x, y):
            u, v = x / 20, y / 20
            if extra(u, v):
                return (200, 60, 60, 255) if extra is cross else (40, 140, 60, 255)
            if chain(u * 1.1 - 0.05, v * 1.1 - 0.05):
                return (40, 80, 160, 255)
            return (0, 0, 0, 0)
        return pixel

    def plus(u, v):
        return (abs(u - 0.8) <= 0.05 and 0.62 <= v <= 0.98) or (abs(v - 0.8) <= 0.05 and 0.62 <= u <= 0.98)

    def pen(u, v):
        return abs((u + v) - 1.6) <= 0.07 and 0.6 <= u <= 1.0

    def small_cross(u, v):
        return (abs((u - 0.8) - (v - 0.8)) <= 0.06 or abs((u - 0.8) + (v - 0.8)) <= 0.06) and \
            0.62 <= u <= 0.98 and 0.62 <= v <= 0.98

    richtext = os.path.join(SKIN, "richtext")
    write_png(os.path.join(richtext, "create_link.png"), 20, link_button(plus))
    write_png(os.path.join(richtext, "modify_link.png"), 20, link_button(pen))
    write_png(os.path.join(richtext, "delete_link.png"), 20, link_button(small_cross))

    # The sheet's button, white on the inspector's dark row like the other sheets' buttons.
    def sheet(x, y):
        u, v = x / 32, y / 32
        if text_motif(u, v) or (0.2 <= u <= 0.8 and 0.84 <= v <= 0.9):
            return (255, 255, 255, 255)
        return (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "text.png"), 32, sheet)


if __name__ == "__main__":
    main()
