"""Drawings of the in-stage widgets in the scenes' ink-and-lamplight style: round buttons holding an icon,
parchment and plum panels drawn for nine-slice stretching, wooden plates, item cards, the item-use rings
and the items-obtained chest. Each drawer paints into a canvas of exactly the sprite's size."""

import math

from kit import (BRASS, BRASS_LIGHT, GOLD, INK, LAMP, LAMP_HOT, NIGHT_DEEP, NIGHT_MID, PAPER, PAPER_SHADE,
                 STEEL, WALNUT, WHITE, WOOD, WOOD_DARK, glow, grain, part, seed_of, shadow, sheen, stroke, weight)
from raster import Canvas, Linear, shade, with_alpha
from shapes import ellipse, inset, polygon, rrect, star

PLUM = (74, 41, 71)
LEATHER = (92, 52, 40)
CHECK_GREEN = (84, 160, 84)


def disc_button(c, w, h, look):
    """A round night-blue button with a brass ring; the icon named after "round button:" sits inside."""
    from objects import draw_object

    t = weight(w, h)
    r = min(w, h) * 0.46
    cx, cy = w / 2, h / 2
    c.fill([ellipse(cx, cy + t, r)], with_alpha(NIGHT_DEEP, 170))
    part(c, ellipse(cx, cy, r), NIGHT_MID, width=t)
    c.fill([ellipse(cx, cy, r * 0.88)], with_alpha(BRASS, 190), holes=[ellipse(cx, cy, r * 0.88 - max(1.0, t * 0.6))])
    sheen(c, ellipse(cx - r * 0.3, cy - r * 0.45, r * 0.4, r * 0.18), 40)
    subject = look.split("round button:", 1)[1].strip() if "round button:" in look else ""
    if subject:
        side = int(r * 1.25)
        inner = Canvas(side, side)
        draw_object(inner, side, side, subject, subject)
        c.composite(inner, int(cx - side / 2), int(cy - side / 2))


def skip_chevrons(c, w, h, look):
    """Two brass chevrons pointing right: "skip ahead"."""
    t = weight(w, h)
    for k in (-1, 1):
        x = w / 2 + k * w * 0.14
        pts = [(x - w * 0.16, h * 0.22), (x + w * 0.12, h * 0.5), (x - w * 0.16, h * 0.78)]
        stroke(c, pts, max(3.0, w * 0.14), INK)
        stroke(c, pts, max(1.5, w * 0.14 - 2 * t), BRASS_LIGHT)


def paper_panel(c, w, h, look):
    """Cream parchment with an ink edge and a thin brass line inside it; its corners lie within 40 pixels
    of the edges, so it stretches as a nine-slice sprite."""
    t = max(2.0, min(3.0, min(w, h) / 40))
    r = min(24.0, min(w, h) * 0.2)
    c.fill([rrect(0, 0, w, h, r)], INK)
    c.fill([rrect(t, t, w - 2 * t, h - 2 * t, r - t)], Linear((0, 0), (0, h), [shade(PAPER, 0.2), PAPER, shade(PAPER, -0.06)]))
    line = rrect(t + 8, t + 8, w - 2 * t - 16, h - 2 * t - 16, max(1.0, r - 10))
    c.fill([line], with_alpha(BRASS, 170), holes=[inset(line, 1.6)])


def plum_plate(c, w, h, look):
    """A dark plum plate with a brass line (name plates and small buttons), for nine-slice stretching."""
    t = max(2.0, min(3.0, min(w, h) / 30))
    r = min(20.0, min(w, h) * 0.3)
    c.fill([rrect(0, t, w, h - t, r)], with_alpha(NIGHT_DEEP, 180))
    c.fill([rrect(0, 0, w, h - t, r)], INK)
    c.fill([rrect(t, t, w - 2 * t, h - 3 * t, r - t)], Linear((0, 0), (0, h), [shade(PLUM, 0.18), PLUM, shade(PLUM, -0.25)]))
    line = rrect(t + 5, t + 5, w - 2 * t - 10, h - 3 * t - 10, max(1.0, r - 7))
    c.fill([line], with_alpha(BRASS, 160), holes=[inset(line, 1.4)])


