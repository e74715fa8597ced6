"""The Flowers theme."""

from motifs import *


@drawing()
def tulip(p):
    p.line_width = BOLD
    p.background(SKY)
    discs(p, 500, 340, (545, 395), (ICE, CREAM))
    p.fill(scalloped(circle(500, 340, 275), 16, 0.3), BUTTER)
    layers(p, ["-20 730, 250 700, 750 700, 1020 730"], [LIME])
    with p.place(500, 0), p.figure(13):
        for _ in p.both_sides():
            blade = Ribbon("6 925, 125 790, 235 680, 345 600", 0, 52, 66, 42, 0)
            p.fill(blade.outline(), PINE)
            p.fill(blade.outline(0, 1), MINT)
        stem(p, "0 520, 0 1020", 17, GREEN)
        p.fill(symmetric("0 115!, 85 195, 105 340, 0 520!"), BERRY)
        for _ in p.both_sides():
            p.fill(blob("0 560!, 135 515, 190 370, 182 255, 195 165!, 80 235, 0 400!"), RED)
        p.fill(symmetric("0 225!, 85 320, 105 460, 0 565"), ROSE)
        p.fill(symmetric("0 335!, 44 405, 48 470, 0 515"), PINK)
    cloud(p, 112, 440, 88)
    cloud(p, 878, 185, 92, flip=True)
    for x, y in ((170, 880), (830, 880)):
        with p.figure(11):
            flower(p, x, y, 88, WHITE, GOLD, 6, 0.34)


def bee(p, x, y, size, angle=0, flip=False):
    with p.place(x, y, size / 100, angle, flip), p.figure(7):
        p.fill(drop(0, -30, 105, 28, 0.3), ICE)
        p.fill(drop(-5, -30, 115, -14, 0.3), WHITE)
        with p.inside(blob("-90 0, 0 -56, 98 0!, 0 56"), GOLD):
            for left in (-28, 26):
                p.fill(blob("0 -70!, 10 0, 0 70!, 26 70!, 36 0, 26 -70!").at(left, 0), COCOA)
        p.ink(circle(-56, -10, 8))


def ladybird(p, x, y, size, angle):
    with p.place(x, y, size / 100, angle), p.figure(7):
        p.fill(circle(0, -80, 48), COCOA)
        p.fill(ellipse(0, 0, 88, 95), RED)
        p.line(segment(0, -95, 0, 95))
        for _ in p.both_sides():
            p.ink(circle(42, -28, 15))
            p.ink(circle(38, 36, 15))


@drawing()
def sunflower(p):
    p.background(SKY)
    layers(p, [wave(y, 22, 640, y) for y in (110, 270, 430, 590)], (ICE, SKY))
    layers(p, ["-20 800, 300 850, 1020 770", "-20 940, 600 890, 1020 930"], (MINT, LIME))
    with p.figure():
        stem(p, "490 600, 515 820, 495 1040", 22, GREEN)
        leaf(p, 500, 930, 400, -76, (PINE, GREEN), 0.24, 0.05, 4)
        leaf(p, 515, 905, 410, 72, (GREEN, PINE), 0.24, -0.05, 4)
    with p.place(490, 400), p.figure():
        petal_ring(p, 18, 190, 378, "pointed", [AMBER], 0.5)
        petal_ring(p, 18, 165, 335, "pointed", [GOLD], core=BUTTER)
        p.fill(scalloped(circle(0, 0, 172), 26), ORANGE)
        with p.inside(circle(0, 0, 160), COCOA, BOLD):
            def seed(ring, position):
                return polar(42 * 1.26 ** ring, 360 * position / 13)

            for ring in range(7):
                for i in range(13):
                    at = i + ring % 2 / 2
                    corners = [seed(ring + 1, at), seed(ring, at + 0.5), seed(ring - 1, at), seed(ring, at - 0.5)]
                    p.fill(polygon(corners), pick((BROWN, TAN), ring), FINE)
        p.fill(circle(0, 0, 53), COCOA)
    bee(p, 900, 120, 72, -15)
    bee(p, 95, 660, 66, -12, True)
    ladybird(p, 770, 815, 38, 50)


