// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: owns every window, knows the main window, runs the
// event loop until the termination flag is set, reports failures raised while
// an event is handled, and keeps the window bands arranged.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QList>
#include <QString>

#include <memory>

class TForm;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv, const QString &title);
    ~TApplication() override;

    void Initialize();

    // Creates a window owned by the application; the first one created is the main window.
    template <class T> T *CreateForm()
    {
        T *form = new T;
        addForm(form);
        return form;
    }

    // Shows the main window and runs the event loop until the termination
    // flag is set; then destroys every window.
    void Run();
    // Sets the termination flag: the event loop stops at its next turn.
    void Terminate();
    bool Terminated() const { return TerminationFlag; }
    // Destroys every window and clears the termination flag, for a test that
    // starts the program again in the same process.
    void Reset();

    // The windows that have had the focus, the most recent first, then the others in creation order.
    QList<TForm *> Forms() const;
    const QList<TForm *> &CreatedForms() const { return Created; }
    // The stack rule of the top band; trigger may be null (the work area
    // changed). An entering trigger takes part though it is not shown yet.
    void ArrangeBands(TForm *trigger, bool entering = false);
    // Gives the keyboard to the most recently active visible window.
    void ActivateNext(TForm *leaving);

    TForm *MainForm = nullptr;

    bool notify(QObject *receiver, QEvent *e) override;

private:
    // Adopts a new window: connects to what it tells.
    void addForm(TForm *form);
    void formActivated(TForm *form);
    void formStateChanged(TForm *form);
    void formClosed(TForm *form, bool hadKeyboard);
    void formDestroyed(TForm *form);
    void releaseUnused();
    void workAreaChanged();
    void destroyForms();

    QList<TForm *> Created; // creation order
    QList<TForm *> FocusHistory;
    QList<TForm *> MinimizedWithMain; // hidden in the task bar with the main window, to come back with it
    bool Arranging = false;
    bool TerminationFlag = false;
    bool Looping = false; // inside Run's event loop
    bool ReleasePending = false; // releaseUnused() is queued
    // Hears of the window system's changes of a window's frame, where it needs
    // hearing (WindowFrames.h); goes before the application does.
    std::unique_ptr<QAbstractNativeEventFilter> FrameWatch;
};

extern TApplication *Application;
