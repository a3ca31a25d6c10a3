// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The synonym exercises TForm13 to TForm16 and the antonym pairs TForm17 and TForm18.
#include "app/rules/Feedback.h"
#include "tests/support/Chain.h"
#include "practice/Unit16.h"

// Answers the synonym and antonym screens with mouse clicks, then has chain::judgedFault press the
// judging control and check what follows. Screens 13, 14, 15, 17 and 18 share one table of
// check-box rows, while 16 has its own radio-button test. Each row opens its screen, confirms the
// clicks left exactly the intended choice, and only then judges it.
class SynonymAntonymTest : public QObject {
    Q_OBJECT

    static QStringList ticked(TForm *screen)
    {
        // The names come in findChildren order, unsorted, and callers compare them as an ordered
        // list.
        QStringList names;
        for (const TCheckBox *box : screen->findChildren<TCheckBox *>())
            if (box->Checked())
                names << box->objectName();
        return names;
    }

    // Turns box numbers into object names, keeping their order: {1, 3, 4} gives CheckBox1,
    // CheckBox3, CheckBox4. An empty list gives no names, for rows that judge an untouched screen.
    static QStringList boxes(std::initializer_list<int> numbers)
    {
        QStringList names;
        for (int n : numbers)
            names << QStringLiteral("CheckBox%1").arg(n);
        return names;
    }

private slots:
    // The menu is the main window, so closing an exercise only hides it.
    void initTestCase() { CreateStartupForms(); }
    // Runs after each data row. A successor left visible by a right answer would otherwise be
    // counted by judgedFault in the next row.
    void cleanup() { closeAllScreens(); }

    // Every check-box screen: only its key, exactly, is right.
    void checkBoxScreens_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<bool>("right");

        QTest::newRow("13 key") << 13 << boxes({1, 3, 4}) << true;
        QTest::newRow("13 nothing") << 13 << boxes({}) << false;
        QTest::newRow("13 key plus Выдающийся") << 13 << boxes({1, 3, 4, 6}) << false;
        QTest::newRow("13 Существенный missing") << 13 << boxes({1, 3}) << false;

        QTest::newRow("14 key") << 14 << boxes({2, 10, 11, 18, 24}) << true;
        QTest::newRow("14 key plus a second tick for расчёт") << 14 << boxes({2, 10, 11, 12, 18, 24}) << false;
        QTest::newRow("14 ответ missing") << 14 << boxes({2, 10, 11, 18}) << false;
        // Five ticks, as many as the key, but 1 stands in for 11, so counting ticks could not tell
        // this row from the right one.
        QTest::newRow("14 Точный under друг, not расчёт") << 14 << boxes({1, 2, 10, 18, 24}) << false;
        QTest::newRow("14 Меткий under друг, not глаз") << 14 << boxes({2, 3, 10, 11, 24}) << false;

        QTest::newRow("15 key") << 15 << boxes({2, 7, 9, 16}) << true;
        QTest::newRow("15 key plus Существовал") << 15 << boxes({2, 7, 9, 14, 16}) << false;
        QTest::newRow("15 Кормился missing") << 15 << boxes({2, 7, 9}) << false;
        QTest::newRow("15 Существует in place of Существовать") << 15 << boxes({6, 7, 9, 16}) << false;
        // Box 10 replaces 2 and is listed after 9, because the ticks are compared in order.
        QTest::newRow("15 Существуют in place of Существовать") << 15 << boxes({7, 9, 10, 16}) << false;

        QTest::newRow("17 key") << 17 << boxes({1, 2, 4}) << true;
        QTest::newRow("17 nothing") << 17 << boxes({}) << false;
        QTest::newRow("17 all six") << 17 << boxes({1, 2, 3, 4, 5, 6}) << false;
        QTest::newRow("17 key plus Снимать - разнимать") << 17 << boxes({1, 2, 4, 6}) << false;
        QTest::newRow("17 Сводить - разводить missing") << 17 << boxes({1, 2}) << false;

        QTest::newRow("18 key") << 18 << boxes({3, 5, 7}) << true;
        QTest::newRow("18 key plus Старый for the collar") << 18 << boxes({3, 5, 7, 8}) << false;
        QTest::newRow("18 Грязный missing") << 18 << boxes({3, 5}) << false;
        QTest::newRow("18 Чёрствый for the magazine, not the bread") << 18 << boxes({5, 6, 7}) << false;
    }

    void checkBoxScreens()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, ticks);
        QFETCH(bool, right);
        TForm *form = openActive(screen);
        // A click toggles a box, so one already ticked on opening would be cleared by the loop
        // below.
        QCOMPARE(ticked(form), QStringList());
        for (const QString &name : ticks)
            QTest::mouseClick(control<TCheckBox>(form, name.toLatin1()), Qt::LeftButton);
        // Catches a click that missed or changed another box before the judging press can blur the
        // cause.
        QCOMPARE(ticked(form), ticks);

        // Exactly one dialog is expected. After a right answer the screen must close and its
        // successor open once; after a wrong one it must stay open with its ticks unchanged.
        const QString fault = chain::judgedFault(form, {right ? WellDone : WrongAnswer}, right);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void onlyTheHostileWordIsRight_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("right");
        // An empty choice skips the click, so the screen is judged with no button chosen.
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("Активный") << "RadioButton1" << false;
        QTest::newRow("Свирепый") << "RadioButton2" << false;
        QTest::newRow("Агрессивный") << "RadioButton3" << true;
        QTest::newRow("Яростный") << "RadioButton4" << false;
    }

    void onlyTheHostileWordIsRight()
    {
        QFETCH(QString, choice);
        QFETCH(bool, right);
        auto *form = static_cast<TForm16 *>(openActive(16));
        if (!choice.isEmpty())
            QTest::mouseClick(control<TRadioButton>(form, choice.toLatin1()), Qt::LeftButton);

        // Only the clicked button may be checked; with an empty choice no name matches, so all
        // four must be clear.
        for (const char *name : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"})
            QCOMPARE(control<TRadioButton>(form, name)->Checked(), choice == QLatin1String(name));

        const QString fault = chain::judgedFault(form, {right ? WellDone : WrongAnswer}, right);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

WORD_GROUPS_TEST_MAIN(SynonymAntonymTest)
#include "synonym_antonym_test.moc"
