// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound for the screens: the desktop's event-sound service on Linux
// (SoundLinux.cpp), the system's own player on Windows (SoundWindows.cpp),
// each played on a thread of its own (Sound.cpp); the page's audio in a
// browser (SoundWeb.cpp), which has no threads and plays beside the event
// loop by itself.
#include <QString>

#include <functional>

class QObject;

// Plays a wave file to its end and returns at once; the event loop goes on
// meanwhile. Once the play is over, `ended` runs on the event loop of the
// calling thread with whether a sound played to its end, unless `context`
// has been destroyed by then. What plays is as PlaySoundToEnd says.
void PlaySound(const QString &fileName, QObject *context, std::function<void(bool played)> ended);

// Plays a wave file to its end and only then returns: for a thread of its
// own, never the event loop's (not in a browser). A name without a directory is looked up as
// SoundFileCandidates says, and the first of those files that can be played
// plays. When none can, the desktop's default event sound plays in its
// place; when nothing can play, nothing is heard and nothing is reported.
// Only a copy that passed the wave check (WaveCheck.h) reaches the player.
// On Linux, however the sound server behaves (stops playing, or takes the
// connection and never answers), the call returns at most a few seconds past
// the sound's own length, counted from the call. Returns whether a sound
// played to its end.
bool PlaySoundToEnd(const QString &fileName);
