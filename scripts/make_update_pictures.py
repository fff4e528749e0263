#!/usr/bin/env python3
"""Draws the update dialog's own pictures (compiled in, resources/): the dialog's logo and the warning
status picture; the success picture and the busy animation come with the publishing pictures.
Run from the source root."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_component_icons import RESOURCES, box, disc, icon, union, write_png  # noqa: E402


def arrow_down(u, v):
    return (0.44 <= u <= 0.56 and 0.2 <= v <= 0.55) or (0.5 <= v <= 0.78 and abs(u - 0.5) <= (0.78 - v) * 0.9)


def exclamation(u, v):
    return box(0.44, 0.2, 0.56, 0.6)(u, v) or disc(0.5, 0.74, 0.07)(u, v)


def main():
    write_png(os.path.join(RESOURCES, "mod_update", "update.png"), 48,
              icon((60, 130, 200), union(arrow_down, box(0.22, 0.8, 0.78, 0.86)), 48))
    write_png(os.path.join(RESOURCES, "mod_update", "warn.png"), 32, icon((215, 140, 30), exclamation))


if __name__ == "__main__":
    main()
