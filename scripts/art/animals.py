"""The Animals theme."""

from motifs import *


@drawing()
def fox(p):
    p.background(OCEAN)
    discs(p, 450, 400, (590, 485), (TEAL, AQUA))
    with p.place(450, 400):
        petal_ring(p, 22, 350, 425, "round", [(GOLD, BUTTER)], 0.5)
    p.fill(circle(450, 400, 358), CREAM)
    layers(p, ["-20 760, 200 715, 600 780, 1020 730"], [PINE])
    sprig(p, "125 860, 80 720, 72 590", 3, 82, (LIME, GREEN), first=0.35)
    layers(p, ["-20 880, 300 835, 700 850, 1020 870"], [GREEN])
    with p.figure():
        tail = Ribbon("540 850, 730 810, 835 620, 830 470, 880 330", 35, 78, 112, 92, 0)
        banded(p, tail, (0.26, 0.37, 0.48, 0.59, 0.7), (ORANGE, RUST, AMBER, ORANGE, GOLD, WHITE), 0.45, 3)
    with p.place(450, 0), p.figure():
        for _ in p.both_sides():
            with p.inside(blob("60 690, 165 700, 212 800, 170 890, 60 880"), ORANGE):
                flower(p, 118, 790, 72, GOLD, RUST, 8, 0.42)
            p.fill(blob("90 905!, 110 862, 190 858, 222 905!"), COCOA)
        p.fill(box(-60, 600, 60, 890), RUST)
        for _ in p.both_sides():
            with p.inside(blob("0 440!, 95 450!, 140 590, 122 730, 96 850, 102 900, 58 922, 16 900, 20 820, 0 700!"),
                          ORANGE):
                p.fill(below(zigzag(790, 12, 44, -10, 150)), GOLD)
                p.fill(below(zigzag(825, 12, 44, -10, 150)), COCOA)
            p.line(curve("42 920, 41 908, 43 896"))
            p.line(curve("70 920, 71 908, 69 896"))
        with p.inside(symmetric("0 440!, 85 450!, 108 560, 68 670, 0 745!"), WHITE):
            scales(p, -130, 462, 130, 720, 66, (WHITE, CREAM), True)
        for _ in p.both_sides():
            p.fill(blob("40 235!, 105 130, 200 70!, 220 190, 175 320!"), RUST)
            p.fill(blob("85 255!, 122 170, 180 122!, 188 200, 160 295!"), CREAM)
            p.fill(lens(122, 285, 115, 20, 0.17), CORAL)
        with p.inside(symmetric("0 205, 100 224, 172 295, 242 372!, 208 384!, 222 416!, 125 462, 48 508, 0 524"),
                      ORANGE, BOLD):
            for _ in p.both_sides():
                p.fill(blob("0 500!, 16 480!, 38 400, 105 335, 185 340, 250 378!, 250 540!, 0 540!"), WHITE)
                p.fill(ellipse(140, 418, 26, 16, -15), CORAL, FINE)
                eye(p, 92, 390, 21)
                p.line(curve("108 380, 120 376, 128 366"))
                p.fill(drop(14, 322, 72, 42, 0.24), GOLD)
            p.fill(drop(0, 320, 92, 0, 0.24), CREAM)
            p.fill(circle(0, 346, 11), GOLD)
        p.ink(symmetric("0 474, 30 486, 22 514, 0 526"))
    with p.figure(7):
        toadstool(p, 120, 950, 125, RUST, -6)
        toadstool(p, 860, 965, 105, RUST, 8)
    twinkles(p, (OCEAN, TEAL), 9, (BUTTER, CREAM), 20)
    daisies(p, (GREEN,), 5, (WHITE, CORAL), 25)


