// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TStyle.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#ifdef WORD_GROUPS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// The shared palette with the colours of this one, in its colour group.
QPalette shared(QHash<QByteArray, QPalette> &looks, const QPalette &palette)
{
    // The key is five bytes per group and role, four of colour and one of brush style, so 3 groups
    // of 21 roles take 315 bytes. Palettes made separately for two widgets, with different
    // cacheKey() values, give the same bytes here when they look alike.
    QByteArray colours;
    colours.reserve(int(QPalette::NColorGroups) * QPalette::NColorRoles * 5);
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush &brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            const QRgb rgba = brush.color().rgba();
            colours.append(reinterpret_cast<const char *>(&rgba), sizeof rgba);
            colours.append(char(brush.style()));
        }
    // The first palette seen with these colours stands for all later ones that match it.
    auto it = looks.find(colours);
    if (it == looks.end())
        it = looks.insert(colours, palette);
    // The key leaves out the current colour group, so one entry serves enabled and disabled
    // controls alike. The group therefore has to come from the caller's palette, or a disabled
    // control would be drawn in the group of whichever control was stored first.
    QPalette look = *it; // a copy shares the palette and its cacheKey()
    look.setCurrentColorGroup(palette.currentColorGroup());
    return look;
}

// Draws with a copy of the option that carries the shared palette; options
// of kinds the controls do not use go through unchanged.
template <class Draw> void withSharedPalette(QHash<QByteArray, QPalette> &looks, const QStyleOption *option, Draw draw)
{
    // The caller's option is const, so a copy of its own concrete type takes the new palette and
    // keeps the fields of that type. The copy lives only as long as the draw call.
    auto redrawn = [&](auto *typed) {
        auto copy = *typed;
        copy.palette = shared(looks, copy.palette);
        draw(&copy);
    };
    // The type tag inside the option picks the branch. A kind not listed goes on uncopied, because
    // a copy as plain QStyleOption would cut off its extra fields.
    if (!option)
        draw(option);
    else if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
        redrawn(button);
    else if (auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option))
        redrawn(frame);
    else if (auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option))
        redrawn(focus);
    else if (auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option))
        redrawn(slider);
    else if (option->type == QStyleOption::SO_Default)
        redrawn(option);
    else
        draw(option);
}

// The family the font set-up puts in the place of one not installed, asked
// of fontconfig directly: through QFontInfo, Qt would load a font of its own
// for the name and gather its list of stand-ins for every script first.
QString standInFamily(const QString &name)
{
    // Stays empty in a build without fontconfig and when no match is found.
    QString family;
#ifdef WORD_GROUPS_FONTCONFIG
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.toUtf8().constData()));
    // Both substitutions have to be applied to the pattern before FcFontMatch(), which expects
    // them done.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
        // The string belongs to the match, so it is copied into a QString before the match is
        // destroyed.
        FcChar8 *matched = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
            family = QString::fromUtf8(reinterpret_cast<const char *>(matched));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
#else
    Q_UNUSED(name);
#endif
    return family;
}

// The stand-ins the font set-up found ahead, by name.
QHash<QString, QString> &standInsFoundAhead()
{
    static QHash<QString, QString> found;
    return found;
}

QString standInFor(const QString &name)
{
    // A name looked up ahead is not asked for again, whatever the answer was; other names are
    // looked up on the spot.
    const auto ahead = standInsFoundAhead().constFind(name);
    return ahead != standInsFoundAhead().constEnd() ? *ahead : standInFamily(name);
}

} // namespace

TFontSetUp::TFontSetUp(QStringList families)
{
#ifdef WORD_GROUPS_FONTCONFIG
    // The thread writes to a member through this, so the object must stay where it is until Wait()
    // has joined it.
    Reading = std::thread([this, families = std::move(families)] {
        FcInit();
        for (const QString &name : families)
            StandIns.append({name, standInFamily(name)});
    });
#else
    Q_UNUSED(families);
#endif
}

// Does nothing when no thread was started or it was joined already, so the destructor may call it
// after an explicit Wait().
void TFontSetUp::Wait()
{
    if (!Reading.joinable())
        return;
    Reading.join();
    // The shared table is filled only after the join and on the calling thread, so the reading
    // thread never touches it.
    for (const auto &[name, family] : std::as_const(StandIns))
        standInsFoundAhead().insert(name, family);
}

const TFontFamily &InstalledFamily(const QString &name)
{
    static QHash<QString, TFontFamily> resolved;
    auto it = resolved.constFind(name);
    if (it != resolved.constEnd())
        return *it;
    TFontFamily found;
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(name, Qt::CaseInsensitive))
        found.Family = name;
    else if (const QString standIn = standInFor(name); installed.contains(standIn))
        found.Family = standIn;
    else
        found.Family = QFontInfo(QFont(name)).family();
    found.Cyrillic = QFontDatabase::writingSystems(found.Family).contains(QFontDatabase::Cyrillic);
    return *resolved.insert(name, found);
}

TStyle::TStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QPalette TStyle::standardPalette() const
{
    // The greys derive from this face: darker(150) divides 239 by 1.5, giving about 159, and
    // darker(130) gives about 184. lighter(150) would pass 255 and ends at white.
    const QColor face(239, 239, 239);
    const QColor dark = face.darker(150);
    const QColor mid = face.darker(130);
    const QColor shadow = dark.darker(135);
    QPalette light(Qt::black, face, face.lighter(150), dark, mid, Qt::black, Qt::white);
    light.setColor(QPalette::Midlight, mid.lighter(110));
    light.setColor(QPalette::Button, face);
    light.setColor(QPalette::Shadow, shadow);
    light.setColor(QPalette::HighlightedText, Qt::white);
    light.setColor(QPalette::Highlight, QColor(48, 140, 198));
    light.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    const QColor greyedText(190, 190, 190);
    // setColor() without a group writes every group, so the settings for Disabled and Inactive
    // must follow the general ones or be overwritten.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        light.setColor(QPalette::Disabled, role, greyedText);
    light.setColor(QPalette::Disabled, QPalette::Base, face);
    light.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    light.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    light.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    light.setColor(QPalette::Inactive, QPalette::AlternateBase, QColor(247, 247, 247));
    return light;
}

void TStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const
{
    // Fusion draws the focus rectangle of check boxes, radio buttons and words
    // in a faint tint of the selection's colour (1.8:1 on white): a solid line
    // in the selection's colour instead.
    if (element == PE_FrameFocusRect && option && (option->state & State_KeyboardFocusChange)) {
        painter->save();
        painter->setPen(option->palette.color(QPalette::Highlight));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height: for a
        // 10-pixel width, drawing 9 covers exactly 10.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    // Naming QProxyStyle calls the base drawing; an unqualified call would come back to this
    // override without end.
    withSharedPalette(Looks, option,
                      [&](const QStyleOption *o) { QProxyStyle::drawPrimitive(element, o, painter, widget); });
}

void TStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                         const QWidget *widget) const
{
    withSharedPalette(Looks, option,
                      [&](const QStyleOption *o) { QProxyStyle::drawControl(element, o, painter, widget); });
}

void TStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                const QWidget *widget) const
{
    withSharedPalette(Looks, option, [&](const QStyleOption *o) {
        // The cast down holds because a complex option arrives either untouched or as a
        // QStyleOptionSlider copy, which is complex too.
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex *>(o), painter, widget);
    });
}
