// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's rules on a small window of its own: keyboard, focus, the
// message box, the stack rule and pictures; how a sound file is opened.
#include "tests/support/Harness.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include "app/rules/Look.h"
#include "toolkit/SoundFiles.h"
#include "toolkit/Guard.h"
#include "toolkit/WindowBands.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <memory>

// These are Qt Test checks of the toolkit's behaviour on a small window built for the purpose.
// KeysForm lays out the controls and logs the names of the buttons and words clicked in `pressed`;
// ToolkitTest opens a new one before each test, drives it with synthetic keys and clicks, then
// compares the focus, the log or the controls' state with what is expected. The tests of the
// stacking, cutting, picture and font rules call toolkit functions directly and don't touch the
// form. Those with a `_data` function run once for each row it adds. Most window tests depend on
// the form being active, since there is no focus widget otherwise.
class KeysForm : public TForm {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr;
    TEdit *Edit1 = nullptr;
    TCheckBox *CheckBox1 = nullptr;
    TBitBtn *BitBtn1 = nullptr; // bkIgnore
    TBitBtn *BitBtn2 = nullptr; // bkOK, the first default button
    TBitBtn *BitBtn3 = nullptr; // bkCancel
    TBitBtn *BitBtn4 = nullptr; // bkOK
    TRadioButton *RadioButton1 = nullptr;
    TRadioButton *RadioButton2 = nullptr;
    TLabel *Label2 = nullptr; // words to click, created out of reading order
    TLabel *Label3 = nullptr;
    // Names of the clicked buttons and words, oldest first. The edit, the check box and the radio
    // buttons never write here, so an empty list means that no button or word was clicked, not
    // that nothing happened.
    QStringList pressed;

protected:
    void design() override
    {
        const TFont font = Times(19, fsRegular, clWindowText);
        setWindow("Keys", 0, 0, 500, 300, alCustom);
        // Creation order differs from tab order on purpose.
        Label1 = new TLabel(this, "Label1", {8, 8, 100, 21}, "Label", font);
        // The last argument is the place in the tab order: 3 here, although this button is created
        // before Edit1, which has 0. A toolkit that simply followed creation order would fail the
        // Tab test.
        BitBtn1 = new TBitBtn(this, "BitBtn1", {8, 200, 90, 33}, "Ignore", bkIgnore, font, 3);
        BitBtn2 = new TBitBtn(this, "BitBtn2", {108, 200, 90, 33}, "OK", bkOK, font, 4);
        BitBtn3 = new TBitBtn(this, "BitBtn3", {208, 200, 90, 33}, "Cancel", bkCancel, font, 5);
        BitBtn4 = new TBitBtn(this, "BitBtn4", {308, 200, 90, 33}, "OK 2", bkOK, font, 6);
        Edit1 = new TEdit(this, "Edit1", {8, 40, 200, 27}, font, 0);
        CheckBox1 = new TCheckBox(this, "CheckBox1", {8, 80, 200, 25}, "Check", &font, 1);
        RadioButton1 = new TRadioButton(this, "RadioButton1", {8, 110, 200, 25}, "One", font, 2);
        // Place 7 puts this button after all four bit buttons, while its partner has place 2. The
        // gap lets the Tab test tell which of the two stands for the group.
        RadioButton2 = new TRadioButton(this, "RadioButton2", {8, 140, 200, 25}, "Two", font, 7);
        // Label2 is created before Label3 but lies to its right on the same line (x 120 against
        // 8), so reading order and creation order give opposite results.
        Label2 = new TLabel(this, "Label2", {120, 260, 60, 21}, "второе", font, crHandPoint);
        Label3 = new TLabel(this, "Label3", {8, 260, 60, 21}, "первое", font, crHandPoint);
        // The handlers run long after the loop has ended, so each captures its own copy of the
        // pointer. Capturing `b` by reference would leave it dangling.
        for (TBitBtn *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
            b->OnClick = [this, b] { pressed.append(b->objectName()); };
        for (TLabel *l : {Label2, Label3})
            l->OnClick = [this, l] { pressed.append(l->objectName()); };
    }
};

class ToolkitTest : public QObject {
    Q_OBJECT
    KeysForm *form = nullptr;