@drawing()
def owl(p):
    p.use_instead({GOLD: AMBER})
    p.background(INDIGO)
    rays(p, 500, 440, 20, (INDIGO, PLUM))
    p.fill(scalloped(circle(500, 440, 385), 30), LILAC)
    p.fill(circle(500, 440, 362), BUTTER)
    with p.place(500, 0):
        with p.figure():
            for angle, colour in ((32, OCEAN), (16, TEAL), (0, AQUA)):
                for _ in p.both_sides() if angle else (0,):
                    p.fill(drop(0, 720, 250, 180 - angle, 0.17), colour)
    with p.figure():
        for x, y, angle in ((130, 810, -35), (200, 850, 150), (110, 845, 205), (790, 815, 150), (850, 790, 118),
                            (840, 790, 15)):
            leaf(p, x, y, 145, angle, (GREEN, LIME), 0.25, veins=2)
        banded(p, Ribbon("-30 800, 220 835, 560 822, 860 790", 36, 32, 28, 16), (), (BROWN,))
    with p.place(500, 0), p.figure():
        with p.inside(symmetric("0 380, 175 430, 215 620, 140 770, 0 812"), TAN):
            with p.inside(ellipse(0, 625, 150, 165), CREAM):
                scales(p, -150, 505, 150, 790, 64, (CREAM, PEACH, CORAL))
        for _ in p.both_sides():
            wing = Ribbon("175 440, 215 580, 190 790", 30, 68, 68, 46, 0)
            banded(p, wing, (0.24, 0.41, 0.58), (OCEAN, TEAL, AQUA, OCEAN), -0.5, 3)
            for x in (42, 94, 68):
                p.fill(ellipse(x, 812, 15, 30), AMBER)
        with p.inside(symmetric("0 185, 110 178, 232 112!, 222 215!, 250 350, 180 475, 0 515"), BROWN, BOLD):
            for _ in p.both_sides():
                p.fill(scalloped(circle(108, 345, 112), 14), CORAL)
                flower(p, 108, 345, 100, (CREAM, PEACH), GOLD, 14, 0.62)
                eye(p, 104, 345, 42)
            p.fill(symmetric("0 100!, 260 80!, 232 160!, 150 215, 60 255, 0 350!"), TAN)
            p.fill(symmetric("0 100!, 170 150!, 130 182, 50 218, 0 280!"), TEAL)
        p.fill(symmetric("0 352, 30 385, 0 462!"), AMBER)
    twinkles(p, (INDIGO, PLUM), 18, (BUTTER, GOLD), 19)


@drawing()
def whale(p):
    p.use_instead({SAND: BUTTER})
    p.background(CREAM)
    discs(p, 830, 130, (420, 300, 185), (BUTTER, PEACH, BUTTER))
    sun(p, 830, 130, 110)
    cloud(p, 110, 120, 85)
    cloud(p, 600, 255, 70, flip=True)
    layers(p, [frill(segment(-30, 370, 1030, 370), 9, -0.22)] + [wave(y, 20, 420, y) for y in (500, 630, 770)],
           (ICE, AQUA, TEAL, OCEAN))
    for x, height, lean in ((50, 300, 10), (115, 210, 30), (950, 320, -10), (885, 230, -20)):
        seaweed(p, x, 960, height, (GREEN, LIME), lean)
    layers(p, ["-20 900, 250 925, 600 895, 1020 925"], [SAND])
    with p.place(320, 365), p.figure(8):
        for _ in p.both_sides():
            p.fill(Ribbon("0 20, 45 -75, 125 -70", 3, 11, 26).outline(), SKY)
            p.fill(Ribbon("0 20, 25 -115, 92 -165", 3, 12, 29).outline(), WHITE)
        p.fill(drop(0, 20, 270, 0, 0.13), SKY)
    with p.figure():
        body = blob("75 590, 150 410, 330 348, 540 430, 680 545, 765 520, 795 425!, 840 430!, 835 590, "
                    "690 755, 400 818, 150 750")
        with p.inside(body, BLUE):
            with p.place(500, 560, angle=-90):
                scales(p, -260, -60, 260, 180, 74, (BLUE, SKY, INDIGO, SKY))
            p.fill(scalloped(ellipse(190, 560, 265, 300), 26), GOLD)
            p.fill(ellipse(190, 560, 240, 285), BLUE)
            layers(p, ["50 610, 200 648, 420 665, 680 670, 860 540"] +
                   [f"50 {610 + d}, 220 {652 + d}, 430 {668 + d}, 690 {668 + d * 0.7}, 880 {540 + d}" for d in (38, 76,
                                                                                                                114)],
                   (WHITE, ICE))
        with p.place(818, 445, angle=6):
            for _ in p.both_sides():
                leaf(p, 0, 14, 185, 56, (BLUE, SKY), 0.27, -0.08, 2)
            p.fill(circle(0, 0, 27), GOLD)
        p.line(curve("215 649, 295 641, 335 612"), BOLD)
        eye(p, 262, 560, 23)
        p.fill(ellipse(335, 572, 30, 19), CORAL, FINE)
        beads(p, curve("150 490, 220 425, 320 405"), 4, 15, SKY)
        leaf(p, 430, 650, 215, 142, (INDIGO, SKY), 0.27, 0.1, 3)
    little_fish(p, 215, 850, 52, (GOLD, CORAL))
    little_fish(p, 760, 835, 56, (CORAL, WHITE))
    p.fill(star(420, 955, 42, angle=14), CORAL)
    flower(p, 680, 1000, 70, (PEACH, WHITE), CORAL, 12)
    dots(p, (AQUA, TEAL, OCEAN), 14, (ICE, WHITE), 13)
    dots(p, (SAND,), 7, (PEACH, WHITE), 12, 90)


