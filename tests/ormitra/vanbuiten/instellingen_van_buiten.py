#!/usr/bin/python3
"""Drives the calculation settings window of the real program from outside,
through the desktop's accessibility interface (AT-SPI) only, with the
helpers of van_buiten.py.

Starts the program on a new project, opens "Various setups" from its menu,
toggles the wall-friction box, presses OK, saves the project under a new
name and checks that exactly that flag changed in the file and that the
confirmed factors were kept for the next session in the configuration
folder.

usage: instellingen_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402


def main():
    program, _, start_file, out_file, t = s.begin(__doc__)
    proc, application = s.starten(program, start_file, t)
    title = t[5222] + t[5214]
    try:
        s.act(s.poll("menu command '%s'" % t[44], lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[44]))))
        window = s.poll("window '%s'" % title, lambda: s.search(application, lambda a: (
            a.get_role() != Atspi.Role.MENU_ITEM and s.bare(a.get_name()) == title and s.showing(a))))
        s.context.append(window)
        box = s.poll("box '%s'" % t[5212], lambda: s.search(window, s.named(Atspi.Role.CHECK_BOX, t[5212])))
        was = box.get_state_set().contains(Atspi.StateType.CHECKED)
        s.act(box, ("Toggle", "toggle", "Press", "press", "Click", "click"))
        s.poll("the box to change", lambda: box.get_state_set().contains(Atspi.StateType.CHECKED) != was)
        s.act(s.poll("button '%s'" % t[2407], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[2407]))))
        s.poll("the window to close", lambda: s.search(application, lambda a: (
            a.get_role() != Atspi.Role.MENU_ITEM and s.bare(a.get_name()) == title and s.showing(a))) is None)

        s.opslaan_als(application, t, out_file)
    finally:
        s.stoppen(proc)
    check(start_file, out_file)
    print("instellingen_van_buiten: the toggled option reached the saved file")


def check(start_file, out_file):
    """The saved file is the start file with the wall-friction flag turned
    over; the factors file stands in the configuration folder."""
    with open(start_file, encoding="latin-1", newline="") as f:
        before = f.read().split("\r\n")
    with open(out_file, encoding="latin-1", newline="") as f:
        after = f.read().split("\r\n")
    key_line = "  WallFrictionEqualActiveAndPassive"
    if key_line not in before or len(after) != len(before):
        s.fail("no wall friction line, or the files differ in length")
    i = before.index(key_line)
    changed = [n for n in range(len(before)) if before[n] != after[n]]
    if changed != [i + 1] or {before[i + 1].strip(), after[i + 1].strip()} != {"0", "1"}:
        s.fail("lines changed: %r" % [(before[n], after[n]) for n in changed])
    saved = os.path.join(os.environ["XDG_CONFIG_HOME"], "Ormitra", "LocalPartialCoefficients")
    with open(saved, "rb") as f:
        if not f.read().startswith(b"Classic coefficients\r\n"):
            s.fail("the confirmed factors were not kept in " + saved)


if __name__ == "__main__":
    main()
