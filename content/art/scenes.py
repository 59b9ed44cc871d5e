"""Scene backgrounds (portrait, 750 x 1334 unless requested otherwise): night-blue rooms and grounds lit by
warm lamps. draw_background(c, w, h, look) picks the setting from the look words."""

import math
import re

from kit import (BRASS, BRICK, GOLD, GREEN, GREEN_DARK, INK, IRON, LAMP, LAMP_HOT, MIST, MOON,
                 NIGHT, NIGHT_DEEP, NIGHT_LIGHT, NIGHT_MID, PAPER, STONE, WALNUT, WINE, WOOD,
                 WOOD_DARK, Random, glow, part, seed_of, stroke, vignette)
from raster import Linear, Radial, shade, with_alpha
from shapes import ellipse, inset, quad, rect, rrect, star


def sky(c, w, h, horizon, seed, moon=(0.72, 0.13)):
    c.fill([rect(0, 0, w, horizon)], Linear((0, 0), (0, horizon), [NIGHT_DEEP, NIGHT, NIGHT_MID]))
    rnd = Random(seed)
    for _ in range(int(w * horizon / 4200)):
        x, y = rnd.uniform(0, w), rnd.uniform(0, horizon * 0.8)
        r = rnd.uniform(0.6, 1.8)
        c.fill([ellipse(x, y, r)], with_alpha(MOON, rnd.uniform(90, 230)))
    mx, my = w * moon[0], h * moon[1]
    glow(c, mx, my, w * 0.3, w * 0.3, MOON, 0.35)
    c.fill([ellipse(mx, my, w * 0.075)], MOON)
    c.fill([ellipse(mx + w * 0.02, my - w * 0.012, w * 0.02)], with_alpha(MIST, 80))
    c.fill([ellipse(mx - w * 0.025, my + w * 0.02, w * 0.013)], with_alpha(MIST, 70))


def clouds(c, w, y, seed, alpha=60):
    rnd = Random(seed)
    for _ in range(5):
        cx, cy = rnd.uniform(-0.1, 1.1) * w, y + rnd.uniform(-40, 40)
        blobs = [ellipse(cx + k * 46, cy + rnd.uniform(-12, 12), rnd.uniform(40, 80), rnd.uniform(16, 28)) for k in range(-2, 3)]
        c.fill(blobs, with_alpha(NIGHT_LIGHT, alpha))


def floorboards(c, w, h, top, colour, seed):
    c.fill([rect(0, top, w, h - top)], Linear((0, top), (0, h), [shade(colour, -0.25), colour, shade(colour, -0.35)]))
    rows = 9
    y = top
    rnd = Random(seed)
    for i in range(rows):
        band = (h - top) * (0.05 + 0.2 * i / rows)
        y += band
        stroke(c, [(0, y), (w, y)], 1.6, with_alpha(INK, 120))
        x = rnd.uniform(0, 120)
        while x < w:
            stroke(c, [(x, y - band), (x, y)], 1.4, with_alpha(INK, 90))
            x += rnd.uniform(140, 260)
        if y > h:
            break
    c.fill([rect(0, top, w, 6)], with_alpha(INK, 140))


def wallpaper(c, w, top, bottom, colour, seed, stripes=True):
    c.fill([rect(0, top, w, bottom - top)], Linear((0, top), (0, bottom), [shade(colour, -0.2), colour, shade(colour, -0.1)]))
    if stripes:
        for x in range(0, w + 60, 60):
            c.fill([rect(x, top, 22, bottom - top)], with_alpha(shade(colour, 0.2), 40))
    rnd = Random(seed)
    for _ in range(int(w * (bottom - top) / 9000)):
        x, y = rnd.uniform(0, w), rnd.uniform(top, bottom)
        c.fill([star(x, y, 7, 3, 4)], with_alpha(shade(colour, 0.3), 45))


def wainscot(c, w, top, bottom, colour):
    c.fill([rect(0, top, w, bottom - top)], Linear((0, top), (0, bottom), [shade(colour, 0.1), colour, shade(colour, -0.3)]))
    c.fill([rect(0, top, w, 10)], shade(colour, 0.25))
    c.fill([rect(0, top + 10, w, 3)], with_alpha(INK, 150))
    panel_w = 150
    for x in range(16, w, panel_w):
        part(c, rrect(x, top + 28, panel_w - 32, bottom - top - 50, 6), shade(colour, -0.08), width=2.2, amount=-0.15)


