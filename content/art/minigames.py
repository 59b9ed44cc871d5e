"""Drawings of the side missions: the jumping cat in its five poses, the draw-line map's elements, the
climbing cat in its three poses with the wall-run map's elements and health bar, and the chapter screen's
side-mission markers. Each drawer paints into a canvas of exactly the sprite's size."""

import math
import re

from kit import (AMBER, BRASS, BRASS_LIGHT, GOLD, INK, IRON, LAMP, LAMP_HOT, LEAF, MIST, MOON, NIGHT_DEEP,
                 NIGHT_LIGHT, NIGHT_MID, RED, STEEL, STONE, STONE_LIGHT, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Random, glow, part,
                 seed_of, sheen, stroke, weight)
from raster import Linear, Radial, shade, with_alpha
from shapes import ellipse, polygon, rect, rotate, rrect, star

FUR = (232, 150, 78)
FUR_DARK = (176, 96, 46)
FUR_LIGHT = (252, 222, 180)


def _eye(c, x, y, r, closed=False, wide=False, t=2.0):
    if closed:
        stroke(c, [(x - r, y), (x - r * 0.4, y - r * 0.7), (x + r * 0.4, y - r * 0.7), (x + r, y)], t, INK)
        return
    k = 1.25 if wide else 1.0
    c.fill([ellipse(x, y, r * k, r * 1.2 * k)], WHITE)
    c.fill([ellipse(x, y + r * 0.1, r * 0.62 * k, r * 0.9 * k)], INK)
    c.fill([ellipse(x - r * 0.25, y - r * 0.35, r * 0.25)], WHITE)


def jump_cat(c, w, h, look):
    """A round ginger cat; the pose word of the look sets squash, face and limbs."""
    pose = next((p for p in ("bounce", "laugh", "rise", "up") if re.search(r"\b" + p + r"\b", look)), "formal")
    t = max(2.0, weight(w, h))
    cx = w / 2
    sx, sy = {"bounce": (1.18, 0.8), "up": (0.92, 1.08), "rise": (0.9, 1.1)}.get(pose, (1.0, 1.0))
    body_cy = h * (0.66 if pose != "bounce" else 0.72)
    if pose == "rise":
        for k, dx in enumerate((-0.28, 0.0, 0.28)):
            stroke(c, [(cx + w * dx, h * 0.9), (cx + w * dx, h * (0.99 - 0.02 * k))], t, with_alpha(LAMP_HOT, 200))
        for k in range(5):
            a = k * 2 * math.pi / 5 + 0.3
            c.fill([star(cx + math.cos(a) * w * 0.42, h * 0.45 + math.sin(a) * h * 0.38, w * 0.05, w * 0.02)],
                   with_alpha(GOLD, 230))
    # Tail, body, paws.
    tail = [(cx + w * 0.22, body_cy + h * 0.1), (cx + w * 0.44, body_cy - h * 0.02), (cx + w * 0.46, body_cy - h * 0.2),
            (cx + w * 0.4, body_cy - h * 0.22), (cx + w * 0.36, body_cy - h * 0.06), (cx + w * 0.2, body_cy + h * 0.02)]
    part(c, tail, FUR, width=t)
    part(c, ellipse(cx, body_cy, w * 0.27 * sx, h * 0.22 * sy), FUR, width=t)
    part(c, ellipse(cx, body_cy + h * 0.04, w * 0.15 * sx, h * 0.14 * sy), FUR_LIGHT, width=0)
    arms_up = pose in ("up", "rise")
    for side in (-1, 1):
        if arms_up:
            arm = rotate(rrect(cx + side * w * 0.2 - w * 0.05, h * 0.18, w * 0.1, h * 0.26, w * 0.05),
                         side * 0.35, cx + side * w * 0.2, h * 0.42)
        else:
            arm = rrect(cx + side * w * 0.14 - w * 0.06, body_cy + h * 0.08 * sy, w * 0.12, h * 0.12, w * 0.05)
        part(c, arm, FUR_LIGHT, width=t)
        part(c, ellipse(cx + side * w * 0.14, body_cy + h * 0.2 * sy, w * 0.09, h * 0.05), FUR_LIGHT, width=t)
    # Head with ears.
    hy = body_cy - h * 0.26 * sy
    for side in (-1, 1):
        ear = [(cx + side * w * 0.1, hy - h * 0.12), (cx + side * w * 0.26, hy - h * 0.28), (cx + side * w * 0.27, hy - h * 0.04)]
        part(c, ear, FUR, width=t)
        c.fill([[(cx + side * w * 0.15, hy - h * 0.12), (cx + side * w * 0.23, hy - h * 0.22), (cx + side * w * 0.23, hy - h * 0.08)]],
               (236, 160, 150))
    part(c, ellipse(cx, hy, w * 0.26 * sx, h * 0.2 * (0.92 if pose == "bounce" else 1.0)), FUR, width=t)
    for k in (-1, 1):
        stroke(c, [(cx + k * w * 0.02, hy - h * 0.17), (cx + k * w * 0.05, hy - h * 0.1)], t * 0.8, FUR_DARK)
    laughing = pose == "laugh"
    for side in (-1, 1):
        _eye(c, cx + side * w * 0.1, hy - h * 0.02, w * 0.045, closed=laughing, wide=pose == "bounce", t=t)
    c.fill([polygon(cx, hy + h * 0.05, w * 0.025, 3, math.pi / 2)], (214, 110, 120))
    if laughing or pose == "rise":
        c.fill([ellipse(cx, hy + h * 0.11, w * 0.07, h * 0.05, 0, math.pi)], (150, 40, 60))
    else:
        stroke(c, [(cx - w * 0.05, hy + h * 0.09), (cx, hy + h * 0.11), (cx + w * 0.05, hy + h * 0.09)], t * 0.8, INK)
    for side in (-1, 1):
        for k in (-1, 1):
            stroke(c, [(cx + side * w * 0.12, hy + h * 0.07 + k * h * 0.015), (cx + side * w * 0.3, hy + h * 0.06 + k * h * 0.04)],
                   max(1.0, t * 0.5), with_alpha(WHITE, 200))


