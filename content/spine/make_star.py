#!/usr/bin/env python3
"""Draws FindedStar.png, the sprite of the found-item skeleton, beside this script."""

import math
import os
import struct
import zlib

SIZE = 48


def star_alpha(x, y):
    dx = x + 0.5 - SIZE / 2
    dy = y + 0.5 - SIZE / 2
    radius = math.hypot(dx, dy)
    angle = math.atan2(dy, dx)
    # Five points: the edge swings between the inner and the outer radius.
    edge = 12.0 + 10.0 * (0.5 + 0.5 * math.cos(5.0 * angle - math.pi / 2))
    return max(0.0, min(1.0, edge - radius + 0.5))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    rows = bytearray()
    for y in range(SIZE):
        rows.append(0)
        for x in range(SIZE):
            a = star_alpha(x, y)
            rows += bytes((255, 214, 64, int(round(255 * a))))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    folder = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(folder, "FindedStar.png"), "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
