"""Sound clips the scenes name that the engine does not synthesize, written as WAV files:
"hit" (a shot striking the gunship's armour) and "reloaded" (a magazine seated, then the bolt).
"""

import math
import os
import random

from sounds import wav

RATE = 22050


def _decay(t, rate):
    return math.exp(-t * rate)


def hit():
    """0.35 s: a dull thump under a burst of noise and two ringing metal partials."""
    rng = random.Random(17)
    frames = []
    for i in range(int(0.35 * RATE)):
        t = i / RATE
        thump = 0.6 * math.sin(2 * math.pi * (110 - 60 * t) * t) * _decay(t, 14)
        noise = 0.45 * rng.uniform(-1, 1) * _decay(t, 40)
        ring = 0.22 * (math.sin(2 * math.pi * 930 * t) + 0.7 * math.sin(2 * math.pi * 1410 * t)) * _decay(t, 11)
        attack = min(1.0, t / 0.002)
        frames.append((max(-1.0, min(1.0, attack * (thump + noise + ring))),))
    return frames


def _click(t, at, pitch, strength, rng):
    if t < at:
        return 0.0
    d = t - at
    return strength * _decay(d, 180) * (0.6 * rng.uniform(-1, 1) + 0.4 * math.sin(2 * math.pi * pitch * d))


def reloaded():
    """0.3 s: the magazine's click, then the bolt's heavier double click."""
    rng = random.Random(29)
    frames = []
    for i in range(int(0.3 * RATE)):
        t = i / RATE
        s = (_click(t, 0.0, 2600, 0.55, rng) + _click(t, 0.14, 1500, 0.75, rng) +
             _click(t, 0.17, 1900, 0.5, rng))
        frames.append((max(-1.0, min(1.0, s)),))
    return frames


def write(folder):
    os.makedirs(folder, exist_ok=True)
    for name, frames in (("hit", hit()), ("reloaded", reloaded())):
        with open(os.path.join(folder, name + ".wav"), "wb") as f:
            f.write(wav(1, RATE, frames))
