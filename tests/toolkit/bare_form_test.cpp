// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// A form and its controls need nothing above them: under a bare QApplication,
// with no application object of the toolkit, a form shows, its controls run
// their handlers, a handler's failure is reported in the error box, and
// closing the form hides it for good.
#include "toolkit/TControls.h"
#include "toolkit/TForm.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

class Page : public TForm {
public:
    TLabel *Word = nullptr;
    TBitBtn *Check = nullptr;
    TBitBtn *Fail = nullptr;
    QStringList Ran;

protected:
    void design() override
    {
        const TFont font{QStringLiteral("Times New Roman"), 19, fsRegular, clWindowText};
        setWindow(QStringLiteral("Страница"), 0, 0, 400, 200, alNone);
        Word = new TLabel(this, "Label1", {8, 8, 100, 21}, QStringLiteral("слово"), font, crHandPoint);
        Check = new TBitBtn(this, "BitBtn1", {8, 100, 120, 33}, QStringLiteral("Проверить"), bkOK, font, 0);
        Fail = new TBitBtn(this, "BitBtn2", {140, 100, 120, 33}, QStringLiteral("Сбой"), bkIgnore, font, 1);
        Word->OnClick = [this] { Ran << "word"; };
        Check->OnClick = [this] { Ran << "check"; };
        Fail->OnClick = [] { throw std::runtime_error("сбой обработчика"); };
    }
};

} // namespace

class BareFormTest : public QObject {
    Q_OBJECT

    Page *page = nullptr;

private slots:
    void init()
    {
        page = new Page;
        page->Show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }

    void cleanup() { delete page; }

    void controlsRunTheirHandlers()
    {
        QTest::mouseClick(page->Check, Qt::LeftButton);
        QTest::mouseClick(page->Word, Qt::LeftButton);
        QCOMPARE(page->Ran, (QStringList{"check", "word"}));
    }

    void aFailingHandlerIsReported()
    {
        QString reported;
        QTimer watcher;
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                reported = box->text();
                box->close();
            }
        });
        watcher.start();
        QTest::mouseClick(page->Fail, Qt::LeftButton);
        // The error box opens without waiting: until the watcher has dismissed it.
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
        QCOMPARE(reported, QStringLiteral("сбой обработчика"));
        QVERIFY(page->isVisible());
    }

    void closingHidesForGood()
    {
        QPointer<Page> closed = page;
        page->Close();
        QVERIFY(!closed->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        page = nullptr;
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "bare_form_test.moc"
