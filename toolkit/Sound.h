// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound for the screens, through the desktop's event-sound service.
#include <QString>

#include <optional>

class QIODevice;

// Plays a wave file to its end and only then returns; nothing else runs
// meanwhile. A name without a directory is looked up as SoundFileCandidates
// says, and the first of those files that can be played plays. When none can,
// the desktop's default event sound plays in its place; when nothing can
// play, nothing is heard and nothing is reported. However the sound server
// behaves (stops playing, or takes the connection and never answers), the
// call returns at most a few seconds past the sound's own length, counted
// from the call. Returns whether a sound played to its end.
bool PlaySound(const QString &fileName);

// Reads a wave file from `in` and writes its whole frames to `out` as a 16-bit
// PCM wave file, which the sound library always reads. Returns the sound's
// length in seconds, or nothing when `in` cannot be read or holds no sound a
// pupil could hear: no frame at all, a rate outside 8,000-192,000 Hz, more
// than 8 channels, or samples that are neither PCM nor float.
std::optional<double> CopyPlayableWave(QIODevice &in, QIODevice &out);