@drawing()
def cat(p):
    p.background(MIST)
    stripes(p, 0, 1000, 9, (MIST, LILAC))
    p.fill(arch(500, 30, 830, 385), WHITE, BOLD)
    with p.inside(arch(500, 62, 830, 353), AQUA, BOLD):
        rays(p, 500, 560, 16, (AQUA, MINT))
    p.fill(box(-10, 800, 1010, 850), WHITE)
    stripes(p, 0, 1000, 7, (VIOLET, PLUM), 850)
    with p.figure():
        p.fill(scalloped(ellipse(480, 868, 315, 82), 26), GOLD)
        p.fill(ellipse(480, 856, 300, 70), ROSE)
    with p.figure():
        banded(p, Ribbon("600 820, 735 760, 745 620, 748 530, 795 490", 34, 36, 40, 42), steps(0.2, 0.86, 7),
               (AMBER, ORANGE) * 3 + (AMBER, CREAM))
    with p.place(470, 0), p.figure():
        with p.inside(symmetric("0 450, 110 500, 172 660, 200 790, 140 870, 0 875"), AMBER):
            for _ in p.both_sides():
                for x, y in ((200, 560), (230, 640), (245, 725)):
                    p.fill(lens(x + 30, y - 20, 165, 250, 0.13), ORANGE)
        for _ in p.both_sides():
            p.fill(blob("105 872!, 130 828, 195 832, 205 875!"), CREAM)
            with p.inside(blob("0 540!, 0 850!, 50 892, 100 850!, 104 720, 108 540!"), AMBER):
                layers(p, [f"-10 {y}, 50 {y + 10}, 120 {y}" for y in (715, 742, 770, 797)], (ORANGE, AMBER))
                p.fill(below("-10 850, 50 832, 120 855"), CREAM)
            for x in (34, 66):
                p.line(segment(x, 888, x, 866))
        p.fill(scalloped(symmetric("0 500, 105 540, 80 640, 0 700"), 13, 0.3), CREAM)
        p.fill(blob("-122 490!, 122 490!, 130 535!, 0 568, -130 535!"), TEAL)
        flower(p, 0, 585, 46, ROSE, GOLD, 6, 0.34)
        for _ in p.both_sides():
            p.fill(blob("50 215!, 115 150, 190 118!, 208 200, 190 300!"), AMBER)
            p.fill(blob("95 230!, 130 188, 170 166!, 178 220, 165 275!"), PINK)
        with p.inside(symmetric("0 195, 150 238, 218 375, 150 490, 0 520"), AMBER, BOLD):
            p.fill(symmetric("0 325!, 40 395, 125 450, 135 540!"), CREAM)
            p.fill(lens(0, 140, 160, 180, 0.13), ORANGE)
            for _ in p.both_sides():
                p.fill(lens(76, 150, 130, 192, 0.14), ORANGE)
                p.fill(lens(270, 325, 110, 262, 0.15), ORANGE)
                p.fill(blob("52 378!, 88 322, 148 345!, 112 390"), LIME, BOLD)
                eye(p, 98, 355, 25)
        for _ in p.both_sides():
            p.line(curve("0 425, 0 440!, 24 460, 50 442"), BOLD - 1)
            p.line(curve("135 425, 200 420, 265 432"))
            p.line(curve("132 445, 190 452, 245 478"))
        p.fill(rounded("-32 398, 32 398, 0 434", 14), ROSE)
    p.line(curve("800 950, 720 975, 660 962, 590 980"), BOLD)
    with p.figure(), p.inside(circle(850, 885, 82), TEAL):
        discs(p, 740, 800, (190, 160), (AQUA, TEAL))
        discs(p, 990, 830, (165, 135, 105), (AQUA, TEAL, AQUA))
    for i, x, y in p.free_spots((MIST, LILAC), 22, 14, 12, 110):
        p.fill(heart(x, y, 24), pick((ROSE, WHITE), i))


