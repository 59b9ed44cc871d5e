#!/usr/bin/env python3
"""Draws the sprite atlas of stage 1 of chapter 1 beside this script: StageAtlas1_1.png and the sprite
list StageAtlas1_1.atlas. Flat shapes in the demo's night palette; run it again after changing a sprite."""

import json
import os
import struct
import zlib

WIDTH, HEIGHT = 512, 512
PAPER = (0, 0, 0, 0)
NIGHT = (24, 28, 52, 255)
WALL = (58, 64, 104, 255)
FLOOR = (44, 38, 60, 255)
WOOD = (122, 82, 54, 255)
WOOD_DARK = (84, 54, 36, 255)
BRASS = (236, 196, 92, 255)
PAPER_WHITE = (232, 226, 204, 255)
INK = (60, 56, 80, 255)
GLOW = (250, 226, 150, 255)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [PAPER] * (width * height)

    def rect(self, x, y, w, h, colour):
        for yy in range(max(0, y), min(self.height, y + h)):
            row = yy * self.width
            for xx in range(max(0, x), min(self.width, x + w)):
                self.pixels[row + xx] = colour

    def disc(self, cx, cy, r, colour):
        for yy in range(cy - r, cy + r + 1):
            for xx in range(cx - r, cx + r + 1):
                if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r and 0 <= xx < self.width and 0 <= yy < self.height:
                    self.pixels[yy * self.width + xx] = colour

    def png(self):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for pixel in self.pixels[y * self.width:(y + 1) * self.width]:
                rows += bytes(pixel)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def room(c, x, y):
    c.rect(x, y, 250, 444, WALL)
    c.rect(x, y + 330, 250, 114, FLOOR)
    c.rect(x + 150, y + 60, 70, 90, NIGHT)  # window
    c.rect(x + 183, y + 60, 4, 90, WALL)
    c.rect(x + 150, y + 103, 70, 4, WALL)


def door(c, x, y):
    c.rect(x, y, 120, 220, WOOD_DARK)
    c.rect(x + 8, y + 8, 104, 212, WOOD)
    c.rect(x + 20, y + 24, 80, 70, WOOD_DARK)
    c.rect(x + 20, y + 116, 80, 86, WOOD_DARK)
    c.disc(x + 96, y + 112, 7, BRASS)


def key(c, x, y):
    c.disc(x + 18, y + 20, 16, BRASS)
    c.disc(x + 18, y + 20, 7, PAPER)
    c.rect(x + 32, y + 16, 44, 8, BRASS)
    c.rect(x + 62, y + 24, 6, 12, BRASS)
    c.rect(x + 72, y + 24, 4, 8, BRASS)


def note(c, x, y):
    c.rect(x, y, 90, 110, PAPER_WHITE)
    for line in range(6):
        c.rect(x + 12, y + 16 + line * 15, 66 - (line % 3) * 10, 4, INK)


def lamp(c, x, y):
    c.disc(x + 35, y + 36, 34, GLOW)
    c.rect(x + 31, y + 66, 8, 58, BRASS)
    c.rect(x + 15, y + 124, 40, 16, WOOD_DARK)


SPRITES = [
    ("Room", 0, 0, 250, 444, room),
    ("Door", 260, 0, 120, 220, door),
    ("Lamp", 390, 0, 70, 140, lamp),
    ("Note", 260, 230, 90, 110, note),
    ("Key", 360, 230, 80, 40, key),
]


def main():
    canvas = Canvas(WIDTH, HEIGHT)
    for _, x, y, _, _, draw in SPRITES:
        draw(canvas, x, y)
    folder = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(folder, "StageAtlas1_1.png"), "wb") as out:
        out.write(canvas.png())
    atlas = {"name": "StageAtlas1_1", "image": "StageAtlas1_1.png",
             "sprites": [{"name": n, "x": x, "y": y, "width": w, "height": h} for n, x, y, w, h, _ in SPRITES]}
    with open(os.path.join(folder, "StageAtlas1_1.atlas"), "w") as out:
        json.dump(atlas, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
