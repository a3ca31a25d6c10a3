// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The paronym exercises TForm20, TForm22 and TForm21, and the completion screen TForm23.
#include "app/rules/Feedback.h"
#include "tests/support/Chain.h"
#include "theory/Unit1.h"
#include "practice/Unit20.h"
#include "practice/Unit21.h"
#include "practice/Unit22.h"
#include "practice/Unit23.h"

#include <QImage>
#include <QScreen>

class ParonymTest : public QObject {
    Q_OBJECT

    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    static QString answer(TBitBtn *button)
    {
        return feedbackText([&] { click(button); });
    }

    // Answers, dismissing the dialog with OK, and notes which screens were on
    // view while the dialog was up.
    static QString answerSeeing(TBitBtn *button, QList<TForm *> &duringDialog)
    {
        return feedbackOf([&] { click(button); }, Dismiss::OkButton, [&] { duringDialog = visibleScreens(); })
            .join(QLatin1Char('|'));
    }

    static QStringList checked(TForm *screen)
    {
        QStringList names;
        for (const TRadioButton *button : screen->findChildren<TRadioButton *>())
            if (button->Checked())
                names << button->objectName();
        return names;
    }

    static QStringList marked(TForm21 *screen)
    {
        QStringList names;
        for (const TLabel *label : screen->findChildren<TLabel *>())
            if (label->FontColor() == clBlue)
                names << label->objectName();
        return names;
    }

    // The row on which most letters of a line of text stand: the last row
    // of the image that is well inked.
    static int baseline(const QImage &image)
    {
        QList<int> ink(image.height(), 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ++ink[y];
        const int most = *std::max_element(ink.begin(), ink.end());
        for (int y = image.height() - 1; y >= 0; --y)
            if (ink[y] * 4 >= most)
                return y;
        return -1;
    }

private slots:
    void initTestCase()
    {
        CreateStartupForms();
        Application->MainForm->Show();
    }

    void cleanup() { closeAllScreens(); }

    // Each screen reads only its key; choosing nothing is wrong; a right
    // answer on TForm22 shows no dialog at all.
    void singleChoice_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("right");
        QTest::newRow("20 nothing") << 20 << QStringList{} << false;
        QTest::newRow("20 Поступок - проступок") << 20 << QStringList{"RadioButton2"} << true;
        QTest::newRow("20 Поступить - совершить") << 20 << QStringList{"RadioButton1"} << false;
        QTest::newRow("20 Поступок - бездействие") << 20 << QStringList{"RadioButton3"} << false;
        QTest::newRow("20 the key, then another") << 20 << QStringList{"RadioButton2", "RadioButton3"} << false;
        QTest::newRow("22 nothing") << 22 << QStringList{} << false;
        QTest::newRow("22 sentence 4") << 22 << QStringList{"RadioButton4"} << true;
        QTest::newRow("22 sentence 1") << 22 << QStringList{"RadioButton1"} << false;
        QTest::newRow("22 sentence 2") << 22 << QStringList{"RadioButton2"} << false;
        QTest::newRow("22 sentence 3") << 22 << QStringList{"RadioButton3"} << false;
        QTest::newRow("22 another, then sentence 4") << 22 << QStringList{"RadioButton1", "RadioButton4"} << true;
    }

