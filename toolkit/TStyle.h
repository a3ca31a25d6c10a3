// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look of every control: Fusion, handed one shared palette per look.
#include <QByteArray>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>
#include <QString>
#include <QStringList>

#include <thread>
#include <utility>

// The installed family a design's font name is drawn in, and whether that
// family has the Cyrillic letters.
struct TFontFamily {
    QString Family;
    bool Cyrillic = false; // every text is Russian
};

// The name itself where a family of that name is installed, else the family
// the system's font set-up puts in its place. Looked up once per name: asking
// for a family that is not installed makes Qt look for stand-ins again for
// every sort of font.
const TFontFamily &InstalledFamily(const QString &name);

// Reads the system's font set-up on a thread of its own from its creation
// until Wait(): made just before the application object, the reading
// overlaps the connection to the display, and the first text finds it done.
// The stand-ins for the families named are looked up on the same thread,
// for InstalledFamily() to find.
class TFontSetUp {
public:
    explicit TFontSetUp(QStringList families = {});
    ~TFontSetUp() { Wait(); }
    void Wait();

private:
    std::thread Reading;
    QList<std::pair<QString, QString>> StandIns; // the thread's until it is joined
};

// Fusion caches what it draws under keys that include the palette's
// cacheKey(), which Qt makes different for every widget: so no drawing was
// ever shared between controls, and the cache's keys piled up as screens
// came and went. This style gives Fusion one palette object for each set of
// colours, so that controls that look alike share what is cached, and the
// number of keys stays that of the looks in use.
class TStyle : public QProxyStyle {
public:
    TStyle();

    // Fusion's light colours, whatever the platform theme's are: Fusion takes
    // the theme's palette for its standard one, and GTK's dark theme gives it
    // dark grey faces and box fills.
    QPalette standardPalette() const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    // The shared palettes, by their colours.
    mutable QHash<QByteArray, QPalette> Looks;
};
