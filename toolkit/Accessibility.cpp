// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Accessibility.h"

#include "toolkit/TControls.h"
#include "toolkit/TForm.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>

#include <climits>
#include <utility>

namespace {

const char *const HeadsGroup = "headsGroup";
const char *const PictureAfter = "pictureAfter";
const char *const ColumnLabels = "columnLabels"; // on the first label of a column: all of them
const char *const InColumnOf = "inColumnOf"; // on the others: the first
const char *const AnnouncementName = "Announcement";

bool isColumn(const TLabel *label)
{
    return label->property(ColumnLabels).isValid();
}

// The words of a column's labels as one text; a word broken at a line's end
// ("совпа-" "дающие") is one word again.
QString columnText(const TLabel *first)
{
    QString text;
    for (QObject *line : first->property(ColumnLabels).value<QObjectList>()) {
        const QString words = static_cast<TLabel *>(line)->Caption().trimmed();
        if (text.endsWith('-') && text.size() > 1 && text.at(text.size() - 2).isLetter())
            text.chop(1);
        else if (!text.isEmpty())
            text += ' ';
        text += words;
    }
    return text;
}

// A label: its caption is its name. A label with a click handler can be
// pressed; a word to choose is checkable and checked while it is chosen.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TLabel *label)
        : QAccessibleWidget(label)
    {
    }

    TLabel *label() const { return static_cast<TLabel *>(object()); }

    QAccessible::Role role() const override
    {
        if (!label()->OnClick)
            return QAccessible::StaticText;
        if (label()->Partner)
            return QAccessible::RadioButton;
        return label()->Choosable ? QAccessible::CheckBox : QAccessible::Link;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return isColumn(label()) ? columnText(label()) : label()->Caption();
        if (t == QAccessible::Description && label()->Partner) {
            const TLabel *self = label();
            const TLabel *partner = self->Partner;
            const bool selfFirst = std::pair(self->y(), self->x()) < std::pair(partner->y(), partner->x());
            return QStringLiteral("%1: %2 или %3")
                .arg(self->ChoiceName, Word(selfFirst ? self : partner), Word(selfFirst ? partner : self));
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = !label()->OnClick;
        s.checkable = label()->Choosable;
        s.checked = label()->Chosen();
        // The column's first label reads the rest: a screen reader passes
        // over a label neither visible nor showing.
        if (label()->property(InColumnOf).isValid())
            s.invisible = s.offscreen = true;
        return s;
    }

    // A column's first label stands where the whole column is, for a
    // screen reader's review of the screen by its place.
    QRect rect() const override
    {
        QRect bounds = QAccessibleWidget::rect();
        if (isColumn(label()))
            for (QObject *line : label()->property(ColumnLabels).value<QObjectList>())
                if (auto *other = static_cast<QWidget *>(line); other->isVisible())
                    bounds |= QRect(other->mapToGlobal(QPoint(0, 0)), other->size());
        return bounds;
    }

    // A group's heading is the label for the group's controls; any other
    // plain label is one for its screen, which reads it with its description
    // (a screen reader then does not read it a second time).
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Label) || label()->OnClick)
            return found;
        QObjectList targets = label()->property(HeadsGroup).value<QObjectList>();
        if (targets.isEmpty())
            targets.append(label()->window());
        for (QObject *target : targets)
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(target))
                found.append({iface, QAccessible::Label});
        return found;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->OnClick)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction() || !label()->OnClick) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The handler may open a modal dialog: run it after the screen
        // reader's request has been answered, as a button's press does.
        QPointer<TLabel> target = label();
        QMetaObject::invokeMethod(
            target,
            [target] {
                if (target)
                    target->Click();
            },
            Qt::QueuedConnection);
    }
};

// A screen: a dialog (the main window a window) whose description is what
// its labels say, which a screen reader reads when the screen becomes active.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm *form)
        : QAccessibleWidget(form)
    {
    }

    QAccessible::Role role() const override
    {
        return static_cast<const TForm *>(object())->MainWindow ? QAccessible::Window : QAccessible::Dialog;
    }

    QString text(QAccessible::Text t) const override
    {
        auto *form = static_cast<TForm *>(object());
        if (t == QAccessible::Description && form->accessibleDescription().isEmpty() && form->Client())
            return ScreenText(form->Client());
        return QAccessibleWidget::text(t);
    }
};

