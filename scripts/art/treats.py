"""The Treats theme: sweets, fruit and other cosy things."""

from motifs import *


def strawberry(p, x, y, size, angle=0):
    with p.place(x, y, size / 100, angle):
        p.fill(symmetric("0 -72, 58 -70, 80 -10, 42 68, 0 98"), RED)
        for seed in ((-45, -12), (0, -8), (45, -12), (-23, 26), (23, 26), (0, 58)):
            if size >= 85:
                p.fill(drop(seed[0], seed[1] - 8, 24, 180, 0.32), BUTTER, FINE)
            else:
                p.ink(ellipse(*seed, 3.5, 6))
        p.fill(blob("0 -76!, -8 -112!, 10 -112!, 10 -78!, 44 -92, 74 -68!, 40 -58!, 46 -34!, 16 -50!, 0 -26!, "
                    "-16 -50!, -46 -34!, "
                    "-40 -58!, -74 -68!, -44 -92"), GREEN)


def cherry(p, x, y, radius):
    p.line(curve("0 0, .2 -1.2, .8 -1.7").at(x, y, radius), BOLD)
    p.fill(symmetric("0 -.8!, .55 -.9, 1.05 0, 0 1").at(x, y, radius), RED)
    p.fill(ellipse(-0.45, -0.2, 0.2, 0.32, 20).at(x, y, radius), WHITE, FINE)


def citrus(p, x, y, radius, rind, flesh, count=8):
    discs(p, x, y, (radius, radius * 0.87), (rind, CREAM))
    half = 180 / count * 0.84
    wedge = rounded([polar(0.08, 0), polar(0.8, -half), polar(0.82, 0), polar(0.8, half)], 0.12).scaled(radius)
    for _ in p.around(count, x, y):
        p.fill(wedge, flesh, FINE)


def sprinkles(p, on, count, colours, area=None):
    for i, x, y in p.free_spots(on, 15, count, 5, 48, area):
        p.fill(box(-17, -7, 17, 7, 7).at(x, y, 1, i * 67), pick(colours, i), FINE)


def drips(left, right, y, depths):
    """The lower edge of running icing."""
    pitch = (right - left) / len(depths)
    radius = pitch / 4
    knots = []
    for i, depth in enumerate(depths):
        x = left + pitch * i
        knots += [complex(x, y), complex(x + radius, y + radius), complex(x + radius, y + depth),
                  complex(x + 2 * radius, y + depth + radius),
                  complex(x + 3 * radius, y + depth), complex(x + 3 * radius, y + radius)]
    return through(knots + [complex(right, y)])


def doily(p, x, y, rx, ry, colours, count=26):
    p.fill(scalloped(ellipse(x, y, rx, ry), count), colours[0])
    p.fill(ellipse(x, y, rx - 26, ry - 20), colours[1])


