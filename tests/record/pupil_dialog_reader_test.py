#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pupil dialog before "Практика" with the record on, from the keyboard
alone and read as a screen reader reads it (the helpers of the chain's
screen-reader walk): Enter on "Практика" opens the dialog, with the focus on
the name's field, heard by its name; Esc goes back to the menu and "Практика";
the name and class typed, Enter opens the first exercise; the program asked
to end then leaves a record with that name.

    dbus-run-session -- /usr/bin/python3 pupil_dialog_reader_test.py PROGRAM
Exits 77 (skipped) as the walk does when its tools are missing."""
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
import screen_reader_test as reader  # noqa: E402  (skips, exit 77, without its tools)
import pyatspi  # noqa: E402

DIALOG = "Кто выполняет задания?"


def dialog_with_focus_on(program, field):
    def found():
        f = program.focus()
        return f if f and f[0].name == DIALOG and f[1].name == field else None
    return reader.wait_for("the pupil dialog with the focus on %r" % field, found)


def main(path):
    results = tempfile.mkdtemp()
    home = tempfile.mkdtemp()
    # The program's own process, started with the record on (exec: the same process).
    start = os.path.join(home, "start.sh")
    with open(start, "w") as f:
        f.write('#!/bin/sh\nexec "%s" --results "%s"\n' % (path, results))
    os.chmod(start, 0o755)
    os.environ.update(XDG_DATA_HOME=os.path.join(home, "data"), XDG_CONFIG_HOME=os.path.join(home, "config"))
    program = reader.Program(start)
    try:
        reader.wait_for("the menu with the focus on Практика", lambda: (
            lambda f: f if f and f[0].name == reader.MENU and f[1].name == "Практика" else None)(program.focus()))
        program.key("Return")
        window, name = dialog_with_focus_on(program, "Фамилия и имя")
        assert name.getRole() == pyatspi.ROLE_TEXT, reader.describe(name)
        program.key("Escape")
        reader.wait_for("the menu with the focus on Практика again", lambda: (
            lambda f: f if f and f[0].name == reader.MENU and f[1].name == "Практика" else None)(program.focus()))

        program.key("Return")
        window, name = dialog_with_focus_on(program, "Фамилия и имя")
        reader.typed(program, name, "Иванова Мария")
        program.key("Tab")
        window, school_class = dialog_with_focus_on(program, "Класс")
        reader.typed(program, school_class, "5 А")
        program.key("Tab")
        start_button = reader.wait_for("the focus on Начать", lambda: (
            lambda f: f if f and f[1].name == "Начать" else None)(program.focus()))[1]
        assert start_button.getRole() == pyatspi.ROLE_PUSH_BUTTON, reader.describe(start_button)
        program.key("Return")
        caption, task, first, _ = reader.HEARD[reader.TABLE["chain"][0]["screen"]]
        reader.screen_opens(program, caption, task, first)
    finally:
        program.process.terminate()
        program.process.wait(10)
    files = os.listdir(results)
    assert len(files) == 1, "the results folder holds %s" % files
    with open(os.path.join(results, files[0]), encoding="utf-8") as f:
        record = json.load(f)
    assert (record["pupil"], record["class"]) == ("Иванова Мария", "5 А"), record
    print("the pupil dialog by keys, heard by its names; the record names the pupil")


if __name__ == "__main__":
    main(sys.argv[1])