@drawing()
def butterfly(p):
    p.background(MINT)
    with p.place(500, 500):
        petal_ring(p, 28, 470, 660, "round", [AQUA], 0.5)
        petal_ring(p, 28, 450, 560, "round", [ICE])
        bead_ring(p, 40, 425, 475, TEAL, WHITE)
    p.fill(circle(500, 500, 425), CREAM)
    with p.figure():
        for _ in p.both_sides(500):
            with p.inside(blob("10 500!, 200 510, 345 610, 335 750, 270 815, 262 900, 215 890, 190 820, 80 730"), PLUM,
                          BOLD):
                p.fill(scalloped(circle(20, 510, 290), 20), LILAC)
                for angle, length, colour in ((152, 245, ROSE), (110, 275, ROSE), (131, 290, CORAL)):
                    p.fill(drop(15, 515, length, angle, 0.145), colour)
                    z = complex(15, 515) + polar(length * 0.84, angle)
                    p.fill(circle(z.real, z.imag, length * 0.08), BUTTER)
                p.fill(drop(236, 808, 72, 176, 0.22), GOLD)
            with p.inside(blob("10 470!, 90 290, 260 150, 430 135, 450 290, 370 470, 200 535, 10 520!"), PLUM, BOLD):
                inner = blob("0 500!, 30 250, 240 130, 350 190, 375 310, 300 470, 200 560")
                p.fill(scalloped(inner, 17, 0.3), LILAC)
                for angle, length, colour in ((85, 275, CORAL), (65, 365, ROSE), (44, 410, CORAL)):
                    p.fill(drop(15, 495, length, angle, 0.145), colour)
                    z = complex(15, 495) + polar(length * 0.4, angle)
                    p.fill(drop(z.real, z.imag, length * 0.53, angle, 0.16), GOLD)
                    z = complex(15, 495) + polar(length * 0.84, angle)
                    p.fill(circle(z.real, z.imag, length * 0.042), WHITE, FINE)
                beads(p, curve("400 165, 424 260, 378 400"), 5, 12, BUTTER)
    for _ in p.both_sides(500):
        p.line(curve("12 330, 40 230, 90 165, 122 180"), BOLD)
        p.fill(circle(120, 188, 17), GOLD, BOLD)
    with p.figure():
        banded(p, Ribbon("500 500, 500 750", 26, 36, 28, 12), steps(0.2, 0.85, 5), (OCEAN, AQUA), 0.2)
        p.fill(ellipse(500, 455, 40, 72), TEAL)
        p.fill(circle(500, 358, 45), AQUA)
    for _ in p.both_sides(500):
        p.ink(circle(17, 352, 7))
    p.line(curve("487 373, 500 381, 513 373"))
    flower(p, 500, 850, 50, ROSE, GOLD, 6)


