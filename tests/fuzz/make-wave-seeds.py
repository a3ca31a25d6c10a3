#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seeds of the sound fuzzers (wave-seeds/): short wave files of the
# shapes that once broke the sound call, beside odd ones that must play.
import math
import os
import struct

def wave(name, seconds=0.03, channels=1, rate=22050, bits=16, fmt=1, trailing=0):
    frames = int(seconds * rate)
    frame_bytes = channels * bits // 8
    samples = bytearray()
    for i in range(frames):
        level = 0.25 * math.sin(2 * math.pi * 440 * i / rate)
        for _ in range(channels):
            if fmt == 3:
                samples += struct.pack('<f', level)
            elif bits == 8:
                samples += struct.pack('<B', int(128 + 127 * level))
            elif bits == 24:
                samples += b'\0' + struct.pack('<h', int(32767 * level))
            else:
                samples += struct.pack('<h', int(32767 * level))
    samples += b'\x11' * trailing
    header = b'RIFF' + struct.pack('<I', 36 + len(samples)) + b'WAVEfmt ' \
        + struct.pack('<IHHIIHH', 16, fmt, channels, rate, rate * frame_bytes, frame_bytes, bits) \
        + b'data' + struct.pack('<I', len(samples))
    with open(os.path.join(os.path.dirname(__file__), 'wave-seeds', name), 'wb') as f:
        f.write(header + samples)

os.makedirs(os.path.join(os.path.dirname(__file__), 'wave-seeds'), exist_ok=True)
wave('stereo-partial-frame.wav', channels=2, trailing=2)  # aborted the program
wave('mono-1hz-97-bytes.wav', seconds=53, rate=1, bits=8)  # held it for minutes
wave('mono-1hz-stray-byte.wav', seconds=26, rate=1, trailing=1)
wave('float.wav', bits=32, fmt=3)
wave('24-bit.wav', bits=24)
wave('8-bit.wav', bits=8)
wave('7-channels.wav', channels=7, rate=8000)
wave('a-law.wav', bits=8, fmt=6)
