"""The "Nature" page of texture fills. Each function takes a random generator and returns an image."""

import numpy as np

from tiling import (TAU, X, Y, bell, capsule, cells, disc, glow, lens, mix, noise, ramp, relief, rgb, scatter, shade,
                    smooth_noise, smoothstep, solid, sparkle, stamp, warp, wrap)


def add_sparkles(image, rng, count, color="#FFFFFF"):
    for x, y in scatter(rng, count):
        radius = rng.uniform(0.018, 0.042)
        stamp(image, x, y, radius * 1.2, glow, color, opacity=0.6)
        stamp(image, x, y, radius, sparkle, color)
    return image


def watercolor(rng):
    image = solid("#FFF8FC")
    for pigment in ("#FFB5D6", "#D6BFFF", "#FFE2D2", "#BDE6FF"):
        wet = noise(rng, 1.4, 2.9)
        # Pigment gathers at the rim of a drying wash.
        density = smoothstep(0, 0.06, wet) * (0.5 + 0.4 * bell(wet, 0.22) + 0.16 * noise(rng, 3))
        image *= rgb(pigment) ** (0.8 * density + 0.1)[..., None]
    return shade(image, 0.012 * noise(rng, 60))


def marble(rng):
    image = ramp(0.65 + 0.18 * noise(rng, 2, 2.3), "#C6C4D6", "#ECEAF1", "#FFFFFF")
    for direction, color, width in ((2 * X + Y, "#A5A3B8", 0.02), (X + Y, "#6F6D88", 0.016),
                                    (X + 2 * Y, "#C99B45", 0.02)):
        vein = wrap(direction + 0.15 * noise(rng, 1.6, 2.7))
        strength = smoothstep(-1.8, 1, smooth_noise(rng, 2))
        image = mix(image, color, strength * (0.75 * bell(vein, width) + 0.22 * bell(vein, width * 6)))
    return image


def gold_foil(rng):
    facets = sum(cells(rng, count)[1] - 0.5 for count in (6, 11, 19))
    sheen = np.sin(TAU * (X + Y) + 0.4 * smooth_noise(rng, 2))
    light = 0.6 + 0.2 * facets + 0.15 * sheen + 0.025 * noise(rng, 50)
    return ramp(light, "#8A560C", "#C58A1C", "#E9B93C", "#FBDF7A", "#FFFADB")


def glitter(rng):
    _, flake = cells(rng, 64)
    light = 0.15 + 0.35 * flake + 0.5 * flake**7 + 0.06 * smooth_noise(rng, 3)
    return add_sparkles(ramp(light, "#A81670", "#EE48A0", "#FF8FC9", "#FFC9E8", "#FFFFFF"), rng, 14)


def water(rng):
    image = ramp(0.5 + 0.17 * smooth_noise(rng, 2), "#0A8FD0", "#1CB8DE", "#5CDDE0")
    for count, strength in ((7, 0.22), (5, 0.8)):
        x, y = X + 0.014 * smooth_noise(rng, 4), Y + 0.014 * smooth_noise(rng, 4)
        border = np.maximum(cells(rng, count, x, y, rounding=0.06)[0], 0)
        image = mix(image, "#EEFFFF", strength * (0.7 * bell(border, 0.018) + 0.42 * np.exp(-border / 0.1)))
    return image


def night_sky(rng):
    image = ramp(0.42 + 0.17 * noise(rng, 1.7, 2.5), "#0E1240", "#1F2472", "#4A309C", "#B058BE")
    image = mix(image, "#2C86D6", 0.35 * smoothstep(0, 2.5, noise(rng, 2, 2.5)))
    for x, y, brightness in rng.random((380, 3)):
        stamp(image, x, y, 0.0018 + 0.003 * brightness**4, disc, "#FFFFFF", opacity=0.35 + 0.65 * brightness)
    return add_sparkles(image, rng, 10, "#FFF3C9")


def wood(rng):
    rings = 11 * X + 0.75 * noise(rng, 3, 7, stretch=(1, 2.6))
    for x, y in ((0.3, 0.3), (0.78, 0.76)):
        rings += 2.2 * bell(np.hypot(wrap(X - x), wrap(Y - y) / 2.2), 0.07)
    grain = rings % 1
    late_wood = grain**2 * smoothstep(1, 0.86, grain)
    fibres = noise(rng, 70, stretch=(1, 16))
    return ramp(0.72 - 0.55 * late_wood + 0.07 * fibres + 0.06 * smooth_noise(rng, 2), "#84491F", "#BC7E42", "#E6B675")


def linen(rng):
    threads = 42
    across, down = np.cos(TAU * threads * Y / 2), np.cos(TAU * threads * X / 2)
    weft = abs(across) + 0.35 * noise(rng, 45, stretch=(12, 1))
    warp_threads = abs(down) + 0.35 * noise(rng, 45, stretch=(1, 12))
    cloth = np.where(across * down > 0, weft, warp_threads)
    return ramp(0.27 + 0.42 * cloth, "#B49C7A", "#DDCBAE", "#F8F0DF")


