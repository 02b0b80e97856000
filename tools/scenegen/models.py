"""Procedural looks of the game's units, built from the engine's primitive meshes.

Each returns a list of child objects (named "Model" parts) to hang under a unit's root object;
colours make the kinds recognisable at a glance. The gunship also has a model file
(gunship_model); its primitive look stays for the application icons.
"""

import os
import sys

from common import comp, obj, shape

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "assetgen"))

import gunship as gunship_file  # noqa: E402

OLIVE = (0.30, 0.36, 0.20, 1)
DARK = (0.15, 0.16, 0.17, 1)
GREY = (0.50, 0.53, 0.56, 1)
LIGHT_GREY = (0.70, 0.72, 0.74, 1)
SAND = (0.76, 0.66, 0.45, 1)
RED = (0.62, 0.16, 0.12, 1)
TAN = (0.55, 0.47, 0.30, 1)
GLASS = (0.35, 0.55, 0.70, 1)
WHITE = (0.9, 0.9, 0.9, 1)


def model(*parts):
    """Groups parts under one child object named "Model"."""
    return obj("Model", children=list(parts))


def gunship():
    return model(
        shape("Box", OLIVE, scale=(2.2, 1.8, 5.0), name="Body"),
        shape("Sphere", GLASS, pos=(0, 0.2, 2.6), scale=(1.8, 1.4, 1.6), name="Canopy"),
        shape("Cylinder", OLIVE, pos=(0, 0.4, -5.0), rot=(90, 0, 0), scale=(0.5, 2.5, 0.5), name="Tail"),
        shape("Box", OLIVE, pos=(0, 1.2, -7.3), scale=(0.2, 1.8, 1.0), name="Fin"),
        shape("Box", DARK, pos=(0, 1.25, 0), scale=(12.0, 0.08, 0.5), name="Rotor"),
        shape("Box", DARK, pos=(0, 1.25, 0), rot=(0, 90, 0), scale=(12.0, 0.08, 0.5), name="Rotor2"),
        shape("Box", DARK, pos=(1.0, -1.2, 0), scale=(0.15, 0.15, 4.5), name="SkidRight"),
        shape("Box", DARK, pos=(-1.0, -1.2, 0), scale=(0.15, 0.15, 4.5), name="SkidLeft"),
        shape("Box", DARK, pos=(0, -0.2, 0.5), scale=(4.5, 0.25, 0.6), name="Pylons"),
    )


def engine_frame(p):
    """A point of a model file (glTF's frame, +x the model's left) in the engine's frame."""
    return (-p[0], p[1], p[2])


def gunship_model():
    """The gunship drawn from its model file (tools/assetgen/gunship.py); the objects named after
    its rotor nodes stand in for them and spin them."""
    return obj("Model", comps=[comp("MeshRenderer", mesh="None", model={"model": "gunship"})], children=[
        obj("MainRotor", pos=engine_frame(gunship_file.MAIN_ROTOR),
            comps=[comp("Spin", axis=[0, 1, 0], degreesPerSecond=1080)]),
        obj("TailRotor", pos=engine_frame(gunship_file.TAIL_ROTOR),
            comps=[comp("Spin", axis=[1, 0, 0], degreesPerSecond=2160)]),
    ])


def destroyer():
    return model(
        shape("Box", GREY, scale=(12, 4, 60), name="Hull"),
        shape("Cone", GREY, pos=(0, -2, 30), rot=(90, 0, 0), scale=(12, 10, 4), name="Bow"),
        shape("Box", LIGHT_GREY, pos=(0, 4, -6), scale=(8, 5, 14), name="Bridge"),
        shape("Cylinder", DARK, pos=(0, 8, -8), scale=(2, 2.5, 2), name="Funnel"),
        shape("Box", DARK, pos=(0, 3, 16), scale=(3, 1.5, 4), name="Turret"),
    )


def patrol_boat():
    return model(
        shape("Box", LIGHT_GREY, scale=(5, 2, 18), name="Hull"),
        shape("Box", WHITE, pos=(0, 2, -2), scale=(3.5, 2.5, 5), name="Cabin"),
        shape("Box", DARK, pos=(0, 1.6, 5), scale=(1.2, 0.8, 2.5), name="Gun"),
    )


