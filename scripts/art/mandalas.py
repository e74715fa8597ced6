"""The Mandalas theme."""

from motifs import *


@drawing()
def cathedral(p):
    """A rose window: the gallery's most detailed picture."""
    p.line_width = 1.3
    p.background(INDIGO)
    for _ in p.around(4, 500, 500):
        with p.place(-500, -500):
            for row, outer in enumerate(range(400, 80, -40)):
                for i in range(12):
                    with p.place(-6, -6, angle=93.75 + 7.5 * i):
                        p.fill(sector(outer - 40, outer, 3.75), pick((INDIGO, BLUE, PLUM), i + row))
        with p.place(-408, -408):
            tile_ring(p, 24, 68, 86, (GOLD, AMBER))
            tile_ring(p, 16, 1, 68, (RED, ROSE))
            flower(p, 0, 0, 46, CREAM, GOLD, 8, 0.34)
    with p.place(500, 500):
        p.fill(circle(0, 0, 494), GOLD, BOLD)
        for _ in p.around(72):
            p.fill(sector(468, 494, 2.5), RED)
            p.fill(polygon([polar(468, -2.5), polar(494, 0), polar(468, 2.5)]), BUTTER)
        p.fill(circle(0, 0, 468), PLUM, BOLD)
        for _ in p.around(24, phase=0.5):
            p.fill(sector(330, 468, 7.5), PLUM)
        for i in p.around(24, phase=0.5):
            flower(p, 0, -428, 36, pick((ROSE, AQUA), i), BUTTER, 10, 0.34)
        for i in p.around(24):
            leaf(p, 0, -420, 46, 0, (LILAC, SKY), 0.26, 0)
            lancet = spline(mirror_knots([(polar(262, 7.5), True), (polar(360, 7.5), True), (polar(390, 4.9), False),
                                          (polar(416, 0), True)]), True)
            glass = ((SKY, BLUE, AQUA), (GOLD, RED, AMBER))[i % 2]
            with p.inside(lancet, CREAM, LINE):
                for k, angle in enumerate((-62, 62, -31, 31, 0)):
                    p.fill(polygon([0, polar(90, -15.5), polar(90, 15.5)]).at(0, -362, 1, angle), pick(glass, k // 2))
                p.fill(circle(0, -364, 19), CREAM)
            rise = (360 - 272) / 7
            with p.inside(sector(272, 360, 7.5), BLUE, LINE):
                for row in range(8):
                    for column in range(-2, 3 - row % 2):
                        radius, angle = 272 + rise * row, (column + row % 2 / 2) * 5
                        pane = [polar(radius + rise, angle), polar(radius, angle + 2.5),
                                polar(radius - rise, angle), polar(radius, angle - 2.5)]
                        p.fill(polygon(pane), pick(glass, row))
        bead_ring(p, 72, 244, 272, BERRY, BUTTER)
        tile_ring(p, 72, 226, 244, (TEAL, AQUA))
        p.fill(circle(0, 0, 228), INDIGO, BOLD)
        for _ in p.around(12, phase=0.5):
            flower(p, 0, -204, 20, GOLD, RED, 4, 0.34)
        petal_ring(p, 12, 120, 226, "pointed", [CREAM], width=LINE)
        for _ in p.around(12):
            leaf(p, 0, -124, 84, 0, (ROSE, RED), 0.25, 0, 2)
        tile_ring(p, 48, 106, 124, (GOLD, AMBER))
        p.fill(circle(0, 0, 106), BLUE, LINE)
        petal_ring(p, 12, 52, 104, "round", [CREAM, TEAL], 0.5)
        flower(p, 0, 0, 58, (RED, ROSE), GOLD, 12, 0.36)


@drawing()
def bloom(p):
    p.background(OCEAN)
    for _ in p.around(4, 500, 500):
        with p.place(500, 500):
            petal_ring(p, 12, 80, 195, "pointed", [TEAL, AQUA], 0.5)
            discs(p, 0, 0, (92, 60), (GOLD, CORAL))
    with p.place(500, 500):
        with p.figure():
            petal_ring(p, 16, 350, 470, "round", [AQUA], 0.5)
            for _ in p.around(16, phase=0.5):
                p.fill(circle(0, -432, 15), WHITE, FINE)
            petal_ring(p, 16, 320, 490, "onion", [BERRY, PINK], core=WHITE, width=BOLD)
        bead_ring(p, 32, 290, 334, GOLD, WHITE)
        p.fill(circle(0, 0, 290), OCEAN, BOLD)
        petal_ring(p, 8, 150, 282, "pointed", [AQUA], 0.5)
        for _ in p.around(8, phase=0.5):
            p.fill(circle(0, -236, 14), WHITE, FINE)
        petal_ring(p, 8, 130, 290, "onion", [CREAM, CORAL], core=BUTTER, width=BOLD)
        p.fill(scalloped(circle(0, 0, 136), 16, 0.45), GOLD)
        p.fill(circle(0, 0, 122), BERRY)
        flower(p, 0, 0, 116, PINK, GOLD, 8, 0.26, WHITE)


@drawing()
def sunmoon(p):
    p.background(INDIGO)
    with p.place(500, 500):
        with p.figure():
            tile_ring(p, 48, 455, 485, (GOLD, BUTTER))
        p.fill(circle(0, 0, 455), PLUM)
        for i in p.around(12):
            p.fill(sector(350, 455, 15), pick((PLUM, VIOLET), i))
            p.fill(crescent(0, -402, 38, 20) if i % 2 else star(0, -400, 42), pick((GOLD, CREAM), i))
            for x in (-70, 70):
                p.fill(circle(x, -396, 10), WHITE, FINE)
        p.fill(circle(0, 0, 350), SKY, BOLD)
        with p.figure(8):
            for _ in p.around(12, phase=0.5):
                p.fill(Ribbon("0 -185, 10 -240, -8 -290, 4 -340", 40, 28, 15, 0).outline(), CORAL)
            for _ in p.around(12):
                p.fill(polygon("0 -345, 44 -185, 0 -185"), AMBER)
                p.fill(polygon("0 -345, -44 -185, 0 -185"), GOLD)
        with p.inside(circle(0, 0, 205), BUTTER, BOLD):
            p.fill(blob("40 -230!, -22 -130, -22 -45, 16 22!, -16 40!, -8 66!, -22 78!, -10 92!, -5 150, "
                        "60 230!, -260 230!, -260 -230!"), LILAC, BOLD)
            for x, y, radius in ((-150, -85, 15), (-92, -140, 20), (-88, 138, 16)):
                p.fill(circle(x, y, radius), MIST, FINE)
        for side in p.both_sides():
            p.line(curve("58 -22, 94 2, 132 -24"), BOLD)
            for x, y, angle in along(curve("58 -22, 94 2, 132 -24"), 4, 0.2, 0.85):
                p.line(segment(0, 0, 0, 15).at(x, y, 1, angle - 90))
            p.line(curve("58 -66, 96 -82, 132 -66"))
            p.fill(circle(118, 60, 28), (CORAL, PINK)[side])
        p.line(curve("-52 68, -22 79, 20 80, 55 62"), BOLD)
    for _ in p.around(4, 500, 500):
        with p.place(412, 412, angle=45):
            for _ in p.around(4):
                p.fill(polygon("0 0, 0 -68, 19 -19"), GOLD)
                p.fill(polygon("0 0, 0 -68, -19 -19"), CREAM)
        for x, y in ((300, 460), (460, 300)):
            p.fill(star(x, y, 22), BUTTER, FINE)


@drawing()
def snowflake(p):
    def hexagon(radius, phase=0):
        return polygon([polar(radius, 60 * i + phase) for i in range(6)])

    def gem(x, y, length, angle, half, colours):
        with p.place(x, y, angle=angle):
            for side in p.both_sides():
                p.fill(polygon(f"0 0, {half} {-length * 0.66}, 0 {-length}"), colours[side])

    p.background(INDIGO)
    with p.place(500, 500):
        p.fill(scalloped(circle(0, 0, 560), 36), PLUM)
        p.fill(circle(0, 0, 525), VIOLET)
        p.fill(hexagon(470), BLUE)
        with p.figure(7):
            for _ in p.around(6, phase=0.5):
                gem(0, -110, 200, 0, 34, (MIST, LILAC))
                p.fill(circle(0, -352, 22), PINK)
            for _ in p.around(6):
                for _ in p.both_sides():
                    gem(0, -190, 92, 50, 20, (AQUA, WHITE))
                    gem(0, -285, 150, 52, 27, (SKY, ICE))
                    gem(0, -372, 92, 52, 21, (AQUA, WHITE))
                p.fill(box(-14, -380, 14, -100), WHITE)
                gem(0, -350, 135, 0, 33, (ICE, SKY))
                p.fill(hexagon(27).at(0, -285), PINK)
            p.fill(hexagon(150), ICE)
        for _ in p.around(6):
            p.fill(polygon([polar(150, 0), polar(86, 30), 0, polar(86, -30)]), SKY)
            p.fill(polygon("0 -112, 20 -72, 0 -40, -20 -72"), WHITE, FINE)
        flower(p, 0, 0, 56, LILAC, PINK, 6, 0.36, phase=0.5)
        for _ in p.around(6, phase=0.5):
            p.fill(sparkle(0, -450, 32), WHITE)
            for x in (-95, 95):
                p.fill(circle(x, -438, 12), ICE, FINE)
    for _ in p.around(4, 500, 500):
        p.fill(star(452, 452, 36, 6), ICE)


def scallop_shell(p, x, y, size, colours):
    with p.place(x, y, size), p.figure(8):
        p.fill(rounded("-.24 -.2, .24 -.2, .28 .06, -.28 .06", 0.06), colours[1])
        for i in (-3, 3, -2, 2, -1, 1, 0):
            length = 1 - 0.022 * i * i
            p.fill(spline(mirror_knots([(0j, True), (polar(0.9, 8.5), True), (-1j, False)]),
                          True).at(0, 0, length, 17 * i), pick(colours, i))


@drawing()
def seashells(p):
    p.background(SAND)
    with p.place(500, 500):
        p.fill(scalloped(circle(0, 0, 560), 28, 0.25), WHITE)
        p.fill(circle(0, 0, 530), AQUA)
        for _ in p.around(20):
            p.fill(blob("-76 -425!, -48 -478, 5 -510, 55 -490!, 22 -478, 28 -448, 76 -425!"), OCEAN)
        p.fill(circle(0, 0, 436), ICE, BOLD)
        for _ in p.around(8, phase=0.5):
            sprig(p, "0 -255, 0 -375", 2, 50, (GREEN, TEAL), True, 0.35)
        for i in p.around(8):
            scallop_shell(p, 0, -282, 140, ((PINK, BLUSH), (GOLD, BUTTER))[i % 2])
        bead_ring(p, 32, 228, 270, LILAC, WHITE)
        p.fill(circle(0, 0, 228), TEAL, BOLD)
        for _ in p.around(5, phase=0.5):
            little_fish(p, -6, -172, 62, (GOLD, WHITE))
        with p.figure():
            p.fill(star(0, 0, 228, 5, 0.36), CORAL)
        for _ in p.around(5):
            for y, radius in ((-68, 15), (-106, 12), (-140, 9)):
                p.fill(circle(0, y, radius), CREAM, FINE)
        flower(p, 0, 0, 44, BUTTER, CORAL, 5, 0.32, phase=0.5)
    for _ in p.around(4, 500, 500):
        p.fill(star(452, 452, 42, angle=135), CORAL)


@drawing(PORTRAIT)
def dreamcatcher(p):
    p.background(MIST)
    layers(p, [wave(y, 24, 560, y * 1.3) for y in steps(120, 880, 6)], (LILAC, MIST, BLUSH, PINK, PEACH, BUTTER))
    p.line(segment(375, -10, 375, 60), BOLD)
    for x, top, length, colours in ((105, 560, 240, (ROSE, WHITE)), (645, 560, 240, (ROSE, WHITE)),
                                    (238, 650, 270, (VIOLET, GOLD)),
                                    (512, 650, 270, (VIOLET, GOLD)), (375, 690, 290, (TEAL, WHITE))):
        p.line(segment(x, 320, x, top), BOLD - 1)
        with p.figure(8):
            vane = Ribbon(f"{x} {top}, {x + 4} {top + length / 2}, {x} {top + length}", 0, 46, 54, 42, 0)
            banded(p, vane, (0.26, 0.42, 0.52, 0.7), (AQUA, colours[1], colours[0], colours[1], colours[0]), 0.36,
                   pointed=True)
            p.line(vane.rail(0, 0, 0.9))
            p.fill(circle(x, top - 4, 17), CORAL)
            p.fill(circle(x, top - 40, 14), GOLD)
    with p.place(375, 315):
        with p.figure():
            tile_ring(p, 36, 248, 282, (TAN, SAND))
        p.fill(circle(0, 0, 248), INDIGO, BOLD)
        radii = (248, 205, 160, 118, 84)
        for ring, radius in enumerate(radii[:-1]):
            for _ in p.around(12, phase=ring / 2):
                inner = radii[ring + 1]
                knots = [(polar(radius, 0), True), (polar((radius + inner) / 2 + 3, 9), False),
                         (polar(inner, 15), True), (0j, True)]
                p.fill(spline(mirror_knots(knots), True), (VIOLET, LILAC, TEAL, AQUA)[ring])
        for _ in p.around(12, phase=0.5):
            p.fill(circle(0, -205, 13), GOLD, FINE)
        flower(p, 0, 0, 78, ROSE, GOLD, 6, inner=BLUSH)
    twinkles(p, (MIST, LILAC, BLUSH, PINK, PEACH, BUTTER), 12, (WHITE, GOLD), 18)


@drawing()
def compass(p):
    p.background(SKY)
    scales(p, 0, 0, 1000, 1050, 125, (SKY, ICE, AQUA))
    with p.place(500, 500):
        with p.figure():
            for i in p.around(44):
                p.fill(lens(-48, -428, 104, 72, 0.2), pick((TAN, SAND), i))
        tile_ring(p, 32, 385, 425, (OCEAN, WHITE), 0.5)
        p.fill(circle(0, 0, 385), CREAM, BOLD)
        bead_ring(p, 16, 318, 385, TEAL, WHITE, 0.5)
        discs(p, 0, 0, (318, 235), (CREAM, AQUA))
        with p.figure(8):
            for count, phase, length, half, colours in ((8, 0.5, 300, 50, (GOLD, BUTTER)),
                                                        (4, 0.5, 385, 62, (RED, CORAL)),
                                                        (4, 0, 492, 76, (INDIGO, WHITE))):
                for _ in p.around(count, phase=phase):
                    for side in p.both_sides():
                        p.fill(polygon(f"0 0, {half} {-max(half, 118)}, 0 {-length}"), colours[side])
        p.fill(circle(0, 0, 92), GOLD, BOLD)
        flower(p, 0, 0, 78, (RED, WHITE), GOLD, 8, 0.3)
