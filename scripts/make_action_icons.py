#!/usr/bin/env python3
"""Draws the shared action-button icons of the list and tree editors (resources/normal_mac_icones:
up, down, left, right, remove, edit, add_file): dark shapes on a transparent ground that the buttons
draw embossed. Run from the source root."""

import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SIZE = 16
DARK = (60, 60, 60, 255)
CLEAR = (0, 0, 0, 0)


def write_png(path, inside):
    raw = bytearray()
    for y in range(SIZE):
        raw.append(0)
        for x in range(SIZE):
            # Four samples a pixel, for smooth slopes.
            hits = sum(inside(x + dx, y + dy) for dx in (0.25, 0.75) for dy in (0.25, 0.75))
            raw += bytes(DARK[:3] + (DARK[3] * hits // 4,)) if hits else bytes(CLEAR)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def arrow_up(x, y):
    # A triangle head over a stem.
    head = 3 <= y <= 9 and abs(x - 8) <= (y - 3) * 0.85 + 0.3
    stem = 9 <= y <= 13 and abs(x - 8) <= 1.6
    return head or stem


def rotated(shape, turns):
    def inside(x, y):
        for _ in range(turns):
            x, y = y, SIZE - x
        return shape(x, y)
    return inside


def cross(x, y):
    u, v = x - 8, y - 8
    return max(abs(u), abs(v)) <= 5 and (abs(u - v) <= 1.5 or abs(u + v) <= 1.5)


def pencil(x, y):
    u, v = x - 8, y - 8
    along, across = (u - v) / 1.414, (u + v) / 1.414
    return abs(along) <= 5.5 and abs(across) <= 1.6 + (0 if along < 3.5 else -(along - 3.5) * 0.8)


def add_file(x, y):
    sheet = 3 <= x <= 11 and 2 <= y <= 14 and not (4.5 <= x <= 9.5 and 3.5 <= y <= 12.5)
    plus = (abs(x - 12) <= 1 and 7 <= y <= 15) or (abs(y - 11) <= 1 and 8 <= x <= 16)
    return sheet or plus


def main():
    folder = os.path.join(ROOT, "normal_mac_icones")
    os.makedirs(folder, exist_ok=True)
    shapes = {
        "up": arrow_up,
        "right": rotated(arrow_up, 3),
        "down": rotated(arrow_up, 2),
        "left": rotated(arrow_up, 1),
        "remove": cross,
        "edit": pencil,
        "add_file": add_file,
    }
    for name, shape in shapes.items():
        write_png(os.path.join(folder, name + ".png"), shape)


if __name__ == "__main__":
    main()
