"""Draws the application icons from the game's own art: the gunship's primitive parts (as
tools/scenegen/models.py builds them) seen from above, over the sky and sea colours of the "Sea"
map. Writes packaging/icons/rotorfall.svg and rotorfall-SIZE.png for the icon theme's sizes.

Run from the repository root: python3 tools/icongen/main.py
"""

import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "scenegen"))

import maps  # noqa: E402
import models  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "icons")
SIZES = (48, 64, 128, 256, 512)
VIEW = 512.0  # the SVG's own units; every shape is laid out in them
HEADING = 35.0  # degrees the gunship's nose is turned from straight up, to the right
CORNER = 0.18  # corner radius of the background, as a share of the icon
ROTOR_TURN = 45.0  # the rotor caught mid-turn, its blades clear of the body and the tail
SHADOW = (0.0, 0.0, 0.0, 0.28)
SUPERSAMPLES = 4  # sub-rows per pixel row


# -- the gunship from above ------------------------------------------------------------------

def rotation(euler):
    """The engine's Euler rotation (degrees): roll about z first, then pitch about x, then yaw."""
    x, y, z = (math.radians(a) for a in euler)
    def rz(v):
        return (v[0] * math.cos(z) - v[1] * math.sin(z), v[0] * math.sin(z) + v[1] * math.cos(z), v[2])
    def rx(v):
        return (v[0], v[1] * math.cos(x) - v[2] * math.sin(x), v[1] * math.sin(x) + v[2] * math.cos(x))
    def ry(v):
        return (v[0] * math.cos(y) + v[2] * math.sin(y), v[1], -v[0] * math.sin(y) + v[2] * math.cos(y))
    return lambda v: ry(rx(rz(v)))


def primitive_points(mesh):
    """Points on the surface of a unit primitive mesh (box and sphere 1 across, cylinder 2 high)."""
    ring = [(0.5 * math.cos(2 * math.pi * i / 32), 0.5 * math.sin(2 * math.pi * i / 32)) for i in range(32)]
    if mesh == "Box":
        return [(x, y, z) for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (-0.5, 0.5)]
    if mesh == "Cylinder":
        return [(a, y, b) for a, b in ring for y in (-1.0, 1.0)]
    # Sphere: rings of latitude.
    return [(a * math.cos(t), 0.5 * math.sin(t), b * math.cos(t))
            for t in (-1.2, -0.6, 0.0, 0.6, 1.2) for a, b in ring]


def hull(points):
    """Convex hull of 2D points, counter-clockwise (monotone chain)."""
    points = sorted(set(points))
    def half(seq):
        out = []
        for p in seq:
            while len(out) >= 2 and ((out[-1][0] - out[-2][0]) * (p[1] - out[-2][1])
                                     - (out[-1][1] - out[-2][1]) * (p[0] - out[-2][0])) <= 0:
                out.pop()
            out.append(p)
        return out
    lower, upper = half(points), half(reversed(points))
    return lower[:-1] + upper[:-1]


def footprints(model):
    """Each part's outline seen from above (x right, z forward) with its colour and top height,
    lowest first so higher parts are drawn over lower ones."""
    parts = []
    for part in model["children"]:
        renderer = part["components"][0]
        euler = list(part.get("rotation", (0, 0, 0)))
        if part["name"].startswith("Rotor"):
            euler[1] += ROTOR_TURN
        turn = rotation(euler)
        scale, pos = part.get("scale", (1, 1, 1)), part.get("position", (0, 0, 0))
        world = []
        for p in primitive_points(renderer["mesh"]):
            v = turn((p[0] * scale[0], p[1] * scale[1], p[2] * scale[2]))
            world.append((v[0] + pos[0], v[1] + pos[1], v[2] + pos[2]))
        outline = hull([(round(x, 6), round(z, 6)) for x, _, z in world])
        parts.append((max(y for _, y, _ in world), outline, renderer["material"]["color"]))
    parts.sort(key=lambda part: part[0])
    return [(outline, colour) for _, outline, colour in parts]


def layout(parts):
    """The parts in icon units: turned to the heading, centred, 78 % of the icon across."""
    a = math.radians(HEADING)
    turned = [([(x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)) for x, z in outline], c)
              for outline, c in parts]
    xs = [x for outline, _ in turned for x, _ in outline]
    zs = [z for outline, _ in turned for _, z in outline]
    size = 0.78 * VIEW / max(max(xs) - min(xs), max(zs) - min(zs))
    cx, cz = (max(xs) + min(xs)) / 2, (max(zs) + min(zs)) / 2
    return [([(VIEW / 2 + (x - cx) * size, VIEW / 2 - (z - cz) * size) for x, z in outline], c)
            for outline, c in turned]


def rounded_square():
    """The background's outline in icon units."""
    r, points = CORNER * VIEW, []
    for cx, cy, start in ((VIEW - r, VIEW - r, 0), (r, VIEW - r, 90), (r, r, 180), (VIEW - r, r, 270)):
        for i in range(9):
            t = math.radians(start + 90 * i / 8)
            points.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return points


