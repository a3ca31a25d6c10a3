// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen, and the feedback dialog, shows what screen-contents.txt says
// it shows: each window's caption and place, and each control's kind, place,
// font, colour and text, or picture (a label's width, which the fonts of the
// machine set, is label_width_test's). A changed letter, a control moved by a
// pixel, a changed picture or a new control fails here, with the lines that
// differ.
//
// When a screen is meant to change, refresh the table (and the gallery) with
//   tools/refresh-expected.sh
// and read the change in `git diff` before committing it.
#include "app/rules/Feedback.h"
#include "tests/support/Harness.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMetaEnum>
#include <QMessageBox>
#include <QScreen>

namespace {

const QString ExpectedFile = QStringLiteral(EXPECTED_CONTENTS);
// Set (to anything), the test writes what the screens show to ExpectedFile
// instead of comparing.
const bool Refresh = qEnvironmentVariableIsSet("WORD_GROUPS_REFRESH_EXPECTED");

QString quoted(QString text)
{
    return QLatin1Char('"') + text.replace(QLatin1Char('\n'), QLatin1String("\\n")) + QLatin1Char('"');
}

QString colour(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

QString font(const QFont &f)
{
    QString style = f.bold() && f.italic() ? QStringLiteral("bold italic")
                    : f.bold()             ? QStringLiteral("bold")
                    : f.italic()           ? QStringLiteral("italic")
                                           : QStringLiteral("regular");
    return QStringLiteral("%1px %2").arg(f.pixelSize()).arg(style);
}

// A picture by its description, size and a digest of its pixels.
QString picture(const TJPEGImage &picture)
{
    const QImage &image = picture.image();
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha1);
    return QStringLiteral("%1 %2x%3 sha1 %4")
        .arg(quoted(picture.Description()))
        .arg(image.width())
        .arg(image.height())
        .arg(QString::fromLatin1(digest.toHex().left(12)));
}

// x,y WxH; a label's width is left out.
QString place(const QRect &r, bool withWidth = true)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(withWidth ? QString::number(r.width()) : QStringLiteral("_"))
        .arg(r.height());
}

// One line a control, in creation order: name, kind, place, then font, colour
// and text for a control that shows a text, and whether it is ticked, hidden
// or disabled.
QStringList contents(TForm *form)
{
    const QString screen = QString::fromLatin1(form->metaObject()->className());
    QStringList lines = {QStringLiteral("%1 window %2 %3%4")
                             .arg(screen, place(form->frameGeometry()), quoted(form->windowTitle()),
                                  form->WindowState == wsMaximized ? QStringLiteral(" maximized") : QString())};
    for (QWidget *c : form->Client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QString line = QStringLiteral("%1.%2 %3 ").arg(screen, c->objectName(), c->metaObject()->className());
        auto shows = [&](const QString &text, QPalette::ColorRole role) {
            return QStringLiteral(" %1 %2 %3").arg(font(c->font()), colour(c->palette().color(role)), quoted(text));
        };
        if (auto *label = qobject_cast<TLabel *>(c)) {
            const bool empty = label->Caption().isEmpty();
            line += place(c->geometry(), empty) + (empty ? QString() : shows(label->Caption(), QPalette::WindowText));
        } else if (auto *image = qobject_cast<TImage *>(c)) {
            line += place(c->geometry()) + QLatin1Char(' ') + picture(image->Picture);
        } else if (auto *edit = qobject_cast<TEdit *>(c)) {
            line += place(c->geometry()) + shows(edit->Text(), QPalette::Text);
        } else if (auto *button = qobject_cast<QAbstractButton *>(c)) {
            line += place(c->geometry());
            if (!button->text().isEmpty())
                line += shows(button->text(), QPalette::ButtonText);
            if (button->isChecked())
                line += QLatin1String(" checked");
        } else {
            line += place(c->geometry());
        }
        if (!c->isVisibleTo(form))
            line += QLatin1String(" hidden");
        if (!c->isEnabled())
            line += QLatin1String(" disabled");
        lines << line;
    }
    return lines;
}