def chalk_line(c, w, h, look):
    """The drawn line: a glowing amber stroke with rounded ends (stretched by slicing)."""
    glow(c, w / 2, h / 2, w * 0.5, h * 0.5, LAMP, 0.35, rings=8)
    c.fill([rrect(1, h * 0.22, w - 2, h * 0.56, h * 0.28)], Linear((0, h * 0.22), (0, h * 0.78), [LAMP_HOT, AMBER]))
    c.fill([rrect(h * 0.3, h * 0.3, w - h * 0.6, h * 0.12, h * 0.06)], with_alpha(WHITE, 160))


def spring_pad(c, w, h, look):
    t = max(1.5, weight(w, h))
    part(c, rrect(0, 0, w, h * 0.34, h * 0.16), RED, width=t)
    sheen(c, rrect(w * 0.06, h * 0.06, w * 0.6, h * 0.08, h * 0.04), 110)
    coils = 6
    pts = [(w * (0.12 + 0.76 * k / (coils * 2)), h * (0.42 if k % 2 else 0.94)) for k in range(coils * 2 + 1)]
    stroke(c, pts, t * 1.2, STEEL)


def trampoline(c, w, h, look):
    t = max(1.5, weight(w, h))
    for x in (0.1, 0.9):
        stroke(c, [(w * x, h * 0.4), (w * (x - 0.04 if x < 0.5 else x + 0.04), h * 0.98)], t * 1.6, IRON)
    part(c, ellipse(w / 2, h * 0.36, w * 0.48, h * 0.28), (52, 60, 110), width=t)
    part(c, ellipse(w / 2, h * 0.32, w * 0.38, h * 0.16), (96, 112, 190), width=0)
    for k in range(7):
        x = w * (0.14 + k * 0.12)
        stroke(c, [(x, h * 0.16), (x, h * 0.2)], max(1.0, t * 0.6), GOLD)


def size_bubble(c, w, h, look):
    """A floating bubble with an arrow: up and green to grow, down and red to shrink."""
    t = max(1.5, weight(w, h))
    grow = "grow" in look
    colour = LEAF if grow else (200, 80, 90)
    r = min(w, h) * 0.44
    glow(c, w / 2, h / 2, r * 1.1, r * 1.1, colour, 0.4, rings=8)
    part(c, ellipse(w / 2, h / 2, r), with_alpha(colour, 220), width=t)
    tip, base = (h * 0.22, h * 0.7) if grow else (h * 0.78, h * 0.3)
    c.fill([[(w / 2, tip), (w * 0.3, (tip + base) / 2), (w * 0.7, (tip + base) / 2)]], WHITE)
    c.fill([rect(w * 0.44, min((tip + base) / 2, base), w * 0.12, abs(base - (tip + base) / 2))], WHITE)
    sheen(c, ellipse(w * 0.36, h * 0.32, r * 0.2, r * 0.12), 150)


