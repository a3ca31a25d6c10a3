#pragma once
// The look of every control: Fusion, handed one shared palette per look.
#include <QByteArray>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>

// Fusion caches what it draws under keys that include the palette's
// cacheKey(), which Qt makes different for every widget: so no drawing was
// ever shared between controls, and the cache's keys piled up as screens
// came and went. This style gives Fusion one palette object for each set of
// colours, so that controls that look alike share what is cached, and the
// number of keys stays that of the looks in use.
class TStyle : public QProxyStyle {
public:
    TStyle();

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
