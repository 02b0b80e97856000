"""The game's sound effects, written as mono 16-bit WAV files at 22,050 Hz: every clip the
scenes and templates name but the music (music.py)."""

import math
import os
import random

from sounds import wav
from synth import (RATE, TWO_PI, bandpass, circular_lowpass, count, decay, frames, highpass, lowpass,
                   noise, normalized, place, scaled, sweep, times, tone)


def _decay(t, rate):
    return math.exp(-t * rate)


def hit():
    """0.35 s: a dull thump under a burst of noise and two ringing metal partials."""
    rng = random.Random(17)
    out = []
    for i in range(int(0.35 * RATE)):
        t = i / RATE
        thump = 0.6 * math.sin(2 * math.pi * (110 - 60 * t) * t) * _decay(t, 14)
        hiss = 0.45 * rng.uniform(-1, 1) * _decay(t, 40)
        ring = 0.22 * (math.sin(2 * math.pi * 930 * t) + 0.7 * math.sin(2 * math.pi * 1410 * t)) * _decay(t, 11)
        attack = min(1.0, t / 0.002)
        out.append(attack * (thump + hiss + ring))
    return out


def _click(t, at, pitch, strength, rng):
    if t < at:
        return 0.0
    d = t - at
    return strength * _decay(d, 180) * (0.6 * rng.uniform(-1, 1) + 0.4 * math.sin(2 * math.pi * pitch * d))


def reloaded():
    """0.3 s: the magazine's click, then the bolt's heavier double click."""
    rng = random.Random(29)
    return [_click(i / RATE, 0.0, 2600, 0.55, rng) + _click(i / RATE, 0.14, 1500, 0.75, rng) +
            _click(i / RATE, 0.17, 1900, 0.5, rng) for i in range(int(0.3 * RATE))]


