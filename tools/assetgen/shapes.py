"""Flat-shaded convex shapes as triangle lists, faces wound counter-clockwise seen from outside
(glTF's front faces)."""

import math


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _unit(v):
    n = math.sqrt(_dot(v, v)) or 1.0
    return (v[0] / n, v[1] / n, v[2] / n)


class Shape:
    def __init__(self):
        self.positions, self.normals, self.uvs, self.indices = [], [], [], []

    def face(self, corners, inside):
        """Adds a flat polygon (3 or more corners in order around it), turned to face away from
        the point inside."""
        normal = _cross(_sub(corners[1], corners[0]), _sub(corners[2], corners[0]))
        centre = tuple(sum(c[i] for c in corners) / len(corners) for i in range(3))
        if _dot(normal, _sub(centre, inside)) < 0:
            corners = list(reversed(corners))
            normal = (-normal[0], -normal[1], -normal[2])
        normal = _unit(normal)
        base = len(self.positions)
        for k, c in enumerate(corners):
            self.positions.append(tuple(float(x) for x in c))
            self.normals.append(normal)
            angle = 2 * math.pi * k / len(corners)
            self.uvs.append((0.5 + 0.5 * math.cos(angle), 0.5 + 0.5 * math.sin(angle)))
        for k in range(1, len(corners) - 1):
            self.indices += [base, base + k, base + k + 1]
        return self

    def add(self, other):
        base = len(self.positions)
        self.positions += other.positions
        self.normals += other.normals
        self.uvs += other.uvs
        self.indices += [base + i for i in other.indices]
        return self


def box(centre, size):
    cx, cy, cz = centre
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    s = Shape()
    for axis in range(3):
        for sign in (-1, 1):
            corners = []
            for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = [0, 0, 0]
                p[axis] = sign
                p[(axis + 1) % 3] = a
                p[(axis + 2) % 3] = b
                corners.append((cx + p[0] * hx, cy + p[1] * hy, cz + p[2] * hz))
            s.face(corners, centre)
    return s


def _centre(points):
    return tuple(sum(p[i] for p in points) / len(points) for i in range(3))


def _distinct(corners):
    """The corners without repeats of a neighbour (a ring drawn to a point leaves triangles)."""
    out = []
    for c in corners:
        if not out or c != out[-1]:
            out.append(c)
    while len(out) > 1 and out[0] == out[-1]:
        out.pop()
    return out


def tube(rings):
    """A closed surface through rings of points (each ring as many corners, in the same order
    around it): quads between neighbouring rings, and the two end rings as caps. A ring may be
    drawn to a single point (a nose, a bow)."""
    s = Shape()
    centres = [_centre(r) for r in rings]
    for i in range(len(rings) - 1):
        inside = _centre([centres[i], centres[i + 1]])
        a, b = rings[i], rings[i + 1]
        for k in range(len(a)):
            k2 = (k + 1) % len(a)
            quad = _distinct([a[k], a[k2], b[k2], b[k]])
            if len(quad) >= 3:
                s.face(quad, inside)
    for end, near in ((0, 1), (len(rings) - 1, len(rings) - 2)):
        cap = _distinct(rings[end])
        if len(cap) >= 3:
            s.face(cap, centres[near])
    return s


def loft(sections, sides=8):
    """A closed tube along z through cross-sections (z, y centre, half width, half height),
    each an ellipse-like polygon of sides corners."""
    rings = []
    for z, y, hw, hh in sections:
        rings.append([(hw * math.cos(2 * math.pi * (k + 0.5) / sides),
                       y + hh * math.sin(2 * math.pi * (k + 0.5) / sides), z) for k in range(sides)])
    return tube(rings)


def prism(outline, y0, y1):
    """An upright prism: a convex outline of (x, z) corners from height y0 to y1."""
    return tube([[(x, y0, z) for x, z in outline], [(x, y1, z) for x, z in outline]])


def hull(stations, keel):
    """A ship's hull along z: stations (z, half beam at the deck, deck height) from stern to
    bow; the sides slope in to half the beam at the keel height. A station of half beam 0 is a
    stem."""
    rings = []
    for z, beam, deck in stations:
        rings.append([(beam, deck, z), (-beam, deck, z), (-beam / 2, keel, z), (beam / 2, keel, z)])
    return tube(rings)


def dome(centre, radius, height, sides=10, bands=3):
    """A half ellipsoid standing on its flat base."""
    cx, cy, cz = centre
    rings = []
    for j in range(bands + 1):
        a = math.pi / 2 * j / bands
        r, y = radius * math.cos(a), cy + height * math.sin(a)
        rings.append([(cx + r * math.cos(2 * math.pi * k / sides), y,
                       cz + r * math.sin(2 * math.pi * k / sides)) for k in range(sides)])
    return tube(rings)


def merged(*shapes):
    """The shapes as one."""
    out = Shape()
    for shape in shapes:
        out.add(shape)
    return out


def _turn(p, axis, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    x, y, z = p
    if axis == "x":
        return (x, c * y - s * z, s * y + c * z)
    if axis == "y":
        return (c * x + s * z, y, -s * x + c * z)
    return (c * x - s * y, s * x + c * y, z)


def turned(shape, axis, degrees, pivot=(0, 0, 0)):
    """The shape turned about an axis ("x", "y" or "z") through pivot, by degrees (right-handed,
    glTF's frame)."""
    out = Shape()
    out.positions = [tuple(a + b for a, b in zip(_turn(_sub(p, pivot), axis, degrees), pivot))
                     for p in shape.positions]
    out.normals = [_turn(n, axis, degrees) for n in shape.normals]
    out.uvs, out.indices = list(shape.uvs), list(shape.indices)
    return out


def moved(shape, offset):
    """The shape moved by offset."""
    out = Shape()
    out.positions = [tuple(a + b for a, b in zip(p, offset)) for p in shape.positions]
    out.normals, out.uvs, out.indices = list(shape.normals), list(shape.uvs), list(shape.indices)
    return out


def mirrored(shape):
    """The shape mirrored across x = 0 (its faces still facing out)."""
    out = Shape()
    out.positions = [(-p[0], p[1], p[2]) for p in shape.positions]
    out.normals = [(-n[0], n[1], n[2]) for n in shape.normals]
    out.uvs = list(shape.uvs)
    for k in range(0, len(shape.indices), 3):
        a, b, c = shape.indices[k:k + 3]
        out.indices += [a, c, b]
    return out


def cylinder(centre, radius, length, axis="z", sides=10):
    """A cylinder along axis x, y or z."""
    sections = [(-length / 2, 0, radius, radius), (length / 2, 0, radius, radius)]
    s = loft(sections, sides)
    cx, cy, cz = centre
    turn = {"z": lambda p: (p[0], p[1], p[2]),
            "x": lambda p: (p[2], p[1], -p[0]),
            "y": lambda p: (p[0], p[2], -p[1])}[axis]
    s.positions = [tuple(a + b for a, b in zip(turn(p), (cx, cy, cz))) for p in s.positions]
    s.normals = [turn(n) for n in s.normals]
    return s
