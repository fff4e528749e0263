#!/usr/bin/env python3
"""Draws the checkerboard shown behind transparent areas (resources/images/img_transparent_motif.png):
96 x 96 pixels of 8-pixel squares, white (#ffffff) and light grey (#cccccc), white at the top left.
Run from the source root."""

import os
import struct
import zlib

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images",
                    "img_transparent_motif.png")
SIZE = 96
SQUARE = 8
WHITE = (0xFF, 0xFF, 0xFF)
GREY = (0xCC, 0xCC, 0xCC)


def main():
    raw = bytearray()
    for y in range(SIZE):
        raw.append(0)
        for x in range(SIZE):
            raw += bytes(WHITE if (x // SQUARE + y // SQUARE) % 2 == 0 else GREY)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(PATH, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