def lever_switch(c, w, h, look):
    t = max(1.5, weight(w, h))
    part(c, rrect(w * 0.1, h * 0.6, w * 0.8, h * 0.34, h * 0.08), IRON, width=t)
    stroke(c, [(w * 0.5, h * 0.72), (w * 0.72, h * 0.16)], t * 2.2, STEEL)
    part(c, ellipse(w * 0.74, h * 0.14, w * 0.12), RED, width=t)
    sheen(c, ellipse(w * 0.71, h * 0.11, w * 0.04), 150)


def striped_barrier(c, w, h, look):
    t = max(1.5, weight(w, h))
    body = rrect(0, 0, w, h, h * 0.3)
    part(c, body, WHITE, width=t)
    step = h * 1.4
    x = -h
    while x < w:
        c.fill([[(x, h - t), (x + h * 0.7, t), (x + h * 0.7 + step * 0.5, t), (x + step * 0.5, h - t)]], RED)
        x += step
    sheen(c, rrect(t * 2, t * 1.5, w - t * 4, h * 0.14, h * 0.07), 90)


def brick_wall(c, w, h, look):
    c.fill([rect(0, 0, w, h)], shade(STONE, -0.1))
    rnd = Random(seed_of(look))
    rows = max(1, int(h / (w * 0.5)))
    bh = h / rows
    for r in range(rows):
        off = 0 if r % 2 else w * 0.5
        for k in range(-1, 2):
            x = off + k * w
            colour = shade((120, 58, 50), rnd.uniform(-0.15, 0.1))
            c.fill([rect(x + 1, r * bh + 1, w - 2, bh - 2)], colour)
    c.fill([rect(0, 0, w * 0.12, h)], with_alpha(NIGHT_DEEP, 90))


def windmill(c, w, h, look):
    t = max(1.5, weight(w, h))
    cx, cy = w / 2, h / 2
    for k in range(4):
        blade = [(cx, cy), (cx + w * 0.1, cy - h * 0.06), (cx + w * 0.46, cy - h * 0.1), (cx + w * 0.46, cy + h * 0.02)]
        part(c, rotate(blade, k * math.pi / 2, cx, cy), (WOOD_LIGHT, PAPER_LIKE)[k % 2], width=t)
    part(c, ellipse(cx, cy, w * 0.08), BRASS, width=t)
    sheen(c, ellipse(cx - w * 0.02, cy - h * 0.02, w * 0.025), 160)


PAPER_LIKE = (236, 226, 198)


def goal_ring(c, w, h, look):
    """The goal: a glowing moon ring the cat leaps into."""
    cx, cy = w / 2, h / 2
    glow(c, cx, cy, w * 0.5, h * 0.5, MOON, 0.5, rings=12)
    c.fill([ellipse(cx, cy, w * 0.42, h * 0.4)], Radial((cx, cy), w * 0.42, [with_alpha(LAMP_HOT, 40), with_alpha(MOON, 220)]),
           holes=[ellipse(cx, cy, w * 0.32, h * 0.3)])
    rnd = Random(seed_of(look))
    for _ in range(7):
        a = rnd.uniform(0, 2 * math.pi)
        c.fill([star(cx + math.cos(a) * w * 0.4, cy + math.sin(a) * h * 0.38, w * 0.05, w * 0.02)], GOLD)


def night_cloud(c, w, h, look):
    blobs = [ellipse(w * x, h * y, w * rx, h * ry)
             for x, y, rx, ry in ((0.3, 0.6, 0.26, 0.34), (0.5, 0.42, 0.24, 0.4), (0.72, 0.6, 0.24, 0.32), (0.5, 0.7, 0.44, 0.26))]
    c.fill(blobs, with_alpha(NIGHT_LIGHT, 170))
    c.fill([ellipse(w * 0.45, h * 0.36, w * 0.14, h * 0.12)], with_alpha(MIST, 90))