@drawing()
def turtle(p):
    p.background(ICE)
    layers(p, [wave(y, 28, 520, y * 0.9) for y in steps(110, 900, 6)], (AQUA, SKY, AQUA, SKY, BLUE, OCEAN))
    for x, height, lean in ((45, 330, 20), (115, 220, 10), (890, 250, -10), (955, 370, -20)):
        seaweed(p, x, 1020, height, (CORAL, PEACH), lean)
    with p.place(490, 530, 1.02, 28), p.figure():
        p.fill(lens(0, 220, 130, 180, 0.2), LIME)
        for _ in p.both_sides():
            banded(p, Ribbon("130 -130, 290 -165, 430 10", 42, 66, 56, 0), steps(0.3, 0.75, 4), (LIME, GREEN), 0.4, 2)
            banded(p, Ribbon("110 160, 185 250, 200 365", 36, 56, 46, 0), (0.42, 0.64), (LIME, GREEN), 0.4, 2)
        with p.inside(symmetric("0 -440, 68 -405, 88 -335, 62 -265, 66 -200!"), LIME):
            for x, y, radius in ((0, -416, 12), (-30, -408, 8), (30, -408, 8)):
                p.fill(circle(x, y, radius), GREEN, FINE)
        for _ in p.both_sides():
            eye(p, 42, -358, 18)
            p.fill(ellipse(54, -320, 16, 11), CORAL, FINE)
        p.line(curve("-22 -325, 0 -308, 22 -325"), BOLD - 1)
        with p.inside(ellipse(0, 10, 232, 268), GOLD, BOLD):
            rays(p, 0, 10, 22, (GOLD, AMBER))
        with p.inside(ellipse(0, 10, 190, 226), PINE, BOLD):
            hexagon = [polar(88, 30 + 60 * i) for i in range(6)]
            for i in p.around(6, 0, 10):
                p.fill(polygon([polar(88, -30), polar(300, -30), polar(300, 30), polar(88, 30)]), pick((TEAL, PINE), i))
                flower(p, 0, -145 if i % 3 == 0 else -137, 46, pick((PEACH, BUTTER), i), CORAL, 6, 0.32)
            p.fill(polygon(hexagon).at(0, 10), OCEAN)
            flower(p, 0, 10, 70, (CORAL, PEACH), GOLD, 12, 0.36)
    little_fish(p, 110, 95, 62, (GOLD, CORAL), True)
    little_fish(p, 430, 70, 50, (CORAL, WHITE), True)
    little_fish(p, 890, 330, 56, (GOLD, WHITE))
    little_fish(p, 680, 915, 58, (GOLD, CORAL))
    dots(p, (ICE, AQUA, SKY, BLUE, OCEAN), 9, (WHITE,), 20, 170)
    dots(p, (ICE, AQUA, SKY, BLUE, OCEAN), 16, (WHITE,), 11, 110)


