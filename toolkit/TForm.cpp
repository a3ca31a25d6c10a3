// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TForm.h"

#include "toolkit/TControls.h"
#include "toolkit/WindowFrames.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <climits>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>


TForm::TForm()
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

TForm::~TForm()
{
    emit Destroying(this);
}

void TForm::setWindow(const QString &caption, int left, int top, int width, int height, TAlign align,
                      TWindowState state)
{
    setWindowTitle(caption);
    // The design's positions are on the desktop's primary screen, where the
    // bands put the main window, whichever monitor lies at the top-left.
    Bounds = QRect(left, top, width, height).translated(QGuiApplication::primaryScreen()->geometry().topLeft());
    Align = align;
    WindowState = state;
}

void TForm::EnsureDesigned()
{
    if (Designed)
        return;
    Designed = true;
    // Screens are built on first show: the start-up instances that are never
    // shown cost no more than an empty window.
    auto *scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    // A scroll bar's menu of moves serves a pupil nothing the bar does not,
    // and holds the program in a loop of its own while it is open.
    scroller->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    scroller->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    ClientArea = new QWidget;
    ClientArea->setObjectName(QStringLiteral("Client"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(clBtnHighlight));
    ClientArea->setPalette(pal);
    ClientArea->setAutoFillBackground(true);
    scroller->setWidget(ClientArea);
    Scroller = scroller;
    design();
    finishDesign();
    Scroller->setGeometry(rect());
}

void TForm::Adopt(QWidget *control, const char *name, QRect bounds, int tabOrder)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(bounds);
    if (tabOrder >= 0)
        TabStops.append({tabOrder, control});
    else
        control->setFocusPolicy(Qt::NoFocus);
}

void TForm::finishDesign()
{
    std::stable_sort(TabStops.begin(), TabStops.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // The words with a click action follow the other controls, in reading
    // order, so that the keyboard reaches them too.
    QList<TLabel *> words;
    for (TLabel *label : ClientArea->findChildren<TLabel *>(Qt::FindDirectChildrenOnly))
        if (label->OnClick)
            words.append(label);
    for (TLabel *word : InReadingOrder(words)) {
        word->setFocusPolicy(Qt::TabFocus); // a click still leaves the focus where it is
        TabStops.append({INT_MAX, word});
    }
    for (QWidget *control : AfterWords) {
        TabStops.removeIf([control](const auto &stop) { return stop.second == control; });
        TabStops.append({INT_MAX, control});
    }
    for (int i = 1; i < TabStops.size(); ++i)
        QWidget::setTabOrder(TabStops[i - 1].second, TabStops[i].second);
    TRadioButton::NumberGroup(ClientArea);
    // Scroll bars appear once the client area is smaller than the controls' extent.
    QRect extent;
    for (QObject *child : ClientArea->children())
        if (auto *w = qobject_cast<QWidget *>(child))
            extent |= w->geometry();
    ClientArea->setMinimumSize(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));
}

