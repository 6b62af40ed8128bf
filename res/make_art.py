#!/usr/bin/env python3
"""Draws Lorvane's artwork and writes it next to this script.

    python3 res/make_art.py

Writes:
  lorvane.ico            application icon (blue book), 16/32/48/64/128/256 px,
                         32-bit with alpha; the entries from 48 px up PNG-compressed
  glyph1.bmp..glyph5.bmp button glyphs, 32x16, 4-bit, standard VGA palette;
                         left half normal, right half disabled; the colour of
                         the bottom-left pixel (olive) is the transparent one
  preview/*.png          enlarged views for checking the result by eye

Only the Python standard library is used, and the output is byte-for-byte
reproducible.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


# --------------------------------------------------------------------------
# File writers
# --------------------------------------------------------------------------

PNG_ICON_SIZES = (48, 64, 128, 256)  # icon images stored as PNG, which Windows reads since Vista


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _filtered_rows(raw_rows, bpp):
    """Each row with the PNG filter that makes it smallest by the usual
    measure (least sum of absolute signed bytes): the five filters turn a
    smooth picture into mostly small numbers, which deflate packs far
    better than raw pixels."""
    out = bytearray()
    prev = bytes(len(raw_rows[0]))
    for row in raw_rows:
        left = bytes(bpp) + row[:-bpp]
        up_left = bytes(bpp) + prev[:-bpp]
        candidates = (
            row,
            bytes((x - a) & 0xFF for x, a in zip(row, left)),
            bytes((x - b) & 0xFF for x, b in zip(row, prev)),
            bytes((x - ((a + b) >> 1)) & 0xFF for x, a, b in zip(row, left, prev)),
            bytes((x - _paeth(a, b, c)) & 0xFF
                  for x, a, b, c in zip(row, left, prev, up_left)),
        )
        costs = [sum(v if v < 128 else 256 - v for v in c) for c in candidates]
        best = costs.index(min(costs))
        out.append(best)
        out += candidates[best]
        prev = row
    return bytes(out)


def png_bytes(width, height, rgba):
    """Encodes straight-alpha RGBA pixels (list of rows of (r,g,b,a)) as PNG."""
    rows = [bytes(v for px in row for v in px) for row in rgba]

    def chunk(tag, data):
        body = tag + data
        return (struct.pack(">I", len(data)) + body +
                struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

    # Row filters usually pay; on flat art with sharp edges no filter at all
    # can pack smaller, so the smaller of the two is kept.
    unfiltered = b"".join(b"\0" + row for row in rows)
    idat = min(zlib.compress(unfiltered, 9),
               zlib.compress(_filtered_rows(rows, 4), 9), key=len)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
            chunk(b"IDAT", idat) + chunk(b"IEND", b""))


def write_png(path, rgba):
    with open(path, "wb") as f:
        f.write(png_bytes(len(rgba[0]), len(rgba), rgba))


def ico_dib_entry(size, rgba):
    """Classic icon image: BITMAPINFOHEADER (height doubled), 32-bit BGRA
    rows bottom-up, then the 1-bit AND mask (1 = fully transparent)."""
    xor = bytearray()
    for row in reversed(rgba):
        for r, g, b, a in row:
            xor += bytes((b, g, r, a)) if a else b"\0\0\0\0"
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rgba):
        line = bytearray(mask_stride)
        for x, px in enumerate(row):
            if px[3] == 0:
                line[x >> 3] |= 0x80 >> (x & 7)
        mask += line
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def write_ico(path, images):
    """images: list of (size, rgba). The sizes from 48 px up are stored as PNG;
    16 and 32 px as classic bitmaps, which every icon loader reads."""
    blobs = []
    for size, rgba in images:
        if size in PNG_ICON_SIZES:
            blobs.append(png_bytes(size, size, rgba))
        else:
            blobs.append(ico_dib_entry(size, rgba))
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for (size, _), blob in zip(images, blobs):
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    with open(path, "wb") as f:
        f.write(out)


# The standard 16-colour Windows palette, as RGB, in index order.
VGA = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]


def write_bmp4(path, pixels):
    """pixels: rows (top first) of palette indices 0..15."""
    h = len(pixels)
    w = len(pixels[0])
    stride = ((w * 4 + 31) // 32) * 4
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray(stride)
        for x, idx in enumerate(row):
            line[x >> 1] |= idx << (0 if x & 1 else 4)
        data += line
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 4, 0, len(data),
                       2835, 2835, 16, 16)
    offset = 14 + len(info) + len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(head + info + palette + bytes(data))


# --------------------------------------------------------------------------
# A small supersampled rasteriser
# --------------------------------------------------------------------------

class Canvas:
    """RGBA canvas drawn at `ss` samples per pixel in each direction and
    box-filtered down, which gives anti-aliased edges. Coordinates passed to
    the drawing calls are in output pixels; (0, 0) is the top-left corner of
    the top-left pixel."""

    def __init__(self, size, ss):
        self.size = size
        self.ss = ss
        self.n = n = size * ss
        # Premultiplied channels, 0..1, row-major.
        self.r = [0.0] * (n * n)
        self.g = [0.0] * (n * n)
        self.b = [0.0] * (n * n)
        self.a = [0.0] * (n * n)

    def fill(self, contours, paint, alpha=1.0):
        """Fills polygons (even-odd rule). `paint` is an (r, g, b) tuple in
        0..255 or a function (x, y) -> (r, g, b) taking pixel coordinates."""
        ss, n = self.ss, self.n
        edges = []
        for pts in contours:
            pts = [(x * ss, y * ss) for x, y in pts]
            for i, (x0, y0) in enumerate(pts):
                x1, y1 = pts[(i + 1) % len(pts)]
                if y0 == y1:
                    continue
                if y0 > y1:
                    x0, y0, x1, y1 = x1, y1, x0, y0
                edges.append((x0, y0, x1, y1, (x1 - x0) / (y1 - y0)))
        if not edges:
            return
        top = max(0, int(math.floor(min(e[1] for e in edges))))
        bottom = min(n - 1, int(math.ceil(max(e[3] for e in edges))))
        for py in range(top, bottom + 1):
            yc = py + 0.5
            xs = sorted(x0 + (yc - y0) * k
                        for x0, y0, x1, y1, k in edges if y0 <= yc < y1)
            for i in range(0, len(xs) - 1, 2):
                x_start = max(0, int(math.ceil(xs[i] - 0.5)))
                x_end = min(n, int(math.ceil(xs[i + 1] - 0.5)))
                if x_end > x_start:
                    self._span(py, x_start, x_end, paint, alpha)

    def _span(self, py, x0, x1, paint, alpha):
        base = py * self.n
        i0, i1 = base + x0, base + x1
        count = x1 - x0
        if callable(paint):
            ss = self.ss
            yc = (py + 0.5) / ss
            cols = [paint((px + 0.5) / ss, yc) for px in range(x0, x1)]
            rs = [c[0] / 255.0 for c in cols]
            gs = [c[1] / 255.0 for c in cols]
            bs = [c[2] / 255.0 for c in cols]
        else:
            rs = [paint[0] / 255.0] * count
            gs = [paint[1] / 255.0] * count
            bs = [paint[2] / 255.0] * count
        if alpha >= 1.0:
            self.r[i0:i1] = rs
            self.g[i0:i1] = gs
            self.b[i0:i1] = bs
            self.a[i0:i1] = [1.0] * count
            return
        keep = 1.0 - alpha
        for ch, src in ((self.r, rs), (self.g, gs), (self.b, bs)):
            ch[i0:i1] = [s * alpha + d * keep for s, d in zip(src, ch[i0:i1])]
        self.a[i0:i1] = [alpha + d * keep for d in self.a[i0:i1]]

    def pixels(self):
        """Box-filters down to rows of straight-alpha (r, g, b, a) bytes."""
        ss, n, size = self.ss, self.n, self.size
        area = float(ss * ss)
        out = []
        for oy in range(size):
            sums = []
            for ch in (self.r, self.g, self.b, self.a):
                acc = [0.0] * n
                for sy in range(oy * ss, oy * ss + ss):
                    row = ch[sy * n:(sy + 1) * n]
                    acc = [p + q for p, q in zip(acc, row)]
                sums.append([sum(acc[x * ss:(x + 1) * ss]) / area
                             for x in range(size)])
            row = []
            for r, g, b, a in zip(*sums):
                alpha = int(round(a * 255))
                if alpha <= 0:
                    row.append((0, 0, 0, 0))
                    continue
                row.append((_clamp8(r / a * 255), _clamp8(g / a * 255),
                            _clamp8(b / a * 255), min(alpha, 255)))
            out.append(row)
        return out


def _clamp8(v):
    return max(0, min(255, int(round(v))))


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def rrect(x0, y0, x1, y1, r, seg=12):
    """Rounded rectangle; r may be a single radius or (tl, tr, br, bl)."""
    if not isinstance(r, (tuple, list)):
        r = (r, r, r, r)
    pts = []
    corners = ((x0 + r[0], y0 + r[0], r[0], 180),
               (x1 - r[1], y0 + r[1], r[1], 270),
               (x1 - r[2], y1 - r[2], r[2], 0),
               (x0 + r[3], y1 - r[3], r[3], 90))
    for cx, cy, rad, start in corners:
        if rad <= 0:
            pts.append((cx, cy))
            continue
        for i in range(seg + 1):
            t = math.radians(start + 90.0 * i / seg)
            pts.append((cx + rad * math.cos(t), cy + rad * math.sin(t)))
    return pts


def ellipse(cx, cy, rx, ry, seg=64):
    return [(cx + rx * math.cos(2 * math.pi * i / seg),
             cy + ry * math.sin(2 * math.pi * i / seg)) for i in range(seg)]


def mix(c0, c1, t):
    t = max(0.0, min(1.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def linear(p0, p1, c0, c1):
    """Linear gradient from colour c0 at point p0 to c1 at p1."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    d2 = dx * dx + dy * dy

    def paint(x, y):
        return mix(c0, c1, ((x - p0[0]) * dx + (y - p0[1]) * dy) / d2)
    return paint


