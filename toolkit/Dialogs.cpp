#include "toolkit/Dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScreen>

namespace {
QMessageBox *shown = nullptr;

void centre(QMessageBox *box)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = box->frameGeometry().size();
    box->move(screen.left() + (screen.width() - outer.width()) / 2,
              screen.top() + (screen.height() - outer.height()) / 2);
}
} // namespace

QMessageBox *ActiveMessageDlg()
{
    return shown;
}

void MessageDlg(const QString &message, TMsgDlgType, TMsgDlgBtn, int)
{
    QPointer<QWidget> previous = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), message, QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("MessageDlg"));
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    if (auto *row = box.findChild<QDialogButtonBox *>())
        row->setCenterButtons(true);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Centre and activate once the box has its size; without a window
    // manager nothing else would give it the keyboard.
    QMetaObject::invokeMethod(
        &box,
        [&box] {
            centre(&box);
            box.activateWindow();
        },
        Qt::QueuedConnection);
    QMessageBox *outer = shown;
    shown = &box;
    box.exec();
    shown = outer;
    if (previous)
        previous->activateWindow();
}
