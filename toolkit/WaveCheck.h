// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check a sound file passes before it is played.
#include <optional>

class QIODevice;

// Reads a wave file from `in` and writes its whole frames to `out` as a 16-bit
// PCM wave file, which the sound library always reads. Returns the sound's
// length in seconds, or nothing when `in` cannot be read or holds no sound a
// pupil could hear: no frame at all, a rate outside 8,000-192,000 Hz, more
// than 8 channels, or samples that are neither PCM nor float.
std::optional<double> CopyPlayableWave(QIODevice &in, QIODevice &out);