    void openForm()
    {
        form = OpenScreen<KeysForm>();
        // Waiting matters because showing a window doesn't activate it at once, and
        // QApplication::focusWidget() stays null until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

private slots:
    void init() { openForm(); }
    void cleanup() { closeAllScreens(); }

    void focusStartsOnTheFirstTabStop()
    {
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        QCOMPARE(form->Label1->focusPolicy(), Qt::NoFocus);
    }

    // The radio group is one tab stop: its first button in tab order while
    // none is chosen, else the chosen one. The words to click come last, in
    // reading order.
    void tabFollowsTabOrderAndReachesARadioGroupOnce()
    {
        QStringList order;
        // Nine presses make one full round: eight other stops and then Edit1 again. Each key goes
        // to whatever holds the focus at that moment. RadioButton2 must be missing from the list,
        // because RadioButton1 stands for the group while none is chosen.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order,
                 QStringList({"CheckBox1", "RadioButton1", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "Label3",
                              "Label2", "Edit1"}));
        // With RadioButton2 chosen the group's stop moves from place 2 to place 7, directly after
        // BitBtn4 at 6. Tab from BitBtn4 must now reach it, and Shift+Tab must lead back.
        form->RadioButton2->SetChecked(true);
        form->BitBtn4->setFocus();
        QTest::keyClick(form->BitBtn4, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->RadioButton2);
        QTest::keyClick(form->RadioButton2, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->BitBtn4);
    }

    // Tab back into a group with nothing chosen lands on its first button,
    // wherever the arrows left the focus in it, forwards and backwards.
    void tabIntoAGroupWithNothingChosenLandsOnItsFirstButton_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }

