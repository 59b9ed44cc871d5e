"""Drawings of the demo's objects. Each drawer paints into a canvas of exactly the sprite's size and
scales with it: draw(c, w, h, look) where look is the request's lower-case name and look text."""

import math
import re

from kit import (AMBER, BRASS, BRASS_LIGHT, CLOTH_BEIGE, CLOTH_BLUE, GOLD, GREEN, GREEN_DARK, HAIR_DARK,
                 HAIR_GREY, INK, IRON, LAMP, LAMP_HOT, LEAF, MIST, MOON, NIGHT_DEEP, NIGHT_LIGHT, NIGHT_MID,
                 PAPER, PAPER_SHADE, RED, SKIN, SKIN_SHADE, STEEL, STONE, STONE_LIGHT, WALNUT, WAX, WHITE,
                 WINE, WOOD, WOOD_DARK, WOOD_LIGHT, Random, centred_lettering, glow, grain, part, seed_of,
                 shadow, sheen, stroke, weight)
from guide_art import guide_bubble, guide_hand, guide_hole_frame
from minigames import DRAWERS as MINIGAME_DRAWERS
from raster import Linear, Radial, mix, shade, with_alpha
from shapes import bezier, ellipse, inset, line, polygon, quad, rect, rotate, rrect, star
from widgets import DRAWERS as WIDGET_DRAWERS

COLOUR_WORDS = [
    ("red", RED), ("crimson", RED), ("wine", WINE), ("blue", CLOTH_BLUE), ("navy", NIGHT_MID),
    ("green", GREEN), ("brass", BRASS), ("gold", GOLD), ("silver", STEEL), ("steel", STEEL), ("iron", IRON),
    ("black", (44, 40, 56)), ("white", WHITE), ("paper", PAPER), ("stone", STONE), ("grey", STONE_LIGHT),
    ("gray", STONE_LIGHT), ("walnut", WALNUT), ("oak", WOOD_LIGHT), ("wood", WOOD), ("brown", WOOD),
    ("copper", (184, 104, 64)), ("mahogany", (110, 50, 40)), ("purple", (96, 64, 128)), ("yellow", (230, 196, 84)), ("pink", (214, 140, 150)),
]


def colour_in(look, default):
    """The colour of the earliest colour word of the look, else the default."""
    best = None
    for word, colour in COLOUR_WORDS:
        match = re.search(r"\b" + word, look)
        if match and (best is None or match.start() < best[0]):
            best = (match.start(), colour)
    return best[1] if best else default


def body_colour(look, default):
    """colour_in for a body of wood or cloth: metal fittings and papers on it do not colour it."""
    return colour_in(re.sub(r"brass|iron|gold|steel|silver|copper|paper|note|white gloves", "", look), default)


def _lw(w, h):
    return weight(w, h)


# --- doors, windows and fixtures ------------------------------------------------------------------

def door(c, w, h, look):
    t = _lw(w, h)
    wood = body_colour(look, WOOD)
    part(c, rect(0, 0, w, h), WOOD_DARK, width=t, amount=0.15)
    m = w * 0.08
    arch = "arch" in look or "manor" in look or "front" in look
    body = rect(m, m, w - 2 * m, h - m)
    if arch:
        body = ellipse(w / 2, m + (w / 2 - m), w / 2 - m, w / 2 - m, math.pi, 2 * math.pi) + [(w - m, h), (m, h)]
    if re.search(r"\bopen\b|ajar|burst", look):
        door_opening(c, w, h, body, wood, t, look)
        return
    part(c, body, wood, width=t)
    grain(c, m, m, w - 2 * m, h - m, WOOD_DARK, 10, seed_of(look), alpha=50, width=max(1, t * 0.4))
    pw = (w - 2 * m) * 0.34
    for px in (w * 0.5 - pw - w * 0.04, w * 0.54):
        for py, ph in ((h * 0.2, h * 0.3), (h * 0.56, h * 0.32)):
            part(c, rrect(px, py, pw, ph, t * 2), shade(wood, -0.22), width=t * 0.8, amount=-0.2)
            sheen(c, rect(px + t, py + t, pw - 2 * t, t), 40)
    kx, ky = w * 0.82, h * 0.54
    part(c, ellipse(kx, ky, w * 0.045), BRASS, width=t * 0.8)
    sheen(c, ellipse(kx - w * 0.012, ky - w * 0.012, w * 0.015), 120)
    if "lock" in look:
        padlock(c, kx - w * 0.09, ky + h * 0.02, w * 0.18, w * 0.22, t)


def door_opening(c, w, h, body, wood, t, look):
    """The doorway with its door swung inward: a lit room beyond, the leaf seen edge-on at the hinge side,
    light falling out over the threshold."""
    dark = (40, 28, 30) if "warm" in look or "lamp" in look or "light" in look else NIGHT_DEEP
    c.fill([body], INK)
    inside = inset(body, t)
    c.fill([inside], Linear((0, 0), (0, h), [shade(dark, 0.25), dark, shade(dark, 0.4)]))
    xs = [p[0] for p in inside]
    x0, x1 = min(xs), max(xs)
    top = min(p[1] for p in inside)
    # The room beyond: a lit wall, a floor line and the warm glow of a lamp.
    glow(c, (x0 + x1) / 2 + w * 0.06, h * 0.42, (x1 - x0) * 0.5, h * 0.34, LAMP, 0.55, rings=14)
    c.fill([rect(x0, h * 0.78, x1 - x0, h - h * 0.78)], with_alpha(WOOD, 150))
    stroke(c, [(x0, h * 0.78), (x1, h * 0.78)], max(1.0, t * 0.6), with_alpha(INK, 160))
    # The leaf, swung in on its hinges: a narrow panel in perspective along the left jamb.
    leaf_w = (x1 - x0) * 0.24
    leaf = [(x0, top + h * 0.02), (x0 + leaf_w, top + h * 0.09), (x0 + leaf_w, h * 0.9), (x0, h - t)]
    part(c, leaf, shade(wood, -0.1), width=t, amount=0.2)
    stroke(c, [(x0 + leaf_w * 0.55, top + h * 0.1), (x0 + leaf_w * 0.55, h * 0.86)], max(1.0, t * 0.5),
           with_alpha(INK, 110))
    # Light spilling out across the threshold.
    c.fill([[(x0 + leaf_w, h * 0.96), (x1, h * 0.96), (x1 + w * 0.04, h), (x0 + leaf_w - w * 0.04, h)]],
           with_alpha(LAMP, 90))


def plank_door(c, w, h, look):
    """A plank door that fills a round-topped stone arch to its floor: the sprite's width is the opening,
    the door's foot a worn stone sill on the floor line with its shadow on the flagstones below it (the
    lowest 4% of the sprite), two strap hinges and a heavy bolt, moonlight leaking between the planks."""
    t = _lw(w, h)
    wood = shade(body_colour(look, WOOD), -0.3)
    floor = h * 0.96
    r = w / 2
    c.fill([[(0, floor), (w, floor), (w * 0.94, h), (w * 0.06, h)]], with_alpha(NIGHT_DEEP, 120))
    body = ellipse(r, r, r, r, math.pi, 2 * math.pi) + [(w, floor), (0, floor)]
    c.fill([body], INK)
    inside = inset(body, t)
    c.fill([inside], Linear((0, 0), (0, floor), [shade(wood, 0.1), wood, shade(wood, -0.35)]))
    planks = 5
    for k in range(1, planks):
        x = w * k / planks
        stroke(c, [(x, _arch_y(x, r) + t), (x, floor - t)], max(1.2, t * 0.6), with_alpha(INK, 170))
        stroke(c, [(x + t * 0.6, _arch_y(x, r) + t * 3), (x + t * 0.6, floor - t * 3)], 1.0, with_alpha(MOON, 90))
    grain(c, t, r * 0.3, w - 2 * t, floor - r * 0.3, WOOD_DARK, 14, seed_of(look), alpha=45, width=max(1, t * 0.4))
    for y in (h * 0.3, h * 0.74):
        strap = rrect(t, y, w * 0.82, h * 0.035, h * 0.012)
        part(c, strap, IRON, width=t * 0.7, amount=0.2)
        for x in (w * 0.12, w * 0.3, w * 0.5, w * 0.7):
            c.fill([ellipse(x, y + h * 0.0175, t * 0.9)], STEEL)
    by = h * 0.53
    part(c, rrect(w * 0.55, by - h * 0.012, w * 0.36, h * 0.024, h * 0.01), IRON, width=t * 0.6, amount=0.2)
    part(c, rrect(w * 0.8, by - h * 0.03, w * 0.1, h * 0.06, t), IRON, width=t * 0.6, amount=0.2)
    part(c, ellipse(w * 0.62, by + h * 0.03, w * 0.035), IRON, width=t * 0.6)
    sheen(c, rect(w * 0.56, by - h * 0.01, w * 0.3, h * 0.005), 70)
    # The sill: a worn stone step across the foot of the opening.
    part(c, rect(0, floor - h * 0.03, w, h * 0.03), STONE, width=t * 0.7, amount=0.25)
    c.fill([rect(t, floor - h * 0.03 + t, w - 2 * t, h * 0.006)], with_alpha(STONE_LIGHT, 120))


def _arch_y(x, r):
    """The top of a round arch of radius r over a width of 2r, at x."""
    return r - math.sqrt(max(0.0, r * r - (x - r) ** 2))


def padlock(c, x, y, w, h, t):
    stroke(c, ellipse(x + w / 2, y + h * 0.35, w * 0.3, h * 0.3, math.pi, 2 * math.pi), t * 1.6, INK)
    stroke(c, ellipse(x + w / 2, y + h * 0.35, w * 0.3, h * 0.3, math.pi, 2 * math.pi), t * 0.7, STEEL)
    part(c, rrect(x, y + h * 0.35, w, h * 0.65, t * 1.5), BRASS, width=t * 0.8)
    c.fill([ellipse(x + w / 2, y + h * 0.6, w * 0.09)], INK)
    c.fill([rect(x + w / 2 - w * 0.035, y + h * 0.6, w * 0.07, h * 0.2)], INK)


def knocker(c, w, h, look):
    t = _lw(w, h)
    cx = w / 2
    part(c, rrect(w * 0.22, h * 0.02, w * 0.56, h * 0.36, w * 0.2), BRASS, width=t)
    c.fill([ellipse(cx - w * 0.1, h * 0.16, w * 0.04)], INK)
    c.fill([ellipse(cx + w * 0.1, h * 0.16, w * 0.04)], INK)
    stroke(c, quad((cx - w * 0.12, h * 0.28), (cx, h * 0.33), (cx + w * 0.12, h * 0.28)), t * 0.7)
    ring = ellipse(cx, h * 0.63, w * 0.38, h * 0.32)
    c.fill([ring], INK, holes=[inset(ring, w * 0.16)])
    c.fill([inset(ring, t)], Linear((0, h * 0.3), (0, h), [BRASS_LIGHT, BRASS, shade(BRASS, -0.4)]),
           holes=[inset(ring, w * 0.16 - t)])
    part(c, ellipse(cx, h * 0.33, w * 0.08), BRASS, width=t * 0.7)


def doormat(c, w, h, look):
    t = _lw(w, h)
    colour = colour_in(look, (138, 86, 54))
    shadow(c, w / 2, h * 0.6, w * 0.5, h * 0.45)
    part(c, rrect(w * 0.02, h * 0.1, w * 0.96, h * 0.8, h * 0.12), colour, width=t, amount=0.15)
    part(c, rrect(w * 0.1, h * 0.24, w * 0.8, h * 0.52, h * 0.08), shade(colour, -0.2), width=t * 0.6, amount=0)
    rnd = Random(seed_of(look))
    for i in range(int(w / 9)):
        x = w * 0.05 + i * 9 + rnd.uniform(-1, 1)
        stroke(c, [(x, h * 0.13), (x + 2, h * 0.87)], 1.2, with_alpha(shade(colour, 0.3), 60))
    if "welcome" in look:
        centred_lettering(c, "WELCOME", w / 2, h / 2, min(h * 0.3, w * 0.7 / 6.2), shade(colour, 0.45), max(1.5, h * 0.04))
    if "lift" in look or "flip" in look or "corner" in look:
        part(c, [(w * 0.72, h * 0.1), (w * 0.98, h * 0.9), (w * 0.84, h * 0.02)], shade(colour, -0.25), width=t)


def window(c, w, h, look):
    t = _lw(w, h)
    part(c, rect(0, 0, w, h), WOOD_DARK, width=t, amount=0.1)
    glass = rect(w * 0.1, h * 0.08, w * 0.8, h * 0.84)
    c.fill([glass], Linear((0, h * 0.08), (0, h), [NIGHT_DEEP, NIGHT_MID]))
    glow(c, w * 0.65, h * 0.3, w * 0.18, w * 0.18, (236, 232, 204), 0.8, rings=10)
    stroke(c, [(w / 2, h * 0.08), (w / 2, h * 0.92)], t * 1.4, WOOD_DARK)
    stroke(c, [(w * 0.1, h * 0.5), (w * 0.9, h * 0.5)], t * 1.4, WOOD_DARK)
    sheen(c, [(w * 0.14, h * 0.12), (w * 0.3, h * 0.12), (w * 0.16, h * 0.4)], 40)


def lamp(c, w, h, look):
    t = _lw(w, h)
    cx = w / 2
    if "desk" in look or "table" in look or "oil" in look:
        glow(c, cx, h * 0.4, w * 0.5, h * 0.42, LAMP, 0.6)
        part(c, ellipse(cx, h * 0.9, w * 0.3, h * 0.07), BRASS, width=t)
        part(c, rect(cx - w * 0.04, h * 0.5, w * 0.08, h * 0.38), BRASS, width=t)
        part(c, [(cx - w * 0.22, h * 0.16), (cx + w * 0.22, h * 0.16), (cx + w * 0.4, h * 0.52), (cx - w * 0.4, h * 0.52)],
             (46, 96, 74), width=t)
        return
    unlit = re.search(r"unlit|\boff\b|dark glass", look) is not None
    if not unlit:
        glow(c, cx, h * 0.42, w * 0.5, h * 0.4, LAMP, 0.7 if "bright" in look or "on" in look.split() else 0.55)
    stroke(c, [(cx, 0), (cx, h * 0.12)], t * 1.6, IRON)
    part(c, [(cx - w * 0.3, h * 0.2), (cx + w * 0.3, h * 0.2), (cx + w * 0.16, h * 0.12), (cx - w * 0.16, h * 0.12)],
         IRON, width=t)
    body = [(cx - w * 0.26, h * 0.2), (cx + w * 0.26, h * 0.2), (cx + w * 0.2, h * 0.66), (cx - w * 0.2, h * 0.66)]
    c.fill([body], INK)
    if unlit:
        c.fill([inset(body, t)], Linear((0, h * 0.2), (0, h * 0.66), [(70, 84, 110), (34, 40, 62)]))
        sheen(c, [(cx - w * 0.2, h * 0.24), (cx - w * 0.1, h * 0.24), (cx - w * 0.16, h * 0.5)], 50)
    else:
        c.fill([inset(body, t)], Radial((cx, h * 0.42), w * 0.3, [LAMP_HOT, LAMP, AMBER]))
    stroke(c, [(cx, h * 0.2), (cx, h * 0.66)], t * 0.8, IRON)
    if not unlit:
        part(c, ellipse(cx, h * 0.44, w * 0.06, h * 0.07), WHITE, width=0)
    part(c, [(cx - w * 0.24, h * 0.66), (cx + w * 0.24, h * 0.66), (cx + w * 0.1, h * 0.74), (cx - w * 0.1, h * 0.74)],
         IRON, width=t)
    stroke(c, [(cx, h * 0.74), (cx, h * 0.98)], t * 1.8, IRON)


