// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The screens under the desktop's colour scheme, as a school desktop sets it
// through the qt6ct platform theme (QT_QPA_PLATFORMTHEME=qt6ct): the scheme
// file comes from THEME_SCHEME, none for an ordinary light desktop; or through
// GTK's (QT_QPA_PLATFORMTHEME=gtk3) with a dark GTK_THEME. Every
// caption, tick, radio dot and focus rectangle stands at 4.5:1 or more
// against what is behind it, measured on the pixels the screens draw.
#include "tests/support/Harness.h"
#include "theory/Unit1.h"
#include "practice/Unit7.h"
#include "practice/Unit9.h"

#include <QIcon>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include <cmath>

namespace {

double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the area have: the background of what is drawn on it.
QRgb background(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best)
            best = it.value(), most = it.key();
    return most;
}

// The strongest contrast of a pixel of the area against the colour.
double strongest(const QImage &image, const QRect &area, QRgb against)
{
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrast(image.pixel(x, y), against));
    return best;
}

// A control as its window draws it, with what shows behind it.
QImage shot(QWidget *w)
{
    QWidget *window = w->window();
    const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
    return window->grab(at).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ThemesTest : public QObject {
    Q_OBJECT
    TForm1 *menu = nullptr;

    // A control's picture with the state given and without it: its indicator
    // (box or dot) must differ, and the mark stand out of the empty fill.
    static void checkMark(QAbstractButton *box, QStyle::SubElement indicatorRect)
    {
        box->setChecked(false);
        const QImage empty = shot(box);
        box->setChecked(true);
        const QImage marked = shot(box);
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(indicatorRect, &option, box).adjusted(2, 2, -2, -2);
        QVERIFY(!indicator.isEmpty());
        QVERIFY2(empty.copy(indicator) != marked.copy(indicator), "a marked box looks like an empty one");
        const QRgb fill = background(empty, indicator);
        const double mark = strongest(marked, indicator, fill);
        QVERIFY2(mark >= 4.5, qPrintable(QStringLiteral("the mark stands at %1:1").arg(mark, 0, 'f', 2)));
    }

    // A focused control against itself unfocused: the pixels that changed
    // where only the background or a faint border was (not the text) are the
    // focus rectangle's, seen against the background.
    static void checkFocus(QWidget *control)
    {
        QWidget *window = control->window();
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        window->setAttribute(Qt::WA_KeyboardFocusChange); // as after Tab: the focus is shown
        control->clearFocus();
        const QImage plain = shot(control);
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        const QImage focused = shot(control);
        const QRgb behind = background(plain, plain.rect());
        double best = 1;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (focused.pixel(x, y) != plain.pixel(x, y) && contrast(plain.pixel(x, y), behind) < 2)
                    best = std::max(best, contrast(focused.pixel(x, y), behind));
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("the focus rectangle stands at %1:1").arg(best, 0, 'f', 2)));
    }

private slots:
    void initTestCase()
    {
        menu = startProgram<TForm1>();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        qInfo("scheme: %s, GTK theme: %s", qEnvironmentVariableIsSet("THEME_SCHEME") ? qgetenv("THEME_SCHEME").constData() : "none",
              qEnvironmentVariableIsSet("GTK_THEME") ? qgetenv("GTK_THEME").constData() : "none");
    }

    void cleanup() { closeAllScreens(); }

    void buttonCaptionsStandOut_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("button");
        QTest::newRow("Практика") << 1 << "BitBtn1";
        QTest::newRow("Выход") << 1 << "BitBtn2";
        QTest::newRow("Я ответил/а") << 7 << "BitBtn1";
    }

    void buttonCaptionsStandOut()
    {
        QFETCH(int, screen);
        QFETCH(QString, button);
        TForm *form = screen == 1 ? menu : OpenScreenNumber(screen);
        auto *b = control<QWidget>(form, qPrintable(button));
        b->clearFocus();
        const QImage image = shot(b);
        // Right of the glyph, inside the border: the caption on the button's face.
        const QRect caption(b->width() * 35 / 100, 4, b->width() * 65 / 100 - 6, b->height() - 8);
        const QRgb face = background(image, caption);
        const double text = strongest(image, caption, face);
        QVERIFY2(text >= 4.5, qPrintable(QStringLiteral("the caption stands at %1:1").arg(text, 0, 'f', 2)));
    }

    void ticksAndDotsStandOut()
    {
        auto *ticks = OpenScreen<TForm7>();
        checkMark(ticks->CheckBox1, QStyle::SE_CheckBoxIndicator);
        auto *choice = OpenScreen<TForm9>();
        checkMark(choice->RadioButton1, QStyle::SE_RadioButtonIndicator);
    }

    void focusRectanglesStandOut()
    {
        checkFocus(menu->BitBtn1);
        checkFocus(OpenScreen<TForm7>()->CheckBox1);
    }
};

int main(int argc, char *argv[])
{
    // The desktop's scheme through qt6ct's own settings, in a folder of the test's own.
    QTemporaryDir config;
    const QByteArray scheme = qgetenv("THEME_SCHEME");
    if (!scheme.isEmpty()) {
        QDir(config.path()).mkpath("qt6ct");
        QFile settings(config.filePath("qt6ct/qt6ct.conf"));
        if (!settings.open(QIODevice::WriteOnly))
            qFatal("cannot write the qt6ct settings");
        settings.write("[Appearance]\ncustom_palette=true\ncolor_scheme_path=" + scheme + "\n");
        settings.close();
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    }
    TApplication app(argc, argv, ProgramTitle);
    // A GTK theme that did not take effect would test the plain desktop again:
    // GTK's platform theme names GTK's icon theme, and a dark one gives a dark palette.
    const QByteArray gtk = qgetenv("GTK_THEME");
    if (!gtk.isEmpty() && QIcon::themeName() == QLatin1String("hicolor"))
        qFatal("the gtk3 platform theme is not in use");
    if (gtk.endsWith(":dark") && app.palette().color(QPalette::Window).lightness() >= 128)
        qFatal("the GTK theme %s gives no dark palette", gtk.constData());
    Application->Initialize();
    ThemesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "themes_test.moc"
