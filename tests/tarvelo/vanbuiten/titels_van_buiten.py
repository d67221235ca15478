#!/usr/bin/python3
"""Drives Tarvelo's title-lines dialog from outside, through the desktop's
accessibility interface (AT-SPI) only, with the helpers of Ormitra's
van_buiten.py.

Loads the example from the about box. Opens "Text above output" from the
menu, types a project name and a job number over the example's two lines
and presses OK. Saves under a new name through the file menu and its dialog: lines 2
and 3 of the file are the two title lines. Calculates: the report in the
output folder holds both lines.

usage: titels_van_buiten.py PROGRAM TEXT_TABLE START OUT (START is unused;
the file is saved beside OUT)
"""
import glob
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ormitra", "vanbuiten"))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402
from invoer_van_buiten import button, example, top_window  # noqa: E402
from rapport_van_buiten import menu  # noqa: E402

TITLES = ("Project Kademuur Noord", "Job 2026-118")


def retype(window, name, text):
    """Types text into a line as a user would: a click puts the cursor in
    it, End and BackSpace clear what the example wrote there."""
    field = s.poll("field '%s'" % name, lambda: s.search(window, s.named(Atspi.Role.TEXT, name)))
    old = Atspi.Text.get_text(field, 0, -1)
    s.click(field)
    s.poll("field '%s' to take the keys" % name, lambda: s.focused(field))
    s.key(0xFF57)  # End
    for _ in range(len(old) + 2):
        s.key(0xFF08)  # BackSpace
    s.type_text(text)
    s.poll("the typed text in '%s'" % name, lambda: Atspi.Text.get_text(field, 0, -1) == text)


def main():
    proc, application, t = s.openen_zonder_bestand(__doc__, 0)
    saved = os.path.join(os.path.dirname(sys.argv[4]), "titels.TarveloIN")
    try:
        example(application, t)

        menu(application, t[18])
        dialog = top_window(application, t[39])
        s.context.append(dialog)
        for number, title in enumerate(TITLES, 1):
            retype(dialog, "%s (%d)" % (t[40], number), title)
        s.act(button(dialog, "OK"))
        s.poll("the title lines to close", lambda: s.bovenvenster(application, t[39]) is None)
        s.context.pop()

        menu(application, t[15])
        s.bestand_kiezen(application, saved)
        menu(application, t[16])
        s.poll("the report with both title lines", lambda: report_holds_titles())
    finally:
        s.stoppen(proc)
    with open(saved, encoding="latin-1", newline="") as f:
        lines = f.read().split("\r\n")
    if tuple(lines[1:3]) != TITLES:
        s.fail("step 'check the saved file': title lines %r, typed %r" % (lines[1:3], TITLES))
    print("titels_van_buiten: the typed title lines reached the saved file and the report")


def report_holds_titles():
    for report in glob.glob(os.path.join(os.environ["XDG_DATA_HOME"], "Tarvelo", "Output", "*.TarveloOUT")):
        with open(report, encoding="latin-1") as f:
            text = f.read()
        if all(title in text for title in TITLES):
            return True
    return False


if __name__ == "__main__":
    main()
