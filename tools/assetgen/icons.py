"""The menus' and displays' pictures: icon badges (sound, music, pause, exit, each weapon, the
lock of a map card) and the title emblem, drawn from signed distances with smooth edges.

Every badge shares one look: a dark rounded square with an amber edge and a white sign."""

import math
import os

from pictures import png

SIZE = 128
NAVY = (14, 22, 36)
AMBER = (255, 160, 40)
WHITE = (255, 255, 255)
RED = (235, 70, 50)


# Signed distances in picture units (0..1 across, y down): negative inside.
def box(x, y, cx, cy, hw, hh, r=0.0):
    dx, dy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - r


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def segment(x, y, ax, ay, bx, by, r):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - dx * t, py - dy * t) - r


def ring(x, y, cx, cy, r, width):
    return abs(circle(x, y, cx, cy, r)) - width


def arc(x, y, cx, cy, r, width, facing, spread):
    """A ring cut to the directions within spread radians of facing."""
    angle = math.atan2(y - cy, x - cx)
    off = abs((angle - facing + math.pi) % (2 * math.pi) - math.pi)
    return max(ring(x, y, cx, cy, r, width), (off - spread) * r)


def polygon(x, y, points):
    """Distance to a convex polygon given counter-clockwise on screen (y down)."""
    d = -1e9
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        nx, ny = by - ay, ax - bx
        n = math.hypot(nx, ny)
        d = max(d, ((x - ax) * nx + (y - ay) * ny) / n)
    return d


def union(*ds):
    return min(ds)


def speaker(x, y):
    return union(box(x, y, 0.34, 0.5, 0.06, 0.09, 0.01),
                 polygon(x, y, [(0.38, 0.41), (0.52, 0.28), (0.52, 0.72), (0.38, 0.59)]))


def note(x, y):
    return union(circle(x, y, 0.40, 0.68, 0.085), box(x, y, 0.47, 0.47, 0.025, 0.22),
                 polygon(x, y, [(0.445, 0.25), (0.66, 0.33), (0.66, 0.42), (0.445, 0.34)]))


def cross(x, y, cx, cy, half, width):
    return union(segment(x, y, cx - half, cy - half, cx + half, cy + half, width),
                 segment(x, y, cx - half, cy + half, cx + half, cy - half, width))


def bullet(x, y, cx):
    return union(box(x, y, cx, 0.58, 0.055, 0.15, 0.01), circle(x, y, cx, 0.43, 0.055),
                 polygon(x, y, [(cx - 0.055, 0.43), (cx, 0.28), (cx + 0.055, 0.43)]))


def rocket(x, y):
    # Drawn rising to the upper right.
    c, s = math.cos(math.pi / 4), -math.sin(math.pi / 4)
    u, v = (x - 0.5) * c - (y - 0.5) * s + 0.5, (x - 0.5) * s + (y - 0.5) * c + 0.5
    return union(box(u, v, 0.5, 0.55, 0.06, 0.2, 0.03),
                 polygon(u, v, [(0.44, 0.36), (0.5, 0.22), (0.56, 0.36)]),
                 polygon(u, v, [(0.44, 0.62), (0.44, 0.76), (0.34, 0.8)]),
                 polygon(u, v, [(0.56, 0.62), (0.66, 0.8), (0.56, 0.76)]))


def reticle(x, y):
    return union(ring(x, y, 0.5, 0.5, 0.22, 0.03), circle(x, y, 0.5, 0.5, 0.05),
                 box(x, y, 0.5, 0.21, 0.025, 0.06), box(x, y, 0.5, 0.79, 0.025, 0.06),
                 box(x, y, 0.21, 0.5, 0.06, 0.025), box(x, y, 0.79, 0.5, 0.06, 0.025))


def padlock(x, y):
    return union(box(x, y, 0.5, 0.6, 0.2, 0.16, 0.04),
                 max(ring(x, y, 0.5, 0.42, 0.13, 0.04), y - 0.46))


def keyhole(x, y):
    return union(circle(x, y, 0.5, 0.57, 0.04), box(x, y, 0.5, 0.64, 0.018, 0.05))


# Each badge: (sign in white, optional sign in red drawn over it).
BADGES = {
    "sound_on": (lambda x, y: union(speaker(x, y), arc(x, y, 0.5, 0.5, 0.1, 0.025, 0, 0.8),
                                    arc(x, y, 0.5, 0.5, 0.2, 0.025, 0, 0.8)), None),
    "sound_off": (speaker, lambda x, y: cross(x, y, 0.66, 0.5, 0.08, 0.025)),
    "music_on": (note, None),
    "music_off": (note, lambda x, y: segment(x, y, 0.28, 0.74, 0.72, 0.26, 0.03)),
    "pause_button": (lambda x, y: union(box(x, y, 0.41, 0.5, 0.045, 0.17, 0.02),
                                        box(x, y, 0.59, 0.5, 0.045, 0.17, 0.02)), None),
    "exit_button": (lambda x, y: cross(x, y, 0.5, 0.5, 0.15, 0.04), None),
    "icon_gun": (lambda x, y: union(bullet(x, y, 0.34), bullet(x, y, 0.5), bullet(x, y, 0.66)), None),
    "icon_rockets": (rocket, None),
    "icon_guided": (reticle, None),
    # The legacy in-flight buttons: the mission menu (pause) and leaving the mission.
    "menu_button": (lambda x, y: union(box(x, y, 0.5, 0.35, 0.18, 0.035, 0.02), box(x, y, 0.5, 0.5, 0.18, 0.035, 0.02),
                                       box(x, y, 0.5, 0.65, 0.18, 0.035, 0.02)), None),
    "leave_button": (lambda x, y: union(
        max(box(x, y, 0.42, 0.5, 0.14, 0.2, 0.02), -box(x, y, 0.42, 0.5, 0.095, 0.155), -box(x, y, 0.56, 0.5, 0.05, 0.08)),
        box(x, y, 0.56, 0.5, 0.12, 0.03, 0.01),
        polygon(x, y, [(0.64, 0.4), (0.76, 0.5), (0.64, 0.6)])), None),
    # The left touch zones: push forward, push back.
    "icon_forward": (lambda x, y: union(polygon(x, y, [(0.27, 0.5), (0.5, 0.24), (0.73, 0.5)]),
                                        box(x, y, 0.5, 0.6, 0.075, 0.15, 0.02)), None),
    "icon_back": (lambda x, y: union(polygon(x, y, [(0.73, 0.5), (0.5, 0.76), (0.27, 0.5)]),
                                     box(x, y, 0.5, 0.4, 0.075, 0.15, 0.02)), None),
}


