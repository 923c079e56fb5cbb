#!/usr/bin/python3
"""What a screen reader hears: starts the tool, opens every page of both tab sets through the
accessibility bus as an assistive-technology client would, and checks every control on it, on the
window around the pages, and in each set of controls that a page's radio buttons show in turn.

Run by check-accessibility, which gives this script its own X display and D-Bus buses.
    check_accessibility.py PROGRAM [--dump]

A control (push button, check box, radio button, combo box, edit field, spin box, list) fails when
  - it has no name (a combo box's name is its value: its name is the label that labels it), or
    its name has no letter or digit ("...", "+");
  - it is a push button named only by what it does ("Browse", "Choose Color", "..."), not by what
    it picks;
  - another showing control of the same page has the same role and name, and no group title
    tells them apart (Qt labels a control in a titled group box by the title too, which a screen
    reader says on entering the group).
A tab fails when it cannot be opened through its action under any module type tried, when it is
greyed (the window refuses to open it) but announced as enabled or without a description that
says why, or when it opens but is announced as disabled. A greyed tab is skipped otherwise.
Exit status: 0 when all passed, 1 when something failed, 2 when the check could not run.
"""

import os
import re
import signal
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)

R = Atspi.Role
S = Atspi.StateType

# The roles a listener acts on, as the report names them.
CONTROL_ROLES = {
    R.PUSH_BUTTON: "push button",
    R.TOGGLE_BUTTON: "toggle button",
    R.CHECK_BOX: "check box",
    R.RADIO_BUTTON: "radio button",
    R.COMBO_BOX: "combo box",
    R.TEXT: "edit",
    R.ENTRY: "edit",
    R.PASSWORD_TEXT: "edit",
    R.SPIN_BUTTON: "spin box",
    R.SLIDER: "slider",
    R.LIST: "list",
    R.LIST_BOX: "list",
    R.TABLE: "list",
    R.TREE: "list",
    R.TREE_TABLE: "list",
}
# Button names that say what the button does but not what it picks.
BARE_PICKER = re.compile(
    r"(choose|pick|select|browse|search|open|change|set|edit)?\s*(colou?r|file|path|folder)?"
    r"\s*(\.\.\.|…)?", re.IGNORECASE)

KEY_TAB, KEY_DOWN, KEY_UP = 0xFF09, 0xFF54, 0xFF52

DEADLINE = time.monotonic() + float(os.environ.get("CHECK_SECONDS", "50"))


class Timeout(Exception):
    pass


def wait_for(what, probe, seconds):
    """probe() until it gives something true; Timeout after seconds, or at the deadline."""
    end = min(time.monotonic() + seconds, DEADLINE)
    while True:
        try:
            found = probe()
        except GLib.Error:
            found = None
        if found:
            return found
        if time.monotonic() > end:
            raise Timeout("timed out waiting for " + what)
        time.sleep(0.03)


def soon(probe, seconds):
    """Whether probe() gives something true within seconds."""
    try:
        return wait_for("", probe, seconds)
    except Timeout:
        return False


def children(acc):
    try:
        return [c for c in (acc.get_child_at_index(i) for i in range(acc.get_child_count())) if c]
    except GLib.Error:
        return []


def has(acc, state):
    return acc.get_state_set().contains(state)


def showing(acc):
    return has(acc, S.SHOWING) and has(acc, S.VISIBLE)


def find_all(acc, match, descend=lambda a: True):
    """Every accessible below acc (depth first, in order) that match() accepts."""
    found = []
    for child in children(acc):
        if match(child):
            found.append(child)
        if descend(child):
            found.extend(find_all(child, match, descend))
    return found


def act(acc, *names):
    """Does the first of the named actions that acc offers; False when it offers none."""
    if "Action" not in acc.get_interfaces():
        return False
    offered = [acc.get_action_name(i).lower() for i in range(acc.get_n_actions())]
    for name in names:
        if name.lower() in offered:
            return acc.do_action(offered.index(name.lower()))
    return False


