"""Contours for the rasteriser: rectangles, rounded rectangles, ellipses, stars, curves, thick lines and
insets (for ink outlines). A contour is a list of (x, y) points."""

import math


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def ellipse(cx, cy, rx, ry=None, start=0.0, end=2 * math.pi, centre=False):
    ry = rx if ry is None else ry
    full = abs(end - start) >= 2 * math.pi - 1e-9
    n = max(12, int(abs(end - start) / (2 * math.pi) * min(160, 8 + 1.2 * (rx + ry))))
    points = []
    count = n if full else n + 1
    for i in range(count):
        t = start + (end - start) * i / n
        points.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
    if centre and not full:
        points.append((cx, cy))
    return points


def rrect(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    if r <= 0.5:
        return rect(x, y, w, h)
    points = []
    for cx, cy, a0 in ((x + w - r, y + r, -math.pi / 2), (x + w - r, y + h - r, 0.0),
                       (x + r, y + h - r, math.pi / 2), (x + r, y + r, math.pi)):
        points += ellipse(cx, cy, r, r, a0, a0 + math.pi / 2)
    return points


def star(cx, cy, outer, inner, points=5, rotation=-math.pi / 2):
    out = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        t = rotation + math.pi * i / points
        out.append((cx + radius * math.cos(t), cy + radius * math.sin(t)))
    return out


def polygon(cx, cy, r, sides, rotation=-math.pi / 2):
    return [(cx + r * math.cos(rotation + 2 * math.pi * i / sides), cy + r * math.sin(rotation + 2 * math.pi * i / sides))
            for i in range(sides)]


def bezier(p0, p1, p2, p3, steps=24):
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def quad(p0, p1, p2, steps=20):
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return out


def line(points, width, caps=True):
    """Contours whose union is a thick polyline with round joins and caps."""
    half = width / 2.0
    out = []
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        dx, dy = xb - xa, yb - ya
        length = math.hypot(dx, dy)
        if length < 1e-6:
            continue
        nx, ny = -dy / length * half, dx / length * half
        out.append([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)])
    joints = points if caps else points[1:-1]
    if half >= 0.9:
        for x, y in joints:
            out.append(ellipse(x, y, half))
    return out


def inset(contour, d):
    """The contour moved inwards by d (miter joins, limited), for an outline's inner fill."""
    n = len(contour)
    area = sum(contour[i][0] * contour[(i + 1) % n][1] - contour[(i + 1) % n][0] * contour[i][1] for i in range(n))
    sign = 1.0 if area > 0 else -1.0
    out = []
    for i in range(n):
        px, py = contour[i - 1]
        x, y = contour[i]
        qx, qy = contour[(i + 1) % n]
        n1 = _normal(px, py, x, y, sign)
        n2 = _normal(x, y, qx, qy, sign)
        mx, my = n1[0] + n2[0], n1[1] + n2[1]
        m = math.hypot(mx, my)
        if m < 1e-6:
            mx, my, m = n1[0], n1[1], 1.0
        mx, my = mx / m, my / m
        cos_half = mx * n1[0] + my * n1[1]
        scale = d / max(cos_half, 0.35)
        out.append((x + mx * scale, y + my * scale))
    return out


def _normal(xa, ya, xb, yb, sign):
    dx, dy = xb - xa, yb - ya
    length = math.hypot(dx, dy) or 1.0
    # Inward normal of a counter-clockwise (in y-down space: positive area) contour.
    return (-dy / length * sign, dx / length * sign)


def translate(contour, dx, dy):
    return [(x + dx, y + dy) for x, y in contour]


def rotate(contour, angle, cx, cy):
    c, s = math.cos(angle), math.sin(angle)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in contour]


def scale(contour, sx, sy, cx, cy):
    return [(cx + (x - cx) * sx, cy + (y - cy) * sy) for x, y in contour]
