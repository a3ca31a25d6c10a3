// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's report in a window: the class's hardest exercises at the top,
// the files not read, then the table, sorted by any column (a click on its
// heading, or "Упорядочить по" from the keyboard). Enter or a double click on
// a row opens that pupil's answers.
#include "app/record/Report.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReportWindow(Report report);

    QTableView *Table = nullptr;
    QComboBox *SortColumn = nullptr;
    QCheckBox *Descending = nullptr;
    // Opens the answers of the pupil on the table's row (as sorted); returns the window.
    QWidget *OpenAnswers(int row);

private:
    void sortAsChosen();
    Report Data;
    QStandardItemModel *Model = nullptr;
    QSortFilterProxyModel *Sorted = nullptr;
};

// The report run: word-groups --report DIR [--csv FILE] [--pdf FILE].
// With a file asked for, it is written without a display and the program
// ends; otherwise the window opens. Returns the exit code.
int RunReport(int &argc, char **argv);
