#!/usr/bin/python3
"""Drives the paper settings window of the real program from outside,
through the desktop's accessibility interface (AT-SPI) only, with the
helpers of steunpunten_van_buiten.py.

Starts the program on a new project, opens "Printer adjustments" from its
menu, presses "Text borders" (no settings yet: the lines were on, so they
go off), presses OK, and checks the settings file in the configuration
folder: border lines off, graphics direction portrait.

usage: afdrukinstellingen_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import glob
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import steunpunten_van_buiten as s  # noqa: E402
from steunpunten_van_buiten import Atspi  # noqa: E402


def main():
    if len(sys.argv) != 5:
        s.fail(__doc__)
    program, table_file, start_file, _ = sys.argv[1:]
    t = s.texts(table_file)
    Atspi.init()
    Atspi.set_timeout(5000, 60000)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen([program, start_file], env=env)
    title = t[365]
    try:
        def app():
            for a in s.children(Atspi.get_desktop(0)):
                if a.get_process_id() == proc.pid:
                    return a
            if proc.poll() is not None:
                s.fail("the program ended with status %d" % proc.returncode)
            return None

        application = s.poll("the program", app)
        application.set_cache_mask(Atspi.Cache.NONE)
        s.context.append(application)
        alert = s.poll("the message that the file was read", lambda: s.search(application, lambda a: (
            a.get_role() == Atspi.Role.ALERT and s.showing(a) and
            s.search(a, lambda b: b.get_role() == Atspi.Role.LABEL and (b.get_name() or "").startswith(t[175])))))
        s.act(s.poll("the message's OK button",
                     lambda: s.search(alert, lambda a: a.get_role() == Atspi.Role.PUSH_BUTTON)))
        s.poll("the message to close", lambda: s.search(application, lambda a: a.get_role() == Atspi.Role.ALERT and
                                                        s.showing(a)) is None)

        s.act(s.poll("menu command '%s'" % t[107],
                     lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[107]))))
        window = s.poll("window '%s'" % title, lambda: s.search(application, lambda a: (
            a.get_role() != Atspi.Role.MENU_ITEM and s.bare(a.get_name()) == title and s.showing(a))))
        s.context.append(window)
        s.act(s.poll("button '%s'" % t[372], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[372]))))
        s.poll("the border lines stored off", lambda: settings().get("kaderlijnen") == "b:0")
        s.act(s.poll("button '%s'" % t[2407], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[2407]))))
        s.poll("the window to close", lambda: s.search(application, lambda a: (
            a.get_role() != Atspi.Role.MENU_ITEM and s.bare(a.get_name()) == title and s.showing(a))) is None)
        s.poll("the graphics direction stored", lambda: settings().get("codedirectiongrafics") == "i:1")
    finally:
        if proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(timeout=30)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
    print("afdrukinstellingen_van_buiten: the border switch and OK reached the settings file")


def settings():
    """The values of the print-setting groups in the program's settings
    files, by lower-case name."""
    values = {}
    for name in glob.glob(os.path.join(os.environ["XDG_CONFIG_HOME"], "**", "*"), recursive=True):
        if not os.path.isfile(name):
            continue
        group = ""
        with open(name, encoding="utf-8", errors="replace") as f:
            for line in f:
                line = line.strip()
                if line.startswith("["):
                    group = line.strip("[]").lower()
                elif "=" in line and group in ("kelvadra.instel/marges", "kelvadra.instel/grafischerichting"):
                    key, value = line.split("=", 1)
                    values[key.strip().lower()] = value.strip()
    return values


if __name__ == "__main__":
    main()