QWidget *TForm::FirstTabStop() const
{
    for (const auto &stop : TabStops) {
        QWidget *w = stop.second;
        if (w->isVisibleTo(const_cast<TForm *>(this)) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

static TBitBtn *firstButton(const QWidget *client, TBitBtnKind kind)
{
    if (!client)
        return nullptr;
    for (QObject *child : client->children()) {
        auto *button = qobject_cast<TBitBtn *>(child);
        if (button && button->Kind == kind && button->isVisible() && button->isEnabled())
            return button;
    }
    return nullptr;
}

TBitBtn *TForm::DefaultButtonFor(QWidget *) const
{
    return firstButton(ClientArea, bkOK);
}

TBitBtn *TForm::CancelButton() const
{
    return firstButton(ClientArea, bkCancel);
}

quint64 TForm::ShownCount = 0;

void TForm::Show()
{
    ++ShownCount;
    EnsureDesigned();
    if (WindowState == wsMaximized) {
        FitToWorkArea();
        setWindowState(Qt::WindowMaximized);
    } else {
        // Placed in the stack before it is shown, the window is created with
        // its place and size, and the window manager frames it so.
        if (Align == alTop)
            emit PlaceChanged(this, true);
        applyBounds();
    }
    // Not show(): in a browser that would make every window fill the page.
    setVisible(true);
    if (!FrameWatch) {
        // The window manager frames a window only once it is mapped: its
        // first exposure is the moment to make the outer size right.
        windowHandle()->installEventFilter(this);
        FrameWatch = true;
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    // Without a window manager nothing else makes the new window active. A
    // window not yet on screen is activated once it is, and only if no other
    // has been shown meanwhile: asked for now, the request would go out when
    // the window is mapped, after the window manager may have mapped and
    // activated a later one, which would lose the keyboard to this one.
    if (windowHandle()->isExposed())
        activateWindow();
    else
        ActivateWhenExposed = ShownCount;
    Activating = ShownCount;
}

void TForm::Close()
{
    if (MainWindow) {
        emit EndRequested();
        return;
    }
    const bool wasActive = isActiveWindow();
    hide();
    ClosedForGood = true;
    emit Closed(this, wasActive);
    // Nothing can show a closed screen again: release it once its handler has returned.
    deleteLater();
}

namespace {
// How long Update() waits for a window just shown to be put on screen
// before it draws it anyway.
constexpr int ExposureTimeoutMs = 1000;

// Runs a step once the window system has put a window just shown on
// screen (after the window has handled that), or once ExposureTimeoutMs has
// passed should it never come; released with the widget it belongs to.
class OnceExposed : public QObject {
public:
    OnceExposed(QWidget *widget, std::function<void()> step)
        : QObject(widget)
        , Step(std::move(step))
    {
        widget->windowHandle()->installEventFilter(this);
        QTimer::singleShot(ExposureTimeoutMs, this, &OnceExposed::finish);
    }

protected:
    bool eventFilter(QObject *window, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && static_cast<QWindow *>(window)->isExposed())
            QMetaObject::invokeMethod(this, &OnceExposed::finish, Qt::QueuedConnection);
        return false;
    }

private:
    void finish()
    {
        if (!Step)
            return;
        const std::function<void()> step = std::move(Step);
        Step = nullptr;
        deleteLater();
        step();
    }

    std::function<void()> Step;
};
} // namespace

void TForm::Update(std::function<void()> then)
{
    QWindow *window = windowHandle();
    if (!window || !isVisible()) {
        if (then)
            then();
        return;
    }
    auto draw = [this, then = std::move(then)] {
        repaint();
        // What holds the program next (the applause) starts with the frame on screen.
        QGuiApplication::sync();
        if (then)
            then();
    };
    if (window->isExposed())
        draw();
    else
        new OnceExposed(this, std::move(draw));
}

void TForm::AfterShown(std::function<void()> step)
{
    QWindow *window = windowHandle();
    if (window && window->isExposed())
        QTimer::singleShot(0, this, std::move(step));
    else if (window)
        new OnceExposed(this, std::move(step));
}

void TForm::RetellFocus()
{
    QWidget *focused = focusWidget();
    if (!focused || !QAccessible::isActive())
        return;
    QAccessibleEvent event(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    Bounds = QRect(left, top, width, height);
    if (isVisible())
        applyBounds();
    emit PlaceChanged(this, false);
}

void TForm::applyBounds()
{
    if (WindowState == wsMaximized)
        return;
    placeClient(shownBounds().marginsRemoved(frameMargins()));
}

QRect TForm::shownBounds() const
{
    return Shown.isNull() ? Bounds : Shown;
}

// The window system's view of the window counts too: after a request
// answered late, the widget can hold a size the window no longer has.
void TForm::placeClient(const QRect &client)
{
    if (!Requested.contains(client.size()))
        Requested.append(client.size());
    Placing = true;
    setGeometry(client);
    if (QWindow *window = windowHandle(); window && isVisible())
        window->setGeometry(client);
    Placing = false;
}

QRect TForm::outerBounds() const
{
    QWindow *window = windowHandle();
    return window && isVisible() ? window->frameGeometry() : frameGeometry();
}

QMargins TForm::frameMargins() const
{
    QWindow *window = windowHandle();
    if (!window || !isVisible())
        return {};
    const QMargins frame = window->frameMargins();
    // While the window manager puts a new window in its frame, Qt can read the
    // frame as smaller than the window: that frame is not known yet.
    const bool known = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return known ? frame : QMargins();
}

void TForm::FitToWorkArea()
{
    // A maximised window fills the work area of the primary screen, where the
    // main window is, with or without a window manager. A Wayland compositor
    // gives it its size itself and tells no client its work area (Qt reports
    // the whole screen): a size of ours would be a protocol error, which ends
    // the program.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    placeClient(area.marginsRemoved(frameMargins()));
}

bool TForm::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        Activating = 0;
        emit Activated(this);
        if (!focusWidget())
            if (QWidget *first = FirstTabStop())
                first->setFocus(Qt::TabFocusReason);
    }
    return QWidget::event(e);
}

bool TForm::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == windowHandle() && e->type() == QEvent::Expose) {
        FitFrame();
        if (ActivateWhenExposed && windowHandle()->isExposed()) {
            if (ActivateWhenExposed == ShownCount && isVisible())
                activateWindow();
            ActivateWhenExposed = 0;
        }
    }
    return QWidget::eventFilter(watched, e);
}

