"""The house style: palette, ink-outlined parts with soft shading, lamp glows, shadows and a stroke
lettering for digits and capitals."""

import math

from raster import Linear, Solid, shade, with_alpha
from shapes import ellipse, inset, line, rect, rrect

INK = (24, 20, 38)
NIGHT_DEEP = (12, 16, 36)
NIGHT = (24, 31, 62)
NIGHT_MID = (42, 52, 94)
NIGHT_LIGHT = (72, 86, 138)
MIST = (128, 142, 188)
MOON = (236, 232, 204)
LAMP = (255, 204, 116)
LAMP_HOT = (255, 242, 196)
AMBER = (226, 142, 58)
WOOD_DARK = (66, 42, 32)
WOOD = (112, 72, 46)
WOOD_LIGHT = (158, 108, 66)
WALNUT = (86, 52, 36)
BRASS = (210, 164, 74)
BRASS_LIGHT = (250, 222, 140)
IRON = (58, 62, 80)
STEEL = (120, 128, 150)
PAPER = (238, 228, 200)
PAPER_SHADE = (196, 180, 146)
STONE = (88, 94, 118)
STONE_LIGHT = (128, 134, 160)
BRICK = (120, 58, 50)
GREEN_DARK = (30, 58, 50)
GREEN = (56, 96, 72)
LEAF = (86, 132, 84)
RED = (168, 48, 50)
WINE = (110, 30, 48)
CLOTH_BLUE = (52, 70, 120)
CLOTH_BEIGE = (184, 150, 102)
SKIN = (234, 196, 160)
SKIN_SHADE = (196, 150, 118)
HAIR_DARK = (46, 34, 30)
HAIR_GREY = (168, 166, 170)
GOLD = (236, 188, 70)
WHITE = (246, 242, 232)
WAX = (244, 232, 206)


def weight(w, h):
    """The ink line width that suits a drawing of this size."""
    return max(1.6, min(5.0, min(w, h) / 36.0))


def lit(colour, top, bottom, amount=0.28):
    """A vertical ramp: lamp-lit at the top, shaded at the bottom."""
    return Linear((0, top), (0, bottom), [shade(colour, amount), colour, shade(colour, -amount)])


def part(c, contour, colour, ink=INK, width=2.5, top=None, bottom=None, amount=0.28, paint=None):
    """An ink-outlined shape filled with the colour shaded from top to bottom."""
    ys = [p[1] for p in contour]
    top = min(ys) if top is None else top
    bottom = max(ys) if bottom is None else bottom
    if paint is None:
        paint = lit(colour, top, bottom, amount) if amount else Solid(colour)
    if ink is not None and width > 0:
        c.fill([contour], ink)
        c.fill([inset(contour, width)], paint)
    else:
        c.fill([contour], paint)


def stroke(c, points, width, colour=INK):
    c.fill(line(points, width), colour)


def glow(c, cx, cy, rx, ry=None, colour=LAMP, strength=0.55, rings=22):
    """Soft light: stacked translucent ellipses that add up towards the centre."""
    ry = rx if ry is None else ry
    per = 1.0 - (1.0 - strength) ** (1.0 / rings)
    for i in range(rings):
        t = 1.0 - i / rings
        k = t ** 0.7
        c.fill([ellipse(cx, cy, rx * k, ry * k)], with_alpha(colour, 255 * per))


def shadow(c, cx, cy, rx, ry, strength=0.45):
    for i in range(6):
        k = 1.0 - i / 6.0
        c.fill([ellipse(cx, cy, rx * k, ry * k)], with_alpha(NIGHT_DEEP, 255 * strength / 6))


def sheen(c, contour, alpha=70):
    """A translucent light patch (a highlight laid over a part)."""
    c.fill([contour], with_alpha(LAMP_HOT, alpha))


def vignette(c, w, h, strength=0.55):
    """Darkens the corners: translucent frames towards the edges."""
    steps = 10
    for i in range(steps):
        t = i / steps
        m = t * min(w, h) * 0.22
        hole = rrect(m, m, w - 2 * m, h - 2 * m, min(w, h) * 0.35)
        c.fill([rect(0, 0, w, h)], with_alpha(NIGHT_DEEP, 255 * strength / steps), holes=[hole])


