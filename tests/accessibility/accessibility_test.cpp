// What the controls tell a screen reader, read through Qt's accessibility
// interfaces in the process (the AT-SPI bus itself, driven by keys alone, is
// tested from outside by screen_reader_test.py).
#include "toolkit/Accessibility.h"
#include "app/rules/Feedback.h"
#include "tests/support/Harness.h"
#include "app/rules/Look.h"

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
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(text, WrongAnswer);
    }
};

WORD_GROUPS_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