# --------------------------------------------------------------------------
# The application icon: a closed blue book
# --------------------------------------------------------------------------

INK = (14, 32, 82)            # outline
COVER_HI = (66, 140, 235)     # cover, top-left
COVER_LO = (28, 82, 190)      # cover, bottom-right
SPINE = (20, 58, 150)
SPINE_EDGE = (130, 185, 250)  # light hinge line next to the spine
PAGE = (252, 247, 230)
PAGE_LINE = (206, 194, 164)
GOLD = (246, 198, 72)
GOLD_DARK = (168, 118, 28)
RIBBON = (212, 44, 44)
RIBBON_DARK = (120, 16, 24)


def book_geometry(size):
    """Edges of the book in pixels. Larger sizes scale a 256-unit design and
    round the edges to whole pixels; 32 and 48 px are laid out by hand so
    that every band (spine, pages, back cover) gets at least a full pixel."""
    k = size / 256.0

    def s(v):
        return round(v * k)

    g = {
        "w": {64: 2, 128: 3}.get(size, 5),    # outline width
        "left": s(24), "top": s(14),           # front cover
        "cover_r": s(196), "cover_b": s(204),
        "back_r": s(232), "back_b": s(236),    # back cover, outer edges
        "back_off": s(10),                     # back cover starts lower/right
        "board": max(1, s(8)),                 # visible back cover thickness
        "spine_r": s(60), "hinge": max(1, s(5)),
        "plate": (s(88), s(50), s(168), s(98)),
        "ribbon": (s(144), s(172), s(252)),
        "radius": 16 * k,
    }
    if size == 32:
        g.update(w=1, left=3, top=2, cover_r=25, cover_b=26, back_r=29,
                 back_b=30, back_off=1, board=1, spine_r=7, hinge=1,
                 plate=(11, 6, 21, 11), ribbon=(18, 22, 32), radius=1.5)
    elif size == 48:
        g.update(w=1, left=4, top=3, cover_r=37, cover_b=38, back_r=43,
                 back_b=44, back_off=2, board=1, spine_r=10, hinge=1,
                 plate=(16, 9, 31, 17), ribbon=(27, 31, 48), radius=2.5)
    return g


