#!/usr/bin/python3
"""What the outside drivers share: they drive the real programs as a user with
assistive technology would, through the desktop's accessibility interface
(AT-SPI) only. Finding nodes in the tree and waiting for them, pressing and
typing, starting and stopping the program, the file dialogs, messages and
grids; each *_van_buiten.py beside it (and Tarvelo's) imports this module.

Runs inside a session bus and an X server (see van_buiten.sh)."""
import os
import subprocess
import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# get_action_name is the name the installed bindings have.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# The program runs in another process, so the tree is polled until it shows
# what is awaited, with a short pause between tries. A step that is met
# returns at once; one that is not fails at its deadline: GRENS seconds on a
# quiet machine, stretched by the machine's load for as long as the wait
# lasts. A machine that runs four processes per core gives the program a
# quarter of the time it has on a quiet one, and a fixed bound that a quiet
# machine never nears is then used up by steps that would have come.
GRENS = 120
PAUSE = 0.1
# How long a call over the bus may take on a quiet machine (see begin()).
BUSGRENS = 5

# The node whose subtree is shown when a step fails, to tell what was there.
context = []


def dump(acc, depth=0, out=sys.stderr):
    if depth > 25:
        return
    try:
        states = [s.value_nick for s in acc.get_state_set().get_states()]
        print("%s%s %r %s" % ("  " * depth, acc.get_role_name(), acc.get_name(),
                              ",".join(s for s in states if s in ("focused", "showing", "editable", "selected"))),
              file=out)
        for child in children(acc):
            dump(child, depth + 1, out)
    except gi.repository.GLib.Error:
        pass


def fail(message):
    # Named after the driver that failed, as the test's log shows it.
    driver = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    print(driver + ": " + message, file=sys.stderr)
    if context:
        dump(context[-1])
        for top in children(context[0]):
            print("window %r %s" % (top.get_name(), [x.value_nick for x in top.get_state_set().get_states()]),
                  file=sys.stderr)
            if top.get_role() == Atspi.Role.ALERT:
                dump(top)
    sys.exit(1)


