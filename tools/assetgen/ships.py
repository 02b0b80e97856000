"""The enemy's ships, low-poly in naval greys: the destroyer (pointed hull, bridge with mast and
radar, funnel, hangar, a gun turret fore and aft), the patrol boat (white hull, cabin, bow gun),
the gunboat (low dark hull, twin bow gun, rocket rack) and the aircraft carrier (hull, flight
deck with markings and edge lights, island on the starboard side).

Each model's origin is the ship's waterline below its centre. The turrets are nodes named like
the objects the game turns ("Turret", "Aft Turret"), placed where those objects stand; a node's
shapes are built about its own origin. glTF's +x is the ship's port (left) side.
"""

from glb import Glb
from shapes import box, cylinder, dome, hull, prism

GREY = (0.50, 0.54, 0.58, 1)
LIGHT = (0.70, 0.72, 0.74, 1)
DARK = (0.18, 0.19, 0.21, 1)
DECK = (0.36, 0.38, 0.40, 1)
WHITE = (0.88, 0.89, 0.90, 1)
GLASS = (0.10, 0.16, 0.22, 1)
OLIVE = (0.27, 0.31, 0.24, 1)
YELLOW = (0.85, 0.72, 0.20, 1)

# Where the turrets stand on each ship (the turret objects of the scenes are put there).
DESTROYER_TURRETS = {"Turret": (0, 4, 12), "Aft Turret": (0, 4, -18)}
PATROL_BOAT_TURRETS = {"Turret": (0, 3, 5)}


def _materials(g):
    return {
        "grey": g.material("Grey", GREY),
        "light": g.material("Light", LIGHT),
        "dark": g.material("Dark", DARK),
        # Lit from inside: the bridge windows glow, so a ship reads at night too.
        "glass": g.material("Windows", GLASS, emissive=(0.55, 0.5, 0.35)),
    }


def _gun_turret(g, m, name, at, deck_below, barrels=1, width=1.5):
    """A gun house on a barbette reaching down deck_below to the deck, with its barrels along +z
    at the height the scenes' gun muzzles fire from."""
    house = prism([(width, -1.6), (width, 0.9), (0.6 * width, 1.7), (-0.6 * width, 1.7),
                   (-width, 0.9), (-width, -1.6)], 0, 1.5)
    barbette = cylinder((0, -deck_below / 2, 0), 0.9 * width, deck_below, "y", sides=10)
    guns = [cylinder((x, 0.85, 3.1), 0.16, 3.2, "z", sides=6)
            for x in ([0] if barrels == 1 else (0.35, -0.35))]
    g.piece(name, [([house, barbette], m["light"]), (guns, m["dark"])], translation=at)


def destroyer():
    g = Glb()
    m = _materials(g)
    body = hull([(-30, 5.2, 3.2), (-20, 6.0, 3.2), (5, 6.0, 3.4), (18, 4.6, 3.8), (26, 2.2, 4.3),
                 (31, 0, 4.6)], keel=-2)
    bridge = [box((0, 5.4, 6), (7, 4, 8)), box((0, 8.5, 6.5), (6, 2.2, 5)), box((0, 9.8, 6), (2.2, 0.6, 2.2))]
    windows = [box((0, 8.9, 9.05), (5.6, 0.7, 0.1)), box((3.02, 8.9, 6.5), (0.1, 0.7, 4.2)),
               box((-3.02, 8.9, 6.5), (0.1, 0.7, 4.2))]
    mast = [prism([(0.5, 3.4), (-0.5, 3.4), (-0.25, 4.2), (0.25, 4.2)], 10, 17),
            box((0, 15.5, 3.8), (5, 0.2, 0.3)), box((0, 17.3, 3.8), (2.6, 0.9, 0.25))]
    funnel = [prism([(1.8, -7), (1.8, -2.5), (1.0, -1.5), (-1.0, -1.5), (-1.8, -2.5), (-1.8, -7)], 3.2, 9)]
    funnel_top = [box((0, 9.15, -4.2), (3.2, 0.3, 5))]
    hangar = [box((0, 4.9, -11.5), (8, 3.4, 7)), box((0, 6.9, -9.5), (3, 0.6, 3))]
    pad = [box((0, 3.22, -25), (7, 0.05, 7))]
    boats = [box((x, 4.4, -3), (1.1, 0.8, 3.6)) for x in (4.6, -4.6)]
    g.piece("DestroyerHull", [([body, *hangar], m["grey"]), ([*bridge, *funnel, *boats], m["light"]),
                              ([*mast, *funnel_top, *pad], m["dark"]), (windows, m["glass"])])
    _gun_turret(g, m, "Turret", DESTROYER_TURRETS["Turret"], 0.6)
    _gun_turret(g, m, "Aft Turret", DESTROYER_TURRETS["Aft Turret"], 0.8)
    return g


