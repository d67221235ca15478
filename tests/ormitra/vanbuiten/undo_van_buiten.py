#!/usr/bin/python3
"""Undo and redo in a window with phase tabs, driven from outside through
the accessibility interface with the clicks and keys a user gives.

Opens the spring supports window on the four-phase example, adds a support
in phase 1 and types its depth 2.5, then does the same in phase 2 with
3.5. Back on phase 1 the Undo button takes back phase 1's typing (the
depth the new row had), Ctrl+Y in the grid types 2.5 again and Ctrl+Z
takes it back once more; phase 2 keeps its 3.5. OK, then saved under a new
name: the file holds phase 1's support at the new row's depth and phase 2's
at 3.5, as the grid showed.

usage: undo_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402


def ctrl(keysym):
    """A key pressed with Ctrl held."""
    mask = 1 << Atspi.ModifierType.CONTROL
    Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def enabled(acc):
    return acc.get_state_set().contains(Atspi.StateType.ENABLED)


def main():
    proc, application, t, _, out_file = s.starten_met_voorbeeld(__doc__, "ExampleSimple.ormjob")
    try:
        s.menu(application, t[1396])
        window = s.venster_open(application, t[1396])
        s.context.append(window)
        grid = s.poll("the supports grid", lambda: s.search(window, lambda a: a.get_role() == Atspi.Role.TABLE and
                                                           s.bare(a.get_name()) == t[1397]))
        undo = s.poll("button '%s'" % t[1859], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[1859])))
        s.poll("the main window to become active", lambda: any(
            a.get_state_set().contains(Atspi.StateType.ACTIVE) for a in s.children(application)))

        def tab(n):
            return s.poll("tab '%s%d'" % (t[619], n), lambda: s.search(window, lambda a: (
                a.get_role() == Atspi.Role.PAGE_TAB and s.bare(a.get_name()).replace(" ", "") ==
                (t[619] + str(n)).replace(" ", ""))))

        def depth():
            return (grid.get_accessible_at(2, 1).get_name() or "").strip()

        def support(n, text):
            """A support added in phase n and its depth typed."""
            s.act(tab(n))
            s.act(s.poll("button '+1'", lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, "+1"))))
            s.poll("support 1 of phase %d" % n, lambda: grid.get_n_rows() >= 3 and grid.get_accessible_at(2, 1))
            new_row = depth()
            s.typen_in_cel(grid, 2, 1, text)
            s.poll("Undo enabled after typing in phase %d" % n, lambda: enabled(undo))
            print("phase %d: the new support's depth %r typed over with %r" % (n, new_row, text))
            return new_row

        new_row = support(1, "2.5")
        support(2, "3.5")
        s.act(tab(1))
        s.poll("phase 1's depth shown again", lambda: depth() not in ("", new_row) and float(depth()) == 2.5)
        s.poll("Undo enabled for phase 1's typing", lambda: enabled(undo))
        s.act(undo)
        s.poll("Undo to give phase 1's support its new row's depth", lambda: depth() == new_row)
        print("after Undo on phase 1: depth %r" % depth())
        s.click(grid.get_accessible_at(2, 1))
        ctrl(0x79)  # y
        s.poll("Ctrl+Y to type 2.5 again", lambda: depth() not in ("", new_row) and float(depth()) == 2.5)
        print("after Ctrl+Y: depth %r" % depth())
        ctrl(0x7A)  # z
        s.poll("Ctrl+Z to take it back", lambda: depth() == new_row)
        print("after Ctrl+Z: depth %r" % depth())
        s.act(tab(2))
        s.poll("phase 2 keeping its 3.5", lambda: depth() not in ("",) and float(depth()) == 3.5)

        s.knop(window, t[2407])
        s.poll("the window to close", lambda: s.search(application, lambda a: s.venster(a, t[1396])) is None)
        s.opslaan(application, t, out_file)
    finally:
        s.stoppen(proc)

    check(out_file, float(new_row))
    print("undo_van_buiten: Undo, Ctrl+Y and Ctrl+Z took their steps in the phase shown")


def check(out_file, phase1):
    """Phase 1 holds one support at the new row's depth, phase 2 one at 3.5."""
    with open(out_file, encoding="latin-1", newline="") as f:
        lines = f.read().split("\r\n")
    key_line = "   NumberOfSpringSupports"
    found = [i for i, line in enumerate(lines) if line == key_line]
    if len(found) < 2:
        s.fail("no spring supports for two phases in the saved file")
    depths = []
    for i in found[:2]:
        if lines[i + 1].strip() != "1":
            s.fail("spring supports after %r: %r, one expected" % (key_line, lines[i + 1]))
        depths.append(float(lines[i + 3].split()[0]))
    if depths != [phase1, 3.5]:
        s.fail("support depths of phases 1 and 2 are %r, expected %r" % (depths, [phase1, 3.5]))


if __name__ == "__main__":
    main()
