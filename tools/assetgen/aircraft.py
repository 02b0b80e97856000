"""The enemy's aircraft: the helicopter (maroon, bubble cockpit, stub wings with rocket pods,
wheels, five-bladed main rotor, tail rotor), the jet (grey, swept wings, single fin, swept
tailplanes, glowing nozzle) and the drone (a small dark fixed-wing craft with a pusher
propeller and wing-tip lamps).

Origins sit at the craft's centre, noses along +z, glTF's +x the left side. Spinning parts are
nodes named like the objects that turn them: "MainRotor" and "TailRotor" (turned by the scene's
spinners), "Propeller" (turned by the drone's own propeller component); each is built about its
own origin at its hub.
"""

from glb import Glb
from shapes import box, cylinder, dome, loft, mirrored, moved, prism, turned

MAROON = (0.46, 0.14, 0.12, 1)
SAND = (0.62, 0.55, 0.40, 1)
JET_GREY = (0.60, 0.63, 0.66, 1)
DARK = (0.14, 0.15, 0.16, 1)
GLASS = (0.25, 0.40, 0.50, 1)
GLOW = (1.0, 0.45, 0.1, 1)

# Hubs, in the model's frame (the scenes put the spinning objects there, x mirrored).
HELI_MAIN_ROTOR = (0, 1.6, -0.2)
HELI_TAIL_ROTOR = (0.35, 1.15, -7.5)
DRONE_PROPELLER = (0, 0.05, -1.85)


def _fin(outline, half_thickness):
    """An upright plate: outline of (height, z) corners, standing on y = 0 at x = 0."""
    return turned(prism(outline, -half_thickness, half_thickness), "z", 90)


def helicopter():
    g = Glb()
    body_mat = g.material("Paint", MAROON)
    sand = g.material("Sand", SAND)
    dark = g.material("Metal", DARK)
    glass = g.material("Glass", GLASS)
    fuselage = loft([(4.4, -0.2, 0.15, 0.15), (3.6, -0.15, 0.85, 0.8), (2.2, 0, 1.2, 1.1),
                     (-1.4, 0.1, 1.2, 1.05), (-2.6, 0.4, 0.55, 0.5)])
    boom = loft([(-2.6, 0.4, 0.5, 0.45), (-7.6, 0.75, 0.16, 0.2)], sides=6)
    cockpit = loft([(4.25, 0.05, 0.2, 0.15), (3.6, 0.45, 0.8, 0.6), (2.3, 0.8, 0.95, 0.55), (1.4, 0.75, 0.7, 0.35)])
    housing = box((0, 1.2, -0.6), (1.4, 0.6, 2.6))
    intakes = [cylinder((x, 1.15, 0.8), 0.32, 0.4, "z", sides=8) for x in (0.5, -0.5)]
    fin = moved(_fin([(0, -6.6), (0, -7.7), (1.8, -8.0), (1.8, -7.5)], 0.07), (0, 0.6, 0))
    stabiliser = box((0, 0.8, -6.5), (2.6, 0.08, 0.6))
    wings = box((0, -0.25, 0.2), (4.0, 0.14, 1.0))
    pods = [cylinder((x, -0.55, 0.3), 0.28, 1.6, "z", sides=8) for x in (1.75, -1.75)]
    wheels = [cylinder((x, -1.35, 2.0), 0.28, 0.2, "x", sides=8) for x in (0.75, -0.75)]
    wheels += [cylinder((0, -1.1, -6.9), 0.16, 0.12, "x", sides=6)]
    struts = [box((x, -1.0, 2.0), (0.1, 0.6, 0.1)) for x in (0.75, -0.75)]
    g.piece("HelicopterBody", [([fuselage, boom, housing, fin, stabiliser], body_mat), ([wings, *pods], sand),
                               ([*intakes, *wheels, *struts], dark), ([cockpit], glass)])
    blades = [turned(box((0, 0, 2.75), (0.32, 0.05, 5.2)), "y", 72 * k) for k in range(5)]
    g.piece("MainRotor", [([*blades, cylinder((0, 0, 0), 0.3, 0.25, "y", sides=8)], dark)],
            translation=HELI_MAIN_ROTOR)
    tail = [turned(box((0, 0.6, 0), (0.05, 1.2, 0.2)), "x", 120 * k) for k in range(3)]
    g.piece("TailRotor", [(tail, dark)], translation=HELI_TAIL_ROTOR)
    return g


