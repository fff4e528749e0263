#!/usr/bin/env python3
"""Draws the compiled-in logo of the backup dialog (a floppy disk) into resources/images/.
Run from the source root."""

import os

from make_widget_kit_images import render, write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def disk(size):
    s = float(size)

    def shade(x, y):
        u, v = x / s, y / s
        if not (0.08 <= u <= 0.92 and 0.08 <= v <= 0.92):
            return None
        # Cut corner at the top right.
        if u - 0.78 > v - 0.08:
            return None
        edge = min(u - 0.08, 0.92 - u, v - 0.08, 0.92 - v)
        if edge < 0.03:
            return (25, 45, 90, 255)
        # Metal shutter with its window.
        if 0.28 <= u <= 0.70 and 0.08 <= v <= 0.36:
            if 0.52 <= u <= 0.63 and 0.13 <= v <= 0.31:
                return (40, 60, 110, 255)
            return (200, 205, 215, 255)
        # Paper label.
        if 0.20 <= u <= 0.80 and 0.50 <= v <= 0.88:
            if 0.26 <= u <= 0.74 and (abs(v - 0.62) < 0.012 or abs(v - 0.72) < 0.012):
                return (150, 160, 180, 255)
            return (250, 250, 245, 255)
        t = (u + v) / 2
        return (int(50 + 40 * (1 - t)), int(90 + 50 * (1 - t)), int(170 + 60 * (1 - t)), 255)

    return render(size, size, shade)


def main():
    write_png(os.path.join(ROOT, "images", "disk.png"), 48, 48, disk(48))


if __name__ == "__main__":
    main()
