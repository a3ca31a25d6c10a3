// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where record files go: the results folder (local or a share that many
// machines write at once) and, when it cannot take a file, a queue folder of
// this user's on this machine, emptied into the results folder at the next
// start that reaches it. Each file is written under a temporary name and
// renamed into place, so a reader never sees half a record.
#include "app/record/Record.h"

#include <QString>

// A file name for an attempt, unique to it: its start to the millisecond, the
// machine, the class, the pupil and a random part. Those names are
// reduced to letters, digits and dashes, so that whatever they hold, the name
// stays one plain file name inside the folder.
QString RecordFileName(const Attempt &attempt);

// A name's part reduced to letters, digits and single dashes, at most 40 characters.
QString FileNamePart(const QString &text);

struct RecordPlace {
    QString results; // the results folder
    QString queue; // the local queue folder
};

// The queue folder of this user on this machine.
QString DefaultQueueFolder();

// Writes the record into the results folder, or into the queue with why the
// folder could not take it. Returns true when it reached the results folder.
bool SaveRecord(const RecordPlace &place, const QString &fileName, const Attempt &attempt);

// Moves every queued record into the results folder. Returns how many are
// still queued (the folder still cannot be written).
int DeliverQueued(const RecordPlace &place);

// Writes bytes under the name in the folder, whole or not at all; why on failure.
bool WriteWhole(const QString &folder, const QString &fileName, const QByteArray &bytes, QString *why);
