// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small dialog before the practice chain when the record is on: the
// pupil's surname and name, and class. It opens and returns at once; "Начать"
// (or Enter) goes on by the callback, Esc or "Отмена" back to the menu.
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class PupilDialog : public QDialog {
    Q_OBJECT
public:
    using Started = std::function<void(const QString &pupil, const QString &schoolClass)>;
    // notice: one plain line shown above the fields, or empty.
    PupilDialog(const QString &pupil, const QString &schoolClass, const QString &notice, Started started,
                QWidget *parent = nullptr);

    // Opens a dialog of its own over the active window (the menu), which goes
    // when closed or with that window; returns it.
    static PupilDialog *Ask(const QString &pupil, const QString &schoolClass, const QString &notice,
                            Started started);

    QLineEdit *Pupil = nullptr;
    QLineEdit *SchoolClass = nullptr;
    QPushButton *Start = nullptr;

private:
    void check();
    Started OnStarted;
};
