#!/usr/bin/python3
"""Drives Tarvelo's 3-D view from outside, through the desktop's
accessibility interface (AT-SPI) only, with the helpers of Ormitra's
van_buiten.py.

Loads the example from the about box and opens the 3-D view of the loads
from the menu. Zoom in, pressed three times, magnifies by 1.25 each time:
the zoom label reads "Zoom:  1.953" (1.25^3 = 1.953125). A pile number
typed into the marking field stays there; Close closes the view.

usage: driedimensionaal_van_buiten.py PROGRAM TEXT_TABLE START OUT (START
and OUT are unused: the program starts without a file)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ormitra", "vanbuiten"))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402
from invoer_van_buiten import button, example, top_window  # noqa: E402
from rapport_van_buiten import menu  # noqa: E402

ZOOM = "Zoom:  1.953"


def main():
    proc, application, t = s.openen_zonder_bestand(__doc__)
    try:
        example(application, t)

        menu(application, t[244])
        view = top_window(application, t[205])
        s.context.append(view)
        zoom_in = button(view, t[189])
        label = s.poll("the zoom label", lambda: s.search(view, lambda a: (
            a.get_role() == Atspi.Role.LABEL and s.bare(a.get_name()).startswith(t[235].strip()))))
        for _ in range(3):
            s.act(zoom_in)
        # A wrong factor shows in the tree printed on failure.
        s.poll("the zoom label to read %r after three zoom steps" % ZOOM, lambda: label.get_name() == ZOOM)

        marking = s.poll("the marking field '%s'" % t[230], lambda: s.search(view, lambda a: (
            a.get_role() == Atspi.Role.TEXT and s.bare(a.get_name()) == t[230])))
        s.click(marking)
        s.poll("the marking field to take the keys", lambda: s.focused(marking))
        s.type_text("7")
        s.poll("pile 7 in the marking field", lambda: marking.get_text(0, -1) == "7")

        s.act(button(view, t[17]))
        s.poll("the 3-D view to close", lambda: s.bovenvenster(application, t[205]) is None)
    finally:
        s.stoppen(proc)
    print("driedimensionaal_van_buiten: zoomed, marked and closed the 3-D view")


if __name__ == "__main__":
    main()
