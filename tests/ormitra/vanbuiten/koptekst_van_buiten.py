#!/usr/bin/python3
"""Drives the header text window of the real program from outside, through
the desktop's accessibility interface (AT-SPI) only, with the helpers of
van_buiten.py.

Starts the program on a new project, opens "Text above the output" from its
menu, replaces the general text, presses OK, saves the project under a new
name and checks that only the header text changed in the file.

usage: koptekst_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402

TYPED = "Quay wall, typed from outside"


def main():
    program, _, start_file, out_file, t = s.begin(__doc__)
    proc, application = s.starten(program, start_file, t)
    title = t[323]
    try:
        def window_open():
            return s.search(application, lambda a: (
                a.get_role() != Atspi.Role.MENU_ITEM and s.bare(a.get_name()) == title and s.showing(a)))

        s.act(s.poll("menu command '%s'" % t[46], lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[46]))))
        window = s.poll("window '%s'" % title, window_open)
        s.context.append(window)
        memo = s.poll("the text field '%s'" % t[324], lambda: s.search(window, lambda a: (
            a.get_state_set().contains(Atspi.StateType.EDITABLE) and s.bare(a.get_name()) == s.bare(t[324]))))
        memo.set_text_contents(TYPED)
        s.poll("the typed text", lambda: memo.get_text(0, -1) == TYPED)
        s.act(s.poll("button '%s'" % t[2407], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[2407]))))
        s.poll("the window to close", lambda: window_open() is None)

        s.opslaan_als(application, t, out_file)
    finally:
        s.stoppen(proc)
    check(start_file, out_file)
    print("koptekst_van_buiten: the typed header text reached the saved file")


def check(start_file, out_file):
    """The saved file is the start file (a new project, no header text) with
    the typed line right after "&HeaderText" and nothing else changed."""
    with open(start_file, encoding="latin-1", newline="") as f:
        before = f.read().split("\r\n")
    with open(out_file, encoding="latin-1", newline="") as f:
        after = f.read().split("\r\n")
    i = before.index("&HeaderText")
    if after != before[:i + 1] + [TYPED] + before[i + 1:]:
        changed = [n for n in range(min(len(before), len(after))) if before[n] != after[n]]
        s.fail("the file differs from the start file beyond the header line: %r" % changed[:5])

if __name__ == "__main__":
    main()
