#!/usr/bin/env python3
"""Draws the compiled-in pictures of the publishing dialogs (busy spinner, wizard logo,
ok and failed signs) into resources/. Run from the source root."""

import math
import os
import struct

from make_widget_kit_images import render, write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def gif_frames(path, width, height, frames, delay_cs=8):
    """frames: list of pixel rows of (r, g, b, a); alpha below 128 is transparent.
    Writes an animated GIF with one global palette and an uncompressed LZW stream."""
    palette = [(0, 0, 0)]
    index = {}
    indexed = []
    for rows in frames:
        data = []
        for row in rows:
            for (r, g, b, a) in row:
                if a < 128:
                    data.append(0)
                    continue
                key = (r >> 2 << 2, g >> 2 << 2, b >> 2 << 2)
                if key not in index:
                    if len(palette) >= 128:
                        key = min(index, key=lambda k: sum((x - y) ** 2 for x, y in zip(k, key)))
                    else:
                        index[key] = len(palette)
                        palette.append(key)
                data.append(index[key])
        indexed.append(data)
    while len(palette) < 128:
        palette.append((0, 0, 0))

    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", width, height, 0xF6, 0, 0)  # global table of 128 colours
    for c in palette:
        out += bytes(c)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for data in indexed:
        out += b"\x21\xF9\x04\x09" + struct.pack("<H", delay_cs) + b"\x00\x00"  # restore, transparent 0
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        # Code size 7 gives 8-bit codes; a clear code every 100 pixels keeps them 8 bits wide.
        clear, end = 128, 129
        codes = []
        for i, value in enumerate(data):
            if i % 100 == 0:
                codes.append(clear)
            codes.append(value)
        codes.append(end)
        stream = bytes(codes)
        out += b"\x07"
        for i in range(0, len(stream), 255):
            block = stream[i:i + 255]
            out += bytes((len(block),)) + block
        out += b"\x00"
    out += b"\x3B"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(out)


def spinner_frame(size, step, steps=8):
    c = size / 2.0
    ring = size * 0.34
    dot = size * 0.11

    def shade(x, y):
        for k in range(steps):
            angle = 2 * math.pi * k / steps - math.pi / 2
            dx = x - (c + ring * math.cos(angle))
            dy = y - (c + ring * math.sin(angle))
            if dx * dx + dy * dy <= dot * dot:
                age = (step - k) % steps
                level = 40 + age * 24
                return (level, level + 10, min(255, level + 60), 255)
        return None

    return render(size, size, shade)


def sign(size, fill, draw_mark):
    c = size / 2.0
    r = size * 0.46

    def shade(x, y):
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        if d > r:
            return None
        if draw_mark(x / size, y / size):
            return (255, 255, 255, 255)
        t = d / r
        return tuple(min(255, v + int(60 * (1 - t))) for v in fill) + (255,)

    return render(size, size, shade)


def near_segment(px, py, ax, ay, bx, by, width):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - (ax + t * vx), py - (ay + t * vy)) <= width


def tick(u, v):
    return near_segment(u, v, 0.27, 0.52, 0.43, 0.68, 0.07) or near_segment(u, v, 0.43, 0.68, 0.74, 0.33, 0.07)


def cross(u, v):
    return near_segment(u, v, 0.31, 0.31, 0.69, 0.69, 0.07) or near_segment(u, v, 0.69, 0.31, 0.31, 0.69, 0.07)


def logo(size):
    """A globe with an arrow pointing into it: one site leading to another."""
    c = size / 2.0
    r = size * 0.40

    def shade(x, y):
        u, v = x / size, y / size
        if near_segment(u, v, 0.62, 0.20, 0.86, 0.20, 0.035) or near_segment(u, v, 0.86, 0.20, 0.86, 0.44, 0.035) \
                or near_segment(u, v, 0.86, 0.20, 0.58, 0.48, 0.035):
            return (230, 120, 20, 255)
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        if d > r:
            return None
        # Meridians and parallels.
        lat = math.asin(max(-1.0, min(1.0, dy / r)))
        lon_width = math.sqrt(max(1e-6, r * r - dy * dy))
        lon = math.asin(max(-1.0, min(1.0, dx / lon_width)))
        on_grid = abs((lat * 4 / math.pi) % 1 - 0.5) > 0.44 or abs((lon * 4 / math.pi) % 1 - 0.5) > 0.45
        t = d / r
        base = (40 + int(60 * (1 - t)), 110 + int(70 * (1 - t)), 200 + int(50 * (1 - t)))
        if on_grid or d > r - 1.2:
            base = (20, 60, 130)
        return base + (255,)

    return render(size, size, shade)


def main():
    spinner = [spinner_frame(16, s) for s in range(8)]
    gif_frames(os.path.join(ROOT, "images", "loading.gif"), 16, 16, spinner)
    gif_frames(os.path.join(ROOT, "images", "Resources", "actions", "loading.gif"), 16, 16, spinner[:1])
    write_png(os.path.join(ROOT, "images", "Resources", "actions", "about.png"), 48, 48, logo(48))
    write_png(os.path.join(ROOT, "mod_backup", "ok.png"), 24, 24, sign(24, (40, 150, 50), tick))
    write_png(os.path.join(ROOT, "mod_backup", "failed.png"), 24, 24, sign(24, (190, 40, 40), cross))


if __name__ == "__main__":
    main()
