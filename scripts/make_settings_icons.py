#!/usr/bin/env python3
"""Draws the page icons of the preferences dialog into resources/mod_settings/ (32 x 32 each):
general.png (a gear-wheel), images.png (a landscape picture), web.png (a globe),
language.png (two speech bubbles), grid.png (a grid with a magnet) and vectorization.png
(a curve with its nodes). Run from any folder."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_kit_images import ROOT, render, write_png  # noqa: E402

SIZE = 32
GREEN = (0x71, 0xA4, 0x34)
BLUE = (0x26, 0x8A, 0xB1)
DARK = (70, 80, 96)
LIGHT = (150, 160, 178)
WHITE = (255, 255, 255)
SUN = (250, 200, 70)
RED = (200, 60, 50)


def rgba(colour, alpha=255.0):
    return tuple(float(c) for c in colour) + (alpha,)


def rounded(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def near_segment(x, y, x1, y1, x2, y2, width):
    dx, dy = x2 - x1, y2 - y1
    t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= width / 2


def general(x, y):
    dx, dy = x - 16, y - 16
    r = math.hypot(dx, dy)
    angle = math.atan2(dy, dx)
    outer = 14.0 if math.cos(angle * 8) > 0.3 else 11.0
    if r > outer or r < 4.5:
        return None
    return rgba(LIGHT if r < 8 else DARK)


def images(x, y):
    if not rounded(x, y, 2, 5, 30, 27, 2):
        return None
    if not rounded(x, y, 4, 7, 28, 25, 1):
        return rgba(DARK)
    if (x - 22) ** 2 + (y - 12) ** 2 <= 9:
        return rgba(SUN)
    # Two hills, the nearer one green.
    if y >= 25 - 10 * max(0.0, 1 - abs(x - 12) / 9):
        return rgba(GREEN)
    if y >= 25 - 7 * max(0.0, 1 - abs(x - 22) / 8):
        return rgba((90, 130, 60))
    return rgba((200, 228, 246))


def web(x, y):
    dx, dy = x - 16, y - 16
    r = math.hypot(dx, dy)
    if r > 14:
        return None
    if r > 12.8:
        return rgba(DARK)
    # Meridians and parallels over the sea.
    for ry in (5.5, 11.0):
        if abs(math.hypot(dx / (ry / 13.0) if ry < 13 else dx, dy) - 13.0) < 0.8 and ry < 13:
            return rgba(WHITE)
    if abs(dx) < 0.6 or abs(dy) < 0.6 or abs(abs(dy) - 7) < 0.6:
        return rgba(WHITE)
    return rgba(BLUE)


def language(x, y):
    # The back bubble, green, and the front one, blue, each with a tail.
    front = rounded(x, y, 11, 12, 30, 26, 4) or (near_segment(x, y, 24, 25, 27, 30, 2.5))
    back = rounded(x, y, 2, 3, 21, 17, 4) or (near_segment(x, y, 7, 16, 4, 21, 2.5))
    if front:
        if 15 <= x <= 26 and (abs(y - 17) < 0.8 or abs(y - 21) < 0.8):
            return rgba(WHITE)
        return rgba(BLUE)
    if back:
        if 6 <= x <= 17 and (abs(y - 8) < 0.8 or abs(y - 12) < 0.8):
            return rgba(WHITE)
        return rgba(GREEN)
    return None


def grid(x, y):
    # The magnet: a red horseshoe with grey poles, over the grid.
    dx, dy = x - 20, y - 14
    r = math.hypot(dx, dy)
    if dy <= 0 and 4 <= r <= 9:
        return rgba(RED)
    if dy > 0 and (11 <= x <= 16 or 24 <= x <= 29) and y <= 24:
        return rgba(LIGHT if y > 20 else RED)
    if 2 <= x <= 30 and 2 <= y <= 30:
        if min(abs((x - 2) % 7), abs((y - 2) % 7)) < 0.7 or x > 29.3 or y > 29.3:
            return rgba(DARK)
    return None


def vectorization(x, y):
    # A curve from the lower left to the upper right with its two nodes and handles.
    def curve(t):
        p0, p1, p2, p3 = (4, 26), (8, 2), (24, 30), (28, 6)
        u = 1 - t
        return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])

    for node in ((4, 26), (28, 6)):
        if abs(x - node[0]) <= 2.5 and abs(y - node[1]) <= 2.5:
            return rgba(WHITE) if abs(x - node[0]) <= 1.3 and abs(y - node[1]) <= 1.3 else rgba(DARK)
    for handle in ((8, 2), (24, 30)):
        if math.hypot(x - handle[0], y - handle[1]) <= 2:
            return rgba(GREEN)
    if near_segment(x, y, 4, 26, 8, 2, 1.0) or near_segment(x, y, 28, 6, 24, 30, 1.0):
        return rgba(LIGHT)
    for step in range(60):
        a = curve(step / 60)
        b = curve((step + 1) / 60)
        if near_segment(x, y, a[0], a[1], b[0], b[1], 2.4):
            return rgba(BLUE)
    return None


def main():
    folder = os.path.join(ROOT, "mod_settings")
    os.makedirs(folder, exist_ok=True)
    for name, shade in (("general", general), ("images", images), ("web", web), ("language", language),
                        ("grid", grid), ("vectorization", vectorization)):
        write_png(os.path.join(folder, name + ".png"), SIZE, SIZE, render(SIZE, SIZE, shade))


if __name__ == "__main__":
    main()
