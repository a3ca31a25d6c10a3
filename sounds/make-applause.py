#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes applause.wav: a class of pupils clapping for about three seconds.

Every pupil claps at a pace of their own; every clap is a short burst of
noise, coloured by the pupil's hands and dying away within a few hundredths
of a second. The pupils join in over the first half second and stop one by
one towards the end, and a little room echo ties the claps together. The
random choices are seeded, so the file comes out the same every time.

    /usr/bin/python3 sounds/make-applause.py    (writes sounds/applause.wav)
"""
import math
import os
import random
import struct
import wave

RATE = 22050
SECONDS = 3.0
PUPILS = 26
SEED = 2023

rng = random.Random(SEED)
length = int(RATE * SECONDS)
mix = [0.0] * length


def clap(centre, decay, loudness):
    """One clap: noise with a sharp attack and a quick decay, band-passed."""
    n = int(RATE * 0.07)
    # A two-pole band-pass around the clap's colour.
    w = 2 * math.pi * centre / RATE
    q = rng.uniform(0.9, 1.6)
    alpha = math.sin(w) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        envelope = min(1.0, t / 0.0008) * math.exp(-t / decay)
        x = rng.uniform(-1, 1) * envelope
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y * loudness)
    return out


for _ in range(PUPILS):
    pace = rng.uniform(0.2, 0.32)          # seconds between claps
    centre = rng.uniform(700, 2600)         # the colour of the pupil's hands
    decay = rng.uniform(0.005, 0.012)
    loudness = rng.uniform(0.4, 1.0)
    t = rng.uniform(0.0, 0.5)               # joining in
    stop = rng.uniform(2.1, SECONDS - 0.15)  # and stopping, one by one
    while t < stop:
        burst = clap(centre * rng.uniform(0.92, 1.08), decay, loudness * rng.uniform(0.7, 1.0))
        start = int(t * RATE)
        for i, v in enumerate(burst[: length - start]):
            mix[start + i] += v
        t += pace * rng.uniform(0.9, 1.1)

# A small room: four feedback echoes in parallel, lightly mixed in.
room = [0.0] * length
for delay_ms, gain in ((29.7, 0.55), (37.1, 0.5), (41.1, 0.45), (43.7, 0.4)):
    d = int(RATE * delay_ms / 1000)
    echo = [0.0] * length
    for i in range(length):
        echo[i] = mix[i] + (gain * echo[i - d] if i >= d else 0.0)
    for i in range(length):
        room[i] += echo[i] / 4

# A slight swell while everybody joins in, and a fade at the end.
samples = []
for i in range(length):
    t = i / RATE
    swell = 0.75 + 0.25 * min(1.0, t / 1.2)
    fade = min(1.0, (SECONDS - t) / 0.6)
    samples.append((0.8 * mix[i] + 0.35 * room[i]) * swell * fade)

peak = max(abs(v) for v in samples)
scale = 0.85 * 32767 / peak
path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "applause.wav")
with wave.open(path, "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(RATE)
    out.writeframes(b"".join(struct.pack("<h", round(v * scale)) for v in samples))
print(path)
