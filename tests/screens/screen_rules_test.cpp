// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules every text of the program keeps, on every screen of the screen
// list: a new screen is held to them without a line of its own. (The widths
// and the ink of the texts are label_width_test's.)
#include "tests/support/Harness.h"

#include <QAbstractButton>

class ScreenRulesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { CreateStartupForms(); }

    void cleanup() { closeAllScreens(); }

    void eachScreen_data()
    {
        QTest::addColumn<int>("number");
        for (int number = 1; number <= ScreenCount; ++number)
            QTest::newRow(qPrintable(QStringLiteral("TForm%1").arg(number))) << number;
    }

    // Every text writes its dashes one way, the hyphen " - ", so a verse's
    // dialogue looks like the rest of the program.
    void eachScreen()
    {
        QFETCH(int, number);
        TForm *screen = OpenScreenNumber(number);
        QStringList texts{screen->windowTitle()};
        for (QWidget *control : screen->Client()->findChildren<QWidget *>()) {
            if (auto *label = qobject_cast<QLabel *>(control))
                texts << control->objectName() + ": " + label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(control))
                texts << control->objectName() + ": " + button->text();
        }
        QVERIFY(texts.size() > 1);
        for (const QString &text : std::as_const(texts))
            QVERIFY2(!text.contains(QChar(0x2013)) && !text.contains(QChar(0x2014)), qPrintable(text));
    }
};

WORD_GROUPS_TEST_MAIN(ScreenRulesTest)
#include "screen_rules_test.moc"
