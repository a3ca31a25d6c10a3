#pragma once
// Sound for the screens, through the desktop's event-sound service.
#include <QString>

// Plays a wave file to its end and only then returns; nothing else runs
// meanwhile. A name without a directory is looked up in the current
// directory. When the file cannot be found or played, the desktop's default
// event sound plays in its place; when nothing can play, nothing is heard and
// nothing is reported. Returns whether a sound played.
bool PlaySound(const QString &fileName);