namespace {
// The frame's height (title bar and borders) on the desktop the layout is made
// for: a sizeable window with a 19-pixel caption and 4-pixel borders.
constexpr int DesignFrameHeight = 27;
} // namespace

void TForm::FitFrame()
{
    // A window the pupil maximised is the window manager's to size.
    if (!isVisible() || isMinimized() || (isMaximized() && WindowState != wsMaximized))
        return;
    if (WindowState == wsMaximized) {
        FitToWorkArea();
        return;
    }
    // A taller frame than the design's (a large title bar) would take its
    // excess from the client area: the window grows by as much instead, and
    // the bands below it move down.
    const QMargins frame = frameMargins();
    const int growth = std::max(0, frame.top() + frame.bottom() - DesignFrameHeight);
    if (growth != FrameGrowth) {
        Bounds.setHeight(Bounds.height() + growth - FrameGrowth);
        FrameGrowth = growth;
        emit PlaceChanged(this, false);
    }
    if (outerBounds() != shownBounds())
        applyBounds();
}

void TForm::closeEvent(QCloseEvent *e)
{
    // Closing by the frame runs exactly like Close().
    e->ignore();
    Close();
}

void TForm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        emit PlaceChanged(this, false);
}

void TForm::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    if (!e->spontaneous())
        emit PlaceChanged(this, false);
}

void TForm::moveEvent(QMoveEvent *e)
{
    QWidget::moveEvent(e);
    if (Placing || !isVisible() || isMinimized() || isMaximized() || WindowState == wsMaximized || Align == alNone)
        return;
    // A window with an alignment refuses to be moved: put it back. Some
    // window managers (xfwm4, metacity, marco, kwin) ignore the request while
    // they drag the window, or maximise it when it is dropped at the screen's
    // top edge: it is put back again once the drag has ended.
    if (outerBounds().topLeft() != shownBounds().topLeft()) {
        applyBounds();
        watchDrag();
    }
}

void TForm::watchDrag()
{
    if (!DragWatch) {
        DragWatch = new QTimer(this);
        DragWatch->setInterval(100);
        connect(DragWatch, &QTimer::timeout, this, &TForm::putBackAfterDrag);
    }
    TicksSinceDrag = 0;
    DragWatch->start();
}

void TForm::putBackAfterDrag()
{
    if (mouseButtonHeld()) {
        TicksSinceDrag = 0;
        return;
    }
    // The window manager's last word on the drop (a move, a maximising) may
    // come a moment after the button is released: a few looks.
    if (++TicksSinceDrag >= 3)
        DragWatch->stop();
    if (!isVisible() || isMinimized())
        return;
    if (isMaximized() && WindowState != wsMaximized)
        showNormal();
    // Qt keeps the place it asked for during the drag as the window's: the
    // window system is asked where the window really is, and told again.
    if (!PutClientAt(this, shownBounds().marginsRemoved(frameMargins()).topLeft() * devicePixelRatioF()))
        applyBounds();
}

// Whether a mouse button is down now, as the window system has it: while the
// window manager drags a frame, the program sees no button events.
bool TForm::mouseButtonHeld()
{
    return MouseButtonHeld();
}

void TForm::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (Scroller)
        Scroller->setGeometry(rect());
    if (Placing || !isVisible() || isMinimized() || isMaximized() || WindowState == wsMaximized)
        return;
    // The window system reports the sizes the program asked for, late and
    // sometimes out of order, and a window manager framing the window can
    // settle on an older one: then the latest is asked for again. Any other
    // size is the pupil's if made by dragging the frame, and it stays until
    // the bands next run; else it is the window manager's own (rounded to its
    // resize step, narrowed to the screen), and the bounds stay as they are.
    if (!e->spontaneous())
        return;
    if (Requested.contains(size())) {
        if (size() == Requested.constLast())
            Reasked = 0;
        else if (Reasked++ < 3)
            applyBounds();
        return;
    }
    if (!mouseButtonHeld())
        return;
    Bounds.setSize(outerBounds().size());
    Shown = QRect();
    Requested = {size()};
}

void TForm::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    // metacity maximises a window whose title bar is dropped at the screen's
    // top edge even when it has not moved (the menu stands there already):
    // a band maximised with the pointer at that edge goes back once the drag
    // has ended. The pupil's own maximising is done elsewhere in the title bar.
    if (isMaximized() && WindowState != wsMaximized && Align != alNone
        && QCursor::pos().y() <= screen()->geometry().top())
        watchDrag();
    emit StateChanged(this);
}