def refresh(acc):
    acc.clear_cache()


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def toggle(acc):
    """Toggles the check box or radio button with its own action, as a screen reader's user does;
    what a click does must follow (the pages act on clicks)."""
    return act(acc, "Toggle")


def labels(acc, roles=(R.LABEL,)):
    """The texts of what labels acc: label widgets whose buddy acc is, or (with other roles) the
    group box around it."""
    texts = []
    for relation in acc.get_relation_set():
        if relation.get_relation_type() != Atspi.RelationType.LABELLED_BY:
            continue
        for i in range(relation.get_n_targets()):
            target = relation.get_target(i)
            if target.get_role() in roles and (target.get_name() or "").strip():
                texts.append(target.get_name().strip())
    return texts


def group_of(acc):
    """The title of the group box around the control, as its label relation gives it."""
    return " ".join(labels(acc, roles=(R.PANEL, R.GROUPING, R.FILLER)))


def heard_name(acc):
    """The name a screen reader says for the control. A combo box's own name is the item it
    shows; what it is comes from the label that labels it."""
    if acc.get_role() == R.COMBO_BOX:
        return " ".join(labels(acc))
    return (acc.get_name() or "").strip() or " ".join(labels(acc))


# ---------------------------------------------------------------------------------------------
# The window


class Window:
    def __init__(self, app):
        self.app = app
        self.frame = wait_for(
            "the main window",
            lambda: next((w for w in children(app) if showing(w) and w.get_role() in
                          (R.DIALOG, R.FRAME, R.WINDOW)), None), 10)
        # The tab controls: a tab list, then the pages, one for each tab.
        tab_lists = find_all(self.frame, lambda a: a.get_role() == R.PAGE_TAB_LIST)
        self.tab_sets = {}
        for tabs in tab_lists:
            first = tab_items(tabs)[0].get_name()
            self.tab_sets["label" if first == "Main Settings" else "taskbar"] = tabs
        if sorted(self.tab_sets) != ["label", "taskbar"]:
            raise LookupError("the two tab sets, found %d tab lists" % len(tab_lists))
        # The window's own controls: those outside the tab controls and the menus.
        holders = [t.get_parent() for t in tab_lists]
        self.own_controls = lambda: controls_of(self.frame, skip=holders)
        boxes = [c for c in self.own_controls() if c.get_role() == R.COMBO_BOX and any(
            item.get_name() == "Dockline" for item in find_all(c, lambda a: True))]
        if not boxes:
            raise LookupError("the module box")
        self.module = boxes[0]

    def choose_module(self, module):
        """Chooses the module type as a keyboard user does: into the save path box (the one
        control before it), Tab to the module box, then the arrow keys until it shows the type."""
        box = self.module
        if not has(box, S.FOCUSED):
            path = next(c for c in self.own_controls() if c.get_role() in (R.TEXT, R.ENTRY))
            spot = path.get_position(Atspi.CoordType.SCREEN)
            # Without a window manager, the keyboard goes to the window under the pointer.
            Atspi.generate_mouse_event(spot.x + 4, spot.y + 4, "abs")
            if not act(path, "SetFocus"):
                raise LookupError("no way to put the focus into the save path box")
            wait_for("the focus in the save path box", lambda: has(path, S.FOCUSED), 3)
            for _ in range(2):
                key(KEY_TAB)
            wait_for("the focus on the module box", lambda: (refresh(box), has(box, S.FOCUSED))[1],
                     3)
        items = [item.get_name() for item in find_all(box, lambda a: a.get_role() == R.LIST_ITEM)]
        step = KEY_DOWN if items.index(module) > items.index(box.get_name()) else KEY_UP
        for _ in range(len(items)):
            refresh(box)
            if box.get_name() == module:
                break
            shown = box.get_name()
            key(step)
            wait_for("the module box to move on", lambda: (refresh(box), box.get_name())[1] != shown,
                     3)
        if box.get_name() != module:
            raise LookupError("module " + module + " in the module box")


# ---------------------------------------------------------------------------------------------
# Pages


def tab_items(tabs):
    """The tabs of a tab list (without its scroll buttons)."""
    return [t for t in children(tabs) if t.get_role() == R.PAGE_TAB]


