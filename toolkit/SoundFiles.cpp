// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/SoundFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QStringList SoundFileCandidates(const QString &fileName)
{
    if (QFileInfo(fileName).fileName() != fileName)
        return {fileName};
    // The build names the installed data folder, whose own name is the one
    // looked for under the desktop's data folders.
    const QString installed = QStringLiteral(WORD_GROUPS_DATA_DIR);
    QStringList files{QDir::current().filePath(fileName), QDir(QCoreApplication::applicationDirPath()).filePath(fileName)};
    files += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                       QFileInfo(installed).fileName() + QLatin1Char('/') + fileName);
    files.append(QDir(installed).filePath(fileName));
    files.removeDuplicates();
    return files;
}
