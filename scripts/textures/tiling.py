"""Building blocks for seamless textures.

A field is a SIZE x SIZE array and an image has a third axis for red, green and blue in 0..1. Lengths are
fractions of the tile, and y points down. Everything here wraps round the edges, so whatever is made of it tiles.
"""

import numpy as np

SIZE = 768
TAU = 2 * np.pi
Y, X = (np.mgrid[:SIZE, :SIZE] + 0.5) / SIZE


def rgb(color):
    """Turns "#RRGGBB" into an array; arrays pass through."""
    return np.array(list(bytes.fromhex(color[1:]))) / 255 if isinstance(color, str) else color


def solid(color):
    return np.ones((SIZE, SIZE, 1)) * rgb(color)


def ramp(field, *colors):
    """Maps 0..1 onto evenly spaced colours."""
    stops = np.linspace(0, 1, len(colors))
    return np.stack([np.interp(field, stops, channel) for channel in np.array([rgb(c) for c in colors]).T], -1)


def pick(indices, *colors):
    return np.array([rgb(color) for color in colors])[indices.astype(int) % len(colors)]


def mix(image, color, amount):
    return image + (rgb(color) - image) * np.clip(amount, 0, 1)[..., None]


def shade(image, light):
    """Lightens where the field is positive and darkens where it is negative."""
    return mix(image * (1 + np.minimum(light, 0))[..., None], "#FFFFFF", light)


def smoothstep(low, high, field):
    t = np.clip((field - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def bell(field, width):
    return np.exp(-((field / width) ** 2))


def wrap(field):
    """Signed distance to the nearest whole number."""
    return field - np.round(field)


def noise(rng, features, roughness=3.0, stretch=(1, 1)):
    """Noise of unit deviation with about `features` blobs across; a lower `roughness` keeps more fine detail."""
    frequencies = np.fft.fftfreq(SIZE, 1 / SIZE)
    radius = np.hypot(frequencies[None, :] * stretch[0], frequencies[:, None] * stretch[1]) / features
    spectrum = np.fft.fft2(rng.standard_normal((SIZE, SIZE))) * radius * (1 + radius**2) ** (-(roughness + 1) / 2)
    field = np.fft.ifft2(spectrum).real
    return field / field.std()


def smooth_noise(rng, features):
    return noise(rng, features * 3, roughness=24)


def warp(field, dx, dy):
    """Reads the field at displaced positions, bilinearly."""
    x, y = (X + dx) * SIZE - 0.5, (Y + dy) * SIZE - 0.5
    left, top = np.floor(x).astype(int), np.floor(y).astype(int)
    return sum(field[(top + j) % SIZE, (left + i) % SIZE] * (1 - abs(x - left - i)) * (1 - abs(y - top - j))
               for i in (0, 1) for j in (0, 1))


def relief(height):
    """Light from the top left on a height field, scaled to unit deviation."""
    slope = np.roll(height, (-1, -1), (0, 1)) - np.roll(height, (1, 1), (0, 1))
    return slope / slope.std()


def cells(rng, count, x=X, y=Y, jitter=0.8, rounding=0.01):
    """Splits the tile into count x count irregular cells with corners rounded by `rounding`.

    Returns each pixel's distance to its cell's border, in cell widths, and a random value in 0..1 for the cell.
    """
    sites = 0.5 + jitter * (rng.random((count, count, 2)) - 0.5)
    values = rng.random((count, count))
    x, y = x * count, y * count
    columns = np.array([np.floor(x).astype(int) + i for i in (-1, 0, 1) for _ in range(3)])
    rows = np.array([np.floor(y).astype(int) + j for _ in range(3) for j in (-1, 0, 1)])
    offsets = np.stack([columns - x, rows - y], -1) + sites[rows % count, columns % count]
    nearest = (offsets**2).sum(-1).argmin(0)[None]
    own = np.take_along_axis(offsets, nearest[..., None], 0)
    gaps = np.linalg.norm(offsets - own, axis=-1)
    borders = np.where(gaps > 0, ((offsets**2).sum(-1) - (own**2).sum(-1)) / (2 * gaps + 1e-9), np.inf)
    border = -rounding * np.log(np.exp(-borders / rounding).sum(0))
    return border, np.take_along_axis(values[rows % count, columns % count], nearest, 0)[0]


def staggered(columns, rows):
    """Yields column, row, x and y of a brick-like grid. `rows` must be even for it to tile."""
    for row in range(rows):
        for column in range(columns):
            yield column, row, (column + 0.25 + row % 2 / 2) / columns, (row + 0.5) / rows


def scatter(rng, count, candidates=40):
    """Random points that keep away from each other; every prefix of the list is evenly spread too."""
    points = rng.random((1, 2))
    while len(points) < count:
        tries = rng.random((candidates, 2))
        room = (wrap(tries[:, None] - points[None]) ** 2).sum(-1).min(1)
        points = np.vstack([points, tries[room.argmax()]])
    return points


def stamp(image, x, y, radius, shape, color, angle=0.0, opacity=1.0):
    """Paints a shape in place. `shape(u, v)` gives coverage within the unit circle; `color` may be such a function."""
    reach = int(radius * SIZE) + 2
    columns = np.arange(-reach, reach + 1) + int(x * SIZE)
    rows = np.arange(-reach, reach + 1) + int(y * SIZE)
    dx, dy = np.meshgrid(((columns + 0.5) / SIZE - x) / radius, ((rows + 0.5) / SIZE - y) / radius)
    u, v = dx * np.cos(angle) + dy * np.sin(angle), dy * np.cos(angle) - dx * np.sin(angle)
    window = np.ix_(rows % SIZE, columns % SIZE)
    image[window] = mix(image[window], color(u, v) if callable(color) else color, shape(u, v) * opacity)


def disc(u, v):
    return np.hypot(u, v) < 1


def glow(u, v):
    return smoothstep(1, 0, np.hypot(u, v)) ** 2


def sparkle(u, v):
    return abs(u) ** 0.55 + abs(v) ** 0.55 < 1


def lens(width):
    """A shape pointed at top and bottom: a leaf, a blade or a hair."""
    return lambda u, v: abs(u) < width * (1 - v * v)


def capsule(width):
    return lambda u, v: np.hypot(u, np.maximum(abs(v) - 1 + width, 0)) < width