def open_tab(tabs, index):
    """Opens tab index with the tab's own action, as a screen reader's user does: the tab's page
    once it shows; None when the window refused the tab (it is greyed)."""
    tab = tab_items(tabs)[index]
    if not act(tab, "Press", "Switch", "Click", "Activate"):
        return None
    # The window takes the tab (or puts the selection back) before it answers the action; the
    # tab that is current is announced as focused.
    if not soon(lambda: (refresh(tab), has(tab, S.FOCUSED))[1], 0.2):
        return None
    holder = tabs.get_parent()

    def page():
        refresh(holder)
        pages = [c for c in children(holder) if c.get_role() != R.PAGE_TAB_LIST]
        shown = [c for c in pages if showing(c)]
        return shown[0] if shown == [pages[index]] else None
    return wait_for("the page of tab " + tab.get_name(), page, 5)


def controls_of(acc, skip=()):
    """The showing controls below acc, in order; lists and combo boxes without their items, and
    nothing below the accessibles of skip."""
    def is_control(a):
        return a.get_role() in CONTROL_ROLES and showing(a)

    def descend(a):
        # Items of lists and boxes, and the parts of a spin box, are no controls of their own;
        # nor is anything hidden or in a menu.
        return (a.get_role() not in CONTROL_ROLES and a.get_role() != R.MENU_BAR and showing(a)
                and a not in skip)
    return find_all(acc, is_control, descend)


def check_controls(controls):
    """The failures among one page's controls: (role, name, what is wrong)."""
    failures = []
    seen = {}
    for c in controls:
        role = CONTROL_ROLES[c.get_role()]
        name = heard_name(c)
        if not name:
            failures.append((role, c.get_name() or "", "has no name" if c.get_role() != R.COMBO_BOX
                             else "has no label (its name is the item it shows)"))
            continue
        if not re.search(r"\w", name):
            failures.append((role, name, "has a name without a word"))
        elif c.get_role() == R.PUSH_BUTTON and BARE_PICKER.fullmatch(name):
            failures.append((role, name, "does not say what it picks"))
        seen.setdefault((role, name, group_of(c)), []).append(c)
    for (role, name, group), same in seen.items():
        if len(same) > 1:
            failures.append((role, name, "is the name of %d controls on the page" % len(same)))
    return failures


# ---------------------------------------------------------------------------------------------
# The check


class Report:
    def __init__(self, dump):
        self.lines = []
        self.failures = 0
        self.checked = 0
        self.dump = dump

    def page(self, title, controls, new=None):
        """Checks the controls a page shows; new: how many of them were not checked before."""
        failures = check_controls(controls)
        self.checked += len(controls) if new is None else new
        self.failures += len(failures) + (0 if controls else 1)
        self.lines.append("%s %-34s %3d controls%s" % (
            "FAIL" if failures or not controls else "ok  ", title, len(controls),
            "" if new is None else " (%d not shown before)" % new))
        for role, name, why in failures:
            self.lines.append("       %-12s %-44r %s" % (role, name, why))
        if not controls:
            self.lines.append("       no controls found")
        if self.dump:
            self.lines.extend("       . %-12s %-44r %s" % (CONTROL_ROLES[c.get_role()],
                                                          heard_name(c), group_of(c))
                              for c in controls)

    def fail(self, title, why):
        self.failures += 1
        self.lines.append("FAIL %-34s %s" % (title, why))

    def skip(self, title, why):
        self.lines.append("skip %-34s %s" % (title, why))