def candle(c, w, h, look):
    t = _lw(w, h)
    count = 3 if ("candelabra" in look or "candles" in look or "three" in look) and w > h * 0.5 else 1
    lit_flame = "unlit" not in look and "out" not in look.split()
    if count == 3:
        base_y = h * 0.92
        part(c, ellipse(w / 2, base_y, w * 0.22, h * 0.05), BRASS, width=t)
        part(c, rect(w / 2 - w * 0.03, h * 0.56, w * 0.06, base_y - h * 0.56), BRASS, width=t)
        stroke(c, quad((w * 0.18, h * 0.5), (w / 2, h * 0.72), (w * 0.82, h * 0.5)), t * 2.2, INK)
        stroke(c, quad((w * 0.18, h * 0.5), (w / 2, h * 0.72), (w * 0.82, h * 0.5)), t * 0.9, BRASS)
        spots = [(w * 0.18, h * 0.5, 0.9), (w / 2, h * 0.42, 1.0), (w * 0.82, h * 0.5, 0.9)]
    else:
        part(c, ellipse(w / 2, h * 0.93, w * 0.42, h * 0.05), BRASS, width=t)
        spots = [(w / 2, h * 0.9, 1.0)]
    for x, base, k in spots:
        cw = min(w * (0.12 if count == 3 else 0.36), h * 0.12)
        ch = (base - h * 0.22) * k if count == 1 else h * 0.18
        top = base - ch
        if lit_flame:
            glow(c, x, top - h * 0.06, w * 0.28 if count == 3 else w * 0.5, h * 0.12, LAMP, 0.5, rings=12)
        part(c, rect(x - cw / 2, top, cw, ch), WAX, width=t * 0.8, amount=0.2)
        c.fill([ellipse(x - cw * 0.2, top + ch * 0.1, cw * 0.12, ch * 0.08)], with_alpha(WHITE, 160))
        stroke(c, [(x, top), (x, top - h * 0.025)], max(1.2, t * 0.5), INK)
        if lit_flame:
            fh = h * 0.08 if count == 1 else h * 0.07
            fw = fh * 0.42
            flame = bezier((x, top - fh * 1.2 - h * 0.01), (x + fw * 1.3, top - fh * 0.3), (x + fw, top), (x, top)) + \
                bezier((x, top), (x - fw, top), (x - fw * 1.3, top - fh * 0.3), (x, top - fh * 1.2 - h * 0.01))
            c.fill([flame], Linear((0, top - fh), (0, top), [LAMP_HOT, LAMP, AMBER]))


def clock(c, w, h, look):
    t = _lw(w, h)
    if h > w * 1.6:
        grandfather_clock(c, w, h, look, t)
        return
    if "pocket" in look or "watch" in look:
        r = min(w, h * 0.8) * 0.44
        cx, cy = w / 2, h - r - t * 2
        stroke(c, ellipse(w / 2, cy - r - h * 0.06, r * 0.22), t * 1.2, BRASS)
        part(c, rect(w / 2 - r * 0.12, cy - r - h * 0.06, r * 0.24, h * 0.08), BRASS, width=t * 0.7)
        if "open" in look or "lid" in look:
            part(c, ellipse(cx - r * 0.9, cy - r * 0.35, r * 0.35, r * 0.8), shade(GOLD, -0.1), width=t)
        part(c, ellipse(cx, cy, r), GOLD, width=t)
        clock_face(c, cx, cy, r * 0.82, t, look)
        if "chain" in look:
            stroke(c, quad((w / 2 + r * 0.2, cy - r - h * 0.06), (w * 0.95, cy - r * 0.6), (w * 0.9, cy + r * 0.2)),
                   max(1.0, t * 0.8), BRASS)
        return
    r = min(w, h) * 0.46
    part(c, ellipse(w / 2, h / 2, r), WALNUT, width=t)
    clock_face(c, w / 2, h / 2, r * 0.84, t, look)


def clock_face(c, cx, cy, r, t, look):
    part(c, ellipse(cx, cy, r), PAPER, width=t * 0.8, amount=0.1)
    for i in range(12):
        a = i * math.pi / 6
        inner = r * (0.74 if i % 3 == 0 else 0.82)
        stroke(c, [(cx + math.cos(a) * inner, cy + math.sin(a) * inner), (cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9)],
               max(1.0, t * (0.8 if i % 3 == 0 else 0.45)))
    match = re.search(r"(\d{1,2})[:.](\d\d)", look)
    hours, minutes = (int(match.group(1)), int(match.group(2))) if match else (10, 10)
    ha = (hours % 12 + minutes / 60) * math.pi / 6 - math.pi / 2
    ma = minutes * math.pi / 30 - math.pi / 2
    stroke(c, [(cx, cy), (cx + math.cos(ha) * r * 0.48, cy + math.sin(ha) * r * 0.48)], max(1.4, t * 1.1))
    stroke(c, [(cx, cy), (cx + math.cos(ma) * r * 0.72, cy + math.sin(ma) * r * 0.72)], max(1.0, t * 0.7))
    c.fill([ellipse(cx, cy, max(1.5, t * 0.9))], BRASS)


def grandfather_clock(c, w, h, look, t):
    wood = body_colour(look, WALNUT)
    cx = w / 2
    shadow(c, cx, h * 0.985, w * 0.5, h * 0.02)
    hood = [(w * 0.06, h * 0.3), (w * 0.06, h * 0.1), (cx, h * 0.015), (w * 0.94, h * 0.1), (w * 0.94, h * 0.3)]
    part(c, hood, wood, width=t)
    part(c, rect(w * 0.16, h * 0.3, w * 0.68, h * 0.56), wood, width=t)
    part(c, rect(w * 0.04, h * 0.86, w * 0.92, h * 0.13), shade(wood, -0.1), width=t)
    r = w * 0.3
    clock_face(c, cx, h * 0.18, r, t, look)
    window_box = rrect(w * 0.3, h * 0.38, w * 0.4, h * 0.4, w * 0.2)
    part(c, window_box, NIGHT_DEEP, width=t, amount=0.1)
    if "empty" in look:
        sheen(c, [(w * 0.34, h * 0.42), (w * 0.42, h * 0.41), (w * 0.35, h * 0.6)], 30)
        grain(c, w * 0.18, h * 0.3, w * 0.64, h * 0.56, INK, 6, seed_of(look), alpha=40)
        c.fill([rect(w * 0.06, h * 0.3, w * 0.88, t * 1.5)], with_alpha(INK, 160))
        return
    swing = 0.12 if "left" in look else -0.12 if "right" in look else 0.0
    top = (cx, h * 0.39)
    bob = (cx + math.sin(swing) * h * 0.3, h * 0.39 + math.cos(swing) * h * 0.3)
    stroke(c, [top, bob], max(1.2, t * 0.6), BRASS)
    part(c, ellipse(bob[0], bob[1], w * 0.1), GOLD, width=t * 0.8)
    sheen(c, ellipse(bob[0] - w * 0.03, bob[1] - w * 0.03, w * 0.03), 120)
    grain(c, w * 0.18, h * 0.3, w * 0.64, h * 0.56, INK, 6, seed_of(look), alpha=40)
    c.fill([rect(w * 0.06, h * 0.3, w * 0.88, t * 1.5)], with_alpha(INK, 160))


# --- papers, letters and small things ------------------------------------------------------------

def letter(c, w, h, look):
    t = _lw(w, h)
    open_letter = "open" in look or "read" in look or "unfold" in look
    if open_letter:
        note(c, w, h, look)
        return
    rnd = Random(seed_of(look))
    body = rotate(rect(w * 0.04, h * 0.12, w * 0.92, h * 0.76), -0.05, w / 2, h / 2)
    shadow(c, w / 2, h * 0.86, w * 0.46, h * 0.1, 0.3)
    part(c, body, PAPER, width=t, amount=0.12)
    flap = rotate([(w * 0.04, h * 0.12), (w * 0.96, h * 0.12), (w / 2, h * 0.56)], -0.05, w / 2, h / 2)
    c.fill(line(flap + flap[:1], max(1.2, t * 0.7)), with_alpha(INK, 200))
    c.fill([flap], with_alpha(PAPER_SHADE, 120))
    sx, sy = rotate([(w / 2, h * 0.54)], -0.05, w / 2, h / 2)[0]
    seal = [(sx + math.cos(a) * (h * 0.11 + rnd.uniform(-1, 1) * h * 0.012),
             sy + math.sin(a) * (h * 0.11 + rnd.uniform(-1, 1) * h * 0.012)) for a in [i * math.pi / 9 for i in range(18)]]
    part(c, seal, RED, width=t * 0.8)
    c.fill([star(sx, sy, h * 0.05, h * 0.022)], shade(RED, -0.35))


def note(c, w, h, look):
    t = _lw(w, h)
    rnd = Random(seed_of(look))
    tilt = rnd.uniform(-0.05, 0.05)
    paper = PAPER if "old" not in look and "map" not in look else (226, 206, 160)
    body = rotate([(w * 0.06, h * 0.04), (w * 0.92, h * 0.06), (w * 0.94, h * 0.95), (w * 0.05, h * 0.93)], tilt, w / 2, h / 2)
    part(c, body, paper, width=t, amount=0.12)
    if "map" in look:
        if "torn" in look:
            jag = [(w * (0.94 - 0.88 * k / 9), h * (0.95 if k % 2 else 0.86) - h * 0.5 * (k / 9) ** 2) for k in range(10)]
            body = [(w * 0.06, h * 0.04), (w * 0.94, h * 0.06)] + jag
            part(c, rotate(body, tilt, w / 2, h / 2), paper, width=t, amount=0.12)
        route = bezier((w * 0.14, h * 0.7), (w * 0.35, h * 0.2), (w * 0.55, h * 0.75), (w * 0.8, h * 0.2), steps=14)
        for x, y in rotate(route, tilt, w / 2, h / 2)[::2]:
            c.fill([ellipse(x, y, max(1.0, t * 0.5))], with_alpha(WOOD, 220))
        x, y = rotate([(w * 0.8, h * 0.2)], tilt, w / 2, h / 2)[0]
        stroke(c, [(x - w * 0.05, y - w * 0.05), (x + w * 0.05, y + w * 0.05)], t, RED)
        stroke(c, [(x + w * 0.05, y - w * 0.05), (x - w * 0.05, y + w * 0.05)], t, RED)
        if "compass" in look:
            cx, cy = rotate([(w * 0.2, h * 0.22)], tilt, w / 2, h / 2)[0]
            c.fill([star(cx, cy, min(w, h) * 0.16, min(w, h) * 0.04, 4)], with_alpha(NIGHT_MID, 200))
        return
    digits = re.search(r"\b(\d{2,4})\b", look)
    lines = 7 if h > w else 5
    for i in range(lines):
        y = h * 0.16 + i * h * 0.68 / lines
        length = w * rnd.uniform(0.45, 0.7)
        pts = [(w * 0.16 + k * length / 8, y + math.sin(k * 1.7 + i) * h * 0.006) for k in range(9)]
        stroke(c, rotate(pts, tilt, w / 2, h / 2), max(1.0, t * 0.45), with_alpha(NIGHT_MID, 200))
    if digits:
        centred_lettering(c, digits.group(1), w / 2, h * 0.78, min(h * 0.14, w * 0.6 / len(digits.group(1))), RED)


def photo(c, w, h, look):
    t = _lw(w, h)
    part(c, rect(w * 0.04, h * 0.04, w * 0.92, h * 0.92), WHITE, width=t, amount=0.1)
    inner = rect(w * 0.12, h * 0.1, w * 0.76, h * 0.68)
    c.fill([inner], Linear((0, h * 0.1), (0, h * 0.78), [(150, 130, 104), (96, 78, 60)]))
    figure_bust(c, w * 0.12, h * 0.16, w * 0.76, h * 0.62, look, t * 0.6, sepia=True)


def key(c, w, h, look):
    t = _lw(w, h)
    metal = colour_in(look, BRASS)
    metal = STEEL if metal == IRON else metal
    ratio = max(w, h) / max(1, min(w, h))
    if ratio >= 1.3:
        L, S = max(w, h), min(w, h)
        frame = (lambda x, y: (x, y)) if w >= h else (lambda x, y: (S - y, x))
    else:
        # A square box: the key lies on the diagonal.
        L = math.hypot(w, h) * 0.7
        S = L * 0.34
        cos, sin = math.cos(-math.pi / 4), math.sin(-math.pi / 4)

        def frame(x, y):
            x, y = x - L / 2, y - S / 2
            return (w / 2 + x * cos - y * sin, h / 2 + x * sin + y * cos)
    for contour, paint in _key_parts(L, S, t, metal, look):
        c.fill([[frame(x, y) for x, y in contour]], paint)


def _key_parts(L, S, t, metal, look):
    cy = S / 2
    r = S * 0.42
    parts = []
    bow = ellipse(r + t, cy, r)
    hole = ellipse(r + t, cy, r * 0.45)
    shaft = rect(r * 1.7, cy - S * 0.1, L - r * 1.7 - t, S * 0.2)
    bit = [(L * 0.72, cy), (L * 0.72, cy + S * 0.4), (L * 0.8, cy + S * 0.4), (L * 0.8, cy + S * 0.22),
           (L * 0.86, cy + S * 0.22), (L * 0.86, cy + S * 0.4), (L - t, cy + S * 0.4), (L - t, cy)]
    paint = Linear((0, 0), (0, S), [shade(metal, 0.35), metal, shade(metal, -0.35)])
    for shape in (bow, shaft, bit):
        parts.append((shape, INK))
    for shape in (inset(bow, t), inset(shaft, t), inset(bit, t)):
        parts.append((shape, paint))
    parts.append((hole, INK))
    return parts


def magnifier(c, w, h, look):
    t = _lw(w, h)
    r = min(w, h) * 0.3
    cx, cy = w * 0.4, h * 0.4
    a = math.atan2(h * 0.92 - cy, w * 0.92 - cx)
    hx, hy = cx + math.cos(a) * r, cy + math.sin(a) * r
    stroke(c, [(hx, hy), (w * 0.9, h * 0.9)], r * 0.36, INK)
    stroke(c, [(hx, hy), (w * 0.9, h * 0.9)], r * 0.36 - 2 * t, WOOD)
    stroke(c, [(hx + (w * 0.9 - hx) * 0.1, hy + (h * 0.9 - hy) * 0.1), (hx + (w * 0.9 - hx) * 0.2, hy + (h * 0.9 - hy) * 0.2)],
           r * 0.4, BRASS)
    c.fill([ellipse(cx, cy, r + t * 2.2)], INK)
    c.fill([ellipse(cx, cy, r + t * 1.2)], Linear((0, cy - r), (0, cy + r), [BRASS_LIGHT, BRASS, shade(BRASS, -0.4)]))
    c.fill([ellipse(cx, cy, r - t * 0.3)], INK)
    c.fill([ellipse(cx, cy, r - t * 1.2)], Radial((cx - r * 0.3, cy - r * 0.3), r * 1.5,
                                                   [(200, 220, 240, 230), (110, 140, 190, 200), (60, 80, 130, 220)]))
    c.fill([ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.22, r * 0.14)], with_alpha(WHITE, 170))


def coat_stand(c, w, h, look):
    t = _lw(w, h)
    cx = w / 2
    part(c, ellipse(cx, h * 0.95, w * 0.3, h * 0.03), WOOD_DARK, width=t)
    part(c, rect(cx - w * 0.035, h * 0.06, w * 0.07, h * 0.9), WOOD, width=t)
    for side in (-1, 1):
        stroke(c, quad((cx, h * 0.12), (cx + side * w * 0.2, h * 0.1), (cx + side * w * 0.26, h * 0.04)), t * 2.2)
        stroke(c, quad((cx, h * 0.12), (cx + side * w * 0.2, h * 0.1), (cx + side * w * 0.26, h * 0.04)), t * 0.9, WOOD_LIGHT)
    coat = colour_in(look, CLOTH_BEIGE)
    body = [(cx - w * 0.08, h * 0.12), (cx + w * 0.16, h * 0.13), (cx + w * 0.3, h * 0.6), (cx + w * 0.08, h * 0.66),
            (cx - w * 0.14, h * 0.63), (cx - w * 0.26, h * 0.58)]
    part(c, body, coat, width=t)
    stroke(c, [(cx + w * 0.02, h * 0.16), (cx - w * 0.02, h * 0.64)], max(1.0, t * 0.6), with_alpha(INK, 160))
    part(c, ellipse(cx - w * 0.2, h * 0.07, w * 0.22, h * 0.02), (70, 56, 50), width=t)
    part(c, rrect(cx - w * 0.34, h * 0.02, w * 0.28, h * 0.05, w * 0.05), (70, 56, 50), width=t)
    c.fill([rect(cx - w * 0.33, h * 0.055, w * 0.26, h * 0.01)], RED)


