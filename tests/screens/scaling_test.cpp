// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The screens on a desktop scaled by 2 (a 2048 x 1536 screen at twice the
// density): bounds, fonts and pictures all in logical pixels, so every screen
// keeps its proportions.
#include "tests/support/Harness.h"
#include "theory/Unit1.h"
#include "practice/Unit7.h"
#include "practice/Unit8.h"

#include <QFile>
#include <QTemporaryFile>

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }
    void cleanup() { closeAllScreens(); }

    void bandsAreLaidOutInLogicalPixels()
    {
        auto *menu = OpenScreen<TForm1>();
        auto *exercise = OpenScreen<TForm7>();
        QTRY_COMPARE(menu->frameGeometry(), QRect(0, 0, 1024, 390));
        QTRY_COMPARE(exercise->frameGeometry(), QRect(0, 390, 1024, 349));
        QCOMPARE(exercise->CheckBox1->geometry(), QRect(72, 96, 321, 25));
        QCOMPARE(exercise->CheckBox1->font().pixelSize(), 24);
        menu->Close();
    }

    // A picture is drawn at its size in logical pixels, each of its pixels
    // covering 2 x 2 device pixels, and cut to its control as at scale 1.
    void picturesAreScaledWithTheirScreen()
    {
        auto *exercise = OpenScreen<TForm8>();
        QVERIFY(QTest::qWaitForWindowExposed(exercise));
        TImage *image = exercise->Image2; // 160 x 288, its control 161 x 273
        const QImage shown = image->grab().toImage();
        QCOMPARE(shown.size(), QSize(322, 546));
        const QImage picture = image->Picture.image().convertToFormat(QImage::Format_RGB32);
        QImage down = shown.convertToFormat(QImage::Format_RGB32)
                          .scaled(161, 273, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        down.setDevicePixelRatio(1);
        QCOMPARE(down.copy(0, 0, 160, 273), picture.copy(0, 0, 160, 273));
        QCOMPARE(down.pixel(160, 100), QColor(Qt::white).rgb()); // the control's strip right of the picture
    }
};

int main(int argc, char *argv[])
{
    QTemporaryFile config(QDir::tempPath() + "/scaling-XXXXXX.json");
    if (!config.open())
        return 1;
    config.write(R"({ "synchronousWindowSystemEvents": true, "windowFrameMargins": false,
        "screens": [ { "name": "screen", "x": 0, "y": 0, "width": 2048, "height": 1536,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    TApplication app(argc, argv, ProgramTitle);
    Application->Initialize();
    ScalingTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "scaling_test.moc"