def lily_pad(p, x, y, radius, colours, notch):
    def flat(z):
        return complex(x + z.real, y + z.imag * 0.42)

    with p.figure(8):
        for i in range(7):
            wedge = spline([(0j, True), (polar(radius, -24), True), (polar(radius * 1.03, 0), False),
                            (polar(radius, 24), True)], True)
            p.fill(wedge.at(0, 0, 1, notch + 36 + 48 * i).mapped(flat), pick(colours, i))


@drawing()
def lotus(p):
    p.use_instead({CREAM: WHITE})
    p.background(LILAC)
    discs(p, 500, 520, (640, 550), (MIST, BLUSH))
    with p.place(500, 520):
        petal_ring(p, 24, 380, 470, "onion", [GOLD, CREAM])
    p.fill(circle(500, 520, 385), BUTTER)
    with p.inside(box(-20, 610, 1020, 1020), OCEAN):
        for i, radius in enumerate((760, 640, 520)):
            p.fill(ellipse(500, 730, radius, radius * 0.36), pick((TEAL, AQUA), i))
    for side in p.both_sides(500):
        p.fill(ellipse(420, 702, 44, 17), AQUA)
        with p.figure(8):
            top = 330 - 70 * side
            stem(p, f"420 700, 432 520, 420 {top}", 8, PINE)
            p.fill(lens(420, top + 10, 150, 0, 0.25), ROSE)
            for tilt in (-1, 1):
                p.fill(lens(420, top + 10, 125, 17 * tilt, 0.19), PINK)
    lily_pad(p, 500, 735, 370, (GREEN, LIME), 180)
    lily_pad(p, 135, 925, 150, (PINE, GREEN), 60)
    lily_pad(p, 875, 915, 135, (PINE, GREEN), 250)
    petal = symmetric("0 0!, .19 -.25, .24 -.55, .1 -.86, 0 -1!")
    with p.place(500, 735), p.figure():
        for length, angles, colours in ((500, (36, 0), (BERRY, ROSE)), (410, (80, 56), (ROSE, PINK)),
                                        (400, (21,), (ROSE, PINK)),
                                        (310, (98, 66, 36), (PINK, BLUSH)), (330, (0,), (PINK, WHITE))):
            for angle in angles:
                for _ in p.both_sides() if angle else (0,):
                    p.fill(petal.at(0, 0, length, angle), colours[0], BOLD - 1)
                    p.fill(petal.scaled(0.6, 0, -0.62).at(0, 0, length, angle), colours[1], FINE)
        p.fill(drop(0, -115, 105, 0, 0.22), GOLD)
    little_fish(p, 520, 950, 62, (CORAL, WHITE))
    twinkles(p, (LILAC, MIST), 6, (WHITE, GOLD), 20, (0, 0, 1000, 400))


@drawing()
def bouquet(p):
    p.background(CREAM)
    for row in range(9):
        for column in range(7 - row % 2):
            p.fill(polygon("0 -110, 83.33 0, 0 110, -83.33 0").at((column + row % 2 / 2) * 166.67, row * 110),
                   pick((CREAM, BUTTER), row), FINE)
    p.fill(circle(500, 420, 400), WHITE, BOLD)
    stripes(p, 0, 1000, 11, (AQUA, MINT), 845)
    p.fill(ellipse(500, 922, 215, 46), LILAC)
    with p.place(500, 0), p.figure():
        p.fill(Ribbon("100 660, 205 650, 225 750, 130 830", 16).outline(), BLUE)
        with p.inside(symmetric("0 560!, 125 560!, 100 640, 160 780, 95 920!, 0 934"), WHITE):
            p.fill(above(frill(curve("-170 690, 0 718, 170 690"), 7, -0.4)), AQUA)
            p.fill(above("-170 670, 0 700, 170 670"), BLUE)
            layers(p, [frill(curve("-150 865, 0 892, 150 865"), 7, 0.4)], [BLUE])
            flower(p, 0, 805, 58, BLUE, GOLD, 8)
            for _ in p.both_sides():
                leaf(p, 62, 808, 78, 70, (BLUE, AQUA), 0.25)
    for _ in p.both_sides(500):
        sprig(p, "120 330, 190 200, 225 85", 4, 56, (VIOLET, LILAC), True, 0.4)
        sprig(p, "200 500, 330 520, 410 610", 3, 66, (AQUA, MINT), True, 0.45)
    with p.figure():
        p.fill(ellipse(500, 420, 230, 190), PINE)
        for angle, length in ((-122, 200), (122, 200), (-82, 215), (82, 215), (-50, 220), (50, 220), (-14, 190),
                              (14, 190), (-152, 120), (152, 120)):
            z = complex(500, 420) + polar(170, angle)
            leaf(p, z.real, z.imag, length, angle, (GREEN, LIME), 0.22, 0.05, 2)
        flower(p, 505, 228, 98, GOLD, CORAL, 12, 0.32)
        flower(p, 325, 320, 104, LILAC, GOLD, 6, 0.22, WHITE)
        flower(p, 685, 315, 100, CORAL, BERRY, 5, 0.22, BUTTER)
        flower(p, 690, 495, 92, WHITE, GOLD, 12, 0.3)
        rose(p, 320, 500, 95, (CORAL, PINK, CREAM, CORAL), 20)
        flower(p, 440, 590, 58, BLUE, BUTTER, 5)
        flower(p, 562, 592, 60, VIOLET, BUTTER, 5, phase=0.4)
        rose(p, 505, 425, 132, (BERRY, ROSE, PINK, ROSE))