def desk(c, w, h, look):
    t = _lw(w, h)
    wood = body_colour(look, WOOD)
    shadow(c, w / 2, h * 0.97, w * 0.5, h * 0.04)
    part(c, rect(0, h * 0.02, w, h * 0.14), shade(wood, 0.1), width=t)
    part(c, rect(w * 0.03, h * 0.16, w * 0.34, h * 0.82), wood, width=t)
    part(c, rect(w * 0.63, h * 0.16, w * 0.34, h * 0.82), wood, width=t)
    part(c, rect(w * 0.37, h * 0.16, w * 0.26, h * 0.2), shade(wood, -0.1), width=t)
    c.fill([rect(w * 0.37 + t, h * 0.36, w * 0.26 - 2 * t, h * 0.6)], with_alpha(NIGHT_DEEP, 200))
    for x in (w * 0.03, w * 0.63):
        for i in range(3):
            y = h * 0.2 + i * h * 0.26
            part(c, rrect(x + w * 0.03, y, w * 0.28, h * 0.22, t), shade(wood, 0.06), width=t * 0.7, amount=0.15)
            part(c, rrect(x + w * 0.14, y + h * 0.09, w * 0.06, h * 0.035, t), BRASS, width=t * 0.5, amount=0)
    grain(c, 0, h * 0.03, w, h * 0.12, INK, 8, seed_of(look), length=0.9, alpha=30)


def drawer(c, w, h, look):
    t = _lw(w, h)
    wood = body_colour(look, WOOD)
    if "pulled open" in look:
        # Seen from above the desk: the drawer's box slid out, its floor and side walls above the front.
        front_h = h * 0.6
        box = [(w * 0.1, 0), (w * 0.9, 0), (w * 0.98, h - front_h), (w * 0.02, h - front_h)]
        part(c, box, shade(wood, -0.15), width=t, amount=0.1)
        floor = [(w * 0.16, h * 0.05), (w * 0.84, h * 0.05), (w * 0.9, h - front_h - t), (w * 0.1, h - front_h - t)]
        c.fill([floor], Linear((0, 0), (0, h - front_h), [(44, 28, 24), (70, 44, 32)]))
        grain(c, w * 0.16, h * 0.05, w * 0.68, h - front_h - h * 0.05, INK, 5, seed_of(look), alpha=40)
        glow(c, w / 2, (h - front_h) * 0.6, w * 0.3, (h - front_h) * 0.4, LAMP, 0.3, rings=8)
        drawer_front(c, 0, h - front_h, w, front_h, wood, t, look)
        return
    drawer_front(c, 0, 0, w, h, wood, t, look)


def drawer_front(c, x, y, w, h, wood, t, look):
    part(c, rrect(x, y, w, h, t * 2), wood, width=t)
    part(c, rrect(x + w * 0.06, y + h * 0.12, w * 0.88, h * 0.76, t * 2), shade(wood, 0.08), width=t * 0.7)
    part(c, rrect(x + w * 0.4, y + h * 0.36, w * 0.2, h * 0.2, t * 2), BRASS, width=t * 0.8, amount=0.2)
    if "lock" in look or "password" in look or "wheel" in look:
        c.fill([ellipse(x + w / 2, y + h * 0.72, h * 0.06)], INK)


def photo_case(c, w, h, look):
    """A small leather case for a photograph, brass clasp and keyhole; "open" raises its lid to show the
    velvet inside."""
    t = _lw(w, h)
    leather = shade(colour_in(look, (92, 40, 44)), -0.25)
    shadow(c, w / 2, h * 0.94, w * 0.48, h * 0.06)
    if "open" in look:
        # The lid leans back on its hinges; the velvet lining shows inside it and inside the case.
        lid = [(w * 0.1, h * 0.02), (w * 0.9, h * 0.02), (w * 0.96, h * 0.44), (w * 0.04, h * 0.44)]
        part(c, lid, shade(leather, 0.1), width=t)
        part(c, inset(lid, w * 0.06), (150, 36, 56), width=t * 0.6, amount=0.15)
        part(c, rrect(w * 0.04, h * 0.44, w * 0.92, h * 0.5, h * 0.08), leather, width=t)
        part(c, rrect(w * 0.1, h * 0.47, w * 0.8, h * 0.14, h * 0.04), (150, 36, 56), width=t * 0.6, amount=0)
        return
    part(c, rrect(w * 0.04, h * 0.1, w * 0.92, h * 0.82, h * 0.12), leather, width=t)
    stroke(c, [(w * 0.06, h * 0.42), (w * 0.94, h * 0.42)], max(1.0, t * 0.6), with_alpha(INK, 150))
    part(c, rrect(w * 0.42, h * 0.3, w * 0.16, h * 0.3, t), BRASS, width=t * 0.7, amount=0.2)
    c.fill([ellipse(w / 2, h * 0.42, min(w, h) * 0.04)], INK)
    c.fill([rect(w / 2 - min(w, h) * 0.015, h * 0.42, min(w, h) * 0.03, h * 0.1)], INK)
    sheen(c, rrect(w * 0.1, h * 0.16, w * 0.5, h * 0.08, h * 0.04), 40)


def light_glow(c, w, h, look):
    """A soft warm light, brightest at the centre and fading to nothing at the edges."""
    glow(c, w / 2, h / 2, w * 0.5, h * 0.5, LAMP, 0.75, rings=18)
    glow(c, w / 2, h / 2, w * 0.2, h * 0.2, LAMP_HOT, 0.6, rings=8)


def nothing(c, w, h, look):
    """A fully transparent picture (a mask's shape or an empty frame)."""


def winch_handle(c, w, h, look):
    """A well's crank handle seen from the side, its hub at the picture's centre so that the picture
    turns about the winch's axle: an iron arm to the rim and a wooden grip at its end."""
    t = _lw(w, h)
    cx, cy = w / 2, h / 2
    r = min(w, h) * 0.46
    metal = (132, 88, 64) if "rust" in look else shade(IRON, 0.25)
    stroke(c, [(cx, cy), (cx + r * 0.74, cy)], max(3.0, r * 0.3), INK)
    stroke(c, [(cx, cy), (cx + r * 0.74, cy)], max(1.5, r * 0.3 - 2 * t), metal)
    part(c, ellipse(cx + r * 0.76, cy, r * 0.24), WOOD, width=t)
    sheen(c, ellipse(cx + r * 0.7, cy - r * 0.08, r * 0.08), 120)
    part(c, ellipse(cx, cy, r * 0.26), shade(metal, -0.1), width=t)
    c.fill([ellipse(cx, cy, r * 0.09)], INK)


def bucket_on_rope(c, w, h, look):
    """A wooden bucket hanging at the bottom of a long rope (the rope runs up to the picture's top)."""
    t = _lw(w, h * 0.2)
    bh = min(h * 0.2, w * 0.9)
    top = h - bh
    stroke(c, [(w / 2, 0), (w / 2, top + bh * 0.1)], max(1.5, w * 0.05), PAPER_SHADE)
    stroke(c, ellipse(w / 2, top + bh * 0.22, w * 0.34, bh * 0.3, math.pi, 2 * math.pi), max(1.5, t * 0.8), IRON)
    body = [(w * 0.12, top + bh * 0.22), (w * 0.88, top + bh * 0.22), (w * 0.78, h - t), (w * 0.22, h - t)]
    part(c, body, WOOD, width=t)
    for y in (0.45, 0.78):
        stroke(c, [(w * (0.16 + 0.06 * y), top + bh * y), (w * (0.84 - 0.06 * y), top + bh * y)], max(1.0, t * 0.8), IRON)
    c.fill([ellipse(w / 2, top + bh * 0.24, w * 0.36, bh * 0.08)], with_alpha(NIGHT_DEEP, 200))




def bookcase(c, w, h, look):
    t = _lw(w, h)
    wood = colour_in(look, WALNUT)
    part(c, rect(0, 0, w, h), wood, width=t, amount=0.15)
    inner = (w * 0.06, h * 0.04, w * 0.88, h * 0.92)
    c.fill([rect(*inner)], Linear((0, 0), (0, h), [(40, 30, 34), (22, 18, 28)]))
    shelves = max(2, int(h / max(60.0, w * 0.3)))
    rnd = Random(seed_of(look))
    palette = [RED, CLOTH_BLUE, GREEN, (128, 92, 50), WINE, (70, 90, 70), (150, 120, 70)]
    for s in range(shelves):
        y1 = h * 0.04 + (s + 1) * h * 0.92 / shelves
        y0 = y1 - h * 0.92 / shelves
        x = w * 0.07
        while x < w * 0.9:
            bw = max(4.0, w * rnd.uniform(0.05, 0.09))
            if x + bw > w * 0.93:
                break
            bh = (y1 - y0) * rnd.uniform(0.62, 0.9)
            if rnd.random() < 0.1:
                x += bw
                continue
            col = rnd.choice(palette)
            part(c, rect(x, y1 - bh - t, bw, bh), col, width=max(1.0, t * 0.5), amount=0.2)
            c.fill([rect(x + bw * 0.2, y1 - bh * 0.8, bw * 0.6, max(1, bh * 0.05))], with_alpha(GOLD, 160))
            x += bw
        part(c, rect(w * 0.03, y1 - t, w * 0.94, t * 2.2), shade(wood, 0.1), width=max(1.0, t * 0.5), amount=0)


def book(c, w, h, look):
    t = _lw(w, h)
    colour = colour_in(look, WINE)
    if "open" in look:
        part(c, [(w * 0.04, h * 0.2), (w / 2, h * 0.28), (w * 0.96, h * 0.2), (w * 0.96, h * 0.86), (w / 2, h * 0.94),
                 (w * 0.04, h * 0.86)], colour, width=t)
        for side in (-1, 1):
            page = [(w / 2, h * 0.26), (w / 2 + side * w * 0.42, h * 0.16), (w / 2 + side * w * 0.42, h * 0.8), (w / 2, h * 0.88)]
            part(c, page, PAPER, width=t * 0.7, amount=0.1)
            for i in range(5):
                y = h * 0.32 + i * h * 0.1
                stroke(c, [(w / 2 + side * w * 0.08, y), (w / 2 + side * w * 0.36, y - h * 0.04)], max(1.0, t * 0.4),
                       with_alpha(NIGHT_MID, 170))
        return
    part(c, rrect(w * 0.12, h * 0.06, w * 0.8, h * 0.88, t * 2), PAPER, width=t, amount=0.1)
    part(c, rrect(w * 0.06, h * 0.04, w * 0.8, h * 0.88, t * 2), colour, width=t)
    part(c, rect(w * 0.06, h * 0.04, w * 0.14, h * 0.88), shade(colour, -0.2), width=t * 0.7, amount=0)
    part(c, rrect(w * 0.3, h * 0.3, w * 0.44, h * 0.2, t), GOLD, width=t * 0.6, amount=0.2)


def safe(c, w, h, look):
    t = _lw(w, h)
    iron = colour_in(re.sub(r"brass", "", look), IRON)
    iron = shade(iron, 0.15) if iron == (44, 40, 56) else iron
    opened = "open" in look
    x0 = w - min(w, h * 0.95) if opened else 0
    bw = w - x0
    part(c, rrect(x0, 0, bw, h * 0.94, t * 3), iron, width=t)
    for x in (x0 + bw * 0.1, x0 + bw * 0.9):
        part(c, rect(x - bw * 0.06, h * 0.92, bw * 0.12, h * 0.07), INK, width=0)
    if opened:
        c.fill([rrect(x0 + bw * 0.08, h * 0.07, bw * 0.84, h * 0.78, t * 2)], Linear((0, 0), (0, h), [(10, 10, 20), (30, 28, 40)]))
        part(c, rect(x0 + bw * 0.08, h * 0.5, bw * 0.84, t * 1.5), shade(iron, 0.1), width=0)
        for k in range(3):
            env = rotate(rect(x0 + bw * (0.2 + k * 0.06), h * (0.3 + k * 0.03), bw * 0.5, h * 0.16), -0.06 + k * 0.05,
                         x0 + bw * 0.45, h * 0.4)
            part(c, env, PAPER, width=max(1.0, t * 0.6), amount=0.1)
        stroke(c, [(x0 + bw * 0.3, h * 0.42), (x0 + bw * 0.75, h * 0.42)], max(1.5, t), RED)
        door_panel = [(x0 + bw * 0.08, h * 0.07), (x0 - w * 0.0 + t, h * 0.02), (t, h * 0.9), (x0 + bw * 0.08, h * 0.85)]
        part(c, door_panel, shade(iron, 0.12), width=t)
        return
    part(c, rrect(bw * 0.08, h * 0.07, bw * 0.84, h * 0.78, t * 2), shade(iron, 0.12), width=t * 0.8)
    r = min(w, h) * 0.18
    cx, cy = w * 0.42, h * 0.45
    part(c, ellipse(cx, cy, r), STEEL, width=t)
    for i in range(12):
        a = i * math.pi / 6
        stroke(c, [(cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.7), (cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9)],
               max(1.0, t * 0.4))
    part(c, ellipse(cx, cy, r * 0.3), BRASS, width=t * 0.6)
    part(c, rrect(w * 0.74, h * 0.3, w * 0.08, h * 0.3, t), BRASS, width=t * 0.7)
    part(c, ellipse(w * 0.78, h * 0.7, min(w, h) * 0.06), BRASS, width=t * 0.5)
    c.fill([ellipse(w * 0.78, h * 0.69, min(w, h) * 0.02)], INK)
    c.fill([rect(w * 0.78 - min(w, h) * 0.008, h * 0.69, min(w, h) * 0.016, min(w, h) * 0.04)], INK)


def flower_pot(c, w, h, look):
    t = _lw(w, h)
    pot = colour_in(look, (170, 90, 60))
    cx = w / 2
    rnd = Random(seed_of(look))
    for i in range(7):
        a = -math.pi / 2 + (i - 3) * 0.32
        tip = (cx + math.cos(a) * h * 0.45, h * 0.55 + math.sin(a) * h * 0.45)
        leafs = [(cx, h * 0.56), (tip[0] + w * 0.05, (tip[1] + h * 0.56) / 2), tip, (tip[0] - w * 0.05, (tip[1] + h * 0.56) / 2)]
        part(c, leafs, LEAF if i % 2 else GREEN, width=t * 0.8)
    for i in range(3):
        fx, fy = cx + (i - 1) * w * 0.24, h * (0.18 + 0.08 * (i % 2))
        petal = colour_in(look, rnd.choice([(214, 120, 140), (236, 206, 110), (230, 232, 240)]))
        for k in range(5):
            a = k * 2 * math.pi / 5
            part(c, ellipse(fx + math.cos(a) * w * 0.05, fy + math.sin(a) * w * 0.05, w * 0.055), petal, width=t * 0.6, amount=0.1)
        c.fill([ellipse(fx, fy, w * 0.035)], GOLD)
    body = [(w * 0.18, h * 0.58), (w * 0.82, h * 0.58), (w * 0.72, h * 0.98), (w * 0.28, h * 0.98)]
    part(c, body, pot, width=t)
    part(c, rrect(w * 0.12, h * 0.54, w * 0.76, h * 0.1, t), shade(pot, 0.1), width=t)
    if "key" in look or "hidden" in look:
        c.fill([ellipse(w * 0.3, h * 0.97, w * 0.1, h * 0.02)], with_alpha(BRASS, 200))