def rotor():
    """1.2 s loop: six blade slaps (5 a second) of low, chopped noise over a thump, a turbine
    whine and a hum whose cycles fit the loop whole; the tails wrap round, so it joins seamlessly."""
    n = count(1.2)
    body = circular_lowpass(noise(n, 101), 500, passes=2)
    out = [0.0] * n
    slap = [math.exp(-i / RATE * 16) * (1 - math.exp(-i / RATE * 300)) for i in range(n // 6)]
    thump = times(tone([62] * len(slap)), decay(len(slap), 22, attack=0.004))
    for k in range(6):
        start = k * n // 6
        for i, e in enumerate(slap):
            j = (start + i) % n
            out[j] += body[j] * (3.2 * e) + 0.55 * thump[i]
    for i in range(n):
        t = i / RATE
        out[i] += (0.35 * body[i] + 0.16 * math.sin(TWO_PI * 45 * t) + 0.035 * math.sin(TWO_PI * 1650 * t) +
                   0.015 * math.sin(TWO_PI * 3300 * t))
    return normalized(out, 0.85)


def gun():
    """0.18 s: one round's sharp crack, its bang and a low punch (the gun fires them 10 a second)."""
    n = count(0.18)
    crack = times(highpass(noise(n, 201), 2500), decay(n, 70, attack=0.0005))
    bang = times(lowpass(noise(n, 202), 1800), decay(n, 28, attack=0.001))
    punch = times(tone(sweep(n, 140, 55)), decay(n, 30, attack=0.002))
    return normalized([0.7 * c + 0.9 * b + 0.8 * p for c, b, p in zip(crack, bang, punch)], 0.9)


def rocket():
    """1.0 s: an ignition pop, then a whoosh falling in pitch that fades as the rocket leaves."""
    n = count(1.0)
    pop = times(lowpass(noise(n, 301), 2500), decay(n, 45, attack=0.001))
    whoosh = bandpass(noise(n, 302), sweep(n, 3000, 500, curve=0.6), q=1.5)
    rumble = lowpass(noise(n, 303), 300, passes=2)
    out = []
    for i in range(n):
        t = i / RATE
        envelope = min(1.0, t / 0.05) * (1 - t) ** 1.5
        out.append(0.8 * pop[i] + envelope * (1.3 * whoosh[i] + 2.5 * rumble[i]))
    return normalized(out, 0.85)


def guided_launch():
    """1.5 s: the rail's clunk, a heavy ignition and a long roar under a rising whistle."""
    n = count(1.5)
    clunk = times(tone([180] * n, ((1, 1.0), (2.7, 0.4))), decay(n, 40, attack=0.001))
    roar = lowpass(noise(n, 401), 900, passes=2)
    hiss = highpass(noise(n, 402), 3000)
    whistle = tone(sweep(n, 700, 1500, curve=0.5))
    out = []
    for i in range(n):
        t = i / RATE
        lit = 0.0 if t < 0.08 else min(1.0, (t - 0.08) / 0.12) * (1 - (t - 0.08) / 1.42) ** 1.2
        out.append(0.7 * clunk[i] + lit * (2.8 * roar[i] + 0.25 * hiss[i] + 0.12 * whistle[i]))
    return normalized(out, 0.85)


def lock_tone():
    """0.45 s: three quick high beeps (a target locked)."""
    n = count(0.45)
    out = [0.0] * n
    beep = count(0.09)
    body = tone([1760] * beep, ((1, 1.0), (3, 0.25)))
    edge = count(0.008)
    shaped = [s * min(1.0, i / edge, (beep - 1 - i) / edge) for i, s in enumerate(body)]
    for k in range(3):
        place(out, k * count(0.15), shaped)
    return normalized(out, 0.6)


def explosion(seconds, body_cut, fall, boom_hz, seed, debris=0):
    """A crack, a rumbling body of low noise that falls at fall per second, a sub boom and, for
    big ones, debris clattering down in the tail."""
    n = count(seconds)
    crack = times(lowpass(noise(n, seed), 4000), decay(n, 35, attack=0.001))
    body = times(lowpass(noise(n, seed + 1), body_cut, passes=3), decay(n, fall, attack=0.006))
    boom = times(tone(sweep(n, boom_hz, boom_hz * 0.45, curve=0.4)), decay(n, fall * 1.6, attack=0.004))
    out = [0.5 * c + 6.0 * b + 0.9 * m for c, b, m in zip(crack, body, boom)]
    rng = random.Random(seed + 2)
    for _ in range(debris):
        at = count(rng.uniform(0.25, seconds * 0.7))
        length = count(0.05)
        place(out, at, times(bandpass(noise(length, rng.randrange(1 << 30)), rng.uniform(1500, 4000), q=4),
                             decay(length, 60)), gain=rng.uniform(0.15, 0.4))
    return normalized(out, 0.95)


def explosion_water():
    """1.6 s: a muffled underwater thump, the splash's spray swelling and falling, and bubbles."""
    n = count(1.6)
    thump = times(tone(sweep(n, 90, 40)), decay(n, 9, attack=0.004))
    spray = highpass(noise(n, 601), 1200)
    body = lowpass(noise(n, 602), 700, passes=2)
    out = []
    for i in range(n):
        t = i / RATE
        swell = min(1.0, t / 0.06) * math.exp(-t * 2.8)
        out.append(0.9 * thump[i] + swell * (0.45 * spray[i] + 3.0 * body[i]))
    rng = random.Random(603)
    for _ in range(14):
        length = count(0.06)
        f = rng.uniform(350, 900)
        bubble = times(tone(sweep(length, f, f * 1.6)), decay(length, 45, attack=0.004))
        place(out, count(rng.uniform(0.15, 1.2)), bubble, gain=rng.uniform(0.05, 0.15))
    return normalized(out, 0.9)


def reload():
    """0.45 s: the empty magazine's release click, its slide out and the new one's clack."""
    n = count(0.45)
    out = [0.0] * n
    click = count(0.03)
    place(out, 0, times(bandpass(noise(click, 701), 2400, q=5), decay(click, 160, attack=0.0005)), gain=1.2)
    slide = count(0.2)
    place(out, count(0.05), times(bandpass(noise(slide, 702), 1200, q=2),
                                  [math.sin(math.pi * i / slide) for i in range(slide)]), gain=0.35)
    clack = count(0.08)
    place(out, count(0.32), times(lowpass(noise(clack, 703), 2500), decay(clack, 70, attack=0.0005)), gain=1.0)
    return normalized(out, 0.8)


def empty():
    """0.08 s: the dry click of a trigger on an empty magazine."""
    n = count(0.08)
    return normalized(times(bandpass(noise(n, 801), 3000, q=6), decay(n, 120, attack=0.0003)), 0.6)


def click():
    """0.06 s: a soft button tick."""
    n = count(0.06)
    tick = times(tone([1500] * n), decay(n, 110, attack=0.0005))
    snap = times(highpass(noise(n, 901), 4000), decay(n, 400, attack=0.0002))
    return normalized([t + 0.4 * s for t, s in zip(tick, snap)], 0.5)


CLIPS = {
    "rotor": rotor,
    "gun": gun,
    "rocket": rocket,
    "guided_launch": guided_launch,
    "lock_tone": lock_tone,
    "explosion_small": lambda: explosion(1.0, 400, 5.0, 90, 501),
    "explosion": lambda: explosion(1.8, 300, 2.8, 70, 511, debris=4),
    "explosion_big": lambda: explosion(3.0, 220, 1.6, 55, 521, debris=12),
    "explosion_water": explosion_water,
    "hit": hit,
    "reload": reload,
    "reloaded": reloaded,
    "empty": empty,
    "click": click,
}


def write(folder):
    os.makedirs(folder, exist_ok=True)
    for name, make in CLIPS.items():
        with open(os.path.join(folder, name + ".wav"), "wb") as f:
            f.write(wav(1, RATE, frames(make())))
