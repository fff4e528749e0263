#!/usr/bin/env python3
"""Draws the compiled-in pictures of the link editor (the add button's plus sign)
into resources/. Run from anywhere."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_widget_kit_images import ROOT, render, write_png  # noqa: E402


def plus(path, size=16, arm=1.6):
    """A dark plus sign on a transparent ground; the button draws it embossed."""
    centre = size / 2.0
    reach = size * 0.34

    def shade(x, y):
        dx, dy = abs(x - centre), abs(y - centre)
        if (dx <= arm and dy <= reach) or (dy <= arm and dx <= reach):
            return (60.0, 60.0, 60.0, 255.0)
        return None

    write_png(path, size, size, render(size, size, shade))


def main():
    plus(os.path.join(ROOT, "normal_mac_icones", "add.png"))


if __name__ == "__main__":
    main()