def well(c, w, h, look):
    t = _lw(w, h)
    cx = w / 2
    shadow(c, cx, h * 0.96, w * 0.48, h * 0.04)
    for x in (w * 0.14, w * 0.86):
        part(c, rect(x - w * 0.03, h * 0.12, w * 0.06, h * 0.5), WOOD, width=t)
    part(c, [(w * 0.02, h * 0.16), (cx, h * 0.02), (w * 0.98, h * 0.16), (w * 0.9, h * 0.2), (w * 0.1, h * 0.2)],
         (110, 60, 50), width=t)
    stroke(c, [(w * 0.14, h * 0.28), (w * 0.86, h * 0.28)], t * 2.2)
    stroke(c, [(w * 0.14, h * 0.28), (w * 0.86, h * 0.28)], t, WOOD_LIGHT)
    with_crank = "crank" in look and "missing" not in look and "no crank" not in look
    if "no bucket" not in look:
        bucket_y = h * 0.34 if with_crank and "raised" in look else h * 0.44
        stroke(c, [(cx, h * 0.28), (cx, bucket_y)], max(1.0, t * 0.5), PAPER_SHADE)
        part(c, [(cx - w * 0.07, bucket_y), (cx + w * 0.07, bucket_y), (cx + w * 0.055, bucket_y + h * 0.08),
                 (cx - w * 0.055, bucket_y + h * 0.08)], WOOD, width=t * 0.7)
    if with_crank:
        arm = [(w * 0.86, h * 0.28), (w * 0.97, h * 0.28), (w * 0.97, h * 0.36)]
        stroke(c, arm, t * 2.4, INK)
        stroke(c, arm, t, STEEL)
        part(c, rrect(w * 0.945, h * 0.34, w * 0.05, h * 0.07, t), WOOD, width=t * 0.6)
    part(c, ellipse(cx, h * 0.6, w * 0.46, h * 0.06), STONE, width=t)
    c.fill([ellipse(cx, h * 0.6, w * 0.38, h * 0.04)], NIGHT_DEEP)
    part(c, [(w * 0.04, h * 0.6), (w * 0.96, h * 0.6), (w * 0.96, h * 0.94), (w * 0.04, h * 0.94)], STONE, width=t)
    rnd = Random(seed_of(look))
    for row in range(4):
        y = h * 0.62 + row * h * 0.08
        offset = (row % 2) * w * 0.09
        x = w * 0.04 - offset
        while x < w * 0.96:
            bw = w * rnd.uniform(0.15, 0.2)
            x0, x1 = max(w * 0.05, x), min(w * 0.95, x + bw)
            if x1 - x0 > 4:
                part(c, rrect(x0 + 1, y + 1, x1 - x0 - 2, h * 0.08 - 2, t), shade(STONE, rnd.uniform(-0.15, 0.2)),
                     width=max(1.0, t * 0.6), amount=0.15)
            x += bw
    c.fill([ellipse(cx, h * 0.6, w * 0.46, h * 0.06)], with_alpha(NIGHT_DEEP, 0))


def medal(c, w, h, look):
    t = _lw(w, h)
    cx = w / 2
    ribbon = colour_in(re.sub(r"gold|silver|bronze", "", look), CLOTH_BLUE)
    part(c, [(cx - w * 0.3, 0), (cx - w * 0.06, 0), (cx + w * 0.1, h * 0.45), (cx - w * 0.1, h * 0.5)], ribbon, width=t)
    part(c, [(cx + w * 0.06, 0), (cx + w * 0.3, 0), (cx + w * 0.1, h * 0.5), (cx - w * 0.1, h * 0.45)], shade(ribbon, -0.15), width=t)
    c.fill([rect(cx - w * 0.18, 0, w * 0.04, h * 0.2)], with_alpha(RED, 200))
    r = min(w * 0.4, h * 0.3)
    cy = h - r - t * 2
    metal = (176, 180, 190) if "silver" in look else (166, 110, 60) if "bronze" in look else GOLD
    if "tarnish" in look:
        metal = shade(metal, -0.2)
    glow(c, cx, cy, r * 1.5, r * 1.5, LAMP, 0.35, rings=10)
    part(c, polygon(cx, cy, r, 16, 0), metal, width=t)
    part(c, ellipse(cx, cy, r * 0.72), shade(metal, 0.1), width=t * 0.6)
    part(c, star(cx, cy, r * 0.5, r * 0.22), shade(metal, -0.2), width=t * 0.6)
    sheen(c, ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.16), 130)


def chest(c, w, h, look):
    t = _lw(w, h)
    wood = body_colour(look, WOOD)
    if "lid open" in look or "lid raised" in look:
        # The lid stands up behind the box; the dark inside shows between them.
        part(c, rrect(w * 0.08, h * 0.0, w * 0.84, h * 0.3, h * 0.08), shade(wood, 0.08), width=t)
        part(c, rect(w * 0.06, h * 0.3, w * 0.88, h * 0.14), (40, 24, 26), width=t, amount=0)
        part(c, rect(w * 0.04, h * 0.42, w * 0.92, h * 0.54), wood, width=t)
        for x in (w * 0.14, w * 0.8):
            part(c, rect(x, h * 0.42, w * 0.06, h * 0.54), IRON, width=t * 0.6, amount=0.1)
        return
    part(c, rrect(w * 0.04, h * 0.1, w * 0.92, h * 0.36, h * 0.16), shade(wood, 0.08), width=t)
    part(c, rect(w * 0.04, h * 0.4, w * 0.92, h * 0.56), wood, width=t)
    for x in (w * 0.14, w * 0.8):
        part(c, rect(x, h * 0.1, w * 0.06, h * 0.86), IRON, width=t * 0.6, amount=0.1)
    part(c, rrect(w * 0.44, h * 0.36, w * 0.12, h * 0.18, t), BRASS, width=t * 0.7)
    c.fill([ellipse(w / 2, h * 0.44, min(w, h) * 0.025)], INK)


def bottle(c, w, h, look):
    t = _lw(w, h)
    glass = colour_in(look, (60, 110, 90))
    cx = w / 2
    body = [(cx - w * 0.12, h * 0.04), (cx + w * 0.12, h * 0.04), (cx + w * 0.12, h * 0.3), (cx + w * 0.4, h * 0.44),
            (cx + w * 0.4, h * 0.96), (cx - w * 0.4, h * 0.96), (cx - w * 0.4, h * 0.44), (cx - w * 0.12, h * 0.3)]
    part(c, body, glass, width=t)
    part(c, rect(cx - w * 0.13, h * 0.0, w * 0.26, h * 0.07), (150, 110, 70), width=t * 0.7)
    part(c, rect(cx - w * 0.3, h * 0.58, w * 0.6, h * 0.24), PAPER, width=t * 0.6, amount=0.1)
    sheen(c, rect(cx - w * 0.32, h * 0.46, w * 0.07, h * 0.44), 60)


def cup(c, w, h, look):
    t = _lw(w, h)
    colour = colour_in(look, WHITE)
    part(c, ellipse(w * 0.45, h * 0.9, w * 0.44, h * 0.08), colour, width=t)
    handle = ellipse(w * 0.8, h * 0.5, w * 0.14, h * 0.17, -math.pi / 2, math.pi / 2)
    stroke(c, handle, t * 2.6)
    stroke(c, handle, t * 0.9, colour)
    body = [(w * 0.1, h * 0.3), (w * 0.82, h * 0.3)] + bezier((w * 0.82, h * 0.3), (w * 0.8, h * 0.7), (w * 0.66, h * 0.86),
                                                               (w * 0.46, h * 0.86))[1:] + \
        bezier((w * 0.46, h * 0.86), (w * 0.24, h * 0.86), (w * 0.1, h * 0.7), (w * 0.1, h * 0.3))[1:-1]
    part(c, body, colour, width=t)
    part(c, ellipse(w * 0.46, h * 0.3, w * 0.36, h * 0.07), (110, 66, 40), width=t * 0.8, amount=0)
    stroke(c, [(w * 0.14, h * 0.48), (w * 0.78, h * 0.48)], max(1, t * 0.7), CLOTH_BLUE)


def ring_jewel(c, w, h, look):
    t = _lw(w, h)
    r = min(w, h) * 0.34
    cx, cy = w / 2, h * 0.58
    band = ellipse(cx, cy, r)
    c.fill([band], INK, holes=[ellipse(cx, cy, r * 0.72)])
    c.fill([inset(band, t * 0.6)], colour_in(look, GOLD), holes=[ellipse(cx, cy, r * 0.72 + t * 0.6)])
    gem = colour_in(look.replace("gold", ""), (120, 180, 230))
    part(c, polygon(cx, cy - r, r * 0.36, 6), gem, width=t * 0.7)
    sheen(c, ellipse(cx - r * 0.1, cy - r * 1.08, r * 0.08), 180)


def feather(c, w, h, look):
    t = _lw(w, h)
    body = bezier((w * 0.1, h * 0.95), (w * 0.1, h * 0.4), (w * 0.6, h * 0.05), (w * 0.92, h * 0.04)) + \
        bezier((w * 0.92, h * 0.04), (w * 0.8, h * 0.4), (w * 0.5, h * 0.8), (w * 0.1, h * 0.95))
    part(c, body, colour_in(look, WHITE), width=t)
    stroke(c, quad((w * 0.08, h * 0.98), (w * 0.4, h * 0.5), (w * 0.9, h * 0.06)), max(1.0, t * 0.6))


def spectacles(c, w, h, look):
    t = _lw(w, h)
    r = min(w * 0.22, h * 0.4)
    for cx in (w * 0.28, w * 0.72):
        lens = ellipse(cx, h / 2, r)
        c.fill([lens], INK, holes=[inset(lens, t * 1.2)])
        c.fill([inset(lens, t * 1.2)], (180, 200, 230, 110))
        sheen(c, ellipse(cx - r * 0.3, h / 2 - r * 0.3, r * 0.2), 150)
    stroke(c, quad((w * 0.28 + r, h / 2), (w / 2, h / 2 - r * 0.5), (w * 0.72 - r, h / 2)), t)


def garden_tool(c, w, h, look):
    t = _lw(w, h)
    if "watering" in look or "can" in look.split():
        part(c, rrect(w * 0.2, h * 0.35, w * 0.5, h * 0.6, t * 3), colour_in(look, GREEN), width=t)
        stroke(c, [(w * 0.68, h * 0.7), (w * 0.95, h * 0.3)], t * 2.6)
        stroke(c, [(w * 0.68, h * 0.7), (w * 0.95, h * 0.3)], t, colour_in(look, GREEN))
        stroke(c, ellipse(w * 0.45, h * 0.35, w * 0.18, h * 0.22, math.pi, 2 * math.pi), t * 2.4)
        return
    stroke(c, [(w / 2, h * 0.02), (w / 2, h * 0.62)], max(3, w * 0.12), INK)
    stroke(c, [(w / 2, h * 0.02), (w / 2, h * 0.62)], max(1.5, w * 0.12 - 2 * t), WOOD)
    blade = [(w * 0.2, h * 0.6), (w * 0.8, h * 0.6), (w * 0.76, h * 0.86), (w / 2, h * 0.98), (w * 0.24, h * 0.86)]
    part(c, blade, STEEL, width=t)


def mirror(c, w, h, look):
    t = _lw(w, h)
    frame = ellipse(w / 2, h / 2, w * 0.46, h * 0.46)
    part(c, frame, GOLD, width=t)
    c.fill([inset(frame, w * 0.07)], Linear((0, 0), (0, h), [MIST, NIGHT_LIGHT, NIGHT_MID]))
    sheen(c, [(w * 0.3, h * 0.2), (w * 0.42, h * 0.16), (w * 0.24, h * 0.5)], 70)


def barrel(c, w, h, look):
    t = _lw(w, h)
    body = bezier((w * 0.1, h * 0.05), (-w * 0.05, h * 0.4), (-w * 0.05, h * 0.6), (w * 0.1, h * 0.95)) + \
        bezier((w * 0.9, h * 0.95), (w * 1.05, h * 0.6), (w * 1.05, h * 0.4), (w * 0.9, h * 0.05))
    part(c, body, WOOD, width=t)
    for y in (0.2, 0.8):
        stroke(c, [(w * 0.05, h * y), (w * 0.95, h * y)], t * 2, IRON)
    for x in (0.3, 0.5, 0.7):
        stroke(c, [(w * x, h * 0.06), (w * x, h * 0.94)], max(1.0, t * 0.5), with_alpha(INK, 120))


def toy(c, w, h, look):
    t = _lw(w, h)
    fur = colour_in(look, (168, 120, 76))
    cx = w / 2
    for sx in (-1, 1):
        part(c, ellipse(cx + sx * w * 0.22, h * 0.14, w * 0.12), fur, width=t)
        part(c, ellipse(cx + sx * w * 0.26, h * 0.8, w * 0.15, h * 0.1), fur, width=t)
    part(c, ellipse(cx, h * 0.66, w * 0.34, h * 0.28), fur, width=t)
    part(c, ellipse(cx, h * 0.3, w * 0.28, h * 0.2), fur, width=t)
    part(c, ellipse(cx, h * 0.36, w * 0.11, h * 0.07), shade(fur, 0.3), width=t * 0.6)
    for sx in (-1, 1):
        c.fill([ellipse(cx + sx * w * 0.1, h * 0.26, max(1.5, w * 0.03))], INK)
    c.fill([ellipse(cx, h * 0.34, max(1.5, w * 0.035))], INK)
    c.fill([rect(cx - w * 0.2, h * 0.46, w * 0.4, h * 0.05)], RED)


def coin(c, w, h, look):
    t = _lw(w, h)
    r = min(w, h) * 0.44
    part(c, ellipse(w / 2, h / 2, r), GOLD, width=t)
    part(c, ellipse(w / 2, h / 2, r * 0.72), shade(GOLD, 0.12), width=t * 0.6, amount=-0.2)
    centred_lettering(c, "Q", w / 2, h / 2, r * 0.8, shade(GOLD, -0.45), max(1.5, r * 0.14))
    sheen(c, ellipse(w / 2 - r * 0.4, h / 2 - r * 0.4, r * 0.16), 150)


def heart(c, w, h, look):
    t = _lw(w, h)
    cx = w / 2
    shape = bezier((cx, h * 0.3), (cx, h * 0.02), (w * 0.02, h * 0.02), (w * 0.04, h * 0.36)) + \
        bezier((w * 0.04, h * 0.36), (w * 0.06, h * 0.6), (cx, h * 0.76), (cx, h * 0.94)) + \
        bezier((cx, h * 0.94), (cx, h * 0.76), (w * 0.94, h * 0.6), (w * 0.96, h * 0.36)) + \
        bezier((w * 0.96, h * 0.36), (w * 0.98, h * 0.02), (cx, h * 0.02), (cx, h * 0.3))
    part(c, shape, colour_in(look, (220, 70, 80)), width=t)
    sheen(c, ellipse(w * 0.3, h * 0.3, w * 0.09, h * 0.07), 150)


def star_icon(c, w, h, look):
    t = _lw(w, h)
    r = min(w, h) * 0.48
    part(c, star(w / 2, h / 2 + r * 0.06, r, r * 0.45), colour_in(look, GOLD), width=t)
    sheen(c, ellipse(w / 2 - r * 0.15, h / 2 - r * 0.2, r * 0.12), 150)


def hourglass(c, w, h, look):
    t = _lw(w, h)
    part(c, rrect(w * 0.12, 0, w * 0.76, h * 0.1, t), WOOD, width=t)
    part(c, rrect(w * 0.12, h * 0.9, w * 0.76, h * 0.1, t), WOOD, width=t)
    glass = [(w * 0.22, h * 0.1), (w * 0.78, h * 0.1), (w * 0.54, h * 0.5), (w * 0.78, h * 0.9), (w * 0.22, h * 0.9),
             (w * 0.46, h * 0.5)]
    part(c, glass, (190, 210, 230), width=t, amount=0.1)
    c.fill([[(w * 0.32, h * 0.2), (w * 0.68, h * 0.2), (w / 2, h * 0.46)]], GOLD)
    c.fill([[(w / 2, h * 0.62), (w * 0.7, h * 0.88), (w * 0.3, h * 0.88)]], GOLD)


