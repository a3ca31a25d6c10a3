// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TControls.h"

#include "toolkit/Guard.h"
#include "toolkit/TForm.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>

namespace {

void applyFont(QWidget *w, const TFont &font)
{
    w->setFont(font.qfont());
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(font.Color));
    pal.setColor(QPalette::ButtonText, QColor::fromRgb(font.Color));
    pal.setColor(QPalette::Text, QColor::fromRgb(font.Color));
    w->setPalette(pal);
}

// The style draws a box's outline a shade darker than the window colour,
// which on white is too faint to see well: outline it as on grey.
void outlineBox(QWidget *w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(112, 112, 112));
    w->setPalette(pal);
}

} // namespace

// ---- TLabel

TLabel::TLabel(TForm *owner, const char *name, QRect bounds, const QString &caption, const TFont &font, TCursor cursor)
    : QLabel(owner->Client())
    , Color(font.Color)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    applyFont(this, font);
    if (cursor == crHandPoint)
        setCursor(Qt::PointingHandCursor);
    owner->Adopt(this, name, bounds);
    setText(caption);
    if (!caption.isEmpty())
        autoSize();
}

void TLabel::SetCaption(const QString &caption)
{
    setText(caption);
    autoSize();
}

void TLabel::SetFontColor(TColor color)
{
    const bool wasChosen = Chosen();
    Color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(color));
    setPalette(pal);
    // A word turned blue is chosen: a screen reader hears of it.
    if (Chosen() != wasChosen) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TLabel::autoSize()
{
    resize(QFontMetrics(font()).horizontalAdvance(text()), height());
}

void TLabel::mousePressEvent(QMouseEvent *e)
{
    Pressed = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void TLabel::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = Pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    Pressed = false;
    QLabel::mouseReleaseEvent(e);
    if (click)
        Click();
}

void TLabel::Click()
{
    if (OnClick)
        Guard(OnClick);
}

void TLabel::keyPressEvent(QKeyEvent *e)
{
    // Enter is one of the window's dialog keys (Keyboard.cpp); Space and the
    // arrows are the label's own, as they are a check box's.
    if (!OnClick || (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        QLabel::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Space:
        if (!e->isAutoRepeat())
            Click();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up: focusNextPrevChild(false); break;
    case Qt::Key_Right:
    case Qt::Key_Down: focusNextPrevChild(true); break;
    default: QLabel::keyPressEvent(e);
    }
}

bool TLabel::event(QEvent *e)
{
    // Polished, a label that takes the focus lays its text out as a rich-text
    // document, which costs the menu's four words millions of instructions at
    // start-up; a word's plain text is drawn the same without one, and QLabel
    // makes it anyway once the keyboard reaches the word.
    if (e->type() == QEvent::Polish)
        return QFrame::event(e);
    return QLabel::event(e);
}

void TLabel::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

// ---- TImage

TImage::TImage(TForm *owner, const char *name, QRect bounds, const QString &picture)
    : QWidget(owner->Client())
{
    owner->Adopt(this, name, bounds);
    Picture.LoadFromResource(picture);
    setAccessibleName(Picture.Description());
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, Picture.image());
}

// ---- TCheckBox, TRadioButton, TEdit

TCheckBox::TCheckBox(TForm *owner, const char *name, QRect bounds, const QString &caption, const TFont *font,
                     int tabOrder)
    : QCheckBox(caption, owner->Client())
{
    if (font)
        applyFont(this, *font);
    outlineBox(this);
    owner->Adopt(this, name, bounds, tabOrder);
}

TRadioButton::TRadioButton(TForm *owner, const char *name, QRect bounds, const QString &caption, const TFont &font,
                           int tabOrder)
    : QRadioButton(caption, owner->Client())
    , TabOrder(tabOrder)
{
    applyFont(this, font);
    outlineBox(this);
    owner->Adopt(this, name, bounds, tabOrder);
    connect(this, &QAbstractButton::toggled, this, [this] { arrangeTabStop(); });
    arrangeTabStop();
}

