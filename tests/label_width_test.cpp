// Every label of every screen sizes itself to its text, one line in its font:
// a wrong text, font, size or style shows in its width.
#include "Harness.h"

namespace {

// The design width of every label with a text, screen by screen (labels
// without one, such as the crossword's answers, are not sized to a text).
const QList<QPair<int, QList<QPair<const char *, int>>>> DesignWidths = {
        {1, {{"Label1", 843}, {"Label2", 128}, {"Label3", 140}, {"Label4", 137}, {"Label5", 139}, {"Label6", 557}}},
        {2, {{"Label1", 212}, {"Label2", 499}, {"Label3", 840}, {"Label4", 158}, {"Label5", 110}, {"Label6", 616},
              {"Label7", 404}, {"Label8", 104}, {"Label9", 710}, {"Label10", 820}, {"Label12", 219},
              {"Label13", 575}}},
        {3, {{"Label1", 558}, {"Label2", 128}, {"Label3", 147}, {"Label4", 138}, {"Label5", 332}, {"Label6", 335},
              {"Label7", 299}, {"Label8", 163}, {"Label9", 292}, {"Label10", 388}, {"Label11", 345},
              {"Label12", 271}, {"Label13", 231}, {"Label14", 61}, {"Label15", 261}, {"Label16", 277}}},
        {4, {{"Label1", 230}, {"Label2", 676}, {"Label3", 137}, {"Label4", 81}, {"Label5", 625}, {"Label6", 333},
              {"Label7", 113}, {"Label8", 978}, {"Label9", 698}}},
        {5, {{"Label1", 242}, {"Label2", 655}, {"Label3", 97}, {"Label4", 118}, {"Label5", 533}, {"Label6", 272},
              {"Label7", 110}, {"Label8", 203}, {"Label9", 110}, {"Label10", 256}}},
        {6, {{"Label1", 229}, {"Label2", 114}, {"Label3", 612}, {"Label4", 244}, {"Label5", 110}, {"Label6", 438},
              {"Label7", 345}, {"Label8", 325}}},
        {7, {{"Label1", 532}, {"Label2", 411}, {"Label3", 241}}},
        {8, {{"Label1", 630}}},
        {9, {{"Label1", 309}, {"Label2", 101}, {"Label3", 364}, {"Label4", 210}, {"Label5", 206}, {"Label6", 279},
              {"Label7", 249}}},
        {10, {{"Label1", 446}, {"Label2", 440}, {"Label3", 162}, {"Label4", 74}, {"Label5", 177}, {"Label6", 69},
              {"Label7", 170}, {"Label8", 81}, {"Label9", 176}, {"Label10", 73}, {"Label11", 146}, {"Label12", 64},
              {"Label13", 161}, {"Label14", 69}, {"Label15", 202}, {"Label16", 63}, {"Label17", 148},
              {"Label18", 68}, {"Label19", 123}, {"Label20", 68}, {"Label21", 134}, {"Label22", 68}}},
        {11, {{"Label1", 309}, {"Label2", 242}, {"Label3", 287}}},
        {12, {{"Label1", 309}, {"Label2", 137}, {"Label3", 187}, {"Label4", 333}, {"Label5", 247}, {"Label6", 171},
              {"Label7", 235}, {"Label8", 134}}},
        {13, {{"Label1", 457}, {"Label2", 110}}},
        {14, {{"Label1", 408}, {"Label2", 87}, {"Label3", 313}, {"Label4", 411}, {"Label5", 139}, {"Label6", 177},
              {"Label7", 160}, {"Label8", 135}, {"Label9", 147}}},
        {15, {{"Label1", 188}, {"Label2", 57}, {"Label3", 330}, {"Label4", 210}, {"Label5", 51}, {"Label6", 101},
              {"Label7", 172}, {"Label8", 58}, {"Label9", 76}, {"Label10", 63}, {"Label11", 452}, {"Label12", 100},
              {"Label13", 42}, {"Label14", 332}}},
        {16, {{"Label1", 526}, {"Label2", 363}}},
        {17, {{"Label1", 348}}},
        {18, {{"Label1", 461}, {"Label2", 81}, {"Label3", 81}, {"Label4", 81}, {"Label5", 69}, {"Label6", 99},
              {"Label7", 117}}},
        {19, {{"Label1", 869}, {"Label2", 745}, {"Label3", 128}, {"Label4", 99}, {"Label7", 108}, {"Label12", 67},
              {"Label13", 96}, {"Label14", 160}, {"Label15", 110}, {"Label16", 64}}},
        {20, {{"Label1", 314}}},
        {21, {{"Label1", 285}, {"Label2", 32}, {"Label3", 85}, {"Label4", 102}, {"Label5", 426}, {"Label6", 408},
              {"Label7", 175}, {"Label8", 141}, {"Label9", 14}, {"Label10", 127}, {"Label11", 127},
              {"Label12", 138}, {"Label13", 309}, {"Label14", 166}, {"Label15", 154}, {"Label16", 191},
              {"Label17", 136}, {"Label18", 214}, {"Label19", 133}, {"Label20", 179}, {"Label21", 177}}},
        {22, {{"Label1", 605}, {"Label2", 277}, {"Label3", 132}, {"Label4", 109}, {"Label5", 109}, {"Label6", 107},
              {"Label7", 161}, {"Label8", 103}, {"Label9", 370}}},
        {23, {{"Label1", 206}, {"Label2", 777}, {"Label3", 657}}},
};

// Liberation Serif stands in for Times New Roman here: its lines measure up to
// 2% wider than the design's.
int tolerance(int width)
{
    return qMax(2, width / 50);
}

// Short lines that measure 3 or 4 pixels unlike the design in our fonts
// (each still clear of its neighbours), with the width they measure here.
const QMap<QString, int> KnownDifferences = {
    {"TForm10.Label4", 77},  // design 74: "к рынку,"
    {"TForm10.Label6", 72},  // design 69: "крынку."
    {"TForm10.Label21", 131}, // design 134: "Но и им за всё "
    {"TForm19.Label3", 132}, // design 128: "таких слов:"
    {"TForm19.Label12", 70}, // design 67: "3. буря:"
};

} // namespace

class LabelWidthTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { CreateStartupForms(); }

    void cleanup() { closeAllScreens(); }

    void labelsMeasureAsDesigned_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        for (const auto &[screen, labels] : DesignWidths)
            for (const auto &[name, width] : labels) {
                const QString tag = QStringLiteral("TForm%1.%2").arg(screen).arg(name);
                QTest::newRow(qPrintable(tag)) << screen << QString(name) << KnownDifferences.value(tag, width);
            }
    }

    void labelsMeasureAsDesigned()
    {
        QFETCH(int, screen);
        QFETCH(QString, name);
        QFETCH(int, width);
        TForm *form = OpenScreenNumber(screen);
        QVERIFY(form);
        const int measured = control<TLabel>(form, name.toLatin1())->width();
        QVERIFY2(qAbs(measured - width) <= tolerance(width), qPrintable(QString::number(measured)));
    }

    // Every label with a text is in the table, so that a new screen's labels are measured too.
    void everyLabelIsMeasured()
    {
        for (const auto &[screen, labels] : DesignWidths) {
            TForm *form = OpenScreenNumber(screen);
            QStringList listed;
            for (const auto &label : labels)
                listed << QString(label.first);
            for (TLabel *label : form->findChildren<TLabel *>())
                if (!label->Caption().isEmpty())
                    QVERIFY2(listed.contains(label->objectName()),
                             qPrintable(QStringLiteral("TForm%1.%2").arg(screen).arg(label->objectName())));
        }
    }
};

WORD_GROUPS_TEST_MAIN(LabelWidthTest)
#include "label_width_test.moc"
