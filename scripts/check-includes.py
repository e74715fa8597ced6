#!/usr/bin/env python3
"""Checks that includes point one way through the layers, and that system libraries stay where they belong."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# A folder may include itself and any folder of an earlier group.
LAYERS = [["engine"], ["platform"], ["core"], ["remote", "services"], ["coloring", "menu"], ["preparation"],
          ["scenes"], ["apps"]]
RANK = {folder: rank for rank, group in enumerate(LAYERS) for folder in group}

# The root object runs the start sequence.
MAY_INCLUDE_UPWARD = "core/GameManager.cpp"

SYSTEM_HEADER = re.compile(r"SDL|GLES|GL/|EGL/|curl/|libav|libsw")
MAY_USE_SYSTEM = ("engine/", "platform/desktop/", "preparation/panels/")

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def complaint(name, bracket, header):
    own, other = name.split("/")[0], header.split("/")[0]
    if SYSTEM_HEADER.match(header):
        return None if name.startswith(MAY_USE_SYSTEM) else "belongs in the engine or the desktop platform"
    if bracket == '"' and other in RANK and other != own and RANK[other] >= RANK[own] and name != MAY_INCLUDE_UPWARD:
        return f"is not below {own}/"
    return None


def main():
    problems = []
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        name = file.relative_to(SOURCES).as_posix()
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (reason := complaint(name, *include.groups())):
                problems.append(f"src/{name}:{number}: {include[2]} {reason}")
    print("\n".join(problems) or "Includes point one way.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
