// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/record/ReportWindow.h"

#include "app/record/RecordOptions.h"
#include "app/record/ReportColours.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Shows a finished report as a sortable table, or writes it to files with no window at all. The
// report is copied once into an item model, whose rows keep the report's order; a proxy on top
// does the sorting, so a row in the view is not a row in the report. Each cell carries its report
// row to lead back to the pupil. The sort can be set from the table's heading or from the controls
// above it, and the two are kept in step. The run function at the end chooses between window and
// files before the application object exists.
constexpr int SortRole = Qt::UserRole + 1;

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Names and folders come from outside the program; left to guess, a label would render text
    // that looks like markup instead of showing it as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Builds everything from its own copy of the report, which must stay unchanged afterwards: the
// model is filled once here, and the answers are later looked up by row number in the same copy.
// Signals are connected after the widgets are filled, and the first sort comes last of all, when
// both directions of the link are in place.
ReportWindow::ReportWindow(Report report)
    : Data(std::move(report))
{
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(QStringLiteral("Результаты класса — Группы слов"));
    auto *layout = new QVBoxLayout(this);
    auto *folder = plainLabel(QStringLiteral("Папка: %1. Записей: %2, учеников: %3.")
                                  .arg(Data.folder)
                                  .arg(Data.files)
                                  .arg(Data.rows.size()),
                              this);
    layout->addWidget(folder);
    if (!Data.folderError.isEmpty())
        layout->addWidget(plainLabel(Data.folderError, this));
    auto *hardest = plainLabel(Data.hardestLine(), this);
    hardest->setObjectName(QStringLiteral("Hardest"));
    QFont bold = hardest->font();
    bold.setBold(true);
    hardest->setFont(bold);
    layout->addWidget(hardest);
    if (!Data.lateLine().isEmpty()) {
        auto *late = plainLabel(Data.lateLine(), this);
        late->setObjectName(QStringLiteral("Late"));
        layout->addWidget(late);
    }
    if (!Data.rejected.isEmpty()) {
        auto *rejected = plainLabel(Data.rejectedLine(), this);
        rejected->setObjectName(QStringLiteral("Rejected"));
        layout->addWidget(rejected);
    }

    Model = new QStandardItemModel(int(Data.rows.size()), Data.columnCount(), this);
    Model->setHorizontalHeaderLabels(Data.header());
    // An exercise's heading in two short lines, so that the whole chain fits across.
    for (int i = 0; i < Data.exercises.size(); ++i) {
        const int column = Report::FixedColumns + i;
        Model->setHeaderData(column, Qt::Horizontal, QStringLiteral("%1\n%2").arg(i + 1).arg(Data.exercises[i]));
        // The full title is kept in the tooltip, as the heading has just the number and the short
        // name.
        Model->setHeaderData(column, Qt::Horizontal, Data.exerciseTitle(i), Qt::ToolTipRole);
    }
    for (int row = 0; row < Data.rows.size(); ++row)
        for (int c = 0; c < Data.columnCount(); ++c) {
            auto *item = new QStandardItem(Data.text(row, c));
            item->setEditable(false);
            // Sorting goes by this value and not by the text, since as text "10" would come before
            // "9".
            item->setData(Data.sortKey(row, c), SortRole);
            item->setData(row, Qt::UserRole); // the pupil, however the table is sorted
            if (c >= Report::FixedColumns) {
                const int wrong = Data.wrongAt(row, c);
                item->setTextAlignment(Qt::AlignCenter);
                // Zero is a real result, an exercise with no wrong answers, and gets a shade; -1
                // means not begun and keeps the table's own background.
                if (wrong >= 0) {
                    item->setBackground(WrongCountColour(wrong));
                    // The shades are light in any theme, so the text is set to black; a dark
                    // theme's pale text would be lost on them.
                    item->setForeground(QColor(Qt::black));
                    // A screen reader gets the exercise and the count in words, for example the
                    // title followed by "2 ошибки", because a bare number says little away from
                    // its heading.
                    item->setData(Data.exerciseTitle(c - Report::FixedColumns) + ": " +
                                      CountOf(wrong, "ошибка", "ошибки", "ошибок"),
                                  Qt::AccessibleTextRole);
                } else {
                    item->setData(Data.exerciseTitle(c - Report::FixedColumns) + ": не начато",
                                  Qt::AccessibleTextRole);
                }
            }
            // The model takes ownership of the item.
            Model->setItem(row, c, item);
        }
    Sorted = new QSortFilterProxyModel(this);
    Sorted->setSourceModel(Model);
    Sorted->setSortRole(SortRole);

    auto *sortRow = new QHBoxLayout;
    auto *sortLabel = new QLabel(QStringLiteral("&Упорядочить по:"), this);
    SortColumn = new QComboBox(this);
    SortColumn->setObjectName(QStringLiteral("SortColumn"));
    SortColumn->addItems(Data.header());
    sortLabel->setBuddy(SortColumn);
    Descending = new QCheckBox(QStringLiteral("по &убыванию"), this);
    Descending->setObjectName(QStringLiteral("Descending"));
    sortRow->addWidget(sortLabel);
    sortRow->addWidget(SortColumn);
    sortRow->addWidget(Descending);
    sortRow->addStretch();
    layout->addLayout(sortRow);

    Table = new QTableView(this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(QStringLiteral("Результаты учеников"));
    Table->setModel(Sorted);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setSortingEnabled(true);
    Table->verticalHeader()->hide();
    Table->resizeColumnsToContents();
    // Tab leaves the table instead of walking through its cells, so the buttons can be reached
    // from the keyboard.
    Table->setTabKeyNavigation(false);
    layout->addWidget(Table, 1);

    auto *buttons = new QHBoxLayout;
    auto *answers = new QPushButton(QStringLiteral("&Ответы ученика"), this);
    auto *close = new QPushButton(QStringLiteral("&Закрыть"), this);
    buttons->addStretch();
    buttons->addWidget(answers);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // The header's clicks and the keyboard's choice are one order.
    connect(Table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder o) {
        // Without the blockers the controls would sort again halfway through. Going from column 0
        // ascending to column 3 descending, setting the box to 3 would sort by 3 ascending, as the
        // check mark is still off, and lose the order asked for.
        const QSignalBlocker a(SortColumn), b(Descending);
        SortColumn->setCurrentIndex(column);
        Descending->setChecked(o == Qt::DescendingOrder);
    });
    connect(SortColumn, &QComboBox::currentIndexChanged, this, &ReportWindow::sortAsChosen);
    connect(Descending, &QCheckBox::toggled, this, &ReportWindow::sortAsChosen);
    // The index belongs to the proxy, so its row is the sorted one that OpenAnswers expects.
    connect(Table, &QAbstractItemView::activated, this, [this](const QModelIndex &index) { OpenAnswers(index.row()); });
    connect(answers, &QPushButton::clicked, this, [this] {
        // An empty table has no current row, and the button then does nothing.
        if (Table->currentIndex().isValid())
            OpenAnswers(Table->currentIndex().row());
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // Puts the table in the order the controls show, column 0 ascending, before the top row is
    // selected; the other way round, the selection would move away with its pupil.
    sortAsChosen();
    if (Sorted->rowCount() > 0)
        Table->setCurrentIndex(Sorted->index(0, 0));
    Table->setFocus();
    // Wide enough for every column, as far as the screen allows.
    int width = 0;
    for (int c = 0; c < Data.columnCount(); ++c)
        width += Table->columnWidth(c);
    const QRect screen = this->screen()->availableGeometry();
    // The 60 leaves room beside the columns. With columns of 1400 on a screen 1366 wide, the
    // window gets the smaller of 1460 and 1326, so 1326, and the table scrolls.
    resize(std::min(width + 60, screen.width() - 40), std::min(600, screen.height() - 80));
}

// Sorting through the table also moves the heading's indicator, so the arrow agrees with the
// controls.
void ReportWindow::sortAsChosen()
{
    Table->sortByColumn(SortColumn->currentIndex(), Descending->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// The row must be one the sorted table has. The returned window deletes itself when closed, so a
// caller must not keep the pointer beyond that.
QWidget *ReportWindow::OpenAnswers(int row)
{
    // From sorted row to report row: if the report's row 7 is sorted to the top, row 0 here gives
    // 7.
    const int pupil = Sorted->index(row, 0).data(Qt::UserRole).toInt();
    // A window of its own, which goes with the report.
    auto *window = new QPlainTextEdit(this);
    // Having a parent, the editor would be drawn inside the report; this flag makes it a separate
    // window while the parent still owns it.
    window->setWindowFlag(Qt::Window);
    window->setObjectName(QStringLiteral("Answers"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setReadOnly(true);
    window->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    window->setPlainText(Data.answersText(pupil));
    window->setWindowTitle(QStringLiteral("Ответы: ") + Data.text(pupil, 0));
    window->setAccessibleName(window->windowTitle());
    // Belongs to this window, so Escape here closes the answers and leaves the report open.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(escape, &QShortcut::activated, window, &QWidget::close);
    window->resize(700, 500);
    window->show();
    window->activateWindow();
    return window;
}

// Takes the argument count by reference because QApplication keeps that reference for as long as
// it lives.
int RunReport(int &argc, char **argv)
{
    // Read from the raw arguments, since the platform must be chosen before QApplication is
    // constructed.
    const bool filesOnly = ReportToFilesOnly(argc, argv);
#ifdef Q_OS_LINUX
    // Files need no display (a server, a cron job): fonts and the page come
    // from the offscreen platform. A Windows session always has its desktop.
    if (filesOnly)
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    // Parsed after QApplication has taken out the options meant for Qt itself.
    const RecordOptions options = ParseRecordOptions(QCoreApplication::arguments());
    Report report = ReadReport(options.report);
    auto say = [](const QString &line) { std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData()); };
    if (!report.folderError.isEmpty())
        say(report.folderError);
    if (!report.rejected.isEmpty())
        say(report.rejectedLine());
    if (filesOnly) {
        // The exit code is 1 if the folder or a requested file failed. One failure does not stop
        // the rest: the PDF is still tried after a failed CSV. Rejected records are reported but
        // leave the code at 0.
        int failed = report.folderError.isEmpty() ? 0 : 1;
        if (!options.csv.isEmpty()) {
            // The data goes to a temporary file that replaces the target on commit, so a failed
            // write leaves an earlier table as it was.
            QSaveFile csv(options.csv);
            if (!csv.open(QIODevice::WriteOnly) || csv.write(ReportCsv(report)) < 0 || !csv.commit()) {
                say(QStringLiteral("Файл «%1» не записан: %2").arg(options.csv, csv.errorString()));
                failed = 1;
            }
        }
        QString why;
        if (!options.pdf.isEmpty() && !WriteReportPdf(report, options.pdf, &why)) {
            say(why);
            failed = 1;
        }
        return failed;
    }
    ReportWindow window(std::move(report));
    window.show();
    return app.exec();
}
