"""Ornaments and props that several pictures use. Each takes the picture first; `colours` repeat in turn."""

from palette import *
from picture import *
from shapes import *


def rays(p, x, y, count, colours, phase=0.5):
    for i in p.around(count, x, y, phase):
        p.fill(polygon([0, polar(1600, -180 / count), polar(1600, 180 / count)]), pick(colours, i))


def discs(p, x, y, radii, colours):
    for i, radius in enumerate(radii):
        p.fill(circle(x, y, radius), pick(colours, i))


def layers(p, edges, colours):
    """Bands from the top down, each covering everything below its edge."""
    for i, edge in enumerate(edges):
        p.fill(below(edge), pick(colours, i))


def stripes(p, left, right, count, colours, top=-500, bottom=1100):
    xs = [p.bleed(x) for x in steps(left, right, count + 1)]
    for i in range(count):
        p.fill(box(xs[i], top, xs[i + 1], bottom), pick(colours, i))


def checks(p, left, top, columns, rows, width, height, colours):
    """Gingham: the colours are those of no stripe, one stripe and two crossing stripes."""
    for row in range(rows):
        for column in range(columns):
            x, y = left + column * width, top + row * height
            p.fill(box(*map(p.bleed, (x, y, x + width, y + height))), pick(colours, row % 2 + column % 2))


def scales(p, left, top, right, bottom, size, colours, pointed=False):
    """Rows of scales or feathers that hang downwards, centred between `left` and `right`."""
    tile = symmetric("0 -.75!, .5 -.75!, .5 0!, .36 .42, 0 .72!" if pointed else "0 -.52!, .5 -.52!, .5 0!, 0 .5")
    rise = size * (0.72 if pointed else 0.5)
    reach = int((right - left) / size / 2) + 1
    for row in reversed(range(int((bottom - top) / rise) + 1)):
        for column in range(-reach, reach + 1 - row % 2):
            x = (left + right) / 2 + (column + row % 2 / 2) * size
            p.fill(tile.at(x, top + row * rise, size), pick(colours, row))


def beads(p, shape, count, radius, colours, first=0, last=1):
    for i, (x, y, _) in enumerate(along(shape, count, first, last)):
        p.fill(circle(x, y, radius), pick(colours, i), FINE)


def banded(p, ribbon, cuts, colours, bulge=0.2, teeth=1, pointed=False):
    with p.inside(ribbon.outline(), pick(colours, 0)):
        for i, t in enumerate(cuts):
            p.fill(ribbon.beyond(t, bulge, teeth, pointed), pick(colours, i + 1))


def stem(p, spine, width, colour):
    p.fill(Ribbon(spine, width).outline(), colour)


def leaf(p, x, y, length, angle, colours, width=0.22, bend=0.07, veins=0):
    spine = through([0, complex(bend * length, -length / 2), -1j * length]).at(x, y, 1, angle)
    blade = Ribbon(spine, *(length * width * w for w in (0, 0.82, 1, 0.62, 0)))
    p.fill(blade.outline(), pick(colours, 0))
    if not isinstance(colours, str):
        p.fill(blade.outline(0, 1), colours[1])
    for t in steps(0, 0.8, veins + 2)[1:-1]:
        for side in (-1, 1):
            p.line(through([blade.point(t), blade.point(t + 0.07, side * 0.52), blade.point(t + 0.16, side)]), FINE)


def sprig(p, spine, pairs, size, colours, round_leaves=False, first=0.25):
    """A twig with leaves in pairs and one at its tip."""
    spine = curve(spine) if isinstance(spine, str) else spine
    form = drop if round_leaves else lens
    p.line(spine, BOLD - 1)
    places = along(spine, pairs + 1, first, 1)
    for i, (x, y, angle) in enumerate(places[:-1]):
        for side in (-1, 1):
            p.fill(form(x, y, size * (1 - 0.25 * i / pairs), angle + 52 * side), pick(colours, i))
    x, y, angle = places[-1]
    p.fill(form(x, y, size * 0.85, angle), pick(colours, pairs))


def blossom(p, x, y, radius, colour, centre=GOLD, petals=5, angle=0):
    """A small flower whose petals are one region."""
    p.fill(scalloped(circle(0, 0, radius * 0.68), petals, 0.56).at(x, y, 1, angle), colour)
    p.fill(circle(x, y, radius * 0.32), centre)


def flower(p, x, y, radius, colours, centre=GOLD, petals=6, eye=0.28, inner=None, pointed=False, phase=0):
    """A flower whose petals are separate regions that meet without gaps."""
    half = 180 / petals
    if pointed:
        edge = [(polar(0.6, half), True), (polar(0.82, half * 0.66), False), (-1j, True)]
    else:
        edge = [(polar(1 / (1 + 1.05 * math.sin(math.radians(half))), half), True), (-1j, False)]
    petal = spline(mirror_knots([(0j, True)] + edge), True).scaled(radius)
    for i in p.around(petals, x, y, phase):
        p.fill(petal, pick(colours, i))
        if inner:
            p.fill(drop(0, 0, radius * 0.7, 0, min(0.24, 1.3 / petals)), inner, FINE)
    p.fill(circle(x, y, radius * eye), centre)


