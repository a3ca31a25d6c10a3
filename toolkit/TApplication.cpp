// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TApplication.h"

#include "toolkit/Accessibility.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Guard.h"
#include "toolkit/Keyboard.h"
#include "toolkit/TForm.h"
#include "toolkit/TGraphics.h"
#include "toolkit/TJPEGImage.h"
#include "toolkit/TStyle.h"
#include "toolkit/WindowBands.h"
#include "toolkit/WindowFrames.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <exception>

#ifdef __GLIBC__
#include <malloc.h>
#endif

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv, const QString &title)
    : QApplication(argc, argv)
{
    Application = this;
    SetErrorCaption(title);
#ifdef __GLIBC__
    // The threads started from now on (the bus's, the sound's) share the
    // malloc arenas made so far: one for each would keep free pages of its
    // own, 0.2 MiB more after a pass through the chain. An arena is made
    // when a thread first allocates; those of the threads started before
    // this (the font set-up's, the display's reader) stay as they are.
    mallopt(M_ARENA_MAX, 2);
#endif
}

TApplication::~TApplication()
{
    // The application owns every window: those still alive go with it.
    destroyForms();
    Application = nullptr;
}

void TApplication::Initialize()
{
    // Fonts that come inside the program: the browser's build has them, as a
    // page sees none of the desktop's.
    for (const QFileInfo &font : QDir(QStringLiteral(":/program-fonts")).entryInfoList(QDir::Files))
        QFontDatabase::addApplicationFont(font.filePath());
    setStyle(new TStyle);
    // The designs give the texts the standard light scheme's colours whatever
    // the desktop's scheme is: faces, fills, marks and the focus take the
    // style's own light colours too, or a dark or high-contrast scheme would
    // put black captions on black buttons and ticks on black boxes. The
    // selection's colour is the standard scheme's navy: the focus drawn in it
    // stands out of the white windows and the button faces.
    QPalette standard = style()->standardPalette();
    standard.setColor(QPalette::Highlight, QColor::fromRgb(clNavy));
    setPalette(standard);
    InstallAccessibility();
    // The texts Qt draws itself (an edit's menu) in Russian, as the program's
    // own: Qt's translation from the program's folder (Windows) or Qt's.
    auto *qtTexts = new QTranslator(this);
    for (const QString &folder : {applicationDirPath() + QStringLiteral("/translations"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)})
        if (qtTexts->load(QStringLiteral("qtbase_ru"), folder)) {
            installTranslator(qtTexts);
            break;
        }
    // The program ends when its main window is closed, not when the last window hides.
    setQuitOnLastWindowClosed(false);
    connect(primaryScreen(), &QScreen::availableGeometryChanged, this, &TApplication::workAreaChanged);
    FrameWatch = WatchFrameChanges();
    if (FrameWatch)
        installNativeEventFilter(FrameWatch.get());
}

void TApplication::addForm(TForm *form)
{
    if (!MainForm) {
        MainForm = form;
        form->MainWindow = true;
        connect(form, &TForm::EndRequested, this, &TApplication::Terminate);
    }
    Created.append(form);
    connect(form, &TForm::Activated, this, &TApplication::formActivated);
    connect(form, &TForm::PlaceChanged, this, &TApplication::ArrangeBands);
    connect(form, &TForm::StateChanged, this, &TApplication::formStateChanged);
    connect(form, &TForm::Closed, this, &TApplication::formClosed);
    connect(form, &TForm::Destroying, this, &TApplication::formDestroyed);
}

void TApplication::formActivated(TForm *form)
{
    FocusHistory.removeOne(form);
    FocusHistory.prepend(form);
}

void TApplication::formStateChanged(TForm *form)
{
    if (form == MainForm) {
        // Minimising the main window minimises the whole program.
        const bool minimized = form->isMinimized();
        for (TForm *other : Forms()) {
            if (other == form)
                continue;
            if (minimized && other->isVisible() && !other->isMinimized()) {
                if (!MinimizedWithMain.contains(other))
                    MinimizedWithMain.append(other);
                other->showMinimized();
            } else if (!minimized && MinimizedWithMain.removeOne(other)) {
                other->showNormal();
            }
        }
    }
    ArrangeBands(form);
}

void TApplication::formClosed(TForm *, bool hadKeyboard)
{
    // The handler that closes a screen often opens its successor next: the
    // keyboard goes back to another window only once the handler has
    // returned, and only if no window has been shown meanwhile, so that no
    // window is activated (and announced by a screen reader) on the way.
    if (!hadKeyboard)
        return;
    const quint64 shown = TForm::ShownSoFar();
    QTimer::singleShot(0, this, [this, shown] {
        if (shown == TForm::ShownSoFar())
            ActivateNext(nullptr);
    });
}

