"""A small anti-aliased rasteriser over premultiplied RGBA planes, written for speed in plain Python:
runs of full coverage are written with slice copies or byte translation tables, and only edge pixels
are blended one by one. Shapes are lists of contours (lists of (x, y) points), filled by the nonzero rule."""

import math
import re
import struct
import zlib

SUBROWS = 4
# Marks alpha values strictly between 0 and 255 (the pixels that need per-pixel work).
PARTIAL = bytes(0 if v in (0, 255) else 1 for v in range(256))
OPAQUE_RUN = re.compile(b"\xff+")


def _clamp8(v):
    return 0 if v < 0 else 255 if v > 255 else int(v + 0.5)


def rgba(colour):
    return colour if len(colour) == 4 else (colour[0], colour[1], colour[2], 255)


def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def with_alpha(colour, alpha):
    return (colour[0], colour[1], colour[2], alpha)


def shade(colour, amount):
    """Darker (amount < 0, towards ink blue) or lighter (amount > 0, towards warm white)."""
    colour = rgba(colour)
    target = (255, 244, 220) if amount > 0 else (12, 12, 30)
    t = abs(amount)
    return tuple(colour[i] + (target[i] - colour[i]) * t for i in range(3)) + (colour[3],)


def _ramp(stops, t):
    if t <= stops[0][0]:
        return rgba(stops[0][1])
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, 0.0 if t1 == t0 else (t - t0) / (t1 - t0))
    return rgba(stops[-1][1])


def _stops(stops):
    if isinstance(stops[0][0], (int, float)) and len(stops[0]) == 2 and isinstance(stops[0][1], tuple):
        return list(stops)
    step = 1.0 / (len(stops) - 1)
    return [(i * step, c) for i, c in enumerate(stops)]


class Paint:
    """Colour source. row_solid(y) gives one colour for the whole row, or None when it varies along x."""

    def row_solid(self, y):
        return None

    def at(self, x, y):
        raise NotImplementedError


class Solid(Paint):
    def __init__(self, colour):
        self.colour = rgba(colour)

    def row_solid(self, y):
        return self.colour

    def at(self, x, y):
        return self.colour


class Linear(Paint):
    """Colour ramp along the line from p0 to p1; vertical ramps are constant along each row."""

    def __init__(self, p0, p1, stops):
        self.x0, self.y0 = p0
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        length2 = dx * dx + dy * dy or 1.0
        self.ux, self.uy = dx / length2, dy / length2
        self.stops = _stops(stops)
        self.vertical = abs(dx) < 1e-9
        self._rows = {}

    def row_solid(self, y):
        if not self.vertical:
            return None
        key = int(y)
        if key not in self._rows:
            self._rows[key] = _ramp(self.stops, (y + 0.5 - self.y0) * self.uy)
        return self._rows[key]

    def at(self, x, y):
        return _ramp(self.stops, (x + 0.5 - self.x0) * self.ux + (y + 0.5 - self.y0) * self.uy)


class Radial(Paint):
    def __init__(self, centre, radius, stops, ry=None):
        self.cx, self.cy = centre
        self.rx = max(1e-6, radius)
        self.ry = max(1e-6, ry if ry is not None else radius)
        self.stops = _stops(stops)

    def at(self, x, y):
        dx = (x + 0.5 - self.cx) / self.rx
        dy = (y + 0.5 - self.cy) / self.ry
        return _ramp(self.stops, math.sqrt(dx * dx + dy * dy))


