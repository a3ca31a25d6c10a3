// What the controls tell a screen reader, read through Qt's accessibility
// interfaces in the process (the AT-SPI bus itself is tested from outside by
// screen_reader_x11_test.py).
#include "Accessibility.h"
#include "Feedback.h"
#include "Harness.h"
#include "Look.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

// A screen made for these tests, with one control for each case: a label with and without a click
// handler, a picture with and without a description, and a check box without a caption.
class WordsForm : public TForm {
    Q_OBJECT
public:
    TLabel *Label1 = nullptr; // plain text
    TLabel *Label2 = nullptr; // a word to choose
    TImage *Image1 = nullptr; // a drawing with a description
    TImage *Image2 = nullptr; // a line without one
    TCheckBox *CheckBox1 = nullptr;
    int clicks = 0;

protected:
    void design() override
    {
        setWindow("Слова", 0, 0, 600, 400, alCustom);
        Label1 = new TLabel(this, "Label1", {8, 8, 100, 23}, "Найди слово:", Times(21, fsRegular, clGreen));
        Label2 = new TLabel(this, "Label2", {8, 40, 100, 23}, "крынку.", Times(21, fsRegular, clWindowText),
                            crHandPoint);
        Image1 = new TImage(this, "Image1", {8, 80, 190, 200}, ":/pictures/kosa.jpg");
        Image2 = new TImage(this, "Image2", {300, 80, 9, 200}, ":/pictures/line-vertical.jpg");
        CheckBox1 = new TCheckBox(this, "CheckBox1", {220, 80, 17, 17}, "", nullptr, 0);
        // Counts, turns blue, then shows the dialog. Feedback comes last because it returns only
        // once its dialog is closed, so the count and colour are already set while the dialog is
        // up.
        Label2->OnClick = [this] {
            ++clicks;
            Label2->SetFontColor(clBlue);
            Feedback(WellDone);
        };
    }
};

// Ends the process when there is no interface, so callers can use the result without a null check.
// Qt owns the interface: callers must not delete it.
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
    // QtTest runs this before each test function, so a colour, caption or click count changed by
    // one test does not reach the next.
    void init()
    {
        form = OpenScreen<WordsForm>();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup() { closeAllScreens(); }

    void windowIsAWindowNamedByItsCaption()
    {
        QAccessibleInterface *window = accessible(form);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Слова"));
    }

    void picturesAreGraphicsNamedByTheirComment()
    {
        QAccessibleInterface *drawing = accessible(form->Image1);
        QCOMPARE(drawing->role(), QAccessible::Graphic);
        QCOMPARE(drawing->text(QAccessible::Name),
                 QStringLiteral("Коса: коса для травы, девичья коса с бантом и песчаная коса в море"));
        QCOMPARE(accessible(form->Image2)->text(QAccessible::Name), QString());
    }

    void labelsAreNamedByTheirCaption()
    {
        QCOMPARE(accessible(form->Label1)->role(), QAccessible::StaticText);
        QCOMPARE(accessible(form->Label1)->text(QAccessible::Name), QStringLiteral("Найди слово:"));
        // The name must follow a caption changed after the label was first queried, not keep the
        // text it had then.
        form->Label1->SetCaption(QStringLiteral("Ещё слово:"));
        QCOMPARE(accessible(form->Label1)->text(QAccessible::Name), QStringLiteral("Ещё слово:"));
    }

    void onlyLabelsWithAClickHandlerCanBePressed()
    {
        QVERIFY(!accessible(form->Label1)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        QVERIFY(accessible(form->Label2)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    // The press runs the click handler after the request has returned, so a
    // dialog it opens does not hold up the screen reader.
    void pressingAWordRunsItsClickHandlerAndMarksItChosen()
    {
        QAccessibleInterface *word = accessible(form->Label2);
        QCOMPARE(word->text(QAccessible::Description), QString());
        // Queues the press only: the count is still 0 on the next line. A handler run directly
        // would hold this call until its dialog was closed.
        word->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form->clicks, 0);
        // The wait turns the event loop, where the queued press runs. One text and a count of 1
        // show that a single press is handled once.
        const QStringList texts = feedbackOf([] { QTest::qWait(50); });
        QCOMPARE(texts, QStringList{WellDone});
        QCOMPARE(form->clicks, 1);
        QCOMPARE(word->text(QAccessible::Description), ChosenDescription);
        // The description follows the current colour, so the interface already held reports an
        // empty one as soon as the blue is gone.
        form->Label2->SetFontColor(clWindowText);
        QCOMPARE(word->text(QAccessible::Description), QString());
    }

    void aBlueLabelWithoutClickHandlerIsNoChoice()
    {
        // Colour alone does not mark a choice: Label1 has no OnClick.
        form->Label1->SetFontColor(clBlue);
        QCOMPARE(accessible(form->Label1)->text(QAccessible::Description), QString());
    }

    void aCaptionlessCheckBoxTakesTheNameGiven()
    {
        form->CheckBox1->setAccessibleName(QStringLiteral("коса"));
        QAccessibleInterface *box = accessible(form->CheckBox1);
        QCOMPARE(box->role(), QAccessible::CheckBox);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("коса"));
    }

    void feedbackDialogIsAnAlertWithItsText()
    {
        // Starts at a value the test does not expect, so the comparison fails if the timer's code
        // never runs.
        QAccessible::Role role = QAccessible::NoRole;
        QString text;
        // Set up before Feedback, which blocks: the timer fires inside the dialog's own event
        // loop. The captured locals outlive it because Feedback returns only after the click.
        QTimer::singleShot(0, [&] {
            QMessageBox *box = ActiveMessageDlg();
            role = accessible(box)->role();
            text = accessible(box)->text(QAccessible::Value);
            // Comes after both reads, since it closes the dialog and lets Feedback return.
            box->buttons().constFirst()->click();
        });
        Feedback(WrongAnswer);
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(text, WrongAnswer);
    }
};

WORD_GROUPS_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