// The dialog with each of the feedback texts, over the menu: its caption,
// text, icon and button, and its centre (its size is the fonts').
QStringList feedbackContents()
{
    QStringList lines;
    for (const QString &text : {WellDone, WellDoneQuiet, WrongAnswer, NotHomophonesButHomonyms, NotHomophonesButHomoforms})
        feedbackOf([&] { Feedback(text); }, Dismiss::OkButton, [&] {
            QMessageBox *box = ActiveMessageDlg();
            QStringList buttons;
            for (QAbstractButton *b : box->buttons())
                buttons << quoted(b->text());
            const QPoint centre = box->frameGeometry().center() - box->screen()->geometry().center();
            lines << QStringLiteral("MessageDlg %1 %2 icon %3 buttons %4 centre %5,%6 from the screen's")
                         .arg(quoted(box->windowTitle()), quoted(box->text()))
                         .arg(QLatin1String(QMetaEnum::fromType<QMessageBox::Icon>().valueToKey(box->icon())))
                         .arg(buttons.join(QLatin1Char(' ')))
                         .arg(centre.x())
                         .arg(centre.y());
        });
    return lines;
}

// The table, by section: "TForm1" .. "TForm23", "feedback".
QMap<QString, QStringList> readExpected()
{
    QMap<QString, QStringList> sections;
    QFile file(ExpectedFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    QString section;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("## ")))
            section = line.mid(3);
        else if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            sections[section].append(line);
    }
    return sections;
}

} // namespace

class ScreenContentsTest : public QObject {
    Q_OBJECT

    QMap<QString, QStringList> Expected;
    QList<QPair<QString, QStringList>> Now; // in the order of the rows

private slots:
    void initTestCase()
    {
        dropOffscreenPlatformWarnings();
        CreateStartupForms();
        Application->MainForm->Show();
        Expected = readExpected();
        QVERIFY2(Refresh || !Expected.isEmpty(), qPrintable(ExpectedFile + QLatin1String(" is missing or empty")));
    }

    void cleanup() { closeAllScreens(); }

    void screenShowsWhatTheTableSays_data()
    {
        QTest::addColumn<int>("screen"); // 0 for the feedback dialog
        // One row for each screen the program starts with, a new one too.
        for (int n = 1; n <= Application->CreatedForms().size(); ++n)
            QTest::addRow("TForm%d", n) << n;
        QTest::newRow("feedback") << 0;
    }

    void screenShowsWhatTheTableSays()
    {
        QFETCH(int, screen);
        const QString section = QString::fromLatin1(QTest::currentDataTag());
        TForm *form = screen ? OpenScreenNumber(screen) : nullptr;
        QVERIFY(form || !screen);
        const QStringList now = form ? contents(form) : feedbackContents();
        Now.append({section, now});
        if (Refresh)
            return;
        const QStringList expected = Expected.value(section);
        QStringList differences;
        for (const QString &line : expected)
            if (!now.contains(line))
                differences << QLatin1String("  expected: ") + line;
        for (const QString &line : now)
            if (!expected.contains(line))
                differences << QLatin1String("  now:      ") + line;
        if (differences.isEmpty() && now != expected)
            differences << QLatin1String("  the same lines in another order");
        QVERIFY2(differences.isEmpty(),
                 qPrintable(QLatin1String("the screen differs from ") + ExpectedFile + QLatin1Char('\n') +
                            differences.join(QLatin1Char('\n')) +
                            QLatin1String("\nIf the change is meant, refresh the table: tools/refresh-expected.sh")));
    }

    void tableHasNoScreenTheProgramLacks()
    {
        if (Refresh)
            return;
        QStringList gone = Expected.keys();
        for (const auto &shown : Now)
            gone.removeAll(shown.first);
        QVERIFY2(gone.isEmpty(), qPrintable(QLatin1String("the table has sections for screens that are gone: ") +
                                            gone.join(QLatin1String(", "))));
    }

    void cleanupTestCase()
    {
        if (!Refresh)
            return;
        QFile file(ExpectedFile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
        QString text = QStringLiteral(
            "# What every screen shows, checked by screen_contents_test; written by tools/refresh-expected.sh.\n"
            "# A window: its outer place and size, caption. A control: kind, place (a label's width is\n"
            "# the fonts', left out), font size and style, colour, text; a picture: its description, size\n"
            "# and a digest of its pixels.\n");
        for (const auto &[section, lines] : Now)
            text += QLatin1String("\n## ") + section + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) +
                    QLatin1Char('\n');
        file.write(text.toUtf8());
        qInfo("wrote %s", qPrintable(ExpectedFile));
    }
};

WORD_GROUPS_TEST_MAIN(ScreenContentsTest)
#include "screen_contents_test.moc"
