#!/usr/bin/env python3
"""Draws the component kind icons and the two action-button icons (compiled in, resources/)
and the pictures of the canvas folder (data folder): the link badge, which is also the link sheet's
button, and the background sheet's button. Run from the source root."""

import math
import os

import pngicon

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "resources")
SKIN = os.path.join(HERE, "..", "data", "datas", "skins", "default", "images")


def write_png(path, size, pixel):
    raw = bytearray()
    for y in range(size):
        raw.append(0)
        for x in range(size):
            raw += bytes(pixel(x + 0.5, y + 0.5))

    pngicon.write_png(path, size, size, raw, 6)


def rounded_square(x, y, size, radius):
    cx = min(max(x, radius), size - radius)
    cy = min(max(y, radius), size - radius)
    return math.hypot(x - cx, y - cy) <= radius


def icon(colour, motif, size=32):
    def pixel(x, y):
        if not rounded_square(x, y, size, 6):
            return (0, 0, 0, 0)
        if motif(x / size, y / size):
            return (255, 255, 255, 255)
        shade = 0.75 + 0.25 * (1 - y / size)
        return tuple(int(c * shade) for c in colour) + (255,)
    return pixel


def box(x0, y0, x1, y1):
    return lambda u, v: x0 <= u <= x1 and y0 <= v <= y1


def ring(cx, cy, r0, r1):
    return lambda u, v: r0 <= math.hypot(u - cx, v - cy) <= r1


def disc(cx, cy, r):
    return lambda u, v: math.hypot(u - cx, v - cy) <= r


def lines(*rows):
    return lambda u, v: any(y0 <= v <= y0 + 0.07 and 0.2 <= u <= x1 for (y0, x1) in rows)


def union(*motifs):
    return lambda u, v: any(m(u, v) for m in motifs)


def triangle(u, v):
    return 0.35 <= u <= 0.72 and abs(v - 0.5) <= (0.72 - u) * 0.75


KINDS = {
    "VrenkDataAnchor": ((200, 120, 40), union(ring(0.5, 0.25, 0.06, 0.12), box(0.46, 0.3, 0.54, 0.8), box(0.3, 0.72, 0.7, 0.8))),
    "VrenkDataButton": ((60, 140, 200), box(0.2, 0.38, 0.8, 0.62)),
    "VrenkDataColorZone": ((220, 80, 120), box(0.22, 0.22, 0.78, 0.78)),
    "VrenkDataCounter": ((90, 90, 160), union(box(0.2, 0.4, 0.3, 0.6), box(0.45, 0.4, 0.55, 0.6), box(0.7, 0.4, 0.8, 0.6))),
    "VrenkDataDynMenu": ((70, 150, 110), lines((0.25, 0.8), (0.45, 0.8), (0.65, 0.8))),
    "VrenkDataFlash": ((200, 50, 50), union(box(0.4, 0.2, 0.6, 0.55), box(0.4, 0.45, 0.75, 0.55))),
    "VrenkDataForm": ((120, 120, 120), union(box(0.2, 0.25, 0.8, 0.35), box(0.2, 0.5, 0.8, 0.6), box(0.55, 0.72, 0.8, 0.8))),
    "VrenkDataFrame": ((100, 100, 180), union(box(0.2, 0.2, 0.8, 0.28), box(0.2, 0.72, 0.8, 0.8), box(0.2, 0.2, 0.28, 0.8), box(0.72, 0.2, 0.8, 0.8))),
    "VrenkDataHtml": ((80, 80, 80), lambda u, v: abs(v - 0.5) <= 0.06 + abs(u - 0.5) * 0 and (0.2 <= u <= 0.35 or 0.65 <= u <= 0.8) or (abs((u - 0.5) - (0.5 - v) * 0.4) <= 0.04 and 0.25 <= v <= 0.75)),
    "VrenkDataImage": ((60, 160, 200), union(disc(0.35, 0.35, 0.1), lambda u, v: v >= 0.75 - 0.5 * abs(u - 0.6) and v <= 0.8 and 0.2 <= u <= 0.8)),
    "VrenkDataMarketPlace": ((210, 150, 30), union(box(0.2, 0.3, 0.75, 0.55), disc(0.32, 0.7, 0.07), disc(0.65, 0.7, 0.07))),
    "VrenkDataPhotoAlbum": ((150, 100, 190), union(box(0.18, 0.3, 0.55, 0.7), box(0.45, 0.22, 0.82, 0.6))),
    "VrenkDataSearchEngine": ((40, 130, 170), union(ring(0.42, 0.42, 0.13, 0.2), lambda u, v: abs((u - v)) <= 0.05 and 0.55 <= u <= 0.8)),
    "VrenkDataSound": ((40, 170, 120), union(box(0.22, 0.4, 0.35, 0.6), lambda u, v: 0.35 <= u <= 0.55 and abs(v - 0.5) <= 0.1 + (u - 0.35))),
    "VrenkDataText": ((90, 110, 140), lines((0.25, 0.8), (0.4, 0.8), (0.55, 0.8), (0.7, 0.6))),
    "VrenkDataVideo": ((180, 60, 140), triangle),
}


