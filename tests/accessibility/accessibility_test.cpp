// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// What the controls tell a screen reader, read through Qt's accessibility
// interfaces in the process (the AT-SPI bus itself, driven by keys alone, is
// tested from outside by screen_reader_test.py).
#include "toolkit/Accessibility.h"
#include "app/rules/Feedback.h"
#include "tests/support/Harness.h"
#include "app/rules/Look.h"
#include "theory/Unit3.h"
#include "practice/Unit10.h"
#include "practice/Unit19.h"
#include "practice/Unit21.h"
#include "practice/Unit7.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

class WordsForm : public TForm {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr; // plain text
    TLabel *Label2 = nullptr; // a word to choose
    TLabel *Label3 = nullptr; // a link
    TLabel *Label4 = nullptr; // the heading of a group
    TImage *Image1 = nullptr; // a drawing with a description
    TImage *Image2 = nullptr; // a line without one
    TCheckBox *CheckBox1 = nullptr;
    TCheckBox *CheckBox2 = nullptr;
    TRadioButton *RadioButton1 = nullptr; // a sentence that goes on in Label5
    TLabel *Label5 = nullptr;
    int clicks = 0;

protected:
    void design() override
    {
        setWindow("Слова", 0, 0, 600, 400, alCustom);
        const TFont plain = Times(21, fsRegular, clWindowText);
        Label1 = new TLabel(this, "Label1", {8, 8, 100, 23}, "Найди слово:", Times(21, fsRegular, clGreen));
        Label2 = new TLabel(this, "Label2", {8, 40, 100, 23}, "крынку.", plain, crHandPoint);
        Label3 = new TLabel(this, "Label3", {120, 40, 100, 23}, "омонимы", plain, crHandPoint);
        Label4 = new TLabel(this, "Label4", {320, 300, 100, 23}, "Верный друг:", plain);
        Image1 = new TImage(this, "Image1", {8, 80, 190, 200}, ":/pictures/kosa.jpg");
        Image2 = new TImage(this, "Image2", {300, 80, 9, 200}, ":/pictures/line-vertical.jpg");
        CheckBox1 = new TCheckBox(this, "CheckBox1", {420, 300, 97, 25}, "Точный", &plain, 0);
        CheckBox2 = new TCheckBox(this, "CheckBox2", {420, 330, 97, 25}, "Меткий", &plain, 1);
        Label2->Choosable = true;
        Label2->OnClick = [this] {
            ++clicks;
            Label2->SetFontColor(clBlue);
            Feedback(WellDone);
        };
        Label3->OnClick = [this] { ++clicks; };
        LabelGroup({Label4}, {CheckBox1, CheckBox2});
        RadioButton1 = new TRadioButton(this, "RadioButton1", {8, 300, 150, 25}, "Раньше за большие ", plain, 2);
        Label5 = new TLabel(this, "Label5", {160, 300, 90, 23}, "проступки.", plain);
        ContinueCaption(RadioButton1, {Label5});
    }
};

class MainForm : public TForm {
    Q_OBJECT
protected:
    void design() override { setWindow("Меню", 0, 0, 300, 200, alCustom); }
};

static QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface");
    return iface;
}

static QStringList namesOf(const QList<QWidget *> &controls)
{
    QStringList names;
    for (const QWidget *control : controls)
        names.append(control->objectName());
    return names;
}

// The controls Tab reaches from the first, in order, once round.
static QList<QWidget *> tabRing(TForm *screen)
{
    QList<QWidget *> ring;
    QWidget *first = screen->FirstTabStop();
    first->setFocus(Qt::TabFocusReason);
    for (QWidget *at = first; ring.size() < 60;) {
        ring.append(at);
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == first)
            break;
    }
    return ring;
}

class AccessibilityTest : public QObject {
    Q_OBJECT
    WordsForm *form = nullptr;

private slots:
    // The main window, which stays a window; the screens over it are dialogs.
    void initTestCase() { OpenScreen<MainForm>(); }

