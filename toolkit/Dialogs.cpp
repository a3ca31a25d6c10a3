// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Dialogs.h"
#include "toolkit/Guard.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <deque>
#include <utility>

namespace {
struct Request {
    QPointer<QMessageBox> Box;
    std::function<void()> Afterwards;
};

QMessageBox *shown = nullptr;
std::deque<Request> waiting; // asked for while another box was open, oldest first

void openFirstWaiting();

void open(QMessageBox *box, std::function<void()> afterwards)
{
    shown = box;
    QPointer<QWidget> previous = QApplication::activeWindow();
    QObject::connect(box, &QDialog::finished, box, [box, previous, afterwards = std::move(afterwards)] {
        box->deleteLater();
        shown = nullptr;
        if (previous)
            previous->activateWindow();
        if (afterwards)
            Guard(afterwards);
        openFirstWaiting();
    });
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void openFirstWaiting()
{
    while (!shown && !waiting.empty()) {
        Request next = std::move(waiting.front());
        waiting.pop_front();
        if (next.Box)
            open(next.Box, std::move(next.Afterwards));
    }
}

// The frame the window manager reports. While it puts the box in its frame,
// Qt can read the frame as smaller than the box: that frame is not known yet.
QMargins frameOf(QMessageBox *box)
{
    const QMargins frame = box->windowHandle() ? box->windowHandle()->frameMargins() : QMargins();
    return frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0 ? frame : QMargins();
}

// By the frame the window manager reports: Qt's own idea of a top-level
// widget's frame (frameGeometry(), move()) stays empty under kwin, metacity
// and mutter, so the box is placed by its client area.
void centre(QMessageBox *box)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QMargins frame = frameOf(box);
    const QSize outer = box->size().grownBy(frame);
    const QPoint corner(screen.left() + (screen.width() - outer.width()) / 2,
                        screen.top() + (screen.height() - outer.height()) / 2);
    box->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), box->size()));
}

// Centred and given the keyboard once it is on its way to the screen with
// its size: without a window manager nothing else would activate it. The
// window manager frames the box only once it is mapped, so that it was
// centred by its inner area: whenever the box is put on screen or moved
// with a frame other than the one it was centred with, it is centred again.
// A pupil's drag keeps the frame, and the box stays where it is dropped.
class Placement : public QObject {
public:
    explicit Placement(QMessageBox *box)
        : QObject(box)
        , Box(box)
    {
        box->installEventFilter(this);
        box->winId(); // its window exists from now on
        box->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == Box && e->type() == QEvent::Show) {
            QMetaObject::invokeMethod(
                Box,
                [box = Box] {
                    centre(box);
                    box->activateWindow();
                },
                Qt::QueuedConnection);
            return false;
        }
        if (watched == Box || (e->type() != QEvent::Expose && e->type() != QEvent::Move))
            return false;
        const QMargins frame = frameOf(Box);
        if (frame != CentredWith) {
            CentredWith = frame;
            centre(Box);
        }
        return false;
    }

private:
    QMessageBox *Box;
    QMargins CentredWith; // none: centred by its inner area
};
} // namespace

QMessageBox *ActiveMessageDlg()
{
    return shown;
}

void OpenModalBox(QMessageBox *box, std::function<void()> afterwards)
{
    // A second box while one is open waits its turn, never opens over it
    // and is never dropped: its own step after it must still run.
    if (shown)
        waiting.push_back({box, std::move(afterwards)});
    else
        open(box, std::move(afterwards));
}

namespace {
// The information box with one "OK" button, its text still to come.
QMessageBox *newMessageDlg()
{
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Information"), QString(), QMessageBox::NoButton);
    box->setObjectName(QStringLiteral("MessageDlg"));
    QPushButton *ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    if (auto *row = box->findChild<QDialogButtonBox *>())
        row->setCenterButtons(true);
    // The style lets the text be selected, and a click would then take the
    // focus from "OK": Space would no longer dismiss the dialog.
    if (auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        text->setFocusPolicy(Qt::NoFocus);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    new Placement(box);
    return box;
}

QPointer<QMessageBox> prepared; // made ahead, not yet shown
} // namespace

void PrepareMessageDlg()
{
    if (!prepared)
        prepared = newMessageDlg();
}

void DropPreparedMessageDlg()
{
    delete prepared.data();
}

void MessageDlg(const QString &message, TMsgDlgType, TMsgDlgBtn, int, std::function<void()> afterwards)
{
    QMessageBox *box = prepared ? prepared.data() : newMessageDlg();
    prepared = nullptr;
    box->setText(message);
    OpenModalBox(box, std::move(afterwards));
}
