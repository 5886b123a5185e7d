#!/usr/bin/env python3
"""Draws the program's icon, a parabola crossing the x axis on teal, and
writes it as MAINICON.ico: one 32 x 32 image at 32 bits per pixel."""

import math
import os
import struct

SIZE = 32
SUBSAMPLES = 4  # per pixel side, for smooth edges

TEAL = (0, 128, 128)
AXIS = (255, 255, 255)
CURVE = (255, 204, 51)


def parabola(x):
    """Opens upwards, vertex below the axis at y = 20, roots at x = 8 and 24."""
    return 27.0 - 7.0 / 64.0 * (x - 16.0) ** 2


CURVE_POINTS = [(x / 20.0, parabola(x / 20.0)) for x in range(2 * 20, 30 * 20 + 1)]


def distance_to_curve(px, py):
    return min(math.hypot(px - x, py - y) for x, y in CURVE_POINTS if abs(px - x) < 3)


def inside_rounded_square(px, py, margin=1.0, radius=6.0):
    low, high = margin + radius, SIZE - margin - radius
    dx = max(low - px, 0.0, px - high)
    dy = max(low - py, 0.0, py - high)
    return math.hypot(dx, dy) <= radius


def colour_at(px, py):
    """The colour and opacity of one subsample point."""
    if not inside_rounded_square(px, py):
        return None
    for root in (8.0, 24.0):
        if math.hypot(px - root, py - 20.0) <= 2.0:
            return AXIS
    if distance_to_curve(px, py) <= 1.25:
        return CURVE
    if abs(py - 20.0) <= 0.75 and 3.5 <= px <= 28.5:
        return AXIS
    return TEAL


def render():
    """Rows top to bottom of (red, green, blue, alpha)."""
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            total = [0.0, 0.0, 0.0]
            covered = 0
            for sy in range(SUBSAMPLES):
                for sx in range(SUBSAMPLES):
                    colour = colour_at(x + (sx + 0.5) / SUBSAMPLES, y + (sy + 0.5) / SUBSAMPLES)
                    if colour is not None:
                        covered += 1
                        for i in range(3):
                            total[i] += colour[i]
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                rgb = tuple(round(c / covered) for c in total)
                row.append(rgb + (round(255 * covered / SUBSAMPLES ** 2),))
        rows.append(row)
    return rows


def ico(rows):
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask = bytes(SIZE * SIZE // 8)  # transparency comes from the alpha channel
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "MAINICON.ico"), "wb") as out:
        out.write(ico(render()))
