#!/usr/bin/env python3
"""Draws the compiled-in pictures of the widget kit (gauge, arrows, wheel,
message box signs, button pieces) into resources/. Run from the source root."""

import math
import os

import pngicon

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def write_png(path, width, height, pixels, alpha=True):
    """pixels: list of rows, each a list of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for (r, g, b, a) in row:
            raw += bytes((r, g, b, a) if alpha else (r, g, b))
    colour_type = 6 if alpha else 2

    pngicon.write_png(path, width, height, raw, colour_type)


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(round(lerp(x, y, t))) for x, y in zip(c1, c2))


def hexc(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def render(width, height, shade, samples=4):
    """shade(x, y) -> (r, g, b, a) in floats 0..255 or None for transparent;
    averaged over samples x samples points per pixel."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples
                    y = py + (sy + 0.5) / samples
                    c = shade(x, y)
                    if c is None:
                        continue
                    r, g, b, a = c
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = samples * samples
            a = acc[3] / n
            if acc[3] > 0:
                r, g, b = (acc[i] / acc[3] for i in range(3))
            else:
                r = g = b = 0
            row.append(tuple(int(round(max(0, min(255, v)))) for v in (r, g, b, a)))
        rows.append(row)
    return rows


def vertical_strip(path, top, bottom, height=16):
    rows = []
    for y in range(height):
        t = y / (height - 1)
        # Light band in the upper third, darker towards both edges.
        t = abs(t - 0.3) / 0.7
        rows.append([mix(top, bottom, t) + (255,)])
    write_png(path, 1, height, rows)


def arrow(path, pointing_down):
    grey = (110, 110, 110)

    def shade(x, y):
        if pointing_down:
            x, y = y, x
        # Right-pointing triangle: (3, 2) (3, 10) (9, 6).
        if x < 3.0 or x > 9.0:
            return None
        half = 4.0 * (9.0 - x) / 6.0
        return grey + (255.0,) if abs(y - 6.0) <= half else None

    write_png(path, 12, 12, render(12, 12, shade))


def wheel_disc(path):
    size = 80
    c = size / 2.0
    edge = (70, 120, 170)
    light = (215, 235, 250)
    mid = (140, 190, 230)

    def shade(x, y):
        d = math.hypot(x - c, y - c)
        if d > c - 0.5:
            return None
        if d > c - 2.5:
            return edge + (255.0,)
        t = (y - 1) / (size - 2)
        base = mix(light, mid, t)
        # Gloss: a soft bright ellipse in the upper half.
        gx, gy = (x - c) / (c * 0.75), (y - c * 0.55) / (c * 0.4)
        g = max(0.0, 1.0 - gx * gx - gy * gy)
        return tuple(lerp(v, 255, g * 0.6) for v in base) + (255.0,)

    write_png(path, size, size, render(size, size, shade))


def anchor_ball(path):
    size = 13
    c = size / 2.0

    def shade(x, y):
        d = math.hypot(x - c, y - c)
        if d > c - 0.3:
            return None
        h = math.hypot(x - c * 0.75, y - c * 0.7) / c
        v = lerp(110, 25, min(1.0, h))
        return (v * 0.7, v * 0.8, v, 255.0)

    write_png(path, size, size, render(size, size, shade))


def sign(path, glyph):
    size = 48
    c = size / 2.0
    r = 22.0
    top = (110, 170, 235)
    bottom = (20, 80, 170)

    def in_glyph(x, y):
        if glyph == "i":
            if math.hypot(x - c, y - 13.5) <= 3.2:
                return True
            return abs(x - c) <= 3.0 and 19.0 <= y <= 36.0
        # Question mark: an arc, a stem and a dot.
        if math.hypot(x - c, y - 36.5) <= 3.0:
            return True
        d = math.hypot(x - c, y - 17.0)
        ang = math.degrees(math.atan2(y - 17.0, x - c))
        if 5.0 <= d <= 10.5 and not (95.0 < ang < 180.0):
            return True
        return abs(x - c) <= 2.8 and 24.0 <= y <= 31.0

    def shade(x, y):
        d = math.hypot(x - c, y - c)
        if d > r:
            return None
        if in_glyph(x, y):
            return (255.0, 255.0, 255.0, 255.0)
        t = (y - (c - r)) / (2 * r)
        base = mix(top, bottom, t)
        if d > r - 1.5:
            base = mix(base, (10, 50, 120), 0.6)
        return base + (255.0,)

    write_png(path, size, size, render(size, size, shade))


