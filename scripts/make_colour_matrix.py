#!/usr/bin/env python3
"""Writes resources/images/img_matrice_colors.png: 39 x 9 web-safe colour cells of 9 x 9 pixels
inside black one-pixel grid lines (391 x 91 pixels)."""
import os
import sys

from pngicon import png_bytes

ROWS = """
ffffff ccffff ccccff ccccff ccccff ccccff ccccff ccccff ccccff ccccff ccccff ffccff ffcccc ffcccc ffcccc ffcccc ffcccc ffcccc ffcccc ffcccc ffcccc ffffcc ccffcc ccffcc ccffcc ccffcc ccffcc ccffcc ccffcc ccffcc ccffcc 33cccc 66cccc 99cccc cccccc cccc99 cccc99 ffcc99 ffcc99
cccccc 99ffff 99ccff 9999ff 9999ff 9999ff 9999ff 9999ff 9999ff 9999ff cc99ff ff99ff ff99cc ff9999 ff9999 ff9999 ff9999 ff9999 ff9999 ff9999 ffcc99 ffff99 ccff99 99ff99 99ff99 99ff99 99ff99 99ff99 99ff99 99ff99 99ffcc 3399cc 6699cc 9999cc cc99cc 00cc99 33cc99 66cc99 99cc99
cccccc 66ffff 66ccff 6699ff 6666ff 6666ff 6666ff 6666ff 6666ff 9966ff cc66ff ff66ff ff66cc ff6699 ff6666 ff6666 ff6666 ff6666 ff6666 ff9966 ffcc66 ffff66 ccff66 99ff66 66ff66 66ff66 66ff66 66ff66 66ff66 66ff99 66ffcc 3366cc 6666cc 9966cc cc66cc 99cc66 99cc66 cccc66 cccc66
999999 33ffff 33ccff 3399ff 3366ff 3333ff 3333ff 3333ff 6633ff 9933ff cc33ff ff33ff ff33cc ff3399 ff3366 ff3333 ff3333 ff3333 ff6633 ff9933 ffcc33 ffff33 ccff33 99ff33 66ff33 33ff33 33ff33 33ff33 33ff66 33ff99 33ffcc 3333cc 6633cc 9933cc cc33cc 00cc66 33cc66 66cc66 99cc66
999999 00ffff 00ccff 0099ff 0066ff 0000ff 0000ff 0000ff 6600ff 9900ff cc00ff ff00ff ff00cc ff0099 ff0066 ff0033 ff0000 ff3300 ff6600 ff9900 ffcc00 ffff00 ccff00 99ff00 66ff00 00ff00 00ff00 00ff00 00ff66 00ff99 00ffcc 333399 663399 993399 cc3399 33cc33 66cc33 99cc33 cccc33
666666 00cccc 00cccc 0099cc 0066cc 0033cc 0000cc 3300cc 6600cc 9900cc cc00cc cc00cc cc00cc cc0099 cc0066 cc0033 cc0000 cc3300 cc6600 cc9900 cccc00 cccc00 cccc00 99cc00 66cc00 33cc00 00cc00 00cc33 00cc66 00cc99 00cccc 339999 669999 999999 cc9999 339933 669933 999933 cc9933
666666 009999 009999 009999 006699 003399 000099 330099 660099 990099 990099 990099 990099 990099 990066 990033 990000 993300 996600 999900 999900 999900 999900 999900 669900 339900 009900 009933 009966 009999 009999 336699 666699 996699 cc6699 339966 669966 999966 cc9966
333333 006666 006666 006666 006666 003366 000066 330066 660066 660066 660066 660066 660066 660066 660066 660033 660000 663300 666600 666600 666600 666600 666600 666600 666600 336600 006600 006633 006666 006666 006666 336666 666666 996666 cc6666 336633 666633 996633 cc6633
000000 003333 003333 003333 003333 003333 000033 330033 330033 330033 330033 330033 330033 330033 330033 330033 330000 333300 333300 333300 333300 333300 333300 333300 333300 333300 003300 003333 003333 003333 333333 333366 663366 993366 cc3366 663333 993333 cc3333 ff6633
"""

CELL = 10


def pixels():
    table = [line.split() for line in ROWS.strip().splitlines()]
    assert len(table) == 9 and all(len(row) == 39 for row in table)
    width, height = 39 * CELL + 1, 9 * CELL + 1
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            if x % CELL == 0 or y % CELL == 0:
                row += b"\x00\x00\x00"
            else:
                row += bytes.fromhex(table[y // CELL][x // CELL])
        rows.append(bytes(row))
    return width, height, rows


def png(width, height, rows):
    return png_bytes(width, height, b"".join(b"\x00" + row for row in rows), 2)


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "images", "img_matrice_colors.png")
    with open(target, "wb") as out:
        out.write(png(*pixels()))