def rose(p, x, y, radius, colours, angle=0):
    with p.place(x, y, radius, angle):
        for layer, (count, size) in enumerate(((6, 1), (5, 0.76), (4, 0.53))):
            half = 180 / count
            petal = spline(mirror_knots([(0j, True), (polar(0.78, half), True), (polar(0.96, half * 0.55), False),
                                         (-1j, False)]), True)
            for _ in p.around(count, phase=0.4 * layer):
                p.fill(petal.scaled(size), pick(colours, layer))
        p.fill(circle(0, 0, 0.28), pick(colours, 3))
        p.line(spiral(0, 0, 0.28, 1.4), FINE)


def cloud(p, x, y, size, colour=WHITE, flip=False):
    with p.place(x, y, size / 100, flip=flip):
        p.fill(blob("-78 30!, -102 6, -72 -17!, -56 -42, -26 -42!, 16 -66, 52 -26!, 72 -27, 84 -10!, 104 10, 82 30!"),
               colour)


def sun(p, x, y, radius, colours=(GOLD, AMBER, BUTTER), count=12):
    flower(p, x, y, radius, colours[:2], colours[0], count, 0.64, pointed=True)
    p.fill(circle(x, y, radius * 0.46), colours[2])


def crescent(x, y, radius, angle=0):
    return blob(".35 -.94!, -1 0, .2 .98, .94 .35!, -.15 .25").at(x, y, radius, angle)


def fir(p, x, y, height, colours, trunk=BROWN):
    with p.place(x, y, height / 100):
        p.fill(box(-5, -20, 5, 0), trunk)
        for i, (top, bottom, half) in enumerate(((-62, -16, 33), (-82, -40, 26), (-100, -63, 19))):
            p.fill(symmetric(f"0 {top}!, {half * 0.45} {top * 0.4 + bottom * 0.6}, {half} {bottom}!, 0 {bottom + 5}"),
                   pick(colours, i))


def tree(p, x, y, height, colours, trunk=BROWN):
    with p.place(x, y, height / 100):
        p.fill(scalloped(ellipse(0, -62, 30, 34), 9, 0.28), pick(colours, 0))
        p.fill(ellipse(0, -58, 19, 23), pick(colours, 1))
        p.fill(symmetric("0 -70!, 3 -50!, 12 -58!, 4 -40!, 6 0!"), trunk)


def toadstool(p, x, y, size, cap=RED, angle=0, stalk=CREAM):
    with p.place(x, y, size / 100, angle):
        p.fill(symmetric("0 -60, 13 -50, 19 -10, 0 2"), stalk)
        p.fill(symmetric("0 -104, 38 -86, 54 -52, 0 -42"), cap)
        for spot in ((-27, -66, 9), (2, -84, 10), (28, -64, 9)):
            p.fill(circle(*spot), stalk, FINE)