def clouds(rng):
    vapour = noise(rng, 3.2, 2.9, stretch=(1.5, 1))
    sky = ramp(0.5 + 0.15 * smooth_noise(rng, 1.5), "#56ACF5", "#94D2FF")
    underside = smoothstep(0, 1.6, np.roll(vapour, 14, 0) - vapour)
    return mix(sky, ramp(underside, "#FFFFFF", "#DCE2FA"), smoothstep(-0.6, 1.1, vapour))


def strands(rng, image, count, length, width, lean, color_at):
    """Lays pointed strands that are lighter at the tip. `lean` is a field of angles, `color_at(x, y)` a colour."""
    for x, y in rng.random((count, 2)):
        color = color_at(x, y)
        angle = lean[int(y * len(lean)), int(x * len(lean))] + rng.normal(0, 0.2)
        stamp(image, x, y, length * rng.uniform(0.7, 1.2),
              lambda u, v: lens(width)(u - 0.15 * v * v, v) * smoothstep(1, 0.2, v),
              lambda u, v: color * (1 - 0.14 * v)[..., None], angle)
    return image


def grass(rng):
    return strands(rng, solid("#2A7F35"), 1700, 0.07, 0.11, 0.18 * smooth_noise(rng, 4),
                   lambda x, y: ramp(rng.random(), "#2F913B", "#5DB93F", "#A2D955"))


def fur(rng):
    patches = smooth_noise(rng, 3)
    return strands(rng, solid("#D4833A"), 6500, 0.06, 0.045, 2.7 + 0.3 * smooth_noise(rng, 2),
                   lambda x, y: ramp(rng.normal(0.5, 0.15) + 0.1 * patches[int(y * len(patches)), int(x * len(patches))],
                                     "#B15A22", "#E8964A", "#FBDDB0"))


def sand(rng):
    phase = TAU * (7 * Y + X + 0.3 * smooth_noise(rng, 2.2))
    ripples = np.sin(phase + 0.6 * np.sin(phase))
    return ramp(0.56 + 0.22 * ripples + 0.11 * noise(rng, 130), "#CF9F5C", "#EED096", "#FFF0CB")


def opal(rng):
    swirl = warp(smooth_noise(rng, 1.6), 0.05 * smooth_noise(rng, 2), 0.05 * smooth_noise(rng, 2))
    image = ramp((0.36 * swirl) % 1, "#FFB8E0", "#C7B3FF", "#9DDCFF", "#B0F7DC", "#FFF3BA", "#FFB8E0")
    return shade(image, 0.5 * smoothstep(0.2, 2.2, relief(swirl)))


def malachite(rng):
    depth = smooth_noise(rng, 2) + 0.04 * noise(rng, 9, 5)
    bands = 0.24 * np.sin(3.4 * depth) + 0.14 * np.sin(10 * depth + 1) + 0.08 * np.sin(23 * depth)
    return ramp(0.5 + bands, "#05402F", "#0B7F58", "#22B583", "#9BF0C8")


def lava(rng):
    border, plate = cells(rng, 6, X + 0.008 * noise(rng, 7), Y + 0.008 * noise(rng, 7), rounding=0.04)
    heat = np.exp(-np.maximum(border, 0) / (0.1 * np.exp(0.3 * smooth_noise(rng, 3))))
    return ramp(0.86 * heat + 0.14 * plate + 0.035 * noise(rng, 16, 2), "#3A1420", "#A11F1F", "#F2531B", "#FFA224", "#FFEB8A")


def snowflake(u, v):
    # Folding the plane into one twelfth leaves half an arm to draw.
    angle = abs(wrap(np.arctan2(v, u) * 6 / TAU)) * TAU / 6
    along, aside = np.hypot(u, v) * np.cos(angle), np.hypot(u, v) * np.sin(angle)
    flake = capsule(0.05)(aside, along)
    for root, length in ((0.36, 0.24), (0.64, 0.17)):
        flake |= (abs(along - root - 0.75 * aside) < 0.055) & (aside < length)
    return flake


def frost(rng):
    border, facet = cells(rng, 6)
    image = ramp(0.25 + 0.4 * facet + 0.13 * noise(rng, 3, 2), "#6FB4EC", "#A3D8F7", "#DDF5FF")
    image = mix(image, "#FFFFFF", 0.25 * np.exp(-abs(border) / 0.04))
    for index, (x, y) in enumerate(scatter(rng, 50)):
        if index < 13:
            stamp(image, x, y, rng.uniform(0.055, 0.1), snowflake, "#FFFFFF", rng.uniform(0, TAU))
        else:
            stamp(image, x, y, 0.013, glow, "#FFFFFF")
    return image


def pebbles(rng):
    border, stone = cells(rng, 7, X + 0.006 * smooth_noise(rng, 4), Y + 0.006 * smooth_noise(rng, 4), rounding=0.1)
    image = ramp(stone, "#8795A8", "#BDC4CC", "#EFE6D8", "#D3B394", "#C09A8E", "#9DAFA6")
    dome = np.sqrt(np.maximum(border, 0) + 0.02)
    image = shade(image, 0.085 * relief(dome) + 0.018 * noise(rng, 70))
    return mix(image, "#5D5865", 0.25 * bell(border, 0.1) + smoothstep(0.025, 0, border))


MATERIALS = (watercolor, marble, gold_foil, glitter, water, night_sky, wood, linen, clouds, grass, sand, fur, opal,
             malachite, lava, frost, pebbles)
