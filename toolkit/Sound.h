#pragma once
// Sound for the screens: the desktop's event-sound service on Linux
// (SoundLinux.cpp), the system's own player on Windows (SoundWindows.cpp).
#include <QString>

// Plays a wave file to its end and only then returns; nothing else runs
// meanwhile. A name without a directory is looked up in the current
// directory. When the file cannot be found or played, the desktop's default
// event sound plays in its place; when nothing can play, nothing is heard and
// nothing is reported. Only a copy that passed the wave check (WaveCheck.h)
// reaches the player. On Linux a sound server that stops playing is waited
// for only a few seconds past the sound's own length. Returns whether a sound played to
// its end.
bool PlaySound(const QString &fileName);
