#!/usr/bin/python3
"""Drives the force-distribution plots of the real program from outside,
through the desktop's accessibility interface (AT-SPI) only, with the
helpers of van_buiten.py.

Starts the program on the simple example, calculates it through the start
dialog, opens the force distribution from the graphical-output menu, clicks
the tab of phase 2 in the shear-force column and checks that all three memos
now head phase 2 and hold their extremes.

usage: krachtverdeling_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
(START's folder holds the examples in "voorbeelden"; the example read from
the command line is written back under its own name before it is calculated;
OUT is not used.)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402


def main():
    proc, application, t, _, out_file = s.starten_met_voorbeeld(__doc__, "ExampleSimple.ormjob")
    try:
        # Calculate, then the force plots from the output menu.
        command = s.berekenen(application, t, out_file, t[54])
        s.act(command)
        window = s.poll("window '%s'" % t[1235], lambda: s.search(application, lambda a: s.venster(a, t[1235])))
        s.context.append(window)
        def memo_texts(heading):
            """The texts of the three memos once all three head the phase;
            the memos are looked up afresh each time, so that a node the
            window has replaced is never read again and again."""
            texts = []
            for n in (1232, 1233, 1234):
                memo = s.search(window, lambda a, n=n: a.get_role() == Atspi.Role.TEXT and s.bare(a.get_name()) == t[n])
                text = memo.get_text(0, -1) if memo is not None else ""
                if heading not in text:
                    return None
                texts.append((memo, text))
            return texts

        s.poll("phase 1 in the memos", lambda: memo_texts(t[1246] + "1"))

        # The shear-force column is the second tab row; its tab of phase 2.
        rows = []

        def tab_rows():
            rows[:] = []
            s.search(window, lambda a: (a.get_role() == Atspi.Role.PAGE_TAB_LIST and s.showing(a) and
                                        rows.append(a)) and False)
            return len(rows) == 3

        s.poll("three tab rows", tab_rows)
        rows.sort(key=lambda a: a.get_extents(Atspi.CoordType.SCREEN).x)
        tab = s.poll("tab '%s2'" % t[619], lambda: s.search(rows[1], s.named(Atspi.Role.PAGE_TAB, t[619] + "2")))
        s.act(tab)
        memos = s.poll("phase 2 in all three memos", lambda: memo_texts(t[1246] + "2"))
        for (m, text), n in zip(memos, (1247, 1251, 1253)):
            if t[n] not in text:
                s.fail("no line '%s' in memo '%s'" % (t[n], m.get_name()))
    finally:
        s.stoppen(proc)
    print("krachtverdeling_van_buiten: a tab click moved all three plots to phase 2")


if __name__ == "__main__":
    main()