# Button pieces, 22 rows each.
def centre1_column():
    col = [(92,)]
    for i in range(20):
        col.append((int(round(lerp(254, 185, i / 19))),))
    col.append((86,))
    return [g for (g,) in col]


def centre2_column():
    col = [92, 73]
    for y in range(2, 7):
        col.append(int(round(lerp(73, 188, (y - 1) / 5))))
    for y in range(7, 21):
        col.append(int(round(lerp(188, 122, (y - 6) / 14))))
    col.append(86)
    return col


def grey(v, a=255):
    return (v, v, v, a)


def button_pieces(folder):
    c1 = centre1_column()
    c2 = centre2_column()
    h = 22

    write_png(os.path.join(folder, "center1.png"), 2, h, [[grey(c1[y])] * 2 for y in range(h)], alpha=False)
    write_png(os.path.join(folder, "center2.png"), 1, h, [[grey(c2[y])] for y in range(h)], alpha=False)

    # Normal separator: centre, then a dark line.
    rows = []
    for y in range(h):
        line = c1[y] if y in (0, h - 1) else int(round(lerp(43, 76, (y - 1) / (h - 3))))
        rows.append([grey(c1[y]), grey(line)])
    write_png(os.path.join(folder, "right_border1.png"), 2, h, rows, alpha=False)

    # Rounded start of a bar: outline down column 0, soft corners.
    def rounded(width, inner):
        rows = []
        for y in range(h):
            row = []
            for x in range(width):
                a = 255
                v = inner(x, y)
                if x == 0:
                    v = 92
                    if y in (0, h - 1):
                        a = 0
                    elif y in (1, h - 2):
                        a = 120
                elif x == 1 and y in (0, h - 1):
                    v, a = 92, 160
                elif y in (0, h - 1):
                    v = 92 if y == 0 else 86
                row.append(grey(v, a))
            rows.append(row)
        return rows

    write_png(os.path.join(folder, "left_border1.png"), 4, h, rounded(4, lambda x, y: c1[y]))

    def sunken(x, y):
        # Inner shadow that lightens over eight columns into the centre shading.
        t = min(1.0, x / 8.0)
        return int(round(lerp(c2[y] * 0.55, c2[y], t)))

    write_png(os.path.join(folder, "left_border2.png"), 9, h, rounded(9, sunken))

    rows = []
    for y in range(h):
        row = []
        for x in range(9):
            if x <= 3 or y in (0, h - 1):
                v = c2[y]
            elif x == 8:
                v = int(round(lerp(44, 74, y / (h - 1))))
            else:
                v = int(round(c2[y] * (1.0 - 0.09 * (x - 3))))
            row.append(grey(v))
        rows.append(row)
    write_png(os.path.join(folder, "right_border2.png"), 9, h, rows, alpha=False)


def main():
    images = os.path.join(ROOT, "images")
    vertical_strip(os.path.join(images, "jauge_back.png"), hexc("eaeaea"), hexc("b0b0b0"))
    vertical_strip(os.path.join(images, "jauge_fore.png"), hexc("c4edad"), hexc("52a328"))
    arrow(os.path.join(images, "right_arrow.png"), False)
    arrow(os.path.join(images, "down_arrow.png"), True)
    wheel_disc(os.path.join(images, "wheel_bg_blue.png"))
    anchor_ball(os.path.join(images, "wheel_anchor_active.png"))
    sign(os.path.join(images, "about.png"), "i")
    sign(os.path.join(images, "infos.png"), "?")
    button_pieces(os.path.join(ROOT, "styled_button"))


if __name__ == "__main__":
    main()
