// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes, as a file in a results folder, to the record's
// reader: it must read them or refuse them, never crash, hang or leak. What
// it reads must come out of the writer and back unchanged, and go into the
// report's table, its pupil's answers and its CSV.
#include "app/record/Record.h"
#include "app/record/Report.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Attempt attempt;
    QString why;
    if (!ReadRecord(bytes, &attempt, &why)) {
        if (why.isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray written = RecordJson(attempt);
    Attempt again;
    if (!ReadRecord(written, &again, &why) || RecordJson(again) != written)
        std::abort();
    Report report;
    report.add(attempt);
    report.add(again);
    report.finish();
    if (report.rows.size() != 1 || report.rows[0].attempts.size() != 2)
        std::abort();
    for (int c = 0; c < report.columnCount(); ++c) {
        (void)report.text(0, c);
        (void)report.sortKey(0, c);
    }
    (void)report.answersText(0);
    (void)report.hardestLine();
    if (!ReportCsv(report).startsWith("\xEF\xBB\xBF"))
        std::abort();
    return 0;
}
