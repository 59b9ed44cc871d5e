"""Drawings of the tutorial overlays: the pointing hand, the tip bubble and the glowing frame around a
cut-out. Same contract as objects.py: draw(c, w, h, look) paints a canvas of exactly the sprite's size."""

from kit import BRASS, BRASS_LIGHT, CLOTH_BLUE, INK, LAMP, LAMP_HOT, PAPER, SKIN, SKIN_SHADE, part, sheen, weight
from raster import Linear, shade, with_alpha
from shapes import ellipse, inset, rect, rrect


def guide_hand(c, w, h, look):
    """A hand pointing straight up, the tip of its index finger at the top, a third of the way across."""
    t = weight(w, h)
    fx, fw = w * 0.22, w * 0.2
    # Thumb, fist with three curled fingers, the pointing finger, the cuff.
    part(c, rrect(w * 0.06, h * 0.5, w * 0.3, h * 0.18, w * 0.09), SKIN_SHADE, width=t)
    part(c, rrect(w * 0.14, h * 0.42, w * 0.74, h * 0.46, w * 0.2), SKIN, width=t)
    for i in range(3):
        x = w * (0.42 + 0.15 * i)
        part(c, rrect(x, h * 0.4, w * 0.17, h * 0.2, w * 0.08), SKIN, width=t * 0.8)
    part(c, rrect(fx, h * 0.01, fw, h * 0.56, fw * 0.5), SKIN, width=t)
    c.fill([ellipse(fx + fw * 0.5, h * 0.08, fw * 0.24, h * 0.035)], with_alpha(LAMP_HOT, 120))
    sheen(c, rrect(fx + fw * 0.2, h * 0.12, fw * 0.18, h * 0.3, fw * 0.09), 60)
    part(c, rect(w * 0.24, h * 0.84, w * 0.58, h * 0.16), CLOTH_BLUE, width=t)


def guide_bubble(c, w, h, look):
    """A cream note with a brass edge and round corners, sliced at its border."""
    t = max(2.0, min(w, h) * 0.04)
    r = min(w, h) * 0.28
    c.fill([rrect(0, 0, w, h, r)], with_alpha(INK, 200))
    c.fill([rrect(t * 0.6, t * 0.6, w - t * 1.2, h - t * 1.2, r - t * 0.6)], BRASS)
    inner = rrect(t * 1.6, t * 1.6, w - t * 3.2, h - t * 3.2, r - t * 1.6)
    c.fill([inner], Linear((0, 0), (0, h), [shade(PAPER, 0.08), PAPER, shade(PAPER, -0.06)]))
    c.fill([rrect(t * 2.4, t * 2.2, w - t * 4.8, t * 1.2, t * 0.6)], with_alpha(BRASS_LIGHT, 90))


def guide_hole_frame(c, w, h, look):
    """A warm glowing ring with an empty centre, sliced at its border: it frames a cut-out from outside."""
    r = min(w, h) * 0.3
    band = min(w, h) * 0.16
    for i in range(6):
        d = band * i / 6.0
        outer = rrect(d, d, w - 2 * d, h - 2 * d, max(1.0, r - d))
        c.fill([outer], with_alpha(LAMP, 18 + 14 * i), holes=[inset(outer, band / 6.0)])
    ring = rrect(band, band, w - 2 * band, h - 2 * band, max(1.0, r - band))
    c.fill([ring], LAMP_HOT, holes=[inset(ring, max(1.5, band * 0.25))])
