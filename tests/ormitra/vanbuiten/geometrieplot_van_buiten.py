#!/usr/bin/python3
"""Drives the geometry plot window of the real program from outside,
through the desktop's accessibility interface (AT-SPI) only, with the
helpers of steunpunten_van_buiten.py.

Starts the program on a project, opens "Graphical check input data" from
its menu, enlarges the picture and checks the zoom label, closes the window
with its Close button, saves the project under a new name and checks that
the picture of the last phase stands beside it.

usage: geometrieplot_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import steunpunten_van_buiten as s  # noqa: E402
from steunpunten_van_buiten import Atspi  # noqa: E402


def main():
    if len(sys.argv) != 5:
        s.fail(__doc__)
    program, table_file, start_file, out_file = sys.argv[1:]
    t = s.texts(table_file)
    Atspi.init()
    Atspi.set_timeout(5000, 60000)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen([program, start_file], env=env)
    title = t[1102]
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

        def plot_window():
            return s.search(application, lambda a: (
                a.get_role() != Atspi.Role.MENU_ITEM and s.bare(a.get_name()) == title and s.showing(a)
                and s.search(a, s.named(Atspi.Role.PUSH_BUTTON, t[312])) is not None))

        s.act(s.poll("menu command '%s'" % t[48], lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[48]))))
        window = s.poll("window '%s'" % title, plot_window)
        s.context.append(window)
        s.act(s.poll("button '%s'" % t[1105], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[1105]))))
        s.poll("the zoom label", lambda: s.search(window, lambda a: (
            a.get_role() == Atspi.Role.LABEL and (a.get_name() or "").startswith(t[1109]))))
        s.act(s.poll("button '%s'" % t[312], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[312]))))
        s.poll("the window to close", lambda: plot_window() is None)

        s.act(s.poll("menu command '%s'" % t[14], lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[14]))))
        dialog = s.poll("the file dialog", lambda: s.search(application, lambda a: a.get_role() in (
            Atspi.Role.DIALOG, Atspi.Role.FILE_CHOOSER) and s.showing(a)))
        field = s.poll("the file name field", lambda: s.search(dialog, lambda a: (
            a.get_role() == Atspi.Role.TEXT and a.get_state_set().contains(Atspi.StateType.EDITABLE) and
            s.showing(a))))
        field.set_text_contents(out_file)
        s.poll("the name in the field", lambda: field.get_text(0, -1) == out_file)
        s.act(s.poll("the dialog's Save button", lambda: s.search(dialog, s.named(Atspi.Role.PUSH_BUTTON, "Save"))))
        picture = os.path.splitext(out_file)[0] + ".svg"
        s.poll("the picture beside the saved project", lambda: os.path.exists(picture) and
               os.path.getsize(picture) > 0)
    finally:
        if proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(timeout=30)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
    with open(picture, encoding="utf-8") as f:
        if (t[1110] + "1").replace("&", "&amp;") not in f.read():
            s.fail("the picture does not show phase 1")
    print("geometrieplot_van_buiten: the plot opened, zoomed, closed and its picture was saved")


if __name__ == "__main__":
    main()
