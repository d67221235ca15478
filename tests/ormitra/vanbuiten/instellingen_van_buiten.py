#!/usr/bin/python3
"""Drives the calculation settings window of the real program from outside,
through the desktop's accessibility interface (AT-SPI) only, with the
helpers of steunpunten_van_buiten.py.

Starts the program on a new project, opens "Various setups" from its menu,
toggles the wall-friction box, presses OK, saves the project under a new
name and checks that exactly that flag changed in the file and that the
confirmed factors were kept for the next session in the configuration
folder.

usage: instellingen_van_buiten.py PROGRAM TEXT_TABLE START.ormjob OUT.ormjob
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
    title = t[5222] + t[5214]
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

        s.act(s.poll("menu command '%s'" % t[44], lambda: s.search(application, s.named(Atspi.Role.MENU_ITEM, t[44]))))
        window = s.poll("window '%s'" % title, lambda: s.search(application, lambda a: (
            a.get_role() != Atspi.Role.MENU_ITEM and s.bare(a.get_name()) == title and s.showing(a))))
        s.context.append(window)
        box = s.poll("box '%s'" % t[5212], lambda: s.search(window, s.named(Atspi.Role.CHECK_BOX, t[5212])))
        was = box.get_state_set().contains(Atspi.StateType.CHECKED)
        s.act(box, ("Toggle", "toggle", "Press", "press", "Click", "click"))
        s.poll("the box to change", lambda: box.get_state_set().contains(Atspi.StateType.CHECKED) != was)
        s.act(s.poll("button '%s'" % t[2407], lambda: s.search(window, s.named(Atspi.Role.PUSH_BUTTON, t[2407]))))
        s.poll("the window to close", lambda: s.search(application, lambda a: (
            a.get_role() != Atspi.Role.MENU_ITEM and s.bare(a.get_name()) == title and s.showing(a))) is None)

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
    print("instellingen_van_buiten: the toggled option reached the saved file")


def check(start_file, out_file):
    """The saved file is the start file with the wall-friction flag turned
    over; the factors file stands in the configuration folder."""
    with open(start_file, encoding="latin-1", newline="") as f:
        before = f.read().split("\r\n")
    with open(out_file, encoding="latin-1", newline="") as f:
        after = f.read().split("\r\n")
    key_line = "  WallFrictionEqualActiveAndPassive"
    if key_line not in before or len(after) != len(before):
        s.fail("no wall friction line, or the files differ in length")
    i = before.index(key_line)
    changed = [n for n in range(len(before)) if before[n] != after[n]]
    if changed != [i + 1] or {before[i + 1].strip(), after[i + 1].strip()} != {"0", "1"}:
        s.fail("lines changed: %r" % [(before[n], after[n]) for n in changed])
    saved = os.path.join(os.environ["XDG_CONFIG_HOME"], "Ormitra", "LocalPartialCoefficients")
    with open(saved, "rb") as f:
        if not f.read().startswith(b"Classic coefficients\r\n"):
            s.fail("the confirmed factors were not kept in " + saved)


if __name__ == "__main__":
    main()
