#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole practice chain from the keyboard alone, as a blind pupil does it:
keys go to the real program through the X server's test extension (xdotool),
nothing else touches it, and after every key an outside client on the AT-SPI
bus reads what a screen reader would: which control has the focus, its name,
role and state, each screen's task as it opens and each feedback dialog's
text. It also watches that no other window of the program becomes active
between an answered screen and its successor, which a screen reader would
announce (on a display without a window manager, as the test suite runs it:
a window manager may give the focus to the menu for a moment by itself).

Run inside a D-Bus session of its own, on an X display:
    dbus-run-session -- /usr/bin/python3 screen_reader_test.py PROGRAM
Exits 77 (skipped) when pyatspi, xdotool or the display is missing.
tools/orca-chain.sh runs it with the Orca screen reader listening."""
import json
import os
import shutil
import subprocess
import sys
import time

SKIP = 77
if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    print("no X display or no D-Bus session: skipped")
    sys.exit(SKIP)
if not shutil.which("xdotool"):
    print("xdotool is not installed: skipped")
    sys.exit(SKIP)
try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("python3-pyatspi is not installed: skipped")
    sys.exit(SKIP)

MENU = "Группы слов по лексическому значению - Теория"
VARIETIES = "Разновидности омонимов - Теория"
VARIETY_COLUMNS = [
    "омофоны (От греч. \"омос\" - одинаковый и \"фоне\" - звук) - слова, совпадающие по звучанию, но разные по "
    "написанию и значению (поседел - посидел).",
    "омоформы Слова, совпадающие по звучанию и написанию не во всех грамматических формах (лечу - от глагола лечить, "
    "лечу - от глагола летать).",
    "омографы (От греч. \"омос\" - одинаковый и \"графо\" - пишу) - это слова, звучащие по-разному, но совпадающие "
    "на письме (за́мок - замо́к)"]
TABLE_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "chain.json")
with open(TABLE_FILE, encoding="utf-8") as table_file:
    TABLE = json.load(table_file)

# The chain, its order, its right answers and the praise after each, come from
# the tests' own table, tests/support/chain.json; here is what each screen of
# it is heard as: its caption, how its task starts (a verse follows on lines
# of its own), the control the focus starts on, and the right answer as steps
# by what a screen reader hears (a step that chooses or types answers one of
# the table's controls or words):
#   ("tick", name)         Tab to the box or word whose name starts so, Space; it is checked
#   ("choose", name, key)  the arrow key within the radio group to the button, Space; it is checked
#   ("type", name)         Tab to the edit, type its row's word (the table's next), Enter (its row's "Ввод")
#   ("answer",)            Tab to "Я ответил/а", Space
#   ("picture", task)      the screen's description gives its picture's after the task
#   ("round", names)       Down from the focused radio button goes through the group's
#                          buttons in this order and back to the first, each saying its place
#   ("again", said)        Space on the focused word again: its description tells so
#   ("wrong", name, text)  Tab to the word, Space: the feedback dialog says text; then the
#                          screen is told anew by the count alone, not its whole text
#   ("count", said)        the screen's description ends in what it says of the count
#   ("swap", first, second) choose the first word of a pair, then the second: the second
#                          tells that it is chosen and the first not, which is cleared
#   ("back", name)         Shift+Tab back to a solved row's edit: its word is told once
HOMONYMS = "Определи, в каких словосочетаниях омонимы: "
POLYSEMY = "Определи, в каких словосочетаниях многозначные слова: "
FRAMED = "7 букв, 3-я буква — в выделенном столбце"
HEARD = {
    "TForm7": ("Омонимы - Практика", "", HOMONYMS + "Несовершенный вид глагола",
     [("tick", HOMONYMS + "Несовершенный вид глагола"), ("tick", HOMONYMS + "Усталый вид"),
      ("tick", POLYSEMY + "Сжать пружину"), ("tick", POLYSEMY + "Тоска сжала сердце"), ("answer",)]),
    "TForm8": ("Омонимы - Практика", "Определите, на каких рисунках изображены омонимы:", "кисть",
     [("tick", "коса"), ("tick", "петрушка"), ("tick", "кашка"), ("answer",)]),
    "TForm9": ("Омонимы, омофоны, омоформы, омографы - Практика", "Что в этом стихотворении:\n", "Омонимы",
     [("picture", "Что в этом стихотворении:"), ("round", ["Омонимы", "Омоформы", "Омофоны", "Омографы"]),
      ("choose", "Омонимы", None), ("answer",)]),
    "TForm10": ("Омонимы, омофоны, омоформы, омографы - Практика", "Найти в этом стихотворении омофоны\n"
     "(курсором указать правильный ответ):\n", "к рынку,",
     [("picture", "Найти в этом стихотворении омофоны\n(курсором указать правильный ответ):"),
      ("count", "найдено 0 из 4"), ("tick", "к рынку,"), ("count", "найдено 1 из 4"),
      ("again", "это слово уже найдено, найдено 1 из 4"), ("tick", "крынку."),
      ("wrong", "напасть!-", "Это не омофоны, а ОМОНИМЫ!"), ("tick", "впасть,"), ("count", "найдено 3 из 4"),
      ("tick", "в пасть,")]),
    "TForm11": ("Омонимы, омофоны, омоформы, омографы - Практика", "Что в этом стихотворении:", "Омонимы",
     [("picture", "Что в этом стихотворении:"), ("choose", "Омоформы", "Down"), ("answer",)]),
    "TForm12": ("Омонимы, омофоны, омоформы, омографы - Практика", "Что в этом стихотворении:", "Омонимы",
     [("picture", "Что в этом стихотворении:"), ("choose", "Омографы", "Down"), ("answer",)]),
    "TForm13": ("Синонимы - Практика", "Из списка подберите синонимы к слову важный:", "Значительный",
     [("tick", "Значительный"), ("tick", "Весомый"), ("tick", "Существенный"), ("answer",)]),
    "TForm14": ("Синонимы - Практика", "В каждом из словосочетаний слово верный имеет различные значения.",
     "Верный друг: Точный",
     [("tick", "Верный друг: Преданный"), ("tick", "Верное средство: Проверенное"),
      ("tick", "Верный расчёт: Точный"), ("tick", "Верный глаз: Меткий"), ("tick", "Верный ответ: Правильный"),
      ("answer",)]),
    "TForm15": ("Синонимы - Практика", "Замените глагол жить более точными синонимами:",
     "1. Человек не может жить без пищи. Обитать",
     [("tick", "1. Человек не может жить без пищи. Существовать"), ("tick", "2. Старик и доныне живёт. Здравствует"),
      ("tick", "3. Лоси живут в лесах Европы, Азии и Северной Америки. Обитают"),
      ("tick", "4. Лесник жил только тем, что добывал охотой. Кормился"), ("answer",)]),
    "TForm16": ("Синонимы - Практика", "Какое из перечисленных слов имеет значение", "Активный",
     [("round", ["Активный", "Агрессивный", "Свирепый", "Яростный"]), ("choose", "Агрессивный", "Right"),
      ("answer",)]),
    "TForm17": ("Антонимы - Практика", "", "Сжимать - разжимать",
     [("tick", "Сжимать - разжимать"), ("tick", "Сгибать - разгибать"), ("tick", "Сводить - разводить"),
      ("answer",)]),
    "TForm18": ("Антонимы - Практика", "", "Свежий (хлеб): Грязный",
     [("tick", "Свежий (хлеб): Чёрствый"), ("tick", "Свежий (журнал): Старый"),
      ("tick", "Свежий (воротник): Грязный"), ("answer",)]),
    "TForm19": ("Антонимы - Практика", "Заполните горизонтальные строчки антонимами", "1. горький:",
     [("type", "1. горький:"), ("type", "2. начинать:"), ("back", "1. горький:"),
      ("type", "3. буря:"),
      ("type", "4. рыхлый:"), ("type", "5. трудолюбивый:"),
      ("type", "6. короткий:"), ("type", "7. свет:")]),
    "TForm20": ("Паронимы - Практика", "", "Поступить - совершить",
     [("choose", "Поступок - проступок", "Down"), ("answer",)]),
    "TForm22": ("Паронимы - Практика", "", "1. Слова безвольного",
     [("choose", "4. Раньше за большие", "Down"), ("answer",)]),
    "TForm21": ("Паронимы - Практика", "Выберите нужное слово:\n1. ( Гончий, гоночный", "Гончий,",
     [("swap", "Гончий,", "гоночный"), ("tick", "преобразился"), ("tick", "хлопотное,"), ("tick", "невыразительные"),
      ("tick", "дружеским,"), ("answer",)]),
}
COMPLETION = ("Молодец!!!", "Молодец!\nТы справился со всеми заданиями!!!\nТы хорошо усвоил эту тему!!!", "Выход")


class Timeout(AssertionError):
    pass


def pump():
    """Delivers the AT-SPI events that have come in to the listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, find, timeout=10):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            found = find()
        except GLib.GError:  # an object that went away meanwhile: look again
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Timeout("not within %d s: %s" % (timeout, what))
        time.sleep(0.02)


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def has(acc, state):
    return acc.getState().contains(state)