def gear(c, w, h, look):
    t = _lw(w, h)
    r = min(w, h) * 0.46
    points = []
    teeth = 8
    for i in range(teeth * 4):
        a = i * math.pi * 2 / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.78
        points.append((w / 2 + math.cos(a) * rr, h / 2 + math.sin(a) * rr))
    c.fill([points], INK, holes=[ellipse(w / 2, h / 2, r * 0.3)])
    c.fill([inset(points, t)], Linear((0, 0), (0, h), [shade(STEEL, 0.3), STEEL, shade(STEEL, -0.3)]),
           holes=[ellipse(w / 2, h / 2, r * 0.3 + t)])


def bag(c, w, h, look):
    t = _lw(w, h)
    colour = colour_in(look, (150, 96, 56))
    stroke(c, ellipse(w / 2, h * 0.32, w * 0.2, h * 0.2, math.pi, 2 * math.pi), t * 2.4)
    stroke(c, ellipse(w / 2, h * 0.32, w * 0.2, h * 0.2, math.pi, 2 * math.pi), t, shade(colour, -0.2))
    part(c, rrect(w * 0.08, h * 0.3, w * 0.84, h * 0.64, min(w, h) * 0.14), colour, width=t)
    part(c, rrect(w * 0.08, h * 0.3, w * 0.84, h * 0.22, min(w, h) * 0.1), shade(colour, -0.12), width=t)
    part(c, rrect(w * 0.42, h * 0.44, w * 0.16, h * 0.14, t), BRASS, width=t * 0.7)


def bulb(c, w, h, look):
    t = _lw(w, h)
    glow(c, w / 2, h * 0.4, w * 0.5, h * 0.42, LAMP, 0.5, rings=10)
    part(c, ellipse(w / 2, h * 0.4, w * 0.3, h * 0.3), LAMP, width=t)
    part(c, rrect(w * 0.36, h * 0.66, w * 0.28, h * 0.22, t), STEEL, width=t)
    sheen(c, ellipse(w * 0.4, h * 0.3, w * 0.06, h * 0.08), 170)


def arrow(c, w, h, look):
    t = _lw(w, h)
    left = "back" in look or "left" in look or "prev" in look or "return" in look
    pts = [(w * 0.9, h * 0.38), (w * 0.45, h * 0.38), (w * 0.45, h * 0.16), (w * 0.08, h / 2), (w * 0.45, h * 0.84),
           (w * 0.45, h * 0.62), (w * 0.9, h * 0.62)]
    if not left:
        pts = [(w - x, y) for x, y in reversed(pts)]
    part(c, pts, colour_in(look, PAPER), width=t)


def cross(c, w, h, look):
    t = _lw(w, h)
    part(c, ellipse(w / 2, h / 2, min(w, h) * 0.46), colour_in(look, RED), width=t)
    r = min(w, h) * 0.2
    stroke(c, [(w / 2 - r, h / 2 - r), (w / 2 + r, h / 2 + r)], max(2, t * 1.6), WHITE)
    stroke(c, [(w / 2 + r, h / 2 - r), (w / 2 - r, h / 2 + r)], max(2, t * 1.6), WHITE)


def emotion(c, w, h, look):
    t = _lw(w, h)
    if "heart" in look or "love" in look:
        heart(c, w, h, look)
        return
    if "anger" in look or "angry" in look:
        for a in range(4):
            ang = a * math.pi / 2 + math.pi / 4
            cx, cy = w / 2 + math.cos(ang) * w * 0.2, h / 2 + math.sin(ang) * h * 0.2
            stroke(c, quad((cx, cy), (w / 2, h / 2), (cx + math.cos(ang + math.pi / 2) * w * 0.15,
                                                         cy + math.sin(ang + math.pi / 2) * h * 0.15)), t * 2.6, INK)
            stroke(c, quad((cx, cy), (w / 2, h / 2), (cx + math.cos(ang + math.pi / 2) * w * 0.15,
                                                         cy + math.sin(ang + math.pi / 2) * h * 0.15)), t * 1.2, RED)
        return
    if "sweat" in look or "nervous" in look or "drop" in look:
        drop = bezier((w / 2, h * 0.06), (w * 0.7, h * 0.4), (w * 0.86, h * 0.6), (w * 0.7, h * 0.84)) + \
            bezier((w * 0.3, h * 0.84), (w * 0.14, h * 0.6), (w * 0.3, h * 0.4), (w / 2, h * 0.06))
        part(c, drop, (140, 190, 240), width=t)
        return
    if "dots" in look or "silence" in look or "ellipsis" in look or "think" in look:
        part(c, ellipse(w / 2, h * 0.44, w * 0.44, h * 0.34), WHITE, width=t)
        part(c, ellipse(w * 0.2, h * 0.86, w * 0.08), WHITE, width=t)
        for k in (-1, 0, 1):
            c.fill([ellipse(w / 2 + k * w * 0.16, h * 0.44, w * 0.05)], INK)
        return
    if "idea" in look or "bulb" in look:
        bulb(c, w, h, look)
        return
    if "music" in look or "note" in look:
        stroke(c, [(w * 0.4, h * 0.7), (w * 0.4, h * 0.14), (w * 0.8, h * 0.08), (w * 0.8, h * 0.6)], t * 1.6)
        c.fill([ellipse(w * 0.3, h * 0.72, w * 0.14, h * 0.1)], INK)
        c.fill([ellipse(w * 0.7, h * 0.62, w * 0.14, h * 0.1)], INK)
        return
    glyph = "!" if ("exclam" in look or "surprise" in look or "shock" in look) else "?"
    colour = GOLD if glyph == "!" else (150, 190, 240)
    centred_lettering(c, glyph, w / 2, h / 2, min(w, h) * 0.8, INK, max(3, min(w, h) * 0.2))
    centred_lettering(c, glyph, w / 2, h / 2, min(w, h) * 0.8, colour, max(1.5, min(w, h) * 0.1))


# --- panels and tiles ----------------------------------------------------------------------------

def panel_frame(c, w, h, look):
    t = _lw(w, h)
    r = min(w, h) * 0.12
    colour = colour_in(look, NIGHT_MID)
    c.fill([rrect(0, 0, w, h, r)], INK)
    c.fill([rrect(t, t, w - 2 * t, h - 2 * t, r - t)], Linear((0, 0), (0, h), [shade(colour, 0.15), colour, shade(colour, -0.3)]))
    inner = rrect(t * 3, t * 3, w - 6 * t, h - 6 * t, max(1, r - 3 * t))
    c.fill([inner], with_alpha(BRASS, 200), holes=[inset(inner, max(1.0, t * 0.6))])
    card = re.search(r"stage card (\d+-\d+)", look)
    if card:
        glow(c, w / 2, h / 2, w * 0.4, w * 0.4, LAMP, 0.3, rings=12)
        centred_lettering(c, card.group(1), w / 2, h / 2, min(w * 0.16, h * 0.12), BRASS_LIGHT, max(2.0, w * 0.02))


def button(c, w, h, look):
    t = _lw(w, h)
    colour = colour_in(look, AMBER)
    r = min(w, h) * 0.4
    c.fill([rrect(0, t, w, h - t, r)], with_alpha(NIGHT_DEEP, 200))
    part(c, rrect(0, 0, w, h - t * 1.5, r), colour, width=t)
    sheen(c, rrect(r * 0.5, t * 2.5, w - r, (h - t) * 0.25, r * 0.3), 70)


def digit_tile(c, w, h, look, text):
    t = _lw(w, h)
    part(c, rrect(0, 0, w, h, min(w, h) * 0.14), colour_in(look, PAPER), width=t, amount=0.25)
    c.fill([rect(t, h * 0.48, w - 2 * t, max(1, t * 0.5))], with_alpha(INK, 50))
    size = min(h * 0.56, w * 0.78 / max(1, len(text)) / 0.9)
    centred_lettering(c, text, w / 2, h / 2, size, INK, max(2.0, size * 0.16))


def person(c, w, h, look):
    """A bust portrait of a character, or a full figure when the sprite is tall and narrow."""
    t = _lw(w, h)
    if "frame" in look or "painting" in look or ("portrait" in look and "wall" in look):
        painted_portrait(c, w, h, look, t)
        return
    if h > w * 1.7 and re.search(r"full length|standing|full figure", look):
        full_figure(c, w, h, look, t)
        return
    figure_bust(c, 0, 0, w, h, look, t)


def full_figure(c, w, h, look, t):
    """A standing figure: legs and boots under a bust that takes the upper part."""
    cx = w / 2
    shadow(c, cx, h * 0.975, w * 0.42, h * 0.02)
    trousers = (64, 58, 52) if "gardener" in look else (40, 38, 50)
    for side in (-1, 1):
        leg = [(cx + side * w * 0.04, h * 0.6), (cx + side * w * 0.3, h * 0.6), (cx + side * w * 0.26, h * 0.93),
               (cx + side * w * 0.08, h * 0.93)]
        part(c, leg, trousers, width=t)
        part(c, rrect(cx + side * w * 0.17 - w * 0.13, h * 0.92, w * 0.26, h * 0.06, t * 2), WOOD_DARK, width=t)
    figure_bust(c, 0, 0, w, h * 0.64, look, t)


def painted_portrait(c, w, h, look, t):
    frame = rect(0, 0, w, h)
    part(c, frame, GOLD, width=t, amount=0.3)
    m = min(w, h) * 0.1
    c.fill([rect(m, m, w - 2 * m, h - 2 * m)], INK)
    c.fill([rect(m + t, m + t, w - 2 * m - 2 * t, h - 2 * m - 2 * t)],
           Linear((0, m), (0, h - m), [(70, 58, 60), (34, 28, 40)]))
    figure_bust(c, m + t, m + t + h * 0.04, w - 2 * m - 2 * t, h - 2 * m - 2 * t - h * 0.04, look, t * 0.8)
    for x, y in ((m * 0.5, m * 0.5), (w - m * 0.5, m * 0.5), (m * 0.5, h - m * 0.5), (w - m * 0.5, h - m * 0.5)):
        c.fill([ellipse(x, y, m * 0.25)], shade(GOLD, -0.3))
    if "crooked" in look or "tilted" in look:
        c.fill([rect(0, 0, w, t)], with_alpha(INK, 120))


def figure_bust(c, x, y, w, h, look, t, sepia=False):
    """Head and shoulders filling the box (x, y, w, h); dress and hair come from the look words."""
    role = "detective" if "detective" in look else "butler" if "butler" in look else \
        "gardener" if "gardener" in look else "lady" if any(k in look for k in ("lady", "woman", "maid", "girl", "wife")) \
        else "owner" if any(k in look for k in ("owner", "lord", "master", "old man", "grandfather")) else "man"
    cx = x + w / 2
    hr = min(w * 0.24, h * 0.2)
    hy = y + h * 0.42
    coat = {"detective": CLOTH_BEIGE, "butler": (38, 36, 48), "gardener": (86, 110, 70), "lady": WINE,
            "owner": (70, 48, 80), "man": CLOTH_BLUE}[role]
    coat = colour_in(look.replace("portrait", ""), coat) if not sepia else coat
    hair = {"detective": (88, 56, 38), "butler": HAIR_GREY, "gardener": (200, 196, 190), "lady": (70, 40, 34),
            "owner": HAIR_GREY, "man": HAIR_DARK}[role]
    skin, skin_shade = SKIN, SKIN_SHADE
    if sepia:
        coat, hair, skin, skin_shade = mix(coat, (120, 96, 70), 0.7)[:3], mix(hair, (90, 70, 50), 0.6)[:3], \
            (220, 196, 160), (180, 150, 116)
    shoulders = [(x + w * 0.04, y + h), (x + w * 0.1, hy + hr * 1.5), (cx - hr * 0.6, hy + hr * 1.05),
                 (cx + hr * 0.6, hy + hr * 1.05), (x + w * 0.9, hy + hr * 1.5), (x + w * 0.96, y + h)]
    part(c, shoulders, coat, width=t)
    collar = [(cx - hr * 0.6, hy + hr * 1.05), (cx, hy + hr * 2.0), (cx + hr * 0.6, hy + hr * 1.05)]
    shirt = WHITE if role in ("butler", "owner", "man", "detective") else shade(coat, 0.3)
    part(c, collar, shirt, width=t * 0.8, amount=0.1)
    if role == "butler":
        c.fill([[(cx - hr * 0.3, hy + hr * 1.2), (cx, hy + hr * 1.35), (cx + hr * 0.3, hy + hr * 1.2),
                 (cx + hr * 0.3, hy + hr * 1.5), (cx, hy + hr * 1.35), (cx - hr * 0.3, hy + hr * 1.5)]], INK)
    elif role == "detective":
        stroke(c, [(cx - hr * 0.6, hy + hr * 1.05), (cx - hr * 0.9, y + h)], max(1, t * 0.8))
        stroke(c, [(cx + hr * 0.6, hy + hr * 1.05), (cx + hr * 0.9, y + h)], max(1, t * 0.8))
        c.fill([[(cx - hr * 0.12, hy + hr * 1.3), (cx + hr * 0.12, hy + hr * 1.3), (cx + hr * 0.08, hy + hr * 1.9),
                 (cx - hr * 0.08, hy + hr * 1.9)]], RED)
    elif role == "gardener":
        part(c, rect(cx - hr * 0.9, hy + hr * 1.6, hr * 1.8, y + h - hy - hr * 1.6), (120, 96, 64), width=t * 0.8)
    part(c, rect(cx - hr * 0.32, hy + hr * 0.6, hr * 0.64, hr * 0.6), skin_shade, width=t * 0.8, amount=0)
    if role == "lady":
        part(c, ellipse(cx, hy + hr * 0.2, hr * 1.3, hr * 1.35), hair, width=t)
    part(c, ellipse(cx, hy, hr * 0.9, hr), skin, width=t, amount=0.15)
    ex = hr * 0.36
    for sx in (-1, 1):
        c.fill([ellipse(cx + sx * ex, hy - hr * 0.05, max(1.2, hr * 0.09), max(1.2, hr * 0.12))], INK)
        stroke(c, [(cx + sx * ex - hr * 0.16, hy - hr * 0.3), (cx + sx * ex + hr * 0.16, hy - hr * 0.32 + sx * hr * 0.03)],
               max(1.0, t * 0.7), shade(hair, -0.3))
    c.fill([ellipse(cx - hr * 0.55, hy + hr * 0.3, hr * 0.16, hr * 0.09)], (230, 150, 140, 90))
    c.fill([ellipse(cx + hr * 0.55, hy + hr * 0.3, hr * 0.16, hr * 0.09)], (230, 150, 140, 90))
    mood = -1 if any(k in look for k in ("sad", "worried", "angry", "stern")) else 1
    stroke(c, quad((cx - hr * 0.25, hy + hr * 0.5), (cx, hy + hr * (0.5 + 0.14 * mood)), (cx + hr * 0.25, hy + hr * 0.5)),
           max(1.0, t * 0.6))
    if role == "detective":
        brim = ellipse(cx, hy - hr * 0.62, hr * 1.35, hr * 0.26)
        part(c, ellipse(cx, hy - hr * 0.9, hr * 0.92, hr * 0.62, math.pi, 2 * math.pi) +
             [(cx + hr * 0.92, hy - hr * 0.62), (cx - hr * 0.92, hy - hr * 0.62)], (96, 78, 60), width=t)
        part(c, brim, (86, 70, 54), width=t)
        c.fill([rect(cx - hr * 0.9, hy - hr * 0.86, hr * 1.8, hr * 0.16)], shade(RED, -0.3))
    elif role == "butler" or role == "owner":
        part(c, ellipse(cx, hy - hr * 0.55, hr * 0.92, hr * 0.5, math.pi, 2 * math.pi), hair, width=t * 0.8)
        stroke(c, quad((cx - hr * 0.35, hy + hr * 0.36), (cx, hy + hr * 0.24), (cx + hr * 0.35, hy + hr * 0.36)),
               max(1.5, hr * 0.12), hair)
        if "monocle" in look:
            stroke(c, ellipse(cx + ex, hy - hr * 0.05, hr * 0.22), max(1, t * 0.6), GOLD)
    elif role == "gardener":
        part(c, ellipse(cx, hy + hr * 0.62, hr * 0.7, hr * 0.45, 0, math.pi) + [(cx - hr * 0.7, hy + hr * 0.5),
                                                                                   (cx + hr * 0.7, hy + hr * 0.5)],
             hair, width=t * 0.8)
        part(c, ellipse(cx, hy - hr * 0.7, hr * 1.5, hr * 0.24), (214, 184, 110), width=t)
        part(c, ellipse(cx, hy - hr * 0.8, hr * 0.8, hr * 0.5, math.pi, 2 * math.pi) + [(cx + hr * 0.8, hy - hr * 0.78),
                                                                                          (cx - hr * 0.8, hy - hr * 0.78)],
             (214, 184, 110), width=t)
        c.fill([rect(cx - hr * 0.8, hy - hr * 0.95, hr * 1.6, hr * 0.14)], GREEN_DARK)
    elif role == "lady":
        part(c, ellipse(cx, hy - hr * 0.5, hr * 0.95, hr * 0.6, math.pi, 2 * math.pi), hair, width=t * 0.8)
        part(c, ellipse(cx, hy - hr * 1.2, hr * 0.4), hair, width=t * 0.8)
    else:
        part(c, ellipse(cx, hy - hr * 0.5, hr * 0.92, hr * 0.6, math.pi, 2 * math.pi), hair, width=t * 0.8)