def run_cat(c, w, h, look):
    """The climbing cat seen from the side, its paws on a wall at the left edge and its head up; "run1" and
    "run2" swap the paws, "rotate" curls it into a spinning ball."""
    t = max(2.0, weight(w, h))
    cx, cy = w / 2, h / 2
    if re.search(r"\brotate\b", look):
        for k in range(3):
            a0 = k * 2 * math.pi / 3
            arc = [(cx + math.cos(a0 + i * 0.12) * w * 0.46, cy + math.sin(a0 + i * 0.12) * h * 0.46) for i in range(9)]
            stroke(c, arc, t * 0.9, with_alpha(LAMP_HOT, 170))
        part(c, ellipse(cx, cy, w * 0.36), FUR, width=t)
        swirl = [(cx + math.cos(i * 0.5) * w * (0.06 + i * 0.018), cy + math.sin(i * 0.5) * h * (0.06 + i * 0.018))
                 for i in range(16)]
        stroke(c, swirl, t * 0.8, FUR_DARK)
        for side in (-1, 1):
            ear = [(cx + side * w * 0.12, cy - h * 0.3), (cx + side * w * 0.24, cy - h * 0.44), (cx + side * w * 0.28, cy - h * 0.24)]
            part(c, ear, FUR, width=t)
        for side in (-1, 1):
            _eye(c, cx + side * w * 0.1, cy - h * 0.14, w * 0.04, closed=True, t=t)
        sheen(c, ellipse(cx - w * 0.14, cy - h * 0.16, w * 0.08, h * 0.05), 110)
        return
    second = re.search(r"\brun2\b", look) is not None
    # Tail hanging down, body upright against the wall on the left.
    tail = [(cx + w * 0.02, h * 0.72), (cx + w * 0.2, h * 0.84), (cx + w * 0.16, h * 0.98), (cx + w * 0.08, h * 0.96),
            (cx + w * 0.1, h * 0.86), (cx - w * 0.04, h * 0.78)]
    part(c, tail, FUR, width=t)
    part(c, ellipse(cx + w * 0.02, h * 0.58, w * 0.2, h * 0.25), FUR, width=t)
    part(c, ellipse(cx + w * 0.07, h * 0.6, w * 0.09, h * 0.16), FUR_LIGHT, width=0)
    for k in range(3):
        y = h * (0.5 + k * 0.1)
        stroke(c, [(cx - w * 0.1, y), (cx - w * 0.02, y + h * 0.02)], t * 0.7, FUR_DARK)
    # Paws on the wall: one high and one low, swapped in the second picture.
    high, low = (0.38, 0.7) if not second else (0.46, 0.78)
    for y, root in ((high, 0.5), (low, 0.66)):
        limb = [(cx - w * 0.02, h * root - h * 0.06), (w * 0.14, h * y - h * 0.06), (w * 0.14, h * y + h * 0.06),
                (cx - w * 0.02, h * root + h * 0.06)]
        part(c, limb, FUR, width=t)
        part(c, ellipse(w * 0.12, h * y, w * 0.07, h * 0.075), FUR_LIGHT, width=t)
        for k in (-1, 0, 1):
            stroke(c, [(w * 0.06, h * y + k * h * 0.03), (w * 0.09, h * y + k * h * 0.03)], max(1.0, t * 0.5), FUR_DARK)
    # Head near the top, looking up the wall.
    hy = h * 0.26
    for side in (-1, 1):
        ear = [(cx + side * w * 0.09, hy - h * 0.1), (cx + side * w * 0.2, hy - h * 0.25), (cx + side * w * 0.22, hy - h * 0.04)]
        part(c, ear, FUR, width=t)
        c.fill([[(cx + side * w * 0.12, hy - h * 0.1), (cx + side * w * 0.18, hy - h * 0.19), (cx + side * w * 0.18, hy - h * 0.07)]],
               (236, 160, 150))
    part(c, ellipse(cx, hy, w * 0.22, h * 0.17), FUR, width=t)
    for side in (-1, 1):
        _eye(c, cx + side * w * 0.08, hy - h * 0.03, w * 0.04, t=t)
    c.fill([polygon(cx, hy + h * 0.05, w * 0.022, 3, math.pi / 2)], (214, 110, 120))
    stroke(c, [(cx - w * 0.04, hy + h * 0.09), (cx, hy + h * 0.1), (cx + w * 0.04, hy + h * 0.09)], t * 0.7, INK)