    void tabIntoAGroupWithNothingChosenLandsOnItsFirstButton()
    {
        QFETCH(bool, backwards);
        form->RadioButton1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->RadioButton1, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form->RadioButton2);
        QWidget *at = form->RadioButton2;
        for (int i = 0; i < 12; ++i) {
            if (backwards)
                QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(at, Qt::Key_Tab);
            at = QApplication::focusWidget();
            if (qobject_cast<TRadioButton *>(at))
                break;
        }
        QCOMPARE(at, form->RadioButton1);
        QVERIFY(!form->RadioButton1->Checked() && !form->RadioButton2->Checked());
    }

    // An edit's menu speaks Russian, as every text of the program; a scroll
    // bar has none (its menu of moves would run an event loop of its own).
    void contextMenusAreRussianAndScrollBarsHaveNone()
    {
        QContextMenuEvent onEdit(QContextMenuEvent::Keyboard, QPoint(5, 5), form->Edit1->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form->Edit1, &onEdit);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList texts;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
        menu->close();
        QCOMPARE(texts, QStringList({"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                                     "В&ставить", "Удалить", "Выделить всё"}));

        auto *scroller = form->findChild<QScrollArea *>();
        QVERIFY(scroller);
        for (QScrollBar *bar : {scroller->horizontalScrollBar(), scroller->verticalScrollBar()}) {
            QString shown;
            // Closes a menu that would hold the test in its own loop.
            QTimer::singleShot(0, this, [&] {
                if (QWidget *popup = QApplication::activePopupWidget()) {
                    shown = popup->metaObject()->className();
                    popup->close();
                }
            });
            QContextMenuEvent onBar(QContextMenuEvent::Mouse, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(bar, &onBar);
            QTest::qWait(10);
            QVERIFY2(shown.isEmpty() && !QApplication::activePopupWidget(), qPrintable(shown));
        }
    }

    // A dialog nobody answers ends a test within seconds, saying what was on
    // the screen, not after the test's time limit of a minute or two.
    void aDialogLeftOpenIsReportedWithTheScreen()
    {
        QString report;
        QElapsedTimer clock;
        boxLeftOpen() = [&](const QString &what) {
            report = what;
            if (QMessageBox *box = ActiveMessageDlg())
                box->buttons().constFirst()->click();
        };
        clock.start();
        MessageDlg(QStringLiteral("Подумай ещё!"), mtInformation, mbOK, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!report.isEmpty(), BoxLeftOpenMs + 3000);
        const qint64 took = clock.elapsed();
        boxLeftOpen() = [](const QString &what) { qFatal("%s", qPrintable(what)); };
        QVERIFY2(took >= BoxLeftOpenMs && took < BoxLeftOpenMs + 2000, qPrintable(QString::number(took)));
        QVERIFY2(report.startsWith(QStringLiteral("a dialog was left open for 5 s: the dialog \"Подумай ещё!\"; "))
                     && report.contains(QStringLiteral("KeysForm \"Keys\", the focus on Edit1")),
                 qPrintable(report));
    }

    void arrowsMoveAmongButtonsAndWords_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("button") << "BitBtn2";
        QTest::newRow("word") << "Label3";
    }

    // Up followed by Down must return to the starting control, whichever neighbour lies between.
    // The first check makes sure that Up really moved, since a toolkit that ignored both arrows
    // would pass the second one too. The log must stay empty: arrows move the focus but don't
    // click.
    void arrowsMoveAmongButtonsAndWords()
    {
        QFETCH(QString, from);
        auto *start = control<QWidget>(form, from.toLatin1());
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Up);
        QWidget *next = QApplication::focusWidget();
        QVERIFY(next != start);
        QTest::keyClick(next, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), start);
        QVERIFY(form->pressed.isEmpty());
    }

    // Within the group the arrows move the focus, and Space chooses.
    void arrowsMoveWithinTheRadioGroupAndSpaceChooses()
    {
        form->RadioButton1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->RadioButton1, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form->RadioButton2);
        QVERIFY(!form->RadioButton1->Checked() && !form->RadioButton2->Checked());
        QTest::keyClick(form->RadioButton2, Qt::Key_Space);
        QVERIFY(form->RadioButton2->Checked());
        // The focus policy is what makes the group a single tab stop: the chosen button accepts
        // Tab, while the other keeps only ClickFocus, so Tab passes it by and the mouse can still
        // reach it.
        QCOMPARE(form->RadioButton2->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(form->RadioButton1->focusPolicy(), Qt::ClickFocus);
    }

    // Space or Enter on a focused word is its click; a mouse click on it
    // leaves the focus where it was; a label without a click action is no stop.
    void aFocusedWordIsClickedBySpaceOrEnter()
    {
        QCOMPARE(form->Label1->focusPolicy(), Qt::NoFocus);
        form->Label3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Label3, Qt::Key_Space);
        QTest::keyClick(form->Label3, Qt::Key_Return);
        QTest::keyClick(form->Label3, Qt::Key_Return, Qt::ShiftModifier);
        // Three keys were sent but only two clicks are expected: Space and plain Enter count,
        // Shift+Enter does not.
        QCOMPARE(form->pressed, QStringList({"Label3", "Label3"}));
        QTest::mouseClick(form->Label2, Qt::LeftButton);
        QCOMPARE(form->pressed, QStringList({"Label3", "Label3", "Label2"}));
        QCOMPARE(QApplication::focusWidget(), form->Label3);
    }

    // Tab into an edit with text selects it, so typing replaces it.
    void tabSelectsTheTextOfAnEdit()
    {
        form->Edit1->SetText(QStringLiteral("слово"));
        // Label2 is the last stop, so one Tab from it wraps round to Edit1 and arrives there by
        // keyboard.
        form->Label2->setFocus();
        QTest::keyClick(form->Label2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        // Selected once the screen reader has been told of the focus.
        QTRY_COMPARE(form->Edit1->selectedText(), QStringLiteral("слово"));
    }

    // The word the keyboard has reached shows a focus rectangle.
    void aFocusedWordShowsAFocusRectangle()
    {
        // The reference picture has to be taken before the focus moves. The form opens with the
        // focus on Edit1, so Label3 is still drawn without its rectangle here.
        const QImage unfocused = form->Label3->grab().toImage();
        form->BitBtn4->setFocus();
        // No radio button is chosen, so RadioButton2 at place 7 is no stop and Tab goes from
        // BitBtn4 straight to the first word.
        QTest::keyClick(form->BitBtn4, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Label3);
        QVERIFY(form->Label3->grab().toImage() != unfocused);
    }

    void dialogKeys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("hideFirstOk");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("Enter in an edit: first default button")
            << "Edit1" << int(Qt::Key_Return) << 0 << false << "BitBtn2";
        // Qt reports the keypad's Enter as a different key and with KeypadModifier set. That flag
        // must not count as a held modifier, or this Enter would be ignored like Shift+Enter
        // below.
        QTest::newRow("keypad Enter in an edit")
            << "Edit1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << "BitBtn2";
        QTest::newRow("Enter on a check box") << "CheckBox1" << int(Qt::Key_Return) << 0 << false << "BitBtn2";
        // A hidden button can't be the default, so Enter passes from BitBtn2 to the next bkOK
        // button, BitBtn4.
        QTest::newRow("first default button hidden") << "Edit1" << int(Qt::Key_Return) << 0 << true << "BitBtn4";
        // A focused button takes Enter for itself, ahead of the default button: BitBtn1 is
        // bkIgnore and is still the one pressed.
        QTest::newRow("Enter on a focused button") << "BitBtn1" << int(Qt::Key_Return) << 0 << false << "BitBtn1";
        QTest::newRow("Enter on the second default button")
            << "BitBtn4" << int(Qt::Key_Return) << 0 << false << "BitBtn4";
        QTest::newRow("Space on a focused button") << "BitBtn1" << int(Qt::Key_Space) << 0 << false << "BitBtn1";
        QTest::newRow("Esc in an edit") << "Edit1" << int(Qt::Key_Escape) << 0 << false << "BitBtn3";
        QTest::newRow("Esc on another button") << "BitBtn1" << int(Qt::Key_Escape) << 0 << false << "BitBtn3";
        // From here on a modifier is held, and neither Enter nor Esc may press anything, whether
        // the focus is on an edit, a check box or a button.
        QTest::newRow("Shift+Enter") << "Edit1" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << "";
        QTest::newRow("Ctrl+Enter on a button")
            << "BitBtn1" << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << "";
        QTest::newRow("Alt+Enter") << "CheckBox1" << int(Qt::Key_Return) << int(Qt::AltModifier) << false << "";
        QTest::newRow("Ctrl+Esc") << "Edit1" << int(Qt::Key_Escape) << int(Qt::ControlModifier) << false << "";
        QTest::newRow("Shift+Esc") << "BitBtn1" << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << false << "";
    }

    void dialogKeys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, hideFirstOk);
        QFETCH(QString, pressed);
        form->BitBtn2->setVisible(!hideFirstOk);
        auto *target = control<QWidget>(form, focus.toLatin1());
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The whole log is compared, so a key that pressed the right button twice, or a second
        // button as well, gives a longer string and fails.
        QCOMPARE(form->pressed.join(','), pressed);
    }

    void spaceTogglesTheFocusedCheckBox()
    {
        form->CheckBox1->setFocus();
        QTest::keyClick(form->CheckBox1, Qt::Key_Space);
        QVERIFY(form->CheckBox1->Checked());
        QVERIFY(form->pressed.isEmpty());
    }

    void radioButtonsOfAWindowFormOneGroup()
    {
        QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
        QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
        QVERIFY(!form->RadioButton1->Checked());
        QVERIFY(form->RadioButton2->Checked());
    }

    void closeButtonClosesItsWindowWithoutHandler()
    {
        auto *button = new TBitBtn(form, "BitBtn5", {400, 250, 90, 33}, "Close", bkClose,
                                   Times(19, fsRegular, clWindowText), 8);
        // The form is already visible, and Qt doesn't show a child added to a visible parent by
        // itself. Without this call the button would stay hidden.
        button->show();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QVERIFY(form->pressed.isEmpty());
    }

    // The feedback dialog: caption, text, modality; every way of
    // dismissing it lets the caller go on, and the window it came from is active again.
    void messageBox_data()
    {
        QTest::addColumn<Dismiss>("how");
        QTest::newRow("OK") << Dismiss::OkButton;
        QTest::newRow("Enter") << Dismiss::Enter;
        QTest::newRow("Space") << Dismiss::Space;
        QTest::newRow("Esc") << Dismiss::Escape;
        QTest::newRow("close box") << Dismiss::CloseBox;
        QTest::newRow("Space after a click on the text") << Dismiss::SpaceAfterClickingTheText;
    }

    void messageBox()
    {
        QFETCH(Dismiss, how);
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        bool blocked = false;
        bool centred = false;
        bool stayedOpen = false;
        QString text;
        QTimer::singleShot(0, [&] {
            // Released once dismissed, perhaps while QtTest dismisses it.
            QPointer<QMessageBox> box = ActiveMessageDlg();
            QVERIFY(box);
            QVERIFY(QTest::qWaitForWindowActive(box));
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons().size();
            centred = QTest::qWaitFor(
                [box] { return (box->frameGeometry().center() - QPoint(512, 384)).manhattanLength() <= 2; });
            // While it is open the screens take no clicks from the window system.
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                              form->BitBtn1->mapTo(form, form->BitBtn1->rect().center()));
            blocked = form->pressed.isEmpty();
            dismiss(box, how);
            stayedOpen = box && box->isVisible();
            if (box)
                box->close();
        });
        MessageDlg("Молодец!", mtInformation, mbOK, 0);
        QVERIFY(untilBoxesDismissed());
        QCOMPARE(text, QString("Молодец!"));
        QCOMPARE(caption, QString("Information"));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(buttons, 1);
        QVERIFY(blocked);
        QVERIFY(centred);
        QVERIFY2(!stayedOpen, "the dialog is still open");
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(ActiveMessageDlg(), nullptr);
    }

    // Windows are stacked from the top of the work area in the order of their old tops, each as
    // wide as the area and with its height kept. The results are listed in the order of the input,
    // not of the stack. In the first row the second window goes to 0 and the first to 0 + 390 =
    // 390.
    void stackRule_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QList<QRect>>("windows");
        QTest::addColumn<QList<QRect>>("placed");
        const QRect desktop(0, 0, 1024, 738);
        QTest::newRow("menu and first exercise") << desktop << QList<QRect>{{0, 389, 1025, 349}, {0, 0, 1027, 390}}
                                                 << QList<QRect>{{0, 390, 1024, 349}, {0, 0, 1024, 390}};
        // Old tops 389 and 390 decide the order below the new window: the first goes to 390 and
        // the second to 390 + 349 = 739. That is below the 738 pixel area, so the stack may run
        // out of view.
        QTest::newRow("second exercise pushes the first down")
            << desktop << QList<QRect>{{0, 389, 1025, 349}, {0, 390, 1024, 349}, {0, 0, 1024, 390}}
            << QList<QRect>{{0, 390, 1024, 349}, {0, 739, 1024, 349}, {0, 0, 1024, 390}};
        QTest::newRow("task bar at the top")
            << QRect(0, 30, 1024, 738) << QList<QRect>{{0, 0, 1027, 390}, {0, 387, 1024, 351}}
            << QList<QRect>{{0, 30, 1024, 390}, {0, 420, 1024, 351}};
        QTest::newRow("equal tops: the one listed first stays first")
            << desktop << QList<QRect>{{0, 390, 1024, 351}, {0, 390, 1024, 349}, {0, 0, 1024, 390}}
            << QList<QRect>{{0, 390, 1024, 351}, {0, 741, 1024, 349}, {0, 0, 1024, 390}};
        QTest::newRow("wider desktop") << QRect(0, 0, 1280, 994) << QList<QRect>{{0, 0, 1027, 390}}
                                       << QList<QRect>{{0, 0, 1280, 390}};
    }

    void stackRule()
    {
        QFETCH(QRect, workArea);
        QFETCH(QList<QRect>, windows);
        QFETCH(QList<QRect>, placed);
        QCOMPARE(stackTop(workArea, windows), placed);
    }

    void bandWindowsAreCutOnShortWorkAreas_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<int>("shown");
        const QRect netbook(0, 0, 1024, 600);
        QTest::newRow("netbook: cut at the bottom") << netbook << QRect(0, 390, 1024, 349) << 210;
        QTest::newRow("netbook: out of view, whole") << netbook << QRect(0, 600, 1024, 349) << 349;
        // A window manager would push a window reaching past it up over the band above.
        QTest::newRow("task bar: cut at its edge") << QRect(0, 0, 1024, 738) << QRect(0, 390, 1024, 352) << 348;
        QTest::newRow("a tall title bar: cut at the screen's edge")
            << QRect(0, 0, 1024, 768) << QRect(0, 404, 1024, 365) << 364;
        QTest::newRow("desktop: room for all") << QRect(0, 0, 1024, 768) << QRect(0, 390, 1024, 352) << 352;
        QTest::newRow("desktop: to the last row") << QRect(0, 0, 1024, 768) << QRect(0, 416, 1024, 352) << 352;
    }

    void bandWindowsAreCutOnShortWorkAreas()
    {
        QFETCH(QRect, workArea);
        QFETCH(QRect, placed);
        QFETCH(int, shown);
        QCOMPARE(shownHeight(workArea, placed), shown);
    }

    void theTopBandIsCutWhenItNearlyFillsTheWorkArea_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<int>("below"); // the band below's height
        QTest::addColumn<int>("cut");
        QTest::newRow("desktop") << QRect(0, 0, 1024, 768) << 349 << 0;
        QTest::newRow("desktop, a task bar: the exercise to its edge") << QRect(0, 0, 1024, 738) << 352 << 4;
        QTest::newRow("netbook: the exercise whole") << QRect(0, 0, 1024, 600) << 349 << 139;
        QTest::newRow("1920 x 1080 at 2: the exercise whole") << QRect(0, 0, 960, 540) << 352 << 202;
        QTest::newRow("1366 x 768 at 1.5: the exercise whole") << QRect(0, 0, 910, 512) << 349 << 227;
        QTest::newRow("1366 x 768 at 1.75: a third below") << QRect(0, 0, 780, 438) << 349 << 98;
        QTest::newRow("1366 x 768 at 2, lower than the menu") << QRect(0, 0, 683, 384) << 349 << 134;
    }

    void theTopBandIsCutWhenItNearlyFillsTheWorkArea()
    {
        QFETCH(QRect, workArea);
        QFETCH(int, below);
        QFETCH(int, cut);
        QCOMPARE(topBandCut(workArea, 390, below), cut);
    }

    void badPicturesRaiseErrors_data()
    {
        QTest::addColumn<QByteArray>("data");
        QFile file(":/pictures/menu-arrows.jpg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a JPEG") << QByteArray("GIF89a not a picture at all");
        QTest::newRow("header only") << good.left(200);
        QTest::newRow("truncated") << good.left(good.size() / 2);
        // The copy keeps its length and start, so only the overwritten bytes can give it away. In
        // JPEG scan data 0xff introduces a marker. By default libjpeg merely warns about such
        // damage and goes on decoding, yet decode() is expected to throw here as it does for the
        // other rows.
        QByteArray corrupt = good;
        for (int i = good.size() / 3; i < good.size() / 3 + 64; ++i)
            corrupt[i] = char(0xff);
        QTest::newRow("corrupt scan data") << corrupt;
    }

    void badPicturesRaiseErrors()
    {
        QFETCH(QByteArray, data);
        QVERIFY_THROWS_EXCEPTION(EJPEGError, TJPEGImage::decode(data));
    }

    void picturesDecodeAtTheirSize()
    {
        TJPEGImage picture;
        picture.LoadFromResource(":/pictures/menu-arrows.jpg");
        QCOMPARE(QSize(picture.Width(), picture.Height()), QSize(940, 194));
    }

    // A picture is decoded once while something shows it, and forgotten
    // once nothing does: the next one to show it decodes it anew.
    void picturesAreSharedOnlyWhileShown()
    {
        const QString path = QStringLiteral(":/pictures/kosa.jpg");
        auto shown = std::make_unique<TJPEGImage>();
        shown->LoadFromResource(path);
        const qint64 first = shown->image().cacheKey();
        TJPEGImage::ReleaseUnused();
        TJPEGImage second;
        second.LoadFromResource(path);
        QCOMPARE(second.image().cacheKey(), first);
        shown.reset();
        second = TJPEGImage();
        TJPEGImage::ReleaseUnused();
        TJPEGImage third;
        third.LoadFromResource(path);
        QVERIFY(third.image().cacheKey() != first);
        QCOMPARE(QSize(third.Width(), third.Height()), QSize(186, 200));
    }

    // Pictures come out in the window's own pixel format, with the colours
    // Qt's own JPEG reader (libjpeg too) gives them.
    void picturesDecodeToTheWindowFormat_data()
    {
        QTest::addColumn<QByteArray>("data");
        QFile file(":/pictures/bear.jpg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow("colour") << file.readAll();
        // Saving a Grayscale8 image gives a JPEG with a single component, so this row covers the
        // widening of grey to RGB32. The gradient wraps at 256: at x 63, y 47 the sum is 299 and
        // the stored value 43.
        QImage grey(64, 48, QImage::Format_Grayscale8);
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                grey.scanLine(y)[x] = uchar(x * 4 + y);
        QByteArray greyJpeg;
        QBuffer buffer(&greyJpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && grey.save(&buffer, "JPG"));
        QTest::newRow("grey") << greyJpeg;
    }

    void picturesDecodeToTheWindowFormat()
    {
        QFETCH(QByteArray, data);
        const QImage decoded = TJPEGImage::decode(data);
        QCOMPARE(decoded.format(), QImage::Format_RGB32);
        // Qt's reader may return another format, such as Grayscale8 for the grey row. Images of
        // different formats never compare equal, so it is converted first.
        const QImage expected = QImage::fromData(data, "JPG").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        QCOMPARE(decoded, expected);
    }

    // The texts ask for the family that is drawn: "Times New Roman" where it
    // is installed, else the one the system puts in its place, which has
    // every Cyrillic letter and so needs no stand-ins looked up.
    void fontsAskForTheInstalledFamily()
    {
        // A stand-in the font set-up looks up ahead, on its thread, is the
        // one the system draws for the name.
        TFontSetUp setUp({QStringLiteral("Arial")});
        setUp.Wait();
        QCOMPARE(InstalledFamily("Arial").Family, QFontInfo(QFont("Arial")).family());

        const QStringList installed = QFontDatabase::families();
        for (TFontStyle style : {fsRegular, fsBold, fsItalic, fsBoldItalic}) {
            const QFont font = Times(24, style, clBlack).qfont();
            QVERIFY2(installed.contains(font.family()), qPrintable(font.family()));
            QCOMPARE(QFontInfo(font).family(), QFontInfo(QFont("Times New Roman")).family());
            QVERIFY(font.styleStrategy() & QFont::NoFontMerging);
        }
        for (const QString &family : installed)
            QCOMPARE(InstalledFamily(family).Family, family);
    }

    // One modal box at a time: a box asked for while another is open (a
    // feedback box or the error box) waits, and opens once the one before it
    // is dismissed and the step after that one has run; none is dropped.
    void aBoxAskedForWhileOneIsOpenWaitsItsTurn()
    {
        QStringList steps;
        MessageDlg("первый", mtInformation, mbOK, 0, [&] { steps << "after the first"; });
        MessageDlg("второй", mtInformation, mbOK, 0, [&] { steps << "after the second"; });
        ShowException("сбой");
        QStringList shown; // each box's text, with the steps run before it opened
        int mostAtOnce = 0;
        QTimer watcher;
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, [&] {
            int open = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                open += qobject_cast<QMessageBox *>(w) && w->isVisible();
            mostAtOnce = qMax(mostAtOnce, open);
            QMessageBox *box = ActiveMessageDlg();
            if (!box || !box->isVisible())
                return;
            shown << box->text() + " / " + steps.join(", ");
            box->buttons().constFirst()->click();
        });
        watcher.start();
        QVERIFY(untilBoxesDismissed());
        QCOMPARE(shown, (QStringList{"первый / ", "второй / after the first",
                                     "сбой / after the first, after the second"}));
        QCOMPARE(steps, (QStringList{"after the first", "after the second"}));
        QCOMPARE(mostAtOnce, 1);
    }

    void aFailureInAHandlerIsShownAndTheProgramGoesOn()
    {
        form->BitBtn1->OnClick = [this] { new TImage(form, "Image9", {0, 0, 10, 10}, ":/pictures/missing.jpg"); };
        QStringList texts;
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    texts << box->windowTitle() << box->text();
                    QCOMPARE(box->icon(), QMessageBox::Critical);
                    box->accept();
                }
        });
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QVERIFY(untilBoxesDismissed());
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], ProgramTitle);
        QVERIFY(texts[1].contains("missing.jpg"));
        QVERIFY(form->isVisible());
    }

    // A sound file is opened only when it is a plain file no larger than a
    // sound needs, 32 MiB; a larger one is refused before it is read (the
    // large ones here hold no data on the disk).
    void soundFilesOpenWhenPlainAndOfASoundsSize_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("opened");
        QTest::newRow("a small file") << "file" << qint64(44) << true;
        QTest::newRow("empty") << "file" << qint64(0) << true;
        QTest::newRow("32 MiB") << "file" << qint64(33554432) << true;
        QTest::newRow("a byte more") << "file" << qint64(33554433) << false;
        QTest::newRow("400 MB") << "file" << qint64(400000000) << false;
        QTest::newRow("missing") << "missing" << qint64(0) << false;
        QTest::newRow("a folder") << "folder" << qint64(0) << false;
    }

    void soundFilesOpenWhenPlainAndOfASoundsSize()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, size);
        QFETCH(bool, opened);
        QTemporaryDir dir;
        const QString path = dir.filePath("applause.wav");
        if (kind == "file") {
            QFile plain(path);
            QVERIFY(plain.open(QIODevice::WriteOnly) && plain.resize(size));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        }
        QFile file;
        QCOMPARE(OpenSoundFile(path, file), opened);
        QCOMPARE(file.isOpen(), opened);
        if (opened)
            QCOMPARE(file.size(), size);
    }

