"""The land maps' height field, and the height of its surface wherever a ground unit stands."""

import math

from common import comp, obj

SIZE = 3000
HEIGHT = 80
RESOLUTION = 33
CELL = SIZE / (RESOLUTION - 1)
ORIGIN = -SIZE / 2


class Ground:
    """Gentle dunes (or a flat city floor) inside a rim of hills."""

    def __init__(self, rng, city=False):
        self.heights = []
        for z in range(RESOLUTION):
            for x in range(RESOLUTION):
                u, v = x / (RESOLUTION - 1), z / (RESOLUTION - 1)
                edge = max(abs(u - 0.5), abs(v - 0.5)) * 2
                dunes = 0.08 * (math.sin(u * 9 + rng.random()) + math.cos(v * 7)) + 0.1
                hills = 0.6 * max(0.0, edge - 0.7) / 0.3
                self.heights.append(round(max(0.0, min(1.0, (0.03 if city else dunes) + hills)), 3))

    def _sample(self, i, j):
        return self.heights[j * RESOLUTION + i]

    def height(self, x, z):
        """World height of the surface at (x, z), on the two triangles per cell the collider builds
        (each cell is split along the diagonal from its (+x, z) corner to its (x, +z) corner)."""
        u = min(max((x - ORIGIN) / CELL, 0.0), RESOLUTION - 1.000001)
        v = min(max((z - ORIGIN) / CELL, 0.0), RESOLUTION - 1.000001)
        i, j = int(u), int(v)
        fu, fv = u - i, v - j
        h00, h10 = self._sample(i, j), self._sample(i + 1, j)
        h01, h11 = self._sample(i, j + 1), self._sample(i + 1, j + 1)
        if fu + fv <= 1:
            h = h00 + fu * (h10 - h00) + fv * (h01 - h00)
        else:
            h = h11 + (1 - fu) * (h01 - h11) + (1 - fv) * (h10 - h11)
        return h * HEIGHT

    def at(self, x, z, lift=0.0):
        """A point on the surface, raised by lift."""
        return (round(x, 2), round(self.height(x, z) + lift, 2), round(z, 2))

    def path(self, points, lift, closed, spacing=40):
        """The path through points (back to the first when closed), with extra points at most
        spacing apart so a unit driving straight from one to the next keeps to the surface."""
        result = []
        ends = points[1:] + points[:1] if closed else points[1:]
        for (x0, _, z0), (x1, _, z1) in zip(points, ends):
            steps = max(1, math.ceil(math.hypot(x1 - x0, z1 - z0) / spacing))
            for k in range(steps):
                t = k / steps
                result.append(self.at(x0 + (x1 - x0) * t, z0 + (z1 - z0) * t, lift))
        if not closed:
            result.append(self.at(points[-1][0], points[-1][2], lift))
        return result

    def terrain(self, color):
        return obj("Terrain", tag="Terrain", layer="Terrain", pos=(ORIGIN, 0, ORIGIN), comps=[
            comp("TerrainCollider", resolution=RESOLUTION, size=[SIZE, HEIGHT, SIZE], heights=self.heights),
            comp("MeshRenderer", mesh="Heightfield", material={"color": [color[0], color[1], color[2], 1]}),
        ])
