// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The chain list: which screen follows which. Built with the screens, as it
// names them all by number (app/Screens.cmake); they reach it only through
// app/rules/Chain.h.
#include "app/ScreenList.h"
#include "app/rules/Chain.h"
#include "app/rules/OpenScreen.h"
#include "app/rules/PracticeStart.h"
#include "toolkit/Dialogs.h"

#include <QPointer>

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

// Declared for the tools and tests in app/Program.h, which the screens' layer does not see.
namespace {

// A new instance of a screen, in the state of its design, not yet shown.
TForm *CreateScreenNumber(int number)
{
    TForm *created = nullptr;
    AllScreens::forEach([&]<class S>() {
        if (S::Number == number)
            created = Application->CreateForm<typename S::Type>();
    });
    return created;
}

} // namespace

TForm *OpenScreenNumber(int number)
{
    TForm *opened = CreateScreenNumber(number);
    if (opened)
        opened->Show();
    return opened;
}

namespace {

// The practice chain, in the order the pupil meets it: solving an exercise
// closes it and opens the one below it. The last is the completion screen.
constexpr int PracticeChain[] = {
    7, // homonyms and a polysemous word in phrases
    8, // homonyms in pictures
    9, // лисички
    10, // the homophone hunt
    11, // косой
    12, // ворона, сорок
    13, // synonyms of "важный"
    14, // synonyms with "верный"
    15, // verbs in place of "жить"
    16, // "враждебный, захватнический"
    17, // antonym verb pairs
    18, // antonyms of "свежий"
    19, // the antonym crossword
    20, // a pair of paronyms
    22, // поступок or проступок
    21, // the bracketed paronym pairs
    23, // the completion screen
};

// The menu's and the theory pages' ways to another screen: the screen, its
// control that is clicked, the screen that opens (Practice: the chain's first).
constexpr int Practice = 0;
struct Link {
    int From;
    const char *Control;
    int To;
};
constexpr Link Links[] = {
    {1, "Label2", 2}, // омонимы
    {1, "Label3", 4}, // синонимы
    {1, "Label4", 5}, // антонимы
    {1, "Label5", 6}, // паронимы
    {1, "BitBtn1", Practice}, // Практика
    {2, "BitBtn1", 3}, // Далее
    {6, "BitBtn1", Practice}, // Практика
};

constexpr bool isScreen(int number)
{
    return number >= 1 && number <= AllScreens::Count;
}
static_assert(std::all_of(std::begin(PracticeChain), std::end(PracticeChain), isScreen),
              "the practice chain names a screen that is not in app/Screens.cmake");
static_assert(std::all_of(std::begin(Links), std::end(Links),
                          [](const Link &l) { return isScreen(l.From) && (l.To == Practice || isScreen(l.To)); }),
              "a link names a screen that is not in app/Screens.cmake");

int numberOf(const QObject *screen)
{
    int number = 0;
    AllScreens::forEach([&]<class S>() {
        if (screen->metaObject() == &S::Type::staticMetaObject)
            number = S::Number;
    });
    return number;
}

// The screen after the one on view, built while the pupil works on that one
// (once it is drawn): solving it then only shows the next. A screen left
// unsolved takes the one built after it along.
struct BuiltAhead {
    QPointer<TForm> Screen;
    const int *Place = nullptr;
};
BuiltAhead Ahead;

void dropBuiltAhead()
{
    if (Ahead.Screen)
        Ahead.Screen->deleteLater();
    Ahead = {};
}

void buildAhead(TForm *screen, const int *next)
{
    screen->AfterShown([current = QPointer<TForm>(screen), next] {
        if (!current || !current->isVisible())
            return;
        dropBuiltAhead();
        TForm *built = CreateScreenNumber(*next);
        Ahead = {built, next};
        QObject::connect(current, &QObject::destroyed, built, [built] {
            if (Ahead.Screen == built)
                dropBuiltAhead();
        });
        PrepareMessageDlg(); // the praise, or the hint, the screen on view will give
        try {
            built->EnsureDesigned();
        } catch (const std::exception &) {
            dropBuiltAhead(); // opening it will say what is wrong
        }
    });
}

// Opens a screen of the practice chain, the one at this place in it.
TForm *openInChain(const int *place)
{
    TForm *screen = Ahead.Screen && Ahead.Place == place ? std::exchange(Ahead, {}).Screen.data() : nullptr;
    if (screen)
        screen->Show();
    else
        screen = OpenScreenNumber(*place);
    const bool last = place + 1 == std::end(PracticeChain);
    Chain()->TellOpened(screen, last);
    if (last) {
        if (auto *end = dynamic_cast<ChainEnd *>(screen))
            end->Reached();
    } else {
        buildAhead(screen, place + 1);
    }
    return screen;
}

} // namespace

void Solved(TForm *screen, const QString &praise)
{
    const int *place = std::find(std::begin(PracticeChain), std::end(PracticeChain), numberOf(screen));
    if (place == std::end(PracticeChain) || place + 1 == std::end(PracticeChain))
        qFatal("%s is solved but has no successor in the chain list", screen->metaObject()->className());
    QPointer<TForm> solved = screen;
    auto goOn = [solved, next = place + 1] {
        // A screen closed while its box was up (the program ending) hands on to none.
        if (!solved || !solved->isVisible())
            return;
        Chain()->TellSolving(solved);
        solved->Close();
        Chain()->TellSolving(nullptr);
        openInChain(next);
    };
    if (praise.isEmpty())
        goOn();
    else
        Feedback(praise, goOn);
}

TForm *FollowLink(const QWidget *control)
{
    const int from = numberOf(control->window());
    for (const Link &link : Links)
        if (link.From == from && control->objectName() == QLatin1String(link.Control)) {
            if (link.To != Practice)
                return OpenScreenNumber(link.To);
            // Something to ask first (who the pupil is): the chain opens once it is answered, or never.
            if (BeforePractice) {
                BeforePractice([] { openInChain(std::begin(PracticeChain)); });
                return nullptr;
            }
            return openInChain(std::begin(PracticeChain));
        }
    qFatal("%s of %s leads nowhere in the chain list", qPrintable(control->objectName()),
           control->window()->metaObject()->className());
}