def patrol_boat():
    g = Glb()
    m = _materials(g)
    white = g.material("White", WHITE)
    body = hull([(-9, 2.2, 1.8), (0, 2.5, 2.0), (5, 2.1, 2.3), (9.2, 0, 2.8)], keel=-1)
    cabin = prism([(1.6, -4), (1.6, 1.4), (1.1, 2.6), (-1.1, 2.6), (-1.6, 1.4), (-1.6, -4)], 2.0, 4.0)
    roof = box((0, 4.15, -1), (2.6, 0.3, 4.6))
    windows = [box((0, 3.4, 2.2), (2.3, 0.6, 0.6)), box((1.63, 3.4, -1), (0.08, 0.6, 4.5)),
               box((-1.63, 3.4, -1), (0.08, 0.6, 4.5))]
    mast = [box((0, 5.3, -1.5), (0.2, 2.2, 0.2)), box((0, 6.3, -1.5), (2.0, 0.15, 0.4))]
    stripe = [box((0, 1.3, 3.5), (5.15, 0.35, 1.2))]
    g.piece("PatrolBoatHull", [([body, cabin], white), ([roof, *stripe], m["grey"]), (mast, m["dark"]),
                               (windows, m["glass"])])
    pedestal = cylinder((0, -0.4, 0), 0.45, 1.0, "y", sides=8)
    shield = prism([(0.7, 0.2), (0.7, 0.6), (-0.7, 0.6), (-0.7, 0.2)], 0.1, 1.2)
    gun = cylinder((0, 0.9, 1.6), 0.1, 2.2, "z", sides=6)
    g.piece("Turret", [([pedestal, shield], m["grey"]), ([gun], m["dark"])],
            translation=PATROL_BOAT_TURRETS["Turret"])
    return g


def gunboat():
    g = Glb()
    m = _materials(g)
    olive = g.material("Olive", OLIVE)
    body = hull([(-9, 2.3, 1.2), (-1, 2.5, 1.3), (5, 2.0, 1.6), (9.3, 0, 2.1)], keel=-1.5)
    cabin = prism([(1.4, -3.5), (1.4, 0.5), (0.8, 1.4), (-0.8, 1.4), (-1.4, 0.5), (-1.4, -3.5)], 1.3, 3.0)
    windows = [box((0, 2.5, 1.0), (1.5, 0.45, 0.5))]
    mast = [box((0, 3.8, -2), (0.2, 1.8, 0.2)), box((0, 4.5, -2), (1.6, 0.12, 0.3))]
    turret = dome((0, 1.5, 4.8), 1.1, 0.9, sides=8, bands=2)
    guns = [cylinder((x, 2.0, 6.6), 0.1, 2.6, "z", sides=6) for x in (0.28, -0.28)]
    rack = box((0, 2.0, -6.3), (1.8, 0.9, 1.8))
    rack_base = box((0, 1.5, -6.3), (0.8, 0.5, 0.8))
    tubes = [cylinder((x, 2.0, -5.35), 0.22, 0.12, "z", sides=6) for x in (0.45, -0.45)]
    g.piece("GunboatHull", [([body, cabin, turret, rack], olive), ([*mast, *guns, rack_base, *tubes], m["dark"]),
                            (windows, m["glass"])])
    return g


def carrier():
    g = Glb()
    m = _materials(g)
    deck_mat = g.material("Deck", DECK)
    white = g.material("Marking", WHITE)
    lamp = g.material("Lamp", (0.3, 0.25, 0.1, 1), emissive=(1.0, 0.75, 0.3))
    yellow = g.material("Yellow", YELLOW)
    body = hull([(-70, 14, 4), (-40, 15, 4), (40, 14.5, 4), (60, 9, 4), (72, 0, 4)], keel=-4)
    # The flight deck's top is where the parked jets' colliders end.
    top = 5.0
    deck = prism([(15, -75), (17, -60), (17, 50), (9, 75), (-9, 75), (-17, 50), (-17, -60), (-15, -75)], 4.0, top)
    # The island stands on the starboard side (glTF's -x).
    island = [box((-13, top + 5.7, -20), (5, 11.4, 20)), box((-13, top + 12.9, -18), (6, 3, 12))]
    windows = [box((-13, top + 13, -11.95), (5.6, 1.0, 0.1)), box((-9.97, top + 13, -18), (0.1, 1.0, 11))]
    mast = [box((-13, top + 17.4, -19), (0.5, 6, 0.5)), box((-13, top + 19.4, -19), (4, 0.25, 0.6)),
            box((-13, top + 15.7, -14), (2.5, 1.6, 0.4))]
    lines = [box((0, top + 0.02, z), (0.5, 0.04, 12)) for z in range(-66, 72, 18)]
    lines += [box((x, top + 0.02, -20), (0.3, 0.04, 100)) for x in (7.5, -7.5)]
    stripes = [box((0, top + 0.02, -70), (24, 0.04, 1.2)), box((-10, top + 0.02, 40), (0.3, 0.04, 60))]
    def deck_edge(z):
        """The flight deck's half width at z (its outline above)."""
        if z < -60:
            return 15 + 2 * (z + 75) / 15
        return 17 if z <= 50 else 17 - 8 * (z - 50) / 25

    lights = [box((side * (deck_edge(z) - 0.4), top + 0.1, z), (0.5, 0.2, 0.5)) for z in range(-72, 70, 12)
              for side in (1, -1)]
    lights += [box((x, top + 0.1, 74), (0.5, 0.2, 0.5)) for x in (6, 2, -2, -6)]
    g.piece("CarrierHull", [([body], m["grey"]), ([deck], deck_mat), (island, m["light"]),
                            ([*mast], m["dark"]), (windows, m["glass"]), (lines, white), (stripes, yellow),
                            (lights, lamp)])
    return g


MODELS = {"destroyer": destroyer, "patrol_boat": patrol_boat, "gunboat": gunboat, "carrier": carrier}
