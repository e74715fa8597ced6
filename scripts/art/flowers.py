"""The Flowers theme."""

from motifs import *


@drawing()
def tulip(p):
    p.line_width = BOLD
    p.background(SKY)
    rays(p, 500, 350, 8, (SKY, ICE))
    p.fill(scalloped(circle(500, 350, 305), 16, 0.3), BUTTER)
    layers(p, ["-20 800, 200 765, 600 830, 1020 770", "-20 925, 450 880, 1020 930"], (LIME, GREEN))
    with p.place(500, 0), p.figure(13):
        stem(p, "0 520, 0 925", 17, GREEN)
        for _ in p.both_sides():
            blade = Ribbon("8 930, 130 770, 215 660, 335 590", 0, 52, 66, 42, 0)
            p.fill(blade.outline(), PINE)
            p.fill(blade.outline(0, 1), MINT)
        p.fill(symmetric("0 115!, 85 195, 105 340, 0 520!"), BERRY)
        for _ in p.both_sides():
            p.fill(blob("0 560!, 135 515, 190 370, 182 255, 195 165!, 80 235, 0 400!"), RED)
        p.fill(symmetric("0 225!, 85 320, 105 460, 0 565"), ROSE)
        p.fill(symmetric("0 335!, 44 405, 48 470, 0 515"), PINK)
    for x, y in ((125, 880), (875, 880)):
        with p.figure(11):
            flower(p, x, y, 78, WHITE, GOLD, 5, 0.34)