def tuft(p, x, y, size, colours):
    for i, angle in enumerate((-42, 42, 0)):
        p.fill(lens(x, y, size * (0.8 if angle else 1), angle, 0.17), pick(colours, i // 2))


def eye(p, x, y, radius):
    p.ink(circle(x, y, radius))
    p.fill(circle(x + radius * (0.26 if p.mirrored else -0.26), y - radius * 0.3, radius * 0.38), WHITE, 0)


def gull(p, x, y, size):
    p.line(curve("-1 0, -.5 -.25, 0 .2!, .5 -.3, 1 -.1").at(x, y, size), BOLD - 1)


def window(p, x, top, bottom, half_width, colour=BUTTER, round_head=True):
    outline = arch(x, top, bottom, half_width) if round_head else box(x - half_width, top, x + half_width, bottom)
    p.fill(outline, colour)
    p.line(segment(x, top, x, bottom), FINE)
    p.line(segment(x - half_width, (top + bottom) / 2, x + half_width, (top + bottom) / 2), FINE)


def little_fish(p, x, y, size, colours, flip=False, angle=0):
    with p.place(x, y, size / 100, angle, flip):
        p.fill(blob("50 0!, 105 -42!, 94 0, 105 42!"), colours[1])
        with p.inside(blob("-80 0!, -10 -46, 68 0!, -10 46"), colours[0]):
            p.fill(blob("-26 -60!, -16 0, -26 60!, 8 60!, 18 0, 8 -60!"), colours[1])
        p.ink(circle(-46, -6, 7))


def seaweed(p, x, y, height, colours, lean=0):
    spine = through([complex(x + lean * t + (-1)**i * height * 0.04, y - height * t) for i,
                     t in enumerate(steps(0, 1, 5))])
    blade = Ribbon(spine, 10, 22, 25, 19, 0)
    p.fill(blade.outline(), colours[0])
    p.fill(blade.outline(0, 1), colours[1])


def sailing_boat(p, x, y, size, hull, sails, flip=False):
    with p.place(x, y, size / 100, flip=flip), p.figure(7):
        p.fill(box(-2.5, -128, 2.5, -10), BROWN)
        p.fill(polygon("2.5 -142, 28 -134, 2.5 -124"), hull)
        with p.inside(blob("2.5 -120!, 42 -76, 56 -26!, 2.5 -26!"), sails[0]):
            layers(p, [segment(0, level, 70, level - 6) for level in (-88, -66, -44)], sails[::-1])
        p.fill(blob("-2.5 -110!, -2.5 -26!, -50 -26!, -32 -70"), sails[0])
        with p.inside(symmetric("0 -15, 64 -19!, 54 2, 38 16!"), hull):
            p.fill(box(-70, -30, 70, -4), sails[0])


def twinkles(p, on, count, colours, radius=18, area=None):
    """Stars, then smaller dots, wherever the colours `on` have room."""
    for i, x, y in p.free_spots(on, radius, count, 8, radius * 5, area):
        p.fill(sparkle(x, y, radius * 1.1) if i % 2 else star(x, y, radius * 1.1, angle=i * 23), pick(colours, i), FINE)
    dots(p, on, count, colours, 8, 90, area)


def dots(p, on, count, colours, radius=10, spacing=60, area=None):
    for i, x, y in p.free_spots(on, radius, count, 10, spacing, area):
        p.fill(circle(x, y, radius), pick(colours, i), FINE)


def daisies(p, on, count, colours, radius=20, area=None):
    for i, x, y in p.free_spots(on, radius, count, 7, radius * 4, area):
        blossom(p, x, y, radius, pick(colours, i), angle=i * 31)


PETALS = {
    "round": "1 0!, 1 .45!, .72 .84, 0 1",
    "pointed": "1 0!, .94 .34, .6 .72, 0 1!",
    "onion": "1 0!, .97 .34, .62 .66, .22 .83, 0 1!",
    "spike": "1 0!, 0 1!",
}


def petal_ring(p, count, inner, outer, form, colours, phase=0, core=None, width=None):
    """Petals between two radii; each further colour is a smaller petal within. Paint outer rings first."""
    def outline(across, reach):
        knots = [(polar(inner + (outer - inner) * z.imag * reach, z.real * across * 180 / count), corner)
                 for z, corner in knots_of(PETALS[form])]
        return spline(mirror_knots([(polar(inner * 0.8, across * 180 / count), True)] + knots), True)

    levels = len(colours) + (1 if core else 0)
    for i in p.around(count, phase=phase):
        for level, colour in enumerate(colours):
            shrink = level / (levels + 0.4)
            p.fill(outline(1 - shrink, 1 - shrink * 0.85), pick(colour, i), FINE if level else width)
        if core:
            p.fill(drop(0, -inner, (outer - inner) * 0.52, 0, min(0.3, 2.2 * inner / count / (outer - inner))), core,
                   FINE)


def bead_ring(p, count, inner, outer, band, colours, phase=0):
    p.fill(circle(0, 0, outer), band)
    for i in p.around(count, phase=phase):
        p.fill(circle(0, -(inner + outer) / 2, (outer - inner) * 0.3), pick(colours, i), FINE)


def sector(inner, outer, half_angle):
    return spline([(polar(outer, -half_angle), True), (polar(outer, 0), False), (polar(outer, half_angle), True),
                   (polar(inner, half_angle), True), (polar(inner, 0), False), (polar(inner, -half_angle), True)], True)


def tile_ring(p, count, inner, outer, colours, phase=0):
    for i in p.around(count, phase=phase):
        p.fill(sector(inner, outer, 180 / count), pick(colours, i))


def songbird(p, x, y, size, colours, flip=False):
    """Faces left; the colours are body, breast, wing and trim."""
    body, breast, wing, trim = colours
    with p.place(x, y, size / 100, flip=flip), p.figure(9):
        for foot in (-14, 12):
            p.line(polygon(f"{foot} 55, {foot - 3} 88, {foot - 17} 92", False), BOLD)
        for angle, colour in ((50, wing), (86, wing), (68, trim)):
            p.fill(drop(50, 12, 112, angle, 0.15), colour)
        p.fill(polygon("-78 -62, -112 -46, -78 -34"), GOLD)
        with p.inside(blob("-42 -90, 0 -62, 25 -25, 88 -8!, 55 48, -15 66, -72 20, -84 -50"), body):
            p.fill(scalloped(ellipse(-62, 42, 72, 66), 14, 0.3), breast)
        banded(p, Ribbon("-8 -2, 30 16, 84 10", 20, 27, 20, 0), (0.16, 0.46), (trim, wing, trim), -0.4, 2)
        eye(p, -50, -54, 8.5)
        p.fill(circle(-28, -38, 8), PINK, FINE)
