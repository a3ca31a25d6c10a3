// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests that drive real windows of the program.
#include "toolkit/Dialogs.h"
#include "toolkit/InputHold.h"
#include "app/Program.h"
#include "app/rules/OpenScreen.h"
#include "toolkit/TApplication.h"
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// What is on the screen: the dialog in front, if any, then the windows on
// view, the most recently active first, each with the control that has (or
// last had) its focus.
inline QString onTheScreen()
{
    QStringList seen;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        const auto *box = qobject_cast<QMessageBox *>(modal);
        seen << QStringLiteral("the dialog \"%1\"").arg(box ? box->text() : modal->windowTitle());
    }
    for (TForm *form : Application->Forms())
        if (form->isVisible())
            seen << QStringLiteral("%1 \"%2\"%3%4")
                        .arg(QString::fromLatin1(form->metaObject()->className()), form->windowTitle(),
                             form->isActiveWindow() ? QStringLiteral(" (active)") : QString(),
                             form->focusWidget() ? QStringLiteral(", the focus on ") + form->focusWidget()->objectName()
                                                 : QString());
    return seen.join(QStringLiteral("; "));
}

// What a dialog left open does: by default it ends the test at once with
// the report (a test can listen instead, to test the watch itself).
inline std::function<void(const QString &)> &boxLeftOpen()
{
    static std::function<void(const QString &)> report = [](const QString &what) { qFatal("%s", qPrintable(what)); };
    return report;
}

// A dialog that nothing answers (a test that does not expect it, or a
// program that shows one where none belongs) would hold the test until its
// time limit, a minute or two, and say nothing of it: one open for 5 s ends
// the test then, with what was on the screen. Every dialog a test expects it
// answers within a moment (feedbackOf).
constexpr int BoxLeftOpenMs = 5000;

inline void watchForBoxesLeftOpen()
{
    auto *watch = new QTimer(qApp);
    watch->setInterval(100);
    auto since = std::make_shared<QElapsedTimer>();
    auto open = std::make_shared<QPointer<QWidget>>();
    QObject::connect(watch, &QTimer::timeout, [since, open] {
        QWidget *box = QApplication::activeModalWidget();
        if (box != *open) {
            *open = box;
            since->start();
        } else if (box && since->elapsed() >= BoxLeftOpenMs) {
            *open = nullptr;
            boxLeftOpen()(QStringLiteral("a dialog was left open for %1 s: ").arg(BoxLeftOpenMs / 1000) +
                          onTheScreen());
        }
    });
    watch->start();
}

// Runs the test class with the program's own application object.
#define WORD_GROUPS_TEST_MAIN(TestClass)                                                                               \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        TApplication app(argc, argv, ProgramTitle);                                                                    \
        Application->Initialize();                                                                                     \
        watchForBoxesLeftOpen();                                                                                       \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// Qt's offscreen platform warns each time a window's size limits are set (it
// has no window manager to pass them to): harmless, and soon so many that
// QtTest's limit of warnings a test may print would hide a later one of the
// program's. Called in initTestCase (QtTest's own handler is in place by
// then), this passes every other message on to QtTest.
inline void dropOffscreenPlatformWarnings()
{
    static QtMessageHandler qtTest = nullptr;
    qtTest = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()"))
            return;
        qtTest(type, context, message);
    });
}

// Starts the program as its entry does, short of the event loop: the 23
// start-up instances, the first the main window, which is shown. Returns it.
template <class Menu> Menu *startProgram()
{
    CreateStartupForms();
    auto *menu = qobject_cast<Menu *>(Application->MainForm);
    if (!menu)
        qFatal("the main window is not the menu");
    menu->Show();
    return menu;
}

// Opens a new instance of a screen and waits until it is the active window.
template <class T> T *openActive()
{
    T *screen = OpenScreen<T>();
    if (!QTest::qWaitForWindowActive(screen))
        qFatal("%s did not become active", T::staticMetaObject.className());
    return screen;
}

