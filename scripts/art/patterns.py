"""The Patterns theme."""

from motifs import *


def paisley_drop(p, x, y, size, angle, colours):
    edge, band, field, petals = colours
    outline = blob("0 100, -74 35, -62 -55, 10 -122, 108 -108!, 56 -82, 52 -35, 72 40")
    with p.place(x, y, size / 100, angle):
        with p.figure(8):
            p.fill(scalloped(outline, 27, 0.45), edge)
        p.fill(outline, band)
        p.fill(blob("0 79, -54 30, -43 -45, 0 -92, 44 -104!, 31 -70, 33 -26, 52 36"), field)
        beads(p, curve("22 -112, -52 -50, -64 33, 0 89.5, 62 38, 43 -30, 43 -76"), 17, 6, WHITE)
        flower(p, 0, 26, 44, petals, GOLD, 8, 0.3)
        for tilt, length in ((-38, 32), (46, 28), (6, 56)):
            p.fill(drop(-4, -20, length, tilt, 0.2), edge, FINE)


@drawing()
def paisley(p):
    p.background(OCEAN)
    schemes = ((GOLD, BERRY, BLUSH, ROSE), (AQUA, PLUM, CREAM, CORAL))
    for i in p.around(4, 500, 500):
        paisley_drop(p, 228, -300, 163, 72, pick(schemes, i))
    with p.place(500, 500), p.figure(8):
        petal_ring(p, 12, 75, 160, "onion", [CORAL, CREAM])
        flower(p, 0, 0, 84, (GOLD, BUTTER), BERRY, 12, 0.4)
    for _ in p.around(4, 500, 500):
        with p.figure(8):
            for angle in (-70, 55, 160):
                leaf(p, -35, -375, 135, angle, (TEAL, MINT), 0.22)
            flower(p, -35, -375, 72, PINK, GOLD, 6, inner=WHITE)
            flower(p, -78, -222, 40, WHITE, CORAL, 6)
    dots(p, (OCEAN,), 36, (BUTTER, PINK, AQUA), 11, 60)


@drawing()
def tiles(p):
    def rosette():
        p.fill(scalloped(circle(0, 0, 118), 16), SKY)
        flower(p, 0, 0, 108, (BLUE, WHITE), GOLD, 8, 0.26, BUTTER)

    def eight_points():
        p.fill(polygon([polar((146, 112)[i % 2], 22.5 * i) for i in range(16)]), GOLD)
        p.fill(circle(0, 0, 100), WHITE)
        for _ in p.around(8):
            for side in p.both_sides():
                p.fill(polygon([0, polar(100, 0), polar(54, 22.5)]), (INDIGO, SKY)[side])

    def hearts():
        for _ in p.around(4, phase=0.5):
            leaf(p, 0, 0, 135, 0, (TEAL, AQUA), 0.13, 0)
        for _ in p.around(4):
            p.fill(heart(0, -88, 56), CORAL)
            p.fill(heart(0, -90, 30), CREAM, FINE)
        p.fill(circle(0, 0, 28), GOLD)

    size = 1000 / 3
    for row in range(3):
        for column in range(3):
            motif, ground, corner = ((hearts, WHITE, BLUE), (eight_points, BLUE, WHITE))[(row + column) % 2]
            if row == column == 1:
                motif, ground = rosette, INDIGO
            left, top = column * size, row * size
            with p.inside(box(*map(p.bleed, (left, top, left + size, top + size))), ground, BOLD):
                for _ in p.around(4, left + size / 2, top + size / 2):
                    p.fill(scalloped(circle(size / 2, size / 2, 72), 12), AQUA if corner == WHITE else BLUE)
                    p.fill(circle(size / 2, size / 2, 50), AMBER)
                with p.place(left + size / 2, top + size / 2):
                    motif()


