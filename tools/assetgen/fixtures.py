"""The loader tests' small files: tests/fixtures/assets/{models,textures,sounds}."""

import math
import os

from glb import Glb
from pictures import png
from shapes import box
from sounds import ogg, wav

# Top-left red, top-right green, bottom-left blue, bottom-right white, half transparent.
CORNERS = {(0, 0): (255, 0, 0, 255), (1, 0): (0, 255, 0, 255),
           (0, 1): (0, 0, 255, 255), (1, 1): (255, 255, 255, 128)}


def corners_png():
    return png(2, 2, lambda x, y: CORNERS[(x, y)])


def tiny_model():
    """A body box (textured, red tint) at the origin, reaching to x = +1 (its left), and a
    "Rotor" child box one unit above it that glows; its animation "spin" turns the rotor a
    quarter turn about y (+z towards +x) in its first second."""
    g = Glb()
    red = g.material("Red", (1, 0, 0, 1), png=corners_png())
    glow = g.material("Glow", (0.2, 0.2, 0.2, 1), emissive=(1, 0.5, 0))
    body = g.node("Body", mesh=g.mesh("Body", [(box((0.5, 0, 0), (1, 1, 2)), red)]))
    rotor = g.node("Rotor", parent=body, translation=(0, 1, 0),
                   mesh=g.mesh("Rotor", [(box((0, 0, 0), (4, 0.1, 0.2)), glow)]))
    quarter = math.sin(math.pi / 4)
    g.animation("spin", [(rotor, [0, 1], [(0, 0, 0, 1), (0, quarter, 0, quarter)])])
    return g


def write(root):
    for folder in ("models", "textures", "sounds"):
        os.makedirs(os.path.join(root, folder), exist_ok=True)
    tiny_model().write(os.path.join(root, "models", "tiny.glb"))
    with open(os.path.join(root, "textures", "corners.png"), "wb") as f:
        f.write(corners_png())
    cases = {
        "mono8": (1, 8000, [(0.5,)] * 100, "pcm8"),
        "stereo16": (2, 11025, [(0.5, 0.25)] * 100, "pcm16"),
        "mono24": (1, 22050, [(-0.5,)] * 100, "pcm24"),
        "float32": (1, 44100, [(0.25,)] * 100, "float32"),
    }
    for name, (channels, rate, frames, encoding) in cases.items():
        with open(os.path.join(root, "sounds", name + ".wav"), "wb") as f:
            f.write(wav(channels, rate, frames, encoding))
    tone = [(0.5 * math.sin(2 * math.pi * 440 * i / 22050),) for i in range(2205)]
    ogg(os.path.join(root, "sounds", "tone.ogg"), wav(1, 22050, tone))