@drawing()
def peacock(p):
    p.use_instead({AMBER: GOLD})
    p.background(BLUSH)
    rays(p, 500, 590, 24, (BLUSH, CREAM))
    layers(p, ["-20 800, 500 770, 1020 800", "-20 930, 500 880, 1020 930"], (LIME, GREEN))
    with p.place(500, 570), p.figure():
        for count, length, spread, size, colours in ((13, 490, 108, 1, (PINE, GREEN)),
                                                     (10, 365, 103, 0.88, (OCEAN, TEAL)),
                                                     (9, 250, 104, 0.66, (PLUM, VIOLET))):
            p.fill(sector(1, length * 0.62, spread), colours[0])
            for angle in sorted(steps(-spread, spread, count), key=abs, reverse=True):
                with p.place(0, 0, angle=angle):
                    p.fill(symmetric(f"0 0!, {46 * size} {-length * 0.55}, "
                                     f"{66 * size} {-length + 85 * size}, 0 {-length}!"), colours[0])
                    with p.place(0, -length + 78 * size, size):
                        p.fill(symmetric("0 -52!, 40 0, 0 44"), GOLD)
                        p.fill(circle(0, 6, 25), AQUA, FINE)
                        p.fill(circle(0, 10, 12), INDIGO, FINE)
        p.fill(scalloped(circle(0, 0, 112), 14), LILAC)
    for _ in p.both_sides(500):
        p.fill(polygon("26 820, 44 820, 44 905, 80 932, 46 928, 35 950, 24 928, 4 930, 26 905"), AMBER)
    with p.place(500, 0), p.figure():
        for _ in p.both_sides():
            banded(p, Ribbon("70 630, 125 720, 135 850", 20, 52, 42, 0), (0.3, 0.55), (INDIGO, LILAC, VIOLET), -0.45, 2)
        for angle in (-24, 36, 6):
            p.fill(drop(0, 400, 98, angle, 0.18), ROSE)
        p.fill(blob("-52 418!, -88 428, -116 452!, -52 456!"), AMBER)
        with p.inside(blob("-8 378, 50 415, 50 490, 46 570, 92 660, 106 760, 0 850, -106 760, -88 650, -28 555, "
                           "-20 492, -62 450, -56 402"), BLUE, BOLD):
            scales(p, -110, 650, 110, 850, 52, (SKY, BLUE, AQUA))
            p.fill(above(frill(curve("-90 600, 0 630, 90 600"), 5, -0.4)), GOLD)
            p.fill(above("-90 562, 0 596, 90 562"), BLUE)
            p.fill(lens(-52, 436, 86, 84, 0.27), WHITE, FINE)
        eye(p, -14, 431, 14)
    for _ in p.both_sides(500):
        for x, y, size in ((390, 900, 66), (250, 905, 48)):
            leaf(p, x, y, size * 1.7, -60, PINE)
            leaf(p, x, y, size * 1.7, 50, PINE)
        flower(p, 390, 900, 66, ROSE, GOLD, 6, inner=BLUSH)
        flower(p, 250, 905, 48, LILAC, GOLD, 5)


@drawing()
def elephant(p):
    p.background(CORAL)
    with p.place(500, 470):
        petal_ring(p, 20, 470, 700, "onion", [PEACH, CREAM])
        petal_ring(p, 20, 380, 520, "onion", [GOLD, BUTTER], 0.5)
    p.fill(circle(500, 470, 400), CREAM)
    layers(p, ["-20 880, 500 850, 1020 880"], [TEAL])
    with p.place(500, 0), p.figure():
        for _ in p.both_sides():
            p.fill(blob("90 600!, 205 660, 245 800, 240 900!, 110 900!"), VIOLET)
        p.fill(symmetric("0 500!, 150 520!, 160 700, 0 880"), VIOLET)
        for _ in p.both_sides():
            with p.inside(blob("30 520!, 175 470!, 184 760, 188 930!, 110 945, 32 930!"), LILAC):
                layers(p, [frill(segment(20, 800, 200, 800), 4, 0.45), "20 815, 110 826, 200 815",
                           "20 850, 110 861, 200 850"], (ROSE, GOLD, LILAC))
                for x in (62, 110, 158):
                    p.fill(circle(x, 938, 24), WHITE)
        for _ in p.both_sides():
            ear = blob("120 260!, 270 175, 430 260, 415 440, 300 600, 200 590, 120 480!")
            p.fill(ear, LILAC, BOLD)
            with p.inside(ear.scaled(0.8, 170, 380), PINK), p.place(165, 385):
                petal_ring(p, 12, 110, 195, "pointed", [ROSE, BLUSH])
                bead_ring(p, 16, 72, 115, GOLD, WHITE)
                p.fill(circle(0, 0, 72), TEAL)
        with p.inside(symmetric("0 175, 135 220, 188 370, 150 510, 0 580"), LILAC, BOLD), p.place(0, 170):
            petal_ring(p, 14, 118, 185, "onion", [TEAL, AQUA], 0)
            bead_ring(p, 18, 88, 126, GOLD, WHITE)
            flower(p, 0, 0, 88, (ROSE, PINK), GOLD, 12, 0.4)
        for _ in p.both_sides():
            eye(p, 98, 412, 22)
            p.line(curve("115 400, 127 396, 134 386"))
            p.fill(ellipse(128, 465, 26, 18), PINK, FINE)
            p.fill(blob("60 520!, 108 510!, 125 590, 170 640!, 90 610"), WHITE, BOLD)
        trunk = Ribbon("0 490, 0 620, 20 735, 100 780, 175 735", 62, 54, 43, 33, 27)
        left, right = ([(trunk.point(t, side), t in (0, 1)) for t in steps(0, 1, 15)] for side in (-1, 1))
        with p.inside(spline(left + right[::-1] + [(510j, False)], True), LILAC, BOLD - 1):
            for i, t in enumerate(steps(0.1, 0.86, 7)):
                p.fill(trunk.beyond(t, -0.16), pick((MIST, LILAC, AQUA, LILAC), i))
        p.fill(ellipse(*trunk.spot(1), 30, 16, trunk.heading(1)), PINK, BOLD)
        for _ in p.both_sides():
            p.line(curve("62 490, 60 465, 52 442"), BOLD - 1)
        p.fill(drop(0, 385, 75, 180, 0.28), ROSE)
    for _ in p.both_sides(500):
        for angle, colour in ((-68, ROSE), (68, ROSE), (-34, PINK), (34, PINK), (0, BLUSH)):
            p.fill(lens(375, 955, 115, angle, 0.22), colour)