inline TForm *openActive(int number)
{
    TForm *screen = OpenScreenNumber(number);
    if (!QTest::qWaitForWindowActive(screen))
        qFatal("TForm%d did not become active", number);
    return screen;
}

// The name of an object's class: a screen's is "TForm7" and so on.
inline QString className(const QObject *o)
{
    return QString::fromLatin1(o->metaObject()->className());
}

// The screens on view, in creation order.
inline QList<TForm *> visibleScreens()
{
    QList<TForm *> shown;
    for (TForm *form : Application->CreatedForms())
        if (form->isVisible())
            shown.append(form);
    return shown;
}

template <class T> QList<T *> visible()
{
    QList<T *> found;
    for (TForm *form : Application->CreatedForms())
        if (auto *screen = qobject_cast<T *>(form); screen && screen->isVisible())
            found.append(screen);
    return found;
}

enum class Dismiss { OkButton, Enter, Space, Escape, CloseBox, SpaceAfterClickingTheText };

inline void dismiss(QMessageBox *box, Dismiss how)
{
    switch (how) {
    case Dismiss::OkButton: box->buttons().constFirst()->click(); break;
    case Dismiss::Enter: QTest::keyClick(box, Qt::Key_Return); break;
    case Dismiss::Space: QTest::keyClick(box->buttons().constFirst(), Qt::Key_Space); break;
    case Dismiss::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
    case Dismiss::CloseBox: box->close(); break;
    case Dismiss::SpaceAfterClickingTheText:
        // A pupil clicks the text to read it, then presses Space where the focus is.
        QTest::mouseClick(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")), Qt::LeftButton);
        QTest::keyClick(box->windowHandle(), Qt::Key_Space);
        break;
    }
}

// The modal boxes open without waiting, the step after each runs when it is
// dismissed, and the applause holds the input until its end: lets the
// program run until no box is open or waiting any more (each dismissed by
// whatever watches for it) and no input is held. False when that does not come.
inline bool untilBoxesDismissed(int timeoutMs = 15000)
{
    // What the steps release meanwhile (a closed screen) stays until the test
    // lets events run again, as it would were the steps done when this returns.
    class KeepReleased : public QObject {
    public:
        KeepReleased() { qApp->installEventFilter(this); }
        ~KeepReleased() override
        {
            qApp->removeEventFilter(this);
            for (QObject *o : Kept)
                if (o)
                    o->deleteLater();
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *e) override
        {
            if (e->type() != QEvent::DeferredDelete || !qobject_cast<TForm *>(watched))
                return false;
            Kept.append(watched);
            return true;
        }

    private:
        QList<QPointer<QObject>> Kept;
    } keep;
    return QTest::qWaitFor([] { return !ActiveMessageDlg() && !InputHold::Holding(); }, timeoutMs);
}

// Does an action that may show feedback dialogs; each dialog is read and
// dismissed the chosen way as soon as it shows (after whileShown, if given, has
// looked at the program with the dialog up). Returns the texts shown, in order.
inline QStringList feedbackOf(const std::function<void()> &action, Dismiss how = Dismiss::OkButton,
                              const std::function<void()> &whileShown = {})
{
    QStringList texts;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QMessageBox *box = ActiveMessageDlg();
        if (!box || !box->isVisible())
            return;
        texts.append(box->text());
        if (whileShown)
            whileShown();
        dismiss(box, how);
    });
    watcher.start();
    action();
    (void)untilBoxesDismissed();
    watcher.stop();
    return texts;
}

// The one feedback text an action shows, or an empty string for none.
inline QString feedbackText(const std::function<void()> &action)
{
    const QStringList texts = feedbackOf(action);
    return texts.isEmpty() ? QString() : texts.join(QLatin1Char('|'));
}

template <class T> T *control(QWidget *screen, const char *name)
{
    T *found = screen->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Types text as key presses, Cyrillic included (QTest::keyClicks takes Latin letters only).
inline void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Closes every screen but the main window and lets the released ones go.
inline void closeAllScreens()
{
    for (TForm *form : Application->Forms())
        if (form != Application->MainForm && form->isVisible())
            form->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