def plant_pot(p, x, base, half, height, colour, rim):
    """Paints the rim, and returns the body for the caller to decorate."""
    p.fill(box(x - half - 12, base - height - 36, x + half + 12, base - height, 12), rim)
    return p.inside(polygon(f"{x - half} {base - height}, {x + half} {base - height}, {x + half * 0.74} {base}, "
                            f"{x - half * 0.74} {base}"), colour)


def ribbed(p, spine, widths, colours):
    limb = Ribbon(spine, *widths)
    p.fill(limb.outline(), colours[0])
    p.fill(Ribbon(spine, *(w * 0.45 for w in widths)).outline(), colours[1])


@drawing()
def cactus(p):
    p.use_instead({SAND: PEACH, MINT: LIME})
    p.background(BLUSH)
    for i, half in enumerate((560, 480, 400, 320)):
        p.fill(arch(500, 500 - half - 20, 900, half), (PINK, PEACH, BUTTER, CREAM)[i])
    layers(p, [segment(-10, 850, 1010, 850), segment(-10, 935, 1010, 935)], (SAND, TAN))
    with p.figure():
        ribbed(p, "480 520, 385 490, 358 400, 358 335", (36, 40), (GREEN, LIME))
        ribbed(p, "520 450, 618 420, 645 330, 645 280", (36, 40), (GREEN, LIME))
        for half, colour in ((1, PINE), (0.68, GREEN), (0.26, LIME)):
            p.fill(symmetric("0 165, 62 210, 80 380, 68 680!").narrowed(half).at(500, 0), colour)
        flower(p, 520, 160, 62, ROSE, GOLD, 8, pointed=True)
        flower(p, 660, 245, 40, CORAL, BUTTER, 5)
        with plant_pot(p, 500, 895, 135, 215, CORAL, CREAM):
            layers(p, [zigzag(y, 18, 72, 356, 660) for y in (725, 765, 805, 845)], (CREAM, TEAL, GOLD, CORAL))
    with p.figure():
        for x, y, length, angle in ((130, 620, 165, -24), (205, 610, 150, 18), (170, 780, 215, 0)):
            p.fill(drop(x, y + 15, length, angle, 0.36), TEAL)
            with p.place(x, y + 15, length / 100, angle):
                for spot in ((-15, -72), (15, -72), (0, -48)):
                    p.fill(circle(*spot, 6.5), MINT, FINE)
        flower(p, 62, 480, 38, GOLD, CORAL, 5)
        flower(p, 245, 478, 34, ROSE, GOLD, 5)
        with plant_pot(p, 170, 915, 100, 135, VIOLET, LILAC):
            scales(p, 70, 790, 270, 915, 56, (LILAC, VIOLET))
    with p.figure():
        for half, colour in ((112, GREEN), (82, LIME), (48, GREEN), (16, LIME)):
            p.fill(ellipse(830, 675, half, 112), colour)
        for angle, colour in ((-66, ROSE), (66, ROSE), (-33, PINK), (33, PINK), (0, ROSE)):
            p.fill(lens(830, 578, 95, angle, 0.2), colour)
        with plant_pot(p, 830, 915, 100, 135, GOLD, TEAL):
            flower(p, 830, 848, 52, WHITE, CORAL, 8)
    twinkles(p, (PINK, PEACH, BLUSH), 9, (WHITE, GOLD), 21, (0, 0, 1000, 470))


