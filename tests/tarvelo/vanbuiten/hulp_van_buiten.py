#!/usr/bin/python3
"""Presses Help in Tarvelo's loads window from outside, through the
desktop's accessibility interface only (helpers of Ormitra's
van_buiten.py), and checks that it asked for the loads page of
Tarvelo's own help folder, in English, and that the page is there.

The program runs with ORMITRA_HULP_OPNAME naming a file: the help service
then writes the page it would open into that file instead of starting a
browser. The window is left with Cancel.

usage: hulp_van_buiten.py PROGRAM TEXT_TABLE START OUT (START is unused)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ormitra", "vanbuiten"))
import van_buiten as s  # noqa: E402
from hulp_van_buiten import opened  # noqa: E402  (Ormitra's driver, first on the path)
from invoer_van_buiten import button, example, top_window  # noqa: E402
from rapport_van_buiten import menu  # noqa: E402


def main():
    record = os.path.join(os.path.dirname(sys.argv[4]), "hulp-geopend.txt")
    os.environ["ORMITRA_HULP_OPNAME"] = record
    proc, application, t = s.openen_zonder_bestand(__doc__, 0)
    try:
        example(application, t)
        menu(application, t[23])
        loads = top_window(application, t[78])
        s.context.append(loads)
        s.act(button(loads, t[5]))
        s.poll("Help of the loads window to ask for a page", lambda: opened(record))
        asked = opened(record)[0]
        if not asked.endswith("/en/tarvelo/1060.html") or not os.path.isfile(asked):
            s.fail("Help of the loads window asked for %r, wanted an existing .../en/tarvelo/1060.html" % asked)
        s.act(button(loads, t[4]))
        s.poll("the loads to close", lambda: s.bovenvenster(application, t[78]) is None)
    finally:
        s.stoppen(proc)
    print("hulp_van_buiten: Tarvelo's loads window opened its own help page")


if __name__ == "__main__":
    main()
