#!/usr/bin/env python3
"""Draws the game's icon: a snowy peak under a winter sky with the orange
line of a carve sweeping down it. Writes the scalable SVG and the hicolor
PNG sizes from the same shapes, with no libraries beyond Python's own.

    python3 tools/gen_icon/gen_icon.py [OUT_DIR]   (default: packaging/icons)
"""
import math
import os
import struct
import sys
import zlib

SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
NAME = "example.powderline.Powderline"

# Shapes in a 0..1 square, y down. Each is (kind, data, colour).
SKY_TOP, SKY_BOTTOM = (0.10, 0.27, 0.55), (0.52, 0.76, 0.95)
SHAPES = [
    ("circle", (0.74, 0.27, 0.10), (1.00, 0.93, 0.62)),                    # low winter sun
    ("poly", [(0.02, 0.80), (0.38, 0.30), (0.52, 0.46), (0.62, 0.36), (0.98, 0.82), (0.98, 1.0), (0.02, 1.0)],
     (0.86, 0.91, 0.97)),                                                   # the range
    ("poly", [(0.30, 0.41), (0.38, 0.30), (0.46, 0.41), (0.41, 0.38), (0.38, 0.42), (0.34, 0.38)],
     (1.0, 1.0, 1.0)),                                                      # snow cap
    ("poly", [(0.0, 0.70), (0.55, 0.62), (1.0, 0.74), (1.0, 1.0), (0.0, 1.0)], (0.97, 0.98, 1.0)),  # slope
]
# The carve: a thick curve down the slope.
CARVE = [(0.18 + 0.62 * t, 0.60 + 0.30 * t + 0.10 * math.sin(t * math.pi * 1.6)) for t in [i / 24 for i in range(25)]]
CARVE_COLOUR, CARVE_WIDTH = (0.98, 0.45, 0.12), 0.055
CORNER = 0.18  # rounded-square radius


def inside_rounded(x, y):
    cx = min(max(x, CORNER), 1 - CORNER)
    cy = min(max(y, CORNER), 1 - CORNER)
    return (x - cx) ** 2 + (y - cy) ** 2 <= CORNER ** 2


def in_poly(x, y, pts):
    hit = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def near_carve(x, y):
    r2 = (CARVE_WIDTH / 2) ** 2
    for (ax, ay), (bx, by) in zip(CARVE, CARVE[1:]):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx - x, ay + t * dy - y
        if px * px + py * py <= r2:
            return True
    return False


def colour_at(x, y):
    if not inside_rounded(x, y):
        return None
    c = tuple(a + (b - a) * y for a, b in zip(SKY_TOP, SKY_BOTTOM))
    for kind, data, col in SHAPES:
        if kind == "circle" and (x - data[0]) ** 2 + (y - data[1]) ** 2 <= data[2] ** 2:
            c = col
        elif kind == "poly" and in_poly(x, y, data):
            c = col
    if y > 0.55 and near_carve(x, y):
        c = CARVE_COLOUR
    return c


def render(size):
    ss = 4 if size <= 64 else 2
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(ss):
                for sx in range(ss):
                    c = colour_at((px + (sx + 0.5) / ss) / size, (py + (sy + 0.5) / ss) / size)
                    if c:
                        acc[0] += c[0]; acc[1] += c[1]; acc[2] += c[2]; acc[3] += 1
            n = ss * ss
            a = acc[3] / n
            rgb = [int(round(255 * v / acc[3])) if acc[3] else 0 for v in acc[:3]]
            row += bytes(rgb + [int(round(255 * a))])
        rows.append(bytes(row))
    return png(size, size, b"".join(rows))


def png(w, h, raw):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def hexcol(c):
    return "#%02x%02x%02x" % tuple(int(round(255 * v)) for v in c)


def svg():
    s = 512
    pts = lambda p: " ".join("%.1f,%.1f" % (x * s, y * s) for x, y in p)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">',
           '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
           '<clipPath id="r"><rect width="512" height="512" rx="%.1f"/></clipPath></defs>'
           % (hexcol(SKY_TOP), hexcol(SKY_BOTTOM), CORNER * s),
           '<g clip-path="url(#r)"><rect width="512" height="512" fill="url(#sky)"/>']
    for kind, data, col in SHAPES:
        if kind == "circle":
            out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (data[0] * s, data[1] * s, data[2] * s, hexcol(col)))
        else:
            out.append('<polygon points="%s" fill="%s"/>' % (pts(data), hexcol(col)))
    out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" '
               'stroke-linejoin="round"/>' % (pts(CARVE), hexcol(CARVE_COLOUR), CARVE_WIDTH * s))
    out.append("</g></svg>")
    return "\n".join(out) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../packaging/icons")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, NAME + ".svg"), "w") as f:
        f.write(svg())
    for size in SIZES:
        with open(os.path.join(out, "%s-%d.png" % (NAME, size)), "wb") as f:
            f.write(render(size))
    print("icons written to", os.path.normpath(out))


if __name__ == "__main__":
    main()
