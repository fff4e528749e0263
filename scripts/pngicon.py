"""Small PNG pictures drawn from shapes, for the icon scripts: each shape is a function telling
whether a point is inside it, sampled four times a pixel for smooth edges."""

import os
import struct
import zlib

CLEAR = (0, 0, 0, 0)


def png_bytes(width, height, raw, colour_type=6):
    """A PNG of 8-bit channels from its filtered rows (each starting with its filter byte);
    colour type 6 is RGBA, 2 is RGB."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write_png(path, width, height, raw, colour_type=6):
    """Writes png_bytes() to path, making its folder."""
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "wb") as f:
        f.write(png_bytes(width, height, raw, colour_type))


def write_layers(path, layers, width, height):
    """layers: (colour, inside) pairs, later ones drawn over earlier ones, on a clear ground."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            pixel = CLEAR
            for colour, inside in layers:
                hits = sum(inside(x + dx, y + dy) for dx in (0.25, 0.75) for dy in (0.25, 0.75))
                if hits == 4 or (hits and pixel == CLEAR):
                    pixel = colour[:3] + (colour[3] * hits // 4,)
                elif hits:
                    w = hits / 4
                    pixel = tuple(int(c * w + p * (1 - w)) for c, p in zip(colour[:3], pixel[:3])) + (255,)
            raw += bytes(pixel)

    write_png(path, width, height, raw, 6)
