#!/usr/bin/python3
"""Renders the logo, the window and reminder icons, the error picture and the art of the promoted apps."""

import subprocess
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
STORES = ("googleplay", "appgallery")
# Each app's ad card shows these pictures of ours.
PROMOTED_APPS = {"orsolin": ("cupcake", "butterfly", "sunflower"), "kaviro": ("compass", "lotus", "cathedral")}
# The menu's first promo page shows these, the front one first.
WELCOME_PICTURES = ("fox", "balloons", "whale")


def render(drawing, size, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", f"--width={size}", f"--output={target}", drawing], check=True)


def render_pictures(pictures, size, stem):
    for number, picture in enumerate(pictures, start=1):
        (drawing,) = ROOT.glob(f"content/pictures/*/{picture}_color.svg")
        render(drawing, size, stem.with_name(f"{stem.name}_{number}.png"))


def main():
    logo = HERE / "logo.svg"
    render(logo, 768, ROOT / "assets/textures/logo.png")
    render(logo, 128, ROOT / "assets/textures/icon.png")
    render(logo, 48, ROOT / "assets/textures/notifications/small_icon.png")
    render(logo, 192, ROOT / "assets/textures/notifications/large_icon.png")
    render(HERE / "preview_error.svg", 512, ROOT / "assets/textures/preview_error.png")
    render(HERE / "default_avatar.svg", 512, ROOT / "assets/textures/default_avatar.png")
    cards = ROOT / "assets/textures/promotions"
    for app, pictures in PROMOTED_APPS.items():
        for folder in (cards, *(ROOT / "content/promo" / store for store in STORES)):
            render(HERE / f"{app}.svg", 256, folder / f"{app}.png")
        render_pictures(pictures, 512, cards / app)
    render_pictures(WELCOME_PICTURES, 320, cards / "welcome")


if __name__ == "__main__":
    main()
