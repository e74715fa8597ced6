"""The Places theme."""

from motifs import *


def town_house(p, x, base, width, height, wall, roof, gable, floors):
    half, eaves = width / 2, base - height
    with p.place(x, 0), p.figure(8):
        if gable == "pitched":
            p.fill(box(-half, eaves, half, base), wall)
            p.fill(box(half * 0.4, eaves - 75, half * 0.75, eaves), wall)
            with p.inside(polygon(f"{-half - 6} {eaves}, 0 {eaves - 90}, {half + 6} {eaves}"), roof):
                scales(p, -half, eaves - 72, half, eaves, 36, roof)
        else:
            p.fill(box(-half, eaves, half, base), wall)
            tops = {"stepped": f"0 -84!, 20 -84!, 20 -56!, {half / 2 + 10} -56!, {half / 2 + 10} -28!, "
                               f"{half} -28!, {half} 0!",
                    "bell": f"0 -92, 28 -70, {half * 0.66} -28, {half} -14!, {half} 0!"}
            p.fill(symmetric(tops[gable]).at(0, eaves), roof)
            p.fill(circle(0, eaves - 36, 15), BUTTER)
        for floor in range(floors):
            top = eaves + 16 + floor * (height - 78) / floors
            for column in (-0.46, 0.46):
                window(p, half * column, top, top + 44, 16, BUTTER, gable == "bell")
        p.fill(arch(-half * 0.42, base - 60, base, 18), roof)
        window(p, half * 0.42, base - 56, base - 20, 17, BUTTER, False)


@drawing(PORTRAIT)
def lighthouse(p):
    p.background(SKY)
    rays(p, 375, 225, 18, (SKY, BUTTER, ICE))
    p.fill(circle(375, 225, 172), CREAM)
    cloud(p, 105, 400, 95)
    cloud(p, 650, 105, 80, flip=True)
    cloud(p, 665, 465, 70)
    layers(p, [segment(-10, 640, 760, 640), wave(690, 9, 150), wave(745, 11, 190, 50)], (OCEAN, BLUE, TEAL))
    sailing_boat(p, 85, 665, 85, RED, (WHITE, GOLD))
    with p.figure():
        p.fill(blob("140 800!, 220 725, 400 700, 590 725, 670 800!"), GREEN)
        p.fill(box(450, 645, 600, 745), CREAM)
        window(p, 545, 672, 720, 22)
        with p.inside(polygon("430 580, 580 580, 618 652, 430 652"), CORAL):
            scales(p, 430, 586, 620, 650, 42, (CORAL, RED))
        with p.place(375, 0):
            with p.inside(symmetric("0 300!, 62 300!, 106 745!, 0 758"), WHITE):
                layers(p, [f"-130 {y + 40}, 0 {y + 22}, 130 {y - 25}" for y in range(340, 720, 76)], (RED, WHITE))
            for top in (372, 524):
                p.fill(arch(0, top - 10, top + 66, 30), GOLD)
                window(p, 0, top, top + 56, 20, ICE)
            p.fill(arch(0, 660, 757, 40), GOLD)
            p.fill(arch(0, 674, 757, 27), OCEAN)
            p.fill(box(-54, 180, 54, 280), BUTTER)
            p.fill(circle(0, 222, 21), GOLD)
            for _ in p.both_sides():
                p.fill(box(32, 180, 54, 280), ICE)
            stripes(p, -84, 84, 7, (WHITE, ICE), 258, 298)
            p.fill(box(-96, 294, 96, 318, 12), OCEAN)
            p.fill(circle(0, 96, 15), GOLD)
            with p.inside(symmetric("0 108, 46 128, 68 172!"), RED):
                p.fill(ellipse(0, 175, 28, 70), CORAL)
            p.fill(box(-78, 166, 78, 186, 10), OCEAN)
        for i, (x, y, size) in enumerate(((165, 810, 62), (650, 812, 60), (560, 812, 66), (260, 818, 64),
                                          (460, 826, 60), (362, 832, 58))):
            p.fill(blob("-1 .5, -.8 -.4, 0 -.75, .85 -.4, 1 .5, 0 .8").at(x, y, size, i * 9 - 20),
                   pick((STONE, SLATE, SAND), i))
    for row, y in enumerate((858, 915, 972)):
        crest = frill(segment(-62 * (row % 2) - 125, y - 20, 875 - 62 * (row % 2), y - 20), 8, -0.24)
        layers(p, [crest, crest.at(0, 20)], (WHITE, (TEAL, BLUE, OCEAN)[row]))
    for x, y in ((80, 135), (140, 62), (625, 320)):
        gull(p, x, y, 28)