@drawing()
def teapot(p):
    p.background(BLUSH)
    stripes(p, 0, 1000, 9, (BLUSH, CREAM))
    p.fill(above(frill(segment(-111, 40, 1111, 40), 11, -0.36)), ROSE)
    checks(p, 0, 730, 10, 3, 100, 90, (WHITE, MIST, LILAC))
    doily(p, 480, 820, 340, 85, (WHITE, PINK))
    with p.figure(7):
        p.fill(Ribbon("85 350, 65 280, 110 210, 85 130", 0, 20, 22, 0).outline(), WHITE)
        p.fill(Ribbon("130 345, 150 290, 195 245, 195 175", 0, 15, 17, 0).outline(), WHITE)
    with p.figure():
        banded(p, Ribbon("690 450, 820 385, 900 490, 835 630, 700 710", 26, 27, 24, 20), steps(0.16, 0.8, 6),
               (GOLD, BUTTER))
        with p.inside(blob("280 730!, 165 650, 125 500, 60 405!, 150 395!, 200 480, 280 530!"), AQUA):
            layers(p, ["40 380, 300 370", "60 450, 130 445, 300 400", "60 485, 135 482, 300 430"], (GOLD, ROSE, AQUA))
        with p.place(490, 0):
            p.fill(symmetric("0 780!, 135 780!, 162 835!, 0 856"), GOLD)
            with p.inside(symmetric("0 340!, 140 350!, 262 500, 262 670, 140 800!, 0 815"), TEAL, BOLD):
                p.fill(above(frill(curve("-250 420, 0 455, 250 420"), 9, -0.42)), WHITE)
                p.fill(above("-250 380, 0 425, 250 380"), ROSE)
                beads(p, curve("-135 382, 0 398, 135 382"), 7, 11, BUTTER)
                p.fill(below(frill(curve("-260 715, 0 760, 260 715"), 9, 0.42)), WHITE)
                p.fill(below("-260 735, 0 778, 260 735"), ROSE)
                for _ in p.both_sides():
                    leaf(p, 60, 600, 130, 52, (GREEN, LIME), 0.25)
                    leaf(p, 60, 620, 130, 122, (GREEN, LIME), 0.25)
                    flower(p, 195, 600, 48, BUTTER, CORAL, 6)
                rose(p, 0, 608, 105, (ROSE, PINK, BLUSH, ROSE))
            p.fill(circle(0, 212, 34), ROSE)
            with p.inside(symmetric("0 238, 95 268, 142 342!"), AQUA), p.place(0, 225):
                petal_ring(p, 12, 20, 100, "round", [WHITE])
            p.fill(box(-162, 330, 162, 364, 17), GOLD)
    with p.place(830, 0), p.figure():
        p.fill(ellipse(0, 930, 145, 36), AQUA)
        p.fill(Ribbon("85 815, 140 820, 130 870, 65 895", 11).outline(), GOLD)
        with p.inside(symmetric("0 790!, 105 790!, 85 880, 42 930!, 0 936"), WHITE):
            p.fill(above(frill(curve("-110 820, 0 838, 110 820"), 5, -0.4)), TEAL)
            p.fill(heart(0, 892, 24), ROSE)
        p.fill(ellipse(0, 790, 105, 26), GOLD)
        p.fill(ellipse(0, 792, 84, 15), TAN)
    for x, y, colour in ((130, 920, ROSE), (142, 848, LIME)):
        with p.place(x, y), p.figure(8):
            p.fill(box(-66, -12, 66, 12, 10), CREAM)
            p.fill(symmetric("0 -40, 52 -34, 72 -9!"), colour)
            p.fill(symmetric("0 38, 52 33, 72 9!"), colour)
    daisies(p, (BLUSH, CREAM), 10, (WHITE, LILAC), 27, (0, 0, 1000, 730))


