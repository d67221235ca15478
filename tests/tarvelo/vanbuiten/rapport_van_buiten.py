#!/usr/bin/python3
"""Drives Tarvelo's main window and its report editor from outside, through
the desktop's accessibility interface (AT-SPI) only, with the helpers of
Ormitra's van_buiten.py.

Starts the program: the about box greets; its Example button loads the
example (the message that says so is answered). The calculation command
shows the report in the editor. The editor's replace dialog, reached from
its menu, replaces every "case" by "geval"; saving writes the report file,
which then holds "geval" and no "case" any more.

usage: rapport_van_buiten.py PROGRAM TEXT_TABLE START OUT (START and OUT are
unused: the program starts without a file)
"""
import glob
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ormitra", "vanbuiten"))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402


def menu(application, text):
    s.act(s.poll("menu command '%s'" % text, lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, text))))


def answer(application, text):
    """Presses the button of the shown message that reads text."""
    alert = s.poll("the message '%s'" % text, lambda: s.search(application, lambda a: (
        a.get_role() == Atspi.Role.ALERT and s.showing(a) and
        s.search(a, lambda b: b.get_role() == Atspi.Role.LABEL and (b.get_name() or "") == text))))
    s.act(s.poll("the message's button", lambda: s.search(alert, lambda a: a.get_role() == Atspi.Role.PUSH_BUTTON)))
    s.poll("the message to close",
           lambda: s.search(application, lambda a: a.get_role() == Atspi.Role.ALERT and s.showing(a)) is None)


def type_into(window, name, text):
    field = s.poll("field '%s'" % name, lambda: s.search(window, s.named(Atspi.Role.TEXT, name)))
    s.click(field)
    s.poll("field '%s' to take the keys" % name, lambda: s.focused(field))
    s.type_text(text)
    s.poll("the typed text in '%s'" % name, lambda: Atspi.Text.get_text(field, 0, -1) == text)


def main():
    proc, application, t = s.openen_zonder_bestand(__doc__, 0)
    try:
        about = s.poll("the about box '%s'" % t[133], lambda: s.search(application, lambda a: s.venster(a, t[133])))
        s.act(s.poll("button '%s'" % t[131], lambda: s.search(about, s.named(Atspi.Role.PUSH_BUTTON, t[131]))))
        answer(application, t[36])
        s.poll("the about box to close", lambda: s.search(application, lambda a: s.venster(a, t[133])) is None)

        menu(application, t[16])
        editor = s.poll("the report in the editor", lambda: s.search(application, lambda a: (
            a.get_role() not in (Atspi.Role.MENU_ITEM, Atspi.Role.LABEL) and s.showing(a) and
            s.bare(a.get_name()).startswith("Editor:  "))))
        s.context.append(editor)
        menu(editor, t[286])
        window = s.poll("the replace dialog", lambda: s.search(application, lambda a: s.venster(a, "Replace")))
        s.context.append(window)
        type_into(window, "Find what", "case")
        type_into(window, "Replace with", "geval")
        s.act(s.poll("button 'Replace all'", lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, "Replace all"))))
        s.context.pop()
        report = s.poll("the report text", lambda: s.search(editor, s.named(Atspi.Role.TEXT, "Report text")))
        s.poll("the replaced report text", lambda: replaced(Atspi.Text.get_text(report, 0, -1)))
        written = report_file()
        before = os.path.getmtime(written)
        menu(editor, t[273])
        s.poll("the report file written again", lambda: os.path.getmtime(written) != before and
               replaced(open(written, encoding="latin-1").read()))
    finally:
        s.stoppen(proc)
    print("rapport_van_buiten: the replaced report was saved")


def replaced(text):
    """The text holds the replacement and no "case" any more."""
    return "LOAD geval no." in text and "case" not in text.lower()


def report_file():
    reports = glob.glob(os.path.join(os.environ["XDG_DATA_HOME"], "Tarvelo", "Output", "*.TarveloOUT"))
    if len(reports) != 1:
        s.fail("reports written: %r" % reports)
    return reports[0]


if __name__ == "__main__":
    main()