@drawing(LANDSCAPE)
def harbour(p):
    p.use_instead({AMBER: CORAL, SAND: PEACH, BROWN: TAN, PINK: PEACH})
    p.background(SKY)
    discs(p, 880, 120, (750, 580, 400, 170), (ICE, CREAM, PEACH, BUTTER))
    sun(p, 880, 120, 95)
    cloud(p, 110, 70, 70)
    cloud(p, 640, 85, 72, flip=True)
    layers(p, ["560 400, 760 315, 900 335, 1020 300", "560 380, 800 395, 1020 370"], (GREEN, LIME))
    layers(p, [segment(-10, 440, 1010, 440)] + [wave(y, 8, 170, y * 3) for y in (490, 560)], (AQUA, TEAL, AQUA))
    for house in ((72, 200, CORAL, OCEAN, "pitched", 2), (332, 190, AQUA, RED, "pitched", 2),
                  (592, 140, PINK, OCEAN, "pitched", 1),
                  (202, 260, GOLD, CORAL, "bell", 3), (462, 250, CREAM, BLUE, "stepped", 3)):
        town_house(p, house[0], 450, 130, *house[1:])
    with p.figure(8):
        for row in range(2):
            for i in range(10 + row):
                p.fill(box(-20 + i * 72 - row * 54, 450 + row * 34, 52 + i * 72 - row * 54, 484 + row * 34, 8),
                       pick((SAND, TAN), i + row))
    sailing_boat(p, 835, 590, 205, RED, (WHITE, CORAL))
    with p.place(250, 615), p.figure():
        p.fill(box(-15, -135, 18, -80), RED)
        p.fill(box(-80, -88, 45, 0), WHITE)
        p.fill(box(-92, -102, 57, -84, 8), BLUE)
        for x in (-46, 10):
            p.fill(box(x - 18, -70, x + 18, -36, 7), SKY)
        with p.inside(blob("-150 -22!, 20 -18, 175 -52!, 150 15, 105 60!, -125 60!"), BLUE):
            p.fill(above("-160 0, 20 4, 180 -30"), GOLD)
        for x in (-70, 0):
            discs(p, x, 14, (23, 10), (WHITE, RED))
    layers(p, [frill(segment(-30, 632, 1030, 632), 12, -0.2), frill(segment(-74, 688, 1074, 688), 13, -0.2)],
           (TEAL, OCEAN))
    with p.place(560, 640, angle=10), p.figure(7):
        with p.inside(symmetric("0 -75, 16 -62, 32 10!, 0 18"), RED):
            p.fill(box(-40, -42, 40, -16), WHITE)
        p.fill(circle(0, -84, 12), GOLD)
    for x, y in ((360, 70), (420, 42), (690, 235)):
        gull(p, x, y, 24)


def balloon(p, x, y, radius, colours, trim=None):
    def envelope(share):
        return symmetric("0 -100, 72 -70, 100 0, 68 72, 24 124!").narrowed(share)

    with p.place(x, y, radius / 100):
        for rope in (-20, 20):
            p.line(segment(rope, 128, rope * 0.9, 156))
        with p.figure(CONTOUR if trim else 7):
            with p.inside(envelope(1), colours[0]):
                for i, share in enumerate((0.78, 0.5, 0.17) if trim else (0.66, 0.24)):
                    p.fill(envelope(share), pick(colours, i + 1))
                if trim:
                    p.fill(closed_to(frill(curve("-104 22, 0 38, 104 22"), 7, -0.42), 10), trim[1])
                    p.fill(blob("-104 -8!, 0 6, 104 -8!, 104 22!, 0 38, -104 22!"), trim[0])
                    for u, v, _ in along(curve("-82 12, 0 22, 82 12"), 7):
                        p.fill(star(u, v, 11), trim[1], FINE)
            p.fill(box(-27, 120, 27, 133, 5), GOLD)
            with p.inside(rounded("-23 158, 23 158, 19 188, -19 188", 5), TAN):
                if trim:
                    checks(p, -24, 162, 4, 2, 12, 13, (TAN, SAND, TAN))
            p.fill(box(-26, 152, 26, 163, 5), BROWN)


