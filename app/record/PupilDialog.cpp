// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/record/PupilDialog.h"

#include "app/record/RecordOptions.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// Collects a name and a class and hands them, cleaned, to a callback. Ask() opens the dialog over
// the active window and returns without waiting, so the outcome arrives by signals: accepted runs
// the callback, rejected gives the keyboard back to the earlier window. An edit in either field
// runs check(), which keeps Start disabled until both cleaned texts are non-empty.
PupilDialog::PupilDialog(const QString &pupil, const QString &schoolClass, const QString &notice, Started started,
                         QWidget *parent)
    : QDialog(parent)
    , OnStarted(std::move(started))
{
    setObjectName(QStringLiteral("PupilDialog"));
    setWindowTitle(QStringLiteral("Кто выполняет задания?"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(19);
    setFont(font);

    auto *layout = new QVBoxLayout(this);
    auto *task = new QLabel(QStringLiteral("Напиши свои фамилию и имя и класс:"), this);
    task->setTextFormat(Qt::PlainText);
    layout->addWidget(task);
    if (!notice.isEmpty()) {
        auto *line = new QLabel(notice, this);
        line->setObjectName(QStringLiteral("Notice"));
        // By default a label guesses the format, and a notice that looks like HTML would lose its
        // tags.
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        layout->addWidget(line);
    }
    auto *form = new QFormLayout;
    Pupil = new QLineEdit(pupil, this);
    Pupil->setObjectName(QStringLiteral("Pupil"));
    Pupil->setMaxLength(100);
    Pupil->setAccessibleName(QStringLiteral("Фамилия и имя"));
    SchoolClass = new QLineEdit(schoolClass, this);
    SchoolClass->setObjectName(QStringLiteral("Class"));
    SchoolClass->setMaxLength(20);
    SchoolClass->setAccessibleName(QStringLiteral("Класс"));
    form->addRow(QStringLiteral("&Фамилия и имя:"), Pupil);
    form->addRow(QStringLiteral("&Класс:"), SchoolClass);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(this);
    Start = buttons->addButton(QStringLiteral("Начать"), QDialogButtonBox::AcceptRole);
    Start->setObjectName(QStringLiteral("Start"));
    Start->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    // Otherwise Cancel would become the default button while it has the focus, and Enter would
    // cancel instead of pressing Start.
    cancel->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Pupil, &QLineEdit::textChanged, this, &PupilDialog::check);
    connect(SchoolClass, &QLineEdit::textChanged, this, &PupilDialog::check);
    // Runs when the dialog is already hidden but not yet deleted, so the fields can still be read.
    connect(this, &QDialog::accepted, this,
            [this] { OnStarted(CleanName(Pupil->text()), CleanName(SchoolClass->text())); });
    // The initial texts were set before textChanged was connected, so Start's first state needs
    // this call.
    check();
    (pupil.isEmpty() ? Pupil : SchoolClass)->setFocus();
}

void PupilDialog::check()
{
    // Both must be given: a record without a name tells the teacher nothing.
    Start->setEnabled(!CleanName(Pupil->text()).isEmpty() && !CleanName(SchoolClass->text()).isEmpty());
}

PupilDialog *PupilDialog::Ask(const QString &pupil, const QString &schoolClass, const QString &notice,
                              Started started)
{
    // Taken before the dialog opens and becomes the active window itself. Null when no window is
    // active: the dialog then has no parent.
    QPointer<QWidget> previous = QApplication::activeWindow();
    auto *dialog = new PupilDialog(pupil, schoolClass, notice, std::move(started), previous);
    // The returned pointer is good only until the dialog closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Back to the menu: the window that had the keyboard gets it again.
    connect(dialog, &QDialog::rejected, dialog, [previous] {
        if (previous)
            previous->activateWindow();
    });
    dialog->open();
    dialog->activateWindow();
    return dialog;
}