def beams(c, w, h, look):
    t = _lw(w, h)
    rnd = Random(seed_of(look))
    top, bottom = h * 0.08, h * 0.34
    part(c, rect(-t, top, w + 2 * t, bottom - top), WOOD_DARK, width=t, amount=0.2)
    for x0, x1 in ((w * 0.02, w * 0.34), (w * 0.98, w * 0.66)):
        part(c, [(x0 - w * 0.03, 0), (x0 + w * 0.03, 0), (x1 + w * 0.03, h), (x1 - w * 0.03, h)], WOOD_DARK, width=t, amount=0.2)
    part(c, [(w * 0.47, 0), (w * 0.53, 0), (w * 0.53, h * 0.8), (w * 0.47, h * 0.8)], WOOD, width=t, amount=0.2)
    grain(c, 0, top, w, bottom - top, INK, 14, seed_of(look), length=0.9, alpha=40)
    for k in range(5):
        ax = w * rnd.uniform(0.08, 0.9)
        span = w * rnd.uniform(0.06, 0.12)
        sag = h * rnd.uniform(0.2, 0.45)
        for j in range(4):
            stroke(c, quad((ax, bottom), (ax + span / 2, bottom + sag * (0.4 + j * 0.2)), (ax + span, bottom)), 1.2,
                   with_alpha(PAPER, 80))
        for j in range(5):
            stroke(c, [(ax + span / 2, bottom), (ax + span * j / 4, bottom + sag * 0.6)], 1.0, with_alpha(PAPER, 60))


def _smooth(points, steps):
    """A Catmull-Rom curve through the points, steps samples per span, ending on the last point."""
    out = []
    ends = [points[0]] + points + [points[-1]]
    for i in range(1, len(ends) - 2):
        p0, p1, p2, p3 = ends[i - 1], ends[i], ends[i + 1], ends[i + 2]
        for k in range(steps):
            s = k / steps
            out.append(tuple(0.5 * (2 * p1[j] + (p2[j] - p0[j]) * s + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * s * s +
                                    (3 * p1[j] - p0[j] - 3 * p2[j] + p3[j]) * s ** 3) for j in (0, 1)))
    return out + [points[-1]]


def covered_chair(c, w, h, look):
    """An armchair under a dust sheet: the cloth rises over the high back, rolls over both arms, sags across
    the seat in soft folds and falls to a draped hem whose corners hang low, two carved feet peeking out."""
    t = _lw(w, h)
    cloth = colour_in(look, (208, 200, 184))
    dark, light = shade(cloth, -0.5), WHITE

    def p(x, y):
        return (w * x, h * y)

    def curve(*points):
        return bezier(*(p(x, y) for x, y in points))

    shadow(c, w / 2, h * 0.95, w * 0.52, h * 0.06, 0.55)
    for x in (0.22, 0.78):
        part(c, [p(x - 0.03, 0.88), p(x + 0.03, 0.88), p(x + 0.02, 0.985), p(x - 0.02, 0.985)], WOOD_DARK, width=t * 0.7)
    left = curve((0.05, 0.93), (0.06, 0.7), (0.06, 0.5), (0.09, 0.41))
    left_arm = curve((0.09, 0.41), (0.1, 0.31), (0.22, 0.3), (0.26, 0.36))
    left_back = curve((0.26, 0.36), (0.25, 0.18), (0.28, 0.04), (0.5, 0.035))
    right = [(w - x, y) for x, y in reversed(left)]
    right_arm = [(w - x, y) for x, y in reversed(left_arm)]
    right_back = [(w - x, y) for x, y in reversed(left_back)]
    # The hem: low points where the sheet hangs off the arms' front corners, a wavy edge between them.
    hem_points = [(0.95, 0.93), (0.9, 0.985), (0.84, 0.925), (0.76, 0.9), (0.68, 0.93), (0.6, 0.9), (0.52, 0.935),
                  (0.44, 0.9), (0.36, 0.93), (0.28, 0.9), (0.2, 0.915), (0.14, 0.93), (0.1, 0.985), (0.05, 0.93)]
    hem = _smooth([p(x, y) for x, y in hem_points], 6)[1:]
    body = left + left_arm[1:] + left_back[1:] + right_back[1:] + right_arm[1:] + right[1:] + hem
    c.fill([body], INK)
    inner = inset(body, t)
    c.fill([inner], Linear((0, 0), (0, h), [shade(cloth, 0.22), cloth, shade(cloth, -0.2)]))

    # The sides fall away from the light: a shaded panel from each arm's roll to the low corner.
    n = len(left)
    side = inset(left + left_arm[1:8], t)[: n + 6]
    c.fill([side + [p(0.19, 0.42), p(0.17, 0.93), p(0.1, 0.96)]], with_alpha(dark, 75))
    side_r = [(w - x, y) for x, y in side]
    c.fill([side_r + [p(0.81, 0.42), p(0.83, 0.93), p(0.9, 0.96)]], with_alpha(dark, 105))
    # The back stands lit above the arms; creases where it meets them.
    c.fill([curve((0.3, 0.36), (0.29, 0.16), (0.33, 0.08), (0.5, 0.07)) + curve((0.5, 0.07), (0.67, 0.08), (0.71, 0.16), (0.7, 0.36))[1:] +
            quad(p(0.7, 0.36), p(0.5, 0.44), p(0.3, 0.36))[1:]], with_alpha(light, 40))
    for x0, bend in ((0.26, 0.3), (0.74, 0.7)):
        stroke(c, quad(p(x0, 0.36), p(bend, 0.42), p(x0 + (0.5 - x0) * 0.2, 0.47)), max(1.2, t * 0.7), with_alpha(INK, 90))

    # The sheet sags across the seat from arm to arm: each sag a soft shadow under a lit ridge.
    for k, (depth, alpha) in enumerate(((0.5, 55), (0.6, 50), (0.7, 40))):
        end_y = 0.4 + k * 0.05
        ridge = quad(p(0.17 + k * 0.02, end_y), p(0.5, depth + 0.08), p(0.83 - k * 0.02, end_y))
        for step, fade in ((0.04, 0.5), (0.022, 1.0)):
            c.fill([ridge + [(x, y + h * step) for x, y in reversed(ridge)]], with_alpha(dark, alpha * fade))
        c.fill([[(x, y - h * 0.03) for x, y in reversed(ridge)] + ridge], with_alpha(light, 45))
        stroke(c, ridge[3:-3], max(1.0, t * 0.45), with_alpha(INK, 55))

    # Folds falling from the lowest sag to the hem's dips: a lit side and a shaded side each, wider below,
    # each drawn twice (wide and faint, then narrow) so its edges stay soft.
    for top_x, bottom_x, top_y, spread in ((0.29, 0.28, 0.62, 0.05), (0.43, 0.44, 0.7, 0.04), (0.55, 0.6, 0.69, 0.055),
                                           (0.71, 0.76, 0.6, 0.045)):
        for grow, alpha in ((1.6, 35), (1.0, 60)):
            d = spread * grow
            bend = (top_x + bottom_x) / 2
            lit_side = quad(p(top_x, top_y), p(bend - d * 0.4, 0.8), p(bottom_x - d, 0.905)) + [p(bottom_x, 0.9)]
            dark_side = [p(top_x, top_y), p(bottom_x, 0.9)] + quad(p(bottom_x + d, 0.905), p(bend + d * 0.4, 0.8), p(top_x, top_y))
            c.fill([lit_side], with_alpha(light, alpha + 10))
            c.fill([dark_side], with_alpha(dark, alpha))
    for x0, x1 in ((0.14, 0.1), (0.86, 0.9)):
        stroke(c, quad(p(x0, 0.44), p(x0 - (x0 - x1) * 0.2, 0.7), p(x1, 0.95)), max(1.0, t * 0.5), with_alpha(INK, 80))
    # The arms' rolls and the back's top catch the light.
    for x in (0.16, 0.84):
        c.fill([ellipse(w * x, h * 0.345, w * 0.055, h * 0.025)], with_alpha(light, 110))
    sheen(c, ellipse(w * 0.42, h * 0.1, w * 0.13, h * 0.04), 80)


def boxes(c, w, h, look):
    t = _lw(w, h)
    card = (176, 134, 86)
    shadow(c, w / 2, h * 0.96, w * 0.48, h * 0.04)
    part(c, rect(w * 0.04, h * 0.56, w * 0.56, h * 0.4), card, width=t)
    part(c, rect(w * 0.5, h * 0.62, w * 0.46, h * 0.34), shade(card, -0.1), width=t)
    part(c, rect(w * 0.16, h * 0.24, w * 0.56, h * 0.34), shade(card, 0.06), width=t)
    for x, y, bw in ((w * 0.04, h * 0.56, w * 0.56), (w * 0.5, h * 0.62, w * 0.46)):
        c.fill([rect(x + bw * 0.42, y + t, bw * 0.16, h * 0.08)], with_alpha((210, 190, 140), 200))
    open_box = "open" in look or "spill" in look
    if open_box:
        c.fill([rect(w * 0.16 + t, h * 0.24, w * 0.56 - 2 * t, h * 0.05)], with_alpha(INK, 200))
        rnd = Random(seed_of(look))
        for k in range(4):
            px, py = w * (0.2 + k * 0.12), h * (0.06 + rnd.uniform(0, 0.1))
            sheet = rotate(rect(px, py, w * 0.16, h * 0.2), rnd.uniform(-0.5, 0.5), px + w * 0.08, py + h * 0.1)
            part(c, sheet, PAPER, width=max(1.0, t * 0.6), amount=0.1)
        part(c, [(w * 0.16, h * 0.24), (w * 0.04, h * 0.12), (w * 0.14, h * 0.1), (w * 0.24, h * 0.24)], shade(card, 0.1), width=t)
        part(c, [(w * 0.72, h * 0.24), (w * 0.86, h * 0.12), (w * 0.92, h * 0.16), (w * 0.8, h * 0.26)], shade(card, 0.1), width=t)
    else:
        c.fill([rect(w * 0.38, h * 0.24 + t, w * 0.12, h * 0.1)], with_alpha((210, 190, 140), 200))


def hatch(c, w, h, look):
    t = _lw(w, h)
    hole = [(w * 0.1, h * 0.5), (w * 0.9, h * 0.5), (w * 0.98, h * 0.96), (w * 0.02, h * 0.96)]
    part(c, hole, WOOD_DARK, width=t, amount=0)
    c.fill([inset(hole, t * 2)], Linear((0, h * 0.5), (0, h), [AMBER, LAMP, LAMP_HOT]))
    glow(c, w / 2, h * 0.6, w * 0.5, h * 0.4, LAMP, 0.4, rings=12)
    lid = [(w * 0.1, h * 0.5), (w * 0.9, h * 0.5), (w * 0.84, h * 0.04), (w * 0.16, h * 0.04)]
    part(c, lid, WOOD, width=t)
    for k in range(1, 4):
        stroke(c, [(w * (0.1 + 0.2 * k), h * 0.5), (w * (0.16 + 0.17 * k), h * 0.04)], max(1.0, t * 0.5), with_alpha(INK, 120))
    part(c, rrect(w * 0.44, h * 0.12, w * 0.12, h * 0.06, t), IRON, width=t * 0.6, amount=0)


def crank(c, w, h, look):
    t = _lw(w, h)
    metal = colour_in(look, IRON)
    metal = (120, 84, 62) if "rust" in look else shade(metal, 0.25)
    if "grass" in look or "hidden" in look:
        grass_tuft(c, w, h * 0.5, look, base=h)
    arm = [(w * 0.12, h * 0.36), (w * 0.7, h * 0.36), (w * 0.7, h * 0.8)]
    stroke(c, arm, max(3.0, min(w, h) * 0.16), INK)
    stroke(c, arm, max(1.5, min(w, h) * 0.16 - 2 * t), metal)
    part(c, rrect(w * 0.6, h * 0.62, w * 0.2, h * 0.34, t * 2), WOOD, width=t)
    part(c, [(w * 0.02, h * 0.22), (w * 0.2, h * 0.22), (w * 0.2, h * 0.5), (w * 0.02, h * 0.5)], shade(metal, -0.15), width=t)
    if "rust" in look:
        rnd = Random(seed_of(look))
        for _ in range(6):
            c.fill([ellipse(w * rnd.uniform(0.15, 0.65), h * 0.36 + rnd.uniform(-2, 2), max(1.0, t * 0.6))], (160, 80, 44, 200))
    if "grass" in look or "hidden" in look:
        grass_tuft(c, w, h, look, base=h, front=True)


def grass_tuft(c, w, h, look, base=None, front=False):
    base = h if base is None else base
    rnd = Random(seed_of(look) + (7 if front else 0))
    for k in range(14 if front else 10):
        x = w * rnd.uniform(0.0, 1.0)
        tall = h * rnd.uniform(0.3, 0.8) * (0.6 if front else 1.0)
        bend = w * rnd.uniform(-0.12, 0.12)
        blade = [(x - w * 0.025, base), (x + bend, base - tall), (x + w * 0.025, base)]
        c.fill([blade], shade(LEAF if k % 2 else GREEN, rnd.uniform(-0.2, 0.1)))


def badge_icon(c, w, h, subject, look):
    """An item picture on a round parchment badge (the items-to-find icons)."""
    t = _lw(w, h)
    r = min(w, h) * 0.47
    part(c, ellipse(w / 2, h / 2, r), PAPER, width=t, amount=0.15)
    c.fill([ellipse(w / 2, h / 2, r * 0.86)], with_alpha(BRASS, 160), holes=[ellipse(w / 2, h / 2, r * 0.86 - max(1.0, t * 0.5))])
    from raster import Canvas
    inner = Canvas(int(r * 1.4), int(r * 1.4))
    draw_object(inner, inner.w, inner.h, subject, look.replace("badge", ""))
    c.composite(inner, int(w / 2 - inner.w / 2), int(h / 2 - inner.h / 2))


def clue_sketch(c, w, h, subject, look):
    """A clue picture: an ink sketch of the subject on a sheet of the detective's notebook."""
    t = _lw(w, h)
    part(c, rrect(0, 0, w, h, min(w, h) * 0.04), PAPER, width=t, amount=0.12)
    for y in range(int(h * 0.08), int(h * 0.96), max(12, int(h / 22))):
        stroke(c, [(w * 0.04, y), (w * 0.96, y)], 1.0, with_alpha(CLOTH_BLUE, 40))
    stroke(c, [(w * 0.1, h * 0.03), (w * 0.1, h * 0.97)], 1.4, with_alpha(RED, 80))
    from raster import Canvas
    inner = Canvas(int(w * 0.78), int(h * 0.74))
    draw_object(inner, inner.w, inner.h, subject, look)
    # Ink sketch: the drawing's brightness (its green channel) maps onto an ink-to-paper ramp.
    ramp = [bytes(int(INK[ch] + (PAPER[ch] * 0.92 - INK[ch]) * min(1.0, v * 1.15 / 255)) for v in range(256))
            for ch in range(3)]
    green = bytes(inner.planes[1])
    for ch in range(3):
        inner.planes[ch][:] = green.translate(ramp[ch])
    clear = bytes(inner.planes[3]).translate(bytes(1 if v == 0 else 0 for v in range(256)))
    for i in (m.start() for m in re.finditer(b"\x01", clear)):
        inner.planes[0][i] = inner.planes[1][i] = inner.planes[2][i] = 0
    c.composite(inner, int(w * 0.14), int(h * 0.13))
    rnd = Random(seed_of(look))
    for _ in range(3):
        x, y = w * rnd.uniform(0.15, 0.85), h * rnd.uniform(0.86, 0.93)
        stroke(c, [(x, y), (x + w * 0.12, y + rnd.uniform(-2, 2))], max(1.0, t * 0.4), with_alpha(NIGHT_MID, 150))


