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
            tops = {"stepped": f"0 -84!, 20 -84!, 20 -56!, {half / 2 + 10} -56!, {half / 2 + 10} -28!, {half} -28!, {half} 0!",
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
    discs(p, 375, 225, (150,), (CREAM,))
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
        for i, (x, y, size) in enumerate(((165, 810, 62), (650, 812, 60), (560, 812, 66), (260, 818, 64), (460, 826, 60), (362, 832, 58))):
            p.fill(blob("-1 .5, -.8 -.4, 0 -.75, .85 -.4, 1 .5, 0 .8").at(x, y, size, i * 9 - 20), pick((STONE, SLATE, SAND), i))
    for row, y in enumerate((880, 945, 1010)):
        for x in range(-75 * (row % 2), 826, 150):
            crest = blob("-100 70!, -62 -10, 0 -52, 58 -30!, 24 -18, 30 18, 100 70!")
            p.fill(crest.at(x, y), WHITE)
            p.fill(blob("-78 70!, -45 0, 4 -26!, 4 22, 60 70!").at(x, y), pick((TEAL, BLUE, OCEAN), row))
    for x, y in ((110, 130), (175, 90), (610, 320)):
        gull(p, x, y, 28)


@drawing(LANDSCAPE)
def harbour(p):
    p.background(SKY)
    discs(p, 880, 120, (720, 540, 370, 210), (ICE, CREAM, PEACH, BUTTER))
    sun(p, 880, 120, 95)
    cloud(p, 110, 70, 70)
    cloud(p, 640, 85, 72, flip=True)
    layers(p, ["560 400, 760 315, 900 335, 1020 300", "560 380, 800 395, 1020 370"], (GREEN, LIME))
    layers(p, [segment(-10, 440, 1010, 440)] + [wave(y, 8, 170, y * 3) for y in (490, 560)], (AQUA, TEAL, AQUA))
    for house in ((72, 200, CORAL, OCEAN, "pitched", 2), (332, 190, AQUA, RED, "pitched", 2), (592, 140, PINK, OCEAN, "pitched", 1),
                  (202, 260, GOLD, CORAL, "bell", 3), (462, 250, CREAM, BLUE, "stepped", 3)):
        town_house(p, house[0], 450, 130, *house[1:])
    with p.figure(8):
        for row in range(2):
            for i in range(10 + row):
                p.fill(box(-20 + i * 72 - row * 54, 450 + row * 34, 52 + i * 72 - row * 54, 484 + row * 34, 8), pick((SAND, TAN), i + row))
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
    layers(p, [frill(segment(-30, 632, 1030, 632), 12, -0.2), frill(segment(-74, 688, 1074, 688), 13, -0.2)], (TEAL, OCEAN))
    with p.place(560, 640, angle=10), p.figure(7):
        with p.inside(symmetric("0 -75, 16 -62, 32 10!, 0 18"), RED):
            p.fill(box(-40, -42, 40, -16), WHITE)
        p.fill(circle(0, -84, 12), GOLD)
    for x, y in ((330, 70), (390, 45), (720, 215)):
        gull(p, x, y, 24)
