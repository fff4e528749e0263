#!/usr/bin/env python3
"""Draws the five tool-bar icons of the page properties dialog (compiled in, resources/page/).
Run from the source root."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_component_icons import RESOURCES, write_png  # noqa: E402

OUT = os.path.join(RESOURCES, "page")
INK = (60, 70, 90, 255)
NONE = (0, 0, 0, 0)


def background(x, y):
    # A framed picture: sky, sun and a hill.
    u, v = x / 32, y / 32
    if not (0.08 <= u <= 0.92 and 0.15 <= v <= 0.85):
        return NONE
    if u < 0.13 or u > 0.87 or v < 0.2 or v > 0.8:
        return INK
    if (u - 0.68) ** 2 + (v - 0.35) ** 2 < 0.008:
        return (245, 200, 40, 255)
    if v > 0.62 - 0.25 * math.sin(u * math.pi):
        return (70, 150, 70, 255)
    return (150, 200, 245, 255)


def referencement(x, y):
    # A magnifying glass.
    u, v = x / 32, y / 32
    d = math.hypot(u - 0.42, v - 0.42)
    if 0.2 <= d <= 0.27:
        return INK
    if d < 0.2:
        return (200, 225, 250, 255)
    if u > 0.58 and v > 0.58 and abs(u - v) < 0.08 and u < 0.9:
        return (120, 80, 40, 255)
    return NONE


def protection(x, y):
    # A padlock.
    u, v = x / 32, y / 32
    if 0.22 <= u <= 0.78 and 0.45 <= v <= 0.88:
        if abs(u - 0.5) < 0.05 and 0.58 <= v <= 0.74:
            return (40, 40, 40, 255)
        return (215, 170, 40, 255)
    d = math.hypot(u - 0.5, v - 0.45)
    if v <= 0.45 and 0.16 <= d <= 0.24:
        return (140, 140, 150, 255)
    return NONE


def language(x, y):
    # A globe with its meridian and parallels.
    u, v = x / 32, y / 32
    d = math.hypot(u - 0.5, v - 0.5)
    if d > 0.42:
        return NONE
    if d > 0.38 or abs(u - 0.5) < 0.025 or abs(v - 0.5) < 0.025 or abs(v - 0.3) < 0.02 or abs(v - 0.7) < 0.02:
        return (30, 80, 150, 255)
    if abs(math.hypot((u - 0.5) * 2.2, v - 0.5) - 0.4) < 0.03:
        return (30, 80, 150, 255)
    return (120, 180, 235, 255)


def advanced(x, y):
    # A cog wheel.
    u, v = x / 32 - 0.5, y / 32 - 0.5
    d = math.hypot(u, v)
    teeth = 0.32 + 0.08 * (math.cos(8 * math.atan2(v, u)) > 0)
    if d < 0.1:
        return NONE
    if d <= teeth:
        return (120, 125, 140, 255) if d > 0.18 else (90, 95, 110, 255)
    return NONE


def main():
    write_png(os.path.join(OUT, "background.png"), 32, background)
    write_png(os.path.join(OUT, "referencement.png"), 32, referencement)
    write_png(os.path.join(OUT, "protection.png"), 32, protection)
    write_png(os.path.join(OUT, "language.png"), 32, language)
    write_png(os.path.join(OUT, "advanced.png"), 32, advanced)


if __name__ == "__main__":
    main()