def cottage(p, x, y, size, roof):
    with p.place(x, y, size / 100), p.figure(7):
        p.fill(box(-50, -60, 50, 0), CREAM)
        p.fill(polygon("-62 -58, -36 -108, 36 -108, 62 -58"), roof)
        p.fill(arch(-20, -44, 0, 14), roof)
        p.fill(box(10, -44, 36, -18), BUTTER)


@drawing()
def balloons(p):
    p.use_instead({SAND: CREAM})
    p.background(SKY)
    rays(p, 500, 800, 22, (SKY, ICE))
    p.fill(circle(500, 800, 210), BUTTER)
    cloud(p, 130, 610, 115)
    cloud(p, 860, 100, 105, flip=True)
    cloud(p, 850, 660, 90)
    for edge, colours, lean in (("-20 790, 180 745, 520 830, 1020 900", (LIME, BUTTER), -170),
                                ("-20 960, 450 850, 820 765, 1020 790", (GREEN, MINT), 190)):
        with p.inside(below(edge), colours[0]):
            for i, x in enumerate(range(-200, 1200, 125)):
                p.fill(blob(f"{x} 720!, {x + lean * 0.3} 860, {x + lean} 1020!, 1500 1020!, 1500 720!"),
                       pick(colours, i))
    layers(p, ["-20 905, 250 900, 700 965, 1020 950"], [PINE])
    cottage(p, 800, 830, 85, RED)
    for x, y, height in ((920, 850, 130), (85, 965, 150), (200, 950, 110)):
        with p.figure(7):
            tree(p, x, y, height, (GREEN, LIME))
    balloon(p, 135, 190, 98, (VIOLET, WHITE))
    balloon(p, 880, 340, 88, (GOLD, CORAL))
    balloon(p, 500, 295, 255, (RED, CREAM, CORAL, GOLD), (TEAL, WHITE))


def turret(p, x, top, base, half, roof_height, roof):
    with p.place(x, 0):
        peak = top - roof_height
        p.line(segment(0, peak, 0, peak - 52), BOLD - 1)
        p.fill(blob("0 -54!, 26 -54, 58 -40!, 26 -30, 0 -22!").at(0, peak), GOLD)
        p.fill(box(-half, top, half, base), CREAM)
        p.fill(closed_to(frill(segment(-half, top + 24, half, top + 24), 4, -0.45), top), PINK)
        with p.inside(symmetric(f"0 {peak}!, {half * 0.5} {top - roof_height * 0.42}, "
                                f"{half + 18} {top}!, 0 {top + 8}"), roof[0]):
            layers(p, [frill(segment(-80, y, 80, y), 5, -0.4) for y in steps(peak + roof_height * 0.4, top - 38, 3)],
                   roof[::-1])
        window(p, 0, top + 58, top + 122, 20)


@drawing()
def castle(p):
    p.use_instead({SAND: PEACH, BLUSH: PINK, BERRY: ROSE, AQUA: MINT, ICE: MIST})
    p.background(ICE)
    discs(p, 500, 640, (590, 535, 480, 425, 370), (PINK, PEACH, BUTTER, MINT, SKY))
    for _ in p.both_sides(500):
        p.fill(puffy("280 620, 350 575, 440 560, 520 600, 520 760, 280 760"), WHITE)
    layers(p, ["-20 720, 150 680, 500 760, 850 680, 1020 720", "-20 860, 500 780, 1020 860"], (LIME, GREEN))
    with p.inside(blob("440 810!, 425 890, 330 1020!, 670 1020!, 585 900, 560 810!"), SAND):
        scales(p, 320, 830, 680, 1020, 80, (SAND, CREAM))
    with p.figure():
        turret(p, 500, 235, 600, 62, 160, (VIOLET, LILAC))
        for x in (380, 620):
            turret(p, x, 365, 620, 60, 135, (TEAL, AQUA))
        with p.place(500, 0):
            p.fill(polygon("-78 620, -78 480, 0 410, 78 480, 78 620"), BLUSH)
            p.fill(circle(0, 505, 47), GOLD)
            flower(p, 0, 505, 40, (ROSE, WHITE), GOLD, 8, 0.3)
            for x in steps(-160, 160, 6):
                p.fill(box(x - 20, 568, x + 20, 610), LILAC)
            with p.inside(box(-200, 600, 200, 820), MIST):
                for row in range(5):
                    for column in range(-3, 3):
                        x = column * 80 + row % 2 * 40
                        p.fill(box(x, 600 + row * 44, x + 80, 644 + row * 44),
                               LILAC if (row * 2 + column) % 5 == 0 else MIST, FINE)
            p.fill(arch(0, 640, 820, 84), PINK)
            p.fill(arch(0, 664, 820, 60), BERRY)
            p.line(segment(0, 664, 0, 820))
            for _ in p.both_sides():
                p.fill(heart(28, 752, 16), GOLD, FINE)
        for x in (262, 738):
            turret(p, x, 520, 830, 62, 165, (ROSE, PINK))
            window(p, x, 695, 765, 20)
    for _ in p.both_sides(500):
        with p.figure(8):
            fir(p, 412, 840, 215, (PINE, TEAL), PINE)
            p.fill(closed_to(frill(curve("150 868, 235 800, 320 868"), 5), 868), PINE)
        blossom(p, 205, 838, 20, PINK)
        blossom(p, 265, 836, 20, WHITE)
    daisies(p, (GREEN,), 8, (WHITE, PINK), 24)
    twinkles(p, (ICE,), 6, (GOLD, WHITE), 22)