@drawing()
def cupcake(p):
    p.background(AQUA)
    rays(p, 500, 520, 20, (AQUA, MINT))
    p.fill(scalloped(circle(500, 490, 415), 26), WHITE)
    with p.place(500, 490):
        bead_ring(p, 26, 362, 408, LILAC, WHITE, 0.5)
    p.fill(circle(500, 490, 362), BUTTER)
    stripes(p, 0, 1000, 9, (VIOLET, LILAC), 850)
    with p.place(500, 0), p.figure():
        p.fill(ellipse(0, 905, 320, 62), WHITE)
        p.fill(ellipse(0, 898, 245, 40), MIST)
        p.fill(ellipse(0, 610, 262, 95), BROWN)
        for i in (0, 7, 1, 6, 2, 5, 3, 4):
            a, b = i / 4 - 1, (i + 1) / 4 - 1
            sag = lambda u: 26 * (1 - u * u)
            p.fill(blob(f"{a * 245} {655 + sag(a)}!, {(a + b) * 124} {632 + sag((a + b) / 2)}, "
                        f"{b * 245} {655 + sag(b)}!, "
                        f"{b * 172} {885 + sag(b)}!, {a * 172} {885 + sag(a)}!"), pick((TEAL, AQUA), i))
        p.fill(heart(0, 790, 74), WHITE)
        p.fill(heart(0, 790, 48), ROSE)
        with p.place(130, 380, angle=28), p.inside(box(-24, -190, 24, 40, 10), CREAM):
            layers(p, [segment(-30, y, 30, y - 26) for y in range(-185, 20, 36)], (BROWN, CREAM))
        p.fill(blob("-200 460!, 200 440!, 272 500, 255 575, 190 598!, 125 625, 62 608!, 0 634, -62 610!, "
                    "-125 625, -190 598!, -255 580, -272 510"), ROSE, BOLD)
        p.fill(blob("-140 360!, 150 335!, 215 390, 190 470, 0 520, -180 510, -222 430"), PINK, BOLD)
        p.fill(blob("-20 235, 90 262, 160 320, 120 378, -20 408, -135 398, -155 330, -90 275"), BLUSH, BOLD)
        cherry(p, -5, 212, 56)
    sprinkles(p, (ROSE, PINK, BLUSH), 30, (GOLD, TEAL, WHITE, VIOLET), (220, 220, 780, 640))
    with p.figure(8):
        strawberry(p, 135, 860, 88, -18)
        strawberry(p, 865, 862, 88, 20)
    twinkles(p, (AQUA, MINT), 8, (GOLD, WHITE), 22, (0, 0, 1000, 600))


def scoop(x, y, radius):
    outline = blob("-.95 .25!, -.8 -.55, 0 -.98, .8 -.55, .95 .25!, 1.08 .52, .72 .66!, .5 .82, .26 .7!, 0 .86, "
                   "-.26 .7!, -.5 .82, -.72 .66!, -1.08 .52")
    return outline.at(x, y, radius)


@drawing()
def sundae(p):
    p.use_instead({SAND: GOLD, LILAC: MIST, AQUA: MINT})
    p.background(LILAC)
    for i, radius in enumerate(range(700, 300, -85)):
        p.fill(scalloped(circle(500, 450, radius), 24, 0.3), pick((MIST, BLUSH, CREAM), i))
    checks(p, 0, 850, 10, 2, 100, 75, (WHITE, AQUA, TEAL))
    with p.place(500, 0), p.figure():
        with p.place(-105, 400, angle=-33), p.inside(box(-20, -340, 20, 0, 10), WHITE):
            layers(p, [segment(-30, y, 30, y - 26) for y in range(-295, 0, 38)], (RED, WHITE))
        with p.place(90, 390, angle=40), p.inside(blob("0 0!, -105 -280!, 0 -305, 105 -280!"), SAND):
            for offset in range(-330, 0, 58):
                p.line(segment(-150, offset - 150, 150, offset + 150), FINE)
                p.line(segment(150, offset - 150, -150, offset + 150), FINE)
        with p.inside(scoop(0, 320, 145), BUTTER, BOLD):
            p.fill(above(drips(-165, 165, 238, (30, 52, 76, 38, 56))), COCOA)
        for x, colour in ((-128, PINK), (128, MINT)):
            p.fill(scoop(x, 492, 138), colour, BOLD)
        p.fill(puffy("-70 205, -48 160, 48 160, 70 205, 24 212, -24 212", 0.3), WHITE)
        cherry(p, 0, 125, 42)
        p.fill(symmetric("0 780!, 34 780!, 34 860, 150 925!, 0 955"), SKY)
        p.fill(ellipse(0, 815, 56, 26), GOLD)
        with p.inside(symmetric("0 570!, 268 570!, 200 720, 0 800"), SKY):
            for half, colour in ((205, ICE), (130, SKY), (46, ICE)):
                p.fill(ellipse(0, 590, half, 212), colour)
        p.fill(box(-288, 556, 288, 600, 22), ROSE)
        beads(p, segment(-250, 578, 250, 578), 11, 11, WHITE)
    sprinkles(p, (PINK,), 9, (WHITE, GOLD, TEAL))
    dots(p, (MINT,), 9, (COCOA,), 11, 50)
    with p.figure(8):
        strawberry(p, 160, 850, 88, -16)
        citrus(p, 835, 850, 92, AMBER, GOLD)
    for i, x, y in p.free_spots((MIST, BLUSH, CREAM), 20, 18, 7, 150):
        p.fill(heart(x, y, 21, i * 17 % 50 - 25), pick((ROSE, GOLD, TEAL), i), FINE)


