#!/usr/bin/env python3
"""Redraws the starter gallery in content/pictures. With picture names as arguments, only those."""

import importlib
import pathlib
import sys

sys.dont_write_bytecode = True

import extras
from picture import DRAWINGS, Picture

PICTURES = pathlib.Path(__file__).resolve().parents[2] / "content" / "pictures"
THEMES = {
    "animals": "10 Animals",
    "flowers": "11 Flowers",
    "mandalas": "12 Mandalas",
    "places": "13 Places",
    "patterns": "14 Patterns",
    "treats": "15 Treats",
}


def main(names):
    for module in THEMES:
        importlib.import_module(module)
    unknown = set(names) - {function.__name__ for function, _ in DRAWINGS}
    if unknown:
        sys.exit("no such picture: " + ", ".join(sorted(unknown)))
    for function, size in DRAWINGS:
        name = function.__name__
        if names and name not in names:
            continue
        picture = Picture(name, size)
        function(picture)
        folder = PICTURES / THEMES[function.__module__]
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{name}_color.svg").write_text(picture.svg())
        for suffix, make in extras.LAYERS.get(name, {}).items():
            (folder / f"{name}_color_{suffix}").write_bytes(make())


if __name__ == "__main__":
    main(sys.argv[1:])