    void init()
    {
        form = OpenScreen<WordsForm>();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup() { closeAllScreens(); }

    // A screen is a dialog whose description is what its labels say, a row a
    // line, in reading order: a screen reader reads it as the screen opens.
    // A group's heading is not among them: it names the controls under it.
    void screenIsADialogDescribedByItsLabels()
    {
        QAccessibleInterface *window = accessible(form);
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(accessible(Application->MainForm)->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Слова"));
        QCOMPARE(window->text(QAccessible::Description), QStringLiteral("Найди слово:\nкрынку. омонимы"));
        form->Label1->SetCaption(QStringLiteral("Ещё слово:"));
        QCOMPARE(window->text(QAccessible::Description), QStringLiteral("Ещё слово:\nкрынку. омонимы"));
    }

    // A caption going on in a label is named by the whole sentence.
    void aGroupHeadingNamesItsControlsAndLabelsThem()
    {
        QCOMPARE(accessible(form->CheckBox1)->text(QAccessible::Name), QStringLiteral("Верный друг: Точный"));
        QCOMPARE(accessible(form->CheckBox2)->text(QAccessible::Name), QStringLiteral("Верный друг: Меткий"));
        QCOMPARE(accessible(form->RadioButton1)->text(QAccessible::Name),
                 QStringLiteral("Раньше за большие проступки."));
        QCOMPARE(accessible(form->Label5)->relations(QAccessible::Label).constFirst().first,
                 accessible(form->RadioButton1));
        QList<QAccessibleInterface *> labelled;
        for (const auto &relation : accessible(form->Label4)->relations(QAccessible::Label))
            labelled.append(relation.first);
        QCOMPARE(labelled, (QList<QAccessibleInterface *>{accessible(form->CheckBox1), accessible(form->CheckBox2)}));
        // Any other plain label is one for its screen, which reads it.
        const auto relations = accessible(form->Label1)->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.constFirst().first, accessible(form));
        QVERIFY(accessible(form->Label2)->relations(QAccessible::Label).isEmpty());
    }

    void picturesAreGraphicsNamedByTheirComment()
    {
        QAccessibleInterface *drawing = accessible(form->Image1);
        QCOMPARE(drawing->role(), QAccessible::Graphic);
        QCOMPARE(drawing->text(QAccessible::Name),
                 QStringLiteral("Коса: коса для травы, девичья коса с бантом и песчаная коса в море"));
        QCOMPARE(accessible(form->Image2)->text(QAccessible::Name), QString());
    }

    // Plain labels are read-only text; a word to click is a link that can be
    // focused and pressed; a word to choose is a box, checked while it is blue.
    void labelsByWhatAClickDoes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("focusable");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("pressable");
        QTest::newRow("plain") << "Label1" << int(QAccessible::StaticText) << false << false << false;
        QTest::newRow("word to choose") << "Label2" << int(QAccessible::CheckBox) << true << true << true;
        QTest::newRow("link") << "Label3" << int(QAccessible::Link) << true << false << true;
    }