@drawing()
def pineapple(p):
    p.background(PINK)
    rays(p, 500, 600, 16, (PINK, BLUSH))
    for _ in p.both_sides(500):
        with p.figure(8):
            leaf(p, 140, 800, 560, 26, (TEAL, AQUA), 0.17, -0.07, 6)
            leaf(p, 160, 840, 390, 58, (OCEAN, TEAL), 0.2, -0.07, 4)
    layers(p, ["-20 880, 500 850, 1020 880"], [CREAM])
    with p.place(500, 0), p.figure():
        p.fill(lens(0, 420, 390, 0, 0.12), GREEN)
        for length, angle, colours in ((365, 19, (PINE, GREEN)), (300, 40, (GREEN, LIME)), (230, 64, (PINE, GREEN)),
                                       (220, 17, (GREEN, LIME))):
            for _ in p.both_sides():
                leaf(p, 0, 430, length, angle, colours, 0.14, -0.09)
        leaf(p, 0, 440, 190, 0, (LIME, GREEN), 0.19, 0)
        with p.inside(symmetric("0 385, 140 435, 205 650, 150 865, 0 910"), GOLD, BOLD):
            for row in range(10):
                for column in range(-2, 3 - row % 2):
                    x, y = (column + row % 2 / 2) * 104, 385 + row * 60
                    p.fill(polygon("0 -60, 52 0, 0 60, -52 0").at(x, y), pick((GOLD, AMBER), row))
                    if abs(complex(x / 190, (y - 650) / 245)) < 0.92:
                        p.fill(drop(x, y - 20, 38, 180, 0.32), pick((ORANGE, BUTTER), row), FINE)
    with p.place(205, 815, angle=14), p.figure():
        for radius, colour in ((175, GREEN), (152, CREAM), (134, RED)):
            p.fill(blob(f"{-radius} 0!, {radius} 0!, 0 {radius}"), colour)
        for angle in (110, 145, 180, 215, 250):
            z = polar(68, angle)
            p.fill(drop(z.real, z.imag, 36, angle, 0.28), COCOA, FINE)
    with p.figure():
        citrus(p, 880, 820, 92, GREEN, LIME)
        citrus(p, 755, 880, 105, ORANGE, AMBER)
    for _ in p.both_sides(500):
        flower(p, 365, 120, 80, WHITE, GOLD, 5, 0.2, BUTTER, phase=0.2)
    dots(p, (PINK, BLUSH), 14, (WHITE, GOLD), 12, 110)


@drawing()
def doughnuts(p):
    p.use_instead({CREAM: WHITE})
    p.background(WHITE)
    checks(p, 0, 0, 9, 9, 1000 / 9, 1000 / 9, (WHITE, ICE, SKY))
    with p.figure():
        p.fill(scalloped(circle(500, 500, 465), 32, 0.25), LILAC)
    p.fill(circle(500, 500, 440), MIST)
    for i, (icing, trim) in enumerate(((PINK, None), (COCOA, CREAM), (AQUA, None), (BUTTER, ROSE))):
        centre = complex(500, 500) + polar(262, 90 * i - 32)
        x, y = centre.real, centre.imag
        with p.figure():
            p.fill(circle(x, y, 178), TAN)
        edge = through([centre + polar(150 + (-1)**k * (9 + 4 * (k % 3)), 20 * k) for k in range(18)], True)
        with p.inside(edge, icing):
            if trim == CREAM:
                for shift in range(-150, 151, 75):
                    p.fill(Ribbon(wave(0, 9, 130, 0, -190, 190).at(x + shift, y, 1, 105), 11).outline(), trim, FINE)
            elif trim:
                flower(p, x, y, 130, (ROSE, WHITE), BUTTER, 12, 0.6)
        p.fill(circle(x, y, 60), TAN)
        p.fill(circle(x, y, 40), MIST, BOLD)
    sprinkles(p, (PINK,), 18, (WHITE, GOLD, TEAL, VIOLET))
    for i, x, y in p.free_spots((AQUA,), 19, 12, 5, 58):
        p.fill(star(x, y, 22, angle=i * 20), pick((GOLD, WHITE, ROSE), i), FINE)
    flower(p, 500, 500, 62, WHITE, GOLD, 6)
    for _ in p.around(4, 500, 500, 13 / 90):
        with p.figure(7):
            strawberry(p, 0, -368, 58, 0)


