#!/usr/bin/python3
"""Types numbers into Tarvelo's windows from outside, through the desktop's
accessibility interface (AT-SPI) only, as a user would, and checks that
nothing typed is changed or lost.

Loads the example from the about box and saves it under a new name. In the
pile positions: pile 1's X typed as "7,25" (a decimal comma) is kept;
"abc" for pile 2's X and "1e300" for pile 3's X are each refused with a
message naming row and column, and the cells keep 2.800 and 1.400; OK. In
the loads: Fx of case 1 typed as "1,5"; the load combinations opened and
cancelled; the typed cell still reads "1,5"; OK. Then Close: the program
asks whether to save the changed problem; Yes saves it and the program
ends. The saved file holds pile 1 at X 7.25, piles 2 and 3 where the
example has them, and Fx 1.5 in case 1.

usage: werkbehoud_van_buiten.py PROGRAM TEXT_TABLE START OUT (START is
unused; the file is saved beside OUT)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ormitra", "vanbuiten"))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402
from rapport_van_buiten import menu  # noqa: E402
from invoer_van_buiten import button, example, top_window  # noqa: E402


def message(application, begins):
    """The shown message box whose text begins so."""
    return s.poll("the message '%s...'" % begins, lambda: s.melding(application, begins))


def press_in_message(application, alert, captions):
    wanted = [c.replace("&", "") for c in captions]
    s.act(s.poll("the message's button %r" % wanted, lambda: s.search(alert, lambda a: (
        a.get_role() == Atspi.Role.PUSH_BUTTON and (a.get_name() or "").replace("&", "") in wanted))))


def refused(application, grid, row, col, text, begins, kept):
    """Types text into a cell; the message that begins so comes, is
    answered, and the cell shows what it showed before."""
    cell = s.poll("cell (%d, %d)" % (row, col), lambda: grid.get_accessible_at(row, col))
    s.click(cell)
    s.key(0xFFBF)  # F2
    s.key(0xFF57)  # End
    for _ in range(12):
        s.key(0xFF08)  # BackSpace
    s.type_text(text)
    s.key(0xFF0D)  # Return
    alert = message(application, begins)
    press_in_message(application, alert, ["OK"])
    s.poll("the message to close", lambda: s.melding(application) is None)
    s.poll("cell (%d, %d) to show %r again" % (row, col, kept),
           lambda: (grid.get_accessible_at(row, col).get_name() or "").strip() == kept)


def open_grid(application, command, title, grid_name, rows):
    """Opens an input window by its menu command; the window and its grid
    once the grid shows its rows."""
    menu(application, command)
    window = top_window(application, title)
    s.context.append(window)
    grid = s.poll("the grid '%s'" % grid_name, lambda: s.search(window, s.named(Atspi.Role.TABLE, grid_name)))
    s.poll("%d rows in '%s'" % (rows, grid_name), lambda: grid.get_n_rows() >= rows and grid.get_accessible_at(rows - 1, 1))
    return window, grid


def close_with(application, window, caption, title, keep_context=False):
    s.act(button(window, caption))
    s.poll("'%s' to close" % title, lambda: s.bovenvenster(application, title) is None)
    if not keep_context:
        s.context.pop()


def main():
    proc, application, t = s.openen_zonder_bestand(__doc__, 0)
    saved = os.path.join(os.path.dirname(sys.argv[4]), "werkbehoud.TarveloIN")
    ended = False
    try:
        example(application, t)
        menu(application, t[15])
        s.bestand_kiezen(application, saved)

        piles, grid = open_grid(application, t[20], t[47], t[48], 22)
        # Accepted, the typed value shows in the grid's own format.
        s.typen_in_tabelcel(grid, 2, 1, "7,25", "7.250")
        refused(application, grid, 3, 1, "abc", 'Row 2, column X-coordinate: "abc" is not a number', "2.800")
        refused(application, grid, 4, 1, "1e300", "Row 3, column X-coordinate: the value 1e300 lies outside", "1.400")
        close_with(application, piles, "OK", t[47])

        loads, grid = open_grid(application, t[23], t[78], t[79], 5)
        s.typen_in_tabelcel(grid, 2, 2, "1,5", "1.500")
        s.act(button(loads, t[154]))
        close_with(application, top_window(application, t[150]), t[4], t[150], keep_context=True)
        fx = grid.get_accessible_at(2, 2).get_name()
        if (fx or "").strip() != "1.500":
            s.fail("step 'back from the combinations': case 1's Fx shows %r, typed was '1,5'" % fx)
        close_with(application, loads, "OK", t[78])

        menu(application, t[17])
        press_in_message(application, message(application, t[6280]), ["&Yes", "Yes", "&Ja", "Ja"])
        s.poll("the program to end", lambda: proc.poll() is not None)
        ended = True
    finally:
        if not ended:
            s.stoppen(proc)
    check(saved)
    print("werkbehoud_van_buiten: typed '7,25' and '1,5' were kept and saved on Close; 'abc' and '1e300' refused")


def check(saved):
    """Pile i's head Z, X, Y on lines 7 + 4 (i - 1) .. 9 + 4 (i - 1) (1-based);
    case 1's components on lines 86..91 after its description (20 piles)."""
    with open(saved, encoding="latin-1", newline="") as f:
        lines = f.read().split("\r\n")

    def head(i):
        return [float(lines[5 + 4 * (i - 1) + k]) for k in (2, 3)]

    for pile, wanted in ((1, [7.25, 1.0]), (2, [2.8, 1.4]), (3, [1.4, 1.4])):
        if head(pile) != wanted:
            s.fail("step 'check the saved file': pile %d at X, Y %r, wanted %r" % (pile, head(pile), wanted))
    first = 5 + 4 * 20  # case 1's description, then Fz, Fx, Fy, ...
    fx = float(lines[first + 2])
    if fx != 1.5:
        s.fail("step 'check the saved file': case 1's Fx is %r, typed was '1,5'" % fx)


if __name__ == "__main__":
    main()
