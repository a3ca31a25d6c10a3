// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The program driven by keys typed on a virtual X display, bare or under
// openbox, as a pupil without a mouse (or a screen reader) drives it: each
// window that a key opens takes the keyboard and keeps it.
#include "tests/support/Harness.h"
#include "theory/Unit1.h"
#include "theory/Unit2.h"
#include "theory/Unit3.h"
#include "tests/support/X11.h"

#include <QWindow>

class KeyboardTest : public QObject {
    Q_OBJECT
    TForm1 *menu = nullptr;
    QList<QWindow *> focused; // every window that had the keyboard, in turn

    // Keys typed at the keyboard: they go to the window the X server gives them to.
    static bool type(const QStringList &keys)
    {
        QProcess xdotool;
        xdotool.start("xdotool", QStringList{"key", "--delay", "50"} + keys);
        return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 5000)
            && xdotool.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        menu = startProgram<TForm1>();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) { focused.append(window); });
    }

    void cleanup() { closeAllScreens(); }

    // "Далее" on the homonym page closes it and opens the varieties page,
    // which has the keyboard from then on: the menu does not take it back
    // (a screen reader would call the page inactive and the next key would
    // open another page from the menu). Twice, as a pupil tries again.
    void theVarietiesPageOpenedByNextKeepsTheKeyboard()
    {
        // The second time the focus is still on the link of the first.
        for (const QStringList &toThePage : {QStringList{"Tab", "Tab", "Return"}, QStringList{"Return"}}) {
            QTRY_VERIFY(menu->isActiveWindow());
            QVERIFY(type(toThePage));
            QTRY_COMPARE(visible<TForm2>().size(), 1);
            TForm2 *page = visible<TForm2>()[0];
            QTRY_VERIFY(page->isActiveWindow());
            const qsizetype from = focused.size();
            QVERIFY(type({"Return"}));
            QTRY_COMPARE(visible<TForm3>().size(), 1);
            TForm3 *varieties = visible<TForm3>()[0];
            QTRY_VERIFY(varieties->isActiveWindow());
            QTest::qWait(500);
            for (QWindow *window : focused.sliced(from))
                QVERIFY2(!window || window == varieties->windowHandle(), "another window had the keyboard on the way");
            QVERIFY(varieties->isActiveWindow());
            QCOMPARE(QApplication::focusWidget(), varieties->BitBtn1);
            QCOMPARE(visibleScreens(), (QList<TForm *>{menu, varieties}));
            // Its "Закрыть" has the focus: the key closes it, and the menu has the keyboard again.
            QVERIFY(type({"Return"}));
            QTRY_COMPARE(visibleScreens(), QList<TForm *>{menu});
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

WORD_GROUPS_TEST_MAIN(KeyboardTest)
#include "keyboard_x11_test.moc"