def coverage(d, pixel):
    """Part of a pixel of that width covered by a shape at distance d."""
    return max(0.0, min(1.0, 0.5 - d / pixel))


def over(dst, colour, alpha):
    """Lays a colour at alpha over an RGBA pixel (floats 0..1, straight alpha)."""
    r, g, b, a = dst
    out = alpha + a * (1 - alpha)
    if out <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    mix = [(c / 255 * alpha + d * a * (1 - alpha)) / out for c, d in zip(colour, (r, g, b))]
    return (mix[0], mix[1], mix[2], out)


def badge(sign, mark):
    pixel = 1 / SIZE

    def shade(px, py):
        x, y = (px + 0.5) * pixel, (py + 0.5) * pixel
        plate = box(x, y, 0.5, 0.5, 0.46, 0.46, 0.16)
        c = over((0.0, 0.0, 0.0, 0.0), NAVY, 0.85 * coverage(plate, pixel))
        c = over(c, AMBER, coverage(abs(plate + 0.025) - 0.02, pixel))
        c = over(c, WHITE, coverage(sign(x, y), pixel))
        if mark:
            c = over(c, RED, coverage(mark(x, y), pixel))
        return tuple(round(v * 255) for v in c)

    return png(SIZE, SIZE, shade)


def lock():
    """The lock of a map card: an amber padlock with a dark keyhole, no plate."""
    pixel = 1 / SIZE

    def shade(px, py):
        x, y = (px + 0.5) * pixel, (py + 0.5) * pixel
        c = over((0.0, 0.0, 0.0, 0.0), NAVY, 0.6 * coverage(padlock(x, y) - 0.035, pixel))
        c = over(c, AMBER, coverage(padlock(x, y), pixel))
        c = over(c, NAVY, coverage(keyhole(x, y), pixel))
        return tuple(round(v * 255) for v in c)

    return png(SIZE, SIZE, shade)


def emblem():
    """The title emblem: four rotor blades in an amber ring."""
    size, pixel = 192, 1 / 192

    def blades(x, y):
        # Three tapered blades swept round the hub.
        ds = [circle(x, y, 0.5, 0.5, 0.07)]
        for k in range(3):
            a = -math.pi / 2 + k * 2 * math.pi / 3
            ux, uy = math.cos(a), math.sin(a)
            nx, ny = -uy, ux
            root, tip = 0.05, 0.34
            ds.append(polygon(x, y, [
                (0.5 + ux * root - nx * 0.05, 0.5 + uy * root - ny * 0.05),
                (0.5 + ux * tip - nx * 0.035, 0.5 + uy * tip - ny * 0.035),
                (0.5 + ux * (tip + 0.03), 0.5 + uy * (tip + 0.03)),
                (0.5 + ux * tip + nx * 0.02, 0.5 + uy * tip + ny * 0.02),
                (0.5 + ux * root + nx * 0.035, 0.5 + uy * root + ny * 0.035)]))
        return union(*ds)

    def shade(px, py):
        x, y = (px + 0.5) * pixel, (py + 0.5) * pixel
        c = over((0.0, 0.0, 0.0, 0.0), NAVY, 0.85 * coverage(circle(x, y, 0.5, 0.5, 0.46), pixel))
        c = over(c, AMBER, coverage(ring(x, y, 0.5, 0.5, 0.43, 0.02), pixel))
        c = over(c, WHITE, coverage(blades(x, y), pixel))
        return tuple(round(v * 255) for v in c)

    return png(size, size, shade)


def hud_panel():
    """The backing of the in-flight counters and health: a see-through dark plate with rounded
    corners and a faint amber edge, twice as wide as high (stretched to its place)."""
    width, height = 256, 128
    pixel = 1 / height

    def shade(px, py):
        x, y = (px + 0.5) * pixel, (py + 0.5) * pixel
        plate = box(x, y, 1.0, 0.5, 0.97, 0.47, 0.12)
        c = over((0.0, 0.0, 0.0, 0.0), NAVY, 0.6 * coverage(plate, pixel))
        c = over(c, AMBER, 0.5 * coverage(abs(plate + 0.012) - 0.008, pixel))
        return tuple(round(v * 255) for v in c)

    return png(width, height, shade)


def write(folder):
    """Writes every picture as folder/NAME.png."""
    os.makedirs(folder, exist_ok=True)
    pictures = {name: badge(sign, mark) for name, (sign, mark) in BADGES.items()}
    pictures["lock"] = lock()
    pictures["logo"] = emblem()
    pictures["hud_panel"] = hud_panel()
    for name, data in sorted(pictures.items()):
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(data)
