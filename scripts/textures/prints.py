"""The "Prints" page of texture fills. Each function takes a random generator and returns an image."""

import numpy as np

from tiling import (TAU, X, Y, bell, capsule, cells, disc, lens, mix, noise, pick, ramp, relief, rgb, scatter, shade,
                    smoothstep, solid, sparkle, staggered, stamp, wrap)


def heart(u, v):
    x, y = abs(u) * 1.4, 0.2 - v * 1.4
    return (x * x + y * y - 1) ** 3 < x * x * y**3 * 1.15


def star(u, v):
    angle = abs(wrap(np.arctan2(u, -v) * 5 / TAU)) * TAU / 5
    along, aside = np.hypot(u, v) * np.cos(angle), np.hypot(u, v) * np.sin(angle)
    return (0.45 * along + 0.89 * aside < 0.49) & (np.hypot(u, v) < 1 - 2 * aside**2)


def overlapping_discs(count):
    """Rows of discs, each lying on the row above. Returns the distance from the centre (0..1), the column and the row."""
    distance, columns, rows = np.ones_like(X), np.zeros_like(X), np.zeros_like(X)
    for step in (-1, 0, 1, 2):
        row = np.floor(Y * count * 2) + step
        x = X * count + row % 2 / 2
        reach = np.hypot(wrap(x), Y * count - row / 2) / 0.56
        inside = reach < 1
        distance[inside], columns[inside], rows[inside] = reach[inside], np.round(x)[inside], row[inside]
    return distance, columns.astype(int) % count, rows.astype(int) % (count * 2)


def dots(rng):
    image = solid("#FF5C7F")
    for _, _, x, y in staggered(4, 8):
        stamp(image, x, y, 0.044, disc, "#FFF8F2")
    return image


def gingham(rng):
    dye = (X * 6 % 1 < 0.5) * 0.5 + (Y * 6 % 1 < 0.5) * 0.5
    twill = 0.09 * np.sin(TAU * 48 * (X + Y)) * (dye == 0.5)
    return ramp(dye + twill, "#FFFFFF", "#A9D3FA", "#4D9CEE")


