// Sound on Windows: the system's own player (winmm's PlaySound), which
// plays a file synchronously and, when it cannot, the system's default sound.
#include "toolkit/Sound.h"
#include "toolkit/WaveCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <windows.h>

#include <mmsystem.h>
// The system names its own call PlaySound too, a macro for PlaySoundW.
#undef PlaySound

bool PlaySound(const QString &fileName)
{
    // The player gets a checked copy of the file, never the file itself, as
    // on Linux; the copy lies in the user's own temporary folder. Only a
    // plain file is opened: a device of that name could block the reader.
    QTemporaryFile copy;
    bool checked = false;
    if (QFileInfo(fileName).isFile()) {
        QFile file(fileName);
        checked = file.open(QIODevice::ReadOnly) && copy.open() && CopyPlayableWave(file, copy) && copy.flush();
    }
    if (checked) {
        const std::wstring path = QDir::toNativeSeparators(QFileInfo(copy.fileName()).absoluteFilePath()).toStdWString();
        if (::PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_SYNC))
            return true;
    }
    // No device, or a file that is missing or fails the check: the system's
    // default sound in its place.
    return ::PlaySoundW(reinterpret_cast<LPCWSTR>(SND_ALIAS_SYSTEMDEFAULT), nullptr, SND_ALIAS_ID | SND_SYNC);
}
