"""The Animals theme."""

from motifs import *


@drawing()
def fox(p):
    p.background(OCEAN)
    discs(p, 450, 400, (560, 450), (TEAL, AQUA))
    with p.place(450, 400):
        petal_ring(p, 22, 320, 385, "round", [(GOLD, BUTTER)])
    p.fill(circle(450, 400, 330), CREAM)
    layers(p, ["-20 760, 200 715, 600 780, 1020 730"], [PINE])
    sprig(p, "130 860, 85 700, 95 540", 4, 78, (LIME, GREEN))
    layers(p, ["-20 880, 300 835, 700 850, 1020 870"], [GREEN])
    with p.figure():
        tail = Ribbon("540 850, 730 810, 835 620, 830 470, 880 330", 35, 78, 112, 92, 0)
        banded(p, tail, (0.26, 0.37, 0.48, 0.59, 0.7), (ORANGE, RUST, AMBER, ORANGE, GOLD, WHITE), 0.45, 3)
    with p.place(450, 0), p.figure():
        for _ in p.both_sides():
            with p.inside(blob("60 690, 165 700, 212 800, 170 890, 60 880"), ORANGE):
                flower(p, 128, 800, 68, GOLD, RUST, 8)
            p.fill(blob("90 905!, 110 862, 190 858, 222 905!"), COCOA)
        p.fill(symmetric("0 430, 100 470, 138 620, 120 780, 70 890!"), RUST)
        for _ in p.both_sides():
            with p.inside(blob("8 660!, 132 590!, 120 720, 92 850, 100 900, 56 922, 14 900, 14 820"), ORANGE):
                p.fill(below(zigzag(790, 12, 44, -10, 150)), GOLD)
                p.fill(below(zigzag(825, 12, 44, -10, 150)), COCOA)
            p.line(curve("42 920, 41 908, 43 896"))
            p.line(curve("70 920, 71 908, 69 896"))
        with p.inside(symmetric("0 440!, 105 460!, 122 560, 75 670, 0 745!"), WHITE):
            scales(p, -130, 490, 130, 720, 66, (WHITE, CREAM), True)
        for _ in p.both_sides():
            p.fill(blob("40 235!, 105 130, 200 70!, 220 190, 175 320!"), RUST)
            p.fill(blob("85 255!, 122 170, 180 122!, 188 200, 160 295!"), CREAM)
            p.fill(lens(122, 285, 115, 20, 0.17), CORAL)
        with p.inside(symmetric("0 205, 100 224, 172 295, 242 372!, 208 384!, 222 416!, 125 462, 48 508, 0 524"), ORANGE, BOLD):
            for _ in p.both_sides():
                p.fill(blob("16 500!, 38 400, 105 335, 190 345, 260 390!, 250 540!, 16 540!"), WHITE)
                p.fill(ellipse(140, 418, 26, 16, -15), CORAL, FINE)
                eye(p, 92, 390, 21)
                p.line(curve("108 380, 120 376, 128 366"))
                p.fill(drop(14, 322, 72, 42, 0.24), GOLD)
            p.fill(drop(0, 320, 92, 0, 0.24), CREAM)
            p.fill(circle(0, 346, 11), GOLD)
        p.ink(symmetric("0 474, 28 484, 18 510, 0 522"))
    with p.figure(7):
        toadstool(p, 120, 950, 125, RUST, -6)
        toadstool(p, 860, 965, 105, RUST, 8)
    twinkles(p, (OCEAN, TEAL), 9, (BUTTER, CREAM), 20)
    daisies(p, (GREEN,), 5, (WHITE, CORAL), 25)


@drawing()
def owl(p):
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
        for x, y, angle in ((130, 820, -35), (200, 835, 215), (80, 830, 185), (790, 815, 150), (860, 790, 110), (840, 790, 15)):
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
        with p.place(815, 440, angle=6):
            for _ in p.both_sides():
                leaf(p, -8, 22, 185, 52, (BLUE, SKY), 0.29, -0.08, 2)
        body = blob("75 590, 150 410, 330 348, 540 430, 680 545, 765 520, 795 425!, 840 430!, 835 590, 690 755, 400 818, 150 750")
        with p.inside(body, BLUE):
            with p.place(500, 560, angle=-90):
                scales(p, -260, -60, 260, 180, 74, (BLUE, SKY, INDIGO, SKY))
            p.fill(scalloped(ellipse(190, 560, 265, 300), 26), GOLD)
            p.fill(ellipse(190, 560, 240, 285), BLUE)
            layers(p, ["50 610, 200 648, 420 665, 680 670, 860 540"] +
                   [f"50 {610 + d}, 220 {652 + d}, 430 {668 + d}, 690 {668 + d * 0.7}, 880 {540 + d}" for d in (38, 76, 114)],
                   (WHITE, ICE))
        p.line(curve("80 618, 200 648, 300 640, 335 612"), BOLD)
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
