#!/usr/bin/python3
"""Drives Tarvelo's input windows from outside, through the desktop's
accessibility interface (AT-SPI) only, with the helpers of Ormitra's
van_buiten.py.

Loads the example from the about box. Opens the pile positions from the
menu: the plan view comes with them; the grid shows pile 1 at X 4.800,
Y 1.000; pile 1's X is typed as 7.25 and OK pressed. Opens the loads: the
grid shows 16000 kN along Z in case 1; Cancel. Saves under a new name
through the file menu and its dialog: the file holds pile 1 at X 7.25,
Y 1.0 and the other piles where the example has them.

usage: invoer_van_buiten.py PROGRAM TEXT_TABLE START OUT (START is unused;
the file is saved beside OUT)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ormitra", "vanbuiten"))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402
from rapport_van_buiten import answer, menu  # noqa: E402

# Pile 1 of the example stands at X 4.8, Y 1.0; its X is typed anew.
NEW_X = "7.25"


def top_window(application, caption):
    return s.poll("window '%s'" % caption, lambda: s.bovenvenster(application, caption))


def button(acc, caption):
    return s.poll("button '%s'" % caption, lambda: s.search(acc, s.named(Atspi.Role.PUSH_BUTTON, caption)))


def example(application, t):
    """Loads the example through the about box that greets at the start (its
    button answers at once; the menu command only once its message closes)
    and answers the message that says so."""
    about = top_window(application, t[133])
    s.act(button(about, t[131]))
    answer(application, t[36])
    s.poll("the about box to close", lambda: s.bovenvenster(application, t[133]) is None)


def pile_positions(application, t):
    """Opens the pile positions of the example from the menu, with the plan
    view that comes with them; gives the window and its grid once the 20
    piles are in it. Rows 0 and 1: titles and units; row 2 is pile 1,
    columns X, Y, Z."""
    menu(application, t[20])
    piles = top_window(application, t[47])
    s.context.append(piles)
    top_window(application, t[84])
    grid = s.poll("the pile heads grid", lambda: s.search(piles, s.named(Atspi.Role.TABLE, t[48])))
    s.poll("the piles in the grid", lambda: grid.get_n_rows() >= 22 and grid.get_accessible_at(2, 2))
    return piles, grid


def close_pile_positions(application, t, piles):
    """Presses OK in the pile positions and waits for them to close."""
    s.act(button(piles, "OK"))
    s.poll("the pile positions to close", lambda: s.bovenvenster(application, t[47]) is None)
    s.context.pop()


def saved_heads(saved, piles):
    """The X and Y of the heads of the piles numbered in piles, as the saved
    file holds them: pile i takes lines 5 + 4 (i - 1) .. 8 + 4 (i - 1), its
    properties, then its head's Z, X and Y."""
    with open(saved, encoding="latin-1", newline="") as f:
        lines = f.read().split("\r\n")
    return [[float(lines[5 + 4 * (i - 1) + k]) for k in (2, 3)] for i in piles]


def main():
    # The save command answers only once its file dialog closes: with no
    # grace for a program just started, its call gives up after 5 s rather
    # than a minute (a call that fails while the program starts is tried
    # again by the polls).
    proc, application, t = s.openen_zonder_bestand(__doc__, 0)
    saved = os.path.join(os.path.dirname(sys.argv[4]), "opgeslagen.TarveloIN")
    try:
        example(application, t)

        piles, grid = pile_positions(application, t)
        read = [grid.get_accessible_at(2, c).get_name().strip() for c in (0, 1, 2)]
        if read != ["1", "4.800", "1.000"]:
            s.fail("step 'read pile 1': the grid shows %r, the example has ['1', '4.800', '1.000']" % read)
        s.typen_in_tabelcel(grid, 2, 1, NEW_X, "7.250")
        close_pile_positions(application, t, piles)

        menu(application, t[23])
        loads = top_window(application, t[78])
        s.context.append(loads)
        grid = s.poll("the loads grid", lambda: s.search(loads, s.named(Atspi.Role.TABLE, t[79])))
        s.poll("load case 1 in the grid", lambda: grid.get_n_rows() >= 5 and grid.get_accessible_at(2, 4))
        # Column 4: the force along the Z-axis, 16000 kN in case 1.
        fz = grid.get_accessible_at(2, 4).get_name().strip()
        if fz != "16000.000":
            s.fail("step 'read the loads': case 1 along Z shows %r, the example has 16000.000" % fz)
        s.act(button(loads, t[4]))
        s.poll("the loads to close", lambda: s.bovenvenster(application, t[78]) is None)
        s.context.pop()

        menu(application, t[15])
        s.bestand_kiezen(application, saved)
    finally:
        s.stoppen(proc)
    check(saved)
    print("invoer_van_buiten: the typed pile position reached the saved file")


def check(saved):
    with open(saved, encoding="latin-1", newline="") as f:
        lines = f.read().split("\r\n")
    if lines[0] != "Tarvelo" or int(lines[3].split()[0]) != 20:
        s.fail("step 'check the saved file': no 20 piles in %r" % lines[:4])
    for pile, wanted in ((1, [float(NEW_X), 1.0]), (2, [2.8, 1.4]), (20, [-4.8, -1.0])):
        head = saved_heads(saved, [pile])[0]
        if head != wanted:
            s.fail("step 'check the saved file': pile %d at X, Y %r, wanted %r" % (pile, head, wanted))


if __name__ == "__main__":
    main()
