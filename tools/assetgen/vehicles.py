"""The enemy's ground machines, olive drab: the army truck (cab with windscreen, canvas-covered
bed, six wheels) and the anti-aircraft gun (base on outriggers inside a ring of sandbags, a
turning mount, twin barrels).

Origins stand on the ground below the unit's centre, fronts along +z. The gun's moving parts are
nodes named like the objects the game turns: "Mount" (about the vertical) and "Barrels" below it
(pointed at the target), each built about its own origin.
"""

import math

from glb import Glb
from shapes import box, cylinder, prism, tube

OLIVE = (0.32, 0.37, 0.22, 1)
CANVAS = (0.45, 0.43, 0.30, 1)
DARK = (0.13, 0.13, 0.13, 1)
METAL = (0.25, 0.27, 0.25, 1)
GLASS = (0.15, 0.22, 0.28, 1)
SANDBAG = (0.66, 0.58, 0.42, 1)
LAMP = (0.4, 0.35, 0.2, 1)

# Where the gun's mount turns, above the gun's origin (the scenes put the "Mount" object there).
AA_MOUNT = (0, 1.8, 0)


def truck():
    g = Glb()
    olive = g.material("Olive", OLIVE)
    canvas = g.material("Canvas", CANVAS)
    dark = g.material("Tyre", DARK)
    glass = g.material("Glass", GLASS)
    lamp = g.material("Lamp", LAMP, emissive=(0.6, 0.55, 0.35))
    chassis = box((0, 0.95, -0.1), (2.1, 0.35, 6.3))
    cab = tube([[(x, y, 1.5) for x, y in ((1.2, 1.1), (1.2, 2.9), (-1.2, 2.9), (-1.2, 1.1))],
                [(x, y, 2.9) for x, y in ((1.2, 1.1), (1.2, 2.8), (-1.2, 2.8), (-1.2, 1.1))]])
    hood = box((0, 1.45, 3.15), (2.2, 0.9, 0.55))
    bumper = box((0, 0.95, 3.45), (2.4, 0.3, 0.15))
    windows = [box((0, 2.35, 2.92), (2.0, 0.65, 0.1)), box((1.22, 2.35, 2.2), (0.08, 0.6, 0.9)),
               box((-1.22, 2.35, 2.2), (0.08, 0.6, 0.9))]
    lights = [box((x, 1.55, 3.44), (0.3, 0.22, 0.06)) for x in (0.8, -0.8)]
    bed = box((0, 1.3, -1.0), (2.5, 0.4, 4.5))
    arch = [(1.25, 1.5), (1.25, 2.7), (0.85, 3.1), (-0.85, 3.1), (-1.25, 2.7), (-1.25, 1.5)]
    cover = tube([[(x, y, -3.2) for x, y in arch], [(x, y, 1.2) for x, y in arch]])
    wheels = [cylinder((x, 0.55, z), 0.55, 0.45, "x", sides=10) for z in (2.3, -1.3, -2.5) for x in (1.05, -1.05)]
    g.piece("TruckBody", [([cab, hood, bed], olive), ([cover], canvas), ([chassis, bumper, *wheels], dark),
                          (windows, glass), (lights, lamp)])
    return g


def anti_air_gun():
    g = Glb()
    olive = g.material("Olive", OLIVE)
    metal = g.material("Metal", METAL)
    sand = g.material("Sandbag", SANDBAG)
    octagon = [(1.6 * math.cos(math.pi * (k + 0.5) / 4), 1.6 * math.sin(math.pi * (k + 0.5) / 4)) for k in range(8)]
    platform = prism(octagon, 0.2, 0.55)
    pedestal = cylinder((0, 0.95, 0), 0.45, 0.8, "y", sides=8)
    legs, pads = [], []
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        x, z = math.cos(a), math.sin(a)
        legs.append(prism([(1.4 * x + 0.15 * z, 1.4 * z - 0.15 * x), (2.6 * x + 0.15 * z, 2.6 * z - 0.15 * x),
                           (2.6 * x - 0.15 * z, 2.6 * z + 0.15 * x), (1.4 * x - 0.15 * z, 1.4 * z + 0.15 * x)],
                          0.15, 0.35))
        pads.append(box((2.6 * x, 0.08, 2.6 * z), (0.5, 0.16, 0.5)))
    def around(radius, angle):
        return (radius * math.cos(angle), radius * math.sin(angle))

    bags = []
    for k in range(14):
        a = 2 * math.pi * k / 14
        outline = [around(3.1, a - 0.2), around(3.1, a + 0.2), around(3.6, a + 0.2), around(3.6, a - 0.2)]
        bags.append(prism(outline, 0, 0.45 + 0.3 * (k % 2)))
    g.piece("AABase", [([platform], olive), ([pedestal, *legs, *pads], metal), (bags, sand)])

    turntable = cylinder((0, -0.3, 0), 1.1, 0.3, "y", sides=10)
    cradle = [box((x, 0.2, 0.1), (0.2, 1.0, 1.2)) for x in (0.75, -0.75)]
    seat = box((0, 0.1, -0.9), (0.6, 0.5, 0.5))
    shield = prism([(1.0, 0.75), (1.0, 0.9), (-1.0, 0.9), (-1.0, 0.75)], -0.2, 0.75)
    mount = g.piece("Mount", [([turntable, seat, shield], olive), (cradle, metal)], translation=AA_MOUNT)
    receiver = box((0, 0, 0.1), (0.9, 0.55, 1.4))
    drums = [cylinder((x, 0.1, 0.1), 0.3, 0.5, "z", sides=8) for x in (0.65, -0.65)]
    barrels = [cylinder((x, 0.05, 2.2), 0.08, 2.6, "z", sides=6) for x in (0.28, -0.28)]
    flash = [cylinder((x, 0.05, 3.35), 0.13, 0.35, "z", sides=6) for x in (0.28, -0.28)]
    g.piece("Barrels", [([receiver, *drums], olive), ([*barrels, *flash], metal)], parent=mount)
    return g


MODELS = {"truck": truck, "anti_air_gun": anti_air_gun}
