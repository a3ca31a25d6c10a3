// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Every label of every screen sizes itself to its text, one line in its font:
// a wrong text, font, size or style shows in its width. And every glyph of it
// shows whole: none cut by its window's edges, none under a line or a picture.
#include "tests/support/Harness.h"

#include <QPainter>

namespace {

// The design widths of every screen's labels, Label1 first; 0 for a label
// without a text (such as the crossword's answers), which is not sized to one.
const QList<QPair<int, QList<int>>> DesignWidths = {
    {1, {843, 128, 140, 137, 139, 557}},
    {2, {212, 499, 840, 158, 110, 616, 404, 104, 710, 820, 0, 219, 575}},
    {3, {558, 128, 147, 138, 332, 335, 299, 163, 292, 388, 345, 271, 231, 61, 261, 277}},
    {4, {230, 676, 137, 81, 625, 333, 113, 978, 698}},
    {5, {242, 655, 97, 118, 533, 272, 110, 203, 110, 256}},
    {6, {229, 114, 612, 244, 110, 438, 345, 325}},
    {7, {532, 411, 241}},
    {8, {630}},
    {9, {309, 288, 303, 207, 203, 276, 246}},
    {10, {446, 440, 162, 74, 177, 69, 170, 81, 176, 73, 146, 64, 161, 69, 202, 63, 148, 68, 123, 68, 134, 68}},
    {11, {309, 273, 293}},
    {12, {309, 137, 172, 204, 240, 144, 235, 134}},
    {13, {457, 110}},
    {14, {408, 87, 313, 411, 139, 177, 160, 135, 147}},
    {15, {188, 57, 330, 210, 51, 101, 172, 58, 76, 63, 452, 100, 42, 332}},
    {16, {526, 363}},
    {17, {348}},
    {18, {461, 81, 81, 81, 69, 99, 117}},
    {19, {869, 745, 128, 99, 0, 0, 108, 0, 0, 0, 0, 67, 96, 160, 110, 64, 0}},
    {20, {314}},
    {21, {285, 32, 85, 102, 426, 408, 175, 141, 14, 127, 127, 138, 309, 166, 154, 191, 136, 214, 133, 179, 177}},
    {22, {605, 277, 132, 109, 109, 107, 161, 103, 370}},
    {23, {206, 777, 657}},
};

// Liberation Serif stands in for Times New Roman here: its lines measure up to
// 2% wider than the design's.
int tolerance(int width)
{
    return qMax(2, width / 50);
}

// Short lines that measure 3 or 4 pixels unlike the design in our fonts
// (each still clear of its neighbours), with the width they measure here.
const QMap<QString, int> KnownDifferences = {
    {"TForm10.Label4", 77}, // design 74: "к рынку,"
    {"TForm10.Label6", 72}, // design 69: "крынку."
    {"TForm10.Label21", 131}, // design 134: "Но и им за всё "
    {"TForm19.Label3", 132}, // design 128: "таких слов:"
    {"TForm19.Label12", 70}, // design 67: "3. буря:"
};

// The pixels a label's text inks, in its window's client coordinates at the
// scale given (device pixels): the text drawn alone where the label draws it
// (its contents, its alignment), uncut by the label's bounds.
QList<QPoint> inkOf(const TLabel *label, int scale = 1)
{
    const int margin = label->height();
    QImage canvas((label->size() + QSize(2 * margin, 2 * margin)) * scale, QImage::Format_ARGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    const QRect contents = label->contentsRect().translated(margin, margin);
    painter.drawText(contents, int(label->alignment()) | Qt::TextDontClip, label->text());
    painter.end();
    QList<QPoint> ink;
    const QPoint origin = (label->pos() - QPoint(margin, margin)) * scale;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) > 0)
                ink.append(origin + QPoint(x, y));
    return ink;
}

// Each label with a text, by screen and name.
void addLabelRows()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("name");
    for (const auto &[screen, widths] : DesignWidths)
        for (int i = 0; i < widths.size(); ++i)
            if (widths[i] != 0)
                QTest::newRow(qPrintable(QStringLiteral("TForm%1.Label%2").arg(screen).arg(i + 1)))
                    << screen << QStringLiteral("Label%1").arg(i + 1);
}

const TLabel *labelOf(int screen, const QString &name)
{
    TForm *form = OpenScreenNumber(screen);
    return form ? form->findChild<TLabel *>(name) : nullptr;
}

QString where(QPoint pixel)
{
    return QStringLiteral("ink at %1, %2").arg(pixel.x()).arg(pixel.y());
}

} // namespace

class LabelWidthTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { CreateStartupForms(); }

    void cleanup() { closeAllScreens(); }

    void labelsMeasureAsDesigned_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        for (const auto &[screen, widths] : DesignWidths)
            for (int i = 0; i < widths.size(); ++i) {
                if (widths[i] == 0)
                    continue;
                const QString name = QStringLiteral("Label%1").arg(i + 1);
                const QString tag = QStringLiteral("TForm%1.%2").arg(screen).arg(name);
                QTest::newRow(qPrintable(tag)) << screen << name << KnownDifferences.value(tag, widths[i]);
            }
    }

    void labelsMeasureAsDesigned()
    {
        QFETCH(int, screen);
        QFETCH(QString, name);
        QFETCH(int, width);
        TForm *form = OpenScreenNumber(screen);
        QVERIFY(form);
        const TLabel *label = form->findChild<TLabel *>(name);
        QVERIFY2(label, "no such label");
        QVERIFY2(qAbs(label->width() - width) <= tolerance(width), qPrintable(QString::number(label->width())));
    }

    // No glyph is cut by the window, at scale 1 and 2: a label at the top
    // edge would lose the breve of "й" (and one that touches the edge looks
    // cut), one at the left edge the first stroke of its letter.
    void inkInsideItsWindow_data() { addLabelRows(); }

    void inkInsideItsWindow()
    {
        QFETCH(int, screen);
        QFETCH(QString, name);
        const TLabel *label = labelOf(screen, name);
        QVERIFY2(label, "no such label");
        for (int scale : {1, 2}) {
            const QRect client = QRect(QPoint(0, 0), label->parentWidget()->size() * scale).adjusted(0, 1, 0, 0);
            for (QPoint pixel : inkOf(label, scale))
                QVERIFY2(client.contains(pixel),
                         qPrintable(where(pixel) + QStringLiteral(" at scale %1").arg(scale)));
        }
    }

    // The labels of one line (one top) stand apart: each ends before the
    // next begins, so that the blank a word ends with shows ("невыразимые, "
    // before "невыразительные").
    void labelsOfALineStandApart()
    {
        for (const auto &[screen, widths] : DesignWidths) {
            TForm *form = OpenScreenNumber(screen);
            const QList<TLabel *> labels = form->findChildren<TLabel *>();
            for (const TLabel *a : labels)
                for (const TLabel *b : labels)
                    if (a != b && a->y() == b->y() && a->x() <= b->x() && !a->Caption().isEmpty())
                        QVERIFY2(a->geometry().right() < b->x(),
                                 qPrintable(QStringLiteral("TForm%1: %2 ends at %3, %4 begins at %5")
                                                .arg(screen)
                                                .arg(a->objectName())
                                                .arg(a->x() + a->width())
                                                .arg(b->objectName())
                                                .arg(b->x())));
            form->Close();
        }
    }

    // No line or picture lies over a label's text, nor the text over a picture.
    void noPictureOverInk_data() { addLabelRows(); }

    void noPictureOverInk()
    {
        QFETCH(int, screen);
        QFETCH(QString, name);
        const TLabel *label = labelOf(screen, name);
        QVERIFY2(label, "no such label");
        const QList<QPoint> ink = inkOf(label);
        for (const TImage *image : label->parentWidget()->findChildren<TImage *>()) {
            const QRect drawn = QRect(image->pos(), image->Picture.image().size()) & image->geometry();
            for (QPoint pixel : ink)
                QVERIFY2(!drawn.contains(pixel) || !label->geometry().contains(pixel),
                         qPrintable(where(pixel) + " under " + image->objectName()));
        }
    }

    // The table has every label of every screen, and a width for just those with a text.
    void everyLabelIsInTheTable()
    {
        QCOMPARE(DesignWidths.size(), ScreenCount);
        for (const auto &[screen, widths] : DesignWidths) {
            TForm *form = OpenScreenNumber(screen);
            const QList<TLabel *> labels = form->findChildren<TLabel *>();
            QCOMPARE(labels.size(), widths.size());
            for (TLabel *label : labels) {
                const int number = label->objectName().mid(QStringLiteral("Label").size()).toInt();
                QVERIFY2(number >= 1 && number <= widths.size(), qPrintable(label->objectName()));
                QVERIFY2((widths[number - 1] != 0) == !label->Caption().isEmpty(),
                         qPrintable(QStringLiteral("TForm%1.%2").arg(screen).arg(label->objectName())));
            }
        }
    }
};

WORD_GROUPS_TEST_MAIN(LabelWidthTest)
#include "label_width_test.moc"
