"""Geometry for the gallery: smooth outlines, simple solids and ribbons.

Points are complex numbers in SVG space (y grows downwards). Angles are degrees, clockwise from straight up.
Outlines are written as text: "0 0!, 40 -60, 0 -120!" runs smoothly through each point and turns a corner at "!".
"""

import bisect
import cmath
import math


def polar(radius, angle):
    return cmath.rect(radius, math.radians(angle - 90))


def turn(angle):
    return cmath.rect(1, math.radians(angle))


def heading(direction):
    return math.degrees(cmath.phase(direction)) + 90


def steps(first, last, count):
    """`count` evenly spaced values, both ends included."""
    if count == 1:
        return [(first + last) / 2]
    return [first + (last - first) * i / (count - 1) for i in range(count)]


class Shape:
    """A chain of cubic curves: a start point, then two handles and an end point for each curve."""

    def __init__(self, points, closed):
        self.points = points
        self.closed = closed

    def mapped(self, function):
        return Shape([function(z) for z in self.points], self.closed)

    def at(self, x, y, scale=1, angle=0):
        return self.mapped(lambda z: z * scale * turn(angle) + complex(x, y))

    def scaled(self, factor, x=0, y=0):
        centre = complex(x, y)
        return self.mapped(lambda z: (z - centre) * factor + centre)

    def narrowed(self, factor):
        return self.mapped(lambda z: complex(z.real * factor, z.imag))

    def curves(self):
        return [self.points[i:i + 4] for i in range(0, len(self.points) - 1, 3)]

    def flattened(self, pieces=8):
        points = [self.points[0]]
        for a, b, c, d in self.curves():
            for t in steps(0, 1, pieces + 1)[1:]:
                u = 1 - t
                points.append(u**3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t**3 * d)
        return points


class Track:
    """Measures along a shape, so that things can be spaced evenly on it."""

    def __init__(self, shape):
        self.points = shape.flattened(48)
        self.distances = [0]
        for a, b in zip(self.points, self.points[1:]):
            self.distances.append(self.distances[-1] + abs(b - a))
        self.length = self.distances[-1]

    def at(self, t):
        """The point and the unit direction at the fraction `t` of the length."""
        distance = t * self.length
        i = min(max(bisect.bisect(self.distances, distance), 1), len(self.points) - 1)
        a, b = self.points[i - 1], self.points[i]
        direction = (b - a) / abs(b - a)
        return a + direction * (distance - self.distances[i - 1]), direction


def along(shape, count, first=0, last=1):
    """(x, y, heading) of evenly spaced places on a shape."""
    track = Track(shape)
    fractions = steps(0, 1, count + 1)[:-1] if shape.closed else steps(first, last, count)
    return [(z.real, z.imag, heading(direction)) for z, direction in map(track.at, fractions)]


def knots_of(text):
    knots = []
    for item in text.split(","):
        x, y = item.replace("!", "").split()
        knots.append((complex(float(x), float(y)), "!" in item))
    return knots


def spline(knots, closed):
    """The curve through (point, is_corner) knots whose curvature changes as gently as it can."""
    points = [z for z, _ in knots]
    corners = [corner for _, corner in knots]
    count = len(points)
    if not closed:
        corners[0] = corners[-1] = True
    chords = [points[(i + 1) % count] - points[i] for i in range(count)]
    leave, arrive = [0] * count, [0] * count
    for _ in range(24):
        for i in range(count):
            following = (i + 1) % count
            if corners[i]:
                leave[i], arrive[i] = arrive[following], leave[i - 1]
                continue
            bend = cmath.phase(chords[i] / chords[i - 1])
            before, after = abs(chords[i - 1]), abs(chords[i])
            leave[i] = (arrive[following] * before - (leave[i - 1] + 2 * bend) * after) / (2 * (before + after))
            arrive[i] = -bend - leave[i]

    def reach(near, far):
        return 2 / (3 * (1 + 0.618 * math.cos(near) + 0.382 * math.cos(far)))

    chain = [points[0]]
    for i in range(count if closed else count - 1):
        following = (i + 1) % count
        out, back = leave[i], arrive[following]
        chain += [points[i] + chords[i] * cmath.rect(reach(out, back), out),
                  points[following] - chords[i] * cmath.rect(reach(back, out), -back),
                  points[following]]
    return Shape(chain, closed)