def draw_book(size):
    """Vector book for 32 px and up, drawn back to front."""
    g = book_geometry(size)
    cv = Canvas(size, 4 if size >= 64 else 8)
    k = size / 256.0
    w = g["w"]
    left, top = g["left"], g["top"]
    cover_r, cover_b = g["cover_r"], g["cover_b"]
    back_r, back_b = g["back_r"], g["back_b"]
    radius = g["radius"]
    small = size < 64

    def inset(d):
        return max(0.5, radius - d)

    # Soft shadow under the book.
    if size >= 48:
        for i in range(6):
            grow = (6 - i) * 2.2 * k
            cv.fill([rrect(left + 8 * k - grow, top + 14 * k - grow,
                           back_r + 6 * k + grow, back_b + 10 * k + grow,
                           radius + grow)], (0, 0, 0), alpha=0.045)

    # Back cover, then the block of pages resting on it.
    bl, bt = left + g["back_off"], top + g["back_off"]
    cv.fill([rrect(bl, bt, back_r, back_b, radius)], INK)
    cv.fill([rrect(bl + w, bt + w, back_r - w, back_b - w, inset(w))], COVER_LO)
    page_r = back_r - w - g["board"]
    page_b = back_b - w - g["board"]
    cv.fill([rect(bl + w, bt + w, page_r, page_b)], PAGE)
    # Page edge lines, parallel to the edges of the block.
    strip_x, strip_y = page_r - cover_r, page_b - cover_b
    nlines = 0 if size < 48 else 1 if size < 128 else 2 if size < 256 else 3
    lw = 1.0 if small else max(1.0, 2.0 * k)
    for i in range(1, nlines + 1):
        fx = cover_r + strip_x * i / (nlines + 1)
        fy = cover_b + strip_y * i / (nlines + 1)
        if small:
            fx, fy = math.floor(fx), math.floor(fy)
        else:
            fx, fy = fx - lw / 2, fy - lw / 2
        cv.fill([rect(fx, bt + w + 3 * k, fx + lw, fy + lw)], PAGE_LINE)
        cv.fill([rect(bl + w + 3 * k, fy, fx + lw, fy + lw)], PAGE_LINE)

    # Front cover.
    cv.fill([rrect(left, top, cover_r, cover_b, radius)], INK)
    cv.fill([rrect(left + w, top + w, cover_r - w, cover_b - w, inset(w))],
            linear((left, top), (cover_r, cover_b), COVER_HI, COVER_LO))

    # Spine band with a light hinge line.
    spine_r, hinge = g["spine_r"], g["hinge"]
    cv.fill([rrect(left + w, top + w, spine_r, cover_b - w,
                   (inset(w), 0, 0, inset(w)))], SPINE)
    cv.fill([rect(spine_r, top + w, spine_r + hinge, cover_b - w)], SPINE_EDGE)
    if size >= 64:
        band = max(1, round(6 * k))
        for y in (46, 166):
            y = round(y * k)
            cv.fill([rect(left + w, y, spine_r, y + band)], GOLD)

    # Gloss over the upper part of the cover.
    if size >= 48:
        x0 = spine_r + hinge
        cv.fill([[(x0, top + w), (cover_r - w - 4 * k, top + w),
                  (x0, top + 130 * k)]], (255, 255, 255), alpha=0.12)

    # Title plate with two lines of "lettering".
    tx0, ty0, tx1, ty1 = g["plate"]
    gw = 1 if size < 128 else max(1, round(3 * k))
    cv.fill([rrect(tx0, ty0, tx1, ty1, max(0.5, 6 * k))], GOLD_DARK)
    cv.fill([rrect(tx0 + gw, ty0 + gw, tx1 - gw, ty1 - gw,
                   max(0.4, 6 * k - gw))], GOLD)
    if size == 32:
        cv.fill([rect(tx0 + 3, ty0 + 2, tx1 - 3, ty0 + 3)], GOLD_DARK)
    elif size == 48:
        cv.fill([rect(tx0 + 3, ty0 + 3, tx1 - 3, ty0 + 4)], GOLD_DARK)
        cv.fill([rect(tx0 + 5, ty0 + 5, tx1 - 5, ty0 + 6)], GOLD_DARK)
    elif size > 48:
        th = max(1, round(5 * k))
        cx = (tx0 + tx1) / 2
        y1 = round(ty0 + (ty1 - ty0) * 0.32)
        y2 = round(ty0 + (ty1 - ty0) * 0.62)
        cv.fill([rect(round(cx - 28 * k), y1, round(cx + 28 * k), y1 + th)],
                GOLD_DARK)
        cv.fill([rect(round(cx - 20 * k), y2, round(cx + 20 * k), y2 + th)],
                GOLD_DARK)

    # Bookmark ribbon hanging out at the bottom.
    rx0, rx1, ry1 = g["ribbon"]
    ry0 = cover_b - w
    if small:
        # Pixel-exact: dark sides, red middle, a one-pixel notch at the end.
        cv.fill([rect(rx0, ry0, rx1, ry1 - 1)], RIBBON_DARK)
        cv.fill([rect(rx0, ry1 - 1, rx0 + 1, ry1)], RIBBON_DARK)
        cv.fill([rect(rx1 - 1, ry1 - 1, rx1, ry1)], RIBBON_DARK)
        cv.fill([rect(rx0 + 1, ry0, rx1 - 1, ry1 - 2)], RIBBON)
    else:
        notch = (rx1 - rx0) * 0.5
        mid = (rx0 + rx1) / 2
        cv.fill([[(rx0, ry0), (rx1, ry0), (rx1, ry1), (mid, ry1 - notch),
                  (rx0, ry1)]], RIBBON_DARK)
        inner = max(1.0, w * 0.8)
        cv.fill([[(rx0 + inner, ry0), (rx1 - inner, ry0),
                  (rx1 - inner, ry1 - inner * 1.8),
                  (mid, ry1 - notch - inner * 1.2),
                  (rx0 + inner, ry1 - inner * 1.8)]], RIBBON)
    return cv.pixels()


