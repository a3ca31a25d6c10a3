// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window every screen derives from: bounds as outer size, alignment to the
// window bands, the window colour, scroll bars, tab order and the keyboard rules.
// It tells what happens to it by its signals, which the application object
// connects when it adopts the window; without one a window stands alone.
#include <QRect>
#include <QList>
#include <QPair>
#include <QWidget>
#include <QString>

#include <functional>

class QTimer;
class TBitBtn;

enum TAlign { alNone, alTop, alCustom };
enum TWindowState { wsNormal, wsMaximized };

class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();
    ~TForm() override;

    // Builds the design on first use, places the window by its bounds and the
    // bands, brings it to the front and makes it the active window.
    void Show();
    // The main window asks for the end of the program; any other window is hidden for good.
    void Close();
    // Paints the shown window as soon as the window system has put it on
    // screen (at most a second from now, should it never come), then runs
    // `then`; returns at once when the window is not on screen yet.
    void Update(std::function<void()> then = {});
    // Runs a step from the event loop once the window just shown is on
    // screen and drawn (or a second after it was shown, should it never be):
    // for work that can wait until the pupil sees the screen.
    void AfterShown(std::function<void()> step);
    // Tells a screen reader again which control has the focus: the reader
    // may have dropped the news of it while a sound played over its speech.
    void RetellFocus();

    TAlign Align = alNone;
    TWindowState WindowState = wsNormal;
    // Set by the application on its main window: closing it ends the program,
    // and a screen reader hears a window rather than a dialog.
    bool MainWindow = false;
    // Calls of Show() on any window so far, to tell whether one was shown since.
    static quint64 ShownSoFar() { return ShownCount; }
    // Shown last and not active yet: the keyboard is on its way to it (the
    // request goes out once it is on screen, and is granted a moment later).
    bool AwaitsActivation() const { return Activating == ShownCount && isVisible(); }

    // Outer bounds, frame and title bar included, as the bands see them.
    QRect BoundsRect() const { return Bounds; }
    void SetBounds(int left, int top, int width, int height);
    // Shows the window in this place, as the bands cut it on a short work
    // area; its own bounds stay for the bands. A null rectangle shows it at
    // its bounds.
    void SetShown(const QRect &shown) { Shown = shown; }
    int Height() const { return Bounds.height(); }
    bool IsMinimized() const { return isMinimized(); }

    // The widget the controls stand on; positions are relative to it.
    QWidget *Client() const { return ClientArea; }

    // The button Enter presses while the focus is on a control that is not a
    // button: the first visible, enabled button of kind bkOK in creation order.
    virtual TBitBtn *DefaultButtonFor(QWidget *focused) const;
    // The button Esc presses: the first visible, enabled bkCancel button.
    TBitBtn *CancelButton() const;
    // The first control in tab order that can take the focus.
    QWidget *FirstTabStop() const;

    // Places a new control on the client area under its design name; a
    // tab order of -1 means the control is no tab stop.
    void Adopt(QWidget *control, const char *name, QRect bounds, int tabOrder = -1);
    // Puts a control after the words to click in tab order: an answer button
    // after the words it answers.
    void TabAfterWords(QWidget *control) { AfterWords.append(control); }

    void EnsureDesigned();
    // Re-reads the outer size after a change by the window system.
    void FitToWorkArea();
    // Makes the outer size and place right again once the window system has
    // framed the window or changed its frame.
    void FitFrame();

signals:
    void Activated(TForm *form);
    // Its bounds changed, it was shown or hidden, or (entering) it is about
    // to be shown: the window bands may have to move.
    void PlaceChanged(TForm *form, bool entering);
    // Minimised, restored or maximised.
    void StateChanged(TForm *form);
    // Hidden for good; hadKeyboard: it was the active window.
    void Closed(TForm *form, bool hadKeyboard);
    // The main window was closed.
    void EndRequested();
    void Destroying(TForm *form);

protected:
    // The screen's window settings and controls, in creation order.
    virtual void design() = 0;
    void setWindow(const QString &caption, int left, int top, int width, int height, TAlign align,
                   TWindowState state = wsNormal);

    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void applyBounds();
    void placeClient(const QRect &client);
    QRect outerBounds() const;
    void watchDrag();
    void putBackAfterDrag();
    static bool mouseButtonHeld();
    QMargins frameMargins() const; // frame and title bar, where known
    void finishDesign();

    QWidget *ClientArea = nullptr;
    QWidget *Scroller = nullptr;
    bool FrameWatch = false;
    QRect Bounds;
    QRect Shown;
    QTimer *DragWatch = nullptr; // looks for the end of a drag the window manager made
    int TicksSinceDrag = 0;
    int FrameGrowth = 0; // height added to the bounds for a frame taller than the design's
    QRect shownBounds() const;
    QList<QSize> Requested; // client sizes asked of the window system since the pupil's last resize
    int Reasked = 0; // times the latest size was asked again after a late answer
    bool Designed = false;
    bool Placing = false;
    bool ClosedForGood = false; // hidden by Close() and waiting to be released
    QList<QPair<int, QWidget *>> TabStops;
    QList<QWidget *> AfterWords;
    static quint64 ShownCount; // calls of Show(), to tell whether a window was shown since
    quint64 ActivateWhenExposed = 0; // the ShownCount of a Show() whose activation waits for the window to be on screen
    quint64 Activating = 0; // the ShownCount of the last Show(), until the window has been active
};