def texts(table_file):
    """English texts of the program's string table by number."""
    result = {}
    with open(table_file, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 2 and fields[0].isdigit():
                result[int(fields[0])] = fields[1]
    return result


def bare(name):
    """A caption as the accessibility interface names it (no mnemonic)."""
    return (name or "").replace("&", "")


def belasting():
    """How many times over the machine is busy: its load of the last minute
    per core this process may use, at least 1."""
    try:
        with open("/proc/loadavg", encoding="ascii") as f:
            load = float(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return 1.0
    return max(1.0, load / len(os.sched_getaffinity(0)))


def poll(what, find, grens=GRENS):
    """What find() gives once it gives something, tried again until then;
    fails naming what when the deadline (grens seconds, stretched by the
    highest load seen during the wait) has passed."""
    begin = time.monotonic()
    rek = belasting()
    while True:
        try:
            found = find()
        except gi.repository.GLib.Error:
            found = None  # the tree changed under the search: try again
        if found:
            return found
        rek = max(rek, belasting())
        if time.monotonic() - begin > grens * rek:
            fail("not found in the accessibility tree within %.0f s (load %.1f per core): %s" %
                 (grens * rek, rek, what))
        time.sleep(PAUSE)


def bus_wachttijd(genade):
    """How long a call over the bus may take: BUSGRENS seconds stretched by
    the machine's load at the start, once the program has run for genade
    ms."""
    Atspi.set_timeout(int(BUSGRENS * 1000 * belasting()), genade)


def children(acc):
    for i in range(acc.get_child_count()):
        child = acc.get_child_at_index(i)
        if child is not None:
            yield child


def search(acc, test, depth=0):
    """The first node below acc (depth first) that passes test."""
    if depth > 40:
        return None
    for child in children(acc):
        if test(child):
            return child
        found = search(child, test, depth + 1)
        if found is not None:
            return found
    return None


# Nodes whose children are items, never windows or controls: a search for
# a window, button or field need not read them (a grid has hundreds of
# cells, each read over the bus).
ITEM_HOLDERS = (Atspi.Role.TABLE, Atspi.Role.TREE_TABLE, Atspi.Role.TREE, Atspi.Role.LIST, Atspi.Role.MENU_BAR,
                Atspi.Role.MENU)


def zoeken(acc, test, depth=0):
    """As search, without reading the items of grids, lists, trees and menus;
    the holders themselves are tested."""
    if depth > 40:
        return None
    for child in children(acc):
        if test(child):
            return child
        if child.get_role() in ITEM_HOLDERS:
            continue
        found = zoeken(child, test, depth + 1)
        if found is not None:
            return found
    return None


def named(role, name):
    return lambda a: a.get_role() == role and bare(a.get_name()) == bare(name)


def showing(acc):
    return acc.get_state_set().contains(Atspi.StateType.SHOWING)


def venster(acc, caption):
    """A shown window with this caption (a menu command, a choice or a node
    of the navigation tree may carry the same text)."""
    return (acc.get_role() not in (Atspi.Role.MENU_ITEM, Atspi.Role.RADIO_BUTTON, Atspi.Role.TREE_ITEM,
                                   Atspi.Role.TABLE_CELL, Atspi.Role.LIST_ITEM) and
            bare(acc.get_name()) == caption and (showing(acc) or focused(acc)))


def focused(acc):
    """A window the user works in. Qt does not call an inner window showing
    when part of it lies beyond the visible part of the main window's work
    area, as an input window opened beside the geometry plot may."""
    return acc.get_state_set().contains(Atspi.StateType.FOCUSED)


def act(acc, wanted=("Press", "press", "Click", "click")):
    """Runs the node's press action. An action that opens a modal dialog may
    answer only when the dialog closes: the call's time-out is no failure."""
    names = [acc.get_action_name(i) for i in range(acc.get_n_actions())]
    for i, n in enumerate(names):
        if n in wanted:
            try:
                acc.do_action(i)
            except gi.repository.GLib.Error:
                pass
            return
    fail("no press action on %r (actions %r)" % (acc.get_name(), names))


def click(acc):
    r = acc.get_extents(Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(r.x + r.width // 2, r.y + r.height // 2, "b1c")


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def type_text(text):
    for ch in text:
        key(ord(ch))  # digits and the point: their keysym is their code


def openen(command):
    """Starts the program (a command line) and gives the process and its
    accessibility node, once the node is there."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen(command, env=env)

    def app():
        desktop = Atspi.get_desktop(0)
        for a in children(desktop):
            if a.get_process_id() == proc.pid:
                return a
        if proc.poll() is not None:
            fail("the program ended with status %d" % proc.returncode)
        return None

    application = poll("the program", app)
    # Names and states are read fresh each time: the program changes them
    # while it is driven.
    application.set_cache_mask(Atspi.Cache.NONE)
    context.append(application)
    return proc, application


def starten(program, start_file, t):
    """Starts the program on start_file, answers its message that the file
    was read and gives the process and its accessibility node."""
    proc, application = openen([program, start_file])
    melding_beantwoorden(application, begin_text=t[175])
    return proc, application


def opslaan(application, t, out_file):
    """Saves the project under out_file through the file dialog. "Save input"
    writes a project read from a file back under its own name without a
    dialog, so this asks through "Save input As..."."""
    opslaan_als(application, t, out_file)


def opslaan_als(application, t, out_file):
    """Saves the project under out_file through "Save input As..." and its
    file dialog; returns once the file is written and the dialog gone."""
    menu(application, t[16])
    bestand_kiezen(application, out_file)


def begin(doc):
    """A driver's start: its four arguments checked (doc is its usage), the
    English texts read and the accessibility library ready. Gives program,
    text table, start file, output file and the texts."""
    if len(sys.argv) != 5:
        fail(doc)
    program, table_file, start_file, out_file = sys.argv[1:]
    t = texts(table_file)
    Atspi.init()
    # The program's calls over the bus answer in time; a modal dialog is the
    # exception handled in act(). No start-up allowance: with one, a command
    # that opens a modal dialog in the program's first minute blocks its call
    # for that minute.
    bus_wachttijd(0)
    return program, table_file, start_file, out_file, t


def voorbeeld(start_file, name):
    """A built-in example written beside the start file (folder voorbeelden)."""
    return os.path.join(os.path.dirname(start_file), "voorbeelden", name)


def menu(application, caption):
    """Runs the menu command with this caption."""
    act(poll("menu command '%s'" % caption, lambda: search(application, named(Atspi.Role.MENU_ITEM, caption))))


def venster_open(application, caption, test=None):
    """Waits for the shown window with this caption (and, where given, for
    which test holds too), makes it the context of a failure and gives it."""
    window = poll("window '%s'" % caption, lambda: zoeken(application, lambda a: (
        venster(a, caption) and (test is None or test(a)))))
    context.append(window)
    return window


def venster_dicht(application, caption, test=None):
    """Waits until no window with this caption is shown any more."""
    poll("window '%s' to close" % caption, lambda: zoeken(application, lambda a: (
        venster(a, caption) and (test is None or test(a)))) is None)
    if len(context) > 1:
        context.pop()


def knop(window, caption):
    """Presses the push button with this caption in window."""
    act(poll("button '%s'" % caption, lambda: zoeken(window, named(Atspi.Role.PUSH_BUTTON, caption))))


def veld(window, name):
    """The shown text field the accessibility tree names name (its label)."""
    return poll("field '%s'" % name, lambda: zoeken(window, lambda a: (
        a.get_role() == Atspi.Role.TEXT and bare(a.get_name()) == bare(name) and showing(a))))


def invullen(field, text):
    """Replaces the text of a field, as pasting it would, and waits until the
    field shows it."""
    field.set_text_contents(text)
    poll("'%s' in field '%s'" % (text, field.get_name()), lambda: field.get_text(0, -1) == text)


def melding(application, begin_text=None):
    """The shown message box (whose text starts with begin_text, where
    given); None while there is none. A message box is a window of its own,
    a child of the application's node."""
    for a in children(application):
        if a.get_role() == Atspi.Role.ALERT and showing(a) and (begin_text is None or search(a, lambda b: (
                b.get_role() == Atspi.Role.LABEL and (b.get_name() or "").startswith(begin_text))) is not None):
            return a
    return None


def melding_beantwoorden(application, caption=None, begin_text=None):
    """Waits for a message box (with a text starting with begin_text, where
    given), presses its button caption (or its only button) and waits until
    it is gone."""
    alert = poll("the message %r" % (begin_text or ""), lambda: melding(application, begin_text))
    if caption is None:
        act(poll("the message's button", lambda: search(alert, lambda a: a.get_role() == Atspi.Role.PUSH_BUTTON)))
    else:
        knop(alert, caption)
    poll("the message to close", lambda: melding(application) is None)


def projectregels(path):
    """The lines of a project file (Windows line ends, Latin-1)."""
    with open(path, encoding="latin-1", newline="") as f:
        return f.read().split("\r\n")


def bestand_kiezen(application, out_file):
    """Answers the program's file dialog with out_file, once the file is
    written and the dialog gone."""
    dialog = poll("the file dialog", lambda: search(application, lambda a: a.get_role() in (
        Atspi.Role.DIALOG, Atspi.Role.FILE_CHOOSER) and showing(a)))
    name_field = poll("the file name field", lambda: search(dialog, lambda a: a.get_role() == Atspi.Role.TEXT and
                                                             a.get_state_set().contains(Atspi.StateType.EDITABLE)
                                                             and showing(a)))
    name_field.set_text_contents(out_file)
    poll("the name in the field", lambda: name_field.get_text(0, -1) == out_file)
    accept = poll("the dialog's Save button", lambda: search(dialog, named(Atspi.Role.PUSH_BUTTON, "Save")))
    act(accept)
    poll("the saved file", lambda: os.path.exists(out_file) and os.path.getsize(out_file) > 0 and
         search(application, lambda a: a.get_role() in (Atspi.Role.DIALOG, Atspi.Role.FILE_CHOOSER)
                and showing(a)) is None)


def starten_met_voorbeeld(doc, example_name):
    """The start of a driver on a built-in example: its four arguments
    (usage doc otherwise), the texts, the accessibility interface and the
    program on the example, which lies in "voorbeelden" beside START. Gives
    the process, its node, the texts, the example's file and OUT."""
    program, _, start_file, out_file, t = begin(doc)
    example = voorbeeld(start_file, example_name)
    proc, application = starten(program, example, t)
    return proc, application, t, example, out_file


def grondvenster_openen(application, t):
    """Opens "Soil properties" from the menu and gives its window."""
    menu(application, t[139])
    return venster_open(application, t[1572])


def aardbeving_openen(application, t, soil):
    """Opens the earthquake window with the soil window's earthquake button,
    whose caption carries the option's state in front (off in the examples).
    Gives the window and its peak-acceleration field."""
    knop(soil, "\u2716 " + t[1860])
    quake = venster_open(application, t[1879])
    return quake, veld(quake, t[1867])


def berekenen(application, t, out_file, command_text):
    """Calculates the project read at the start: the project read is written
    back under its own name, with no question, then the start dialog's Yes.
    The run warns of phases whose wall does not suffice: the user answers Yes
    (no more of these warnings). Gives the output menu command command_text
    once the run has enabled it. out_file is not written."""
    menu(application, t[22])
    start = poll("the start dialog", lambda: search(application, lambda a: venster(a, t[825])))
    act(poll("button '%s'" % t[828], lambda: search(start, named(Atspi.Role.PUSH_BUTTON, t[828]))))

    def after_the_run():
        warning = search(application, lambda a: a.get_role() == Atspi.Role.ALERT and showing(a))
        if warning is not None:
            yes = search(warning, named(Atspi.Role.PUSH_BUTTON, t[828]))
            if yes is not None:
                act(yes)
            return None
        return search(application, lambda a: (
            named(Atspi.Role.MENU_ITEM, command_text)(a) and a.get_state_set().contains(Atspi.StateType.ENABLED)))

    return poll("menu command '%s' enabled" % command_text, after_the_run)


def stoppen(proc):
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def typen_in_cel(grid, row, col, text):
    """Clicks a grid cell and replaces its text by typing, as a user would."""
    click(grid.get_accessible_at(row, col))
    # The always-shown editor opens on the clicked cell; the cell follows
    # its text at every keystroke, so the cell shows what is typed.
    key(0xFF57)  # End
    for _ in range(len(grid.get_accessible_at(row, col).get_name()) + 2):
        key(0xFF08)  # BackSpace
    type_text(text)
    poll("the typed text in cell (%d, %d)" % (row, col), lambda: grid.get_accessible_at(row, col).get_name() == text)


def bovenvenster(application, caption):
    """The shown window of the program with this caption, looked for among
    its windows only: a picture or a menu command inside one may carry the
    same text."""
    for top in children(application):
        if bare(top.get_name()) == caption and (showing(top) or focused(top)):
            return top
    return None


def typen_in_tabelcel(grid, row, col, text, shown=None):
    """Types text into a cell of a plain table, as a user would: a click
    makes it the current cell, F2 opens its editor, End and BackSpace clear
    the old text and Return stores the new one. The cell then shows `shown`
    (the value in the table's own format) where given, else the text typed."""
    cell = poll("cell (%d, %d)" % (row, col), lambda: grid.get_accessible_at(row, col))
    old = cell.get_name() or ""
    click(cell)
    poll("cell (%d, %d) to become the current one" % (row, col),
         lambda: grid.get_accessible_at(row, col).get_state_set().contains(Atspi.StateType.FOCUSED) or
         grid.get_accessible_at(row, col).get_state_set().contains(Atspi.StateType.SELECTED))
    key(0xFFBF)  # F2
    key(0xFF57)  # End
    for _ in range(len(old) + 2):
        key(0xFF08)  # BackSpace
    type_text(text)
    key(0xFF0D)  # Return
    wanted = (text if shown is None else shown).strip()
    poll("the typed text in cell (%d, %d)" % (row, col),
         lambda: (grid.get_accessible_at(row, col).get_name() or "").strip() == wanted)


def openen_zonder_bestand(doc, genade=0):
    """The start of a driver for a program that starts without a file: its
    four arguments (usage doc otherwise), the texts and the accessibility
    interface, whose calls give up after BUSGRENS s (stretched by the load)
    once the program has run for genade ms. Gives the process, its node and
    the texts."""
    if len(sys.argv) != 5:
        fail(doc)
    t = texts(sys.argv[2])
    Atspi.init()
    bus_wachttijd(genade)
    proc, application = openen([sys.argv[1]])
    return proc, application, t
