#include "Accessibility.h"

#include "TApplication.h"
#include "TControls.h"
#include "TForm.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

// A label: its caption is its name; a label with a click handler offers the
// press action, so a pupil who cannot use the mouse can still choose a word.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    TLabel *label() const { return static_cast<TLabel *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->Caption();
        if (t == QAccessible::Description && label()->accessibleDescription().isEmpty())
            return label()->OnClick && label()->FontColor() == clBlue ? ChosenDescription : QString();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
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
                if (target && target->OnClick)
                    Application->Guard(target->OnClick);
            },
            Qt::QueuedConnection);
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<TLabel *>(object))
        return new LabelAccessible(label);
    if (auto *image = qobject_cast<TImage *>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    if (auto *form = qobject_cast<TForm *>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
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
