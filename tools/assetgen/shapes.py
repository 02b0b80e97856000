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


def loft(sections, sides=8):
    """A closed tube along z through cross-sections (z, y centre, half width, half height),
    each an ellipse-like polygon of sides corners."""
    rings = []
    for z, y, hw, hh in sections:
        ring = []
        for k in range(sides):
            a = 2 * math.pi * (k + 0.5) / sides
            ring.append((hw * math.cos(a), y + hh * math.sin(a), z))
        rings.append(ring)
    s = Shape()
    for i in range(len(rings) - 1):
        inside = (0, (sections[i][1] + sections[i + 1][1]) / 2, (sections[i][0] + sections[i + 1][0]) / 2)
        for k in range(sides):
            k2 = (k + 1) % sides
            quad = [rings[i][k], rings[i][k2], rings[i + 1][k2], rings[i + 1][k]]
            if sections[i][2] == 0 and sections[i][3] == 0:
                s.face([quad[0], quad[2], quad[3]], inside)
            elif sections[i + 1][2] == 0 and sections[i + 1][3] == 0:
                s.face([quad[0], quad[1], quad[2]], inside)
            else:
                s.face(quad, inside)
    for end, step in ((0, 1), (len(rings) - 1, -1)):
        if sections[end][2] > 0 and sections[end][3] > 0:
            inside = (0, sections[end][1], sections[end][0] + step * 0.01)
            s.face(rings[end], inside)
    return s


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
