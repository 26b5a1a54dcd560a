#!/usr/bin/env python3
"""Draws tables/stampbw.bmp, the black-and-white stamp in the report's logo.

A 96 x 72 one-bit picture: a stamp with perforated edges, a large star, "USA" and three
stripes. Standard library only; run it again to rebuild the file byte for byte:

    python3 tools/make_stamp_bmp.py tables/stampbw.bmp
"""
import math
import struct
import sys

WIDTH, HEIGHT = 96, 72
BLACK, WHITE = 0, 1

# 5 x 7 glyphs, one string of five characters per row, "#" for ink.
GLYPHS = {
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
}


def new_picture():
    return [[WHITE] * WIDTH for _ in range(HEIGHT)]


def fill_rect(pic, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(HEIGHT, y1 + 1)):
        for x in range(max(0, x0), min(WIDTH, x1 + 1)):
            pic[y][x] = colour


def fill_circle(pic, cx, cy, r, colour):
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                pic[y][x] = colour


def inside_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def fill_star(pic, cx, cy, outer, inner, colour):
    points = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if inside_polygon(x + 0.5, y + 0.5, points):
                pic[y][x] = colour


def draw_text(pic, text, x, y, scale, colour):
    for ch in text:
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "#":
                    fill_rect(pic, x + col * scale, y + row * scale,
                              x + col * scale + scale - 1, y + row * scale + scale - 1, colour)
        x += 6 * scale


def draw_stamp():
    pic = new_picture()
    # The stamp's paper, black, with the perforation holes bitten out of its edge.
    left, top, right, bottom = 2, 2, WIDTH - 3, HEIGHT - 3
    fill_rect(pic, left, top, right, bottom, BLACK)
    step = 6
    for x in range(left + 3, right, step):
        fill_circle(pic, x + 0.5, top, 2.2, WHITE)
        fill_circle(pic, x + 0.5, bottom + 1, 2.2, WHITE)
    for y in range(top + 3, bottom, step):
        fill_circle(pic, left, y + 0.5, 2.2, WHITE)
        fill_circle(pic, right + 1, y + 0.5, 2.2, WHITE)
    # The white picture field with a thin frame.
    fill_rect(pic, 7, 7, WIDTH - 8, HEIGHT - 8, WHITE)
    fill_rect(pic, 9, 9, WIDTH - 10, HEIGHT - 10, BLACK)
    fill_rect(pic, 10, 10, WIDTH - 11, HEIGHT - 11, WHITE)
    # A large star on the left with a white star inside it.
    fill_star(pic, 30, 38, 19, 7.5, BLACK)
    fill_star(pic, 30, 38, 8, 3.2, WHITE)
    # "USA" and three stripes on the right.
    draw_text(pic, "USA", 50, 16, 2, BLACK)
    for y in (37, 44, 51):
        fill_rect(pic, 50, y, 83, y + 3, BLACK)
    return pic


def bmp_bytes(pic):
    row_bytes = (WIDTH + 31) // 32 * 4
    rows = []
    for y in range(HEIGHT - 1, -1, -1):  # bottom row first
        bits = bytearray(row_bytes)
        for x in range(WIDTH):
            if pic[y][x] == WHITE:
                bits[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(bits))
    pixels = b"".join(rows)
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])  # index 0 black, 1 white
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 1, 0, len(pixels), 2835, 2835, 2, 2)
    return header + info + palette + pixels


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "tables/stampbw.bmp"
    with open(out, "wb") as f:
        f.write(bmp_bytes(draw_stamp()))


if __name__ == "__main__":
    main()