void TRadioButton::arrangeTabStop()
{
    // The group is one tab stop, as on every desktop: its chosen button, or
    // its first in tab order while none is chosen. Qt's arrow keys move among
    // the group's buttons whatever their focus policy.
    const QList<TRadioButton *> group = parentWidget()->findChildren<TRadioButton *>(Qt::FindDirectChildrenOnly);
    TRadioButton *stop = nullptr;
    for (TRadioButton *button : group)
        if (button->isChecked())
            stop = button;
    if (!stop)
        for (TRadioButton *button : group)
            if (!stop || button->TabOrder < stop->TabOrder)
                stop = button;
    for (TRadioButton *button : group)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioButton::focusInEvent(QFocusEvent *e)
{
    // Qt makes the focused button its group's tab stop; ours stays the chosen
    // one, or the first while none is chosen.
    QRadioButton::focusInEvent(e);
    arrangeTabStop();
}

QList<TRadioButton *> TRadioButton::Group() const
{
    return InReadingOrder(parentWidget()->findChildren<TRadioButton *>(Qt::FindDirectChildrenOnly));
}

void TRadioButton::NumberGroup(QWidget *client)
{
    const QList<TRadioButton *> group = InReadingOrder(client->findChildren<TRadioButton *>(Qt::FindDirectChildrenOnly));
    for (int i = 0; i < group.size(); ++i)
        group[i]->setAccessibleDescription(QStringLiteral("%1 из %2").arg(i + 1).arg(group.size()));
}

void TRadioButton::keyPressEvent(QKeyEvent *e)
{
    const bool back = e->key() == Qt::Key_Up || e->key() == Qt::Key_Left;
    const bool on = e->key() == Qt::Key_Down || e->key() == Qt::Key_Right;
    if ((!back && !on) || (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        QRadioButton::keyPressEvent(e);
        return;
    }
    // Qt's arrows go to the nearest button in the key's direction and stop at
    // the edge, so that in a group of two columns some buttons are never
    // reached by Down. As with Qt's, the choice moves along once one is made.
    QList<TRadioButton *> group = Group();
    group.removeIf([this](const TRadioButton *b) { return b != this && (!b->isVisible() || !b->isEnabled()); });
    const int here = group.indexOf(this);
    TRadioButton *next = group[(here + (back ? group.size() - 1 : 1)) % group.size()];
    if (next == this)
        return;
    if (isChecked())
        next->click();
    next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void TEdit::focusInEvent(QFocusEvent *e)
{
    // Reached by Tab, a line edit selects its text, and so moves its caret
    // and selection before Qt tells a screen reader of the focus: Orca then
    // takes an empty edit as focused without a word, and reads a filled one's
    // word twice, as a selection and then with the edit. The edit takes the
    // focus as if clicked, so the focus is told first, and selects its text
    // (unless told not to) once that is done.
    const bool selects = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason
        || e->reason() == Qt::ShortcutFocusReason;
    if (!selects) {
        QLineEdit::focusInEvent(e);
        return;
    }
    QFocusEvent plain(e->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    if (SelectOnTab && !text().isEmpty())
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
}

TEdit::TEdit(TForm *owner, const char *name, QRect bounds, const TFont &font, int tabOrder)
    : QLineEdit(owner->Client())
{
    applyFont(this, font);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor::fromRgb(clWindow));
    setPalette(pal);
    // The text starts at the top of the box, so that an edit overlapped by the
    // next one below still shows its letters whole.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextMargins(0, -2, 0, 0);
    owner->Adopt(this, name, bounds, tabOrder);
}

// ---- TBitBtn

namespace {
// The glyph icon of each button kind, made for its first button and shared by
// all of them (Qt caches an icon's drawings under the icon's own key). They
// go with the application, as every picture of the window system does.
QIcon Glyphs[bkOK + 1];

void releaseGlyphs()
{
    for (QIcon &glyph : Glyphs)
        glyph = QIcon();
}

const QIcon &glyphIcon(TBitBtnKind kind)
{
    QIcon &glyph = Glyphs[kind];
    if (glyph.isNull()) {
        glyph = QIcon(TBitBtn::Glyph(kind));
        qAddPostRoutine(releaseGlyphs);
    }
    return glyph;
}
} // namespace

TBitBtn::TBitBtn(TForm *owner, const char *name, QRect bounds, const QString &caption, TBitBtnKind kind,
                 const TFont &font, int tabOrder)
    : QPushButton(caption, owner->Client())
    , Kind(kind)
{
    applyFont(this, font);
    setIcon(glyphIcon(kind));
    setIconSize(QSize(GlyphSize, GlyphSize));
    // A focused button shows itself as the one Enter presses.
    setAutoDefault(true);
    owner->Adopt(this, name, bounds, tabOrder);
    connect(this, &QAbstractButton::clicked, this, [this, owner] {
        if (Kind == bkClose)
            owner->Close();
        else if (OnClick)
            Guard(OnClick);
    });
}
