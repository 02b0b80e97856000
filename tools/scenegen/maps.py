"""The ten map scenes: sea, desert, city, snow and dark ocean, the later ones harder."""

import math
import random

import hud
import look
import units
from common import clip, comp, obj, ref, shape, tex
from menu import ad_manager, camera, music_audio
from ui import touch_controller
from ground import Ground
from models import building

SEA_SIZE = 6000

# name -> look and content. "level" scales the enemy count (1 easy .. 3 hard).
MAPS = {
    "Sea": dict(kind="sea", sky=(0.45, 0.65, 0.9), fog=(0.6, 0.72, 0.85), water=(0.1, 0.35, 0.5), level=1),
    "Desert": dict(kind="land", sky=(0.85, 0.75, 0.55), fog=(0.85, 0.75, 0.6), ground=(0.76, 0.64, 0.42), level=1),
    "ArabianCity": dict(kind="city", ramp=True, sky=(0.8, 0.7, 0.55), fog=(0.8, 0.72, 0.6), ground=(0.7, 0.6, 0.45), level=1),
    "Snow": dict(kind="land", sky=(0.75, 0.8, 0.88), fog=(0.85, 0.88, 0.92), ground=(0.92, 0.94, 0.97), level=2),
    "DarkOcean": dict(kind="carrier", sky=(0.08, 0.1, 0.18), fog=(0.1, 0.12, 0.2), water=(0.03, 0.08, 0.15), level=2),
    "Sea 1": dict(kind="sea", escort=True, sky=(0.5, 0.6, 0.75), fog=(0.55, 0.62, 0.72), water=(0.08, 0.3, 0.45), level=2),
    "Desert 1": dict(kind="land", pods=True, sky=(0.9, 0.7, 0.45), fog=(0.9, 0.72, 0.5), ground=(0.72, 0.55, 0.35), level=3),
    "Sea 2": dict(kind="sea", pods=True, sky=(0.4, 0.5, 0.62), fog=(0.45, 0.52, 0.6), water=(0.06, 0.25, 0.38), level=3),
    "Snow 1": dict(kind="land", sky=(0.62, 0.68, 0.78), fog=(0.75, 0.78, 0.84), ground=(0.88, 0.9, 0.95), level=3),
    "DarkOcean 1": dict(kind="carrier", compact=True, sky=(0.05, 0.06, 0.12), fog=(0.06, 0.08, 0.14), water=(0.02, 0.06, 0.12),
                        level=3),
}


def rgba(c, a=1):
    return [c[0], c[1], c[2], a]


def route(name, points, ping_pong=False):
    """A patrol route with its points as children."""
    path = "Routes/" + name
    return obj(name, comps=[comp("PatrolRoute", pingPong=ping_pong,
                                 patrolPoints=[ref("%s/P%d" % (path, i)) for i in range(len(points))])],
               children=[obj("P%d" % i, pos=p, comps=[comp("PatrolPoint")]) for i, p in enumerate(points)])


def circle(cx, cz, radius, y, count=6, phase=0):
    return [(cx + radius * math.cos(phase + 2 * math.pi * i / count), y,
             cz + radius * math.sin(phase + 2 * math.pi * i / count)) for i in range(count)]


def sea_surface(color):
    """The sea: its collider in world units, only the 10-unit render plane scaled up."""
    plane = obj("Surface", tag="water", layer="Water", scale=(SEA_SIZE / 10, 1, SEA_SIZE / 10), comps=[
        comp("MeshRenderer", mesh="Plane", material={"color": rgba(color)}),
    ])
    return obj("water", tag="water", layer="Water", comps=[
        comp("BoxCollider", size=[SEA_SIZE, 2, SEA_SIZE], center=[0, -1, 0]),
    ], children=[plane])


def city_blocks(rng, ground_units, routes):
    """Buildings on the city floor, kept clear of the ground units and of the trucks' roads."""
    road = []
    for r in routes:
        points = [p["position"] for p in r["children"]]
        for (x0, _, z0), (x1, _, z1) in zip(points, points[1:] + points[:1]):
            road += [(x0 + (x1 - x0) * k / 8, z0 + (z1 - z0) * k / 8) for k in range(8)]
    keep_clear = road + [(o["position"][0], o["position"][2]) for o in ground_units]

    def free(x, z, w, d, margin=10):
        return all(abs(px - x) > w / 2 + margin or abs(pz - z) > d / 2 + margin for px, pz in keep_clear)

    blocks = []
    while len(blocks) < 24:
        x, z = rng.uniform(-500, 500), rng.uniform(-200, 700)
        w, h, d = rng.uniform(20, 45), rng.uniform(15, 60), rng.uniform(20, 45)
        if not free(x, z, w, d):
            continue
        i = len(blocks)
        blocks.append(obj("Building %d" % (i + 1), tag="Terrain", layer="Obstacle", pos=(round(x), 0, round(z)),
                          comps=[comp("BoxCollider", size=[w, h, d], center=[0, h / 2, 0])],
                          children=[building(i, w, h, d)]))
    return obj("City", children=blocks)