class Program:
    def __init__(self, path):
        self.desktop = pyatspi.Registry.getDesktop(0)  # starts the accessibility bus
        self.activated = []  # the windows that became active, in order: (role, name)
        self.told = []  # what the edits told: (event, name)
        self.announced = []  # what the notifications said as they came into view
        pyatspi.Registry.registerEventListener(self.heard, "window:activate")
        pyatspi.Registry.registerEventListener(self.edited, "focus:", "object:text-caret-moved",
                                               "object:text-selection-changed")
        pyatspi.Registry.registerEventListener(self.shown, "object:state-changed:showing")
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([path], env=env)
        self.app = wait_for("the program on the bus", lambda: next(
            (a for a in (self.desktop.getChildAtIndex(i) for i in range(self.desktop.childCount))
             if a is not None and a.get_process_id() == self.process.pid), None))

    def heard(self, event):
        try:
            self.activated.append((event.source.getRoleName(), event.source.name))
        except GLib.GError:
            self.activated.append(("gone", ""))  # a window already destroyed

    def edited(self, event):
        try:
            if event.source.getRole() == pyatspi.ROLE_TEXT:
                self.told.append((event.type, event.source.name))
        except GLib.GError:
            pass

    def shown(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.announced.append(event.source.name)
        except GLib.GError:
            pass

    def active(self):
        windows = (self.app.getChildAtIndex(i) for i in range(self.app.childCount))
        return next((w for w in windows if w is not None and has(w, pyatspi.STATE_ACTIVE)), None)

    def focus(self):
        """The active window and its control that has the focus, or None."""
        window = self.active()
        if window is None:
            return None
        # The innermost focused object: a dialog's own panel says it is focused too.
        focused = [acc for acc in descendants(window) if has(acc, pyatspi.STATE_FOCUSED)]
        return (window, focused[-1]) if focused else None

    # Seconds to wait before each key, for a screen reader listening to have its say.
    PAUSE = float(os.environ.get("WORD_GROUPS_KEY_PAUSE", "0"))

    def key(self, *keys):
        time.sleep(self.PAUSE)
        subprocess.run(["xdotool", "key", "--delay", "20"] + list(keys), check=True)

    def type(self, text):
        time.sleep(self.PAUSE)
        subprocess.run(["xdotool", "type", text], check=True)


def describe(acc):
    states = [pyatspi.stateToString(s) for s in (pyatspi.STATE_CHECKED, pyatspi.STATE_FOCUSABLE)
              if has(acc, s)]
    return "%s %r %s" % (acc.getRoleName(), acc.name, states)


def screen_opens(program, caption, task, first, role=pyatspi.ROLE_DIALOG, previous=None):
    """Waits for the screen, a new one, to be the active window with the focus on its first control."""
    def opened():
        found = program.focus()
        if not found:
            return None
        window, control = found
        if window == previous or window.getRole() != role or window.name != caption:
            return None
        return found if control.name.startswith(first) else None
    window, control = wait_for("%r with the focus on %r" % (caption, first), opened)
    assert window.description.startswith(task), "%r is described as %r" % (caption, window.description)
    return window


def focus_to(program, window, name, key="Tab", limit=40):
    """Presses the key until the focus is on the control whose name starts so; after
    every press the focus is on a control of the same window, and one it was not on."""
    _, control = program.focus()
    for _ in range(limit):
        if control.name.strip().startswith(name):
            return control
        before = control
        program.key(key)
        moved = wait_for("the focus to move from %s" % describe(before),
                         lambda: (lambda f: f if f and f[1] != before else None)(program.focus()))
        assert moved[0] == window, "%s took the focus from %r" % (moved[0].name, window.name)
        control = moved[1]
    raise AssertionError("%s never reached %r in %r" % (key, name, window.name))


def checked(control):
    return has(control, pyatspi.STATE_CHECKED)


def typed(program, edit, word):
    """Types the word a letter at a time, each seen in the edit before the next.
    xdotool lends a spare key each Cyrillic letter, and now and then the program
    reads the key before the loan: a letter that did not come is typed again."""
    text = edit.queryText()
    for letter in word:
        before = text.getText(0, -1)
        for attempt in range(3):
            program.type(letter)
            try:
                wait_for("%r typed after %r into %s" % (letter, before, describe(edit)),
                         lambda: text.getText(0, -1) != before, timeout=2)
            except Timeout:
                continue
            now = text.getText(0, -1)
            if now == before + letter:
                break
            program.key("BackSpace")  # another letter came: take it back
            wait_for("%r back in %s" % (before, describe(edit)), lambda: text.getText(0, -1) == before)
        assert text.getText(0, -1) == before + letter, "%r never came into %s" % (letter, describe(edit))


def announced(program, said):
    """A notification said so as it came into view, which a screen reader speaks."""
    wait_for("the announcement %r (heard: %s)" % (said, program.announced[-3:]), lambda: said in program.announced)
    del program.announced[:]


def tab_ring(program, window):
    """The names of the controls Tab reaches, from the focused one once round."""
    _, first = program.focus()
    ring = [first.name]
    control = first
    while len(ring) < 40:
        before = control
        program.key("Tab")
        _, control = wait_for("the focus to move from %s" % describe(before),
                              lambda: (lambda f: f if f and f[1] != before else None)(program.focus()))
        if control == first:
            return ring
        ring.append(control.name)
    raise AssertionError("Tab never came back to %s in %r" % (describe(first), window.name))


# The steps that answer: each chooses one control of the table's answer or types one of its words.
ANSWERING = ("tick", "choose", "type", "swap")


def step(program, window, action, words):
    kind = action[0]
    if kind == "tick":
        control = focus_to(program, window, action[1])
        assert not checked(control), "%s is checked before Space" % describe(control)
        program.key("space")
        wait_for("%s checked by Space" % describe(control), lambda: checked(control))
    elif kind == "choose":
        _, control = program.focus()
        assert control.getRole() == pyatspi.ROLE_RADIO_BUTTON, "the focus is on %s" % describe(control)
        control = focus_to(program, window, action[1], action[2], limit=4)
        program.key("space")
        wait_for("%s chosen by Space" % describe(control), lambda: checked(control))
    elif kind == "type":
        control = focus_to(program, window, action[1])
        assert control.getRole() == pyatspi.ROLE_TEXT, "%s is no edit" % describe(control)
        assert control.description == FRAMED, "%s is described as %r" % (describe(control), control.description)
        # Told of the focus before of the caret: a screen reader that hears of the
        # caret first takes the edit as focused and says nothing of it.
        told = wait_for("%s told of" % describe(control), lambda: [t for t, n in program.told if n == control.name])
        assert told[0] == "focus:", "%s told of %s before of its focus" % (describe(control), told[0])
        word = words.pop(0)
        typed(program, control, word)
        program.key("Return")
        announced(program, "Решено: " + word)
        assert control.description == "решено", "%s is described as %r" % (describe(control), control.description)
    elif kind == "back":
        _, at = program.focus()
        focus_to(program, window, "Ввод: " + action[1], "shift+Tab")
        pump()
        del program.told[:]
        control = focus_to(program, window, action[1], "shift+Tab")
        # Told of the focus, and of nothing more that reads its text again.
        time.sleep(0.5)
        pump()
        said = [t for t, n in program.told if n == control.name]
        # A selection, above all one made before the focus was told, is read
        # again after the edit, and Orca read that a letter short.
        assert said[:1] == ["focus:"] and "object:text-selection-changed" not in said, \
            "back on %s the edit told %s" % (describe(control), said)
        focus_to(program, window, at.name)
    elif kind == "picture":
        pictures = [acc.name for acc in descendants(window) if acc.getRole() == pyatspi.ROLE_IMAGE and acc.name]
        assert len(pictures) == 1, "%r shows the pictures %s" % (window.name, pictures)
        assert window.description.startswith(action[1] + "\n" + pictures[0] + "\n"), \
            "%r is described as %r" % (window.name, window.description)
    elif kind == "round":
        _, control = program.focus()
        heard = []
        for _ in range(len(action[1])):
            heard.append((control.name, control.description))
            before = control
            program.key("Down")
            _, control = wait_for("the focus to move from %s" % describe(before),
                                  lambda: (lambda f: f if f and f[1] != before else None)(program.focus()))
        heard.append((control.name, control.description))
        count = len(action[1])
        expected = [(name, "%d из %d" % (i + 1, count)) for i, name in enumerate(action[1])]
        assert heard == expected + expected[:1], "Down in %r went %s" % (window.name, heard)
    elif kind == "again":
        _, control = program.focus()
        assert checked(control), "%s is not found yet" % describe(control)
        program.key("space")
        announced(program, action[1])
    elif kind == "wrong":
        control = focus_to(program, window, action[1])
        program.key("space")
        feedback(program, action[2])
        wait_for("%r active again" % window.name, lambda: program.active() == window)
        assert window.description.startswith("найдено "), \
            "after the dialog %r is described as %r" % (window.name, window.description)
    elif kind == "count":
        wait_for("%r to end in %r" % (window.name, action[1]), lambda: window.description.endswith(action[1]))
    elif kind == "swap":
        first = focus_to(program, window, action[1])
        assert first.getRole() == pyatspi.ROLE_RADIO_BUTTON, "%s is no radio button" % describe(first)
        program.key("space")
        wait_for("%s chosen by Space" % describe(first), lambda: checked(first))
        second = focus_to(program, window, action[2])
        program.key("space")
        wait_for("%s chosen by Space" % describe(second), lambda: checked(second))
        wait_for("%s cleared" % describe(first), lambda: not checked(first))
        announced(program, "«%s» больше не выбрано" % first.name.strip(" ,."))
        number = window.description.split("\n")[1].split(".")[0]
        words = "%s или %s" % (first.name.strip(" ,."), second.name.strip(" ,."))
        for word in (first, second):
            assert word.description == "Предложение %s: %s" % (number, words), \
                "%s is described as %r" % (describe(word), word.description)
    elif kind == "answer":
        control = focus_to(program, window, "Я ответил/а")
        assert control.getRole() == pyatspi.ROLE_PUSH_BUTTON
        program.key("space")
    else:
        raise ValueError(kind)


def feedback(program, text):
    """The feedback dialog is active with its text and the focus on OK; Enter dismisses it."""
    def shown():
        found = program.focus()
        return found if found and found[0].getRole() == pyatspi.ROLE_ALERT and found[1].name == "OK" else None
    dialog, button = wait_for("the feedback dialog %r with the focus on OK" % text, shown)
    texts = [acc.name for acc in descendants(dialog) if acc.getRole() == pyatspi.ROLE_LABEL]
    assert text in texts, "the dialog says %s, not %r" % (texts, text)
    program.key("Return")


def main(path):
    program = Program(path)

    def handed_over():
        """Between two screens no other window of the program became active."""
        assert MENU not in [name for _, name in program.activated], \
            "the menu became active on the way: %s" % program.activated
        del program.activated[:]

    try:
        menu, button = wait_for("the menu with the focus on Практика", lambda: (
            lambda f: f if f and f[0].name == MENU and f[1].name == "Практика" else None)(program.focus()))
        wait_for("the menu's activation heard", lambda: ("frame", MENU) in program.activated)
        del program.activated[:]
        program.key("Return")

        window = None
        for number, row in enumerate(TABLE["chain"], 1):
            caption, task, first, steps = HEARD[row["screen"]]
            words = [word for _, word, _ in row.get("typed", [])]
            answering = len([action for action in steps if action[0] in ANSWERING])
            assert answering == len(row.get("chosen", [])) + len(words), \
                "%s is answered in %d steps, the table's answer has %d parts" % (
                    row["screen"], answering, len(row.get("chosen", [])) + len(words))
            text = row["praise"] or None
            window = screen_opens(program, caption, task, first, previous=window)
            if number > 1:
                handed_over()
            # Tab goes round every control once; the answer button comes after every choice.
            ring = tab_ring(program, window)
            answers = [i for i, name in enumerate(ring) if name == "Я ответил/а"]
            assert answers in ([], [len(ring) - 1]), "Tab on %r goes %s" % (caption, ring)
            pump()
            del program.activated[:]
            for action in steps:
                step(program, window, action, words)
            if text:
                feedback(program, text)
            print("%2d %s: answered" % (number, caption))

        caption, task, first = COMPLETION
        done = screen_opens(program, caption, task, first, previous=window)
        handed_over()
        assert done.description == task, "the completion screen is described as %r" % done.description
        program.key("space")
        wait_for("the menu active after Выход", lambda: (lambda w: w and w.name == MENU)(program.active()))

        # The topic words follow the buttons; Enter on one opens its theory page, Esc closes it.
        focus_to(program, menu, "омонимы")
        assert menu.getRole() == pyatspi.ROLE_FRAME
        program.key("Return")
        page = wait_for("the homonym page", lambda: (lambda w: w if w and w.name != MENU else None)(program.active()))
        assert page.description.startswith("Омонимы"), "the page is described as %r" % page.description
        # Enter on its "Далее": the varieties page takes the keyboard and keeps
        # it, and reads its three columns, each as one text.
        wait_for("the focus on Далее", lambda: (lambda f: f and f[1].name == "Далее")(program.focus()))
        del program.activated[:]
        program.key("Return")
        varieties = wait_for("the varieties page", lambda: (
            lambda w: w if w and w.name == VARIETIES else None)(program.active()))
        time.sleep(0.5)
        pump()
        assert all(name == VARIETIES for _, name in program.activated), \
            "windows activated after Далее: %r" % program.activated
        assert varieties.description.split("\n")[1:] == VARIETY_COLUMNS, \
            "the varieties page is described as %r" % varieties.description
        shown = [acc.name for acc in descendants(varieties)
                 if acc.getRole() == pyatspi.ROLE_LABEL and has(acc, pyatspi.STATE_SHOWING)]
        assert [name for name in shown if name in VARIETY_COLUMNS] == VARIETY_COLUMNS and \
            not any(line in shown for line in ("звук) - слова, совпадающие по звучанию,", "дающие на письме (за́мок - замо́к)")), \
            "the varieties page shows the texts %r" % shown
        del program.activated[:]
        program.key("Escape")
        wait_for("the menu active again", lambda: ("frame", MENU) in program.activated)
        print("the keyboard went from the menu through all %d exercises to the completion screen" % len(TABLE["chain"]))
    finally:
        program.process.terminate()
        program.process.wait(10)


if __name__ == "__main__":
    main(sys.argv[1])