def crow(c, w, h, look):
    """A black crow, wings spread, beak down: the foe that drops on the climber."""
    t = max(1.5, weight(w, h))
    cx, cy = w / 2, h * 0.52
    for side in (-1, 1):
        wing = [(cx, cy - h * 0.05), (cx + side * w * 0.22, cy - h * 0.32), (cx + side * w * 0.48, cy - h * 0.26),
                (cx + side * w * 0.38, cy - h * 0.1), (cx + side * w * 0.44, cy + h * 0.02), (cx + side * w * 0.2, cy + h * 0.06)]
        part(c, wing, (40, 40, 56), width=t)
        for k in range(3):
            fx = cx + side * w * (0.26 + k * 0.07)
            stroke(c, [(fx, cy - h * 0.2), (fx + side * w * 0.03, cy - h * 0.04)], max(1.0, t * 0.5), (86, 88, 118))
    part(c, ellipse(cx, cy + h * 0.08, w * 0.15, h * 0.24), (34, 34, 48), width=t)
    part(c, ellipse(cx, cy - h * 0.16, w * 0.11, h * 0.13), (34, 34, 48), width=t)
    beak = [(cx - w * 0.04, cy - h * 0.1), (cx + w * 0.04, cy - h * 0.1), (cx, cy + h * 0.04)]
    part(c, beak, AMBER, width=max(1.0, t * 0.6))
    for side in (-1, 1):
        c.fill([ellipse(cx + side * w * 0.05, cy - h * 0.19, w * 0.025)], LAMP)
        c.fill([ellipse(cx + side * w * 0.05, cy - h * 0.19, w * 0.011)], INK)


def spikes(c, w, h, look):
    """An iron bar bristling with spikes above and below, bolted across the climb."""
    t = max(1.5, weight(w, h))
    bar = rrect(0, h * 0.36, w, h * 0.28, h * 0.08)
    count = max(3, int(w / (h * 0.45)))
    step = w / count
    for k in range(count):
        x = k * step
        part(c, [(x + step * 0.12, h * 0.4), (x + step * 0.5, h * 0.02), (x + step * 0.88, h * 0.4)], STEEL, width=t)
        part(c, [(x + step * 0.12, h * 0.6), (x + step * 0.5, h * 0.98), (x + step * 0.88, h * 0.6)], STEEL, width=t)
    part(c, bar, IRON, width=t)
    for k in range(count):
        c.fill([ellipse((k + 0.5) * step, h / 2, h * 0.05)], STEEL)
    sheen(c, rrect(t * 2, h * 0.39, w - t * 4, h * 0.05, h * 0.02), 90)


def invincible_star(c, w, h, look):
    """The invincibility pickup: a gold star in a glowing bubble."""
    t = max(1.5, weight(w, h))
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.46
    glow(c, cx, cy, r * 1.05, r * 1.05, LAMP, 0.45, rings=10)
    c.fill([ellipse(cx, cy, r)], with_alpha(MIST, 90))
    stroke(c, ellipse(cx, cy, r) + [ellipse(cx, cy, r)[0]], max(1.0, t * 0.6), with_alpha(WHITE, 200))
    part(c, star(cx, cy + r * 0.04, r * 0.7, r * 0.32), GOLD, width=t)
    sheen(c, ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.18, r * 0.1), 170)


def shield_aura(c, w, h, look):
    """The invincibility overlay around the cat: a translucent golden aura with a bright rim."""
    cx, cy = w / 2, h / 2
    glow(c, cx, cy, w * 0.5, h * 0.5, GOLD, 0.55, rings=14)
    ring = ellipse(cx, cy, w * 0.46, h * 0.46)
    stroke(c, ring + [ring[0]], max(2.0, w * 0.02), with_alpha(LAMP_HOT, 210))
    rnd = Random(seed_of(look))
    for _ in range(6):
        a = rnd.uniform(0, 2 * math.pi)
        c.fill([star(cx + math.cos(a) * w * 0.42, cy + math.sin(a) * h * 0.42, w * 0.04, w * 0.016)], WHITE)


