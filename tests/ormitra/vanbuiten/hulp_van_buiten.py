#!/usr/bin/python3
"""Presses Help in the wall window and in the soil window of the real
program, from outside through the desktop's accessibility interface only
(helpers of van_buiten.py), and checks that each asked for its
own page, in English, and that the page is there.

The program runs with ORMITRA_HULP_OPNAME naming a file: the help service
then writes the page it would open into that file instead of starting a
browser. Each window is left with Cancel (answering yes where the window
asks whether its changes may go).

usage: hulp_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import van_buiten as s  # noqa: E402


def opened(record):
    """The pages asked for so far, one per line."""
    if not os.path.exists(record):
        return []
    with open(record, encoding="utf-8") as f:
        return [line for line in f.read().splitlines() if line]


def main():
    program, _, start_file, _, t = s.begin(__doc__)
    record = os.path.join(os.path.dirname(start_file), "hulp-geopend.txt")
    os.environ["ORMITRA_HULP_OPNAME"] = record
    proc, application = s.starten(program, start_file, t)
    try:
        # Menu command, window title, the page its Help opens.
        for command, title, page in ((t[131], t[1202], "3000.html"), (t[139], t[1572], "7000.html")):
            before = len(opened(record))
            s.menu(application, command)
            window = s.venster_open(application, title)
            s.knop(window, t[4])
            s.poll("Help of '%s' to ask for a page" % title, lambda: len(opened(record)) > before)
            asked = opened(record)[before]
            if not asked.endswith("/en/" + page) or not os.path.isfile(asked):
                s.fail("Help of '%s' asked for %r, wanted an existing .../en/%s" % (title, asked, page))
            s.knop(window, t[3])
            # The soil window of a new project asks whether its changes may
            # go (it raised the layer counts it shows): yes.
            if s.poll("the window to close or ask", lambda: s.melding(application) or not s.zoeken(
                    application, lambda a: s.venster(a, title))) is not True:
                s.melding_beantwoorden(application, "Yes")
            s.venster_dicht(application, title)
    finally:
        s.stoppen(proc)
    print("hulp_van_buiten: the wall and soil windows opened their own help pages")


if __name__ == "__main__":
    main()