def cross(u, v):
    return (abs(u - v) <= 0.07 or abs(u + v - 1) <= 0.07) and 0.25 <= u <= 0.75 and 0.25 <= v <= 0.75


def pencil(u, v):
    return abs((u + v) - 1) <= 0.09 and 0.22 <= u <= 0.78


def chain(u, v):
    return ring(0.38, 0.62, 0.1, 0.18)(u, v) or ring(0.62, 0.38, 0.1, 0.18)(u, v)


def main():
    for name, (colour, motif) in KINDS.items():
        write_png(os.path.join(RESOURCES, "icones_components", name + ".png"), 32, icon(colour, motif))
    write_png(os.path.join(RESOURCES, "inspectors", "icone_delete.png"), 16, icon((200, 60, 60), cross, 16))
    write_png(os.path.join(RESOURCES, "inspectors", "icone_edit_properties.png"), 16, icon((60, 120, 200), pencil, 16))

    def link(x, y):
        return (255, 255, 255, 255) if chain(x / 32, y / 32) else (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "link.png"), 32, link)

    # A framed square whose fill fades from the top left corner.
    def background(x, y):
        if not rounded_square(x - 3, y - 3, 26, 5):
            return (0, 0, 0, 0)
        if not rounded_square(x - 5, y - 5, 22, 3):
            return (255, 255, 255, 255)
        return (255, 255, 255, int(230 - 180 * (x + y) / 64))
    write_png(os.path.join(SKIN, "wysiwyg", "background.png"), 32, background)

    # A framed picture: a sun over a hill, for the image component's own sheet.
    def general_image(x, y):
        if not rounded_square(x - 3, y - 5, 26, 3):
            return (0, 0, 0, 0)
        if not rounded_square(x - 5, y - 7, 22, 2):
            return (255, 255, 255, 255)
        u, v = x / 32, y / 32
        if disc(0.36, 0.38, 0.08)(u, v) or (v >= 0.72 - 0.45 * abs(u - 0.6) and v <= 0.75):
            return (255, 255, 255, 255)
        return (255, 255, 255, 90)
    write_png(os.path.join(SKIN, "wysiwyg", "general_image.png"), 32, general_image)

    # A rounded button with a gloss band over its upper half, for the button's look sheet.
    def inside_box(x, y, x0, y0, x1, y1, radius):
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return math.hypot(x - cx, y - cy) <= radius

    def general_button(x, y):
        if not inside_box(x, y, 2, 8, 30, 24, 7):
            return (0, 0, 0, 0)
        if not inside_box(x, y, 4, 10, 28, 22, 5):
            return (255, 255, 255, 255)
        return (255, 255, 255, 210 if y < 16 else 70)
    write_png(os.path.join(SKIN, "wysiwyg", "general_button.png"), 32, general_button)

    # A bar of three items with a list dropping from the first, for the menu's own sheet.
    def general_dynmenu(x, y):
        u, v = x / 32, y / 32
        bar = 0.12 <= v <= 0.32 and 0.06 <= u <= 0.94
        gaps = bar and any(abs(u - g) <= 0.02 for g in (0.36, 0.66))
        drop = 0.36 <= v <= 0.86 and 0.06 <= u <= 0.4
        rows = drop and any(abs(v - r) <= 0.035 for r in (0.48, 0.62, 0.76)) and 0.12 <= u <= 0.34
        if rows or gaps:
            return (255, 255, 255, 90)
        if bar or drop:
            return (255, 255, 255, 255)
        return (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "general_dynmenu.png"), 32, general_dynmenu)

    # The same bar under a brush, for the menu's look.
    def dynmenu_design(x, y):
        u, v = x / 32, y / 32
        bar = 0.6 <= v <= 0.84 and 0.06 <= u <= 0.94
        handle = abs((u - v) + 0.02) <= 0.06 and 0.3 <= u <= 0.8 and v <= 0.52
        tip = disc(0.26, 0.24, 0.11)(u, v)
        if bar and any(abs(u - g) <= 0.02 for g in (0.36, 0.66)):
            return (255, 255, 255, 90)
        if bar or handle or tip:
            return (255, 255, 255, 255)
        return (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "dynmenu_design.png"), 32, dynmenu_design)

    # A window frame showing a page of lines, for the inline frame's sheet.
    def inspect_frame(x, y):
        if not rounded_square(x - 3, y - 4, 26, 3):
            return (0, 0, 0, 0)
        if not rounded_square(x - 5, y - 9, 22, 2):
            return (255, 255, 255, 255)
        v = y / 32
        if any(abs(v - r) <= 0.03 for r in (0.42, 0.55, 0.68)) and 0.25 <= x / 32 <= 0.75:
            return (255, 255, 255, 255)
        return (255, 255, 255, 90)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_frame.png"), 32, inspect_frame)

    # Three digit cells of a counter in a frame, for the visit counter's sheet.
    def inspect_counter(x, y):
        if not (2 <= x <= 30 and 8 <= y <= 24):
            return (0, 0, 0, 0)
        if not (4 <= x <= 28 and 10 <= y <= 22):
            return (255, 255, 255, 255)
        if 12 <= y <= 20 and any(c <= x <= c + 6 for c in (6, 13, 20)):
            return (255, 255, 255, 255)
        return (255, 255, 255, 90)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_counter.png"), 32, inspect_counter)

    # A magnifying glass over an input line, for the site search field's sheet.
    def inspect_search_engine_general(x, y):
        u, v = x / 32, y / 32
        d = ((u - 0.42) ** 2 + (v - 0.4) ** 2) ** 0.5
        ring = 0.15 <= d <= 0.22
        handle = abs((u - 0.42) - (v - 0.4)) <= 0.05 and 0.57 <= u <= 0.8 and 0.55 <= v <= 0.78
        line = 0.84 <= v <= 0.9 and 0.12 <= u <= 0.88
        if ring or handle or line:
            return (255, 255, 255, 255)
        return (255, 255, 255, 90) if d < 0.15 else (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_search_engine_general.png"), 32, inspect_search_engine_general)

    # A "#" sign, for the anchor's sheet.
    def inspect_anchor(x, y):
        u, v = x / 32, y / 32
        bars = any(abs(u - c - (0.5 - v) * 0.2) <= 0.05 for c in (0.38, 0.62)) and 0.14 <= v <= 0.86
        rungs = any(abs(v - r) <= 0.05 for r in (0.38, 0.62)) and 0.14 <= u <= 0.86
        return (255, 255, 255, 255) if bars or rungs else (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_anchor.png"), 32, inspect_anchor)

    # Angle brackets around a slash, for the custom HTML block's sheet.
    def inspect_html(x, y):
        u, v = x / 32, y / 32
        if not 0.2 <= v <= 0.8:
            return (0, 0, 0, 0)
        left = abs(u - (0.1 + abs(v - 0.5) * 0.5)) <= 0.06
        right = abs(u - (0.9 - abs(v - 0.5) * 0.5)) <= 0.06
        slash = abs((u - 0.5) - (0.5 - v) * 0.3) <= 0.05
        return (255, 255, 255, 255) if left or right or slash else (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_html.png"), 32, inspect_html)

    # A strip of film with a play mark, for the Flash movie's own sheet.
    def flash_general(x, y):
        u, v = x / 32, y / 32
        if not (0.1 <= u <= 0.9 and 0.2 <= v <= 0.8):
            return (0, 0, 0, 0)
        holes = (v <= 0.3 or v >= 0.7) and int(u * 10) % 2 == 0
        if holes:
            return (255, 255, 255, 90)
        if 0.4 <= u <= 0.62 and abs(v - 0.5) <= (0.62 - u) * 0.8:
            return (0, 0, 0, 0)
        return (255, 255, 255, 255)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_flash_general.png"), 32, flash_general)

    # Name and value rows, for the Flash movie's variables.
    def flash_variables(x, y):
        u, v = x / 32, y / 32
        rows = any(r <= v <= r + 0.12 for r in (0.2, 0.44, 0.68))
        if rows and 0.08 <= u <= 0.4:
            return (255, 255, 255, 255)
        if rows and 0.48 <= u <= 0.92:
            return (255, 255, 255, 120)
        return (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_flash_variables.png"), 32, flash_variables)

    # A speaker with two sound waves, for the sound's own sheet.
    def sound_general(x, y):
        u, v = x / 32, y / 32
        if 0.12 <= u <= 0.3 and 0.38 <= v <= 0.62:
            return (255, 255, 255, 255)
        if 0.3 <= u <= 0.52 and abs(v - 0.5) <= 0.12 + (u - 0.3) * 1.2:
            return (255, 255, 255, 255)
        r = math.hypot(u - 0.5, v - 0.5)
        if u > 0.58 and abs(v - 0.5) < (u - 0.5) * 1.3:
            if 0.14 <= r <= 0.19 or 0.27 <= r <= 0.32:
                return (255, 255, 255, 200)
        return (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_sound_general.png"), 32, sound_general)

    # Three field rows, each a caption before an input box, for the form's own sheet.
    def general_form(x, y):
        u, v = x / 32, y / 32
        for top in (0.16, 0.42, 0.68):
            if top <= v <= top + 0.16:
                if 0.08 <= u <= 0.3 and abs(v - top - 0.08) <= 0.03:
                    return (255, 255, 255, 255)
                if 0.38 <= u <= 0.92:
                    inner = 0.42 <= u <= 0.88 and top + 0.04 <= v <= top + 0.12
                    return (255, 255, 255, 90 if inner else 255)
        return (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "general_form.png"), 32, general_form)

    # A capital T beside a coloured swatch, for the look of the form's texts.
    def text_and_design(x, y):
        u, v = x / 32, y / 32
        if 0.08 <= u <= 0.56 and 0.16 <= v <= 0.28:
            return (255, 255, 255, 255)
        if abs(u - 0.32) <= 0.07 and 0.16 <= v <= 0.84:
            return (255, 255, 255, 255)
        if 0.64 <= u <= 0.92 and 0.56 <= v <= 0.84:
            return (255, 255, 255, 160)
        return (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_text_and_design.png"), 32, text_and_design)

    # A film frame with a play triangle, for the video's own sheet.
    def video_general(x, y):
        u, v = x / 32, y / 32
        inside = 0.1 <= u <= 0.9 and 0.2 <= v <= 0.8
        if not inside:
            return (0, 0, 0, 0)
        edge = u <= 0.2 or u >= 0.8
        if edge:
            # Sprocket holes along both sides.
            return (0, 0, 0, 0) if int(v * 32) % 4 == 1 else (255, 255, 255, 255)
        if 0.4 <= u <= 0.64 and abs(v - 0.5) <= (0.64 - u) * 0.7:
            return (255, 255, 255, 255)
        if abs(u - 0.5) >= 0.27 or abs(v - 0.5) >= 0.27:
            return (255, 255, 255, 255)
        return (255, 255, 255, 70)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_video_general.png"), 32, video_general)

    # Two overlapping pictures, the front one with a hill, for the photo album's general sheet.
    def photoalbum_general(x, y):
        u, v = x / 32, y / 32
        front = 0.3 <= u <= 0.9 and 0.35 <= v <= 0.85
        if front:
            if not (0.36 <= u <= 0.84 and 0.41 <= v <= 0.79):
                return (255, 255, 255, 255)
            if v >= 0.54 + 0.6 * abs(u - 0.62):
                return (255, 255, 255, 200)
            return (255, 255, 255, 70)
        if 0.1 <= u <= 0.7 and 0.15 <= v <= 0.65:
            inner = 0.16 <= u <= 0.64 and 0.21 <= v <= 0.59
            return (255, 255, 255, 70) if inner else (255, 255, 255, 255)
        return (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_photoalbum_general.png"), 32, photoalbum_general)

    # A picture with three slider rows below it, for the photo album's settings sheet.
    def photoalbum_settings(x, y):
        u, v = x / 32, y / 32
        if 0.15 <= u <= 0.85 and 0.1 <= v <= 0.45:
            if not (0.21 <= u <= 0.79 and 0.16 <= v <= 0.39):
                return (255, 255, 255, 255)
            return (255, 255, 255, 200) if v >= 0.3 + 0.4 * abs(u - 0.5) else (255, 255, 255, 70)
        for row, knob in ((0.58, 0.35), (0.72, 0.65), (0.86, 0.45)):
            if abs(u - knob) <= 0.06 and abs(v - row) <= 0.05:
                return (255, 255, 255, 255)
            if 0.15 <= u <= 0.85 and abs(v - row) <= 0.015:
                return (255, 255, 255, 160)
        return (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "inspect_photoalbum_settings1.png"), 32, photoalbum_settings)

    # Three product rows, each a thumbnail, a title and a price tag, for the shop's product list.
    def market_general(x, y):
        u, v = x / 32, y / 32
        for top in (0.12, 0.4, 0.68):
            if top <= v <= top + 0.2:
                if 0.06 <= u <= 0.28:
                    inner = 0.1 <= u <= 0.24 and top + 0.04 <= v <= top + 0.16
                    return (255, 255, 255, 110 if inner else 255)
                if 0.36 <= u <= 0.68 and abs(v - top - 0.1) <= 0.035:
                    return (255, 255, 255, 255)
                if 0.74 <= u <= 0.94 and top + 0.03 <= v <= top + 0.17:
                    return (255, 255, 255, 170)
        return (0, 0, 0, 0)
    write_png(os.path.join(SKIN, "wysiwyg", "market_general.png"), 32, market_general)

    # One product box cut into its picture, text and price zones, for the shop's look.
    def market_design(x, y):
        if not rounded_square(x - 3, y - 3, 26, 4):
            return (0, 0, 0, 0)
        if not rounded_square(x - 5, y - 5, 22, 2):
            return (255, 255, 255, 255)
        u, v = x / 32, y / 32
        if 0.22 <= u <= 0.48 and 0.22 <= v <= 0.56:
            return (255, 255, 255, 230)
        if 0.55 <= u <= 0.78 and any(abs(v - r) <= 0.03 for r in (0.28, 0.39, 0.5)):
            return (255, 255, 255, 230)
        if 0.22 <= u <= 0.78 and 0.64 <= v <= 0.78:
            return (255, 255, 255, 150)
        return (255, 255, 255, 50)
    write_png(os.path.join(SKIN, "wysiwyg", "market_design.png"), 32, market_design)

    # A wand with a star at its tip, for the album's layout chooser button.
    def wand(u, v):
        stick = abs((u - 0.15) - (0.85 - v)) <= 0.09 and 0.12 <= u <= 0.6
        star = math.hypot(u - 0.7, v - 0.3) <= 0.12 or (abs(u - 0.7) <= 0.03 and abs(v - 0.3) <= 0.24) \
            or (abs(v - 0.3) <= 0.03 and abs(u - 0.7) <= 0.24)
        return stick or star
    write_png(os.path.join(RESOURCES, "inspectors", "icone_wizard.png"), 16, icon((140, 90, 200), wand, 16))


if __name__ == "__main__":
    main()
