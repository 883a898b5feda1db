"""The few UI pictures the menus need beyond tools/gen_assets: star strips for
the mission grid (three stars, n of them lit) and the direction pictures of
the ride display's grab and rotation icons. Pure Python (zlib), so the
pictures rebuild anywhere; the same code always writes the same bytes."""

import math
import struct
import zlib
from pathlib import Path


def read_png(path):
    """RGBA8, non-interlaced PNGs as gen_assets writes them."""
    data = Path(path).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 6, path
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(png)


def star_strips(ui_dir):
    fw, fh, full = read_png(ui_dir / "star_full.png")
    _, _, empty = read_png(ui_dir / "star_empty.png")
    # Medal value m shows 4 - m lit stars; 0 (none) shows three empty ones.
    for medal, lit in ((0, 0), (1, 3), (2, 2), (3, 1)):
        rows = []
        for y in range(fh):
            line = bytearray()
            for s in range(3):
                src = full if s < lit else empty
                line += src[y]
            rows.append(line)
        write_png(ui_dir / f"stars_{medal}.png", fw * 3, fh, rows)


def shape_icon(path, size, shapes):
    """White shapes with soft edges; `shapes` are (distance function, alpha)."""
    rows = []
    for y in range(size):
        line = bytearray()
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            a = 0.0
            for sdf, alpha in shapes:
                d = sdf(px, py)
                cover = min(1.0, max(0.0, 0.5 - d))
                a = max(a, cover * alpha)
            line += bytes((255, 255, 255, int(round(a * 255))))
        rows.append(line)
    write_png(path, size, size, rows)


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def triangle(points):
    def sdf(x, y):
        # Inside a convex triangle: the largest signed distance to its edges.
        d = -1e9
        n = len(points)
        area = 0
        for i in range(n):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            area += x0 * y1 - x1 * y0
        sign = 1 if area > 0 else -1
        for i in range(n):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            ex, ey = x1 - x0, y1 - y0
            length = math.hypot(ex, ey)
            nx, ny = ey / length * sign, -ex / length * sign
            d = max(d, (x - x0) * nx + (y - y0) * ny)
        return d
    return sdf


def direction_icons(out_dir):
    size = 128
    c = size / 2
    # Face buttons as a diamond of four dots, one lit: grab slot 0 left,
    # 1 top, 2 bottom, 3 right (image y grows downwards).
    spots = {"left": (c - 36, c), "top": (c, c - 36), "bottom": (c, c + 36), "right": (c + 36, c)}
    for name, lit in (("face_left", "left"), ("face_top", "top"), ("face_bottom", "bottom"), ("face_right", "right")):
        shapes = [(circle(sx, sy, 19 if k == lit else 14), 1.0 if k == lit else 0.35) for k, (sx, sy) in spots.items()]
        shape_icon(out_dir / f"{name}.png", size, shapes)
    # Flip and spin arrows: up, down, turn right, turn left.
    arrows = {
        "flip_front": [(c, 18), (c + 40, 70), (c - 40, 70)],
        "flip_back": [(c, 110), (c - 40, 58), (c + 40, 58)],
        "spin_right": [(110, c), (58, c - 40), (58, c + 40)],
        "spin_left": [(18, c), (70, c + 40), (70, c - 40)],
    }
    stems = {
        "flip_front": lambda x, y: max(abs(x - c) - 13, abs(y - 90) - 24),
        "flip_back": lambda x, y: max(abs(x - c) - 13, abs(y - 38) - 24),
        "spin_right": lambda x, y: max(abs(y - c) - 13, abs(x - 38) - 24),
        "spin_left": lambda x, y: max(abs(y - c) - 13, abs(x - 90) - 24),
    }
    for name, tri in arrows.items():
        shape_icon(out_dir / f"{name}.png", size, [(triangle(tri), 1.0), (stems[name], 1.0)])


def focus_frame(path):
    """A rounded outline, drawn sliced around the focused button."""
    size, inset, radius, width = 128, 8, 40, 9

    def rounded(x, y):
        qx = max(abs(x - size / 2) - (size / 2 - inset - radius), 0)
        qy = max(abs(y - size / 2) - (size / 2 - inset - radius), 0)
        return math.hypot(qx, qy) - radius

    shape_icon(path, size, [(lambda x, y: abs(rounded(x, y)) - width / 2, 1.0)])


def make_all(resources):
    ui = resources / "textures" / "ui"
    focus_frame(ui / "focus_frame.png")
    star_strips(ui)
    direction_icons(ui)