def populate(spec, u, routes, rng, ground):
    level = spec["level"]
    kind = spec["kind"]
    n = 0

    def new_route(points, ping_pong=False):
        nonlocal n
        n += 1
        name = "Route%d" % n
        routes.append(route(name, points, ping_pong))
        return "Routes/" + name

    if kind in ("sea", "carrier"):
        for i in range(1 + level):
            r = new_route(circle(rng.uniform(-300, 300), 300 + 250 * i, 180, 0, 6, rng.random()))
            u.ship(routes[-1]["children"][0]["position"], r, big=True)
        for i in range(1 + level):
            r = new_route(circle(rng.uniform(-400, 400), 200 + 200 * i, 90, 0, 5, rng.random()), ping_pong=(i % 2 == 1))
            u.ship(routes[-1]["children"][0]["position"], r, big=False)
        u.gunboat((rng.uniform(-200, 200), 0, rng.uniform(150, 500)))
    else:
        # Ground units stand on the surface; truck routes follow it.
        for i in range(1 + level):
            corners = [(rng.uniform(-400, 400), 0, rng.uniform(100, 700)) for _ in range(4)]
            ping_pong = i % 2 == 0
            pts = ground.path(corners, lift=0.05, closed=not ping_pong)
            r = new_route(pts, ping_pong=ping_pong)
            u.truck(pts[0], r)
        for i in range(2 + 2 * level):
            u.soldier(ground.at(rng.uniform(-300, 300), rng.uniform(150, 600), lift=0.05))
        for i in range(level + 1):
            u.anti_air(ground.at(rng.uniform(-350, 350), rng.uniform(250, 700), lift=0.05))
    # Helicopters patrol within 600 of where the gunship comes in over land (ships guard the sea
    # maps' approach), so they find a gunship that stops short of the ground units.
    heli_z = 600 if kind in ("sea", "carrier") else 420
    for i in range(level):
        r = new_route(circle(rng.uniform(-300, 300), heli_z, 250, 90, 6, rng.random()))
        u.helicopter(routes[-1]["children"][0]["position"], r)
    for i in range(level):
        r = new_route(circle(rng.uniform(-200, 200), 400, 120, 70, 5, rng.random()))
        u.drone(routes[-1]["children"][0]["position"], r)
    if kind == "carrier":
        u.carrier((0, 0, 900), 2 + level)
    else:
        # Jets wait on patrol until the gunship is within their lock distance (1500) of them.
        for i in range(max(0, level - 1)):
            u.jet((rng.uniform(-500, 500), 150, 900 + 150 * i), yaw=180)


def extras(spec):
    """Map-specific additions: gun pods, an escort marker, the compact counters, a ramp."""
    objects = []
    if spec.get("escort"):
        objects.append(obj("Escort Marker", comps=[comp("FollowTargetPatrol", player=ref("Player"), rotateSpeed=30)]))
    if spec.get("compact"):
        objects.append(obj("GUI Compact", active=False, comps=[
            comp("LeavesBullets2", bulletText=ref("GUI Compact/Bullets"), MediummissileText=ref("GUI Compact/Missiles"),
                 MediumguideMissileText=ref("GUI Compact/Guided"))], children=[
            hud.screen_text("Bullets", (100, 300), "0"), hud.screen_text("Missiles", (100, 250), "0"),
            hud.screen_text("Guided", (100, 200), "0")]))
    if spec.get("ramp"):
        objects.append(obj("Ramp", tag="Terrain", layer="Terrain", pos=(120, 0, 200), comps=[comp(
            "MeshCollider", vertices=[[0, 0, 0], [40, 0, 0], [40, 12, 60], [0, 12, 60]],
            triangles=[0, 2, 1, 0, 3, 2])]))
    return objects


def map_scene(name, spec, seed):
    rng = random.Random(seed)
    land = None if "water" in spec else Ground(random.Random(seed + 500), city=spec["kind"] == "city")
    u = units.Units()
    routes = []
    populate(spec, u, routes, rng, land)
    ground = [sea_surface(spec["water"])] if land is None else [land.terrain(spec["ground"])]
    if spec["kind"] == "city":
        ground.append(city_blocks(rng, [o for o in u.objects if "position" in o], routes))
    objects = [
        look.render_settings(name, spec["fog"]),
        look.sun(name),
        # The gunship comes before the displays so its counters are loaded when they first show.
        units.gunship((0, 70, -250), pods=spec.get("pods", False)),
        camera(rgba(spec["sky"]), children=[music_audio("music_mission")],
               extra=[comp("CameraSmoothFollow", Target=ref("Player"), Offset=[40, 0.3, 30])]),
        touch_controller(),
        obj("Game", comps=[
            comp("GlobalGameState", player=ref("Player"), cam=ref("Main Camera"), ctrl=ref("_Touch Controller"),
                 _healthbarBG=tex("bar_bg"), _healthbarHat=tex("bar_fill")),
            comp("GamePlayManager", EnemyCount=u.destroyers, LevelComplete=ref("UI Root/Complete"),
                 heli_sound=ref("Player/Rotor")),
            comp("LeaveEnemy", levelcomplete=ref("UI Root/Complete"), leaveEnemyCount=ref("UI Root/Enemies"),
                 heli_sound=ref("Player/Rotor"), subcontrols=ref("UI Root/Sub Controls")),
            comp("TW_AdsManager"),
        ]),
        *ground,
        obj("Routes", children=routes),
        *u.objects,
        *extras(spec),
        hud.ui_root(pods=spec.get("pods", False)),
        hud.gui(),
        # Kept from the main menu in play; this one serves a map started on its own and then
        # removes itself when the menu's manager is already there.
        ad_manager(),
    ]
    return {"objects": objects}
