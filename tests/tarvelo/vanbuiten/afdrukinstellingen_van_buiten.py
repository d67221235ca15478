#!/usr/bin/python3
"""Drives Tarvelo's print settings from outside, through the desktop's
accessibility interface (AT-SPI) only, with the helpers of Ormitra's
van_buiten.py.

Starts the program and closes the about box. Opens the company-logo dialog
from the main window's menu and closes it: the settings file then says "no
logo" with the default size. Loads the example from the about box, shows its input echo in the
report editor and opens the page settings from the editor's tool bar: the
first use ends in landscape; the border button is pressed twice and OK: the
settings file holds the borders on and the landscape direction.

usage: afdrukinstellingen_van_buiten.py PROGRAM TEXT_TABLE START OUT (START
and OUT are unused: the program starts without a file)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ormitra", "vanbuiten"))
import van_buiten as s  # noqa: E402
from van_buiten import Atspi  # noqa: E402
from rapport_van_buiten import answer, menu  # noqa: E402


def settings():
    """The settings file as {(group, name): value}, names in lower case."""
    path = os.path.join(os.environ["XDG_CONFIG_HOME"], "Tarvelo.ini")
    values = {}
    group = ""
    if not os.path.exists(path):
        return values
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("[") and line.endswith("]"):
                group = line[1:-1].lower()
            elif "=" in line:
                name, value = line.split("=", 1)
                values[(group, name.lower())] = value
    return values


def holds(wanted):
    v = settings()
    return all(v.get(k) == w for k, w in wanted.items())


def window(application, caption):
    return s.poll("window '%s'" % caption, lambda: s.search(application, lambda a: s.venster(a, caption)))


def button(acc, caption):
    return s.poll("button '%s'" % caption, lambda: s.search(acc, s.named(Atspi.Role.PUSH_BUTTON, caption)))


def main():
    proc, application, t = s.openen_zonder_bestand(__doc__, 0)
    try:
        s.act(button(window(application, t[133]), "OK"))
        s.poll("the about box to close", lambda: s.search(application, lambda a: s.venster(a, t[133])) is None)

        menu(application, t[257])
        logo = window(application, t[1580])
        # Clicked, not pressed through the interface: the dialog is gone
        # before it could answer the press.
        s.click(button(logo, t[17]))
        logo_key = "tarvelo.instel/bedrijfslogo"
        s.poll("'no logo' in the settings", lambda: holds({(logo_key, "geenlogo"): "b:1",
                                                            (logo_key, "logofilename"): "s:"}))
        if not settings().get((logo_key, "widthlogo"), "").startswith("r:15"):
            s.fail("the logo width stored is %r" % settings().get((logo_key, "widthlogo")))

        # The example through the about box: its button answers at once,
        # while the menu command answers only when its message is closed.
        menu(application, t[32])
        s.act(button(window(application, t[133]), t[131]))
        answer(application, t[36])
        menu(application, t[171])
        editor = s.poll("the echo in the editor", lambda: s.search(application, lambda a: (
            a.get_role() not in (Atspi.Role.MENU_ITEM, Atspi.Role.LABEL) and s.showing(a) and
            s.bare(a.get_name()) == "Editor:  EchoInput")))
        s.context.append(editor)
        s.act(button(editor, "Page settings"))
        page = window(application, t[324])
        s.context.append(page)
        landscape = s.poll("choice '%s'" % t[327], lambda: s.search(page, s.named(Atspi.Role.RADIO_BUTTON, t[327])))
        if not landscape.get_state_set().contains(Atspi.StateType.CHECKED):
            s.fail("the first use of the page settings is not in landscape")
        marges = "richprint.settings/marges"
        # The border button is named by its hint, which tells the state.
        borders = s.poll("the border button", lambda: s.search(page, lambda a: (
            a.get_role() == Atspi.Role.PUSH_BUTTON and a.get_name() in (t[2253], t[2254]))))
        if borders.get_name() != t[2253]:
            s.fail("the border button says %r at the first use" % borders.get_name())
        s.act(borders)
        s.poll("the borders off in the settings", lambda: holds({(marges, "kaderlijnen"): "b:0"}))
        s.act(borders)
        s.poll("the borders on in the settings", lambda: holds({(marges, "kaderlijnen"): "b:1"}))
        s.act(button(page, "OK"))
        s.poll("the landscape direction stored", lambda: holds({(marges, "codedirection"): "i:0"}))
    finally:
        s.stoppen(proc)
    print("afdrukinstellingen_van_buiten: the logo and page settings reached the settings file")


if __name__ == "__main__":
    main()