# 16 px: hand-placed pixels, so that every edge falls on the pixel grid.
BOOK16 = [
    ".nnnnnnnnnnn....",
    ".nshcccccccnnn..",
    ".nshcGGGGGbnpbn.",
    ".nshbGgggGbnpbn.",
    ".nshbGGGGGbnpbn.",
    ".nshbbbbbbbnpbn.",
    ".nshbbbbbbbnpbn.",
    ".nshbbbbbbbnpbn.",
    ".nshbbbbbbbnpbn.",
    ".nshbbbbbbbnpbn.",
    ".nshbbbbbbbnpbn.",
    ".nnnnnnnnnnnpbn.",
    "..nppppprrpppbn.",
    "..nbbbbbrrbbbbn.",
    "..nnnnnnrrnnnn..",
    "........RR......",
]
BOOK16_COLOURS = {
    ".": None,
    "n": INK + (255,),
    "s": SPINE + (255,),
    "h": SPINE_EDGE + (255,),
    "b": COVER_LO + (255,),
    "c": COVER_HI + (255,),
    "G": GOLD + (255,),
    "g": GOLD_DARK + (255,),
    "p": PAGE + (255,),
    "r": RIBBON + (255,),
    "R": RIBBON_DARK + (255,),
}


def draw_book16():
    return [[BOOK16_COLOURS[ch] or (0, 0, 0, 0) for ch in line]
            for line in BOOK16]