def window_frame(c, x, y, w, h, arch=True, moonlit=True):
    outer = rect(x, y, w, h)
    if arch:
        outer = ellipse(x + w / 2, y + w / 2, w / 2, w / 2, math.pi, 2 * math.pi) + [(x + w, y + h), (x, y + h)]
    part(c, outer, WOOD_DARK, width=3, amount=0.1)
    glass = inset(outer, 12)
    c.fill([glass], Linear((0, y), (0, y + h), [NIGHT_DEEP, NIGHT, NIGHT_MID]))
    if moonlit:
        glow(c, x + w * 0.7, y + h * 0.28, w * 0.28, w * 0.28, MOON, 0.5, rings=10)
        c.fill([ellipse(x + w * 0.7, y + h * 0.28, w * 0.08)], MOON)
    stroke(c, [(x + w / 2, y + 8), (x + w / 2, y + h - 8)], 9, WOOD_DARK)
    stroke(c, [(x + 8, y + h * 0.55), (x + w - 8, y + h * 0.55)], 9, WOOD_DARK)
    c.fill([[(x + 18, y + h * 0.2), (x + w * 0.3, y + h * 0.14), (x + 18, y + h * 0.5)]], with_alpha(MOON, 30))
    part(c, rect(x - 18, y + h - 6, w + 36, 22), WOOD, width=3)


def curtain(c, x, y, w, h, colour, side):
    folds = []
    for k in range(4):
        fx = x + k * w / 4
        folds.append([(fx, y), (fx + w / 4, y), (fx + w / 4 + side * w * 0.05, y + h), (fx + side * w * 0.05, y + h)])
    for i, f in enumerate(folds):
        part(c, f, shade(colour, 0.1 if i % 2 else -0.1), width=2.5)


def light_pool(c, cx, cy, rx, ry, strength=0.35):
    glow(c, cx, cy, rx, ry, LAMP, strength, rings=18)


# --- settings --------------------------------------------------------------------------------------

def porch(c, w, h, look):
    seed = seed_of(look)
    sky(c, w, h, h * 0.5, seed, moon=(0.2, 0.1))
    clouds(c, w, h * 0.2, seed)
    # The house front: brick wall, a porch roof, steps.
    c.fill([rect(0, h * 0.18, w, h * 0.72)], Linear((0, h * 0.18), (0, h * 0.9), [shade(BRICK, -0.45), shade(BRICK, -0.25),
                                                                                  shade(BRICK, -0.5)]))
    rnd = Random(seed)
    for row, y in enumerate(range(int(h * 0.18), int(h * 0.86), 34)):
        stroke(c, [(0, y), (w, y)], 2, with_alpha(INK, 90))
        for x in range(-(row % 2) * 40, w, 80):
            stroke(c, [(x, y), (x, y + 34)], 2, with_alpha(INK, 70))
            if rnd.random() < 0.2:
                c.fill([rect(x + 3, y + 3, 74, 28)], with_alpha(shade(BRICK, 0.1), 50))
    part(c, [(-20, h * 0.14), (w + 20, h * 0.14), (w + 20, h * 0.2), (-20, h * 0.2)], WOOD_DARK, width=3)
    part(c, [(-20, h * 0.09), (w + 20, h * 0.09), (w + 20, h * 0.145), (-20, h * 0.145)], (60, 58, 80), width=3)
    for x in (w * 0.08, w * 0.92):
        part(c, rect(x - 18, h * 0.2, 36, h * 0.62), (210, 200, 180), width=3)
        part(c, rect(x - 26, h * 0.8, 52, 30), (190, 180, 160), width=3)
    # Door frame (the door itself is a scene object).
    part(c, rect(w * 0.29, h * 0.3, w * 0.42, h * 0.54), (56, 40, 36), width=4, amount=0.1)
    part(c, ellipse(w / 2, h * 0.3, w * 0.21, w * 0.12, math.pi, 2 * math.pi) + [(w * 0.71, h * 0.3), (w * 0.29, h * 0.3)],
         (220, 190, 120), width=3)
    c.fill([rect(w * 0.31, h * 0.31, w * 0.38, h * 0.53)], (30, 22, 30))
    # Windows either side.
    for x in (w * 0.02, w * 0.78):
        part(c, rect(x, h * 0.34, w * 0.2, h * 0.2), WOOD_DARK, width=3)
        c.fill([rect(x + 10, h * 0.34 + 10, w * 0.2 - 20, h * 0.2 - 20)], Linear((0, h * 0.34), (0, h * 0.54), [(90, 70, 50), (60, 46, 40)]))
        glow(c, x + w * 0.1, h * 0.44, w * 0.12, h * 0.1, LAMP, 0.25, rings=8)
        stroke(c, [(x + w * 0.1, h * 0.34), (x + w * 0.1, h * 0.54)], 6, WOOD_DARK)
    # Steps and path.
    for i, y in enumerate((h * 0.84, h * 0.875, h * 0.91)):
        part(c, rect(w * 0.18 - i * 30, y, w * 0.64 + i * 60, h * 0.037), shade(STONE, 0.1 - i * 0.1), width=3, amount=0.2)
    c.fill([rect(0, h * 0.947, w, h * 0.053)], Linear((0, h * 0.947), (0, h), [(40, 46, 60), (24, 28, 40)]))
    for x in (w * 0.04, w * 0.86):
        for k in range(5):
            c.fill([ellipse(x + k * 20, h * 0.83 - (k % 2) * 12, 34, 28)], GREEN_DARK if k % 2 else shade(GREEN_DARK, 0.15))
    light_pool(c, w * 0.82, h * 0.3, w * 0.3, h * 0.2, 0.4)
    light_pool(c, w * 0.5, h * 0.86, w * 0.45, h * 0.08, 0.25)
    vignette(c, w, h, 0.5)


