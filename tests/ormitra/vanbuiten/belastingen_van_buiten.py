#!/usr/bin/python3
"""Drives the vertical loads window of the real program from outside,
through the desktop's accessibility interface (AT-SPI) only, with the
helpers of van_buiten.py.

Starts the program on a new project, opens "Vertical loads" from its menu,
types a normal force into the field the accessibility tree names by its
label, presses OK, saves the project under a new name and checks that
exactly the force of phase 1 changed in the file.

usage: belastingen_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402


def window_named(application, title):
    # A menu command or a node of the navigation tree carries the caption too.
    return lambda: s.search(application, lambda a: s.venster(a, title))


def main():
    program, _, start_file, out_file, t = s.begin(__doc__)
    proc, application = s.starten(program, start_file, t)
    title = t[540]
    try:
        s.act(s.poll("menu command '%s'" % t[135],
                     lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[135]))))
        window = s.poll("window '%s'" % title, window_named(application, title))
        s.context.append(window)
        label = t[538] + " [kN/m']:"
        field = s.poll("field '%s'" % label, lambda: s.search(window, lambda a: (
            a.get_role() == Atspi.Role.TEXT and s.bare(a.get_name()) == label and s.showing(a))))
        field.set_text_contents("12.5")
        s.poll("the typed force in the field", lambda: field.get_text(0, -1) == "12.5")
        s.act(s.poll("button '%s'" % t[2407], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[2407]))))
        s.poll("the window to close", lambda: window_named(application, title)() is None)

        s.opslaan_als(application, t, out_file)
    finally:
        s.stoppen(proc)
    check(start_file, out_file)
    print("belastingen_van_buiten: the typed force reached the saved file")


def check(start_file, out_file):
    """The saved file is the start file with force 12.5 in phase 1."""
    with open(start_file, encoding="latin-1", newline="") as f:
        before = f.read().split("\r\n")
    with open(out_file, encoding="latin-1", newline="") as f:
        after = f.read().split("\r\n")
    key_line = "   Force    Place"
    if key_line not in before or len(after) != len(before):
        s.fail("no normal force section, or the files differ in length")
    i = before.index(key_line)
    changed = [n for n in range(len(before)) if before[n] != after[n]]
    if changed != [i + 1] or [float(v) for v in after[i + 1].split()] != [12.5, float(before[i + 1].split()[1])]:
        s.fail("lines changed: %r" % [(before[n], after[n]) for n in changed])


if __name__ == "__main__":
    main()
