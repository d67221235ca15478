#!/usr/bin/python3
"""Drives the header text window of the real program from outside, through
the desktop's accessibility interface (AT-SPI) only, with the helpers of
steunpunten_van_buiten.py.

Starts the program on a new project, opens "Text above the output" from its
menu, replaces the general text, presses OK, saves the project under a new
name and checks that only the header text changed in the file.

usage: koptekst_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import steunpunten_van_buiten as s  # noqa: E402
from steunpunten_van_buiten import Atspi  # noqa: E402

TYPED = "Quay wall, typed from outside"


def main():
    if len(sys.argv) != 5:
        s.fail(__doc__)
    program, table_file, start_file, out_file = sys.argv[1:]
    t = s.texts(table_file)
    Atspi.init()
    Atspi.set_timeout(5000, 60000)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen([program, start_file], env=env)
    title = t[323]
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

        def window_open():
            return s.search(application, lambda a: (
                a.get_role() != Atspi.Role.MENU_ITEM and s.bare(a.get_name()) == title and s.showing(a)))

        s.act(s.poll("menu command '%s'" % t[46], lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[46]))))
        window = s.poll("window '%s'" % title, window_open)
        s.context.append(window)
        memo = s.poll("the text field '%s'" % t[324], lambda: s.search(window, lambda a: (
            a.get_state_set().contains(Atspi.StateType.EDITABLE) and s.bare(a.get_name()) == s.bare(t[324]))))
        memo.set_text_contents(TYPED)
        s.poll("the typed text", lambda: memo.get_text(0, -1) == TYPED)
        s.act(s.poll("button '%s'" % t[2407], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[2407]))))
        s.poll("the window to close", lambda: window_open() is None)

        s.act(s.poll("menu command '%s'" % t[14], lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[14]))))
        dialog = s.poll("the file dialog", lambda: s.search(application, lambda a: a.get_role() in (
            Atspi.Role.DIALOG, Atspi.Role.FILE_CHOOSER) and s.showing(a)))
        field = s.poll("the file name field", lambda: s.search(dialog, lambda a: (
            a.get_role() == Atspi.Role.TEXT and a.get_state_set().contains(Atspi.StateType.EDITABLE) and
            s.showing(a))))
        field.set_text_contents(out_file)
        s.poll("the name in the field", lambda: field.get_text(0, -1) == out_file)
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
    print("koptekst_van_buiten: the typed header text reached the saved file")


def check(start_file, out_file):
    """The saved file is the start file (a new project, no header text) with
    the typed line right after "&HeaderText" and nothing else changed."""
    with open(start_file, encoding="latin-1", newline="") as f:
        before = f.read().split("\r\n")
    with open(out_file, encoding="latin-1", newline="") as f:
        after = f.read().split("\r\n")
    i = before.index("&HeaderText")
    if after != before[:i + 1] + [TYPED] + before[i + 1:]:
        changed = [n for n in range(min(len(before), len(after))) if before[n] != after[n]]
        s.fail("the file differs from the start file beyond the header line: %r" % changed[:5])

if __name__ == "__main__":
    main()