@drawing()
def wreath(p):
    p.use_instead({RED: ROSE, BLUSH: WHITE})
    p.background(MIST)
    rays(p, 500, 500, 24, (MIST, LILAC))
    p.fill(circle(500, 500, 340), CREAM)
    with p.figure(7):
        leaf(p, 560, 650, 85, 128, (GREEN, LIME), 0.25)
        leaf(p, 420, 650, 85, 222, (GREEN, LIME), 0.25)
        stem(p, "220 610, 470 650, 790 620", 11, BROWN)
    with p.place(500, 500), p.figure(8):
        for _ in p.around(12, phase=0.25):
            leaf(p, 0, -360, 150, 38, (PINE, GREEN), 0.25, veins=2)
            leaf(p, 0, -350, 115, 140, (GREEN, LIME), 0.25)
        for i in p.around(6):
            for x, y in ((-34, -432), (0, -462), (2, -418)):
                p.fill(circle(0, 0, 19).at(x, y).at(0, 0, 1, 26), RED)
        for i in p.around(6, phase=0.5):
            flower(p, 0, -352, 82, pick((WHITE, GOLD), i), pick((GOLD, CORAL), i), pick((10, 6), i),
                   inner=(None, BUTTER)[i % 2])
        for i in p.around(6):
            rose(p, 0, -355, 108, ((ROSE, PINK, BLUSH, ROSE), (CORAL, PEACH, CREAM, CORAL))[i % 2], 25 * i)
    songbird(p, 478, 505, 150, (SKY, WHITE, BLUE, BUTTER))
    for _ in p.around(4, 500, 500):
        flower(p, 425, 425, 52, PINK, GOLD, 5)


@drawing(PORTRAIT)
def poppies(p):
    p.background(ICE)
    discs(p, 375, 720, (660, 540, 420, 300), (MINT, CREAM, BUTTER, PEACH))
    layers(p, ["-20 740, 200 700, 770 760", "-20 860, 450 800, 770 830"], (LIME, GREEN))
    with p.figure(8):
        for spine in ("250 260, 300 560, 370 1020", "560 450, 520 700, 420 1020", "190 630, 240 820, 310 1020"):
            stem(p, spine, 9, PINE)
        stem(p, "600 165, 555 95, 490 150, 450 420, 395 1020", 7, PINE)
        with p.inside(ellipse(608, 205, 40, 56, -10), GREEN):
            p.fill(lens(622, 285, 125, -10, 0.16), RED)
        for x, angle, length in ((330, -62, 300), (430, 58, 320), (420, 28, 330)):
            leaf(p, x, 1000, length, angle, (PINE, MINT), 0.13, angle / 600, 4)
    for x, y, radius, angle in ((245, 255, 205, 10), (555, 490, 170, 50), (180, 635, 140, -20)):
        with p.place(x, y, radius, angle), p.figure():
            petal = symmetric("0 -.95, .17 -1, .36 -.9, .56 -.76, .5 -.4, 0 0!")
            for tilt, colour in ((0, CORAL), (144, CORAL), (288, RED), (72, RED), (216, RED)):
                p.fill(petal.at(0, 0, 1, tilt), colour, BOLD - 1)
            for _ in p.around(5):
                p.fill(symmetric("0 -.68!, .08 -.54!, .2 -.6!, .2 -.36, 0 0!"), BERRY, FINE)
            p.fill(scalloped(circle(0, 0, 0.26), 12, 0.45), PLUM)
            p.fill(circle(0, 0, 0.15), GOLD)
    bee(p, 665, 730, 56, 10)
    daisies(p, (LIME, GREEN), 6, (WHITE,), 24, (0, 720, 750, 1000))