def jet():
    g = Glb()
    grey = g.material("Paint", JET_GREY)
    dark = g.material("Metal", DARK)
    glass = g.material("Glass", GLASS)
    glow = g.material("Nozzle", (0.2, 0.1, 0.05, 1), emissive=GLOW[:3])
    fuselage = loft([(5.0, 0.2, 0.05, 0.05), (3.8, 0.2, 0.45, 0.45), (1.5, 0.25, 0.75, 0.7),
                     (-3.0, 0.2, 0.8, 0.65), (-4.3, 0.2, 0.55, 0.55)], sides=8)
    canopy = loft([(3.3, 0.6, 0.1, 0.1), (2.4, 0.95, 0.38, 0.35), (1.0, 0.95, 0.38, 0.3), (0.2, 0.75, 0.2, 0.1)])
    intakes = [box((x, -0.15, 0.8), (0.5, 0.7, 2.0)) for x in (0.85, -0.85)]
    wing = prism([(0.6, 1.4), (4.7, -2.1), (4.7, -2.8), (0.6, -2.4)], 0.05, 0.2)
    tail = prism([(0.5, -2.9), (2.4, -4.2), (2.4, -4.7), (0.5, -4.4)], 0.1, 0.2)
    fin = moved(_fin([(0, -1.9), (0, -4.3), (2.7, -4.6), (2.7, -4.0)], 0.09), (0, 0.7, 0))
    nozzle = cylinder((0, 0.2, -4.55), 0.5, 0.5, "z", sides=8)
    flame = cylinder((0, 0.2, -4.82), 0.38, 0.06, "z", sides=8)
    missiles = [cylinder((x, -0.05, -0.6), 0.1, 2.2, "z", sides=6) for x in (4.6, -4.6)]
    g.piece("JetBody", [([fuselage, wing, mirrored(wing), tail, mirrored(tail), fin], grey),
                        ([*intakes, nozzle, *missiles], dark), ([canopy], glass), ([flame], glow)])
    return g


def drone():
    g = Glb()
    dark = g.material("Body", DARK)
    grey = g.material("Wing", (0.38, 0.40, 0.42, 1))
    glass = g.material("Sensor", GLASS)
    lamp = g.material("Lamp", (0.3, 0.05, 0.05, 1), emissive=(1.0, 0.15, 0.1))
    body = loft([(1.9, 0, 0.1, 0.1), (1.4, 0, 0.4, 0.4), (-0.8, 0.05, 0.4, 0.35), (-1.8, 0.05, 0.18, 0.18)], sides=8)
    sensor = dome((0, -0.35, 1.2), 0.28, 0.28, sides=8, bands=2)
    sensor = turned(sensor, "x", 180, (0, -0.35, 1.2))
    wing = prism([(0.3, 0.5), (2.6, 0.35), (2.6, -0.25), (0.3, -0.35)], 0.3, 0.38)
    tail = turned(prism([(0.1, -1.2), (1.1, -1.6), (1.1, -1.9), (0.1, -1.75)], 0.0, 0.06), "z", -35)
    tips = [box((x, 0.34, 0.05), (0.12, 0.12, 0.25)) for x in (2.62, -2.62)]
    g.piece("DroneBody", [([body], dark), ([wing, mirrored(wing), tail, mirrored(tail)], grey), ([sensor], glass),
                          (tips, lamp)])
    blades = [turned(box((0, 0.45, 0), (0.14, 0.9, 0.04)), "z", 120 * k) for k in range(3)]
    spinner = turned(dome((0, 0, 0), 0.14, 0.2, sides=6, bands=2), "x", -90)
    g.piece("Propeller", [([*blades, spinner], dark)], translation=DRONE_PROPELLER)
    return g


MODELS = {"helicopter": helicopter, "jet": jet, "drone": drone}