def walk_page(report, title, page):
    """Checks the page's controls; then, for each radio button that shows another set of controls
    in the same place (a button state's), chooses it and checks the page as it shows then. A
    greyed radio is switched on as a user would: by the check boxes before it, nearest first
    ("Use Hover Button" before "Modify Hover", once "Use One Image For All Buttons" above them is
    cleared); afterwards every box is put back."""
    controls = controls_of(page)
    report.page(title, controls)
    seen = {c.path for c in controls}
    chosen = [c for c in controls if c.get_role() == R.RADIO_BUTTON and has(c, S.CHECKED)]
    for index, radio in enumerate(controls):
        if radio.get_role() != R.RADIO_BUTTON or has(radio, S.CHECKED):
            continue
        set_title = "%s [%s]" % (title, heard_name(radio))
        switched = []
        boxes = [c for c in reversed(controls[:index]) if c.get_role() == R.CHECK_BOX]
        while not has(radio, S.SENSITIVE) and len(switched) < 4:
            box = next((b for b in boxes if b not in switched and has(b, S.SENSITIVE)), None)
            if box is None or not toggle(box):
                break
            switched.append(box)
            soon(lambda: (refresh(radio), has(radio, S.SENSITIVE))[1], 0.2)
        if not has(radio, S.SENSITIVE):
            report.skip(set_title, "greyed, also after switching %s" % (
                ", ".join(repr(heard_name(b)) for b in switched) or "nothing"))
        else:
            toggle(radio)
            if not soon(lambda: (refresh(radio), has(radio, S.CHECKED))[1], 1):
                report.fail(set_title, "Space did not choose the radio button")
            now = controls_of(page)
            new = {c.path for c in now} - seen
            if new:
                seen |= new
                report.page(set_title, now, len(new))
            for first in chosen:
                toggle(first)
        for box in reversed(switched):
            toggle(box)
        refresh(page)


# Each tab set under the module types that show it: the first type opens every tab the type
# allows; the others only check that the tabs they grey are announced as unavailable.
PASSES = [("label", "Tessel"), ("label", "Plinth"), ("taskbar", "Dockline")]


def check(window, report):
    report.page("window", window.own_controls())
    walked = set()
    for set_name, module in PASSES:
        window.choose_module(module)
        tabs = window.tab_sets[set_name]
        wait_for("the %s tabs" % set_name, lambda: showing(tabs), 3)
        for index, tab in enumerate(tab_items(tabs)):
            name = tab.get_name()
            title = "%s / %s" % (set_name, name)
            announced = has(tab, S.ENABLED) and has(tab, S.SENSITIVE)
            page = open_tab(tabs, index)
            if page is None:
                why = tab.get_description()
                if announced:
                    report.fail(title, "greyed under %s, but announced as enabled" % module)
                elif not why:
                    report.fail(title, "greyed under %s without saying why" % module)
                else:
                    report.skip(title, "greyed under %s: %s" % (module, why))
                continue
            if not announced:
                report.fail(title, "opens under %s, but is announced as disabled" % module)
            if (set_name, name) not in walked:
                walked.add((set_name, name))
                walk_page(report, title, page)
    for set_name, tabs in window.tab_sets.items():
        for tab in tab_items(tabs):
            if (set_name, tab.get_name()) not in walked:
                report.fail("%s / %s" % (set_name, tab.get_name()),
                            "never opened: greyed under every module type tried")


def find_app(tool):
    def probe():
        if tool.poll() is not None:
            raise LookupError("the tool ended (status %d) before it showed" % tool.returncode)
        for app in children(Atspi.get_desktop(0)):
            if app.get_process_id() == tool.pid and children(app):
                return app
        return None
    return wait_for("the tool on the accessibility bus", probe, 20)


def run(program, dump):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1")
    tool = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL)
    report = Report(dump)
    started = time.monotonic()
    try:
        # No call to the tool waits longer than 3 s.
        Atspi.set_timeout(3000, 10000)
        check(Window(find_app(tool)), report)
    finally:
        tool.send_signal(signal.SIGTERM)
        try:
            tool.wait(3)
        except subprocess.TimeoutExpired:
            tool.kill()
            tool.wait(3)
        print("\n".join(report.lines))
    print("%d controls checked in %.1f s, %d failures" % (report.checked,
                                                         time.monotonic() - started,
                                                         report.failures))
    return 1 if report.failures else 0


def main():
    args = [a for a in sys.argv[1:] if a != "--dump"]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        return run(args[0], "--dump" in sys.argv)
    except (Timeout, LookupError, GLib.Error) as e:
        print("check-accessibility: the check could not run: %s" % e, file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
