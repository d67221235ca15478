#!/usr/bin/python3
"""Drives the paper settings window of the real program from outside,
through the desktop's accessibility interface (AT-SPI) only, with the
helpers of van_buiten.py.

Starts the program on a new project, opens "Printer adjustments" from its
menu, presses "Text borders" (no settings yet: the lines were on, so they
go off), presses OK, and checks the settings file in the configuration
folder: border lines off, graphics direction portrait.

usage: afdrukinstellingen_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402


def main():
    program, _, start_file, _, t = s.begin(__doc__)
    proc, application = s.starten(program, start_file, t)
    title = t[365]
    try:
        s.act(s.poll("menu command '%s'" % t[107],
                     lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[107]))))
        window = s.poll("window '%s'" % title, lambda: s.search(application, lambda a: (
            a.get_role() != Atspi.Role.MENU_ITEM and s.bare(a.get_name()) == title and s.showing(a))))
        s.context.append(window)
        s.act(s.poll("button '%s'" % t[372], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[372]))))
        s.poll("the border lines stored off", lambda: settings().get("kaderlijnen") == "b:0")
        s.act(s.poll("button '%s'" % t[2407], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[2407]))))
        s.poll("the window to close", lambda: s.search(application, lambda a: (
            a.get_role() != Atspi.Role.MENU_ITEM and s.bare(a.get_name()) == title and s.showing(a))) is None)
        s.poll("the graphics direction stored", lambda: settings().get("codedirectiongrafics") == "i:1")
    finally:
        s.stoppen(proc)
    print("afdrukinstellingen_van_buiten: the border switch and OK reached the settings file")


def settings():
    """The values of the print-setting groups in the program's settings
    files, by lower-case name."""
    values = {}
    for name in glob.glob(os.path.join(os.environ["XDG_CONFIG_HOME"], "**", "*"), recursive=True):
        if not os.path.isfile(name):
            continue
        group = ""
        with open(name, encoding="utf-8", errors="replace") as f:
            for line in f:
                line = line.strip()
                if line.startswith("["):
                    group = line.strip("[]").lower()
                elif "=" in line and group in ("kelvadra.instel/marges", "kelvadra.instel/grafischerichting"):
                    key, value = line.split("=", 1)
                    values[key.strip().lower()] = value.strip()
    return values


if __name__ == "__main__":
    main()