# -- the "Sea" map's colours ------------------------------------------------------------------

SEA = maps.MAPS["Sea"]
STOPS = ((0.0, SEA["sky"]), (0.55, SEA["fog"]), (1.0, SEA["water"]))


def backdrop(_x, y):
    """Sky at the top, the haze at the horizon, the sea below (y in icon units, down)."""
    t = y / VIEW
    for (t0, c0), (t1, c1) in zip(STOPS, STOPS[1:]):
        if t <= t1:
            f = (t - t0) / (t1 - t0)
            return tuple(a + (b - a) * f for a, b in zip(c0, c1)) + (1.0,)
    return tuple(STOPS[-1][1]) + (1.0,)


def scene():
    """Every layer of the icon in drawing order: (outlines, colour or colour function); the
    outlines of one layer are drawn as one shape (the shadow is one shadow)."""
    gunship = layout(footprints(models.gunship()))
    offset = 0.035 * VIEW
    shadow = [[(x + offset, y + offset) for x, y in outline] for outline, _ in gunship]
    return [([rounded_square()], backdrop), (shadow, SHADOW)] + [([o], c) for o, c in gunship]


# -- SVG --------------------------------------------------------------------------------------

def rgb(colour):
    return "#%02x%02x%02x" % tuple(round(max(0.0, min(1.0, c)) * 255) for c in colour[:3])


def svg(layers):
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">',
             '  <defs>',
             '    <linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">']
    lines += ['      <stop offset="%g" stop-color="%s"/>' % (t, rgb(c)) for t, c in STOPS]
    lines += ['    </linearGradient>', '  </defs>']
    for outlines, colour in layers:
        fill = 'fill="url(#sea)"' if callable(colour) else 'fill="%s"' % rgb(colour)
        polygons = ['<polygon points="%s"/>' % " ".join("%.2f,%.2f" % p for p in outline) for outline in outlines]
        opacity = '' if callable(colour) or colour[3] >= 1 else ' opacity="%g"' % colour[3]
        lines.append('  <g %s%s>%s</g>' % (fill, opacity, "".join(polygons)))
    lines.append('</svg>')
    return "\n".join(lines) + "\n"


# -- PNG --------------------------------------------------------------------------------------

def coverage(outline, size):
    """Per covered pixel row, the share of each pixel inside the polygon: {row: {column: share}}."""
    ys = [y for _, y in outline]
    rows = {}
    edges = list(zip(outline, outline[1:] + outline[:1]))
    for row in range(max(0, int(min(ys))), min(size, int(math.ceil(max(ys))) + 1)):
        shares = {}
        for sub in range(SUPERSAMPLES):
            y = row + (sub + 0.5) / SUPERSAMPLES
            xs = sorted(x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                        for (x0, y0), (x1, y1) in edges if (y0 <= y < y1) or (y1 <= y < y0))
            for left, right in zip(xs[::2], xs[1::2]):
                left, right = max(0.0, left), min(float(size), right)
                for column in range(int(left), int(math.ceil(right))):
                    inside = min(right, column + 1) - max(left, column)
                    if inside > 0:
                        shares[column] = shares.get(column, 0.0) + inside / SUPERSAMPLES
        if shares:
            rows[row] = shares
    return rows


def layer_coverage(outlines, size):
    """The shares of a layer's outlines together: where they overlap, the larger share."""
    rows = {}
    for outline in outlines:
        for row, shares in coverage(outline, size).items():
            line = rows.setdefault(row, {})
            for column, share in shares.items():
                line[column] = max(line.get(column, 0.0), share)
    return rows


def raster(layers, size):
    """The icon as rows of RGBA floats, each layer laid over the ones before."""
    pixels = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]
    k = size / VIEW
    for outlines, colour in layers:
        scaled = [[(x * k, y * k) for x, y in outline] for outline in outlines]
        for row, shares in layer_coverage(scaled, size).items():
            line = pixels[row]
            for column, share in shares.items():
                c = colour((column + 0.5) / k, (row + 0.5) / k) if callable(colour) else colour
                a = min(1.0, share) * c[3]
                r0, g0, b0, a0 = line[column]
                out = a + a0 * (1 - a)
                if out > 0:
                    line[column] = tuple((c[i] * a + p * a0 * (1 - a)) / out
                                         for i, p in enumerate((r0, g0, b0))) + (out,)
    return pixels


def png(pixels):
    size = len(pixels)
    raw = b"".join(b"\0" + bytes(round(max(0.0, min(1.0, v)) * 255) for p in line for v in p)
                   for line in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    os.makedirs(OUT, exist_ok=True)
    layers = scene()
    with open(os.path.join(OUT, "rotorfall.svg"), "w", encoding="utf-8") as out:
        out.write(svg(layers))
    for size in SIZES:
        with open(os.path.join(OUT, "rotorfall-%d.png" % size), "wb") as out:
            out.write(png(raster(layers, size)))


if __name__ == "__main__":
    main()