void TApplication::formDestroyed(TForm *form)
{
    Created.removeOne(form);
    FocusHistory.removeOne(form);
    MinimizedWithMain.removeOne(form);
    if (MainForm == form)
        MainForm = nullptr;
    // Once the window and its controls are gone (they go after this signal).
    if (!ReleasePending) {
        ReleasePending = true;
        QMetaObject::invokeMethod(this, &TApplication::releaseUnused, Qt::QueuedConnection);
    }
}

void TApplication::releaseUnused()
{
    ReleasePending = false;
    // What the destroyed windows alone showed and used goes back to the system.
    TJPEGImage::ReleaseUnused();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

QList<TForm *> TApplication::Forms() const
{
    QList<TForm *> forms = FocusHistory;
    for (TForm *form : Created)
        if (!FocusHistory.contains(form))
            forms.append(form);
    return forms;
}

void TApplication::Run()
{
    if (MainForm)
        Guard([this] { MainForm->Show(); });
    if (!TerminationFlag) {
        Looping = true;
        exec(); // the program's one event loop: nothing waits inside another
        Looping = false;
    }
    destroyForms();
}

void TApplication::Reset()
{
    destroyForms();
    TerminationFlag = false;
}

void TApplication::destroyForms()
{
    const QList<TForm *> forms = Created;
    for (TForm *form : forms)
        delete form;
    DropPreparedMessageDlg();
}

void TApplication::Terminate()
{
    TerminationFlag = true;
    // Straight out of the loop: quit() would first offer every window a close
    // event, and any screen but the menu turns it down (closing a screen only
    // hides it), which would cancel the quit.
    if (Looping)
        exit(0);
}

bool TApplication::notify(QObject *receiver, QEvent *e)
{
    try {
        if (e->type() == QEvent::KeyPress && receiver->isWidgetType()) {
            auto *form = qobject_cast<TForm *>(static_cast<QWidget *>(receiver)->window());
            if (form && handleDialogKey(form, static_cast<QKeyEvent *>(e)))
                return true;
        }
        return QApplication::notify(receiver, e);
    } catch (const std::exception &ex) {
        ShowException(QString::fromUtf8(ex.what()));
        return false;
    }
}

void TApplication::ArrangeBands(TForm *trigger, bool entering)
{
    if (Arranging)
        return; // a request made while the rule runs is dropped
    if (MainForm && MainForm->IsMinimized())
        return; // the whole program is minimised: nothing is on view to arrange
    Arranging = true;
    auto stacked = [](TForm *f) { return f->Align == alTop && f->isVisible() && !f->IsMinimized(); };
    QList<TForm *> windows;
    if (trigger && (stacked(trigger) || (entering && trigger->Align == alTop)))
        windows.append(trigger);
    for (TForm *form : Forms())
        if (form != trigger && stacked(form))
            windows.append(form);
    QList<QRect> bounds;
    for (TForm *form : windows)
        bounds.append(form->BoundsRect());
    const QRect workArea = primaryScreen()->availableGeometry();
    const QList<QRect> placed = stackTop(workArea, bounds);
    // The window directly below the top band may be cut at the work area's
    // bottom, so that its controls can be scrolled into view; those further
    // down are pushed out of view anyway. On a work area that the top band
    // nearly fills, the top band is cut too and the one below moves up.
    int top = -1, below = -1;
    for (int i = 0; i < placed.size(); ++i) {
        if (placed[i].top() == workArea.top() && top < 0)
            top = i;
        else if (placed[i].top() > workArea.top() && (below < 0 || placed[i].top() < placed[below].top()))
            below = i;
    }
    QList<QRect> shown(placed.size());
    if (below >= 0) {
        const int cut = top >= 0 ? topBandCut(workArea, placed[top].height(), placed[below].height()) : 0;
        if (cut > 0)
            shown[top] = placed[top].adjusted(0, 0, 0, -cut);
        shown[below] = placed[below].translated(0, -cut);
        shown[below].setHeight(shownHeight(workArea, shown[below]));
        // Those further down follow, out of view, with no gap above them.
        for (int i = 0; i < placed.size(); ++i)
            if (cut > 0 && i != top && i != below)
                shown[i] = placed[i].translated(0, -cut);
    }
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->SetShown(shown[i]);
        windows[i]->SetBounds(placed[i].left(), placed[i].top(), placed[i].width(), placed[i].height());
    }
    Arranging = false;
}

void TApplication::workAreaChanged()
{
    ArrangeBands(nullptr);
    for (TForm *form : Created)
        if (form->isVisible() && form->WindowState == wsMaximized)
            form->FitToWorkArea();
}

void TApplication::ActivateNext(TForm *leaving)
{
    QWidget *active = activeWindow();
    if (active && active != leaving)
        return;
    // A page opened just before its opener closed is on its way to the keyboard.
    for (TForm *form : Created)
        if (form != leaving && form->AwaitsActivation())
            return;
    for (TForm *form : Forms())
        if (form != leaving && form->isVisible() && !form->IsMinimized()) {
            form->activateWindow();
            return;
        }
}