def study(c, w, h, look):
    seed = seed_of(look)
    manor = "manor" in look or "safe" in look or "bookcase" in look
    wall = (52, 78, 70) if manor or "green" in look else (58, 62, 104)
    wallpaper(c, w, 0, h * 0.62, wall, seed)
    window_frame(c, w * 0.56, h * 0.1, w * 0.32, h * 0.3)
    if "rain" in look:
        rnd = Random(seed)
        for _ in range(70):
            x, y = w * rnd.uniform(0.59, 0.85), h * rnd.uniform(0.13, 0.38)
            stroke(c, [(x, y), (x - 3, y + h * 0.02)], 1.3, with_alpha(MIST, 110))
    curtain(c, w * 0.5, h * 0.06, w * 0.1, h * 0.42, WINE, 1)
    curtain(c, w * 0.86, h * 0.06, w * 0.1, h * 0.42, WINE, -1)
    part(c, rect(w * 0.46, h * 0.04, w * 0.54, 14), BRASS, width=2)
    wainscot(c, w, h * 0.48, h * 0.66, WALNUT if manor else WOOD)
    floorboards(c, w, h, h * 0.66, WOOD, seed)
    rug = ellipse(w * 0.5, h * 0.84, w * 0.46, h * 0.09)
    part(c, rug, WINE, width=3, amount=0.2)
    c.fill([inset(rug, 16)], with_alpha(GOLD, 60), holes=[inset(rug, 22)])
    frame = rect(w * 0.1, h * 0.12, w * 0.26, h * 0.18)
    part(c, frame, GOLD, width=3)
    c.fill([inset(frame, 12)], Linear((0, h * 0.12), (0, h * 0.3), [(60, 80, 90), (40, 50, 60)]))
    c.fill([[(w * 0.12, h * 0.28), (w * 0.2, h * 0.2), (w * 0.26, h * 0.25), (w * 0.3, h * 0.19), (w * 0.34, h * 0.28)]],
           with_alpha(NIGHT_LIGHT, 200))
    light_pool(c, w * 0.3, h * 0.46, w * 0.5, h * 0.3, 0.35)
    vignette(c, w, h, 0.5)


