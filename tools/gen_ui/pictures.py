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
    hint_pictures(ui)


# ---- Hint pictures: side views of the move a hint page teaches ----

class Canvas:
    """RGBA picture painted with soft-edged distance shapes, each drawn only
    inside its bounding box."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def shape(self, sdf, box, colour, alpha=1.0):
        x0, y0, x1, y1 = (int(max(0, math.floor(box[0] - 2))), int(max(0, math.floor(box[1] - 2))),
                          int(min(self.w, math.ceil(box[2] + 2))), int(min(self.h, math.ceil(box[3] + 2))))
        r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
        for y in range(y0, y1):
            row = y * self.w
            for x in range(x0, x1):
                cover = min(1.0, max(0.0, 0.5 - sdf(x + 0.5, y + 0.5))) * alpha
                if cover <= 0:
                    continue
                p = self.px[row + x]
                a = cover + p[3] * (1 - cover)
                for i, c in enumerate((r, g, b)):
                    p[i] = (c * cover + p[i] * p[3] * (1 - cover)) / a
                p[3] = a

    def circle(self, cx, cy, r, colour, alpha=1.0):
        self.shape(circle(cx, cy, r), (cx - r, cy - r, cx + r, cy + r), colour, alpha)

    def ring(self, cx, cy, r, width, colour, alpha=1.0):
        self.shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2,
                   (cx - r - width, cy - r - width, cx + r + width, cy + r + width), colour, alpha)

    def line(self, ax, ay, bx, by, width, colour, alpha=1.0):
        def sdf(x, y):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / max(1e-9, dx * dx + dy * dy)))
            return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2
        pad = width
        self.shape(sdf, (min(ax, bx) - pad, min(ay, by) - pad, max(ax, bx) + pad, max(ay, by) + pad), colour, alpha)

    def polygon(self, points, colour, alpha=1.0):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.shape(triangle(points), (min(xs), min(ys), max(xs), max(ys)), colour, alpha)

    def save(self, path):
        rows = []
        for y in range(self.h):
            line = bytearray()
            for p in self.px[y * self.w:(y + 1) * self.w]:
                line += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in p)
            rows.append(line)
        write_png(path, self.w, self.h, rows)


SNOW, SNOW_EDGE, JACKET, PANTS, BOARD, SKIN = "#EAF6FF", "#9CCBEA", "#E4463C", "#1D3557", "#FFD75E", "#F2C9A0"
GOLD_COIN, FLAKE, TREE, TRUNK, RAIL, ARROW = "#FFC83D", "#BFE6FF", "#2E8B57", "#6B4226", "#B8C4D0", "#FFFFFF"
HW, HH = 480, 320


def slope(cv, y_left=190, y_right=300):
    cv.polygon([(0, y_left), (HW, y_right), (HW, HH), (0, HH)], SNOW)
    cv.line(0, y_left, HW, y_right, 4, SNOW_EDGE)


def slope_y(x, y_left=190, y_right=300):
    return y_left + (y_right - y_left) * x / HW


def rider(cv, x, y, tilt=0.0, crouch=0.0, grab=False, scale=1.0):
    """A rider standing on the board at (x, y) (board centre), rotated by tilt
    radians; crouch 0..1 bends the knees, grab reaches a hand to the board."""
    c, s = math.cos(tilt), math.sin(tilt)

    def at(u, v):  # u along the board (right), v up from it
        return x + (u * c + v * s) * scale, y + (u * s - v * c) * scale

    k = 1 - 0.45 * crouch
    hip, chest, head = at(0, 40 * k), at(2, 66 * k), at(4, 84 * k)
    cv.line(*at(-58, 0), *at(58, 0), 11 * scale, BOARD)
    cv.line(*at(-14, 4), *hip, 11 * scale, PANTS)
    cv.line(*at(14, 4), *hip, 11 * scale, PANTS)
    cv.line(*hip, *chest, 17 * scale, JACKET)
    cv.circle(*head, 11 * scale, SKIN)
    if grab:
        cv.line(*chest, *at(30, 6), 8 * scale, JACKET)
        cv.line(*chest, *at(-26, 50 * k), 8 * scale, JACKET)
    else:
        cv.line(*chest, *at(-26, 52 * k), 8 * scale, JACKET)
        cv.line(*chest, *at(28, 56 * k), 8 * scale, JACKET)


def kicker(cv, x, y_base=None):
    yb = slope_y(x) if y_base is None else y_base
    cv.polygon([(x - 70, yb - 8), (x + 10, yb - 60), (x + 10, yb + 4)], SNOW)
    cv.line(x - 70, yb - 8, x + 10, yb - 60, 4, SNOW_EDGE)


def dots(cv, points, colour=ARROW, r=4, alpha=0.8):
    for px, py in points:
        cv.circle(px, py, r, colour, alpha)


def arc(x0, y0, x1, y1, height, n):
    return [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - 4 * height * t * (1 - t)) for t in (i / n for i in range(1, n))]


def arrow_arc(cv, cx, cy, r, start, end, colour=ARROW, width=8):
    steps = 24
    pts = [(cx + r * math.cos(start + (end - start) * i / steps), cy + r * math.sin(start + (end - start) * i / steps))
           for i in range(steps + 1)]
    for a, b in zip(pts, pts[1:]):
        cv.line(*a, *b, width, colour)
    ex, ey = pts[-1]
    d = 1 if end > start else -1
    tx, ty = -math.sin(end) * d, math.cos(end) * d  # direction of travel
    nx, ny = -ty, tx
    cv.polygon([(ex + tx * 20, ey + ty * 20), (ex + nx * 13, ey + ny * 13), (ex - nx * 13, ey - ny * 13)], colour)


def flake(cv, x, y, r=12):
    for i in range(3):
        a = i * math.pi / 3
        cv.line(x - r * math.cos(a), y - r * math.sin(a), x + r * math.cos(a), y + r * math.sin(a), 4, FLAKE)


def coin(cv, x, y, r=13):
    cv.circle(x, y, r, GOLD_COIN)
    cv.ring(x, y, r * 0.62, 3, "#E0A21A")


def tree(cv, x, y, h=110):
    cv.line(x, y, x, y - 22, 12, TRUNK)
    for i, (w, top) in enumerate(((46, 0.55), (36, 0.8), (24, 1.0))):
        base = y - 18 - i * h * 0.22
        cv.polygon([(x - w, base), (x + w, base), (x, y - h * top - 10)], TREE)


def flag(cv, x, y, colour):
    cv.line(x, y, x, y - 80, 5, "#DDDDDD")
    cv.polygon([(x, y - 80), (x + 40, y - 66), (x, y - 52)], colour)


def star(cv, cx, cy, r, colour=BOARD):
    pts = [(cx + (r if i % 2 == 0 else r * 0.45) * math.sin(i * math.pi / 5),
            cy - (r if i % 2 == 0 else r * 0.45) * math.cos(i * math.pi / 5)) for i in range(10)]
    for i in range(0, 10, 2):
        cv.polygon([pts[(i - 1) % 10], pts[i], pts[(i + 1) % 10]], colour)
    cv.circle(cx, cy, r * 0.5, colour)


def rail(cv, x0, y0, x1, y1):
    for t in (0.1, 0.5, 0.9):
        px, py = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        cv.line(px, py, px, py + 40, 6, "#7C8A99")
    cv.line(x0, y0, x1, y1, 9, RAIL)


def hint_pictures(out_dir):
    def page(name, draw):
        cv = Canvas(HW, HH)
        draw(cv)
        cv.save(out_dir / f"hint_{name}.png")

    def steer_jump(cv):
        slope(cv)
        kicker(cv, 200)
        dots(cv, arc(210, slope_y(210) - 62, 400, slope_y(400) - 6, 110, 9))
        rider(cv, 300, 90, tilt=0.25)
        rider(cv, 95, slope_y(95) - 6, tilt=0.23, crouch=1.0, scale=0.7)

    def coins(cv):
        slope(cv)
        for i in range(5):
            x = 170 + i * 60
            coin(cv, x, slope_y(x) - 40)
        rider(cv, 90, slope_y(90) - 6, tilt=0.23)

    def letters(cv):
        slope(cv)
        for i, colour in enumerate(("#FFD75E", "#8FD8FF", "#FF8FA3")):
            x = 200 + i * 90
            y = slope_y(x) - 60
            cv.polygon([(x - 24, y + 24), (x, y - 28), (x + 24, y + 24)], colour)
            cv.polygon([(x - 9, y + 24), (x, y + 2), (x + 9, y + 24)], "#0B2545")
        rider(cv, 90, slope_y(90) - 6, tilt=0.23)

    def lines(cv):
        slope(cv, 120, 300)
        for i in range(7):
            t = i / 6
            x = 150 + t * 300
            flake(cv, x, 120 + 180 * x / HW - 34 + 26 * math.sin(t * math.pi * 1.5))
        rider(cv, 80, 120 + 180 * 80 / HW - 6, tilt=math.atan2(180, HW))

    def grabs(cv):
        slope(cv)
        rider(cv, 240, 130, tilt=0.1, crouch=0.6, grab=True)
        arrow_arc(cv, 262, 120, 76, -2.4, -0.7)

    def rails(cv):
        slope(cv)
        rail(cv, 90, slope_y(90) - 60, 420, slope_y(420) - 60)
        rider(cv, 250, slope_y(250) - 66, tilt=0.23)
        for i in range(5):
            cv.circle(230 - i * 12, slope_y(230) - 58 + (i % 2) * 8, 3, "#FFE08A")

    def spins(cv):
        slope(cv)
        rider(cv, 240, 150, tilt=0.0, scale=0.95)
        arrow_arc(cv, 240, 110, 110, math.pi * 0.95, math.pi * 2.05)

    def air_pickups(cv):
        slope(cv)
        kicker(cv, 170)
        path = arc(180, slope_y(180) - 62, 430, slope_y(430) - 6, 120, 8)
        dots(cv, path)
        for x, y in path[2:6:1]:
            flake(cv, x, y - 4)
        rider(cv, 70, slope_y(70) - 6, tilt=0.23, scale=0.75)

    def flips(cv):
        slope(cv)
        rider(cv, 240, 100, tilt=math.pi * 0.9, scale=0.85)
        arrow_arc(cv, 240, 120, 100, -math.pi * 0.2, math.pi * 1.1)

    def trees(cv):
        slope(cv)
        tree(cv, 150, slope_y(150) + 10)
        tree(cv, 330, slope_y(330) + 10)
        dots(cv, [(x, slope_y(x) - 10) for x in range(190, 300, 18)])
        rider(cv, 240, slope_y(240) - 6, tilt=0.23, scale=0.85)
        cv.line(380, 60, 430, 110, 10, "#FF5A5A")
        cv.line(430, 60, 380, 110, 10, "#FF5A5A")

    def land_straight(cv):
        slope(cv)
        rider(cv, 250, slope_y(250) - 6, tilt=0.23)
        dots(cv, arc(60, 60, 230, slope_y(230) - 40, 30, 6))

    def multiply(cv):
        slope(cv)
        rider(cv, 180, 140, tilt=0.15, crouch=0.6, grab=True)
        for i, r in enumerate((20, 28, 36)):
            star(cv, 300 + i * 60, 140 - i * 40, r)

    def bonus_board(cv):
        cv.line(90, 220, 390, 120, 46, BOARD)
        cv.line(110, 213, 370, 127, 12, "#E4463C")
        star(cv, 380, 70, 40, "#FFFFFF")

    def bonus_outfit(cv):
        cv.polygon([(170, 90), (310, 90), (340, 270), (140, 270)], JACKET)
        cv.polygon([(170, 90), (110, 200), (140, 215), (190, 130)], JACKET)
        cv.polygon([(310, 90), (370, 200), (340, 215), (290, 130)], JACKET)
        cv.line(240, 95, 240, 265, 6, "#FFD75E")
        star(cv, 390, 70, 40, "#FFFFFF")

    def bonus_grab(cv):
        slope(cv)
        rider(cv, 220, 130, tilt=0.1, crouch=0.6, grab=True)
        star(cv, 370, 80, 40, "#FFFFFF")

    def clock(cv):
        slope(cv)
        cx, cy = 360, 90
        cv.circle(cx, cy, 60, "#FFFFFF")
        cv.ring(cx, cy, 52, 6, "#0B2545")
        cv.line(cx, cy, cx, cy - 40, 7, "#0B2545")
        cv.line(cx, cy, cx + 26, cy + 10, 7, "#E4463C")
        rider(cv, 170, 130, tilt=0.2, scale=0.85)
        dots(cv, arc(170, 150, 330, slope_y(330) - 8, 30, 6))

    def combo(cv):
        slope(cv)
        rail(cv, 40, slope_y(40) - 50, 220, slope_y(220) - 50)
        dots(cv, arc(225, slope_y(220) - 58, 440, slope_y(440) - 8, 90, 8))
        rider(cv, 330, 120, tilt=0.35, crouch=0.5, grab=True, scale=0.85)

    def flags(cv):
        slope(cv)
        for i, x in enumerate((180, 330)):
            y = slope_y(x)
            flag(cv, x - 30, y - 6, "#E4463C" if i == 0 else "#4FB3EE")
            flag(cv, x + 34, y + 2, "#E4463C" if i == 0 else "#4FB3EE")
        rider(cv, 80, slope_y(80) - 6, tilt=0.23, scale=0.8)

    for name, draw in (("steer_jump", steer_jump), ("coins", coins), ("letters", letters), ("lines", lines),
                       ("grabs", grabs), ("rails", rails), ("spins", spins), ("air_pickups", air_pickups),
                       ("flips", flips), ("trees", trees), ("land_straight", land_straight), ("multiply", multiply),
                       ("bonus_board", bonus_board), ("bonus_outfit", bonus_outfit), ("bonus_grab", bonus_grab),
                       ("clock", clock), ("combo", combo), ("flags", flags)):
        page(name, draw)