def as_paint(paint):
    return paint if isinstance(paint, Paint) else Solid(paint)


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        n = width * height
        self.planes = [bytearray(n), bytearray(n), bytearray(n), bytearray(n)]
        self._tables = {}
        self.clip = (0, 0, width, height)

    # --- pixel writing -------------------------------------------------------------------------
    def _table(self, value, alpha):
        key = (value, alpha)
        table = self._tables.get(key)
        if table is None:
            a = alpha / 255.0
            v = value * a
            table = bytes(_clamp8(v + i * (1.0 - a)) for i in range(256))
            self._tables[key] = table
        return table

    def _run(self, y, x0, x1, colour):
        """Composites one colour over pixels [x0, x1) of row y at full coverage."""
        if x1 <= x0:
            return
        s, e = y * self.w + x0, y * self.w + x1
        r, g, b, a = colour
        alpha = _clamp8(a)
        if alpha <= 0:
            return
        if alpha >= 255:
            n = e - s
            self.planes[0][s:e] = bytes((_clamp8(r),)) * n
            self.planes[1][s:e] = bytes((_clamp8(g),)) * n
            self.planes[2][s:e] = bytes((_clamp8(b),)) * n
            self.planes[3][s:e] = b"\xff" * n
            return
        for plane, value in zip(self.planes, (r, g, b, 255)):
            plane[s:e] = plane[s:e].translate(self._table(_clamp8(value), alpha))

    def _pixel(self, index, colour, coverage):
        a = colour[3] / 255.0 * coverage
        if a <= 0.002:
            return
        inv = 1.0 - a
        p = self.planes
        p[0][index] = _clamp8(colour[0] * a + p[0][index] * inv)
        p[1][index] = _clamp8(colour[1] * a + p[1][index] * inv)
        p[2][index] = _clamp8(colour[2] * a + p[2][index] * inv)
        p[3][index] = _clamp8(255 * a + p[3][index] * inv)

    def _span(self, y, x0, x1, paint):
        if x1 <= x0:
            return
        solid = paint.row_solid(y)
        if solid is not None:
            self._run(y, x0, x1, solid)
            return
        base = y * self.w
        colours = [paint.at(x, y) for x in range(x0, x1)]
        if all(c[3] >= 255 for c in colours):
            s, e = base + x0, base + x1
            for i in range(3):
                self.planes[i][s:e] = bytes(_clamp8(c[i]) for c in colours)
            self.planes[3][s:e] = b"\xff" * (x1 - x0)
            return
        for x, c in zip(range(x0, x1), colours):
            self._pixel(base + x, c, 1.0)

    def _edge(self, y, x, coverage, paint):
        if coverage > 0.002:
            self._pixel(y * self.w + x, paint.at(x, y), min(1.0, coverage))

    # --- shapes --------------------------------------------------------------------------------
    def fill(self, contours, paint, holes=()):
        """Fills the union of contours minus the holes (nonzero rule with every outer contour turned
        one way and every hole the other)."""
        paint = as_paint(paint)
        edges = []
        for contour, want in [(c, 1) for c in contours] + [(c, -1) for c in holes]:
            if len(contour) < 3:
                continue
            turn = 1 if _area(contour) >= 0 else -1
            sign = want * turn
            for (xa, ya), (xb, yb) in zip(contour, contour[1:] + contour[:1]):
                if ya == yb:
                    continue
                if ya < yb:
                    edges.append((ya, yb, xa, (xb - xa) / (yb - ya), sign))
                else:
                    edges.append((yb, ya, xb, (xa - xb) / (ya - yb), -sign))
        if not edges:
            return
        cx0, cy0, cx1, cy1 = self.clip
        top = max(cy0, int(math.floor(min(e[0] for e in edges))))
        bottom = min(cy1, int(math.ceil(max(e[1] for e in edges))))
        edges.sort()
        start = 0
        active = []
        for py in range(top, bottom):
            while start < len(edges) and edges[start][0] < py + 1:
                active.append(edges[start])
                start += 1
            active = [e for e in active if e[1] > py]
            if not active:
                continue
            rows = []
            for s in range(SUBROWS):
                sy = py + (s + 0.5) / SUBROWS
                crossings = sorted((e[2] + (sy - e[0]) * e[3], e[4]) for e in active if e[0] <= sy < e[1])
                spans = []
                winding = 0
                for x, d in crossings:
                    before = winding
                    winding += d
                    if before == 0 and winding != 0:
                        left = x
                    elif before != 0 and winding == 0:
                        if x > left:
                            spans.append((left, x))
                rows.append(spans)
            self._cover_row(py, rows, paint, cx0, cx1)

    def _cover_row(self, py, rows, paint, cx0, cx1):
        counts = {len(r) for r in rows}
        if len(counts) == 1:
            for j in range(counts.pop()):
                lefts = [r[j][0] for r in rows]
                rights = [r[j][1] for r in rows]
                pieces = [[(l, r)] for l, r in zip(lefts, rights)]
                inner0 = int(math.ceil(max(lefts)))
                inner1 = int(math.floor(min(rights)))
                lo = int(math.floor(min(lefts)))
                hi = int(math.ceil(max(rights)))
                self._cover_range(py, pieces, lo, hi, inner0, inner1, paint, cx0, cx1)
            return
        pieces = [r for r in rows]
        flat = [s for r in rows for s in r]
        if not flat:
            return
        lo = int(math.floor(min(s[0] for s in flat)))
        hi = int(math.ceil(max(s[1] for s in flat)))
        self._cover_range(py, pieces, lo, hi, hi, hi, paint, cx0, cx1)

    def _cover_range(self, py, pieces, lo, hi, inner0, inner1, paint, cx0, cx1):
        if inner1 <= inner0:
            inner0 = inner1 = hi
        lo, hi = max(lo, cx0), min(hi, cx1)
        a0, a1 = max(inner0, cx0), min(inner1, cx1)
        if a1 > a0:
            self._span(py, a0, a1, paint)
            edge_pixels = list(range(lo, min(a0, hi))) + list(range(max(a1, lo), hi))
        else:
            edge_pixels = range(lo, hi)
        for px in edge_pixels:
            total = 0.0
            for spans in pieces:
                for l, r in spans:
                    if r > px and l < px + 1:
                        total += min(r, px + 1) - max(l, px)
            self._edge(py, px, total / SUBROWS, paint)

    # --- whole-canvas helpers ---------------------------------------------------------------
    def blit(self, src, x, y):
        """Copies src (another Canvas) with its top-left corner at (x, y), replacing the pixels."""
        for row in range(src.h):
            ty = y + row
            if not 0 <= ty < self.h:
                continue
            s = row * src.w
            d = ty * self.w + x
            for i in range(4):
                self.planes[i][d:d + src.w] = src.planes[i][s:s + src.w]

    def composite(self, src, x, y):
        """Draws src (another Canvas, inside this one) over this one with its top-left corner at (x, y)."""
        for row in range(src.h):
            ty = y + row
            if not 0 <= ty < self.h:
                continue
            s0 = row * src.w
            alpha = bytes(src.planes[3][s0:s0 + src.w])
            d0 = ty * self.w + x
            for run in OPAQUE_RUN.finditer(alpha):
                a, b = run.span()
                for i in range(4):
                    self.planes[i][d0 + a:d0 + b] = src.planes[i][s0 + a:s0 + b]
            for col in (m.start() for m in re.finditer(b"\x01", alpha.translate(PARTIAL))):
                si, di = s0 + col, d0 + col
                inv = (255 - alpha[col]) / 255.0
                for i in range(4):
                    self.planes[i][di] = _clamp8(src.planes[i][si] + self.planes[i][di] * inv)

    def scaled(self, width, height):
        """A box-filtered copy of this canvas at another size."""
        out = Canvas(width, height)
        sx, sy = self.w / width, self.h / height
        for y in range(height):
            y0, y1 = int(y * sy), max(int(y * sy) + 1, int((y + 1) * sy))
            for x in range(width):
                x0, x1 = int(x * sx), max(int(x * sx) + 1, int((x + 1) * sx))
                acc = [0, 0, 0, 0]
                n = 0
                for yy in range(y0, min(y1, self.h)):
                    base = yy * self.w
                    for xx in range(x0, min(x1, self.w)):
                        for i in range(4):
                            acc[i] += self.planes[i][base + xx]
                        n += 1
                if n:
                    di = y * width + x
                    for i in range(4):
                        out.planes[i][di] = acc[i] // n
        return out

    def png(self):
        """The canvas as PNG bytes (straight alpha)."""
        n = self.w * self.h
        pixels = bytearray(n * 4)
        r, g, b, a = (bytearray(p) for p in self.planes)
        # Premultiplied pixels are already right where alpha is 0 or 255; only partial ones are divided.
        for i in (m.start() for m in re.finditer(b"\x01", bytes(a).translate(PARTIAL))):
            alpha = a[i]
            r[i] = min(255, (r[i] * 255 + alpha // 2) // alpha)
            g[i] = min(255, (g[i] * 255 + alpha // 2) // alpha)
            b[i] = min(255, (b[i] * 255 + alpha // 2) // alpha)
        pixels[0::4], pixels[1::4], pixels[2::4], pixels[3::4] = r, g, b, a
        stride = self.w * 4
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            raw += pixels[y * stride:(y + 1) * stride]

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def _area(contour):
    total = 0.0
    for (xa, ya), (xb, yb) in zip(contour, contour[1:] + contour[:1]):
        total += xa * yb - xb * ya
    return total / 2.0
