#pragma once
// The application object: owns every window, knows the main window, runs the
// event loop until the termination flag is set, reports failures raised while
// an event is handled, and keeps the window bands arranged.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

#include <functional>

class TForm;

class TApplication : public QApplication, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv, const QString &title);
    ~TApplication() override;

    void Initialize();

    // Creates a window owned by the application; the first one created is the main window.
    template <class T> T *CreateForm()
    {
        T *form = new T;
        addForm(form);
        return form;
    }

    // Shows the main window and runs the event loop until the termination
    // flag is set; then destroys every window.
    void Run();
    // Sets the termination flag: the event loop stops at its next turn.
    void Terminate();
    bool Terminated() const { return TerminationFlag; }
    // Destroys every window and clears the termination flag, for a test that
    // starts the program again in the same process.
    void Reset();

    // Runs a handler; a failure it raises is shown in the error box and the program goes on.
    void Guard(const std::function<void()> &handler);
    void ShowException(const QString &message);

    // The windows that have had the focus, the most recent first, then the others in creation order.
    QList<TForm *> Forms() const;
    const QList<TForm *> &CreatedForms() const { return Created; }
    // The stack rule of the top band; trigger may be null (the work area
    // changed). An entering trigger takes part though it is not shown yet.
    void ArrangeBands(TForm *trigger, bool entering = false);
    // Gives the keyboard to the most recently active visible window.
    void ActivateNext(TForm *leaving);
    // Whether a mouse button is down now, as the window system has it: while
    // the window manager drags a frame, the program sees no button events.
    // Where that cannot be asked (not X11), any button counts as down.
    bool PointerButtonHeld() const;

    TForm *MainForm = nullptr;
    const QString Title;
    // The glyph icon of each button kind, made for its first button and shared
    // by all of them (Qt caches an icon's drawings under the icon's own key).
    QHash<int, QIcon> ButtonGlyphs;

    bool notify(QObject *receiver, QEvent *e) override;

private:
    friend class TForm;
    void addForm(TForm *form);
    void formActivated(TForm *form);
    void formDestroyed(TForm *form);
    void workAreaChanged();
    void destroyForms();
    // Watches the window system for a change of a window's frame.
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *result) override;

    QList<TForm *> Created; // creation order
    QList<TForm *> FocusHistory;
    bool Arranging = false;
    bool TerminationFlag = false;
    bool Looping = false; // inside Run's event loop
};

extern TApplication *Application;
