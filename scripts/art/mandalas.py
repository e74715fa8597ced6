"""The Mandalas theme."""

from motifs import *


@drawing()
def cathedral(p):
    """A rose window: the gallery's most detailed picture."""
    p.line_width = 2.2
    p.background(INDIGO)
    for _ in p.around(4, 500, 500):
        with p.place(-500, -500):
            for row, outer in enumerate(range(400, 160, -40)):
                for i in range(12):
                    with p.place(0, 0, angle=93.75 + 7.5 * i):
                        p.fill(sector(outer - 40, outer, 3.75), pick((INDIGO, BLUE, PLUM), i + row))
            p.fill(box(0, 0, 150, 150), PLUM)
        with p.place(-408, -408):
            tile_ring(p, 20, 68, 86, (GOLD, AMBER))
            p.fill(circle(0, 0, 68), INDIGO, LINE)
            flower(p, 0, 0, 66, (RED, ROSE), GOLD, 8, 0.25, BUTTER)
    with p.place(500, 500):
        p.fill(circle(0, 0, 494), GOLD, BOLD)
        for i in p.around(72):
            p.fill(sector(468, 494, 2.5), pick((RED, BERRY), i))
            p.fill(polygon([polar(468, 0), polar(481, 2.5), polar(494, 0), polar(481, -2.5)]), BUTTER)
        p.fill(circle(0, 0, 468), PLUM, BOLD)
        for _ in p.around(24, phase=0.5):
            p.fill(sector(330, 468, 7.5), PLUM)
        for i in p.around(24, phase=0.5):
            p.fill(circle(0, -428, 37), GOLD, LINE)
            flower(p, 0, -428, 31, pick((ROSE, AQUA), i), BUTTER, 8, 0.3)
        for i in p.around(24):
            p.fill(lens(0, -428, 38, 0, 0.25), LILAC)
            lancet = spline(mirror_knots([(polar(262, 7.5), True), (polar(350, 7.5), True), (polar(385, 5.2), False),
                                          (polar(416, 0), True)]), True)
            p.fill(lancet, CREAM, LINE)
            with p.inside(lancet.scaled(0.82, 0, -330), BLUE):
                for row in range(10):
                    for column in range(-2, 3 - row % 2):
                        x, y = (column + row % 2 / 2) * 24, -270 - row * 16
                        glass = pick(((SKY, BLUE, AQUA), (GOLD, RED, AMBER))[i % 2], row)
                        p.fill(polygon("0 -16, 12 0, 0 16, -12 0").at(x, y), glass)
        bead_ring(p, 60, 244, 270, BERRY, BUTTER)
        tile_ring(p, 48, 228, 244, (TEAL, AQUA))
        p.fill(circle(0, 0, 228), INDIGO, BOLD)
        for _ in p.around(12, phase=0.5):
            flower(p, 0, -202, 24, GOLD, RED, 4, 0.3)
        petal_ring(p, 12, 120, 226, "pointed", [CREAM, ROSE], width=LINE)
        for _ in p.around(12):
            leaf(p, 0, -120, 62, 0, (BERRY, RED), 0.24, 0)
        tile_ring(p, 36, 106, 124, (GOLD, AMBER))
        p.fill(circle(0, 0, 106), BLUE, LINE)
        petal_ring(p, 12, 52, 104, "round", [CREAM, TEAL], 0.5)
        flower(p, 0, 0, 58, (RED, ROSE), GOLD, 12, 0.36)
