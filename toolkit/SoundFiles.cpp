// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/SoundFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QStringList SoundFileCandidates(const QString &fileName)
{
    if (QFileInfo(fileName).fileName() != fileName)
        return {fileName};
    // The build names the installed data folder, whose own name is the one
    // looked for under the desktop's data folders.
    const QString installed = QStringLiteral(WORD_GROUPS_DATA_DIR);
    const QString inDataFolder = QFileInfo(installed).fileName() + QLatin1Char('/') + fileName;
    QStringList files{QDir::current().filePath(fileName), QDir(QCoreApplication::applicationDirPath()).filePath(fileName)};
#ifdef Q_OS_WIN
    // Only the user's own data folder (AppData\Local): the one for all
    // programs, ProgramData, lets every user put files there.
    files.append(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(inDataFolder));
#else
    files += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, inDataFolder);
    files.append(QDir(installed).filePath(fileName));
#endif
    files.removeDuplicates();
    return files;
}

bool OpenSoundFile(const QString &path, QFile &file)
{
#ifdef Q_OS_WIN
    // The handle says what was opened: a disk file, not a pipe, a device or a
    // folder (which CreateFileW opens only when asked to).
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    const bool plain =
        GetFileType(handle) == FILE_TYPE_DISK && GetFileSizeEx(handle, &size) && size.QuadPart <= MaxSoundFileBytes;
    const int descriptor = plain ? _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY) : -1;
    if (descriptor < 0) {
        CloseHandle(handle);
        return false;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(descriptor);
        return false;
    }
    return true;
#else
    // Without O_NONBLOCK, opening a pipe waits for a writer, for good.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size > MaxSoundFileBytes
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
#endif
}