#ifdef Q_OS_WIN
    // On Windows the applause is looked for where an administrator writes
    // (the program folder, from which the shortcuts start it) or the pupil:
    // in the pupil's own data folder, never in ProgramData, where every user
    // may put one.
    void theApplauseIsLookedForWhereOnlyAnAdministratorOrThePupilWrites()
    {
        const QString programData = qEnvironmentVariable("ProgramData") + "/word-groups";
        QVERIFY(QDir().mkpath(programData));
        QFile planted(programData + "/applause.wav");
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.close();
        const QStringList expected{QDir::currentPath() + "/applause.wav",
                                   QCoreApplication::applicationDirPath() + "/applause.wav",
                                   QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA")) + "/word-groups/applause.wav"};
        const QStringList candidates = SoundFileCandidates("applause.wav");
        planted.remove();
        QCOMPARE(candidates, expected);
    }
#else
    // A pipe put in the file's place between a look at the name and the
    // opening: what was opened is judged, so the pipe is refused at once,
    // never waited on for a writer, and what is opened is the plain file.
    void aPipeSwappedInForTheFileIsRefusedWithoutWaiting()
    {
        using namespace std::chrono_literals;
        QTemporaryDir dir;
        const QByteArray name = QFile::encodeName(dir.filePath("applause.wav"));
        const QByteArray plain = QFile::encodeName(dir.filePath("plain.wav"));
        const QByteArray pipe = QFile::encodeName(dir.filePath("pipe.wav"));
        const QByteArray spare = QFile::encodeName(dir.filePath("spare.wav"));
        QFile plainFile(plain);
        QVERIFY(plainFile.open(QIODevice::WriteOnly) && plainFile.write("RIFF") == 4);
        plainFile.close();
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        std::atomic<bool> stop = false, waited = false;
        std::atomic<int> calls = 0;
        // The plain file and the pipe in turn under the name, each in one step.
        std::thread swapper([&] {
            for (bool toPipe = true; !stop; toPipe = !toPipe)
                if (link(toPipe ? pipe.constData() : plain.constData(), spare.constData()) == 0)
                    rename(spare.constData(), name.constData());
        });
        // An opening that waits for a writer gets one after a second, which
        // ends the wait and the test.
        std::thread watchdog([&] {
            for (int seen = -1; !stop; seen = calls) {
                std::this_thread::sleep_for(1s);
                if (calls == seen && !stop) {
                    waited = stop = true;
                    const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
                    if (writer >= 0)
                        ::close(writer);
                }
            }
        });
        int refused = 0, opened = 0, openedPlain = 0;
        QElapsedTimer clock;
        clock.start();
        while (!stop && clock.elapsed() < 1500) {
            QFile file;
            if (OpenSoundFile(QFile::decodeName(name), file)) {
                struct stat what {};
                ++opened;
                openedPlain += fstat(file.handle(), &what) == 0 && S_ISREG(what.st_mode);
            } else {
                ++refused;
            }
            ++calls;
        }
        stop = true;
        swapper.join();
        watchdog.join();
        QVERIFY2(!waited, "the opening waited for a writer of the pipe");
        QVERIFY2(opened > 0 && refused > 0, qPrintable(QString("opened %1, refused %2").arg(opened).arg(refused)));
        QCOMPARE(openedPlain, opened);
    }
#endif
};

// The classes with Q_OBJECT are defined in a .cpp file, so the code moc generates for them is
// included below, after their full definitions.
WORD_GROUPS_TEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
