"""The player's gunship, low-poly: fuselage, tandem canopy, stub wings with rocket pods, chin
gun, skids, tail boom with fin and stabiliser, and the two rotors as named nodes ("MainRotor",
"TailRotor") that the scene spins. Sizes match the gunship's collider (3 x 2.5 x 9) and its
weapons' muzzles ("GunMuzzle", "PodMuzzleLeft", "PodMuzzleRight" mark them).
"""

from glb import Glb
from pictures import png
from shapes import box, cylinder, loft, merged

OLIVE = (0.28, 0.34, 0.19, 1)
DARK = (0.12, 0.13, 0.13, 1)
GLASS = (0.30, 0.50, 0.62, 1)
SAND = (0.62, 0.55, 0.38, 1)

# Node positions, also where the scene puts the objects that stand in for them.
MAIN_ROTOR = (0, 1.55, 0)
TAIL_ROTOR = (0.32, 1.15, -7.35)


def camouflage():
    """A 16 x 16 two-tone blotch pattern (multiplied by the olive base colour)."""
    def pixel(x, y):
        blotch = ((x // 4) * 7 + (y // 4) * 5 + (x * y) // 9) % 5 < 2
        v = 170 if blotch else 255
        return (v, v, v, 255)
    return png(16, 16, pixel)


def model():
    g = Glb()
    skin = g.material("Skin", OLIVE, png=camouflage())
    dark = g.material("Metal", DARK)
    glass = g.material("Glass", GLASS, emissive=(0.02, 0.05, 0.07))
    sand = g.material("Sand", SAND)
    lamp = g.material("Lamp", (0.2, 0.0, 0.0, 1), emissive=(0.9, 0.1, 0.05))

    fuselage = loft([(4.0, -0.25, 0.12, 0.12), (3.2, -0.15, 0.62, 0.62), (1.8, -0.05, 0.95, 0.95),
                     (-0.8, 0.0, 1.0, 0.95), (-2.3, 0.3, 0.6, 0.6), (-3.0, 0.45, 0.36, 0.36)])
    boom = loft([(-3.0, 0.45, 0.36, 0.36), (-7.2, 0.62, 0.17, 0.2)], sides=6)
    housing = box((0, 0.95, -0.5), (1.1, 0.55, 2.2))
    fin = loft([(-6.55, 1.25, 0.08, 0.85), (-7.45, 1.45, 0.06, 0.75)], sides=4)
    stabiliser = box((0, 0.62, -6.3), (2.4, 0.07, 0.55))
    wings = box((0, -0.15, 0.45), (4.2, 0.12, 0.9))
    skids = box((1.0, -1.3, 0.1), (0.12, 0.12, 4.6)).add(box((-1.0, -1.3, 0.1), (0.12, 0.12, 4.6)))
    for z in (-1.2, 1.3):
        for x in (0.85, -0.85):
            skids.add(box((x, -1.0, z), (0.1, 0.6, 0.1)))
    pods = cylinder((2.3, -0.4, 0.5), 0.3, 1.8, "z").add(cylinder((-2.3, -0.4, 0.5), 0.3, 1.8, "z"))
    pod_caps = cylinder((2.3, -0.4, 1.42), 0.22, 0.06, "z").add(cylinder((-2.3, -0.4, 1.42), 0.22, 0.06, "z"))
    turret = box((0, -0.85, 3.05), (0.5, 0.4, 0.5))
    barrel = cylinder((0, -0.9, 4.1), 0.06, 1.7, "z", sides=6)
    mast = cylinder((0, 1.35, 0), 0.16, 0.5, "y", sides=8)
    canopy = loft([(3.25, 0.25, 0.08, 0.06), (2.6, 0.62, 0.5, 0.42), (1.2, 0.92, 0.55, 0.5),
                   (-0.2, 0.85, 0.45, 0.38), (-0.7, 0.55, 0.3, 0.2)])
    tail_lamp = box((0, 1.95, -7.1), (0.08, 0.1, 0.1))

    # One primitive per material: each is one draw call.
    body = g.node("Fuselage", mesh=g.mesh("Fuselage", [
        (merged(fuselage, boom, housing, fin, stabiliser), skin),
        (merged(wings, skids, pod_caps, turret, barrel, mast), dark), (pods, sand), (tail_lamp, lamp)]))
    g.node("Canopy", parent=body, mesh=g.mesh("Canopy", [(canopy, glass)]))

    blades = box((0, 0, 2.95), (0.36, 0.05, 5.3))
    for b in (box((0, 0, -2.95), (0.36, 0.05, 5.3)), box((2.95, 0, 0), (5.3, 0.05, 0.36)),
              box((-2.95, 0, 0), (5.3, 0.05, 0.36))):
        blades.add(b)
    hub = cylinder((0, 0, 0), 0.3, 0.2, "y", sides=8)
    g.node("MainRotor", translation=MAIN_ROTOR, mesh=g.mesh("MainRotor", [(merged(blades, hub), dark)]))
    tail_blades = box((0, 0, 0), (0.05, 2.2, 0.22)).add(box((0, 0, 0), (0.05, 0.22, 2.2)))
    g.node("TailRotor", translation=TAIL_ROTOR, mesh=g.mesh("TailRotor", [(tail_blades, dark)]))

    g.node("GunMuzzle", translation=(0, -0.9, 4.95))
    g.node("PodMuzzleLeft", translation=(2.3, -0.4, 1.45))
    g.node("PodMuzzleRight", translation=(-2.3, -0.4, 1.45))
    return g