@drawing()
def toadstool_house(p):
    p.use_instead({SAND: PEACH, GOLD: AMBER})
    p.background(AQUA)
    discs(p, 500, 560, (620, 515), (MINT, CREAM))
    layers(p, ["-20 790, 300 750, 1020 790", "-20 900, 500 850, 1020 890"], (LIME, GREEN))
    for _ in p.both_sides(500):
        sprig(p, "370 830, 425 660, 410 500", 5, 72, (PINE, TEAL))
    for x, y, size in ((500, 905, 66), (545, 965, 78)):
        p.fill(ellipse(x, y, size, 24), SAND)
    with p.place(500, 0), p.figure():
        p.fill(box(-26, -120, 26, 20).at(205, 215, 1, 12), TAN)
        p.fill(box(-38, -138, 38, -110, 10).at(205, 215, 1, 12), BROWN)
        with p.inside(ellipse(0, 440, 345, 85), PEACH):
            rays(p, 0, 380, 36, (PEACH, SAND))
        p.fill(symmetric("0 440!, 140 450!, 165 600, 212 780, 165 860, 0 872"), WHITE, BOLD)
        with p.inside(symmetric("0 95, 200 160, 345 330, 380 420, 310 455, 0 455"), RED, BOLD):
            for x, y, rx, ry, angle in ((-215, 245, 62, 46, -42), (0, 128, 72, 42, 0), (205, 290, 58, 48, 30),
                                        (-295, 385, 44, 34, -20),
                                        (-135, 372, 42, 36, 0), (335, 385, 42, 36, 0), (125, 390, 30, 27, 0),
                                        (128, 195, 28, 22, 30), (-95, 215, 24, 20, 0)):
                p.fill(ellipse(x, y, rx, ry, angle), CREAM)
        p.fill(arch(0, 238, 385, 62), TAN)
        window(p, 0, 256, 375, 44)
        p.fill(box(-76, 372, 76, 396, 10), BROWN)
        p.fill(scalloped(arch(0, 650, 860, 84), 17, 0.22), SAND)
        with p.inside(arch(0, 668, 868, 66), TEAL):
            stripes(p, -66, 66, 4, (TEAL, OCEAN))
        p.fill(heart(0, 730, 27), BUTTER)
        p.fill(circle(48, 790, 10), GOLD)
        for _ in p.both_sides():
            p.fill(circle(82, 560, 52), TAN)
            for _ in p.around(4, 82, 560, 0.5):
                p.fill(spline([(0j, True), (polar(38, -45), True), (polar(38, 0), False), (polar(38, 45), True)],
                              True), BUTTER)
    cloud(p, 830, 55, 58)
    with p.figure(8):
        toadstool(p, 150, 935, 175, AMBER, -8)
        toadstool(p, 268, 955, 105, CORAL, 8)
        toadstool(p, 845, 945, 160, CORAL, 7)
        tuft(p, 705, 900, 90, (PINE, LIME))
    twinkles(p, (AQUA, MINT), 8, (BUTTER, WHITE), 20)
    daisies(p, (GREEN,), 4, (WHITE,), 24, (0, 870, 1000, 1000))