ICON_SIZES = (16, 32, 48, 64, 128, 256)


def icon_images():
    return [(size, draw_book16() if size == 16 else draw_book(size))
            for size in ICON_SIZES]


# --------------------------------------------------------------------------
# Button glyphs
# --------------------------------------------------------------------------

# Letters used in the glyph pictures, mapped to VGA palette indices.
GLYPH_KEYS = {
    "k": 0,   # black
    "m": 1,   # maroon
    "g": 2,   # green
    "n": 4,   # navy
    "p": 5,   # purple
    "t": 6,   # teal
    "s": 7,   # silver
    "d": 8,   # gray
    "r": 9,   # red
    "l": 10,  # lime
    "y": 11,  # yellow
    "b": 12,  # blue
    "f": 13,  # fuchsia
    "c": 14,  # aqua
    "w": 15,  # white
}
BACKGROUND = 3   # olive: the bottom-left pixel's colour is drawn transparent
GRAY, WHITE = 8, 15
LIGHT = (7, 11, 15)   # silver, yellow, white

GLYPHS = {
    # 1. A hand writing on a sheet of paper with a blue pen.
    1: [
        "kkkkkkkkkk......",
        "kwwwwwwwwk...kk.",
        "kwddddddwk..kbbk",
        "kwwwwwwwwk.kbbk.",
        "kwddddddwkkbbk..",
        "kwwwwwwwwkbbk...",
        "kwdddddwkbbkkk..",
        "kwwwwwwkbbkyyyk.",
        "kwddddkbbkkkyyyk",
        "kwwwwkbbkyyyyyyk",
        "kwdddkbkkkkkyyyk",
        "kwwwwkkyyyyyyyyk",
        "kwwwwwwkkkkkyyyk",
        "kkkkkkkkyyyyyyyk",
        "........kkkkyyyk",
        "...........kyyyk",
    ],
    # 2. A red no-entry disc with a white exclamation mark.
    2: [
        "................",
        ".....kkkkkk.....",
        "...kkrrrrrrkk...",
        "..krrrrwwrrrrk..",
        "..krrrrwwrrrrk..",
        ".krrrrrwwrrrrrk.",
        ".krrrrrwwrrrrrk.",
        ".krrrrrwwrrrrrk.",
        ".krrrrrwwrrrrrk.",
        ".krrrrrrrrrrrrk.",
        ".krrrrrwwrrrrrk.",
        "..krrrrwwrrrrk..",
        "..kmrrrrrrrrmk..",
        "...kkmmmmmmkk...",
        ".....kkkkkk.....",
        "................",
    ],
    # 3. A slanted yellow-and-red stick with black specks.
    3: [
        "............kkk.",
        "...........krrrk",
        "..........kyrrrk",
        ".........kyykrk.",
        "........kyyykk..",
        ".......kyykyk...",
        "......kyyyyk....",
        ".....krrryk.....",
        "....kyrrrk......",
        "...kyyykk.......",
        "..kyykyk........",
        ".kyyyyk.........",
        "krrryk..........",
        "krrrk...........",
        "krrk............",
        ".kk.............",
    ],
    # 4. A clipboard with a sheet over its lower right and a red arrow
    #    pointing down onto the sheet.
    4: [
        "....kkkk..kkkk..",
        ".kkkssssk.krrk..",
        ".kmkddddk.krrk..",
        ".kmkkkkkkkkrrkkk",
        ".kmmmmmmkrrrrrrk",
        ".kmmkkkkkkrrrrk.",
        ".kmmkwwwwwkrrk..",
        ".kmmkwddddwkkwk.",
        ".kmmkwwwwwwwwwk.",
        ".kmmkwdddddddwk.",
        ".kmmkwwwwwwwwwk.",
        ".kmmkwdddddddwk.",
        ".kmmkwwwwwwwwwk.",
        ".kmmkwdddddwwwk.",
        ".kkkkwwwwwwwwwk.",
        "....kkkkkkkkkkk.",
    ],
    # 5. A blue arrow pointing left, lit from the top left.
    5: [
        "................",
        "................",
        "......kk........",
        ".....kck........",
        "....kcbk........",
        "...kcbbkkkkkkkk.",
        "..kcbbbccccccck.",
        ".kcbbbbbbbbbbbk.",
        ".kbbbbbbbbbbbbk.",
        "..knbbbbbbbbbbk.",
        "...knbbkkkkkkkk.",
        "....knbk........",
        ".....knk........",
        "......kk........",
        "................",
        "................",
    ],
}


