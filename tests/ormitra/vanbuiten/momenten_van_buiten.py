#!/usr/bin/python3
"""Drives the moments window of the real program from outside, through the
desktop's accessibility interface (AT-SPI) only, with the helpers of
van_buiten.py.

Starts the program on a new project, chooses "Moments" in the menu of the
horizontal conditions (which opens their hub and the moments window), adds
a moment with the spin button, types its depth and size, presses OK, leaves
the hub through its close button, saves the project under a new name and
checks that exactly that moment reached the file.

usage: momenten_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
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
        s.act(s.poll("menu command '%s'" % t[1470],
                     lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[1470]))))
        hub = s.poll("the hub '%s'" % t[1466], lambda: s.search(application, lambda a: s.venster(a, t[1466])))
        window = s.poll("window '%s'" % t[1417], lambda: s.search(application, lambda a: s.venster(a, t[1417])))
        s.context.append(window)
        s.act(s.poll("button '+1'", lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, "+1"))))
        grid = s.poll("the moments grid", lambda: s.search(window, lambda a: a.get_role() == Atspi.Role.TABLE and
                                                           s.bare(a.get_name()) == t[1418]))
        s.poll("the row of moment 1", lambda: grid.get_n_rows() >= 3 and grid.get_accessible_at(2, 2))
        s.poll("the main window to become active", lambda: any(
            a.get_state_set().contains(Atspi.StateType.ACTIVE) for a in s.children(application)))
        s.typen_in_cel(grid, 2, 1, "2.5")
        s.typen_in_cel(grid, 2, 2, "-12")
        s.act(s.poll("button '%s'" % t[2407], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[2407]))))
        s.poll("the window to close", lambda: s.search(application, lambda a: s.venster(a, t[1417])) is None)
        s.act(s.poll("the hub's button '%s'" % t[312], lambda: s.search(hub, s.named(Atspi.Role.PUSH_BUTTON, t[312]))))
        s.poll("the hub to close", lambda: s.search(application, lambda a: s.venster(a, t[1466])) is None)
        s.opslaan(application, t, out_file)
    finally:
        s.stoppen(proc)
    check(start_file, out_file)
    print("momenten_van_buiten: the typed moment reached the saved file")


def check(start_file, out_file):
    """The saved file is the start file with one moment in phase 1: depth
    2.5, size -12; nothing else changed."""
    with open(start_file, encoding="latin-1", newline="") as f:
        before = f.read().split("\r\n")
    with open(out_file, encoding="latin-1", newline="") as f:
        after = f.read().split("\r\n")
    key_line = "   NumberOfMoments"
    if key_line not in before or key_line not in after:
        s.fail("no moments section in the files")
    i = before.index(key_line)
    if after[:i] != before[:i]:
        s.fail("the file changed before the moments")
    if before[i + 1].strip() != "0" or after[i + 1].strip() != "1":
        s.fail("count of moments in phase 1: %r -> %r" % (before[i + 1], after[i + 1]))
    if after[i + 2] != before[i + 2]:
        s.fail("heading line changed: %r" % after[i + 2])
    values = [float(v) for v in after[i + 3].split()]
    if values != [2.5, -12.0]:
        s.fail("moment 1 of phase 1 is %r, typed 2.5 and -12" % after[i + 3])
    if after[i + 4:] != before[i + 3:]:
        s.fail("the file changed after the moments")


if __name__ == "__main__":
    main()