@drawing()
def snail(p):
    p.use_instead({MINT: LIME})
    p.background(ICE)
    discs(p, 420, 560, (700, 610, 520, 430), (SKY, MINT, BUTTER, CREAM))
    layers(p, ["-20 760, 250 720, 700 780, 1020 720"], [GREEN])
    for x, y, size, colour in ((110, 200, 88, PINK), (890, 110, 72, LILAC)):
        with p.figure(8):
            stem(p, f"{x} {y}, {x + (x - 500) * 0.12} {y + 280}, {x + (x - 500) * 0.1} 820", 9, PINE)
            leaf(p, x + (x - 500) * 0.12, y + 250 - x * 0.12, 115, (500 - x) * 0.1, (PINE, LIME))
            flower(p, x, y, size, colour, GOLD, 8, inner=WHITE)
    with p.figure():
        leaf(p, 20, 850, 960, 90, (LIME, PINE), 0.11, 0.02, 6)
    with p.figure():
        def whorl(angle, share=1):
            """A point of the shell; `share` runs from the previous turn (0) to this one (1)."""
            return complex(410, 535) + polar(350 * 1.8 ** (angle / 360 - (1 - share)), angle + 125)

        for i in range(40):
            start, end = -22.5 * i, -22.5 * (i + 1)
            if i >= 28 and i % 2:
                continue
            end -= 22.5 * (i >= 28)
            middle = (start + end) / 2
            for low, high, colour in ((0, 1, pick((ROSE, GOLD, TEAL, VIOLET), i if i < 28 else i // 2)),
                                      (0, 0.3, WHITE))[:2 if i < 28 else 1]:
                p.fill(spline([(whorl(start, high), True), (whorl(middle, high), False), (whorl(end, high), True),
                               (whorl(end, low), True), (whorl(middle, low), False), (whorl(start, low), True)], True),
                       colour)
            if i < 24:
                z, size = whorl(middle, 0.68), abs(whorl(middle, 1) - whorl(middle, 0)) * 0.22
                if i < 16 and i % 2:
                    blossom(p, z.real, z.imag, size * 1.15, WHITE, CORAL)
                else:
                    p.fill(circle(z.real, z.imag, size * 0.7), CREAM, FINE)
        p.fill(circle(412, 537, 80), CORAL)
        p.line(spiral(412, 537, 80, 1.8, 200))
        p.line(through([whorl(-30 * i) for i in range(29)]), BOLD)
        for spine, x, y in (("745 430, 730 350, 695 290", 692, 282), ("800 430, 820 350, 858 298", 862, 292)):
            stem(p, spine, 10, PEACH)
            p.fill(circle(x, y, 25), CORAL)
        with p.inside(blob("85 835!, 240 750, 560 720, 660 620, 668 490, 770 405, 875 490, 858 660, "
                           "770 810, 560 858, 300 850"), PEACH):
            p.fill(below(frill(curve("60 825, 400 825, 700 795, 900 620"), 15, 0.3)), CORAL)
        for x in (732, 818):
            eye(p, x, 505, 18)
            p.fill(ellipse(x + (x - 775) * 0.4, 552, 20, 13), PINK, FINE)
        p.line(curve("750 552, 775 570, 800 552"), BOLD - 1)


@drawing()
def bunny(p):
    p.background(MINT)
    rays(p, 500, 620, 18, (MINT, AQUA))
    p.fill(scalloped(circle(500, 480, 390), 22), PINK)
    p.fill(circle(500, 480, 365), BUTTER)
    layers(p, ["-20 745, 200 725, 800 725, 1020 745", "-20 900, 500 865, 1020 905"], (LIME, GREEN))
    for side in p.both_sides(500):
        for x, y, colour in ((415, 640, ROSE), (320, 730, LILAC)):
            stem(p, f"{x} {y}, {x - 6} {y + 100}, {x - 25} 930", 6, PINE)
            leaf(p, x - 24, 925, 130, 32, (PINE, LIME), 0.16)
            p.fill(lens(x, y + 20, 105, 0, 0.26), CORAL)
            p.fill(blob("0 20!, 42 -15, 44 -72!, 10 -40!, -44 -72!, -42 -15").at(x, y), colour)
    with p.place(500, 0), p.figure():
        p.fill(symmetric("0 560, 120 620, 175 790, 120 900, 0 915"), WHITE)
        p.fill(ellipse(0, 785, 100, 108), CREAM)
        for side in p.both_sides():
            with p.place(62, 345, angle=14 + 10 * side):
                p.fill(symmetric("0 20!, 40 0!, 64 -160, 0 -305"), WHITE)
                p.fill(symmetric("0 -10!, 36 -150, 0 -262!"), PINK)
                p.fill(drop(0, -60, 140, 0, 0.12), BLUSH)
            with p.place(150, 868, angle=24):
                p.fill(blob("0 -92, 58 -40, 44 50, 0 72, -44 50, -58 -40"), WHITE, BOLD)
                p.fill(ellipse(0, 18, 27, 33), PINK)
                for x, y in ((-31, -36), (0, -56), (31, -36)):
                    p.fill(circle(x, y, 13), PINK, FINE)
        with p.place(0, 715, angle=8):
            banded(p, Ribbon("0 0, 0 175", 42, 38, 26, 6), (0.25, 0.5, 0.74), (ORANGE, AMBER), -0.12)
            for angle in (-48, 48, 0):
                p.fill(drop(0, -30, 70, angle, 0.25), GREEN)
        for _ in p.both_sides():
            p.fill(Ribbon("122 690, 95 728, 56 745", 32, 30, 28).outline(), WHITE)
        p.fill(symmetric("0 305, 125 350, 190 500, 125 608, 0 632"), WHITE, BOLD)
        for _ in p.both_sides():
            eye(p, 78, 482, 23)
            p.fill(ellipse(122, 540, 32, 22), PINK, FINE)
            p.line(curve("0 535, 0 552!, 20 568, 42 552"), BOLD - 1)
            leaf(p, 125, 372, 88, 118, (GREEN, LIME), 0.26)
            flower(p, 102, 355, 45, LILAC, GOLD, 5)
        flower(p, 0, 332, 62, ROSE, GOLD, 6, inner=BLUSH)
        p.fill(rounded("-26 510, 26 510, 0 542", 13), ROSE)
    daisies(p, (MINT, AQUA), 10, (WHITE, PINK), 25)
