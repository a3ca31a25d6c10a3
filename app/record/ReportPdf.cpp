// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The printable report: the table on A4 pages across, the wrong answers'
// cells shaded as in the window, the lines on the hardest exercises and on
// the files not read above it. Every text is drawn as plain text.
#include "app/record/Report.h"
#include "app/record/ReportColours.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

// Draws the report through one painter onto a PDF, moving down the page with a running height that
// two local helpers share: one writes wrapped paragraphs, the other a table line. The summary
// lines come first, then the heading and the pupils' rows, then the key to the exercise numbers.
// Either helper's text starts where the last one left that height, so the order of calls is the
// order on paper. The caller must pass a real string for the reason, which is set on failure
// alone.
bool WriteReportPdf(const Report &report, const QString &file, QString *why)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        *why = QStringLiteral("файл «%1» не записывается: %2").arg(file, out.errorString());
        return false;
    }
    // The writer borrows the file, so the file is declared first and outlives it.
    QPdfWriter pdf(&out);
    pdf.setTitle(QStringLiteral("Результаты: ") + report.folder);
    pdf.setCreator(QStringLiteral("Группы слов"));
    // Resolution and page layout come before the painter: the sizes read below are in these units,
    // 144 to the inch, inside the margins.
    pdf.setResolution(144);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                  QPageLayout::Millimeter));
    QPainter p(&pdf);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8);
    p.setFont(font);
    const QRect page(QPoint(0, 0), QSize(pdf.width(), pdf.height()));
    const int lineHeight = p.fontMetrics().height() + 6;

    // The fixed columns wide, each exercise's narrow; an exercise's heading
    // is its number alone, the key to the numbers under the table.
    const int columns = report.columnCount();
    // The fixed columns take 55% of the width and the exercises share the rest. On a page 1000
    // units wide they take 200+60+60+170+60 = 550, leaving 45 for each of ten exercises.
    QList<int> widths = {int(page.width() * 0.20), int(page.width() * 0.06), int(page.width() * 0.06),
                         int(page.width() * 0.17), int(page.width() * 0.06)};
    int used = 0;
    for (int w : widths)
        used += w;
    const int exerciseWidth = report.exercises.isEmpty() ? 0 : (page.width() - used) / int(report.exercises.size());
    while (widths.size() < columns)
        widths << exerciseWidth;

    int y = 0;
    auto paragraph = [&](const QString &text, bool bold = false) {
        QFont f = font;
        f.setBold(bold);
        p.setFont(f);
        // Measured in the font it will be drawn in, as bold text may wrap into more lines.
        const QRect box = p.boundingRect(QRect(0, y, page.width(), page.height()), Qt::TextWordWrap, text);
        if (y + box.height() > page.height()) {
            pdf.newPage();
            y = 0;
        }
        p.drawText(QRect(0, y, page.width(), box.height()), Qt::TextWordWrap, text);
        y += box.height() + lineHeight / 2;
        // The table's cells rely on the normal font, from which the line height was taken.
        p.setFont(font);
    };
    // A negative row draws the heading; others index the report's rows.
    auto cells = [&](int row) {
        int x = 0;
        for (int c = 0; c < columns; ++c) {
            const QRect cell(x, y, widths[c], lineHeight);
            QString text;
            if (row < 0)
                text = c < Report::FixedColumns ? report.header()[c] : QString::number(c - Report::FixedColumns + 1);
            else
                text = report.text(row, c);
            // Filled before the frame and text, which it would otherwise cover. A count of 0 is
            // shaded too; -1 stays blank paper.
            if (row >= 0 && c >= Report::FixedColumns && report.wrongAt(row, c) >= 0)
                p.fillRect(cell, WrongCountColour(report.wrongAt(row, c)));
            p.drawRect(cell);
            p.drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignVCenter | (c < 2 || c == 3 ? Qt::AlignLeft : Qt::AlignHCenter),
                       p.fontMetrics().elidedText(text, Qt::ElideRight, cell.width() - 8));
            x += widths[c];
        }
        y += lineHeight;
    };

    paragraph(QStringLiteral("Результаты класса: ") + report.folder, true);
    if (!report.folderError.isEmpty())
        paragraph(report.folderError);
    paragraph(report.hardestLine());
    if (!report.lateLine().isEmpty())
        paragraph(report.lateLine());
    if (!report.rejected.isEmpty())
        paragraph(report.rejectedLine());
    cells(-1);
    for (int row = 0; row < report.rows.size(); ++row) {
        // A row is not split: if it would cross the bottom edge, it starts a new page under a
        // repeated heading.
        if (y + lineHeight > page.height()) {
            pdf.newPage();
            y = 0;
            cells(-1);
        }
        cells(row);
    }
    y += lineHeight / 2;
    QStringList key;
    for (int i = 0; i < report.exercises.size(); ++i)
        key << report.exerciseTitle(i);
    paragraph(QStringLiteral("Упражнения: ") + key.join(QStringLiteral(", ")) +
              QStringLiteral(". В клетках: число неверных ответов до верного; пустая клетка — упражнение не начато."));
    // Ending the painter completes the PDF, so it must come before the flush that shows whether
    // the file took it all.
    if (!p.end() || !out.flush()) {
        *why = QStringLiteral("файл «%1» не записан").arg(file);
        return false;
    }
    return true;
}