def mountain(p, x, top, half, base, colours):
    height = base - top
    with p.place(x, top), p.figure(8), p.inside(polygon(f"0 0, {half} {height}, {-half} {height}"), colours[0]):
        p.fill(above(zigzag(height * 0.3, 20, 74, -half, half)), WHITE)
        ridge = polygon(f"0 0, -16 {height * 0.2}, 24 {height * 0.45}, -14 {height * 0.66}, 40 {height}, "
                        f"{half + 20} {height}, {half} 0")
        with p.inside(ridge, colours[1]):
            p.fill(above(zigzag(height * 0.3, 20, 74, -half, half)), MIST)


@drawing()
def campsite(p):
    p.use_instead({CREAM: WHITE, MIST: LILAC, GOLD: AMBER, RED: CORAL, AQUA: SKY, OCEAN: BLUE, PEACH: BUTTER})
    p.background(INDIGO)
    layers(p, [wave(y, 20, 700, y * 2) for y in (130, 250, 370)], (PLUM, ROSE, PEACH))
    p.fill(crescent(835, 105, 68), BUTTER, BOLD)
    mountain(p, 190, 255, 290, 600, (LILAC, VIOLET))
    mountain(p, 800, 275, 290, 600, (LILAC, VIOLET))
    mountain(p, 490, 140, 340, 600, (SKY, BLUE))
    layers(p, [segment(-10, 590, 1010, 590), wave(635, 7, 200), wave(680, 8, 240, 70)], (AQUA, TEAL, OCEAN))
    layers(p, ["-20 690, 250 700, 650 745, 1020 700", "-20 900, 400 850, 1020 880"], (GREEN, LIME))
    for x, y, height in ((75, 790, 370), (935, 780, 330), (815, 760, 220)):
        with p.figure(8):
            fir(p, x, y, height, (PINE, TEAL))
    with p.figure():
        with p.inside(blob("330 610!, 530 625!, 580 760, 660 870!, 490 915!, 330 900!"), CORAL):
            for i in range(1, 5):
                p.fill(blob("330 600!, 395 770, 490 925!, 800 925!, 800 600!").at(i * 40, 0), pick((CORAL, CREAM), i))
        p.fill(blob("330 610!, 395 770, 490 915!, 160 915!, 262 770"), GOLD)
        p.fill(blob("330 690!, 358 820, 410 915!, 245 915!, 300 820"), PLUM)
        p.line(segment(330, 610, 330, 540), BOLD)
        p.fill(polygon("330 538, 392 560, 330 582"), RED)
    with p.place(785, 935), p.figure(8):
        for size, colour in ((1, RED), (0.7, AMBER), (0.4, BUTTER)):
            p.fill(blob("0 0, -62 -45, -55 -115!, -32 -90!, -24 -135, 8 -185!, 22 -135, "
                        "38 -105!, 58 -128!, 66 -50").scaled(size), colour)
        for angle in (14, -14):
            p.fill(box(-92, -16, 92, 16, 15).at(0, 10, 1, angle), BROWN)
    twinkles(p, (INDIGO, PLUM), 14, (BUTTER, WHITE), 18, (0, 0, 1000, 280))
    daisies(p, (LIME,), 6, (WHITE,), 21)


