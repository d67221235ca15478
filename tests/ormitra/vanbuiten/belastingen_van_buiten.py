#!/usr/bin/python3
"""Drives the vertical loads window of the real program from outside,
through the desktop's accessibility interface (AT-SPI) only, with the
helpers of steunpunten_van_buiten.py.

Starts the program on a new project, opens "Vertical loads" from its menu,
types a normal force into the field the accessibility tree names by its
label, presses OK, saves the project under a new name and checks that
exactly the force of phase 1 changed in the file.

usage: belastingen_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import steunpunten_van_buiten as s  # noqa: E402
from steunpunten_van_buiten import Atspi  # noqa: E402


def window_named(application, title):
    # A menu command or a node of the navigation tree carries the caption too.
    return lambda: s.search(application, lambda a: s.venster(a, title))


def main():
    if len(sys.argv) != 5:
        s.fail(__doc__)
    program, table_file, start_file, out_file = sys.argv[1:]
    t = s.texts(table_file)
    Atspi.init()
    Atspi.set_timeout(5000, 60000)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen([program, start_file], env=env)
    title = t[540]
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

        s.act(s.poll("menu command '%s'" % t[135],
                     lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[135]))))
        window = s.poll("window '%s'" % title, window_named(application, title))
        s.context.append(window)
        label = t[538] + " [kN/m']:"
        field = s.poll("field '%s'" % label, lambda: s.search(window, lambda a: (
            a.get_role() == Atspi.Role.TEXT and s.bare(a.get_name()) == label and s.showing(a))))
        field.set_text_contents("12.5")
        s.poll("the typed force in the field", lambda: field.get_text(0, -1) == "12.5")
        s.act(s.poll("button '%s'" % t[2407], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[2407]))))
        s.poll("the window to close", lambda: window_named(application, title)() is None)

        s.act(s.poll("menu command '%s'" % t[14], lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[14]))))
        dialog = s.poll("the file dialog", lambda: s.search(application, lambda a: a.get_role() in (
            Atspi.Role.DIALOG, Atspi.Role.FILE_CHOOSER) and s.showing(a)))
        name = s.poll("the file name field", lambda: s.search(dialog, lambda a: (
            a.get_role() == Atspi.Role.TEXT and a.get_state_set().contains(Atspi.StateType.EDITABLE) and
            s.showing(a))))
        name.set_text_contents(out_file)
        s.poll("the name in the field", lambda: name.get_text(0, -1) == out_file)
        s.act(s.poll("the dialog's Save button", lambda: s.search(dialog, s.named(Atspi.Role.PUSH_BUTTON, "Save"))))
        s.poll("the saved file", lambda: os.path.exists(out_file) and os.path.getsize(out_file) > 0 and
               s.search(application, lambda a: a.get_role() in (Atspi.Role.DIALOG, Atspi.Role.FILE_CHOOSER)
                        and s.showing(a)) is None)
    finally:
        if proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(timeout=30)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
    check(start_file, out_file)
    print("belastingen_van_buiten: the typed force reached the saved file")


def check(start_file, out_file):
    """The saved file is the start file with force 12.5 in phase 1."""
    with open(start_file, encoding="latin-1", newline="") as f:
        before = f.read().split("\r\n")
    with open(out_file, encoding="latin-1", newline="") as f:
        after = f.read().split("\r\n")
    key_line = "   Force    Place"
    if key_line not in before or len(after) != len(before):
        s.fail("no normal force section, or the files differ in length")
    i = before.index(key_line)
    changed = [n for n in range(len(before)) if before[n] != after[n]]
    if changed != [i + 1] or [float(v) for v in after[i + 1].split()] != [12.5, float(before[i + 1].split()[1])]:
        s.fail("lines changed: %r" % [(before[n], after[n]) for n in changed])


if __name__ == "__main__":
    main()