def glyph_normal(picture):
    # Only "." maps to the background colour; no letter may reach it.
    assert BACKGROUND not in GLYPH_KEYS.values()
    rows = []
    for line in picture:
        assert len(line) == 16, line
        rows.append([BACKGROUND if ch == "." else GLYPH_KEYS[ch] for ch in line])
    assert len(rows) == 16
    return rows


def glyph_disabled(normal):
    """The classic disabled-button look: every pixel that is neither
    background nor light (white, silver, yellow) becomes gray, over a white
    copy of the same shape shifted one pixel right and down. Light areas
    drop out, so outlines and dark details carry the picture."""
    shape = [[idx not in LIGHT and idx != BACKGROUND for idx in row]
             for row in normal]
    out = [[BACKGROUND] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            if shape[y][x] and x + 1 < 16 and y + 1 < 16:
                out[y + 1][x + 1] = WHITE
    for y in range(16):
        for x in range(16):
            if shape[y][x]:
                out[y][x] = GRAY
    return out


def glyph_bitmap(picture):
    normal = glyph_normal(picture)
    disabled = glyph_disabled(normal)
    rows = [n + d for n, d in zip(normal, disabled)]
    # The transparent colour is taken from the bottom-left pixel, and the
    # picture must not use it anywhere else.
    assert rows[15][0] == BACKGROUND and rows[15][16] == BACKGROUND
    return rows


# --------------------------------------------------------------------------
# Previews
# --------------------------------------------------------------------------

def blank(w, h, colour):
    return [[colour + (255,)] * w for _ in range(h)]


def paste(dst, src, x0, y0, scale=1):
    """Alpha-composites `src` onto the opaque image `dst`, enlarged by an
    integer factor with nearest-neighbour sampling."""
    for sy, row in enumerate(src):
        for sx, (r, g, b, a) in enumerate(row):
            if a == 0:
                continue
            for dy in range(scale):
                line = dst[y0 + sy * scale + dy]
                for dx in range(scale):
                    x = x0 + sx * scale + dx
                    br, bg, bb, _ = line[x]
                    t = a / 255.0
                    line[x] = (_clamp8(r * t + br * (1 - t)),
                               _clamp8(g * t + bg * (1 - t)),
                               _clamp8(b * t + bb * (1 - t)), 255)


def icon_sheet(images):
    """Each size at 1:1, then 16 and 32 px enlarged, on light and dark."""
    gap = 16
    width = gap + sum(s + gap for s, _ in images) + 16 * 8 + gap + 32 * 4 + gap
    band = 256 + 2 * gap
    sheet = blank(width, band * 2, (240, 240, 240))
    for y in range(band, band * 2):
        sheet[y] = [(38, 40, 48, 255)] * width
    by_size = dict(images)
    for row in range(2):
        x = gap
        y_mid = row * band + band // 2
        for size, img in images:
            paste(sheet, img, x, y_mid - size // 2)
            x += size + gap
        paste(sheet, by_size[16], x, y_mid - 64, 8)
        x += 16 * 8 + gap
        paste(sheet, by_size[32], x, y_mid - 64, 4)
    return sheet


def glyph_sheet(bitmaps):
    money = (192, 220, 192)
    scale, gap = 8, 16
    width = gap + 32 * scale + gap + 32 + gap
    height = gap + len(bitmaps) * (16 * scale + gap)
    sheet = blank(width, height, money)
    for i, bmp in enumerate(bitmaps):
        key = bmp[15][0]
        img = [[(0, 0, 0, 0) if idx == key else VGA[idx] + (255,)
                for idx in row] for row in bmp]
        y = gap + i * (16 * scale + gap)
        paste(sheet, img, gap, y, scale)
        paste(sheet, img, gap + 32 * scale + gap, y + 16 * scale // 2 - 8)
    return sheet


def main():
    images = icon_images()
    write_ico(os.path.join(HERE, "lorvane.ico"), images)
    bitmaps = []
    for number in sorted(GLYPHS):
        bmp = glyph_bitmap(GLYPHS[number])
        bitmaps.append(bmp)
        write_bmp4(os.path.join(HERE, "glyph%d.bmp" % number), bmp)
    preview = os.path.join(HERE, "preview")
    os.makedirs(preview, exist_ok=True)
    write_png(os.path.join(preview, "icon_sheet.png"), icon_sheet(images))
    write_png(os.path.join(preview, "glyphs.png"), glyph_sheet(bitmaps))
    for size, img in images:
        if size >= 128:
            write_png(os.path.join(preview, "icon_%d.png" % size), img)


if __name__ == "__main__":
    main()