def wood_plate(c, w, h, look):
    """A dark wooden board with a brass edge, for nine-slice stretching (the items-to-find bar)."""
    t = 3.0
    r = 18.0
    c.fill([rrect(0, 0, w, h, r)], INK)
    c.fill([rrect(t, t, w - 2 * t, h - 2 * t, r - t)], Linear((0, 0), (0, h), [shade(WALNUT, 0.12), WALNUT, shade(WALNUT, -0.35)]))
    grain(c, t, t, w - 2 * t, h - 2 * t, INK, 8, seed_of(look), length=0.9, alpha=35)
    edge = rrect(t + 6, t + 6, w - 2 * t - 12, h - 2 * t - 12, r - 8)
    c.fill([edge], with_alpha(BRASS, 150), holes=[inset(edge, 1.6)])


def leather_case(c, w, h, look):
    """A leather case panel with stitched edges and brass corners, for nine-slice stretching."""
    t = 3.0
    r = 26.0
    c.fill([rrect(0, t, w, h - t, r)], with_alpha(NIGHT_DEEP, 160))
    c.fill([rrect(0, 0, w, h - t, r)], INK)
    c.fill([rrect(t, t, w - 2 * t, h - 3 * t, r - t)], Linear((0, 0), (0, h), [shade(LEATHER, 0.15), LEATHER, shade(LEATHER, -0.3)]))
    stitch = rrect(16, 16, w - 32, h - 35, r - 12)
    for i in range(0, len(stitch), 2):
        a, b = stitch[i], stitch[(i + 1) % len(stitch)]
        stroke(c, [a, b], 1.6, with_alpha(PAPER_SHADE, 160))
    k = 30.0
    for x, y, sx, sy in ((0, 0, 1, 1), (w, 0, -1, 1), (0, h - t, 1, -1), (w, h - t, -1, -1)):
        part(c, [(x, y), (x + sx * k, y), (x, y + sy * k)], BRASS, width=1.6)


def gold_highlight(c, w, h, look):
    """A glowing gold frame with an empty centre (the chosen item's highlight)."""
    r = min(w, h) * 0.16
    outer = rrect(0, 0, w, h, r)
    hole = rrect(7, 7, w - 14, h - 14, max(1.0, r - 6))
    c.fill([outer], with_alpha(LAMP, 120), holes=[hole])
    c.fill([rrect(3, 3, w - 6, h - 6, r - 2)], GOLD, holes=[hole])


def check_badge(c, w, h, look):
    """A green disc with a white check mark (an item found)."""
    t = weight(w, h)
    r = min(w, h) * 0.46
    part(c, ellipse(w / 2, h / 2, r), CHECK_GREEN, width=t)
    pts = [(w * 0.28, h * 0.52), (w * 0.44, h * 0.68), (w * 0.72, h * 0.34)]
    stroke(c, pts, max(2.5, w * 0.14), INK)
    stroke(c, pts, max(1.5, w * 0.14 - 2 * t), WHITE)


def brass_ring(c, w, h, look):
    """A brass ring engraved with notches, which shows its turning (the item-use widget's outer ring)."""
    t = weight(w, h)
    r = min(w, h) * 0.48
    cx, cy = w / 2, h / 2
    outer, hole = ellipse(cx, cy, r), ellipse(cx, cy, r * 0.8)
    c.fill([outer], INK, holes=[hole])
    c.fill([inset(outer, t)], Linear((0, 0), (0, h), [BRASS_LIGHT, BRASS, shade(BRASS, -0.4)]),
           holes=[ellipse(cx, cy, r * 0.8 + t)])
    for i in range(12):
        a = i * math.pi / 6
        stroke(c, [(cx + math.cos(a) * r * 0.83, cy + math.sin(a) * r * 0.83),
                   (cx + math.cos(a) * r * 0.95, cy + math.sin(a) * r * 0.95)], max(1.5, t * 0.8), with_alpha(INK, 200))
    c.fill([star(cx, cy - r * 0.89, r * 0.08, r * 0.03, 4)], LAMP_HOT)


