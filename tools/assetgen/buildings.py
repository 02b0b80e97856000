"""Buildings for the city map, flat-roofed and sun-bleached: a block with window rows and
rooftop tanks, a stepped tower, and a domed house. Each fills the unit box (x and z from -0.5 to
0.5, y from 0 to 1) and is scaled to its lot by the scene, so its details stretch with it.
"""

from glb import Glb
from shapes import box, cylinder, dome

SAND = (0.80, 0.71, 0.54, 1)
LIME = (0.87, 0.84, 0.77, 1)
OCHRE = (0.72, 0.58, 0.42, 1)
TRIM = (0.55, 0.48, 0.38, 1)
WINDOW = (0.16, 0.19, 0.22, 1)
TEAL = (0.18, 0.48, 0.52, 1)
DOOR = (0.30, 0.22, 0.16, 1)


def _windows(x0, x1, z0, z1, y0, y1, rows):
    """Rows of window strips around a block's four walls, just proud of them."""
    strips = []
    step = (y1 - y0) / rows
    for r in range(rows):
        y = y0 + step * (r + 0.55)
        h = step * 0.4
        strips.append(box(((x0 + x1) / 2, y, z1 + 0.004), ((x1 - x0) * 0.8, h, 0.01)))
        strips.append(box(((x0 + x1) / 2, y, z0 - 0.004), ((x1 - x0) * 0.8, h, 0.01)))
        strips.append(box((x1 + 0.004, y, (z0 + z1) / 2), (0.01, h, (z1 - z0) * 0.8)))
        strips.append(box((x0 - 0.004, y, (z0 + z1) / 2), (0.01, h, (z1 - z0) * 0.8)))
    return strips


def _parapet(x0, x1, z0, z1, y, height=0.03, width=0.03):
    return [box(((x0 + x1) / 2, y + height / 2, z1 - width / 2), (x1 - x0, height, width)),
            box(((x0 + x1) / 2, y + height / 2, z0 + width / 2), (x1 - x0, height, width)),
            box((x1 - width / 2, y + height / 2, (z0 + z1) / 2), (width, height, z1 - z0)),
            box((x0 + width / 2, y + height / 2, (z0 + z1) / 2), (width, height, z1 - z0))]


def _materials(g, wall):
    return (g.material("Wall", wall), g.material("Trim", TRIM), g.material("Window", WINDOW),
            g.material("Door", DOOR))


def block():
    g = Glb()
    wall, trim, window, door = _materials(g, SAND)
    tanks = [cylinder((x, 1.04, z), 0.06, 0.08, "y", sides=8) for x, z in ((0.25, 0.2), (0.1, 0.25))]
    units = [box((-0.2, 1.02, -0.15), (0.12, 0.04, 0.08)), box((-0.25, 1.02, 0.1), (0.08, 0.04, 0.12))]
    g.piece("Block", [([box((0, 0.5, 0), (1, 1, 1))], wall), (_parapet(-0.5, 0.5, -0.5, 0.5, 1) + tanks + units, trim),
                      (_windows(-0.5, 0.5, -0.5, 0.5, 0.12, 0.98, 5), window),
                      ([box((0, 0.05, 0.503), (0.12, 0.1, 0.01))], door)])
    return g


def tower():
    g = Glb()
    wall, trim, window, door = _materials(g, LIME)
    lower = box((0, 0.3, 0), (1, 0.6, 1))
    upper = box((0, 0.8, 0), (0.6, 0.4, 0.6))
    mast = box((0.1, 1.06, 0.1), (0.02, 0.12, 0.02))
    g.piece("Tower", [([lower, upper], wall),
                      (_parapet(-0.5, 0.5, -0.5, 0.5, 0.6) + _parapet(-0.3, 0.3, -0.3, 0.3, 1) + [mast], trim),
                      (_windows(-0.5, 0.5, -0.5, 0.5, 0.1, 0.58, 3) + _windows(-0.3, 0.3, -0.3, 0.3, 0.62, 0.98, 2),
                       window), ([box((0, 0.05, 0.503), (0.14, 0.1, 0.01))], door)])
    return g


def house():
    g = Glb()
    wall, trim, window, door = _materials(g, OCHRE)
    teal = g.material("Dome", TEAL)
    body = box((0, 0.38, 0), (1, 0.76, 1))
    drum = cylinder((0, 0.8, 0), 0.3, 0.08, "y", sides=10)
    g.piece("House", [([body], wall), (_parapet(-0.5, 0.5, -0.5, 0.5, 0.76, height=0.05) + [drum], trim),
                      (_windows(-0.5, 0.5, -0.5, 0.5, 0.1, 0.72, 2), window),
                      ([dome((0, 0.84, 0), 0.3, 0.16, sides=10, bands=3)], teal),
                      ([box((0, 0.07, 0.503), (0.16, 0.14, 0.01))], door)])
    return g


MODELS = {"building_block": block, "building_tower": tower, "building_house": house}
