"""The enemy soldier, low-poly in olive fatigues with a helmet, and his body when he falls.

"soldier" stands in the aim pose (rifle at the shoulder, pointed ahead, left hand on the fore
grip); its animation "walk" swings the legs ("LegLeft", "LegRight", turning at the hips) through
one stride a half second, the rifle kept at the ready. "soldier_dead" lies on his back.
Origins stand on the ground, fronts along +z; glTF's -x is his right side.
"""

import math

from glb import Glb
from shapes import box, dome, moved, turned

OLIVE = (0.30, 0.35, 0.20, 1)
VEST = (0.22, 0.25, 0.15, 1)
SKIN = (0.72, 0.55, 0.40, 1)
DARK = (0.10, 0.10, 0.10, 1)

HIP = 0.85
STRIDE = 0.5  # seconds
SWING = 28  # degrees either side


def _materials(g):
    return {"olive": g.material("Fatigues", OLIVE), "vest": g.material("Vest", VEST),
            "skin": g.material("Skin", SKIN), "dark": g.material("Rifle", DARK)}


def _leg():
    """A leg hanging from the hip at the origin, with its boot."""
    return [box((0, -0.42, 0), (0.2, 0.84, 0.24))], [box((0, -0.78, 0.05), (0.22, 0.14, 0.34))]


def _upper_body():
    """Torso, head and helmet by material name, standing at the hips."""
    torso = box((0, 1.17, 0), (0.5, 0.64, 0.3))
    vest = [box((0, 1.2, 0.02), (0.54, 0.4, 0.34)), box((0, 0.9, 0), (0.52, 0.08, 0.32))]
    head = box((0, 1.61, 0.01), (0.21, 0.24, 0.22))
    helmet = dome((0, 1.66, 0), 0.17, 0.15, sides=8, bands=2)
    return {"olive": [torso, helmet], "vest": vest, "skin": [head]}


def _quat_x(degrees):
    a = math.radians(degrees) / 2
    return (math.sin(a), 0.0, 0.0, math.cos(a))


def soldier():
    g = Glb()
    m = _materials(g)
    body = _upper_body()
    rifle = [box((-0.2, 1.38, 0.35), (0.07, 0.12, 1.0)), box((-0.2, 1.25, 0.4), (0.06, 0.18, 0.1)),
             box((-0.2, 1.34, -0.2), (0.08, 0.2, 0.2))]
    arms = [moved(turned(box((0, 0, 0), (0.12, 0.12, 0.42)), "y", 8), (-0.28, 1.33, 0.18)),
            moved(turned(box((0, 0, 0), (0.12, 0.12, 0.72)), "y", -37), (0.07, 1.37, 0.3))]
    g.piece("SoldierBody", [(body["olive"] + arms, m["olive"]), (body["vest"], m["vest"]),
                            (body["skin"], m["skin"]), (rifle, m["dark"])])
    legs = []
    for name, x in (("LegLeft", 0.13), ("LegRight", -0.13)):
        cloth, boot = _leg()
        legs.append(g.piece(name, [(cloth, m["olive"]), (boot, m["dark"])], translation=(x, HIP, 0)))
    times = [0, STRIDE / 2, STRIDE]
    g.animation("walk", [(legs[0], times, [_quat_x(-SWING), _quat_x(SWING), _quat_x(-SWING)]),
                         (legs[1], times, [_quat_x(SWING), _quat_x(-SWING), _quat_x(SWING)])])
    return g


def soldier_dead():
    """Lying on his back along z, head towards -z, arms at his sides, the rifle beside him."""
    g = Glb()
    m = _materials(g)
    standing = _upper_body()
    standing["olive"] += [box((x, 1.15, 0), (0.12, 0.55, 0.12)) for x in (0.32, -0.32)]
    standing["dark"] = []
    for x in (0.14, -0.14):
        cloth, boot = _leg()
        standing["olive"] += [moved(s, (x, HIP, 0)) for s in cloth]
        standing["dark"] += [moved(s, (x, HIP, 0)) for s in boot]

    def lying(shapes):
        return [moved(turned(s, "x", -90), (0, 0.17, 0)) for s in shapes]

    rifle = box((-0.6, 0.06, -0.9), (0.07, 0.12, 1.0))
    g.piece("SoldierBody", [(lying(standing["olive"]), m["olive"]), (lying(standing["vest"]), m["vest"]),
                            (lying(standing["skin"]), m["skin"]), (lying(standing["dark"]) + [rifle], m["dark"])])
    return g


MODELS = {"soldier": soldier, "soldier_dead": soldier_dead}