def dust(c, w, h, look):
    rnd = Random(seed_of(look))
    for k in range(16):
        x, y = w * rnd.uniform(0.2, 0.8), h * rnd.uniform(0.25, 0.75)
        r = min(w, h) * rnd.uniform(0.1, 0.24)
        glow(c, x, y, r, r, (190, 184, 176), 0.35, rings=6)
    for k in range(10):
        a = rnd.uniform(0, 2 * math.pi)
        d = min(w, h) * rnd.uniform(0.25, 0.45)
        x, y = w / 2 + math.cos(a) * d, h / 2 + math.sin(a) * d
        stroke(c, [(x, y), (x + math.cos(a) * w * 0.05, y + math.sin(a) * h * 0.05)], max(1.5, w * 0.012), WOOD_LIGHT)


def niche(c, w, h, look):
    t = _lw(w, h)
    part(c, rect(0, 0, w, h), WALNUT, width=t, amount=0.1)
    c.fill([rect(w * 0.1, h * 0.08, w * 0.8, h * 0.84)], Linear((0, 0), (0, h), [(10, 10, 20), (36, 30, 36)]))
    c.fill([rect(w * 0.1, h * 0.08, w * 0.8, h * 0.06)], with_alpha(INK, 200))
    rnd = Random(seed_of(look))
    for _ in range(30):
        c.fill([ellipse(w * rnd.uniform(0.14, 0.86), h * rnd.uniform(0.7, 0.9), 1.2)], with_alpha(PAPER, 90))


def hook(c, w, h, look):
    """A brass picture hook: a round plate nailed to the wall with the hook curling out below it."""
    t = max(1.2, min(w, h) / 9)
    shadow(c, w * 0.56, h * 0.58, w * 0.4, h * 0.4, 0.35)
    curl = bezier((w * 0.45, h * 0.4), (w * 0.4, h * 0.95), (w * 0.84, h * 0.96), (w * 0.8, h * 0.62))
    stroke(c, curl, t * 1.9, INK)
    stroke(c, curl, t * 0.9, BRASS_LIGHT)
    part(c, ellipse(w * 0.45, h * 0.28, w * 0.24), BRASS, width=t * 0.6)
    c.fill([ellipse(w * 0.45, h * 0.28, w * 0.07)], INK)


def pendulum(c, w, h, look):
    """A pendulum rod and bob. Hung "from the centre", the rod starts at the picture's middle (its upper
    half left empty) so that turning the picture about its centre swings the bob about the rod's top."""
    t = _lw(w, h)
    top = h / 2 if "centre" in look else 0
    stroke(c, [(w / 2, top), (w / 2, h - w * 0.5)], max(2.0, w * 0.12), INK)
    stroke(c, [(w / 2, top), (w / 2, h - w * 0.5)], max(1.0, w * 0.06), BRASS)
    r = w * 0.44
    part(c, ellipse(w / 2, h - r - t, r), GOLD, width=t)
    sheen(c, ellipse(w / 2 - r * 0.3, h - r * 1.3, r * 0.25), 140)


def barrels(c, w, h, look):
    t = _lw(w, h)
    shadow(c, w / 2, h * 0.96, w * 0.5, h * 0.04)
    r = min(w / 4.1, h / 3.6)
    for cx, cy in ((w / 2 - r * 1.02, h - r - t), (w / 2 + r * 1.02, h - r - t), (w / 2, h - r * 2.75 - t)):
        part(c, ellipse(cx, cy, r), WOOD, width=t)
        c.fill([ellipse(cx, cy, r * 0.8)], INK, holes=[ellipse(cx, cy, r * 0.8 - t)])
        c.fill([ellipse(cx, cy, r * 0.55)], with_alpha(INK, 60))
        c.fill([ellipse(cx, cy, r)], with_alpha(IRON, 255), holes=[ellipse(cx, cy, r - t * 1.6)])
        stroke(c, [(cx - r * 0.7, cy), (cx + r * 0.7, cy)], max(1.0, t * 0.5), with_alpha(INK, 120))
    if "tap" in look or "drip" in look:
        x, y = w / 2 + r * 1.02, h - r - t
        part(c, rect(x - r * 0.1, y - r * 0.1, r * 0.2, r * 0.35), BRASS, width=t * 0.6)
        c.fill([ellipse(x, y + r * 0.45, r * 0.05, r * 0.08)], (120, 160, 210))


def stage_curtain(c, w, h, look):
    t = _lw(w, h)
    red = colour_in(look, (140, 26, 40))
    right_half = "right" in look
    folds = 6
    for k in range(folds):
        x0, x1 = w * k / folds, w * (k + 1) / folds
        paint = Linear((x0, 0), (x1, 0), [shade(red, -0.45), shade(red, 0.15), shade(red, -0.3)])
        c.fill([[(x0, 0), (x1 + 1, 0), (x1 + 1 + w * 0.01 * (k % 2), h), (x0 + w * 0.01 * (k % 2), h)]], paint)
    inner = 0 if right_half else w
    side = 1 if right_half else -1
    c.fill([rect(inner + (0 if right_half else -w * 0.05), 0, w * 0.05, h)], Linear((0, 0), (0, h), [GOLD, shade(GOLD, -0.3)]))
    for y in range(0, int(h), max(8, int(w * 0.03))):
        stroke(c, [(inner + side * w * 0.05, y), (inner + side * w * 0.07, y + w * 0.015)], max(1.2, t * 0.5), shade(GOLD, -0.2))
    c.fill([rect(0, 0, w, h * 0.06)], Linear((0, 0), (0, h * 0.06), [shade(red, -0.5), shade(red, -0.1)]))
    c.fill([rect(0, h * 0.06, w, t)], with_alpha(GOLD, 220))


def icon_disc(c, w, h, look):
    t = _lw(w, h)
    r = min(w, h) * 0.46
    part(c, ellipse(w / 2, h / 2, r), NIGHT_MID, width=t)
    c.fill([ellipse(w / 2, h / 2, r * 0.86)], with_alpha(BRASS, 150), holes=[ellipse(w / 2, h / 2, r * 0.86 - max(1.0, t * 0.5))])
    cx, cy = w / 2, h / 2
    if "speaker" in look or "sound" in look:
        part(c, [(cx - r * 0.5, cy - r * 0.18), (cx - r * 0.22, cy - r * 0.18), (cx + r * 0.1, cy - r * 0.46),
                 (cx + r * 0.1, cy + r * 0.46), (cx - r * 0.22, cy + r * 0.18), (cx - r * 0.5, cy + r * 0.18)], AMBER, width=t * 0.6)
        for k in (1, 2):
            stroke(c, ellipse(cx + r * 0.12, cy, r * 0.22 * k + r * 0.06, r * 0.22 * k + r * 0.06, -0.8, 0.8), max(1.5, t * 0.7), AMBER)
    else:
        stroke(c, [(cx - r * 0.12, cy + r * 0.3), (cx - r * 0.12, cy - r * 0.42), (cx + r * 0.36, cy - r * 0.52), (cx + r * 0.36, cy + r * 0.2)],
               max(1.5, t * 0.9), AMBER)
        c.fill([ellipse(cx - r * 0.26, cy + r * 0.32, r * 0.17, r * 0.13)], AMBER)
        c.fill([ellipse(cx + r * 0.22, cy + r * 0.22, r * 0.17, r * 0.13)], AMBER)


def slash(c, w, h, look):
    t = min(w, h) * 0.1
    stroke(c, [(w * 0.2, h * 0.8), (w * 0.8, h * 0.2)], t + 3, INK)
    stroke(c, [(w * 0.2, h * 0.8), (w * 0.8, h * 0.2)], t, colour_in(look, RED))


def book_cover(c, w, h, look):
    t = _lw(w, h)
    leather = colour_in(re.sub(r"brass", "", look), WINE)
    part(c, rrect(0, 0, w, h, min(w, h) * 0.05), leather, width=t, amount=0.25)
    c.fill([rect(w * 0.06, 0, w * 0.05, h)], with_alpha(INK, 90))
    k = min(w, h) * 0.16
    for x, y, sx, sy in ((0, 0, 1, 1), (w, 0, -1, 1), (0, h, 1, -1), (w, h, -1, -1)):
        part(c, [(x, y), (x + sx * k, y), (x, y + sy * k)], BRASS, width=t * 0.6)
    inner = rrect(w * 0.14, h * 0.08, w * 0.74, h * 0.84, t * 2)
    c.fill([inner], with_alpha(GOLD, 160), holes=[inset(inner, max(1.0, t * 0.5))])
    from raster import Canvas
    emblem = Canvas(int(w * 0.5), int(w * 0.5))
    magnifier(emblem, emblem.w, emblem.h, "magnifier")
    c.composite(emblem, int(w * 0.25), int(h * 0.36))


def notebook_page(c, w, h, look):
    left = "left" in look
    c.fill([rect(0, 0, w, h)], Linear((0, 0), (w, 0), [shade(PAPER, -0.12), PAPER, PAPER] if not left else
                                      [PAPER, PAPER, shade(PAPER, -0.12)]))
    c.fill([rect(0, 0, w, h)], INK, holes=[rect(1.5, 1.5, w - 3, h - 3)])
    # A page that carries words of its own is left unruled, so no line runs through them.
    if "unruled" not in look:
        for y in range(int(h * 0.1), int(h * 0.95), max(14, int(h / 24))):
            stroke(c, [(w * 0.06, y), (w * 0.94, y)], 1.0, with_alpha(CLOTH_BLUE, 50))
    margin = w * 0.14 if not left else w * 0.86
    stroke(c, [(margin, 0), (margin, h)], 1.2, with_alpha(RED, 70))


def slot(c, w, h, look):
    t = _lw(w, h)
    inner = colour_in(look.replace("brass", ""), (28, 26, 40))
    c.fill([rrect(0, 0, w, h, min(w, h) * 0.12)], BRASS)
    c.fill([rrect(t, t, w - 2 * t, h - 2 * t, min(w, h) * 0.1)], Linear((0, 0), (0, h), [shade(inner, -0.3), inner]))
    c.fill([rrect(0, 0, w, h, min(w, h) * 0.12)], INK, holes=[rrect(1.5, 1.5, w - 3, h - 3, min(w, h) * 0.11)])


def ring_frame(c, w, h, look):
    t = _lw(w, h)
    r = min(w, h) * 0.48
    outer = ellipse(w / 2, h / 2, r)
    hole = ellipse(w / 2, h / 2, r * 0.8)
    c.fill([outer], INK, holes=[hole])
    c.fill([inset(outer, t)], Linear((0, 0), (0, h), [BRASS_LIGHT, BRASS, shade(BRASS, -0.4)]), holes=[ellipse(w / 2, h / 2, r * 0.8 + t)])


def picture_frame(c, w, h, look):
    inner_w, inner_h = re.search(r"(\d+) x (\d+)", look).groups() if re.search(r"(\d+) x (\d+)", look) else (w * 0.9, h * 0.9)
    m_x, m_y = (w - float(inner_w)) / 2, (h - float(inner_h)) / 2
    hole = rect(m_x, m_y, float(inner_w), float(inner_h))
    c.fill([rect(0, 0, w, h)], PAPER, holes=[hole])
    c.fill([rect(0, 0, w, h)], BRASS, holes=[rect(3, 3, w - 6, h - 6)])
    c.fill([rect(m_x - 3, m_y - 3, float(inner_w) + 6, float(inner_h) + 6)], with_alpha(INK, 200), holes=[hole])


def seal_badge(c, w, h, look):
    t = _lw(w, h)
    r = min(w, h) * 0.46
    rnd = Random(seed_of(look))
    edge = [(w / 2 + math.cos(a) * r * (1 + rnd.uniform(-0.04, 0.04)), h / 2 + math.sin(a) * r * (1 + rnd.uniform(-0.04, 0.04)))
            for a in [i * math.pi / 14 for i in range(28)]]
    part(c, edge, RED, width=t)
    part(c, ellipse(w / 2, h / 2, r * 0.7), shade(RED, -0.15), width=t * 0.6, amount=-0.2)
    stroke(c, [(w * 0.34, h * 0.52), (w * 0.46, h * 0.64), (w * 0.68, h * 0.38)], max(3.0, r * 0.14), GOLD)


def star_badge(c, w, h, look):
    t = _lw(w, h)
    r = min(w, h) * 0.46
    part(c, polygon(w / 2, h / 2, r, 20, 0), GOLD, width=t)
    part(c, ellipse(w / 2, h / 2, r * 0.74), shade(GOLD, 0.12), width=t * 0.6, amount=-0.2)
    part(c, star(w / 2, h / 2 + r * 0.04, r * 0.56, r * 0.24), shade(GOLD, -0.25), width=t * 0.6)


def scroll_icon(c, w, h, look):
    t = _lw(w, h)
    part(c, rrect(w * 0.16, h * 0.14, w * 0.68, h * 0.72, t), PAPER, width=t, amount=0.15)
    for y in (0.14, 0.86):
        part(c, rrect(w * 0.08, h * y - h * 0.07, w * 0.84, h * 0.14, h * 0.07), PAPER_SHADE, width=t)
    for k in range(4):
        stroke(c, [(w * 0.28, h * (0.32 + k * 0.12)), (w * (0.72 - 0.08 * (k % 2)), h * (0.32 + k * 0.12))], max(1.0, t * 0.6),
               with_alpha(NIGHT_MID, 200))


def pen(c, w, h, look):
    t = _lw(w, h)
    if "glow" in look:
        glow(c, w * 0.2, h * 0.8, w * 0.3, h * 0.3, LAMP, 0.6, rings=8)
    body = [(w * 0.9, h * 0.02), (w * 0.98, h * 0.1), (w * 0.36, h * 0.72), (w * 0.28, h * 0.64)]
    part(c, body, colour_in(look, (40, 40, 60)), width=t)
    part(c, [(w * 0.28, h * 0.64), (w * 0.36, h * 0.72), (w * 0.1, h * 0.9)], GOLD, width=t * 0.7)
    stroke(c, [(w * 0.62, h * 0.36), (w * 0.74, h * 0.24)], max(1.0, t * 0.7), GOLD)


def generic(c, w, h, look):
    """A tidy object for a look this generator has no drawing for: a shaded, outlined keepsake in the
    look's colour with a lamp-lit highlight."""
    t = _lw(w, h)
    colour = colour_in(look, (150, 120, 90))
    rnd = Random(seed_of(look))
    if w > h * 1.8 or h > w * 1.8:
        body = rrect(t, t, w - 2 * t, h - 2 * t, min(w, h) * 0.3)
    else:
        body = polygon(w / 2, h / 2, min(w, h) * 0.46, 6 + int(rnd.random() * 3), rnd.uniform(0, 1))
    part(c, body, colour, width=t)
    part(c, inset(body, min(w, h) * 0.16), shade(colour, 0.15), width=t * 0.6, amount=-0.2)
    sheen(c, ellipse(w * 0.36, h * 0.34, min(w, h) * 0.08), 110)


# The title screen's rainy night street.

