"""A small line plot written as a PNG with the standard library alone.

`curve(path, rows)` draws, for each mission, the share of the clock the
novice, club and expert bots needed to meet the target (a missed target sits
on the 100 % line, hollow), and the aimed curve of the club bot.
"""
import struct
import zlib

# A 3x5 pixel font for the few labels the plot needs.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
    "8": "111101111101111", "9": "111101111001111", "%": "101001010100101", " ": "000000000000000",
    "a": "000111101111101", "b": "100111101101111", "c": "000111100100111", "d": "001111101101111",
    "e": "000111111100111", "i": "010000010010010", "l": "100100100100111", "m": "000111111101101",
    "n": "000111101101101", "o": "000111101101111", "p": "000111101111100", "r": "000111100100100",
    "s": "000111110011111", "t": "010111010010011", "u": "000101101101111", "v": "000101101101010",
    "x": "000101010010101", "k": "100101110101101", "h": "100111101101101", "f": "011010111010010",
    "/": "001001010100100", "-": "000000111000000", "w": "000101101111111", "g": "000111101111001",
    ":": "000010000010000", ".": "000000000000010",
}

COLOURS = {"aim": (150, 150, 150), "novice": (230, 140, 30), "club": (40, 110, 220), "expert": (40, 160, 70)}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray([255] * (w * h * 3))

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.dot(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=2):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.rect(x - width // 2, y - width // 2, x - width // 2 + width, y - width // 2 + width, c)

    def text(self, x, y, s, c=(60, 60, 60), scale=2):
        for ch in s:
            glyph = FONT.get(ch, FONT[" "])
            for i, bit in enumerate(glyph):
                if bit == "1":
                    self.rect(x + (i % 3) * scale, y + (i // 3) * scale, x + (i % 3 + 1) * scale,
                              y + (i // 3 + 1) * scale, c)
            x += 4 * scale

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def curve(path, rows, w=960, h=420):
    c = Canvas(w, h)
    left, right, top, bottom = 60, w - 20, 40, h - 50
    n = max(1, len(rows) - 1)

    def X(i):
        return round(left + (right - left) * i / n)

    def Y(share):
        return round(bottom - (bottom - top) * min(share, 1.05) / 1.05)

    for pct in range(0, 101, 20):
        y = Y(pct / 100)
        c.line(left, y, right, y, (225, 225, 225), 1)
        c.text(8, y - 5, f"{pct}%")
    for i in range(0, len(rows), 5):
        c.text(X(i) - 6, bottom + 12, f"{i + 1}")
    c.text(left, h - 20, "mission")
    c.text(left, 10, "share of the clock to meet the target")
    c.line(left, top, left, bottom, (80, 80, 80), 1)
    c.line(left, bottom, right, bottom, (80, 80, 80), 1)
    # The aimed curve, then each bot.
    for i in range(len(rows) - 1):
        c.line(X(i), Y(rows[i]["aim"]), X(i + 1), Y(rows[i + 1]["aim"]), COLOURS["aim"], 2)
    for skill in ("novice", "club", "expert"):
        pts = [(X(i), Y(r[skill]["share"] if r[skill]["share"] is not None else 1.0), r[skill]["share"] is not None)
               for i, r in enumerate(rows)]
        for a, b in zip(pts, pts[1:]):
            c.line(a[0], a[1], b[0], b[1], COLOURS[skill], 2 if skill == "club" else 1)
        for x, y, met in pts:
            c.rect(x - 3, y - 3, x + 4, y + 4, COLOURS[skill])
            if not met:
                c.rect(x - 1, y - 1, x + 2, y + 2, (255, 255, 255))
    lx = right - 330
    for k, name in enumerate(("aim", "novice", "club", "expert")):
        c.rect(lx + k * 82, 14, lx + k * 82 + 14, 22, COLOURS[name])
        c.text(lx + k * 82 + 18, 12, name)
    c.save(path)
