#!/usr/bin/python3
"""Undo and redo in Tarvelo's pile positions, driven from outside through
the accessibility interface with the keys a user presses.

Loads the example (pile 1 at X 4.800, pile 2 at X 2.800). Types 7.25 into
pile 1's X and "3,5" into pile 2's X, each confirmed with Return; Ctrl+Z
gives pile 2 its 2.800 back, Ctrl+Z again pile 1 its 4.800; Ctrl+Y types
pile 1's 7.250 again, Ctrl+Shift+Z pile 2's 3.500, and Ctrl+Z takes that
back once more. OK, then saved under a new name: the file holds pile 1 at
X 7.25 and pile 2 at X 2.8, as the grid showed.

usage: rasterundo_van_buiten.py PROGRAM TEXT_TABLE START OUT (START is
unused; the file is saved beside OUT)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ormitra", "vanbuiten"))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402
from rapport_van_buiten import menu  # noqa: E402
from invoer_van_buiten import example, pile_positions, close_pile_positions, saved_heads  # noqa: E402


def ctrl(keysym, shift=False):
    """A key pressed with Ctrl (and Shift) held."""
    mask = 1 << Atspi.ModifierType.CONTROL
    if shift:
        mask |= 1 << Atspi.ModifierType.SHIFT
    Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def cells(grid):
    return [(grid.get_accessible_at(r, 1).get_name() or "").strip() for r in (2, 3)]


def wait(grid, wanted, step):
    s.poll("%s: X of piles 1 and 2 %r" % (step, wanted), lambda: cells(grid) == wanted)
    print("after %s: X of piles 1, 2 = %r" % (step, cells(grid)))


def main():
    proc, application, t = s.openen_zonder_bestand(__doc__, 0)
    saved = os.path.join(os.path.dirname(sys.argv[4]), "opgeslagen.TarveloIN")
    try:
        example(application, t)
        piles, grid = pile_positions(application, t)
        print("at the start: X of piles 1, 2 = %r" % cells(grid))
        s.typen_in_tabelcel(grid, 2, 1, "7.25", "7.250")
        print("typed 7.25 into pile 1's X: %r" % cells(grid))
        s.typen_in_tabelcel(grid, 3, 1, "3,5", "3.500")
        print("typed 3,5 into pile 2's X: %r" % cells(grid))
        ctrl(0x7A)
        wait(grid, ["7.250", "2.800"], "Ctrl+Z")
        ctrl(0x7A)
        wait(grid, ["4.800", "2.800"], "Ctrl+Z again")
        ctrl(0x79)
        wait(grid, ["7.250", "2.800"], "Ctrl+Y")
        ctrl(0x5A, shift=True)
        wait(grid, ["7.250", "3.500"], "Ctrl+Shift+Z")
        ctrl(0x7A)
        wait(grid, ["7.250", "2.800"], "Ctrl+Z")
        close_pile_positions(application, t, piles)
        menu(application, t[15])
        s.bestand_kiezen(application, saved)
    finally:
        s.stoppen(proc)
    heads = saved_heads(saved, (1, 2))
    print("saved file: piles 1 and 2 at X, Y %r" % heads)
    if heads != [[7.25, 1.0], [2.8, 1.4]]:
        s.fail("the saved file has %r" % heads)


if __name__ == "__main__":
    main()