def grain(c, x, y, w, h, colour, count, seed, length=0.6, width=1.2, alpha=60):
    """Wood grain: thin wavy lines placed by a fixed pseudo-random sequence."""
    rnd = Random(seed)
    for _ in range(count):
        gx = x + rnd.uniform(0.05, 0.95) * w
        gy = y + rnd.uniform(0.0, 1.0 - length) * h
        gl = h * length * rnd.uniform(0.5, 1.0)
        pts = [(gx + math.sin(k * 0.9 + gx) * w * 0.02, gy + gl * k / 6) for k in range(7)]
        c.fill(line(pts, width), with_alpha(colour, alpha))


class Random:
    """A fixed linear congruential sequence, so every run draws the same."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def random(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def choice(self, items):
        return items[int(self.random() * len(items)) % len(items)]


def seed_of(text):
    value = 2166136261
    for ch in text.encode("utf-8"):
        value = ((value ^ ch) * 16777619) & 0xFFFFFFFF
    return value


# Stroke lettering on a 4 x 6 grid: each glyph is a list of polylines.
GLYPHS = {
    "0": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1)]],
    "1": [[(1, 1), (2.2, 0), (2.2, 6)], [(1, 6), (3.4, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (0, 6), (4, 6)]],
    "3": [[(0, 0.6), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1.5, 3)], [(3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5.4)]],
    "4": [[(3, 6), (3, 0), (0, 4), (4, 4)]],
    "5": [[(4, 0), (0.4, 0), (0, 3), (3, 2.6), (4, 3.6), (4, 5), (3, 6), (1, 6), (0, 5.2)]],
    "6": [[(3.6, 0.4), (2.4, 0), (1, 0.4), (0, 2), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.6), (3, 2.8), (1, 2.8), (0, 3.8)]],
    "7": [[(0, 0), (4, 0), (1.4, 6)]],
    "8": [[(1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1, 3), (0, 4), (0, 5), (1, 6), (3, 6),
           (4, 5), (4, 4), (3, 3)]],
    "9": [[(4, 2.2), (3, 3.2), (1, 3.2), (0, 2.2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 4), (3, 5.6), (1.6, 6), (0.4, 5.6)]],
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.8, 3.8), (3.2, 3.8)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)], [(0, 0), (3, 0), (3.8, 0.8), (3.8, 2.2), (3, 3)]],
    "C": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]],
    "D": [[(0, 0), (0, 6), (2.6, 6), (4, 4.4), (4, 1.6), (2.6, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.4), (2.4, 3.4)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(1, 0), (3, 0)], [(2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "J": [[(4, 0), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.6)], [(1.3, 2.6), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3.4), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "P": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.4), (3, 3.4), (0, 3.4)]],
    "Q": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)], [(2.6, 4.4), (4.2, 6.4)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.2), (3, 3.2), (0, 3.2)], [(2, 3.2), (4, 6)]],
    "S": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 2.6), (3, 6), (4, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "Z": [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    "?": [[(0, 1.4), (1, 0), (3, 0), (4, 1), (4, 2), (2, 3.4), (2, 4.2)], [(2, 5.6), (2, 5.7)]],
    "!": [[(2, 0), (2, 4.2)], [(2, 5.6), (2, 5.7)]],
    "+": [[(0.5, 3), (3.5, 3)], [(2, 1.5), (2, 4.5)]],
    "-": [[(0.8, 3), (3.2, 3)]],
    "x": [[(0.8, 1.8), (3.2, 4.2)], [(3.2, 1.8), (0.8, 4.2)]],
}


def text_width(text, size):
    return len(text) * size * 0.9 - size * 0.24


def lettering(c, text, x, y, size, colour=INK, width=None):
    """Draws capitals and digits of cap height `size` with the top-left corner at (x, y)."""
    width = width or max(1.2, size / 7.0)
    unit = size / 6.0
    for i, ch in enumerate(text.upper()):
        ox = x + i * size * 0.9
        for stroke_points in GLYPHS.get(ch, []):
            pts = [(ox + px * unit, y + py * unit) for px, py in stroke_points]
            c.fill(line(pts, width), colour)


def centred_lettering(c, text, cx, cy, size, colour=INK, width=None):
    lettering(c, text, cx - text_width(text, size) / 2, cy - size / 2, size, colour, width)
