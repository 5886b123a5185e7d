#!/usr/bin/env python3
"""Draws the program's icon, a parabola crossing the x axis on teal, from
one description of its shapes, and writes every file made of it at the
sizes sizes.txt lists: MAINICON.ico (the Windows program's icon, every
image at 32 bits per pixel), raizes.svg, and raizes-SIZE.png."""

import math
import os
import struct
import zlib


UNITS = 32.0  # the shapes are laid out on a 32 x 32 grid
SUBSAMPLES = 4  # per pixel side, for smooth edges

TEAL = (0, 128, 128)
WHITE = (255, 255, 255)
GOLD = (255, 204, 51)

MARGIN, RADIUS = 1.0, 6.0  # the rounded square
AXIS_Y, AXIS_FROM, AXIS_TO, AXIS_HALF_WIDTH = 20.0, 3.5, 28.5, 0.75
ROOTS, ROOT_RADIUS = (8.0, 24.0), 2.0
CURVE_FROM, CURVE_TO, CURVE_HALF_WIDTH = 2.0, 30.0, 1.25


def parabola(x):
    """Opens upwards, vertex below the axis, crossing it at the two roots."""
    return 27.0 - 7.0 / 64.0 * (x - 16.0) ** 2


CURVE_POINTS = [(x / 20.0, parabola(x / 20.0)) for x in range(int(CURVE_FROM * 20), int(CURVE_TO * 20) + 1)]


def inside_rounded_square(px, py):
    low, high = MARGIN + RADIUS, UNITS - MARGIN - RADIUS
    return math.hypot(max(low - px, 0.0, px - high), max(low - py, 0.0, py - high)) <= RADIUS


def near_curve(px, py):
    return any(math.hypot(px - x, py - y) <= CURVE_HALF_WIDTH for x, y in CURVE_POINTS if abs(px - x) < 2)


def colour_at(px, py):
    """The colour at a point of the grid, topmost shape first; None outside."""
    if not inside_rounded_square(px, py):
        return None
    if any(math.hypot(px - root, py - AXIS_Y) <= ROOT_RADIUS for root in ROOTS):
        return WHITE
    if near_curve(px, py):
        return GOLD
    if abs(py - AXIS_Y) <= AXIS_HALF_WIDTH and AXIS_FROM <= px <= AXIS_TO:
        return WHITE
    return TEAL


def render(size):
    """Rows top to bottom of (red, green, blue, alpha), size x size."""
    scale = UNITS / size
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            total, covered = [0, 0, 0], 0
            for sy in range(SUBSAMPLES):
                for sx in range(SUBSAMPLES):
                    colour = colour_at((x + (sx + 0.5) / SUBSAMPLES) * scale, (y + (sy + 0.5) / SUBSAMPLES) * scale)
                    if colour is not None:
                        covered += 1
                        total = [t + c for t, c in zip(total, colour)]
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(t / covered) for t in total) + (round(255 * covered / SUBSAMPLES**2),))
        rows.append(row)
    return rows


def ico(images):
    """An icon file with one image for each list of rows: 32 bits per pixel
    as a bitmap, but 256 x 256 as a PNG, as Windows keeps its largest."""
    entries, data = [], []
    offset = 6 + 16 * len(images)
    for rows in images:
        size = len(rows)
        if size >= 256:
            image = png(rows)
        else:
            pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
            mask = bytes(((size + 31) // 32 * 4) * size)  # transparency comes from the alpha channel
            header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
            image = header + pixels + mask
        entries.append(struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset))
        data.append(image)
        offset += len(image)
    return struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(data)


def png(rows):
    size = len(rows)
    raw = b"".join(b"\x00" + b"".join(bytes(pixel) for pixel in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def svg():
    def rgb(colour):
        return "#%02x%02x%02x" % colour

    # A parabola is exactly a quadratic Bezier curve; its control point is
    # where the tangents at the two ends meet.
    y_end = parabola(CURVE_FROM)
    slope = -7.0 / 32.0 * (CURVE_FROM - 16.0)
    control_y = y_end + slope * (16.0 - CURVE_FROM)
    side = UNITS - 2 * MARGIN
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{UNITS:g}" height="{UNITS:g}" viewBox="0 0 {UNITS:g} {UNITS:g}">
  <clipPath id="square"><rect x="{MARGIN:g}" y="{MARGIN:g}" width="{side:g}" height="{side:g}" rx="{RADIUS:g}"/></clipPath>
  <g clip-path="url(#square)">
    <rect x="{MARGIN:g}" y="{MARGIN:g}" width="{side:g}" height="{side:g}" rx="{RADIUS:g}" fill="{rgb(TEAL)}"/>
    <rect x="{AXIS_FROM:g}" y="{AXIS_Y - AXIS_HALF_WIDTH:g}" width="{AXIS_TO - AXIS_FROM:g}" height="{2 * AXIS_HALF_WIDTH:g}" fill="{rgb(WHITE)}"/>
    <path d="M {CURVE_FROM:g} {y_end:g} Q 16 {control_y:g} {CURVE_TO:g} {y_end:g}" fill="none" stroke="{rgb(GOLD)}" stroke-width="{2 * CURVE_HALF_WIDTH:g}" stroke-linecap="round"/>
    <circle cx="{ROOTS[0]:g}" cy="{AXIS_Y:g}" r="{ROOT_RADIUS:g}" fill="{rgb(WHITE)}"/>
    <circle cx="{ROOTS[1]:g}" cy="{AXIS_Y:g}" r="{ROOT_RADIUS:g}" fill="{rgb(WHITE)}"/>
  </g>
</svg>
"""


def read_sizes(path):
    """Each line of sizes.txt but comments: a kind of file, then its sizes."""
    with open(path, encoding="utf-8") as lines:
        rows = [line.split() for line in lines if line.strip() and not line.startswith("#")]
    return {row[0]: [int(size) for size in row[1:]] for row in rows}


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    sizes = read_sizes(os.path.join(here, "sizes.txt"))
    outputs = {
        "MAINICON.ico": ico([render(size) for size in sizes["ico"]]),
        "raizes.svg": svg().encode(),
    }
    outputs.update({f"raizes-{size}.png": png(render(size)) for size in sizes["png"] + sizes["web"]})
    for name, data in outputs.items():
        with open(os.path.join(here, name), "wb") as out:
            out.write(data)