def blob(text):
    return spline(knots_of(text), True)


def curve(text):
    return spline(knots_of(text), False)


def through(points, closed=False):
    return spline([(z, False) for z in points], closed)


def mirror_knots(half):
    return half + [(-z.conjugate(), corner) for z, corner in reversed(half) if abs(z.real) > 1e-6]


def symmetric(text):
    """A closed outline from its right half, mirrored about x = 0."""
    return spline(mirror_knots(knots_of(text)), True)


def polygon(points, closed=True):
    if isinstance(points, str):
        points = [z for z, _ in knots_of(points)]
    return spline([(z, True) for z in points], closed)


def segment(x0, y0, x1, y1):
    return polygon([complex(x0, y0), complex(x1, y1)], False)


def rounded(points, radius):
    """A polygon whose corners are cut back by `radius` and rounded."""
    if isinstance(points, str):
        points = [z for z, _ in knots_of(points)]
    chain = []
    for i, corner in enumerate(points):
        sides = (points[i - 1] - corner, points[(i + 1) % len(points)] - corner)
        start, end = (corner + side * min(radius / abs(side), 0.499) for side in sides)
        if chain:
            chain += polygon([chain[-1], start], False).points[1:]
        else:
            chain.append(start)
        chain += [start + (corner - start) * 0.56, end + (corner - end) * 0.56, end]
    return Shape(chain + polygon([chain[-1], chain[0]], False).points[1:], True)


def box(left, top, right, bottom, radius=0):
    corners = [complex(left, top), complex(right, top), complex(right, bottom), complex(left, bottom)]
    return rounded(corners, radius) if radius else polygon(corners)


def ellipse(x, y, rx, ry, angle=0):
    unit = through([1, 1j, -1, -1j], True)
    return unit.mapped(lambda z: complex(z.real * rx, z.imag * ry)).at(x, y, 1, angle)


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def arch(x, top, bottom, half_width):
    """A round-headed door or window."""
    r, spring = half_width, top + half_width
    head = through([complex(x - r, spring), complex(x, top), complex(x + r, spring)])
    sides = polygon([complex(x + r, spring), complex(x + r, bottom), complex(x - r, bottom), head.points[0]], False)
    return Shape(head.points + sides.points[1:], True)


def star(x, y, radius, tips=5, waist=0.52, angle=0):
    corners = [polar(radius * (waist if i % 2 else 1), angle + 180 * i / tips) for i in range(2 * tips)]
    return rounded(corners, radius * 0.13).at(x, y)


def sparkle(x, y, radius):
    knots = [(polar(radius * (0.46 if i % 2 else 1), 45 * i), i % 2 == 0) for i in range(8)]
    return spline(knots, True).at(x, y)


def heart(x, y, radius, angle=0):
    return symmetric("0 -.5!, .45 -.88, .98 -.38, .6 .42, 0 .95!").at(x, y, radius, angle)


def drop(x, y, length, angle=0, width=0.3):
    """A teardrop with its point at (x, y) and its round end towards `angle`."""
    half = [(-1j, False), (complex(width, width - 1), False), (complex(width * 0.6, -0.32), False), (0j, True)]
    return spline(mirror_knots(half), True).at(x, y, length, angle)


def lens(x, y, length, angle=0, width=0.25):
    """An almond that starts at (x, y) and points towards `angle`."""
    return spline(mirror_knots([(0j, True), (complex(width, -0.5), False), (-1j, True)]), True).at(x, y, length, angle)


def scallop_knots(points, bulge):
    knots = []
    for a, b in zip(points, points[1:]):
        knots += [(a, True), ((a + b) / 2 - (b - a) * 1j * bulge, False)]
    return knots


def scalloped(shape, count, bulge=0.35):
    """A clockwise outline redrawn as `count` outward bumps."""
    points = [complex(x, y) for x, y, _ in along(shape, count)]
    return spline(scallop_knots(points + points[:1], bulge), True)


def puffy(text, bulge=0.36):
    """One bump between each two of the clockwise points."""
    points = [z for z, _ in knots_of(text)]
    return spline(scallop_knots(points + points[:1], bulge), True)


def frill(edge, count, bulge=0.35):
    """An open curve redrawn as bumps on its left, or on its right when `bulge` is negative."""
    points = [complex(x, y) for x, y, _ in along(edge, count + 1)]
    return spline(scallop_knots(points, bulge) + [(points[-1], True)], False)