@drawing()
def rocket(p):
    p.use_instead({ICE: WHITE})
    p.background(INDIGO)
    for i, radius in enumerate((1080, 900, 720, 540)):
        p.fill(scalloped(circle(130, 930, radius), 26, 0.16), (PLUM, INDIGO, BLUE, VIOLET)[i])
    with p.place(185, 190, angle=-20), p.figure():
        with p.inside(circle(0, 0, 98), GOLD):
            layers(p, [f"-110 {y}, 0 {y + 18}, 110 {y}" for y in (-76, -46, -16, 30)], (AMBER, BUTTER))
        p.fill(Ribbon("-102 -26, -152 2, -100 32, 0 42, 100 32, 152 2, 102 -26", 7, 14, 15, 14, 7).outline(), PINK)
    with p.figure(), p.inside(circle(835, 800, 135), AQUA):
        for x, y, radius in ((790, 745, 36), (895, 820, 44), (790, 870, 26), (885, 700, 24)):
            discs(p, x, y, (radius, radius - 13), (MINT, TEAL))
    p.fill(puffy("-60 700, 70 700, 170 770, 300 810, 420 870, 540 940, 600 1060, -60 1060", 0.34), LILAC, BOLD)
    with p.place(545, 435, angle=38), p.figure():
        for size, colour in ((1, CORAL), (0.72, GOLD), (0.44, WHITE)):
            p.fill(symmetric("0 0!, 62 0!, 92 90, 78 190!, 48 160!, 36 240, 0 330!").at(0, 255, size), colour)
        for _ in p.both_sides():
            with p.inside(blob("100 20!, 200 130, 212 320!, 160 235, 80 205!"), RED):
                p.fill(blob("90 75!, 165 150, 190 330!, 60 300!"), CORAL)
        p.fill(rounded("-72 200, 72 200, 88 268, -88 268", 12), TEAL)
        with p.inside(symmetric("0 -400!, 105 -230, 138 -20, 92 220!, 0 232"), WHITE, BOLD):
            p.fill(above(frill(curve("-125 -222, 0 -200, 125 -222"), 6, -0.4)), GOLD)
            p.fill(above("-140 -240, 0 -215, 140 -240"), RED)
            layers(p, [f"-150 {y}, 0 {y + 20}, 150 {y}" for y in (70, 115, 160)], (AQUA, WHITE, RED))
            beads(p, curve("-100 102, 0 112, 100 102"), 6, 10, WHITE)
        with p.place(0, -55):
            bead_ring(p, 12, 60, 92, GOLD, WHITE)
            with p.inside(circle(0, 0, 60), SKY):
                p.fill(box(-34, -80, -8, 80), ICE)
        p.fill(lens(0, 135, 190, 180, 0.08), CORAL)
    p.fill(puffy("-60 860, 60 850, 170 890, 280 930, 370 1040, -60 1060", 0.36), WHITE, BOLD)
    twinkles(p, (INDIGO, PLUM, BLUE, VIOLET), 20, (BUTTER, WHITE, GOLD), 22)


@drawing()
def windmill(p):
    p.use_instead({AMBER: GOLD})
    p.background(SKY)
    discs(p, 500, 340, (560, 450, 340), (ICE, CREAM, BUTTER))
    cloud(p, 120, 130, 100)
    cloud(p, 885, 400, 100, flip=True)
    layers(p, ["-20 640, 170 600, 500 660, 830 600, 1020 630"], [LIME])
    with p.inside(below("-20 730, 500 690, 1020 730"), GREEN):
        rays(p, 500, 560, 30, (ROSE, GREEN, GOLD, GREEN, LILAC, GREEN), 0)
    cottage(p, 830, 690, 105, BLUE)
    for x, height in ((90, 190), (215, 140)):
        with p.figure(8):
            tree(p, x, 705, height, (PINE, GREEN))
    with p.place(500, 0), p.figure():
        with p.inside(symmetric("0 350!, 78 350!, 135 745!, 0 760"), CREAM):
            layers(p, [f"-150 {y}, 0 {y + 14}, 150 {y}" for y in range(400, 740, 56)], (PEACH, CREAM))
        p.fill(arch(0, 630, 759, 50), WHITE)
        p.fill(arch(0, 645, 759, 35), BLUE)
        window(p, 0, 505, 585, 28, SKY)
        p.fill(symmetric("0 235, 72 275, 98 362!, 0 372"), RED)
        for _ in p.around(4, 0, 320, 0.45):
            checks(p, 8, -335, 2, 5, 42, 50, (WHITE, CORAL, WHITE))
            p.fill(box(-9, -350, 9, 0, 8), BROWN)
        discs(p, 0, 320, (32, 15), (GOLD, RED))
    for i, x in enumerate(steps(70, 930, 6)):
        y = 850 + 38 * min(i, 5 - i) / 2
        with p.place(x, y), p.figure(8):
            stem(p, "0 0, 0 170", 6, PINE)
            for _ in p.both_sides():
                leaf(p, 0, 170, 135, 32, (PINE, LIME), 0.16)
            colours = ((RED, CORAL), (WHITE, PEACH), (AMBER, BUTTER))[i % 3]
            p.fill(lens(0, 40, 122, 0, 0.26), colours[1])
            for _ in p.both_sides():
                p.fill(blob("-8 44!, 44 14, 50 -66!, 6 -22"), colours[0])
