"""What is left when a unit is destroyed: the charred jet and helicopter wrecks (broken, with
embers glowing in them) and the debris an explosion throws (a few torn metal chunks).

Origins at the wreck's centre, fronts along +z; sizes follow the living craft.
"""

import math
import random

from glb import Glb
from shapes import box, cylinder, loft, mirrored, moved, prism, tube, turned

CHAR = (0.10, 0.09, 0.08, 1)
SCORCHED = (0.24, 0.22, 0.20, 1)
EMBER = (0.35, 0.1, 0.02, 1)


def _materials(g):
    return (g.material("Char", CHAR), g.material("Scorched", SCORCHED),
            g.material("Ember", EMBER, emissive=(1.0, 0.35, 0.05)))


def jet_wreck():
    g = Glb()
    char, scorched, ember = _materials(g)
    fuselage = loft([(4.2, 0.2, 0.3, 0.3), (1.5, 0.25, 0.75, 0.7), (-3.0, 0.2, 0.8, 0.65), (-4.0, 0.2, 0.55, 0.55)])
    wing = prism([(0.6, 1.4), (4.7, -2.1), (4.7, -2.8), (0.6, -2.4)], 0.05, 0.2)
    stub = prism([(0.6, 1.4), (2.2, -0.6), (2.2, -1.6), (0.6, -2.4)], 0.05, 0.2)
    fin = turned(turned(prism([(0, -1.9), (0, -4.0), (1.8, -4.2), (1.6, -3.6)], -0.09, 0.09), "z", 90), "z", 25)
    embers = [box((0.3, 0.85, 0.5), (0.5, 0.2, 0.9)), box((-0.5, 0.7, -1.8), (0.4, 0.2, 0.6)),
              box((1.5, 0.25, -1.0), (0.6, 0.1, 0.5))]
    g.piece("JetWreck", [([fuselage, fin], char), ([turned(wing, "z", -8), mirrored(stub)], scorched), (embers, ember)])
    return g


def heli_wreck():
    g = Glb()
    char, scorched, ember = _materials(g)
    body = loft([(4.0, -0.1, 0.5, 0.5), (2.2, 0, 1.1, 1.0), (-1.4, 0.1, 1.1, 1.0), (-2.6, 0.4, 0.5, 0.5)])
    boom = turned(loft([(-2.6, 0.4, 0.45, 0.4), (-6.2, 0.7, 0.16, 0.2)], sides=6), "y", 18, (0, 0.4, -2.6))
    housing = box((0, 1.1, -0.6), (1.3, 0.5, 2.2))
    stubs = [turned(box((0, 1.5, 1.2), (0.3, 0.05, 2.2)), "y", a, (0, 1.5, -0.2)) for a in (20, 150, 260)]
    embers = [box((0.2, 1.0, 1.8), (0.7, 0.3, 0.8)), box((-0.4, 0.9, -1.0), (0.5, 0.3, 0.6))]
    g.piece("HeliWreck", [([body, boom], char), ([housing, *stubs], scorched), (embers, ember)])
    return g


def _chunk(rng, centre, size):
    """A torn, roughly convex chunk: two jagged rings, one offset from the other."""
    def ring(y, scale):
        corners = []
        for k in range(5):
            a = 2 * math.pi * (k + rng.uniform(-0.2, 0.2)) / 5
            r = size * scale * rng.uniform(0.6, 1.0)
            corners.append((centre[0] + r * math.cos(a), centre[1] + y, centre[2] + r * math.sin(a)))
        return corners
    return tube([ring(-size * 0.3, 1.0), ring(size * 0.3, rng.uniform(0.4, 0.8))])


def debris():
    g = Glb()
    char, scorched, ember = _materials(g)
    rng = random.Random(7)
    chunks = [_chunk(rng, (0, 0, 0), 0.55), _chunk(rng, (0.45, 0.2, 0.3), 0.3)]
    plate = moved(turned(box((0, 0, 0), (0.9, 0.06, 0.5)), "x", 30), (-0.3, 0.25, -0.2))
    g.piece("Debris", [([chunks[0], plate], scorched), ([chunks[1]], char),
                       ([cylinder((0, 0.32, 0), 0.1, 0.05, "y", sides=5)], ember)])
    return g


MODELS = {"jet_wreck": jet_wreck, "heli_wreck": heli_wreck, "debris": debris}
