#!/usr/bin/python3
"""Drives the geometry plot window of the real program from outside,
through the desktop's accessibility interface (AT-SPI) only, with the
helpers of van_buiten.py.

Starts the program on a project, opens "Graphical check input data" from
its menu, enlarges the picture and checks the zoom label, closes the window
with its Close button, saves the project under a new name and checks that
the picture of the last phase stands beside it.

usage: geometrieplot_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402


def main():
    program, _, start_file, out_file, t = s.begin(__doc__)
    proc, application = s.starten(program, start_file, t)
    title = t[1102]
    try:
        def plot_window():
            return s.search(application, lambda a: (
                a.get_role() != Atspi.Role.MENU_ITEM and s.bare(a.get_name()) == title and s.showing(a)
                and s.search(a, s.named(Atspi.Role.PUSH_BUTTON, t[312])) is not None))

        s.act(s.poll("menu command '%s'" % t[48], lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[48]))))
        window = s.poll("window '%s'" % title, plot_window)
        s.context.append(window)
        s.act(s.poll("button '%s'" % t[1105], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[1105]))))
        s.poll("the zoom label", lambda: s.search(window, lambda a: (
            a.get_role() == Atspi.Role.LABEL and (a.get_name() or "").startswith(t[1109]))))
        s.act(s.poll("button '%s'" % t[312], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[312]))))
        s.poll("the window to close", lambda: plot_window() is None)

        s.opslaan_als(application, t, out_file)
        picture = os.path.splitext(out_file)[0] + ".svg"
        s.poll("the picture beside the saved project", lambda: os.path.exists(picture) and
               os.path.getsize(picture) > 0)
    finally:
        s.stoppen(proc)
    with open(picture, encoding="utf-8") as f:
        if (t[1110] + "1").replace("&", "&amp;") not in f.read():
            s.fail("the picture does not show phase 1")
    print("geometrieplot_van_buiten: the plot opened, zoomed, closed and its picture was saved")


if __name__ == "__main__":
    main()