@drawing()
def cocoa(p):
    p.background(BERRY)
    layers(p, [segment(-10, y, 1010, y) for y in range(120, 720, 100)], (ROSE, BERRY))
    p.fill(box(95, 45, 905, 740, 30), CREAM, BOLD)
    with p.inside(box(130, 80, 870, 720, 14), INDIGO, BOLD):
        p.fill(crescent(235, 180, 58), BUTTER)
        layers(p, ["100 520, 300 480, 600 540, 900 470", "100 620, 500 580, 900 630"], (SKY, ICE))
        fir(p, 195, 570, 240, (PINE, TEAL))
        fir(p, 800, 520, 200, (PINE, TEAL))
    layers(p, [segment(-10, y, 1010, y) for y in (720, 810, 905)], (TAN, SAND))
    with p.place(460, 0), p.figure():
        p.fill(ellipse(0, 875, 300, 68), WHITE)
        p.fill(ellipse(0, 868, 230, 44), ICE)
        banded(p, Ribbon("190 520, 305 520, 335 640, 260 740, 170 765", 29), steps(0.15, 0.8, 5), (RED, WHITE))
        banded(p, Ribbon("100 450, 150 290, 185 205, 250 200, 262 270", 20), steps(0.1, 0.93, 10), (WHITE, RED), 0.1)
        p.fill(ellipse(0, 450, 212, 44), CREAM)
        p.fill(puffy("-185 455, -150 385, -60 370, 60 370, 150 385, 185 455, 0 520", 0.3), WHITE)
        p.fill(blob("-120 385, -110 320, 0 295, 115 320, 110 385, 0 400"), CREAM)
        p.fill(blob("-70 315, -50 262, 0 240, 12 200!, 66 255, 62 315, 0 328"), WHITE)
        for x, y, angle in ((-135, 425, -20), (-45, 440, 12), (130, 428, 24)):
            p.fill(box(-30, -27, 30, 27, 13).at(x, y, 1, angle), PINK)
        with p.inside(symmetric("0 492, 130 482, 212 450!, 208 700, 150 860!, 0 884"), RED, BOLD):
            def bowed(shape):
                return shape.mapped(lambda z: z - 34j * (z.real / 210) ** 2)

            def level(y):
                return f"-230 {y - 41}, 0 {y}, 230 {y - 41}"

            layers(p, [bowed(zigzag(548, 15, 60, -240, 240)), level(592), level(742),
                       bowed(zigzag(786, 15, 60, -240, 240)), level(835)],
                   (WHITE, TEAL, WHITE, RED, GOLD))
            flower(p, 0, 667, 64, WHITE, GOLD, 8, 0.22, pointed=True)
            for _ in p.both_sides():
                p.fill(heart(135, 655, 44, -6), PINK)
    for x, y, angle in ((125, 880, -14), (860, 885, 18)):
        with p.figure(8):
            p.fill(star(x, y, 105, 5, 0.58, angle), BROWN)
        p.fill(star(x, y, 70, 5, 0.56, angle), CREAM)
        p.fill(circle(x, y, 16), RED)
    twinkles(p, (INDIGO,), 10, (WHITE, BUTTER), 19)
