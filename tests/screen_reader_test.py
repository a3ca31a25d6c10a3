#!/usr/bin/python3
"""A screen reader's view of the program: an outside client on the AT-SPI bus
starts the real program, opens the practice from the menu and answers the
first four exercises by the names of their controls: check boxes by their
captions, the picture exercise's boxes by their pictures' words, a radio
button, and the homophones by the press action of their labels. It reads each
praise from its dialog and dismisses it, and tells the screens apart by what
their pictures are said to show.

Run inside a D-Bus session of its own, on an X display:
    dbus-run-session -- /usr/bin/python3 screen_reader_test.py PROGRAM
Exits 77 (skipped) when pyatspi or the display is missing."""
import os
import subprocess
import sys
import time

SKIP = 77
if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    print("no X display or no D-Bus session: skipped")
    sys.exit(SKIP)
try:
    import pyatspi
except ImportError:
    print("python3-pyatspi is not installed: skipped")
    sys.exit(SKIP)

MENU = "Группы слов по лексическому значению - Теория"
HOMONYM_PRACTICE = "Омонимы - Практика"
VARIETY_PRACTICE = "Омонимы, омофоны, омоформы, омографы - Практика"
FIRST_KEY = ["Несовершенный вид глагола", "Усталый вид", "Сжать пружину", "Тоска сжала сердце"]
PICTURE_KEY = ["коса", "петрушка", "кашка"]
HOMOPHONES = ["к рынку,", "крынку.", "впасть,", "в пасть,"]


def wait_for(what, find, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError("not found within %d s: %s" % (timeout, what))


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def windows(app, role, name=None, picture=None):
    """The windows on view with the role and caption, showing a picture whose description starts so."""
    found = []
    for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
        if window is None or not showing(window) or window.getRole() != role:
            continue
        if name is not None and window.name != name:
            continue
        if picture is not None and not any(acc.getRole() == pyatspi.ROLE_IMAGE and acc.name.startswith(picture)
                                           for acc in descendants(window)):
            continue
        found.append(window)
    return found


def control(window, role, name):
    for acc in descendants(window):
        if acc.getRole() == role and acc.name == name and showing(acc):
            return acc
    raise AssertionError("no %s %r in %r" % (role, name, window.name))


def do(acc, action):
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    assert action in names, "%r offers %s, not %s" % (acc.name, names, action)
    actions.doAction(names.index(action))


def praised(app, act):
    """Does the act, then reads the praise from the feedback dialog and dismisses it."""
    act()
    dialog = wait_for("the feedback dialog", lambda: windows(app, pyatspi.ROLE_ALERT))[0]
    texts = [acc.name for acc in descendants(dialog) if acc.getRole() == pyatspi.ROLE_LABEL]
    assert "Молодец!" in texts, "the dialog says %s" % texts
    do(control(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
    wait_for("the dialog gone", lambda: not windows(app, pyatspi.ROLE_ALERT))


def answer(app, exercise, role, choices):
    """Ticks the boxes or chooses the radio button named, and presses the answer button."""
    for name in choices:
        choice = control(exercise, role, name)
        do(choice, "Toggle")
        wait_for("%r ticked" % name, lambda: choice.getState().contains(pyatspi.STATE_CHECKED), 5)
    praised(app, lambda: do(control(exercise, pyatspi.ROLE_PUSH_BUTTON, "Я ответил/а"), "Press"))


def main(program):
    desktop = pyatspi.Registry.getDesktop(0)  # starts the accessibility bus
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=env)
    try:
        app = wait_for("the program on the bus", lambda: next(
            (a for a in (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
             if a is not None and a.get_process_id() == process.pid), None))

        menu = wait_for("the menu window", lambda: windows(app, pyatspi.ROLE_FRAME, MENU))[0]
        do(control(menu, pyatspi.ROLE_PUSH_BUTTON, "Практика"), "Press")

        phrases = wait_for("the phrase exercise", lambda: windows(app, pyatspi.ROLE_FRAME, HOMONYM_PRACTICE))[0]
        answer(app, phrases, pyatspi.ROLE_CHECK_BOX, FIRST_KEY)

        # The picture exercise: its boxes have no caption, only the word of their picture.
        pictures = wait_for("the picture exercise",
                            lambda: windows(app, pyatspi.ROLE_FRAME, HOMONYM_PRACTICE, picture="Коса:"))[0]
        assert len(windows(app, pyatspi.ROLE_FRAME, HOMONYM_PRACTICE)) == 1, "the phrase exercise is still shown"
        drawings = [acc.name for acc in descendants(pictures) if acc.getRole() == pyatspi.ROLE_IMAGE]
        assert len(drawings) == 4 and all(drawings), "the pictures say %s" % drawings
        answer(app, pictures, pyatspi.ROLE_CHECK_BOX, PICTURE_KEY)

        verse = wait_for("the verse question",
                         lambda: windows(app, pyatspi.ROLE_FRAME, VARIETY_PRACTICE, picture="Лисички:"))[0]
        assert not windows(app, pyatspi.ROLE_FRAME, HOMONYM_PRACTICE), "the picture exercise is still shown"
        answer(app, verse, pyatspi.ROLE_RADIO_BUTTON, ["Омонимы"])

        # The homophone hunt: words are labels that cannot take the focus, chosen by their press action.
        hunt = wait_for("the homophone hunt",
                        lambda: windows(app, pyatspi.ROLE_FRAME, VARIETY_PRACTICE, picture="Медведь"))[0]
        for word in HOMOPHONES[:-1]:
            label = control(hunt, pyatspi.ROLE_LABEL, word)
            assert label.description == "", "%r is chosen before it is pressed" % word
            do(label, "Press")
            wait_for("%r chosen" % word, lambda: label.description == "выбрано", 5)
        assert not windows(app, pyatspi.ROLE_ALERT), "a dialog before the last homophone"
        praised(app, lambda: do(control(hunt, pyatspi.ROLE_LABEL, HOMOPHONES[-1]), "Press"))

        wait_for("the next verse question",
                 lambda: windows(app, pyatspi.ROLE_FRAME, VARIETY_PRACTICE, picture="Косарь"))
        assert not windows(app, pyatspi.ROLE_FRAME, VARIETY_PRACTICE, picture="Медведь"), "the hunt is still shown"
        print("the screen reader's client went from the menu through four exercises")
    finally:
        process.terminate()
        process.wait(10)


if __name__ == "__main__":
    main(sys.argv[1])
