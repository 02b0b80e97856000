"""The two music loops, written as Ogg Vorbis (oggenc): "music_menu", a calm minor-key pad
with a plucked arpeggio (about 30 s), and "music_mission", a driving bass, drums and a lead
(about 29 s). Notes that ring past a loop's end wrap round to its start, so each loop joins
without a seam."""

import math
import os
import random

from sounds import ogg, wav
from synth import RATE, TWO_PI, frames, highpass, lowpass, noise, normalized, place, soft_clip

# A4 = 440 Hz; notes as semitones from A4.
A, B, C, D, E, F, G = 0, 2, -9, -7, -5, -4, -2


def hz(semitone):
    return 440.0 * 2 ** (semitone / 12)


def _table(harmonics):
    size = 2048
    return [sum(math.sin(TWO_PI * h * i / size) / h ** 1.2 for h in range(1, harmonics + 1)) for i in range(size)]


SAW = _table(10)
SQUARE = [sum(math.sin(TWO_PI * h * i / 2048) / h for h in range(1, 12, 2)) for i in range(2048)]


def _osc(table, freq, n, detune=0.0, vibrato=0.0):
    size, phase, out = len(table), 0.0, []
    step = freq * (1 + detune) * size / RATE
    for i in range(n):
        wobble = 1 + vibrato * math.sin(TWO_PI * 5.5 * i / RATE)
        phase = (phase + step * wobble) % size
        out.append(table[int(phase)])
    return out


def _adsr(n, attack, release, sustain=1.0, fall=0.0):
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = []
    for i in range(n):
        level = min(1.0, i / a) * (sustain + (1 - sustain) * math.exp(-fall * i / RATE))
        out.append(level * min(1.0, (n - i) / r))
    return out


def pad(semitone, seconds):
    n = int(seconds * RATE)
    voices = [_osc(SAW, hz(semitone), n, d) for d in (-0.004, 0.0, 0.005)]
    env = _adsr(n, 0.6, 0.8)
    return lowpass([e * sum(v) / 3 for e, *v in zip(env, *voices)], 1200, passes=2)


def pluck(semitone, seconds, seed):
    """A plucked string (Karplus-Strong)."""
    rng = random.Random(seed)
    period = max(2, int(round(RATE / hz(semitone))))
    ring = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(int(seconds * RATE)):
        j = i % period
        s = ring[j]
        ring[j] = 0.497 * (s + ring[(j + 1) % period])
        out.append(s)
    return [s * e for s, e in zip(out, _adsr(len(out), 0.002, 0.05))]


def bass(semitone, seconds):
    n = int(seconds * RATE)
    body = _osc(SAW, hz(semitone), n)
    return lowpass([s * e for s, e in zip(body, _adsr(n, 0.005, 0.03, sustain=0.5, fall=8))], 700, passes=2)


def lead(semitone, seconds):
    n = int(seconds * RATE)
    body = _osc(SQUARE, hz(semitone), n, vibrato=0.004)
    return lowpass([s * e for s, e in zip(body, _adsr(n, 0.02, 0.08, sustain=0.7, fall=3))], 2500)


def kick(seed=0):
    n = int(0.3 * RATE)
    phase, out = 0.0, []
    for i in range(n):
        t = i / RATE
        phase += (45 + 95 * math.exp(-t * 30)) / RATE
        out.append(math.sin(TWO_PI * phase) * math.exp(-t * 11) * min(1.0, t / 0.002))
    return out


def snare(seed):
    n = int(0.2 * RATE)
    hiss = lowpass(highpass(noise(n, seed), 1200), 6000)
    return [(0.8 * h + 0.5 * math.sin(TWO_PI * 185 * i / RATE)) * math.exp(-i / RATE * 22)
            for i, h in enumerate(hiss)]


def hat(seed):
    n = int(0.05 * RATE)
    return [h * math.exp(-i / RATE * 90) for i, h in enumerate(highpass(noise(n, seed), 6000))]


def _chord(root, minor=True):
    return [root, root + (3 if minor else 4), root + 7]


def menu():
    """12 bars at 96 beats a minute: Am F C G three times; pad chords, an arpeggio, a soft
    kick on beats 1 and 3 from the second round, a melody in the third."""
    beat = 13800
    out = [0.0] * (beat * 48)
    progression = [(A - 12, True), (F - 12, False), (C, False), (G - 12, False)] * 3
    melody = [E + 12, D + 12, C + 12, B, C + 12, A, G, E, F, A, C + 12, B, D + 12, C + 12, B, G]
    for bar, (root, minor) in enumerate(progression):
        start = bar * 4 * beat
        for note in _chord(root, minor):
            place(out, start, pad(note, 4.4 * beat / RATE), gain=0.16, wrap=True)
        arpeggio = _chord(root + 12, minor) + [root + 24]
        for step in range(8):
            place(out, start + step * beat // 2, pluck(arpeggio[[0, 1, 2, 3, 2, 1, 0, 1][step]], 0.9, bar * 8 + step),
                  gain=0.22, wrap=True)
        if bar >= 4:
            for b in (0, 2):
                place(out, start + b * beat, kick(), gain=0.35, wrap=True)
        if bar >= 8:
            for k in range(4):
                place(out, start + k * beat, lead(melody[(bar - 8) * 4 + k], 0.95 * beat / RATE), gain=0.1, wrap=True)
    return out


def mission():
    """16 bars of 10,000-sample beats (about 132 a minute): Dm Bb C A four times; eighth-note
    bass, kick, snare on 2 and 4, eighth hats, a power pad and a lead in bars 5-8 and 13-16."""
    beat = 10000
    out = [0.0] * (beat * 64)
    progression = [(D - 12, True), (-23, False), (C - 12, False), (A - 24, False)] * 4
    riff = [5, 8, 12, 8, 5, 8, 13, 8, 7, 10, 15, 10, 7, 12, 16, 7]  # D5 F5 A5 ... E5 A5 C#6 E5
    for bar, (root, minor) in enumerate(progression):
        start = bar * 4 * beat
        for note in (root, root + 7, root + 12):
            place(out, start, pad(note, 4.2 * beat / RATE), gain=0.09, wrap=True)
        for step in range(8):
            octave = 12 if step % 2 else 0
            place(out, start + step * beat // 2, bass(root - 12 + octave, 0.45 * beat / RATE), gain=0.5, wrap=True)
            place(out, start + step * beat // 2, hat(1000 + bar * 8 + step), gain=0.12 if step % 2 else 0.07, wrap=True)
        for b in range(4):
            place(out, start + b * beat, kick(), gain=0.55, wrap=True)
            if b % 2:
                place(out, start + b * beat, snare(2000 + bar * 4 + b), gain=0.35, wrap=True)
        if bar % 8 >= 4:
            notes = riff[(bar % 4) * 4:(bar % 4) * 4 + 4]
            for k, note in enumerate(notes):
                place(out, start + k * beat, lead(note, 0.9 * beat / RATE), gain=0.12, wrap=True)
    return out


MUSIC = {"music_menu": menu, "music_mission": mission}


def write(folder):
    os.makedirs(folder, exist_ok=True)
    for name, make in MUSIC.items():
        samples = soft_clip(normalized(make(), 1.2))  # loud, its few peaks rounded off
        ogg(os.path.join(folder, name + ".ogg"), wav(1, RATE, frames(samples)), quality=2)
