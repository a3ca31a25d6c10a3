// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the screens, each on Qt's own widget so that keyboard
// handling, input methods and accessibility come with it. Every control has
// its design name as its object name and is placed relative to the client area.
#include "toolkit/TGraphics.h"
#include "toolkit/TJPEGImage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

class TForm;

using TNotifyEvent = std::function<void()>;

enum TCursor { crDefault, crHandPoint };

// One line of text, never wrapped, sized to its text with no margin; the
// height stays the design's line height. A label with a click handler is a
// word the keyboard reaches too: it takes the focus after the window's other
// controls, shows a focus rectangle, and Space or Enter on it is a click.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(TForm *owner, const char *name, QRect bounds, const QString &caption, const TFont &font,
           TCursor cursor = crDefault);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);
    TColor FontColor() const { return Color; }
    void SetFontColor(TColor color);

    TNotifyEvent OnClick;
    // A word to choose: marked (blue), it is chosen, and a screen reader
    // hears it as a ticked box; other clickable labels are heard as links.
    bool Choosable = false;
    bool Chosen() const { return Choosable && Color == clBlue; }
    // The other word of a choice of two, where the word is one, and what the
    // choice is ("Предложение 1"): a screen reader hears the pair as one
    // choice, of radio buttons (ChoiceOfTwo in Accessibility.h).
    TLabel *Partner = nullptr;
    QString ChoiceName;
    // Runs the click handler, as a click on the label does.
    void Click();

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void autoSize();
    TColor Color;
    bool Pressed = false;
};

// The controls by rows, top to bottom, and each row from the left.
template <class Control> QList<Control *> InReadingOrder(QList<Control *> controls)
{
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget *a, const QWidget *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return controls;
}

// A picture drawn unscaled from the control's top-left corner, clipped to it.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(TForm *owner, const char *name, QRect bounds, const QString &picture);

    TJPEGImage Picture;

protected:
    void paintEvent(QPaintEvent *e) override;
};

// Check boxes and radio buttons take a click anywhere in their bounds.
class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    // A check box without a caption passes an empty caption and no font.
    TCheckBox(TForm *owner, const char *name, QRect bounds, const QString &caption, const TFont *font, int tabOrder);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

// All radio buttons of a window form one group, reached by Tab at one button.
// The arrow keys go through the whole group in reading order, whatever its
// layout, and round from its last button to its first; a screen reader hears
// each button's place in it ("2 из 4").
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    TRadioButton(TForm *owner, const char *name, QRect bounds, const QString &caption, const TFont &font, int tabOrder);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

    // The group's buttons in reading order.
    QList<TRadioButton *> Group() const;
    // Tells each button of the window its place in the group; run once all are placed.
    static void NumberGroup(QWidget *client);

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

private:
    void arrangeTabStop();
    const int TabOrder;
};

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(TForm *owner, const char *name, QRect bounds, const TFont &font, int tabOrder);

    QString Text() const { return text(); }
    void SetText(const QString &t) { setText(t); }
    // Tab selects the text, so that typing replaces it.
    bool SelectOnTab = true;

protected:
    void focusInEvent(QFocusEvent *e) override;
};

enum TBitBtnKind { bkIgnore, bkCancel, bkClose, bkOK };

// A push button with the 18 x 18 glyph of its kind left of the caption.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    TBitBtn(TForm *owner, const char *name, QRect bounds, const QString &caption, TBitBtnKind kind, const TFont &font,
            int tabOrder);

    static constexpr int GlyphSize = 18; // pixels, square

    const TBitBtnKind Kind;
    // Runs the click handler, or closes the window for a bkClose button.
    TNotifyEvent OnClick;

    // The glyph of a kind: the normal image of its bitmap, olive made transparent.
    static QPixmap Glyph(TBitBtnKind kind);
};
