#!/usr/bin/python3
"""Drives the number format and language dialogs of the real program from
outside, through the desktop's accessibility interface (AT-SPI) only, with
the helpers of van_buiten.py.

Starts the program on a new project, opens the number format dialog from
its menu, chooses the comma and presses OK; opens the language dialog,
clicks Dutch (the dialog's caption turns Dutch), presses its OK and answers
the message; then checks that the settings file holds the comma and the
Dutch language.

usage: uiterlijk_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402


def dutch_texts(table_file):
    """Dutch texts of the string table by number."""
    result = {}
    with open(table_file, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 3 and fields[0].isdigit():
                result[int(fields[0])] = fields[2]
    return result


def main():
    program, table_file, start_file, _, t = s.begin(__doc__)
    nl = dutch_texts(table_file)
    proc, application = s.starten(program, start_file, t)
    try:
        s.act(s.poll("menu command '%s'" % t[2388],
                     lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[2388]))))
        window = s.poll("window '%s'" % t[2388], lambda: s.search(application, lambda a: s.venster(a, t[2388])))
        s.context.append(window)
        comma = "','" + t[2391]
        s.click(s.poll("choice '%s'" % comma, lambda: s.search(window, s.named(Atspi.Role.RADIO_BUTTON, comma))))
        s.poll("the fixed example with a comma", lambda: s.search(window, lambda a: (
            a.get_role() == Atspi.Role.LABEL and (a.get_name() or "") == "3141,593")))
        s.act(s.poll("button '%s'" % t[2407], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[2407]))))
        s.poll("the window to close", lambda: s.search(application, lambda a: s.venster(a, t[2388])) is None)
        s.context.pop()

        s.act(s.poll("menu command '%s'" % t[1], lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[1]))))
        window = s.poll("window '%s'" % t[1], lambda: s.search(application, lambda a: s.venster(a, t[1])))
        s.context.append(window)
        s.click(s.poll("choice 'Nederlands'",
                       lambda: s.search(window, s.named(Atspi.Role.RADIO_BUTTON, "Nederlands"))))
        ok = s.poll("the Dutch OK button", lambda: s.search(application, s.named(Atspi.Role.PUSH_BUTTON, nl[2407])))
        s.poll("the Dutch caption '%s'" % nl[1], lambda: s.search(application, lambda a: s.venster(a, nl[1])))
        s.act(ok)
        alert = s.poll("the message of the new language", lambda: s.search(application, lambda a: (
            a.get_role() == Atspi.Role.ALERT and s.showing(a) and
            s.search(a, lambda b: b.get_role() == Atspi.Role.LABEL and (b.get_name() or "") == nl[5]))))
        s.act(s.poll("the message's button", lambda: s.search(alert, lambda a: a.get_role() == Atspi.Role.PUSH_BUTTON)))
        s.poll("the menu in Dutch", lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, nl[2388])))
    finally:
        s.stoppen(proc)
    check()
    print("uiterlijk_van_buiten: the comma and the Dutch language reached the settings")


def check():
    """The settings file holds separator choice 2 and language 1."""
    path = os.path.join(os.environ["XDG_CONFIG_HOME"], "Ormitra.ini")
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    values = {}
    group = ""
    for line in lines:
        if line.startswith("[") and line.endswith("]"):
            group = line[1:-1].split("/")[-1].lower()
        elif "=" in line:
            name, value = line.split("=", 1)
            values[(group, name.lower())] = value
    wanted = {("decimaalscheidingsteken", "decimaalscheidingsteken"): "i:2",
              ("taaluitvoer", "taalkeuzenr"): "i:1"}
    for key, value in wanted.items():
        if values.get(key) != value:
            s.fail("setting %s/%s is %r, wanted %r" % (key[0], key[1], values.get(key), value))


if __name__ == "__main__":
    main()
