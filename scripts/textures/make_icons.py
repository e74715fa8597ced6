#!/usr/bin/python3
"""Renders the logo, the window icon, the error picture and the promoted apps' icons from the SVG files beside this script."""

import subprocess
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
STORES = ("googleplay", "appgallery")
PROMOTED_APPS = ("orsolin", "kaviro")


def render(drawing, size, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", f"--width={size}", f"--output={target}", HERE / f"{drawing}.svg"], check=True)


def main():
    render("logo", 768, ROOT / "assets/textures/logo.png")
    render("logo", 128, ROOT / "assets/textures/icon.png")
    render("preview_error", 512, ROOT / "assets/textures/preview_error.png")
    for store in STORES:
        for app in PROMOTED_APPS:
            render(app, 256, ROOT / "content/promo" / store / f"{app}.png")


if __name__ == "__main__":
    main()