def closed_to(edge, y):
    """The area between an open curve and the level `y`."""
    first, last = edge.points[0], edge.points[-1]
    rest = polygon([last, complex(last.real, y), complex(first.real, y), first], False)
    return Shape(edge.points + rest.points[1:], True)


def below(edge):
    return closed_to(curve(edge) if isinstance(edge, str) else edge, 1100)


def above(edge):
    return closed_to(curve(edge) if isinstance(edge, str) else edge, -600)


def wave(y, height, length, shift=0, left=-40, right=1040):
    first = math.floor((left - shift) / (length / 2))
    last = math.ceil((right - shift) / (length / 2))
    chain = []
    for i in range(first, last + 1):
        z = complex(shift + i * length / 2, y + (height if i % 2 else -height))
        chain += [z - length * 0.182, z, z + length * 0.182]
    return Shape(chain[1:-1], False)


def zigzag(y, height, length, left, right):
    count = math.ceil((right - left) / (length / 2)) + 1
    return polygon([complex(left + i * length / 2, y + (height if i % 2 else -height)) for i in range(count)], False)


def spiral(x, y, radius, turns, angle=0, inner=0.12):
    count = int(turns * 6) + 1
    return through([polar(radius * (1 - (1 - inner) * t), angle + 360 * turns * t) for t in steps(0, 1, count)]).at(x,
                                                                                                                    y)


class Ribbon:
    """A band of changing width round a spine: a tail, a stem, a leaf, a tentacle.

    `widths` are half widths at even steps along the spine. A place on it is (t, side), with t from 0 to 1 along the
    spine and side from -1 (left edge) to 1 (right edge).
    """

    def __init__(self, spine, *widths):
        self.track = Track(curve(spine) if isinstance(spine, str) else spine)
        self.widths = widths if len(widths) > 1 else widths * 2
        self.detail = max(2 * len(self.widths), len(self.track.points) // 16, 7)

    def width(self, t):
        w = self.widths
        w = [2 * w[0] - w[1], *w, 2 * w[-1] - w[-2]]
        position = min(max(t, 0), 1) * (len(w) - 3)
        i = min(int(position), len(w) - 4)
        u = position - i
        a, b, c, d = w[i:i + 4]
        return b + u * (c - a + u * (2 * a - 5 * b + 4 * c - d + u * (3 * (b - c) + d - a))) / 2

    def point(self, t, side=0):
        z, direction = self.track.at(t)
        return z + direction * 1j * side * self.width(t)

    def spot(self, t, side=0):
        z = self.point(t, side)
        return z.real, z.imag

    def heading(self, t):
        return heading(self.track.at(t)[1])

    def rail(self, side, first=0, last=1):
        return through([self.point(t, side) for t in steps(first, last, self.detail)])

    def outline(self, left=-1, right=1):
        """The strip between two sides; blunt ends of the whole ribbon are rounded."""
        knots = []
        for side, fractions in ((left, steps(0, 1, self.detail)), (right, steps(1, 0, self.detail))):
            knots += [(self.point(t, side), t in (0, 1)) for t in fractions]
            end = fractions[-1]
            if self.width(end) < 0.01:
                knots.pop()
            elif (left, right) == (-1, 1):
                z, direction = self.track.at(end)
                knots.append((z + direction * self.width(end) * (1 if end else -1), False))
        return spline(knots, True)

    def beyond(self, t, bulge=0.3, teeth=1, pointed=False):
        """A generous cover for everything past `t`, to be clipped to the outline; its near edge is decorated."""
        ends = [self.point(t, side) for side in steps(1.04, -1.04, teeth + 1)]
        knots = [(z, corner or pointed) for z, corner in scallop_knots(ends, bulge)] + [(ends[-1], True)]

        def outside(u, side):
            z, direction = self.track.at(u)
            return z + direction * 1j * side * (self.width(min(u, 1)) * 1.04 + 9), True

        past_end = 1 + (self.widths[-1] + 9) / self.track.length
        fractions = steps(t, 1, 2 + int(2 * self.detail * (1 - t))) + [past_end]
        return spline(knots + [outside(u, -1) for u in fractions] + [outside(u, 1) for u in reversed(fractions)], True)
