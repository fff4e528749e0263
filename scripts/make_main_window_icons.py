#!/usr/bin/env python3
"""Draws the main window's action pictures (compiled in, resources/) and the two pictures of
the language switch of the page panel (data folder). Run from the source root."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_component_icons import RESOURCES, SKIN, box, disc, icon, lines, ring, union, write_png  # noqa: E402

ACTIONS = os.path.join(RESOURCES, "images", "Resources", "actions")


def arrow(left):
    def motif(u, v):
        w = 1 - u if left else u
        return (0.2 <= w <= 0.5 and 0.44 <= v <= 0.56) or (0.45 <= w <= 0.78 and abs(v - 0.5) <= (0.78 - w) * 0.8)
    return motif


def check(u, v):
    return (abs(v - (u + 0.2)) <= 0.07 and 0.22 <= u <= 0.45) or (abs(v - (1.1 - u)) <= 0.07 and 0.4 <= u <= 0.8)


def globe(u, v):
    return ring(0.5, 0.5, 0.22, 0.3)(u, v) or (abs(u - 0.5) <= 0.04 and abs(v - 0.5) <= 0.28) or (abs(v - 0.5) <= 0.04 and abs(u - 0.5) <= 0.28)


def cycle(u, v):
    return ring(0.5, 0.5, 0.18, 0.27)(u, v) and not (u > 0.5 and v < 0.45)


def question(u, v):
    return (ring(0.5, 0.36, 0.1, 0.18)(u, v) and not (u < 0.5 and v > 0.36)) or box(0.45, 0.5, 0.55, 0.62)(u, v) or disc(0.5, 0.75, 0.06)(u, v)


def plus(u, v):
    return (abs(u - 0.5) <= 0.07 and abs(v - 0.5) <= 0.28) or (abs(v - 0.5) <= 0.07 and abs(u - 0.5) <= 0.28)


def palette(u, v):
    return disc(0.35, 0.38, 0.09)(u, v) or disc(0.62, 0.35, 0.09)(u, v) or disc(0.4, 0.65, 0.09)(u, v) or disc(0.66, 0.62, 0.09)(u, v)


ICONS = {
    "prev.png": ((80, 120, 180), arrow(True)),
    "next.png": ((80, 120, 180), arrow(False)),
    "filesave.png": ((50, 90, 160), union(box(0.22, 0.22, 0.78, 0.42), box(0.35, 0.58, 0.65, 0.78))),
    "project_properties.png": ((110, 110, 140), union(box(0.22, 0.22, 0.78, 0.3), lines((0.45, 0.78), (0.62, 0.78)))),
    "refresh_website.png": ((60, 150, 90), cycle),
    "update_application.png": ((200, 130, 40), union(arrow(False), box(0.2, 0.75, 0.8, 0.8))),
    "image_explorer.png": ((60, 160, 200), union(disc(0.35, 0.35, 0.1), lambda u, v: 0.6 <= v <= 0.8 and 0.2 <= u <= 0.8)),
    "files_explorer.png": ((200, 170, 60), union(box(0.2, 0.3, 0.45, 0.38), box(0.2, 0.38, 0.8, 0.75))),
    "preview_win.png": ((90, 90, 160), union(box(0.2, 0.22, 0.8, 0.32), ring(0.5, 0.57, 0.1, 0.17))),
    "synchronize.png": ((40, 140, 170), union(arrow(False), lambda u, v: abs(v - 0.3) <= 0.05 and 0.25 <= u <= 0.6)),
    "visit_website.png": ((50, 120, 190), globe),
    "app_help.png": ((70, 130, 200), question),
}


def main():
    for name, (colour, motif) in ICONS.items():
        write_png(os.path.join(ACTIONS, name), 32, icon(colour, motif))
    write_png(os.path.join(RESOURCES, "icones_components", "menu_insert_component.png"), 32, icon((60, 150, 90), plus))
    write_png(os.path.join(RESOURCES, "inspectors", "icone_harmony.png"), 32, icon((200, 110, 60), palette))
    # The switch of the language bar: lit when the page shown is multilingual.
    write_png(os.path.join(SKIN, "main_toolbar", "multilang_switch_on.png"), 24, icon((60, 160, 80), globe, 24))
    write_png(os.path.join(SKIN, "main_toolbar", "multilang_switch_off.png"), 24, icon((150, 150, 150), globe, 24))


if __name__ == "__main__":
    main()
