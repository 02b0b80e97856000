"""Looks of the game's units, wrecks and buildings, drawn from the model files tools/assetgen
writes into data/models/.

A unit whose own objects carry pieces of its model (ship turrets, the gun's mount and barrels,
the drone's propeller) draws the model from its root object (model_on_unit); the others hang a
child object "Model" below it (model_child). The gunship's primitive look (gunship) stays for the
application icons.
"""

import os
import sys

from common import comp, obj, shape

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "assetgen"))

import aircraft  # noqa: E402
import gunship as gunship_file  # noqa: E402
import ships  # noqa: E402
import vehicles  # noqa: E402

OLIVE = (0.30, 0.36, 0.20, 1)
DARK = (0.15, 0.16, 0.17, 1)
GLASS = (0.35, 0.55, 0.70, 1)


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


def model_on_unit(name):
    """The renderer drawing model NAME from a unit's own object: its nodes named like the unit's
    children are drawn where those children are."""
    return comp("MeshRenderer", mesh="None", model={"model": name})


def model_child(name, children=(), object_name="Model", **placement):
    """A child object (named "Model" unless object_name says otherwise) drawing model NAME; its
    nodes named like objects below it are drawn where those objects are."""
    return obj(object_name, comps=[model_on_unit(name)], children=list(children), **placement)


# Across a main rotor's blades, tip to tip.
ROTOR_SPAN = 11.2


def rotor_blur():
    """The blur of the turning blades: a faint disc as wide as the rotor, casting no shadow."""
    blur = shape("Cylinder", (0.2, 0.2, 0.2, 0.16), scale=(ROTOR_SPAN, 0.01, ROTOR_SPAN), name="Blur")
    blur["components"][0]["castShadows"] = False
    return blur


def rotors(main, tail):
    """Objects that stand in for a helicopter's rotor nodes and spin them."""
    return [obj("MainRotor", pos=engine_frame(main), comps=[comp("Spin", axis=[0, 1, 0], degreesPerSecond=1080)],
                children=[rotor_blur()]),
            obj("TailRotor", pos=engine_frame(tail), comps=[comp("Spin", axis=[1, 0, 0], degreesPerSecond=2160)])]


def gunship_model():
    """The gunship drawn from its model file, its rotors spinning."""
    return model_child("gunship", rotors(gunship_file.MAIN_ROTOR, gunship_file.TAIL_ROTOR))


def enemy_helicopter():
    return model_child("helicopter", rotors(aircraft.HELI_MAIN_ROTOR, aircraft.HELI_TAIL_ROTOR))


def turret_mounts(big):
    """Where a destroyer's (big) or a patrol boat's turrets stand, by the turret's object name."""
    return {name: engine_frame(p) for name, p in
            (ships.DESTROYER_TURRETS if big else ships.PATROL_BOAT_TURRETS).items()}


def drone_propeller():
    return engine_frame(aircraft.DRONE_PROPELLER)


def anti_air_mount():
    return engine_frame(vehicles.AA_MOUNT)


# A city lot's look by its number: block, tower and domed house in turn.
BUILDINGS = ("building_block", "building_tower", "building_house")


def building(number, width, height, depth):
    """A building filling its lot: the model's unit box scaled to it."""
    return model_child(BUILDINGS[number % len(BUILDINGS)], scale=(width, height, depth))