// An announcement: a notification that stands for itself, a child of the
// application and not of its screen, or else a screen reader speaks the
// screen (a dialog), its whole text again, before the announcement.
class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QWidget *note)
        : QAccessibleWidget(note, QAccessible::Notification)
    {
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<TLabel *>(object))
        return new LabelAccessible(label);
    if (auto *image = qobject_cast<TImage *>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    if (auto *form = qobject_cast<TForm *>(object))
        return new FormAccessible(form);
    if (object->isWidgetType() && object->objectName() == QLatin1String(AnnouncementName))
        return new AnnouncementAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(factory);
    installed = true;
}

namespace {

// The labels are the labels for the controls, and not read with the screen's
// other labels; their words are returned.
QString labelFor(const QList<TLabel *> &labels, const QList<QWidget *> &controls)
{
    QStringList words;
    QObjectList targets;
    for (QWidget *control : controls)
        targets.append(control);
    for (TLabel *label : labels) {
        words.append(label->Caption().trimmed());
        label->setProperty(HeadsGroup, QVariant::fromValue(targets));
    }
    return words.join(' ');
}

} // namespace

void LabelGroup(const QList<TLabel *> &heading, const QList<QWidget *> &controls)
{
    const QString group = labelFor(heading, controls);
    for (QWidget *control : controls)
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setAccessibleName(group + ' ' + button->text());
        else
            control->setAccessibleName(group);
}

void Announce(QWidget *control, const QString &text)
{
    QWidget *window = control->window();
    auto *note = window->findChild<QWidget *>(QLatin1String(AnnouncementName), Qt::FindDirectChildrenOnly);
    if (!note) {
        note = new QWidget(window);
        note->setObjectName(QLatin1String(AnnouncementName));
        note->setGeometry(0, 0, 0, 0);
        note->setFocusPolicy(Qt::NoFocus);
    }
    // A screen reader speaks a notification as it comes into view.
    note->hide();
    note->setAccessibleName(text);
    note->show();
}

QString Word(const TLabel *label)
{
    QString word = label->Caption().trimmed();
    if (word.endsWith(',') || word.endsWith('.'))
        word.chop(1);
    return word;
}

void ChoiceOfTwo(const QString &choice, TLabel *first, TLabel *second)
{
    first->Partner = second;
    second->Partner = first;
    first->ChoiceName = second->ChoiceName = choice;
}

void ContinueCaption(QAbstractButton *button, const QList<TLabel *> &rest)
{
    button->setAccessibleName(button->text().trimmed() + ' ' + labelFor(rest, {button}));
}

void ReadAsColumn(const QList<TLabel *> &column)
{
    QObjectList lines;
    for (TLabel *label : column)
        lines.append(label);
    column.constFirst()->setProperty(ColumnLabels, QVariant::fromValue(lines));
    for (TLabel *label : column.sliced(1))
        label->setProperty(InColumnOf, QVariant::fromValue<QObject *>(column.constFirst()));
}

void DescribeAfter(TLabel *label, TImage *picture)
{
    label->setProperty(PictureAfter, QVariant::fromValue<QObject *>(picture));
}

QString ScreenText(const QWidget *client)
{
    QList<TLabel *> labels;
    for (TLabel *label : client->findChildren<TLabel *>(Qt::FindDirectChildrenOnly))
        if (!label->Caption().trimmed().isEmpty() && !label->property(HeadsGroup).isValid()
            && !label->property(InColumnOf).isValid())
            labels.append(label);
    // One line of text a row, so that a verse is read line by line, and a
    // column a line of its own; a picture's description follows the row of
    // its label.
    QStringList lines;
    QStringList pictures;
    int row = INT_MIN;
    bool afterColumn = false;
    for (const TLabel *label : InReadingOrder(labels)) {
        if (label->y() != row || afterColumn || isColumn(label)) {
            lines += pictures;
            pictures.clear();
            lines.append(QString());
        } else {
            lines.last() += ' ';
        }
        lines.last() += isColumn(label) ? columnText(label) : label->Caption().trimmed();
        row = label->y();
        afterColumn = isColumn(label);
        if (auto *picture = qobject_cast<TImage *>(label->property(PictureAfter).value<QObject *>()))
            pictures.append(picture->Picture.Description());
    }
    lines += pictures;
    return lines.join('\n');
}
