#!/usr/bin/env python3
"""Draws the five tool-bar icons of the site properties dialog (compiled in, resources/website/).
Run from the source root."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_component_icons import RESOURCES, write_png  # noqa: E402

OUT = os.path.join(RESOURCES, "website")
INK = (60, 70, 90, 255)
NONE = (0, 0, 0, 0)


def general(x, y):
    # A browser window: title bar, a picture and text lines.
    u, v = x / 32, y / 32
    if not (0.06 <= u <= 0.94 and 0.12 <= v <= 0.88):
        return NONE
    if u < 0.1 or u > 0.9 or v > 0.84:
        return INK
    if v < 0.27:
        return (70, 120, 190, 255)
    if 0.18 <= u <= 0.45 and 0.36 <= v <= 0.62:
        return (120, 180, 235, 255)
    if u >= 0.52 and u <= 0.82 and any(abs(v - r) < 0.025 for r in (0.4, 0.5, 0.6, 0.72)):
        return (120, 125, 140, 255)
    if 0.18 <= u <= 0.82 and abs(v - 0.72) < 0.025:
        return (120, 125, 140, 255)
    return (250, 250, 250, 255)


def language(x, y):
    # Two speech bubbles, one over the other.
    u, v = x / 32, y / 32
    back = ((u - 0.62) / 0.3) ** 2 + ((v - 0.58) / 0.22) ** 2
    front = ((u - 0.4) / 0.32) ** 2 + ((v - 0.38) / 0.24) ** 2
    if front <= 1 or (0.22 <= u <= 0.32 and 0.55 <= v <= 0.72 and u - 0.22 <= (0.72 - v) * 0.6):
        return (40, 110, 190, 255) if front > 0.8 else (90, 160, 230, 255)
    if back <= 1 or (0.72 <= u <= 0.84 and 0.74 <= v <= 0.92 and 0.84 - u <= (0.92 - v) * 0.7):
        return (200, 120, 30, 255) if back > 0.8 else (245, 180, 70, 255)
    return NONE


def protection(x, y):
    # A shield with a keyhole.
    u, v = x / 32, y / 32
    half = 0.36 if v < 0.5 else 0.36 * max(0.0, 1 - (v - 0.5) / 0.4)
    if not (0.1 <= v <= 0.9 and abs(u - 0.5) <= half):
        return NONE
    if abs(u - 0.5) > half - 0.05 or v < 0.15:
        return INK
    if math.hypot(u - 0.5, v - 0.42) < 0.07 or (abs(u - 0.5) < 0.03 and 0.42 <= v <= 0.62):
        return (40, 40, 40, 255)
    return (90, 170, 90, 255)


def advanced(x, y):
    # A cog wheel around a blue hub.
    u, w = x / 32 - 0.5, y / 32 - 0.5
    d = math.hypot(u, w)
    if d < 0.07:
        return (70, 120, 190, 255)
    teeth = 0.32 + 0.08 * (math.cos(8 * math.atan2(w, u)) > 0)
    if d < 0.1:
        return NONE
    if d <= teeth:
        return (120, 125, 140, 255) if d > 0.18 else (90, 95, 110, 255)
    return NONE


def html(x, y):
    # Angle brackets around a slash.
    u, v = x / 32, y / 32
    if not 0.2 <= v <= 0.8:
        return NONE
    arm = abs(v - 0.5)
    if abs(u - (0.12 + arm * 0.6)) < 0.06:
        return (200, 70, 40, 255)
    if abs(u - (0.88 - arm * 0.6)) < 0.06:
        return (200, 70, 40, 255)
    if abs(u - (0.5 + (0.5 - v) * 0.35)) < 0.05:
        return INK
    return NONE


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "general.png"), 32, general)
    write_png(os.path.join(OUT, "language.png"), 32, language)
    write_png(os.path.join(OUT, "protection.png"), 32, protection)
    write_png(os.path.join(OUT, "advanced.png"), 32, advanced)
    write_png(os.path.join(OUT, "html.png"), 32, html)


if __name__ == "__main__":
    main()