def dotted_ring(c, w, h, look):
    """A ring of silver beads (the item-use widget's inner ring)."""
    r = min(w, h) * 0.44
    cx, cy = w / 2, h / 2
    c.fill([ellipse(cx, cy, r + 3)], with_alpha(NIGHT_DEEP, 110), holes=[ellipse(cx, cy, r - 6)])
    for i in range(20):
        a = i * math.pi / 10
        x, y = cx + math.cos(a) * r, cy + math.sin(a) * r
        size = r * (0.07 if i % 5 else 0.1)
        c.fill([ellipse(x, y, size + 1.5)], INK)
        c.fill([ellipse(x, y, size)], STEEL if i % 5 else LAMP)


def item_window(c, w, h, look):
    """A dark round window with a brass rim, behind the item shown in the item-use widget."""
    t = weight(w, h)
    r = min(w, h) * 0.48
    part(c, ellipse(w / 2, h / 2, r), BRASS, width=t)
    c.fill([ellipse(w / 2, h / 2, r * 0.86)], Linear((0, 0), (0, h), [(20, 22, 40), (44, 48, 80)]))
    sheen(c, ellipse(w * 0.38, h * 0.3, r * 0.34, r * 0.14), 30)


def brass_dot(c, w, h, look):
    """A small brass diamond (the item-use widget's four pointers)."""
    part(c, polygon(w / 2, h / 2, min(w, h) * 0.46, 4), BRASS, width=1.4)


def treasure_chest(c, w, h, look):
    """The items-obtained chest: shut with its brass lock, or open with light rising from inside."""
    t = weight(w, h)
    wood = WOOD
    shadow(c, w / 2, h * 0.95, w * 0.5, h * 0.05)
    if "open" in look:
        glow(c, w / 2, h * 0.35, w * 0.55, h * 0.4, LAMP, 0.6, rings=16)
        part(c, [(w * 0.1, h * 0.02), (w * 0.9, h * 0.02), (w * 0.94, h * 0.34), (w * 0.06, h * 0.34)],
             shade(wood, 0.08), width=t)
        part(c, [(w * 0.16, h * 0.08), (w * 0.84, h * 0.08), (w * 0.87, h * 0.3), (w * 0.13, h * 0.3)], (120, 30, 50),
             width=t * 0.6, amount=0.15)
        part(c, rrect(w * 0.05, h * 0.34, w * 0.9, h * 0.12, t), (40, 24, 26), width=t, amount=0)
        glow(c, w / 2, h * 0.4, w * 0.4, h * 0.08, LAMP_HOT, 0.7, rings=8)
        top = h * 0.44
    else:
        part(c, rrect(w * 0.05, h * 0.08, w * 0.9, h * 0.42, h * 0.2), shade(wood, 0.08), width=t)
        top = h * 0.44
    part(c, rrect(w * 0.04, top, w * 0.92, h * 0.92 - top, t * 2), wood, width=t)
    grain(c, w * 0.06, top, w * 0.88, h * 0.9 - top, WOOD_DARK, 10, seed_of(look), alpha=60)
    for x in (w * 0.14, w * 0.8):
        part(c, [(x, top if "open" in look else h * 0.1), (x + w * 0.06, top if "open" in look else h * 0.1),
                 (x + w * 0.06, h * 0.92), (x, h * 0.92)], shade(BRASS, -0.2), width=t * 0.6, amount=0.15)
    part(c, rrect(w * 0.43, top - h * 0.06, w * 0.14, h * 0.16, t), BRASS, width=t * 0.7)
    c.fill([ellipse(w / 2, top + h * 0.01, min(w, h) * 0.025)], INK)


DRAWERS = [
    (r"round button:", disc_button),
    (r"skip chevrons", skip_chevrons),
    (r"parchment panel", paper_panel),
    (r"plum plate", plum_plate),
    (r"wooden plate", wood_plate),
    (r"leather case panel", leather_case),
    (r"gold highlight", gold_highlight),
    (r"green check badge", check_badge),
    (r"notched brass ring", brass_ring),
    (r"ring of silver beads", dotted_ring),
    (r"round item window", item_window),
    (r"small brass diamond", brass_dot),
    (r"treasure chest", treasure_chest),
]