def tower_top(c, w, h, look):
    """The goal across the top of the climb: a slate roof ledge between the towers with a waving flag."""
    t = max(1.5, weight(w, h))
    glow(c, w / 2, h * 0.55, w * 0.5, h * 0.5, LAMP, 0.35, rings=10)
    part(c, rect(0, h * 0.62, w, h * 0.2), STONE_LIGHT, width=t)
    for k in range(int(w / 50) + 1):
        stroke(c, [(k * 50, h * 0.62), (k * 50 + 8, h * 0.82)], max(1.0, t * 0.5), with_alpha(INK, 120))
    part(c, rect(w * 0.03, h * 0.82, w * 0.94, h * 0.1), STONE, width=t)
    px = w / 2
    stroke(c, [(px, h * 0.62), (px, h * 0.04)], t * 1.4, WOOD_DARK)
    flag = [(px, h * 0.06)] + [(px + w * 0.2 * i / 8, h * (0.06 + 0.03 * math.sin(i * 0.9))) for i in range(1, 9)] + \
        [(px + w * 0.2 * i / 8, h * (0.3 + 0.03 * math.sin(i * 0.9))) for i in range(8, 0, -1)] + [(px, h * 0.3)]
    part(c, flag, RED, width=t)
    c.fill([star(px + w * 0.1, h * 0.18, h * 0.07, h * 0.03)], GOLD)


def health_bar(c, w, h, look):
    """The health bar's frame (dark) or its fill (red), a rounded bar meant for nine-slicing."""
    t = max(1.5, weight(w, h))
    r = h * 0.45
    if re.search(r"\bfill\b", look):
        part(c, rrect(0, 0, w, h, r), (214, 62, 70), width=0, amount=0.3)
        sheen(c, rrect(r * 0.6, h * 0.16, w - r * 1.2, h * 0.2, h * 0.1), 120)
        return
    part(c, rrect(0, 0, w, h, r), NIGHT_DEEP, width=t, ink=BRASS)
    c.fill([rrect(t * 1.5, t * 1.5, w - t * 3, h - t * 3, r * 0.8)], with_alpha(INK, 200))


def mission_marker(c, w, h, look):
    """A side-mission badge on the chapter map: a brass ring holding the game's emblem."""
    t = max(1.5, weight(w, h))
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.46
    part(c, ellipse(cx, cy, r), BRASS, width=t)
    part(c, ellipse(cx, cy, r * 0.82), NIGHT_MID, width=t * 0.6)
    if "wall" in look:
        for x in (0.3, 0.7):
            c.fill([rect(w * x - w * 0.05, h * 0.22, w * 0.1, h * 0.56)], shade((120, 58, 50), -0.1))
        c.fill([ellipse(cx - w * 0.12, cy, w * 0.08)], FUR)
    else:
        stroke(c, [(w * 0.26, h * 0.7), (w * 0.74, h * 0.62)], t * 1.6, LAMP)
        c.fill([ellipse(cx, h * 0.42, w * 0.1)], FUR)
        for side in (-1, 1):
            c.fill([[(cx + side * w * 0.04, h * 0.36), (cx + side * w * 0.1, h * 0.26), (cx + side * w * 0.1, h * 0.38)]], FUR)
    sheen(c, ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.2, r * 0.1), 120)


# Patterns tried before the demo's other drawings: the first that matches the name or look wins.
DRAWERS = [
    (r"^jump cat|\bjump cat\b", jump_cat),
    (r"chalk line|drawn line", chalk_line),
    (r"spring pad|coil spring", spring_pad),
    (r"trampoline", trampoline),
    (r"size bubble", size_bubble),
    (r"lever switch", lever_switch),
    (r"striped barrier", striped_barrier),
    (r"brick (wall|column)", brick_wall),
    (r"windmill", windmill),
    (r"moon ring|goal ring", goal_ring),
    (r"night cloud", night_cloud),
    (r"mission marker", mission_marker),
    (r"\brun cat\b", run_cat),
    (r"\bcrow\b", crow),
    (r"\bspikes?\b", spikes),
    (r"invincib", invincible_star),
    (r"\bshield\b|\baura\b", shield_aura),
    (r"tower top", tower_top),
    (r"^hp (back|fill)|health bar", health_bar),
]
