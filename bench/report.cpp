// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's report over a folder of N records (a class's thirty pupils,
// many attempts each, sixteen exercises with their answers): from reading
// the folder to the report window's first frame on the X server.
//   bench-report N
#include "FirstFrame.h"

#include "app/record/Record.h"
#include "app/record/ReportWindow.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    QTemporaryDir folder;
    const QDateTime start = QDateTime::fromString(QStringLiteral("2027-01-11T09:00:00+03:00"), Qt::ISODate);
    for (int i = 0; i < count; ++i) {
        Attempt a;
        a.pupil = QStringLiteral("Ученик %1").arg(i % 30);
        a.schoolClass = QStringLiteral("5 %1").arg(QChar(u'А' + i % 3));
        a.machine = QStringLiteral("pc-%1").arg(i % 30);
        a.started = start.addSecs(i * 60);
        a.finished = a.started.addSecs(900);
        a.completed = i % 4 != 0;
        for (int e = 0; e < (a.completed ? 16 : i % 16); ++e) {
            ExerciseRecord x{QStringLiteral("TForm%1").arg(7 + e), (i + e) % 3, 20.0 + e, true, {}};
            for (int w = 0; w <= x.wrong; ++w)
                x.answers.append({QJsonObject{{"ticked", QJsonArray{"CheckBox1", "CheckBox3"}}}, w == x.wrong});
            a.exercises.append(x);
        }
        QFile file(folder.filePath(QStringLiteral("%1.json").arg(i, 4, 10, QChar('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(RecordJson(a)) < 0)
            return 1;
    }
    FirstFrames frames;
    const long long began = nowNs();
    ReportWindow window(ReadReport(folder.path()));
    window.show();
    const long long framed = frames.waitFor(&window);
    std::printf("report-records %d\nreport-ms %.1f\n", count, (framed - began) / 1e6);
    return 0;
}