    void singleChoice()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, clicks);
        QFETCH(bool, right);
        TForm *form = screen == 20 ? static_cast<TForm *>(openActive<TForm20>()) : openActive<TForm22>();
        // No option is chosen at first, and the first one has the focus.
        QCOMPARE(checked(form), QStringList());
        QCOMPARE(QApplication::focusWidget(), control<TRadioButton>(form, "RadioButton1"));
        auto *button = control<TBitBtn>(form, "BitBtn1");
        for (const QString &name : clicks)
            click(control<TRadioButton>(form, name.toLatin1()));
        const QStringList choice = clicks.isEmpty() ? QStringList() : QStringList{clicks.last()};
        QCOMPARE(checked(form), choice);

        QVERIFY(button->isVisible());

        // TForm20: the dialog over this screen first, then the next one in its place; TForm22: no dialog.
        const QStringList said = !right ? QStringList{WrongAnswer}
            : screen == 20              ? QStringList{WellDone}
                                        : QStringList();
        const QString fault = chain::judgedFault(form, said, right);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void continuationsSelectNothing()
    {
        auto *form = openActive<TForm22>();
        for (TLabel *label : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5, form->Label6,
                              form->Label7, form->Label8, form->Label9})
            click(label);
        QCOMPARE(checked(form), QStringList());
        // The empty end of a radio button's bounds still chooses its sentence.
        QTest::mouseClick(form->RadioButton1, Qt::LeftButton, {}, QPoint(form->RadioButton1->width() - 3, 12));
        QCOMPARE(checked(form), QStringList{"RadioButton1"});
    }

    // Each sentence reads as one line: its radio button's caption and its
    // continuation labels stand on one baseline.
    void sentencesStandOnOneBaseline_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("1") << "RadioButton1" << QStringList{"Label3", "Label5"};
        QTest::newRow("2") << "RadioButton2" << QStringList{"Label4"};
        QTest::newRow("3") << "RadioButton3" << QStringList{"Label6", "Label7"};
        QTest::newRow("4") << "RadioButton4" << QStringList{"Label8", "Label9"};
    }

    void sentencesStandOnOneBaseline()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, labels);
        auto *form = openActive<TForm22>();
        const QImage page = form->Client()->grab().toImage();
        auto *radio = control<TRadioButton>(form, button.toLatin1());
        // The rows of the line, a little more than its controls take.
        auto lineOf = [&](QWidget *w, int skip) {
            return page.copy(w->x() + skip, radio->y() - 6, w->width() - skip, 40);
        };
        const int caption = baseline(lineOf(radio, 24));
        QVERIFY(caption > 6);
        for (const QString &name : labels)
            QCOMPARE(baseline(lineOf(control<TLabel>(form, name.toLatin1()), 0)), caption);
    }

    // A click chooses a word and clears its partner; a chosen word stays
    // chosen when clicked again.
    void partnerRule_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("one word") << QStringList{"Label3"} << QStringList{"Label3"};
        QTest::newRow("clicked again") << QStringList{"Label4", "Label4"} << QStringList{"Label4"};
        QTest::newRow("the choice moves") << QStringList{"Label3", "Label4"} << QStringList{"Label4"};
        QTest::newRow("and back") << QStringList{"Label7", "Label8", "Label7"} << QStringList{"Label7"};
        QTest::newRow("pairs apart") << QStringList{"Label12", "Label15", "Label20", "Label11", "Label16", "Label19"}
                                     << QStringList{"Label11", "Label16", "Label19"};
        QTest::newRow("every word once") << QStringList{"Label3",  "Label4",  "Label7",  "Label8",  "Label11",
                                                        "Label12", "Label15", "Label16", "Label19", "Label20"}
                                         << QStringList{"Label4", "Label8", "Label12", "Label16", "Label20"};
    }

    void partnerRule()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, marks);
        auto *form = openActive<TForm21>();
        QCOMPARE(marked(form), QStringList());
        // The ten words show the hand; the rest of the sentences do not.
        for (const TLabel *label : form->findChildren<TLabel *>())
            QCOMPARE(label->cursor().shape() == Qt::PointingHandCursor, bool(label->OnClick));
        for (const QString &name : clicks)
            click(control<TLabel>(form, name.toLatin1()));
        QCOMPARE(marked(form), marks);
        // The rest of the sentences are no words to choose.
        for (const char *name : {"Label1", "Label2", "Label5", "Label9", "Label13", "Label21"})
            click(control<TLabel>(form, name));
        QCOMPARE(marked(form), marks);
    }

    // Only the five key words are read; the marks stay after a wrong answer.
    void wordChoice_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("right");
        QTest::newRow("nothing") << QStringList{} << false;
        QTest::newRow("the key") << QStringList{"Label4", "Label8", "Label11", "Label16", "Label19"} << true;
        QTest::newRow("the key backwards, with changes on the way")
            << QStringList{"Label20", "Label19", "Label15", "Label16", "Label12",
                           "Label11", "Label7",  "Label3",  "Label8",  "Label4"}
            << true;
        QTest::newRow("sentence 5 missing") << QStringList{"Label4", "Label8", "Label11", "Label16"} << false;
        QTest::newRow("sentence 1 missing") << QStringList{"Label8", "Label11", "Label16", "Label19"} << false;
        QTest::newRow("Гончий in sentence 1")
            << QStringList{"Label3", "Label8", "Label11", "Label16", "Label19"} << false;
        QTest::newRow("хлопотливое in sentence 3")
            << QStringList{"Label4", "Label8", "Label12", "Label16", "Label19"} << false;
        QTest::newRow("the key, then дружественным")
            << QStringList{"Label4", "Label8", "Label11", "Label16", "Label19", "Label20"} << false;
    }

    void wordChoice()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, right);
        auto *form = openActive<TForm21>();
        // The answer button comes after the words: the focus starts on the first.
        QCOMPARE(QApplication::focusWidget(), form->Label3);
        for (const QString &name : clicks)
            click(control<TLabel>(form, name.toLatin1()));

        const QString fault = chain::judgedFault(form, {right ? WellDone : WrongAnswer}, right);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        if (!right)
            return;
        // The completion screen over the whole work area.
        const QList<TForm23 *> done = visible<TForm23>();
        QCOMPARE(done.size(), 1);
        QVERIFY(chain::completionAsDesigned(done[0]));
        QCOMPARE(done[0]->frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
        QVERIFY(QTest::qWaitForWindowActive(done[0]));
        QCOMPARE(QApplication::focusWidget(), done[0]->BitBtn1);
    }

    // "Выход" only hides the completion screen: the menu and the program go on.
    void exitHidesTheCompletionScreen()
    {
        auto *done = openActive<TForm23>();
        QCOMPARE(done->windowTitle(), QString("Молодец!!!"));
        QCOMPARE(QApplication::focusWidget(), done->BitBtn1);
        QTest::keyClick(done->BitBtn1, Qt::Key_Space);
        QVERIFY(!done->isVisible());
        QCOMPARE(visibleScreens(), QList<TForm *>{Application->MainForm});
        QVERIFY(!Application->Terminated());
    }
};

WORD_GROUPS_TEST_MAIN(ParonymTest)
#include "paronym_test.moc"