@drawing()
def fans(p):
    def arcs(colours):
        discs(p, 0, 0, (125, 101, 78), colours)

    def pleats(colours):
        p.fill(circle(0, 0, 125), colours[0])
        tile_ring(p, 18, 1, 104, colours[1:3], 0.5)

    def petals(colours):
        p.fill(circle(0, 0, 125), colours[0])
        flower(p, 0, 0, 112, colours[1:3], colours[3], 12, 0.46)

    def pearls(colours):
        bead_ring(p, 16, 82, 125, colours[0], colours[1])
        p.fill(circle(0, 0, 82), colours[2])

    kinds = ((arcs, (OCEAN, TEAL, AQUA, CREAM)), (petals, (BERRY, PINK, WHITE, GOLD)),
             (pleats, (GOLD, CREAM, CORAL, OCEAN)),
             (pearls, (INDIGO, WHITE, LILAC, BUTTER)))
    p.background(CREAM)
    for row in range(10):
        for column in range(5 - row % 2):
            kind, colours = kinds[row % 2 * 2 + (column + row // 2) % 2]
            x, y = (column + row % 2 / 2) * 250, row * 125
            scale = blob("-125 0!, 0 -125, 125 0!, 36.6 36.6, 0 125!, -36.6 36.6")
            with p.inside(scale.at(x, y), colours[0], BOLD + 1), p.place(x, y):
                kind(colours)
                p.fill(box(-60, 30, 60, 130), colours[0])
                p.fill(circle(0, 0, 54), colours[3])


@drawing()
def quilt(p):
    def pinwheel(a, b):
        for _ in p.around(4):
            p.fill(polygon("0 0, 0 -100, 100 -100"), a)
            p.fill(polygon("0 0, 100 0, 100 -100"), b)
            p.fill(circle(70, -29, 13), a, FINE)
        p.fill(circle(0, 0, 22), GOLD)

    def star_block(a, b):
        for _ in p.around(4):
            for side in p.both_sides():
                p.fill(polygon("0 0, 0 -50, 50 -100, 50 -50"), (a, b)[side])

    def sweetheart(a, b):
        stripes(p, -100, 100, 5, (WHITE, b), -100, 100)
        p.fill(scalloped(heart(0, 0, 76), 16, 0.4), WHITE)
        p.fill(heart(0, 0, 68), a)

    def posy(a, b):
        for _ in p.around(4, phase=0.5):
            leaf(p, 0, -45, 82, 0, (GREEN, MINT), 0.25, 0)
        flower(p, 0, 0, 76, a, GOLD, 8, 0.3)

    def diamonds(a, b):
        for i, radius in enumerate((141.4, 100, 70.7, 50)):
            p.fill(polygon([polar(radius, 90 * k + 45 * (i + 1)) for k in range(4)]), (a, WHITE, b, GOLD)[i])

    def geese(a, b):
        for i, y in enumerate((-100, -33.3, 33.3)):
            p.fill(box(-100, y, 100, y + 66.7), CREAM)
            p.fill(polygon(f"0 {y}, 100 {y + 66.7}, -100 {y + 66.7}"), (a, b)[i % 2])

    blocks = (posy, pinwheel, sweetheart, star_block, diamonds, star_block, geese, posy,
              sweetheart, geese, posy, pinwheel, star_block, pinwheel, diamonds, sweetheart)
    pairs = ((ROSE, BLUSH), (TEAL, MINT), (RED, PINK), (VIOLET, LILAC), (CORAL, BUTTER))
    p.background(OCEAN)
    for _ in p.around(4, 500, 500):
        p.fill(closed_to(frill(segment(-470, -470, 470, -470), 20, 0.42), 0), WHITE)
    p.fill(box(30, 30, 970, 970), AQUA, BOLD)
    for i, block in enumerate(blocks):
        with p.place(155 + i % 4 * 230, 155 + i // 4 * 230):
            p.fill(box(-100, -100, 100, 100), CREAM)
            block(*pairs[i * 2 % 5])
            p.line(box(-100, -100, 100, 100), BOLD)
    for x in (270, 500, 730):
        for y in (270, 500, 730):
            p.fill(circle(x, y, 26), GOLD, BOLD)


def maple_leaf(p, colours):
    outline = symmetric("0 -100!, 16 -66!, 32 -74!, 26 -26!, 54 -52!, 60 -34!, 92 -40!, 78 -6!, 92 4!, "
                        "48 36!, 56 58!, 0 50!")
    p.fill(box(-3, 40, 3, 92, 3), BROWN)
    with p.inside(outline, colours[0]):
        p.fill(polygon("0 46, 0 -120, 120 -120, 92 -40"), colours[1])
        p.fill(polygon("0 46, -92 -40, -120 80, 0 80"), colours[1])
        for _ in p.both_sides():
            p.line(segment(0, -20, 32, -74), FINE)
            p.line(segment(36, 12, 92, 4), FINE)


def oak_leaf(p, colours):
    p.fill(box(-3, 60, 3, 100, 3), BROWN)
    with p.inside(symmetric("0 -100, 17 -84, 18 -62, 40 -64, 44 -42, 28 -20, 52 -16, 52 6, 26 26, "
                            "40 38, 30 58, 0 76!"), colours[0]):
        p.fill(box(0, -110, 70, 90), colours[1])
        for _ in p.both_sides():
            for y, x in ((-25, 50), (22, 62), (58, 48)):
                p.line(segment(0, y, x, y - x * 0.66), FINE)


def beech_leaf(p, colours):
    p.fill(box(-3, 60, 3, 100, 3), BROWN)
    leaf(p, 0, 75, 175, 0, colours, 0.28, 0.03, 4)


def acorn(p):
    p.fill(symmetric("0 -20!, 52 -20!, 46 50, 0 96!"), TAN)
    p.fill(box(-9, -98, 9, -60, 8), BROWN)
    p.fill(blob("-66 -14!, 0 -72, 66 -14!, 44 0, 22 -8!, 0 4, -22 -8!, -44 0"), BROWN)


@drawing()
def autumn(p):
    p.background(CREAM)
    layers(p, [wave(y, 50, 760, y * 0.8) for y in steps(80, 920, 6)], (BUTTER, CREAM))
    for kind, x, y, size, angle, colours in (
            (maple_leaf, 500, 490, 225, 12, (RED, CORAL)), (oak_leaf, 170, 195, 185, -38, (AMBER, GOLD)),
            (beech_leaf, 470, 125, 150, 72, (PINE, LIME)), (maple_leaf, 815, 185, 165, 42, (ORANGE, GOLD)),
            (beech_leaf, 130, 535, 165, -166, (BERRY, CORAL)), (oak_leaf, 865, 560, 175, 168, (GREEN, LIME)),
            (maple_leaf, 200, 845, 150, -128, (GOLD, AMBER)), (oak_leaf, 510, 860, 160, 102, (RUST, ORANGE)),
            (beech_leaf, 830, 870, 145, 112, (BERRY, RED))):
        with p.place(x, y, size / 100, angle), p.figure():
            kind(p, colours)
    for x, y, angle in ((365, 275, -24), (672, 730, 30), (345, 700, 20), (650, 300, 15), (55, 350, 10), (660, 48, -60)):
        with p.place(x, y, 0.5, angle), p.figure(8):
            acorn(p)
    dots(p, (CREAM, BUTTER), 26, (RED, TEAL, AMBER), 14, 95)


@drawing()
def folk_birds(p):
    def folk_tulip(x, y, size, angle, colours):
        with p.place(x, y, size / 100, angle), p.figure(8):
            p.fill(lens(0, 0, 135, 0, 0.27), colours[1])
            p.fill(drop(0, -50, 52, 0, 0.24), WHITE, FINE)
            for _ in p.both_sides():
                p.fill(blob("0 8!, 52 -18, 58 -70, 82 -108!, 28 -78, 0 -25!"), colours[0])

    p.background(RED)
    for _ in p.around(4, 500, 500):
        for i, x in enumerate(steps(-405, 405, 10)):
            p.fill(heart(x, -474, 19) if i % 2 else circle(x, -474, 13), pick((GOLD, WHITE), i), FINE)
        blossom(p, -472, -472, 23, WHITE)
    p.fill(box(54, 54, 946, 946, 24), CREAM, BOLD)
    for _ in p.both_sides(500):
        for spine in ("0 830, 130 800, 280 830", "0 680, 160 655, 360 650", "0 400, 120 300, 270 240"):
            stem(p, spine, 7, PINE)
        for x, y, length, angle in ((90, 805, 100, 48), (120, 802, 110, 135), (70, 335, 105, 5), (140, 290, 105, 120),
                                    (340, 652, 90, 130), (270, 652, 85, 140)):
            leaf(p, x, y, length, angle, (GREEN, LIME), 0.25)
        with p.figure(8):
            flower(p, 325, 830, 88, BLUE, GOLD, 8, inner=WHITE)
            flower(p, 315, 200, 102, (GOLD, AMBER), RED, 12, 0.42)
        blossom(p, 315, 200, 32, WHITE)
        songbird(p, 215, 528, 130, (TEAL, BUTTER, RED, GOLD))
    stem(p, "500 240, 500 860", 9, PINE)
    folk_tulip(500, 255, 130, 0, (RED, PINK))
    with p.figure(8):
        flower(p, 500, 395, 52, PINK, GOLD, 6)
        p.fill(heart(500, 680, 56), RED)
        p.fill(heart(500, 678, 30), PINK)
        flower(p, 500, 865, 62, (GOLD, AMBER), RED, 8)
    dots(p, (CREAM,), 30, (RED, TEAL, GOLD), 11, 85)


@drawing()
def honeycomb(p):
    def cell(radius):
        return polygon([polar(radius, 60 * i) for i in range(6)])

    p.background(AMBER)
    radius = 1000 / 4 / math.sqrt(3)
    for row in range(-2, 3):
        for column in range(5 - row % 2):
            with p.place((column + row % 2 / 2) * 250, 500 + row * radius * 1.5):
                kind = (column - (row - row % 2) // 2 - row) % 3
                p.fill(cell(radius - 12), (BUTTER, TEAL, CREAM)[kind], BOLD)
                if kind == 0:
                    with p.place(0, 8, angle=35 * (column - 2) + 20 * row), p.figure(7):
                        for _ in p.both_sides():
                            p.line(curve("8 -70, 16 -90, 32 -98"))
                            p.fill(drop(10, -15, 76, 122, 0.27), ICE)
                            p.fill(drop(10, -20, 98, 80, 0.27), WHITE)
                        banded(p, Ribbon("0 -8, 0 92", 34, 40, 30, 0), (0.08, 0.32, 0.56), (GOLD, COCOA))
                        p.fill(circle(0, -48, 29), GOLD)
                        for x in (-11, 11):
                            p.ink(circle(x, -52, 5))
                elif kind == 1:
                    flower(p, 0, 0, 104, WHITE, GOLD, 12, 0.3)
                else:
                    for _ in p.around(6):
                        leaf(p, 0, -40, 82, 0, (GREEN, LIME), 0.22, 0)
                    flower(p, 0, 0, 88, CORAL, GOLD, 6, 0.26, BLUSH, phase=0.5)
