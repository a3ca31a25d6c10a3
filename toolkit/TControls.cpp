#include "TControls.h"

#include "TApplication.h"
#include "TForm.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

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

TLabel::TLabel(TForm *owner, const char *name, QRect bounds, const QString &caption, const TFont &font,
               TCursor cursor)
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
    Color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(color));
    setPalette(pal);
    // A word turned blue is chosen: a screen reader hears of it.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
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
    if (click && OnClick)
        Application->Guard(OnClick);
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

TRadioButton::TRadioButton(TForm *owner, const char *name, QRect bounds, const QString &caption,
                           const TFont &font, int tabOrder)
    : QRadioButton(caption, owner->Client())
{
    applyFont(this, font);
    outlineBox(this);
    owner->Adopt(this, name, bounds, tabOrder);
    // Tab reaches the group only through its selected button.
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this,
            [this](bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); });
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

TBitBtn::TBitBtn(TForm *owner, const char *name, QRect bounds, const QString &caption, TBitBtnKind kind,
                 const TFont &font, int tabOrder)
    : QPushButton(caption, owner->Client())
    , Kind(kind)
{
    applyFont(this, font);
    QIcon &glyph = Application->ButtonGlyphs[kind];
    if (glyph.isNull())
        glyph = QIcon(Glyph(kind));
    setIcon(glyph);
    setIconSize(QSize(GlyphSize, GlyphSize));
    // A focused button shows itself as the one Enter presses.
    setAutoDefault(true);
    owner->Adopt(this, name, bounds, tabOrder);
    connect(this, &QAbstractButton::clicked, this, [this, owner] {
        if (Kind == bkClose)
            owner->Close();
        else if (OnClick)
            Application->Guard(OnClick);
    });
}