def hearts(rng):
    image = solid("#FFDDE6")
    for column, row, x, y in staggered(4, 6):
        stamp(image, x, y, 0.082, heart, ("#F5416C", "#FF8FB0")[(column + row // 2) % 2], 0.25 if row % 2 else -0.25)
        stamp(image, x + 0.125, y, 0.013, disc, "#FFFFFF")
    return image


def stars(rng):
    image = solid("#4540AE")
    for index, (x, y) in enumerate(scatter(rng, 54, candidates=400)):
        if index < 22:
            stamp(image, x, y, 0.088 - 0.0018 * index, star, ("#FFD54F", "#FFF1BE")[index % 2], rng.uniform(0, TAU))
        else:
            stamp(image, x, y, 0.024, sparkle, "#C9BDFF")
    return image


def scales(rng):
    distance, column, row = overlapping_discs(6)
    tint = rng.random((12, 6))[row, column] * 0.4 + 0.3 + 0.3 * np.sin(TAU * (row / 12 + column / 6))
    image = shade(ramp(tint, "#22D3BE", "#35B5EA", "#8085F7", "#D583F0"), 0.62 * distance - 0.36)
    # Upside down, so that the scales hang as a fish's do.
    return mix(image, "#F2FFFC", smoothstep(0.9, 0.93, distance))[::-1]


def terrazzo(rng):
    image = solid("#FCF3E8")
    colors = ("#E8825F", "#F5B9AE", "#3E8C86", "#F0BD52", "#A9CBBB", "#484F73")
    for index, (x, y) in enumerate(scatter(rng, 260)):
        sides = rng.integers(4, 7)
        normals = (np.arange(sides) + rng.uniform(-0.25, 0.25, sides)) * TAU / sides
        edges = list(zip(normals, rng.uniform(0.4, 0.7, sides)))

        def chip(u, v):
            return disc(u, v) & np.all([u * np.cos(normal) + v * np.sin(normal) < far for normal, far in edges], 0)

        stamp(image, x, y, min(0.085, 0.36 / (index + 1) ** 0.62), chip, colors[index % len(colors)], rng.uniform(0, TAU))
    return image


def candy_stripes(rng):
    widths = np.cumsum([5, 2, 1, 2, 5, 2, 1, 2]) / 20
    band = np.searchsorted(widths, (X + Y) * 3 % 1)
    return pick(band, "#F5455C", "#FFFAF5", "#FF9EB0", "#FFFAF5", "#4FD1B0", "#FFFAF5", "#FF9EB0", "#FFFAF5")


def daisies(rng):
    image = solid("#A98BF5")
    for _, _, x, y in staggered(3, 4):
        turn = rng.uniform(0, TAU)
        for angle in turn + np.arange(9) * TAU / 9:
            stamp(image, x + 0.054 * np.sin(angle), y - 0.054 * np.cos(angle), 0.04,
                  lambda u, v: disc(u / 0.44, v), "#FFFFFF", angle)
        stamp(image, x, y, 0.027, disc, "#FFC53D")
        for side in (-1, 1):
            stamp(image, x + 1 / 6 + side * 0.018, y, 0.028, lens(0.42), "#D5F7DC", side * 0.65)
    return image


def waves(rng):
    distance, _, _ = overlapping_discs(4)
    image = ramp(np.floor(distance * 4) / 3, "#8FDDF0", "#4AB2E3", "#2A7FCF", "#1F55A8")
    return mix(image, "#F5FCFF", (distance * 4 % 1 > 0.74) * 1.0)


def honeycomb(rng):
    columns, rows = 5, 6
    image = solid("#FFE9A3")
    for _, _, x, y in staggered(columns, rows):
        warmth = rng.uniform(-0.15, 0.2)

        def rim(u, v):
            return np.maximum(abs(u), abs(u) / 2 + abs(v) * 0.9)

        stamp(image, x, y, 0.125, lambda u, v: rim(u, v) < 0.71,
              lambda u, v: ramp(0.72 + warmth + 0.35 * v - 0.7 * rim(u, v) ** 2, "#D9790A", "#FBAB1C", "#FFD650"))
        stamp(image, x - 0.04, y - 0.036, 0.022, capsule(0.32), "#FFF8DC", 0.9, opacity=0.8)
    return image


def chevron(rng):
    band = np.floor(Y * 12 + 2.4 * abs(wrap(X * 4)))
    return pick(band, "#FF7F6B", "#FFF6E8", "#22B3AE", "#FFF6E8", "#FFC247", "#FFF6E8")


def tartan(rng):
    half_sett = [0] * 9 + [1] * 3 + [0] + [2] * 6 + [3] + [2] * 2 + [1] * 2
    sett = np.array(half_sett + half_sett[::-1])
    threads = np.where((X + Y) * 64 % 1 < 0.5, X, Y)
    return pick(sett[(threads * 2 % 1 * len(sett)).astype(int)], "#D9303E", "#222C5C", "#1B7550", "#FFD970")


def leaves(rng):
    image = solid("#14584A")
    for x, y in scatter(rng, 110, candidates=8)[::-1]:
        green = ramp(rng.random(), "#23895F", "#4DB76E", "#B0DF7D")
        angle, radius = rng.uniform(0, TAU), rng.uniform(0.085, 0.115)

        def blade(u, v):
            veins = bell(u, 0.025) + 0.6 * bell(wrap((v + abs(u)) * 3.5), 0.08)
            return mix(green * np.where(u > 0, 0.88, 1)[..., None], "#E6F8C8", 0.55 * veins)

        stamp(image, x + 0.004, y + 0.008, radius, lens(0.46), "#0C3D35", angle, opacity=0.35)
        stamp(image, x, y, radius, lens(0.42), blade, angle)
    return image


def sprinkles(rng):
    image = solid("#FFEFD9")
    colors = ("#FF5C8D", "#3DB5FF", "#FFBE2E", "#A256FF", "#35CF9C", "#FF8450")
    for index, (x, y) in enumerate(scatter(rng, 84, candidates=150)):
        angle = rng.uniform(0, TAU)
        stamp(image, x + 0.003, y + 0.005, 0.041, capsule(0.3), "#C99A73", angle, opacity=0.4)
        stamp(image, x, y, 0.04, capsule(0.3), lambda u, v: shade(rgb(colors[index % 6]), 0.3 * bell(u, 0.12)), angle)
    return image


def knit(rng):
    columns, rows = 8, 12
    image = solid("#1F6670")
    for row in range(rows):
        for column in range(columns):
            is_cream = row % 6 == 0 or (row % 6 == 3 and column % 2 == row // 6)
            yarn = rgb("#FFF3DE" if is_cream else "#45BDB8")
            for side in (-1, 1):
                stamp(image, (column + 0.5 + side * 0.24) / columns, (row + 0.5) / rows, 0.068, lens(0.43),
                      lambda u, v: shade(yarn, 0.06 - 1.1 * u * u - 0.22 * v * v + 0.05 * np.sin(26 * u * side + 9 * v)),
                      side * 0.42)
    return shade(image, 0.015 * noise(rng, 80))


def rainbows(rng):
    image = solid("#DFF3FF")
    for _, _, x, y in staggered(3, 6):
        for index, color in enumerate(("#FF6F8E", "#FFB347", "#5FD3A6", "#9A7BF5")):
            middle = 0.9 - 0.185 * index
            stamp(image, x, y + 0.06, 0.125,
                  lambda u, v: np.hypot(np.hypot(u, np.minimum(v, 0)) - middle, np.maximum(v, 0)) < 0.078, color)
        stamp(image, x + 1 / 6, y - 0.03, 0.028, sparkle, "#FFC53D")
    return image


def mosaic(rng):
    border, piece = cells(rng, 9, jitter=0.6, rounding=0.035)
    image = pick(piece * 8, "#A256FF", "#FF7FA6", "#FFC53D", "#2FCDB4", "#3DB5FF", "#6B6FF2", "#FF9466", "#D9A3FF")
    image = shade(image, 0.05 * relief(smoothstep(0.04, 0.2, border)) + 0.03 * noise(rng, 10))
    return mix(image, "#FFF9F0", (border < 0.045) * 1.0)


PRINTS = (dots, gingham, hearts, stars, scales, terrazzo, candy_stripes, daisies, waves, honeycomb, chevron, tartan,
          leaves, sprinkles, knit, rainbows, mosaic)
