"""Sound synthesis on plain lists of mono samples at RATE: noise, filters, oscillators,
envelopes and loop-safe mixing. Every random source takes a fixed seed, so the output is the
same every run."""

import math
import random

RATE = 22050
TWO_PI = 2 * math.pi


def count(seconds):
    return int(round(seconds * RATE))


def noise(n, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(n)]


def _alpha(cutoff):
    return 1 - math.exp(-TWO_PI * cutoff / RATE)


def lowpass(xs, cutoff, passes=1):
    """One-pole low-pass; each pass steepens it."""
    a = _alpha(cutoff)
    for _ in range(passes):
        y, out = 0.0, []
        for x in xs:
            y += a * (x - y)
            out.append(y)
        xs = out
    return xs


def circular_lowpass(xs, cutoff, passes=1):
    """Low-pass of a loop: the filter runs over it twice and keeps the second run, which
    starts where the end left off, so the result loops without a seam."""
    n = len(xs)
    return lowpass(xs + xs, cutoff, passes)[n:]


def highpass(xs, cutoff):
    low = lowpass(xs, cutoff)
    return [x - y for x, y in zip(xs, low)]


def bandpass(xs, centres, q=2.0):
    """State-variable band-pass whose centre frequency may change per sample (centres: a
    number or one frequency per sample)."""
    low = band = 0.0
    damp = 1 / q
    out = []
    for i, x in enumerate(xs):
        centre = centres if isinstance(centres, (int, float)) else centres[i]
        f = 2 * math.sin(math.pi * min(centre, RATE / 6) / RATE)
        low += f * band
        high = x - low - damp * band
        band += f * high
        out.append(band)
    return out


def sweep(n, start, end, curve=1.0):
    """n frequencies gliding from start to end."""
    return [start + (end - start) * (i / max(1, n - 1)) ** curve for i in range(n)]


def tone(freqs, partials=((1, 1.0),), phase=0.0):
    """A tone following one frequency per sample, as a sum of (harmonic, amplitude) partials."""
    out = []
    for f in freqs:
        phase += f / RATE
        out.append(sum(a * math.sin(TWO_PI * h * phase) for h, a in partials))
    return out


def decay(n, rate, attack=0.002):
    """An envelope rising over attack seconds, then falling as exp(-t * rate)."""
    return [min(1.0, (i / RATE) / attack) * math.exp(-rate * i / RATE) for i in range(n)]


def times(*tracks):
    return [math.prod(values) for values in zip(*tracks)]


def scaled(xs, gain):
    return [gain * x for x in xs]


def place(buffer, start, xs, gain=1.0, wrap=False):
    """Adds xs into buffer from sample start; with wrap, what runs past the end continues at
    the start (a loop's tails)."""
    n = len(buffer)
    for i, x in enumerate(xs):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buffer[j] += gain * x


def normalized(xs, peak):
    top = max(abs(x) for x in xs) or 1.0
    return [x * peak / top for x in xs]


def soft_clip(xs):
    return [math.tanh(x) for x in xs]


def frames(xs):
    """Mono samples as the one-channel frames sounds.wav takes."""
    return [(max(-1.0, min(1.0, x)),) for x in xs]
