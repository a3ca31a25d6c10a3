// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/record/RecordFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

QString FileNamePart(const QString &text)
{
    QString part;
    for (const QChar c : text) {
        if (part.size() >= 40)
            break;
        if (c.isLetterOrNumber())
            part += c;
        else if (!part.isEmpty() && !part.endsWith('-'))
            part += '-';
    }
    while (part.endsWith('-'))
        part.chop(1);
    return part.isEmpty() ? QStringLiteral("x") : part;
}

QString RecordFileName(const Attempt &a)
{
    // The time first, so that a folder listing is in the order of the
    // attempts; the random part tells two attempts of one moment apart.
    const QString time = a.started.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString random = QString::number(QRandomGenerator::global()->generate(), 36);
    return QStringLiteral("%1_%2_%3_%4_%5.json")
        .arg(time, FileNamePart(a.machine), FileNamePart(a.schoolClass), FileNamePart(a.pupil), random);
}

QString DefaultQueueFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/word-groups/queue");
}

bool WriteWhole(const QString &folder, const QString &fileName, const QByteArray &bytes, QString *why)
{
    // A folder that is not there is not made: a share not mounted would leave
    // its mount point, and the record would stay on this machine unseen.
    if (!QFileInfo(folder).isDir()) {
        *why = QStringLiteral("папка «%1» не найдена").arg(folder);
        return false;
    }
    // On Windows a file cannot be replaced while a reader (the teacher's
    // report) has it open: a few tries there, a moment apart.
#ifdef Q_OS_WIN
    const int tries = 5;
#else
    const int tries = 1;
#endif
    for (int attempt = 1;; ++attempt) {
        QSaveFile file(QDir(folder).filePath(fileName));
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            return true;
        if (attempt == tries) {
            *why = QStringLiteral("запись в папку «%1» не удалась: %2").arg(folder, file.errorString());
            return false;
        }
        QThread::msleep(20 * attempt);
    }
}

bool SaveRecord(const RecordPlace &place, const QString &fileName, const Attempt &attempt)
{
    QString why;
    if (WriteWhole(place.results, fileName, RecordJson(attempt), &why)) {
        // An older copy of this attempt, queued while the folder was away,
        // is now out of date.
        QFile::remove(QDir(place.queue).filePath(fileName));
        return true;
    }
    Attempt queued = attempt;
    queued.queued = why;
    QDir().mkpath(place.queue);
    QString lost;
    if (!WriteWhole(place.queue, fileName, RecordJson(queued), &lost))
        qWarning("The record could not be kept: %s; %s", qPrintable(why), qPrintable(lost));
    return false;
}

int DeliverQueued(const RecordPlace &place)
{
    const QDir queue(place.queue);
    int left = 0;
    for (const QString &name : queue.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(queue.filePath(name));
        QString why;
        // The queued copy is the newest of its attempt: a later write that
        // reached the folder removed it.
        if (file.open(QIODevice::ReadOnly) && WriteWhole(place.results, name, file.readAll(), &why)) {
            file.close();
            file.remove();
        } else {
            ++left;
        }
    }
    return left;
}