    void labelsByWhatAClickDoes()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(bool, focusable);
        QFETCH(bool, checkable);
        QFETCH(bool, pressable);
        QAccessibleInterface *label = accessible(control<TLabel>(form, name.toLatin1()));
        QCOMPARE(int(label->role()), role);
        QCOMPARE(label->text(QAccessible::Name), control<TLabel>(form, name.toLatin1())->Caption());
        QCOMPARE(bool(label->state().focusable), focusable);
        QCOMPARE(bool(label->state().readOnly), !focusable);
        QCOMPARE(bool(label->state().checkable), checkable);
        QVERIFY(!label->state().checked);
        QCOMPARE(label->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 pressable);
    }

    // Choosing a word by the keyboard makes it checked; the colour alone does
    // not make a word to click a chosen one. (That a screen reader hears of the
    // change is checked on the AT-SPI bus by screen_reader_test.py.)
    void aWordChosenByTheKeyboardIsChecked()
    {
        form->Label2->setFocus(Qt::TabFocusReason);
        const QStringList texts = feedbackOf([&] { QTest::keyClick(form->Label2, Qt::Key_Space); });
        QCOMPARE(texts, QStringList{WellDone});
        QCOMPARE(form->clicks, 1);
        QVERIFY(accessible(form->Label2)->state().checked);
        form->Label3->SetFontColor(clBlue);
        QVERIFY(!accessible(form->Label3)->state().checked);
    }

    // A screen reader's press runs the click handler after the request has
    // returned, so a dialog it opens does not hold up the screen reader.
    void pressingAWordRunsItsClickHandlerLater()
    {
        accessible(form->Label2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form->clicks, 0);
        const QStringList texts = feedbackOf([&] { QTRY_COMPARE(form->clicks, 1); });
        QCOMPARE(texts, QStringList{WellDone});
    }

    // The crossword's edits tell what the grid shows: the cue, the letters a
    // row takes and which of them is in the framed column. A solved row says
    // so in the description of its edit and of its button, and announces
    // itself with its word in a notification of no size (that a screen reader
    // hears it is checked on the AT-SPI bus by screen_reader_test.py).
    void crosswordRowsTellTheirLengthAndFramedLetter()
    {
        auto *crossword = OpenScreen<TForm19>();
        QVERIFY(QTest::qWaitForWindowExposed(crossword));
        QAccessibleInterface *edit = accessible(crossword->Edit3);
        QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("3. буря:"));
        QCOMPARE(edit->text(QAccessible::Description), QStringLiteral("7 букв, 3-я буква — в выделенном столбце"));
        crossword->Edit3->setFocus(Qt::TabFocusReason);
        typeText(crossword->Edit3, QStringLiteral("затишье"));
        QTest::keyClick(crossword->Edit3, Qt::Key_Return);
        QCOMPARE(edit->text(QAccessible::Description), QStringLiteral("решено"));
        QCOMPARE(accessible(crossword->BitBtn3)->text(QAccessible::Description), QStringLiteral("решено"));
        auto *note = crossword->findChild<QWidget *>("Announcement");
        QVERIFY(note && note->isVisible() && note->size().isEmpty());
        QCOMPARE(accessible(note)->role(), QAccessible::Notification);
        QCOMPARE(accessible(note)->text(QAccessible::Name), QStringLiteral("Решено: затишье"));
        QCOMPARE(accessible(crossword->Edit1)->text(QAccessible::Description),
                 QStringLiteral("7 букв, 3-я буква — в выделенном столбце"));
    }

    // In a radio group laid out two by two the arrows go through every
    // button in reading order and round; each button says its place.
    void arrowsGoRoundARadioGroupInReadingOrder_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("TForm9") << 9 << QStringList{"Омонимы", "Омоформы", "Омофоны", "Омографы"};
        QTest::newRow("TForm16") << 16 << QStringList{"Активный", "Агрессивный", "Свирепый", "Яростный"};
        QTest::newRow("TForm11") << 11 << QStringList{"Омонимы", "Омофоны", "Омоформы", "Омографы"};
    }

    void arrowsGoRoundARadioGroupInReadingOrder()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, order);
        TForm *form = OpenScreenNumber(screen);
        QVERIFY(QTest::qWaitForWindowActive(form));
        for (const auto &[key, names] : {std::pair(Qt::Key_Down, order), std::pair(Qt::Key_Right, order),
                                         std::pair(Qt::Key_Up, QStringList{order[0], order[3], order[2], order[1]})}) {
            QStringList heard;
            for (int i = 0; i <= order.size(); ++i) {
                auto *button = qobject_cast<TRadioButton *>(QApplication::focusWidget());
                QVERIFY(button);
                heard.append(button->text());
                QCOMPARE(accessible(button)->text(QAccessible::Description),
                         QStringLiteral("%1 из 4").arg(order.indexOf(button->text()) + 1));
                if (i < order.size())
                    QTest::keyClick(button, key);
            }
            QCOMPARE(heard, names + QStringList{names[0]});
        }
        // Once one is chosen, the choice moves with the arrows, as in Qt.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        auto *chosen = qobject_cast<TRadioButton *>(QApplication::focusWidget());
        QCOMPARE(chosen->text(), order.last());
        QVERIFY(chosen->Checked());
    }

    // TForm7's boxes are named with the heading of their column.
    void phraseBoxesAreNamedByTheirColumn()
    {
        auto *phrases = OpenScreen<TForm7>();
        QCOMPARE(accessible(phrases->CheckBox2)->text(QAccessible::Name),
                 QStringLiteral("Определи, в каких словосочетаниях омонимы: Вид растений"));
        QCOMPARE(accessible(phrases->CheckBox6)->text(QAccessible::Name),
                 QStringLiteral("Определи, в каких словосочетаниях многозначные слова: Сжать рожь"));
    }

    // Each pair of TForm21 is one choice: its words are radio buttons told
    // by their sentence and both words; a word a choice clears is announced;
    // the clicks stay.
    void paronymPairsAreOneChoiceEach()
    {
        auto *paronyms = OpenScreen<TForm21>();
        QVERIFY(QTest::qWaitForWindowActive(paronyms));
        QAccessibleInterface *first = accessible(paronyms->Label11);
        QAccessibleInterface *second = accessible(paronyms->Label12);
        QCOMPARE(first->role(), QAccessible::RadioButton);
        QCOMPARE(second->role(), QAccessible::RadioButton);
        QCOMPARE(second->text(QAccessible::Description), QStringLiteral("Предложение 3: хлопотное или хлопотливое"));
        paronyms->Label12->setFocus(Qt::TabFocusReason);
        QTest::keyClick(paronyms->Label12, Qt::Key_Space);
        QVERIFY(second->state().checked);
        QTest::keyClick(paronyms->Label12, Qt::Key_Space); // no untick: a radio button stays chosen
        QVERIFY(second->state().checked);
        paronyms->Label11->setFocus(Qt::TabFocusReason);
        QTest::keyClick(paronyms->Label11, Qt::Key_Space);
        QVERIFY(first->state().checked);
        QVERIFY(!second->state().checked);
        QCOMPARE(first->text(QAccessible::Description), QStringLiteral("Предложение 3: хлопотное или хлопотливое"));
        auto *note = paronyms->findChild<QWidget *>("Announcement");
        QVERIFY(note && note->isVisible());
        QCOMPARE(accessible(note)->text(QAccessible::Name), QStringLiteral("«хлопотливое» больше не выбрано"));
        QCOMPARE(paronyms->Label12->FontColor(), clBlack);
        QCOMPARE(paronyms->Label11->FontColor(), clBlue);
    }

    // Every pair of TForm21 is told by its own sentence and both its words,
    // each word of it alike.
    void everyParonymPairIsToldByItsSentence_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("told");
        QTest::newRow("1") << "Label3" << "Label4" << "Предложение 1: Гончий или гоночный";
        QTest::newRow("2") << "Label7" << "Label8" << "Предложение 2: преобразовался или преобразился";
        QTest::newRow("3") << "Label11" << "Label12" << "Предложение 3: хлопотное или хлопотливое";
        QTest::newRow("4") << "Label15" << "Label16" << "Предложение 4: невыразимые или невыразительные";
        QTest::newRow("5") << "Label19" << "Label20" << "Предложение 5: дружеским или дружественным";
    }

    void everyParonymPairIsToldByItsSentence()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, told);
        auto *paronyms = OpenScreen<TForm21>();
        for (const QString &word : {first, second}) {
            QAccessibleInterface *label = accessible(control<TLabel>(paronyms, word.toLatin1()));
            QCOMPARE(label->role(), QAccessible::RadioButton);
            QCOMPARE(label->text(QAccessible::Description), told);
        }
        paronyms->Close();
    }

    // The homophone hunt says its count in the screen's description, after
    // the task, the picture and the verse; once a dialog has been over it,
    // the count alone, so that the verse is not read again. Every press on a
    // right word, a second one too, announces the count.
    void homophoneHuntTellsItsCount()
    {
        auto *hunt = OpenScreen<TForm10>();
        QVERIFY(QTest::qWaitForWindowActive(hunt));
        QAccessibleInterface *screen = accessible(hunt);
        QVERIFY(screen->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Найти в этом стихотворении омофоны\n(курсором указать правильный "
                                               "ответ):\n") + hunt->Image1->Picture.Description() +
                                QStringLiteral("\nКосолапый топал к рынку,")));
        QVERIFY(screen->text(QAccessible::Description).endsWith(QStringLiteral("Но и им за всё попало.\nнайдено 0 из 4")));
        hunt->Label6->setFocus(Qt::TabFocusReason);
        QTest::keyClick(hunt->Label6, Qt::Key_Space);
        QVERIFY(screen->text(QAccessible::Description).endsWith(QStringLiteral("попало.\nнайдено 1 из 4")));
        auto *note = hunt->findChild<QWidget *>("Announcement");
        QVERIFY(note);
        QCOMPARE(accessible(note)->text(QAccessible::Name), QStringLiteral("найдено 1 из 4"));
        QTest::keyClick(hunt->Label6, Qt::Key_Space);
        QCOMPARE(accessible(note)->text(QAccessible::Name), QStringLiteral("это слово уже найдено, найдено 1 из 4"));
        hunt->Label8->setFocus(Qt::TabFocusReason);
        QCOMPARE(feedbackOf([&] { QTest::keyClick(hunt->Label8, Qt::Key_Space); }),
                 QStringList{NotHomophonesButHomonyms});
        QCOMPARE(screen->text(QAccessible::Description), QStringLiteral("найдено 1 из 4"));
    }

    // The verse screens describe their picture after the task.
    void verseScreensDescribeTheirPictureAfterTheTask_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("task");
        QTest::newRow("TForm9") << 9 << "Что в этом стихотворении:";
        QTest::newRow("TForm10") << 10 << "Найти в этом стихотворении омофоны\n(курсором указать правильный ответ):";
        QTest::newRow("TForm11") << 11 << "Что в этом стихотворении:";
        QTest::newRow("TForm12") << 12 << "Что в этом стихотворении:";
    }

    void verseScreensDescribeTheirPictureAfterTheTask()
    {
        QFETCH(int, screen);
        QFETCH(QString, task);
        TForm *form = OpenScreenNumber(screen);
        const QString picture = control<TImage>(form, "Image1")->Picture.Description();
        QVERIFY(!picture.isEmpty());
        const QString text = accessible(form)->text(QAccessible::Description);
        QVERIFY2(text.startsWith(task + '\n' + picture + '\n'), qPrintable(text));
    }

    // The varieties page sets its three definitions side by side under their
    // names: a screen reader reads each column as one text, from the top,
    // the word broken at a line's end as one word, and not the lines across
    // the columns. Its review of the screen by place finds the three texts
    // side by side, each where its column stands, and nothing of them else.
    void columnsOfTextAreReadColumnByColumn()
    {
        auto *page = qobject_cast<TForm3 *>(OpenScreenNumber(3));
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const QStringList columns = {
            "омофоны (От греч. \"омос\" - одинаковый и \"фоне\" - звук) - слова, совпадающие по звучанию, но "
            "разные по написанию и значению (поседел - посидел).",
            "омоформы Слова, совпадающие по звучанию и написанию не во всех грамматических формах (лечу - от глагола "
            "лечить, лечу - от глагола летать).",
            "омографы (От греч. \"омос\" - одинаковый и \"графо\" - пишу) - это слова, звучащие по-разному, но "
            "совпадающие на письме (за́мок - замо́к)"};
        QCOMPARE(accessible(page)->text(QAccessible::Description),
                 (QStringList{"Разновидности омонимов"} + columns).join('\n'));
        QStringList shown;
        QList<QRect> places;
        QAccessibleInterface *client = accessible(page->Client());
        for (int i = 0; i < client->childCount(); ++i) {
            QAccessibleInterface *child = client->child(i);
            if (child->role() == QAccessible::StaticText && !child->state().invisible
                && child->text(QAccessible::Name) != QStringLiteral("Разновидности омонимов")) {
                shown.append(child->text(QAccessible::Name));
                places.append(child->rect().translated(-page->Client()->mapToGlobal(QPoint(0, 0))));
            }
        }
        QCOMPARE(shown, columns);
        // From the name's top to the last line's bottom, from the line that
        // starts furthest left, side by side.
        QCOMPARE(places.size(), 3);
        const QList<int> lefts = {0, 340, 733};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(places[i].top(), 184);
            QCOMPARE(places[i].bottom(), 304 + 21 - 1);
            QCOMPARE(places[i].left(), lefts[i]);
            QVERIFY(places[i].width() > 250);
            if (i > 0)
                QVERIFY(places[i - 1].right() < places[i].left());
        }
        page->Close();
    }

    // On every screen Tab goes through the choices in reading order, and the
    // answer button comes after every one of them.
    void tabReachesTheAnswerButtonLast()
    {
        for (int number = 7; number <= 22; ++number) {
            TForm *screen = OpenScreenNumber(number);
            QVERIFY(QTest::qWaitForWindowActive(screen));
            const QList<QWidget *> ring = tabRing(screen);
            for (int i = 0; i < ring.size(); ++i) {
                auto *button = qobject_cast<TBitBtn *>(ring[i]);
                if (button && button->text() == QStringLiteral("Я ответил/а"))
                    QVERIFY2(i == ring.size() - 1,
                             qPrintable(screen->metaObject()->className() + QStringLiteral(": ") +
                                        namesOf(ring).join(' ')));
            }
            screen->Close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void tabFollowsReadingOrder_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("ring");
        QTest::newRow("pictures from the left")
            << 8 << QStringList{"CheckBox1", "CheckBox3", "CheckBox2", "CheckBox4", "BitBtn1"};
        QTest::newRow("sentences in their order")
            << 15 << QStringList{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6",
                                 "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12",
                                 "CheckBox13", "CheckBox14", "CheckBox15", "CheckBox16", "BitBtn1"};
        QTest::newRow("crossword rows, each edit and its button")
            << 19 << QStringList{"Edit1", "BitBtn1", "Edit2", "BitBtn2", "Edit3", "BitBtn3", "Edit4",
                                 "BitBtn4", "Edit5", "BitBtn5", "Edit6", "BitBtn6", "Edit7", "BitBtn7"};
        QTest::newRow("the words, then the answer")
            << 21 << QStringList{"Label3", "Label4", "Label7", "Label8", "Label11", "Label12", "Label15",
                                 "Label16", "Label19", "Label20", "BitBtn1"};
    }

    void tabFollowsReadingOrder()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, ring);
        TForm *form = OpenScreenNumber(screen);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(namesOf(tabRing(form)), ring);
    }

    void feedbackDialogIsAnAlertWithItsText()
    {
        QAccessible::Role role = QAccessible::NoRole;
        QString text;
        QTimer::singleShot(0, [&] {
            QMessageBox *box = ActiveMessageDlg();
            role = accessible(box)->role();
            text = accessible(box)->text(QAccessible::Value);
            box->buttons().constFirst()->click();
        });
        Feedback(WrongAnswer);
        QVERIFY(untilBoxesDismissed());
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(text, WrongAnswer);
    }
};

WORD_GROUPS_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