def carrier():
    return model(
        shape("Box", DARK, scale=(30, 8, 140), name="Hull"),
        shape("Box", GREY, pos=(0, 4.2, 0), scale=(34, 0.5, 150), name="Deck"),
        shape("Box", LIGHT_GREY, pos=(13, 10, -20), scale=(5, 12, 20), name="Island"),
    )


def truck():
    return model(
        shape("Box", TAN, pos=(0, 1.6, 2.2), scale=(2.4, 2.2, 1.8), name="Cab"),
        shape("Box", OLIVE, pos=(0, 1.5, -1.0), scale=(2.5, 2.0, 4.4), name="Bed"),
        shape("Cylinder", DARK, pos=(1.3, 0.5, 2.0), rot=(0, 0, 90), scale=(1, 0.3, 1), name="Wheel1"),
        shape("Cylinder", DARK, pos=(-1.3, 0.5, 2.0), rot=(0, 0, 90), scale=(1, 0.3, 1), name="Wheel2"),
        shape("Cylinder", DARK, pos=(1.3, 0.5, -2.0), rot=(0, 0, 90), scale=(1, 0.3, 1), name="Wheel3"),
        shape("Cylinder", DARK, pos=(-1.3, 0.5, -2.0), rot=(0, 0, 90), scale=(1, 0.3, 1), name="Wheel4"),
    )


def soldier():
    return model(
        shape("Cylinder", OLIVE, pos=(0, 0.9, 0), scale=(0.6, 0.55, 0.4), name="Body"),
        shape("Sphere", TAN, pos=(0, 1.75, 0), scale=(0.35, 0.35, 0.35), name="Head"),
        shape("Box", DARK, pos=(0.3, 1.1, 0.4), scale=(0.1, 0.1, 0.9), name="Rifle"),
    )


def anti_air_gun():
    return model(
        shape("Box", OLIVE, pos=(0, 0.6, 0), scale=(3.5, 1.2, 3.5), name="Base"),
        shape("Sphere", OLIVE, pos=(0, 1.6, 0), scale=(2, 1.4, 2), name="Mount"),
    )


def anti_air_barrels():
    return [
        shape("Cylinder", DARK, pos=(0.35, 0, 1.6), rot=(90, 0, 0), scale=(0.25, 1.6, 0.25), name="Barrel1"),
        shape("Cylinder", DARK, pos=(-0.35, 0, 1.6), rot=(90, 0, 0), scale=(0.25, 1.6, 0.25), name="Barrel2"),
    ]


def enemy_helicopter():
    return model(
        shape("Box", RED, scale=(2.0, 1.8, 5.5), name="Body"),
        shape("Sphere", GLASS, pos=(0, 0.2, 2.8), scale=(1.7, 1.3, 1.5), name="Canopy"),
        shape("Cylinder", RED, pos=(0, 0.4, -5.2), rot=(90, 0, 0), scale=(0.45, 2.5, 0.45), name="Tail"),
        shape("Box", DARK, pos=(0, 1.25, 0), scale=(11, 0.08, 0.5), name="Rotor"),
        shape("Box", DARK, pos=(0, 1.25, 0), rot=(0, 90, 0), scale=(11, 0.08, 0.5), name="Rotor2"),
    )


def jet():
    return model(
        shape("Cylinder", LIGHT_GREY, rot=(90, 0, 0), scale=(1.4, 4.5, 1.4), name="Fuselage"),
        shape("Cone", LIGHT_GREY, pos=(0, 0, 4.5), rot=(90, 0, 0), scale=(1.4, 2.5, 1.4), name="Nose"),
        shape("Box", GREY, pos=(0, 0, -0.5), scale=(11, 0.2, 3), name="Wings"),
        shape("Box", GREY, pos=(0, 1.2, -3.8), scale=(0.2, 2.2, 1.5), name="Fin"),
        shape("Box", GREY, pos=(0, 0, -3.9), scale=(4.5, 0.15, 1.2), name="Tailplane"),
    )


def drone():
    return model(
        shape("Sphere", DARK, scale=(1.6, 0.8, 1.6), name="Body"),
        shape("Box", GREY, scale=(5, 0.15, 0.3), rot=(0, 45, 0), name="Arm1"),
        shape("Box", GREY, scale=(5, 0.15, 0.3), rot=(0, -45, 0), name="Arm2"),
    )


def building(width, height, depth, color=SAND):
    return model(shape("Box", color, pos=(0, height / 2, 0), scale=(width, height, depth), name="Block"))
