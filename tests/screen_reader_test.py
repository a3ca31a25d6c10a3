#!/usr/bin/python3
"""A screen reader's view of the program: an outside client on the AT-SPI bus
starts the real program, opens the practice from the menu, answers the first
exercise by ticking check boxes found by their captions, reads the praise from
the dialog and dismisses it, answers the picture exercise by boxes named after
their pictures' words, and finds the exercise after it.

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
FIRST_KEY = ["Несовершенный вид глагола", "Усталый вид", "Сжать пружину", "Тоска сжала сердце"]
PICTURE_TASK = "Определите, на каких рисунках изображены омонимы:"
PICTURE_KEY = ["коса", "петрушка", "кашка"]
VERSE_PRACTICE = "Омонимы, омофоны, омоформы, омографы - Практика"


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


def windows(app, role=None, name=None):
    return [w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
            if w is not None and showing(w)
            and (role is None or w.getRole() == role) and (name is None or w.name == name)]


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


def answer(app, exercise, boxes):
    """Ticks the boxes named, presses the answer button, and reads and dismisses the praise."""
    for name in boxes:
        box = control(exercise, pyatspi.ROLE_CHECK_BOX, name)
        do(box, "Toggle")
        wait_for("%r ticked" % name, lambda: box.getState().contains(pyatspi.STATE_CHECKED), 5)
    do(control(exercise, pyatspi.ROLE_PUSH_BUTTON, "Я ответил/а"), "Press")

    dialog = wait_for("the feedback dialog", lambda: windows(app, pyatspi.ROLE_ALERT))[0]
    texts = [acc.name for acc in descendants(dialog) if acc.getRole() == pyatspi.ROLE_LABEL]
    assert "Молодец!" in texts, "the dialog says %s" % texts
    do(control(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
    wait_for("the dialog gone", lambda: not windows(app, pyatspi.ROLE_ALERT))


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

        exercise = wait_for("the first exercise", lambda: windows(app, pyatspi.ROLE_FRAME, HOMONYM_PRACTICE))[0]
        answer(app, exercise, FIRST_KEY)

        def picture_exercise():
            for window in windows(app, pyatspi.ROLE_FRAME, HOMONYM_PRACTICE):
                if any(acc.getRole() == pyatspi.ROLE_LABEL and acc.name == PICTURE_TASK
                       for acc in descendants(window)):
                    return window
            return None
        pictures = wait_for("the picture exercise", picture_exercise)
        assert len(windows(app, pyatspi.ROLE_FRAME, HOMONYM_PRACTICE)) == 1, "the first exercise is still shown"
        drawings = [acc.name for acc in descendants(pictures) if acc.getRole() == pyatspi.ROLE_IMAGE]
        assert len(drawings) == 4 and all(drawings), "the pictures say %s" % drawings
        answer(app, pictures, PICTURE_KEY)

        wait_for("the verse exercise", lambda: windows(app, pyatspi.ROLE_FRAME, VERSE_PRACTICE))
        assert not windows(app, pyatspi.ROLE_FRAME, HOMONYM_PRACTICE), "the picture exercise is still shown"
        print("the screen reader's client went from the menu through two exercises")
    finally:
        process.terminate()
        process.wait(10)


if __name__ == "__main__":
    main(sys.argv[1])
