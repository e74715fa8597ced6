#!/usr/bin/python3
"""Writes the texture fills and their previews. With names as arguments, writes only those."""

import struct
import sys
import zlib
from pathlib import Path

import numpy as np

from materials import MATERIALS
from prints import PRINTS

OUTPUT = Path(__file__).resolve().parents[2] / "assets/textures/fills"
TEXTURE_SIZE = 256
PREVIEW_SIZE = 96
PREVIEW_CROP = 384  # a button is small, so it shows half of the tile's width


def shrink(image, size):
    """Averages blocks of pixels, which is what smooths the edges of the shapes."""
    factor = len(image) // size
    return np.clip(image, 0, 1).reshape(size, factor, size, factor, 3).mean((1, 3))


def write_png(path, image):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    size = len(image)
    pixels = np.round(image * 255).astype(np.uint8)
    from_left = np.diff(pixels, axis=1, prepend=np.zeros((size, 1, 3), np.uint8))
    rows = b"".join(b"\x01" + row.tobytes() for row in from_left)  # filter 1: difference from the left pixel
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    painters = {paint.__name__: paint for paint in MATERIALS + PRINTS}
    for name in sys.argv[1:] or painters:
        image = painters[name](np.random.default_rng(zlib.crc32(name.encode())))
        write_png(OUTPUT / f"{name}.png", shrink(image, TEXTURE_SIZE))
        write_png(OUTPUT / f"previews/{name}.png", shrink(image[:PREVIEW_CROP, :PREVIEW_CROP], PREVIEW_SIZE))


if __name__ == "__main__":
    main()
