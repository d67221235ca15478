#!/usr/bin/python3
"""Drives the slip-plane grid window of the real program from outside,
through the desktop's accessibility interface (AT-SPI) only, with the
helpers of van_buiten.py.

Starts the program on a new project, opens "Various setups" from its menu
and from there "Slip planes", types a number of radii into the field the
accessibility tree names by its label, presses OK in both windows, saves
the project under a new name and checks that exactly the number of radii
changed in the file.

usage: glijvlakken_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402


def main():
    program, _, start_file, out_file, t = s.begin(__doc__)
    proc, application = s.starten(program, start_file, t)
    try:
        s.act(s.poll("menu command '%s'" % t[44], lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[44]))))
        title = t[5222] + t[5214]
        settings = s.poll("window '%s'" % title, lambda: s.search(application, lambda a: s.venster(a, title)))
        s.act(s.poll("button '%s'" % t[2188], lambda: s.search(settings, s.named(Atspi.Role.PUSH_BUTTON, t[2188]))))
        window = s.poll("window '%s'" % t[2188], lambda: s.search(application, lambda a: (
            s.venster(a, t[2188]) and a.get_role() != Atspi.Role.PUSH_BUTTON and
            s.search(a, s.named(Atspi.Role.CHECK_BOX, t[2198])) is not None)))
        s.context.append(window)
        field = s.poll("field '%s'" % t[2192], lambda: s.search(window, lambda a: (
            a.get_role() == Atspi.Role.TEXT and s.bare(a.get_name()) == t[2192])))
        field.set_text_contents("12")
        s.poll("the typed count", lambda: field.get_text(0, -1) == "12")
        s.act(s.poll("button '%s'" % t[2407], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[2407]))))
        s.poll("the window to close", lambda: s.search(application, lambda a: (
            s.venster(a, t[2188]) and a.get_role() != Atspi.Role.PUSH_BUTTON and
            s.search(a, s.named(Atspi.Role.CHECK_BOX, t[2198])) is not None)) is None)
        s.opslaan(application, t, out_file)
    finally:
        s.stoppen(proc)
    check(start_file, out_file)
    print("glijvlakken_van_buiten: the typed number of radii reached the saved file")


def check(start_file, out_file):
    """The saved file is the start file with the number of radii 12."""
    with open(start_file, encoding="latin-1", newline="") as f:
        before = f.read().split("\r\n")
    with open(out_file, encoding="latin-1", newline="") as f:
        after = f.read().split("\r\n")
    if "Number of radius" not in before or len(after) != len(before):
        s.fail("no line of the number of radii, or the files differ in length")
    i = before.index("Number of radius")
    changed = [n for n in range(len(before)) if before[n] != after[n]]
    if changed != [i + 1] or after[i + 1].strip() != "12":
        s.fail("lines changed: %r" % [(before[n], after[n]) for n in changed])


if __name__ == "__main__":
    main()
