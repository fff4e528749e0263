#!/usr/bin/env python3
"""Draws the update dialog's pictures (compiled in, resources/): the dialog's logo, the warning and
success status pictures, and the busy animation as an animated GIF. Run from the source root."""

import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_component_icons import RESOURCES, box, disc, icon, ring, union, write_png  # noqa: E402


def arrow_down(u, v):
    return (0.44 <= u <= 0.56 and 0.2 <= v <= 0.55) or (0.5 <= v <= 0.78 and abs(u - 0.5) <= (0.78 - v) * 0.9)


def exclamation(u, v):
    return box(0.44, 0.2, 0.56, 0.6)(u, v) or disc(0.5, 0.74, 0.07)(u, v)


def check(u, v):
    return (abs(v - (u + 0.2)) <= 0.07 and 0.22 <= u <= 0.45) or (abs(v - (1.1 - u)) <= 0.07 and 0.4 <= u <= 0.8)


def gif_lzw(indices, min_size=8):
    """LZW data that never grows the table: a clear code before every 254 literals keeps codes 9 bits."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    codes = []
    for i, index in enumerate(indices):
        if i % 254 == 0:
            codes.append(clear)
        codes.append(index)
    codes.append(end)
    bits, count, out = 0, 0, bytearray()
    for code in codes:
        bits |= code << count
        count += 9
        while count >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        out.append(bits & 0xFF)
    blocks = bytearray([min_size])
    for start in range(0, len(out), 255):
        chunk = out[start:start + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks + b"\x00")


def write_gif(path, size, frames, palette, delay_cs):
    """frames: lists of palette indices, index 0 transparent."""
    table = bytearray()
    for colour in palette + [(0, 0, 0)] * (256 - len(palette)):
        table += bytes(colour)
    data = b"GIF89a" + struct.pack("<HHBBB", size, size, 0xF7, 0, 0) + bytes(table)
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        data += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x09, delay_cs, 0, 0)
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, size, size, 0) + gif_lzw(frame)
    data += b"\x3B"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def spinner_frames(size, count=8):
    """Eight dots on a ring, the lit one moving clockwise and its trail fading."""
    palette = [(255, 255, 255)] + [(int(60 + 170 * k / 7), int(110 + 125 * k / 7), int(190 + 55 * k / 7)) for k in range(8)]
    frames = []
    for step in range(count):
        pixels = []
        for y in range(size):
            for x in range(size):
                u, v = (x + 0.5) / size, (y + 0.5) / size
                index = 0
                for dot in range(count):
                    angle = 2 * math.pi * dot / count - math.pi / 2
                    if math.hypot(u - 0.5 - 0.34 * math.cos(angle), v - 0.5 - 0.34 * math.sin(angle)) <= 0.1:
                        age = (step - dot) % count
                        index = 1 + age
                pixels.append(index)
        frames.append(pixels)
    return frames, palette


def main():
    write_png(os.path.join(RESOURCES, "mod_update", "update.png"), 48,
              icon((60, 130, 200), union(arrow_down, box(0.22, 0.8, 0.78, 0.86)), 48))
    write_png(os.path.join(RESOURCES, "mod_update", "warn.png"), 32, icon((215, 140, 30), exclamation))
    write_png(os.path.join(RESOURCES, "mod_backup", "ok.png"), 32, icon((60, 160, 80), check))
    frames, palette = spinner_frames(32)
    for path in (("images", "loading.gif"), ("images", "Resources", "actions", "loading.gif")):
        write_gif(os.path.join(RESOURCES, *path), 32, frames, palette, 10)


if __name__ == "__main__":
    main()
