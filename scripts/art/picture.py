"""A sheet to paint on, in painter's order, and its SVG text."""

import contextlib
import random

from palette import INK
from shapes import box, polar, turn

FINE = 2.6
LINE = 3.6
BOLD = 5.5
CONTOUR = 10

SQUARE = (1000, 1000)
PORTRAIT = (750, 1000)
LANDSCAPE = (1000, 750)

DRAWINGS = []


def drawing(size=SQUARE):
    """Registers a function that paints one picture; its module names the theme and its own name the file."""
    def register(function):
        DRAWINGS.append((function, size))
        return function
    return register


def pick(colours, index):
    return colours if isinstance(colours, str) else colours[index % len(colours)]


def path_data(shape):
    def pair(z):
        return " ".join(f"{round(value, 1) + 0:g}" for value in (z.real, z.imag))

    text = "M" + pair(shape.points[0])
    for a, b, c, d in shape.curves():
        straight = abs(b - (2 * a + d) / 3) + abs(c - (a + 2 * d) / 3) < 0.02
        text += "L" + pair(d) if straight else f"C{pair(b)} {pair(c)} {pair(d)}"
    return text + ("Z" if shape.closed else "")


class Mark:
    """What one stroke of the brush covers, kept so that later ornaments can find free room."""

    def __init__(self, shape, colour, clips):
        self.points = shape.flattened(6)
        self.colour = colour
        self.clips = clips
        xs, ys = [z.real for z in self.points], [z.imag for z in self.points]
        self.bounds = (min(xs), min(ys), max(xs), max(ys))

    def near(self, z, margin):
        left, top, right, bottom = self.bounds
        return left - margin <= z.real <= right + margin and top - margin <= z.imag <= bottom + margin

    def covers(self, z):
        if self.colour is None or not self.near(z, 0):
            return False
        inside = False
        for a, b in zip(self.points, self.points[1:]):
            if (a.imag > z.imag) != (b.imag > z.imag):
                inside ^= z.real < a.real + (z.imag - a.imag) * (b.real - a.real) / (b.imag - a.imag)
        return inside and all(clip.covers(z) for clip in self.clips)

    def touches(self, z, radius):
        if not self.near(z, radius):
            return False
        for a, b in zip(self.points, self.points[1:]):
            nearest = a + (b - a) * min(max(((z - a) / (b - a)).real, 0), 1) if a != b else a
            if abs(z - nearest) < radius and all(clip.covers(nearest) for clip in self.clips):
                return True
        return False


class Picture:
    """Later shapes cover earlier ones. Lines keep their width whatever the placement scales."""

    def __init__(self, name, size):
        self.width, self.height = size
        self.random = random.Random(name)
        self.line_width = LINE
        self._elements = []
        self._replacements = {}
        self._marks = []
        self._clips = []
        self._clip_count = 0
        self._silhouette = None
        self._transform = lambda z: z

    @property
    def mirrored(self):
        origin = self._transform(0j)
        return ((self._transform(1j) - origin) / (self._transform(1 + 0j) - origin)).imag < 0

    def bleed(self, value):
        """Moves a coordinate that lies on the rim of a square sheet off it, so that no half line shows there."""
        if self._transform(0j) != 0:
            return value
        return {0: -10, self.width: self.width + 10}.get(round(value), value)

    def fill(self, shape, colour, width=None):
        shape = self._record(shape, colour)
        self._emit(shape, colour, width)

    def line(self, shape, width=None):
        shape = shape.mapped(self._transform)
        self._marks.append(Mark(shape, None, tuple(self._clips)))
        self._emit(shape, None, width)

    def ink(self, shape):
        self.fill(shape, INK, 0)

    def use_instead(self, replacements):
        """Swaps colours that shared motifs bring with them, to keep this picture's palette small."""
        self._replacements = replacements

    def background(self, colour):
        self.fill(box(0, 0, self.width, self.height), colour, 0)

    @contextlib.contextmanager
    def inside(self, shape, colour, width=None):
        """Fills a shape and clips to it whatever the block paints."""
        shape = self._record(shape, colour)
        self._emit(shape, colour, 0)
        self._clip_count += 1
        self._elements.append(f'<clipPath id="c{self._clip_count}"><path d="{path_data(shape)}"/></clipPath>')
        self._elements.append(f'<g clip-path="url(#c{self._clip_count})">')
        self._clips.append(self._marks[-1])
        yield
        self._clips.pop()
        self._elements.append("</g>")
        self._emit(shape, None, width)

    @contextlib.contextmanager
    def figure(self, width=CONTOUR):
        """Gives everything that the block paints one heavy outer contour."""
        outer, start = self._silhouette, len(self._elements)
        self._silhouette = (len(self._clips), [])
        yield
        outlines = self._silhouette[1]
        self._elements[start:start] = [f'<path stroke-width="{width:g}" d="{path_data(s)}"/>' for s in outlines]
        self._silhouette = outer

    @contextlib.contextmanager
    def place(self, x, y, scale=1, angle=0, flip=False):
        """Moves the origin for the block."""
        outer, factor, origin = self._transform, scale * turn(angle), complex(x, y)
        self._transform = lambda z: outer((-z.conjugate() if flip else z) * factor + origin)
        yield
        self._transform = outer

    def both_sides(self, axis=0):
        """Runs a loop body twice, the second time mirrored; the origin is on the axis."""
        for side in (0, 1):
            with self.place(axis, 0, flip=bool(side)):
                yield side

    def around(self, count, x=0, y=0, phase=0):
        """Runs a loop body `count` times, turned evenly about (x, y); `phase` is in steps."""
        for i in range(count):
            with self.place(x, y, angle=360 * (i + phase) / count):
                yield i

    def free_spots(self, colours, radius, count, gap=12, spacing=0, area=None):
        """Yields up to `count` (index, x, y) on the sheet where a disc lies in one region of one of the colours."""
        left, top, right, bottom = area or (0, 0, self.width, self.height)
        reach = radius + gap
        taken = []
        for _ in range(count * 120):
            z = complex(left + reach + self.random.random() * (right - left - 2 * reach),
                        top + reach + self.random.random() * (bottom - top - 2 * reach))
            if all(abs(z - other) > spacing for other in taken) and self._is_free(z, reach, colours):
                yield len(taken), z.real, z.imag
                taken.append(z)
                if len(taken) == count:
                    return

    def svg(self):
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}">',
            f'<g fill="none" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round" stroke-linecap="round">',
            *self._elements, "</g>", "</svg>", ""])

    def _is_free(self, z, reach, colours):
        for mark in reversed(self._marks):
            if mark.touches(z, reach):
                return False
            if mark.covers(z):
                return mark.colour in colours and all(mark.covers(z + polar(reach, a)) for a in range(0, 360, 45))
        return False

    def _record(self, shape, colour):
        shape = shape.mapped(self._transform)
        self._marks.append(Mark(shape, colour, tuple(self._clips)))
        if self._silhouette and self._silhouette[0] == len(self._clips):
            self._silhouette[1].append(shape)
        return shape

    def _emit(self, shape, colour, width):
        width = self.line_width if width is None else width
        attributes = f' fill="{self._replacements.get(colour, colour)}"' if colour else ""
        if width == 0:
            attributes += ' stroke="none"'
        elif width != LINE:
            attributes += f' stroke-width="{width:g}"'
        self._elements.append(f'<path{attributes} d="{path_data(shape)}"/>')
