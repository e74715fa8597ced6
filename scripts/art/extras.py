"""Layers that go behind or in front of a picture.

A back shows only through the gaps between regions, so it colours the line art and must stay dark enough to read on
white. A front lies over everything, so it is nearly all transparent.
"""

import math
import random
import struct
import zlib

from picture import SQUARE, Picture
from shapes import circle


def png(size, rows):
    """A square 8-bit RGBA image from its rows of bytes."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + bytes(row) for row in rows), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def mix(first, second, share):
    return [round(a + (b - a) * share) for a, b in zip(first, second)]


def jewel_rings():
    p = Picture("jewel_rings", SQUARE)
    p.background("#14586B")
    for radius, colour in ((497, "#7A1F4B"), (340, "#8F4A12"), (284, "#43307F"), (146, "#9C2147")):
        p.fill(circle(500, 500, radius), colour, 0)
    return p.svg().encode()


def gold_shimmer():
    size, bronze, gold = 512, (104, 58, 16, 255), (206, 146, 36, 255)

    def pixel(x, y):
        sheen = math.sin((x + y) / 26 + 1.6 * math.sin((x - y) / 90))
        return mix(bronze, gold, ((sheen + 1) / 2) ** 1.5)

    return png(size, ([channel for x in range(size) for channel in pixel(x, y)] for y in range(size)))


def sparkles():
    size, gold, white = 1024, (255, 196, 64), (255, 253, 235)
    chance = random.Random("sparkles")
    rows = [bytearray((*gold, 0)) * size for _ in range(size)]
    count = 19
    for i in range(count):
        angle = math.pi * (i + 0.5) / count
        distance, reach = chance.uniform(440, 540), chance.randint(18, 36)
        left, top = round(size / 2 + 0.9 * distance * math.cos(angle)), round(640 - 1.1 * distance * math.sin(angle))
        for y in range(-reach, reach + 1):
            for x in range(-reach, reach + 1):
                u, v = abs(x) / reach, abs(y) / reach
                tips = min(max((1 - u**0.55 - v**0.55) * 7, 0), 1)
                glow = max(1 - math.hypot(u, v) / 0.75, 0) ** 2
                at, row = 4 * (left + x), rows[top + y]
                alpha = round(255 * max(tips, 0.7 * glow))
                if alpha > row[at + 3]:
                    row[at:at + 4] = bytes((*mix(gold, white, tips * glow), alpha))
    return png(size, rows)


LAYERS = {
    "bloom": {"back.svg": jewel_rings},
    "sunmoon": {"raster_back.png": gold_shimmer},
    "castle": {"raster_front.png": sparkles},
}