def title_house(c, w, h, look):
    """One house of the skyline filling the sprite; depth 2 is the far, hazy row, depth 0 the near one."""
    found = re.search(r"house\s*(\d)", look)
    depth = int(found.group(1)) if found else 0
    colour = [(26, 28, 52), (36, 40, 72), (52, 58, 96)][min(depth, 2)]
    rnd = Random(seed_of(look))
    top = h * 0.14
    c.fill([[(0, h), (0, top), (w * 0.5, 0), (w, top), (w, h)]], colour)
    c.fill([rect(w * 0.66, h * 0.02, w * 0.12, h * 0.1)], colour)
    c.fill([[(0, top), (w * 0.5, 0), (w, top), (w, top + 2), (w * 0.5, 2), (0, top + 2)]], with_alpha(MIST, 40 + depth * 15))
    size = w * 0.12
    cols, rows = 3, int((h - top) / (size * 2.4))
    gap = (w - cols * size) / (cols + 1)
    for row in range(rows):
        for col in range(cols):
            x, y = gap + col * (size + gap), top + size * 1.4 + row * size * 2.4
            lit = rnd.random() < [0.45, 0.25, 0.1][min(depth, 2)]
            c.fill([rect(x, y, size, size * 1.3)], (LAMP if rnd.random() < 0.7 else LAMP_HOT) if lit else with_alpha(NIGHT_DEEP, 160))
    c.fill([rect(0, h * 0.6, w, h * 0.4)], Linear((0, h * 0.6), (0, h), [with_alpha(MIST, 0), with_alpha(MIST, 30 + depth * 20)]))


def title_moon(c, w, h, look):
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.3
    glow(c, cx, cy, r * 1.65, r * 1.65, MOON, 0.35, rings=12)
    c.fill([ellipse(cx, cy, r)], Radial((cx - r * 0.35, cy - r * 0.35), r * 1.6, [WHITE, MOON, (200, 196, 170)]))
    for dx, dy, k in ((0.3, -0.2, 0.22), (-0.35, 0.25, 0.16), (0.1, 0.4, 0.12), (-0.2, -0.35, 0.1)):
        c.fill([ellipse(cx + r * dx, cy + r * dy, r * k)], with_alpha((176, 172, 150), 120))


def title_tower(c, w, h, look):
    colour, t = (20, 22, 42), max(1.5, w / 40)
    c.fill([[(w * 0.5, 0), (w * 0.72, h * 0.16), (w * 0.28, h * 0.16)]], colour)
    c.fill([rect(w * 0.22, h * 0.16, w * 0.56, h * 0.2)], colour)
    c.fill([rect(w * 0.12, h * 0.36, w * 0.76, h * 0.64)], colour)
    cx, cy, r = w / 2, h * 0.25, w * 0.2
    glow(c, cx, cy, r * 2.2, r * 2.2, LAMP, 0.35, rings=10)
    c.fill([ellipse(cx, cy, r)], LAMP_HOT)
    stroke(c, [(cx, cy), (cx, cy - r * 0.75)], t, INK)
    stroke(c, [(cx, cy), (cx + r * 0.55, cy + r * 0.1)], t, INK)
    rnd = Random(seed_of(look))
    for k in range(9):
        y = h * (0.42 + k * 0.06)
        if rnd.random() < 0.5:
            c.fill([rect(w * 0.42, y, w * 0.16, h * 0.025)], LAMP)


def title_lamp(c, w, h, look):
    glow(c, w / 2, h / 2, w * 0.5, h * 0.5, LAMP, 0.8, rings=10)
    c.fill([ellipse(w / 2, h / 2, w * 0.16)], LAMP_HOT)


def loading_glow(c, w, h, look):
    glow(c, w / 2, h / 2, w * 0.5, h * 0.5, LAMP, 0.45, rings=16)


def title_street(c, w, h, look):
    c.fill([rect(0, 0, w, h)], Linear((0, 0), (0, h), [(44, 44, 60), (18, 18, 28)]))
    c.fill([rect(0, 0, w, max(2, h * 0.12))], (92, 92, 112))
    rnd = Random(seed_of(look))
    for _ in range(int(w / 6)):
        x = rnd.uniform(0, w)
        c.fill([ellipse(x, rnd.uniform(h * 0.3, h), w * 0.012, h * 0.06)], with_alpha(LAMP, rnd.uniform(30, 90)))


def title_reflection(c, w, h, look):
    rnd = Random(seed_of(look))
    for _ in range(26):
        x = rnd.uniform(w * 0.01, w * 0.99)
        colour = LAMP if rnd.random() < 0.75 else MOON
        for k in range(8):
            y, bw = h * k / 8, w * rnd.uniform(0.004, 0.012)
            c.fill([rect(x - bw / 2 + rnd.uniform(-2, 2), y, bw, h / 10)], with_alpha(colour, 150 * (1 - k / 8)))


def title_glint(c, w, h, look):
    c.fill([rrect(0, 0, w, h, h / 2)], with_alpha(MIST, 90))
    c.fill([rrect(w * 0.2, h * 0.2, w * 0.6, h * 0.6, h * 0.3)], with_alpha(WHITE, 200))


def title_car(c, w, h, look):
    t = max(2.0, h / 26)
    body = [(w * 0.02, h * 0.86), (w * 0.02, h * 0.42), (w * 0.1, h * 0.28), (w * 0.28, h * 0.22),
            (w * 0.8, h * 0.22), (w * 0.95, h * 0.34), (w * 0.98, h * 0.5), (w * 0.98, h * 0.86)]
    part(c, body, (158, 40, 46), width=t)
    c.fill([rect(w * 0.06, h * 0.52, w * 0.88, t)], with_alpha(WINE, 200))
    for cx in (w * 0.19, w * 0.81):
        c.fill([ellipse(cx, h * 0.86, w * 0.12, h * 0.36)], INK)
    glow(c, w * 0.97, h * 0.44, w * 0.08, h * 0.2, LAMP_HOT, 0.8, rings=8)
    c.fill([rrect(w * 0.9, h * 0.62, w * 0.08, h * 0.08, h * 0.03)], STEEL)
    sheen(c, rrect(w * 0.3, h * 0.28, w * 0.45, h * 0.08, h * 0.04), 60)


def title_cabin(c, w, h, look):
    t = max(2.0, h / 18)
    shape = [(w * 0.06, h), (w * 0.2, h * 0.08), (w * 0.8, h * 0.08), (w * 0.96, h)]
    part(c, shape, (128, 30, 38), width=t)
    for x0, x1 in ((0.22, 0.48), (0.54, 0.8)):
        c.fill([[(w * x0, h * 0.9), (w * (x0 + 0.04), h * 0.26), (w * (x1 - 0.02), h * 0.26), (w * x1, h * 0.9)]],
               Linear((0, h * 0.26), (0, h * 0.9), [LAMP_HOT, LAMP]))


def title_tyre(c, w, h, look):
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.48
    c.fill([ellipse(cx, cy, r)], INK)
    c.fill([ellipse(cx, cy, r * 0.62)], STEEL)
    for k in range(6):
        a = k * math.pi / 3
        stroke(c, [(cx, cy), (cx + math.cos(a) * r * 0.6, cy + math.sin(a) * r * 0.6)], r * 0.12, IRON)
    c.fill([ellipse(cx, cy, r * 0.16)], BRASS)


def title_role(c, w, h, look):
    """A walker under an umbrella; the frame number sets the stride."""
    frame = int(re.search(r"role\s*(\d)", look).group(1)) % 4 if re.search(r"role\s*(\d)", look) else 0
    t = max(1.6, w / 30)
    cx = w * 0.5
    stride = [0.0, 0.12, 0.0, -0.12][frame] * w
    for side in (-1, 1):
        foot = cx + side * stride
        stroke(c, [(cx, h * 0.7), (foot, h * 0.97)], w * 0.1, (30, 28, 40))
    coat = [(cx - w * 0.2, h * 0.76), (cx - w * 0.16, h * 0.4), (cx + w * 0.16, h * 0.4), (cx + w * 0.22, h * 0.76)]
    part(c, coat, CLOTH_BEIGE, width=t)
    c.fill([ellipse(cx, h * 0.34, w * 0.11)], SKIN_SHADE)
    c.fill([ellipse(cx, h * 0.3, w * 0.2, h * 0.025)], (70, 50, 40))
    c.fill([rect(cx - w * 0.1, h * 0.24, w * 0.2, h * 0.06)], (70, 50, 40))
    stroke(c, [(cx + w * 0.14, h * 0.46), (cx + w * 0.14, h * 0.1)], t, INK)
    canopy = ellipse(cx + w * 0.08, h * 0.16, w * 0.48, h * 0.12, math.pi, 2 * math.pi, centre=True)
    part(c, canopy, (40, 44, 78), width=t, amount=0.2)


def title_splash(c, w, h, look):
    c.fill([ellipse(w / 2, h * 0.7, w * 0.46, h * 0.22)], with_alpha(MIST, 150),
           holes=[ellipse(w / 2, h * 0.7, w * 0.3, h * 0.12)])
    c.fill([ellipse(w / 2, h * 0.35, w * 0.14, h * 0.2)], with_alpha(WHITE, 180))

# Keyword table in the order looks are tried: the first whose pattern matches the name or look wins.
DRAWERS = MINIGAME_DRAWERS + [
    (r"fully transparent|transparent mask", nothing),
    (r"soft warm glow|glow of light", light_glow),
    (r"photo case", photo_case),
    (r"crank handle seen from the side|winch handle on its axle", winch_handle),
    (r"bucket on a rope|bucket hanging", bucket_on_rope),
    (r"^guide hand", guide_hand),
    (r"^guide bubble", guide_bubble),
    (r"^guide hole", guide_hole_frame),
    (r"^title moon", title_moon),
    (r"^title house", title_house),
    (r"^title tower", title_tower),
    (r"^title lamp", title_lamp),
    (r"^loading glow", loading_glow),
    (r"^title street", title_street),
    (r"^title reflection", title_reflection),
    (r"^title glint", title_glint),
    (r"^title car cabin", title_cabin),
    (r"^title car", title_car),
    (r"^title tyre", title_tyre),
    (r"^title role", title_role),
    (r"^title splash", title_splash),
    (r"knocker", knocker),
    (r"stage curtain|curtain", stage_curtain),
    (r"switch(ed)? off|diagonal slash", slash),
    (r"book cover|clue cover", book_cover),
    (r"notebook|inner page|\bclue page\b", notebook_page),
    (r"picture frame|photo frame", picture_frame),
    (r"head frame|round (brass )?frame", ring_frame),
    (r"\bslot\b", slot),
    (r"wax seal|check mark|badge pass", seal_badge),
    (r"\bbadge\b|all collect", star_badge),
    (r"music note icon|speaker icon|icon sound|icon music", icon_disc),
    (r"parchment|\bscroll\b|history icon|icon review", scroll_icon),
    (r"fountain pen|\bpen\b", pen),
    (r"pendulum", pendulum),
    (r"niche|recess", niche),
    (r"\bhook\b", hook),
    (r"barrels", barrels),
    (r"\bbeams?\b|rafter", beams),
    (r"dust sheet|armchair|sofa|\bchair\b", covered_chair),
    (r"\bdust\b|splinter", dust),
    (r"cardboard|\bboxes\b", boxes),
    (r"hatch|trapdoor|trap door", hatch),
    (r"doormat|\bmat\b|\brug\b|carpet", doormat),
    (r"emotion|symbol_|^emo|question mark|exclamation", emotion),
    (r"clock|pocket watch|\bwatch\b", clock),
    (r"candle|candelabra", candle),
    (r"portrait|painting|character|\brole\b|speaker", person),
    (r"cellar door|plank door", plank_door),
    (r"door|\bexit\b|way out|\bgate\b", door),
    (r"window", window),
    (r"lamp|lantern|\blight\b|sconce", lamp),
    (r"envelope|letter", letter),
    (r"photo", photo),
    (r"clue book|book icon", book),
    (r"dialog box|dialogue box|panel|\bplate\b|\bframe\b(?! of)|\bbg\b", panel_frame),
    (r"\bnote\b|paper|page|document|\bmap\b|diary|scroll|recipe|clue|receipt|ticket", note),
    (r"magnif|\blens\b|\bglass\b", magnifier),
    (r"\bkey\b|_key|key_|^key", key),
    (r"coat stand|coat rack|hat stand|hanger", coat_stand),
    (r"drawer", drawer),
    (r"desk|table", desk),
    (r"bookcase|bookshelf|shelf|shelves", bookcase),
    (r"\bbook\b|journal|ledger", book),
    (r"\bsafe\b|strongbox", safe),
    (r"flower|\bpot\b|plant|vase", flower_pot),
    (r"\bwell\b", well),
    (r"crank|winch handle", crank),
    (r"\bgrass\b|weeds?\b|\bbush\b|tuft", lambda c, w, h, look: grass_tuft(c, w, h, look)),
    (r"medal|award", medal),
    (r"chest|trunk|\bbox\b|crate|\bcase\b|suitcase", chest),
    (r"bottle|\bjar\b|flask|potion|wine", bottle),
    (r"teacup|\bcup\b|\bmug\b|teapot", cup),
    (r"\bring\b|jewel|\bgem\b|necklace|brooch", ring_jewel),
    (r"feather|quill", feather),
    (r"spectacles|glasses|monocle", spectacles),
    (r"shovel|spade|trowel|rake|watering", garden_tool),
    (r"mirror", mirror),
    (r"barrel|cask", barrel),
    (r"teddy|\btoy\b|\bdoll\b|\bbear\b", toy),
    (r"padlock|\block\b", lambda c, w, h, look: padlock(c, w * 0.1, h * 0.05, w * 0.8, h * 0.9, _lw(w, h))),
    (r"\bcoin\b|^coin", coin),
    (r"\bhp\b|^hp$|heart|health", heart),
    (r"\bstar\b|^star", star_icon),
    (r"hourglass|timer", hourglass),
    (r"setting|gear|cog", gear),
    (r"inventory|\bbag\b|satchel|package icon", bag),
    (r"\btip\b|hint|bulb|idea", bulb),
    (r"\bback\b|arrow|return|\bnext\b", arrow),
    (r"close|cancel", cross),
    (r"button|\bbtn\b", button),
    (r"detective|butler|gardener|\bmaid\b|\blady\b|\bman\b|\bwoman\b|stranger", person),
]


def name_words(name):
    """"Answer_Study_StudyKey" -> "answer study study key"."""
    spaced = re.sub(r"([a-z])([A-Z])", r"\1 \2", name)
    return re.sub(r"[_\-]+", " ", spaced).lower()


def _match(text):
    for pattern, drawer in DRAWERS:
        if drawer is not None and re.search(pattern, text):
            return drawer
    return None


def draw_object(c, w, h, name, look):
    """Draws the request into c; returns the name of the drawing used. The sprite's name decides first,
    then its look text."""
    look = look.lower()
    words = name_words(name)
    text = words + " " + look
    for pattern, drawer in WIDGET_DRAWERS:
        if re.search(pattern, look):
            drawer(c, w, h, look)
            return drawer.__name__
    if name.startswith("Clue_") or look.startswith("clue sketch"):
        subject = look.split(":", 1)[1] if ":" in look else look
        inner = name_words(re.sub(r"^Clue_[A-Za-z0-9]+_", "", name))
        clue_sketch(c, w, h, subject if _match(subject) else inner, subject)
        return "clue_sketch"
    item = re.sub(r"^Answer_([A-Za-z0-9]+_)?", "", name) if name.startswith("Answer_") else None
    if item is not None and "badge" in look:
        badge_icon(c, w, h, item, look)
        return "badge_icon"
    wheel = re.search(r"_(\d+)$", name)
    if wheel and re.search(r"wheel|digit|dial|number|password", text):
        digit_tile(c, w, h, text, wheel.group(1))
        return "digit"
    # An item-to-find icon shows its item, whatever scene it belongs to.
    drawer = (_match(name_words(item)) if item else None) or _match(words) or _match(look)
    if drawer is None and wheel:
        digit_tile(c, w, h, text, wheel.group(1))
        return "digit"
    if drawer is None:
        generic(c, w, h, text)
        return "generic"
    drawer(c, w, h, text)
    return drawer.__name__