def manor_study(c, w, h, look):
    """The manor's library study: oxblood panelling to the ceiling, a stone fireplace with embers on the
    left, a brass chandelier, herringbone parquet and a long patterned rug."""
    seed = seed_of(look)
    wall = (86, 34, 40)
    c.fill([rect(0, 0, w, h * 0.7)], Linear((0, 0), (0, h * 0.7), [shade(wall, -0.35), wall, shade(wall, -0.2)]))
    # Tall raised panels in two rows, with a gilt picture rail between them.
    for row, (y0, y1) in enumerate(((h * 0.05, h * 0.4), (h * 0.44, h * 0.66))):
        x = w * 0.03
        while x < w * 0.97:
            pw = w * 0.18
            part(c, rrect(x, y0, pw, y1 - y0, 5), shade(wall, -0.12), width=2.2, amount=-0.2)
            c.fill([rect(x + 8, y0 + 8, pw - 16, 3)], with_alpha(GOLD, 50))
            x += pw + w * 0.015
    part(c, rect(0, h * 0.405, w, 16), shade(GOLD, -0.35), width=2, amount=0.3)
    part(c, rect(0, 0, w, h * 0.035), shade(WALNUT, -0.2), width=2, amount=0.2)
    # Chandelier hanging from the ceiling on the right.
    cx = w * 0.7
    stroke(c, [(cx, 0), (cx, h * 0.07)], 4, IRON)
    glow(c, cx, h * 0.1, w * 0.34, h * 0.12, LAMP, 0.45)
    stroke(c, quad((cx - w * 0.1, h * 0.09), (cx, h * 0.13), (cx + w * 0.1, h * 0.09)), 7, INK)
    stroke(c, quad((cx - w * 0.1, h * 0.09), (cx, h * 0.13), (cx + w * 0.1, h * 0.09)), 3, BRASS)
    for k in range(-2, 3):
        x = cx + k * w * 0.05
        part(c, rect(x - 4, h * 0.065 + abs(k) * 4, 8, 16), PAPER, width=2, amount=0)
        c.fill([ellipse(x, h * 0.062 + abs(k) * 4, 4, 7)], LAMP_HOT)
    # Herringbone parquet.
    top = h * 0.7
    c.fill([rect(0, top, w, h - top)], Linear((0, top), (0, h), [shade(WOOD, -0.3), WOOD, shade(WOOD, -0.4)]))
    rnd = Random(seed)
    size = 34
    for row, y in enumerate(range(int(top), int(h) + size, size // 2)):
        for col, x in enumerate(range(-size, int(w) + size, size)):
            lean = 1 if (row + col) % 2 else -1
            block = [(x, y), (x + size, y + lean * size * 0.5), (x + size, y + lean * size * 0.5 + size * 0.36),
                     (x, y + size * 0.36)]
            c.fill([block], with_alpha(shade(WOOD, rnd.uniform(-0.2, 0.15)), 120))
            stroke(c, block + block[:1], 1.0, with_alpha(INK, 70))
    c.fill([rect(0, top, w, 8)], with_alpha(INK, 170))
    part(c, rect(0, top - 14, w, 16), shade(WALNUT, -0.1), width=2, amount=0.2)
    # A long rug under the desk.
    rug = rrect(w * 0.22, h * 0.8, w * 0.74, h * 0.14, 8)
    part(c, rug, (40, 52, 96), width=3, amount=0.15)
    c.fill([inset(rug, 12)], with_alpha(GOLD, 90), holes=[inset(rug, 18)])
    for k in range(6):
        c.fill([star(w * (0.3 + k * 0.115), h * 0.87, 14, 6, 4)], with_alpha((170, 60, 60), 150))
    # The fireplace against the back wall: a stone surround, a mantel shelf and glowing embers.
    fx, fy, fw, fh = w * 0.45, h * 0.545, w * 0.36, h * 0.155
    glow(c, fx + fw / 2, fy + fh * 0.7, fw * 0.7, fh * 0.6, (255, 150, 70), 0.5)
    part(c, rect(fx, fy, fw, fh), shade(STONE, -0.2), width=3, amount=0.2)
    part(c, rect(fx - 14, fy - 16, fw + 28, 22), shade(WALNUT, 0.1), width=3, amount=0.25)
    mouth = [(fx + fw * 0.16, fy + fh), (fx + fw * 0.16, fy + fh * 0.36)] + \
        ellipse(fx + fw / 2, fy + fh * 0.36, fw * 0.34, fh * 0.2, math.pi, 2 * math.pi) + \
        [(fx + fw * 0.84, fy + fh * 0.36), (fx + fw * 0.84, fy + fh)]
    c.fill([mouth], (20, 12, 16))
    for k in range(7):
        ex = fx + fw * (0.24 + k * 0.085)
        c.fill([ellipse(ex, fy + fh * 0.9, fw * 0.06, fh * 0.06)], (255, 120 + k * 12, 50, 220))
    glow(c, fx + fw / 2, fy + fh * 0.85, fw * 0.3, fh * 0.16, (255, 190, 90), 0.6, rings=10)
    vignette(c, w, h, 0.5)


def hall(c, w, h, look):
    seed = seed_of(look)
    wallpaper(c, w, 0, h * 0.64, (96, 52, 58), seed)
    # Pilasters at the far corners, leaving the wall clear for pictures.
    for x in (w * 0.025, w * 0.975):
        part(c, rect(x - 24, 0, 48, h * 0.66), (150, 128, 100), width=3, amount=0.25)
        part(c, rect(x - 34, h * 0.04, 68, 22), (170, 148, 118), width=3)
    # The stair going up on the right.
    for i in range(9):
        y = h * 0.62 - i * h * 0.03
        x = w * 0.62 + i * w * 0.04
        part(c, rect(x, y, w - x + 10, h * 0.03), shade(WOOD, -0.1 + i * 0.02), width=2, amount=0.1)
    stroke(c, [(w * 0.6, h * 0.52), (w * 1.0, h * 0.26)], 10, WOOD_DARK)
    for i in range(8):
        x = w * 0.62 + i * w * 0.05
        stroke(c, [(x, h * 0.52 - i * h * 0.033 + 4), (x, h * 0.62 - i * h * 0.03)], 4, WOOD_DARK)
    wainscot(c, w, h * 0.5, h * 0.66, WALNUT)
    # Checkered floor.
    top = h * 0.66
    c.fill([rect(0, top, w, h - top)], (40, 40, 56))
    for row in range(10):
        y0 = top + (h - top) * (row / 10) ** 1.4
        y1 = top + (h - top) * ((row + 1) / 10) ** 1.4
        for col in range(-6, 16):
            if (row + col) % 2:
                continue
            xa0 = w / 2 + (col * 90 - w / 2) * (0.5 + row / 10 * 0.9)
            xa1 = w / 2 + ((col + 1) * 90 - w / 2) * (0.5 + row / 10 * 0.9)
            xb0 = w / 2 + (col * 90 - w / 2) * (0.5 + (row + 1) / 10 * 0.9)
            xb1 = w / 2 + ((col + 1) * 90 - w / 2) * (0.5 + (row + 1) / 10 * 0.9)
            c.fill([[(xa0, y0), (xa1, y0), (xb1, y1), (xb0, y1)]], (196, 188, 170))
    c.fill([rect(0, top, w, h - top)], Linear((0, top), (0, h), [(12, 14, 32, 150), (12, 14, 32, 40), (12, 14, 32, 160)]))
    # Chandelier.
    stroke(c, [(w * 0.4, 0), (w * 0.4, h * 0.12)], 4, IRON)
    glow(c, w * 0.4, h * 0.15, w * 0.4, h * 0.16, LAMP, 0.45)
    stroke(c, quad((w * 0.28, h * 0.14), (w * 0.4, h * 0.2), (w * 0.52, h * 0.14)), 8, INK)
    stroke(c, quad((w * 0.28, h * 0.14), (w * 0.4, h * 0.2), (w * 0.52, h * 0.14)), 4, BRASS)
    for x in (w * 0.28, w * 0.34, w * 0.4, w * 0.46, w * 0.52):
        part(c, rect(x - 5, h * 0.12, 10, 22), PAPER, width=2, amount=0)
        c.fill([ellipse(x, h * 0.115, 5, 9)], LAMP_HOT)
    light_pool(c, w * 0.4, h * 0.78, w * 0.5, h * 0.12, 0.3)
    vignette(c, w, h, 0.55)


def attic(c, w, h, look):
    seed = seed_of(look)
    floor_y = h * 0.66
    vx, vy = w * 0.5, h * 0.44
    c.fill([rect(0, 0, w, h)], Linear((0, 0), (0, h), [(34, 30, 42), (56, 46, 52), (30, 28, 38)]))
    # Gable wall at the far end, roof slopes on both sides.
    gable = [(w * 0.26, floor_y - h * 0.06), (w * 0.26, h * 0.36), (vx, h * 0.2), (w * 0.74, h * 0.36), (w * 0.74, floor_y - h * 0.06)]
    c.fill([gable], Linear((0, h * 0.2), (0, floor_y), [(70, 58, 60), (88, 72, 66), (60, 50, 54)]))
    for y in range(int(h * 0.24), int(floor_y - h * 0.06), 26):
        stroke(c, [(w * 0.26, y), (w * 0.74, y)], 1.2, with_alpha(INK, 70))
    for side in (-1, 1):
        slope = [(vx, h * 0.2), (vx + side * w * 0.24, h * 0.36), (vx + side * w * 0.24, floor_y - h * 0.06),
                 (vx + side * w * 0.5, floor_y + h * 0.06), (vx + side * w * 0.5, 0), (vx, 0)]
        c.fill([slope], Linear((0, 0), (0, floor_y), [(26, 22, 32), (46, 38, 44)]))
        # Purlins run along the roof towards the gable; rafters cross them parallel to the gable's edge.
        for k in range(1, 4):
            fx, fy = vx + side * w * 0.24 * k / 4, h * 0.2 + (h * 0.16) * k / 4
            stroke(c, [(fx, fy), (vx + side * w * 0.5 * (k / 4) * 2.2, fy - (h * 0.2) * 1.5 + h * 0.04 * k)], 9, with_alpha(WOOD_DARK, 230))
        for k in range(5):
            d = 0.12 + 0.26 * k ** 1.3
            ax, ay = vx, h * 0.2 - h * 0.18 * d
            bx, by = vx + side * w * (0.24 + 0.28 * d), h * 0.36 + h * 0.05 * d
            stroke(c, [(ax, ay), (bx, by)], 10 + 8 * d, WOOD_DARK)
            stroke(c, [(ax, ay + 3), (bx, by + 3)], 4 + 3 * d, with_alpha(WOOD, 160))
        stroke(c, [(vx + side * w * 0.24, h * 0.36), (vx + side * w * 0.5, floor_y + h * 0.06)], 8, with_alpha(INK, 160))
    stroke(c, [(vx, 0), (vx, h * 0.2)], 12, WOOD_DARK)
    # Round window with moonlight falling in.
    r = min(w, h) * 0.11
    cx, cy = vx, h * 0.36
    part(c, ellipse(cx, cy, r * 1.2), WOOD_DARK, width=3)
    c.fill([ellipse(cx, cy, r)], Linear((0, cy - r), (0, cy + r), [NIGHT, NIGHT_MID]))
    c.fill([ellipse(cx + r * 0.3, cy - r * 0.28, r * 0.22)], MOON)
    stroke(c, [(cx - r, cy), (cx + r, cy)], 8, WOOD_DARK)
    stroke(c, [(cx, cy - r), (cx, cy + r)], 8, WOOD_DARK)
    floorboards(c, w, h, floor_y, (96, 70, 52), seed)
    c.fill([[(cx - r * 0.8, cy + r * 0.5), (cx + r * 0.8, cy + r * 0.5), (w * 0.78, h * 0.94), (w * 0.22, h * 0.94)]],
           with_alpha(MOON, 24))
    rnd = Random(seed)
    for _ in range(int(w * h / 9000)):
        x, y = rnd.uniform(w * 0.25, w * 0.75), rnd.uniform(h * 0.36, h * 0.9)
        c.fill([ellipse(x, y, rnd.uniform(0.8, 2.2))], with_alpha(MOON, rnd.uniform(50, 130)))
    for corner, sx in ((0, 1), (w, -1)):
        for r in (60, 110, 160):
            stroke(c, quad((corner, r * 1.1), (corner + sx * r * 0.45, r * 0.45), (corner + sx * r * 1.1, 0)), 1.4,
                   with_alpha(PAPER, 70))
        for a in (0.2, 0.7, 1.2):
            stroke(c, [(corner, 0), (corner + sx * math.cos(a) * 180, math.sin(a) * 180)], 1.2, with_alpha(PAPER, 60))
    light_pool(c, w * 0.2, h * 0.78, w * 0.3, h * 0.1, 0.25)
    vignette(c, w, h, 0.6)


def trunk_inside(c, w, h, look):
    """Looking down into an open travel trunk: wooden walls round a faded, patterned lining."""
    seed = seed_of(look)
    c.fill([rect(0, 0, w, h)], Linear((0, 0), (0, h), [(70, 46, 34), (92, 60, 42), (58, 38, 30)]))
    for x in range(0, int(w), 46):
        stroke(c, [(x, 0), (x, h)], 1.4, with_alpha(INK, 60))
    m = min(w, h) * 0.09
    lining = rect(m, m, w - 2 * m, h - 2 * m)
    c.fill([lining], Linear((0, m), (0, h - m), [(86, 40, 48), (110, 54, 60), (78, 36, 44)]))
    rnd = Random(seed)
    step = (w - 2 * m) / 5
    for row in range(int((h - 2 * m) / step) + 1):
        for col in range(5):
            cx, cy = m + step * (col + 0.5 + 0.5 * (row % 2)), m + step * (row + 0.5)
            if cx < w - m and cy < h - m:
                c.fill([star(cx, cy, step * 0.16, step * 0.07, 4)], with_alpha(GOLD, rnd.uniform(40, 80)))
    stroke(c, lining + lining[:1], 5, with_alpha(INK, 200))
    for y in (h * 0.34, h * 0.68):
        stroke(c, [(m, y), (w - m, y)], 10, with_alpha(WOOD_DARK, 220))
    for cx, cy in ((m, m), (w - m, m), (m, h - m), (w - m, h - m)):
        part(c, rrect(cx - m * 0.7, cy - m * 0.7, m * 1.4, m * 1.4, m * 0.3), BRASS, width=3, amount=0.2)
    light_pool(c, w * 0.5, h * 0.45, w * 0.45, h * 0.3, 0.25)
    vignette(c, w, h, 0.7)


def cellar(c, w, h, look):
    seed = seed_of(look)
    c.fill([rect(0, 0, w, h)], Linear((0, 0), (0, h), [(30, 32, 48), (52, 54, 72), (28, 28, 40)]))
    rnd = Random(seed)
    for row, y in enumerate(range(0, int(h * 0.7), 56)):
        x = -(row % 2) * 60
        while x < w:
            bw = rnd.uniform(90, 140)
            part(c, rrect(x + 3, y + 3, bw - 6, 50, 10), shade(STONE, rnd.uniform(-0.45, -0.2)), width=2, amount=0.2)
            x += bw
    for cx in (w * 0.25, w * 0.75):
        arch = ellipse(cx, h * 0.34, w * 0.2, w * 0.2, math.pi, 2 * math.pi) + [(cx + w * 0.2, h * 0.7), (cx - w * 0.2, h * 0.7)]
        part(c, arch, shade(STONE, -0.2), width=4, amount=0.1)
        c.fill([inset(arch, 18)], Linear((0, h * 0.2), (0, h * 0.7), [(14, 14, 26), (24, 24, 36)]))
    c.fill([rect(0, h * 0.7, w, h * 0.3)], Linear((0, h * 0.7), (0, h), [(48, 46, 56), (26, 26, 36)]))
    stroke(c, [(w * 0.5, 0), (w * 0.5, h * 0.16)], 3, IRON)
    glow(c, w * 0.5, h * 0.2, w * 0.44, h * 0.2, LAMP, 0.5)
    part(c, rrect(w * 0.47, h * 0.16, w * 0.06, h * 0.06, 6), LAMP, width=3, amount=0.1)
    light_pool(c, w * 0.5, h * 0.8, w * 0.5, h * 0.1, 0.3)
    vignette(c, w, h, 0.6)


def garden(c, w, h, look):
    seed = seed_of(look)
    sky(c, w, h, h * 0.55, seed, moon=(0.76, 0.09))
    clouds(c, w, h * 0.16, seed, 50)
    # Manor silhouette far away and trees.
    c.fill([[(w * 0.05, h * 0.46), (w * 0.05, h * 0.34), (w * 0.14, h * 0.28), (w * 0.23, h * 0.34), (w * 0.23, h * 0.3),
             (w * 0.3, h * 0.3), (w * 0.3, h * 0.46)]], (22, 24, 44))
    for x in (w * 0.1, w * 0.16):
        c.fill([rect(x, h * 0.38, 14, 18)], with_alpha(LAMP, 220))
    rnd = Random(seed)
    for k in range(7):
        x = w * (k / 6.0) + rnd.uniform(-30, 30)
        r = rnd.uniform(70, 120)
        c.fill([ellipse(x, h * 0.47, r, r * 1.2)], shade(GREEN_DARK, -0.35 + rnd.uniform(0, 0.1)))
    c.fill([rect(0, h * 0.5, w, h * 0.5)], Linear((0, h * 0.5), (0, h), [(30, 52, 46), (38, 66, 52), (20, 34, 32)]))
    path = [(w * 0.44, h * 0.5), (w * 0.56, h * 0.5), (w * 0.9, h), (w * 0.1, h)]
    c.fill([path], Linear((0, h * 0.5), (0, h), [(70, 72, 86), (104, 100, 110)]))
    for i in range(12):
        t = (i / 12) ** 1.5
        y = h * 0.5 + t * h * 0.5
        half = w * (0.06 + t * 0.4)
        stroke(c, [(w / 2 - half, y), (w / 2 + half, y)], 1.5 + t * 2, with_alpha(INK, 70))
    for side in (-1, 1):
        for k in range(5):
            x = w / 2 + side * w * (0.22 + k * 0.08)
            y = h * (0.56 + k * 0.08)
            c.fill([ellipse(x, y, 60 + k * 14, 40 + k * 8)], shade(GREEN, -0.2 + (k % 2) * 0.08))
            if k % 2 == 0:
                c.fill([ellipse(x + 10, y - 10, 8)], (214, 140, 160))
    for _ in range(24):
        x, y = rnd.uniform(0, w), rnd.uniform(h * 0.45, h * 0.9)
        glow(c, x, y, 9, 9, (220, 240, 140), 0.5, rings=4)
    c.fill([rect(0, h * 0.46, w, h * 0.12)], with_alpha(MIST, 40))
    vignette(c, w, h, 0.5)


def title(c, w, h, look):
    seed = seed_of(look)
    sky(c, w, h, h * 0.7, seed, moon=(0.7, 0.16))
    clouds(c, w, h * 0.3, seed)
    # The manor on its hill.
    c.fill([ellipse(w * 0.5, h * 0.78, w * 0.9, h * 0.16)], (20, 24, 44))
    house = [(w * 0.16, h * 0.66), (w * 0.16, h * 0.5), (w * 0.26, h * 0.44), (w * 0.36, h * 0.5), (w * 0.36, h * 0.42),
             (w * 0.5, h * 0.32), (w * 0.64, h * 0.42), (w * 0.64, h * 0.5), (w * 0.74, h * 0.44), (w * 0.84, h * 0.5),
             (w * 0.84, h * 0.66)]
    c.fill([house], (16, 18, 36))
    c.fill([rect(w * 0.66, h * 0.38, w * 0.04, h * 0.08)], (16, 18, 36))
    rnd = Random(seed)
    for row in range(3):
        for col in range(7):
            if rnd.random() < 0.45:
                x, y = w * (0.2 + col * 0.09), h * (0.5 + row * 0.05)
                c.fill([rect(x, y, w * 0.035, h * 0.025)], LAMP)
                glow(c, x + w * 0.017, y + h * 0.012, w * 0.05, h * 0.03, LAMP, 0.3, rings=6)
    c.fill([rect(0, h * 0.7, w, h * 0.3)], Linear((0, h * 0.7), (0, h), [(20, 24, 44), (10, 12, 26)]))
    c.fill([rect(0, h * 0.62, w, h * 0.14)], with_alpha(MIST, 40))
    for k in range(14):
        x = w * k / 13
        c.fill([[(x - 40, h), (x, h * 0.8 + rnd.uniform(-30, 30)), (x + 40, h)]], (8, 10, 22))
    light_pool(c, w * 0.5, h * 0.58, w * 0.4, h * 0.12, 0.2)
    vignette(c, w, h, 0.55)


def loading(c, w, h, look):
    c.fill([rect(0, 0, w, h)], Linear((0, 0), (0, h), [NIGHT_DEEP, NIGHT, NIGHT_DEEP]))
    glow(c, w / 2, h * 0.42, w * 0.6, w * 0.6, LAMP, 0.22)
    rnd = Random(seed_of(look))
    for _ in range(90):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        c.fill([ellipse(x, y, rnd.uniform(0.6, 1.6))], with_alpha(MOON, rnd.uniform(60, 180)))
    cx, cy, r = w / 2, h * 0.42, w * 0.16
    stroke(c, [(cx + r * 0.7, cy + r * 0.7), (cx + r * 1.6, cy + r * 1.6)], r * 0.32, with_alpha(INK, 220))
    stroke(c, [(cx + r * 0.7, cy + r * 0.7), (cx + r * 1.6, cy + r * 1.6)], r * 0.2, with_alpha(WOOD, 230))
    c.fill([ellipse(cx, cy, r + 12)], INK)
    c.fill([ellipse(cx, cy, r + 6)], BRASS)
    c.fill([ellipse(cx, cy, r)], Radial((cx - r * 0.3, cy - r * 0.3), r * 1.6, [(120, 150, 200, 200), (40, 56, 100, 220)]))
    vignette(c, w, h, 0.6)


def rooftops(c, w, h, look):
    """The sky above the town's roofs: moon and stars, drifting clouds, chimneys along the bottom edge."""
    seed = seed_of(look)
    sky(c, w, h, h, seed, moon=(0.78, 0.1))
    for k, y in enumerate((0.22, 0.45, 0.66)):
        clouds(c, w, h * y, seed + k, alpha=40)
    rnd = Random(seed)
    x = -w * 0.05
    while x < w:
        bw, bh = rnd.uniform(0.14, 0.26) * w, rnd.uniform(0.06, 0.14) * h
        top = h - bh
        c.fill([[(x, h), (x, top), (x + bw * 0.5, top - bh * 0.35), (x + bw, top), (x + bw, h)]], (20, 24, 48))
        if rnd.random() < 0.6:
            c.fill([rect(x + bw * 0.66, top - bh * 0.5, bw * 0.12, bh * 0.5)], (20, 24, 48))
        if rnd.random() < 0.5:
            c.fill([rect(x + bw * 0.3, top + bh * 0.3, bw * 0.16, bh * 0.2)], LAMP)
        x += bw * 0.92
    vignette(c, w, h, 0.4)


def tower_shaft(c, w, h, look):
    """The gap between two tall towers at night, seen from inside it: sky and moon between far chimney
    stacks, rows of lit windows on the towers beyond, mist at the bottom."""
    seed = seed_of(look)
    sky(c, w, h, h, seed, moon=(0.62, 0.14))
    rnd = Random(seed)
    for k, (x0, x1, top) in enumerate(((0.08, 0.36, 0.3), (0.6, 0.9, 0.22), (0.32, 0.62, 0.5))):
        colour = shade((44, 40, 66), -0.1 * k)
        c.fill([rect(w * x0, h * top, w * (x1 - x0), h * (1 - top))], colour)
        c.fill([rect(w * x0 - 6, h * top - 10, w * (x1 - x0) + 12, 14)], shade(colour, -0.25))
        rows = int((1 - top) * h / 70)
        for r in range(rows):
            for col in range(3):
                if rnd.random() < 0.45:
                    x = w * x0 + w * (x1 - x0) * (0.16 + col * 0.3)
                    y = h * top + 30 + r * 70
                    c.fill([rect(x, y, w * (x1 - x0) * 0.12, 30)], with_alpha(LAMP, rnd.uniform(120, 230)))
    for k, y in enumerate((0.3, 0.55)):
        clouds(c, w, h * y, seed + k, alpha=35)
    c.fill([rect(0, h * 0.82, w, h * 0.18)], Linear((0, h * 0.82), (0, h), [with_alpha(MIST, 0), with_alpha(MIST, 110)]))
    vignette(c, w, h, 0.45)


def interior(c, w, h, look):
    """A room for a look without a setting of its own."""
    seed = seed_of(look)
    wallpaper(c, w, 0, h * 0.64, (60, 64, 100), seed)
    window_frame(c, w * 0.34, h * 0.1, w * 0.32, h * 0.3)
    wainscot(c, w, h * 0.5, h * 0.66, WOOD)
    floorboards(c, w, h, h * 0.66, WOOD, seed)
    light_pool(c, w * 0.5, h * 0.5, w * 0.5, h * 0.3, 0.3)
    vignette(c, w, h, 0.5)


SETTINGS = [
    (r"title", title),
    (r"loading", loading),
    (r"rooftops|over the roofs", rooftops),
    (r"between (two )?(tall )?towers|tower shaft", tower_shaft),
    (r"porch|front door|doorstep|street", porch),
    (r"inside of (an? )?(old )?(travel )?trunk|trunk lining", trunk_inside),
    (r"attic|loft", attic),
    (r"cellar|basement|vault", cellar),
    (r"garden|\bwell\b|yard|outdoor|courtyard", garden),
    (r"\bhall\b|hallway|foyer|entrance", hall),
    (r"manor study|\blibrary\b", manor_study),
    (r"study|office|library|\broom\b", study),
]


def is_background(name, look, w, h):
    lower_name, lower_look = name.lower(), look.lower()
    if re.search(r"(^|_)bg$|background", lower_name) or lower_look.startswith("background"):
        return True
    return w >= 600 and h >= 1000 and re.search(r"frame|curtain|overlay|mask", lower_name + " " + lower_look) is None


def draw_background(c, w, h, name, look):
    text = (name + " " + look).lower()
    for pattern, drawer in SETTINGS:
        if re.search(pattern, text):
            drawer(c, w, h, text)
            return drawer.__name__
    interior(c, w, h, text)
    return "interior"
