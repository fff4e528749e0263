#!/usr/bin/env python3
"""Draws the buttons of the text component's general and blog sheets in the canvas image folder,
white on transparent like the other sheets' buttons. Run from the source root."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_component_icons import SKIN, write_png  # noqa: E402

WHITE = (255, 255, 255, 255)
NONE = (0, 0, 0, 0)


def text_general(x, y):
    """Three lines of text, the last one underlined as a link, beside an up and down arrow."""
    u, v = x / 32, y / 32
    for top, right in ((0.2, 0.62), (0.4, 0.62), (0.6, 0.5)):
        if top <= v <= top + 0.08 and 0.1 <= u <= right:
            return WHITE
    if 0.76 <= v <= 0.8 and 0.1 <= u <= 0.5:
        return WHITE
    # The scrolling arrow: a shaft with a head at each end.
    if 0.77 <= u <= 0.83 and 0.22 <= v <= 0.78:
        return WHITE
    for tip, direction in ((0.12, 1), (0.88, -1)):
        depth = (v - tip) * direction
        if 0 <= depth <= 0.14 and abs(u - 0.8) <= depth * 0.9:
            return WHITE
    return NONE


def inspect_blog(x, y):
    """A speech bubble with two lines of message in it."""
    u, v = x / 32, y / 32
    inside = ((u - 0.5) / 0.42) ** 2 + ((v - 0.44) / 0.32) ** 2
    tail = 0.62 <= v <= 0.9 and 0.22 <= u <= 0.42 and (u - 0.22) <= (0.9 - v) * 0.75
    if inside <= 1 or tail:
        in_text = (0.34 <= v <= 0.39 or 0.49 <= v <= 0.54) and 0.27 <= u <= 0.73
        return (255, 255, 255, 90) if in_text else WHITE
    return NONE


def main():
    write_png(os.path.join(SKIN, "wysiwyg", "text_general.png"), 32, text_general)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_blog.png"), 32, inspect_blog)


if __name__ == "__main__":
    main()
