#!/usr/bin/python3
"""Drives a running application through its accessibility tree (AT-SPI), as a
person would through the screen: steps are given on the command line.

    atspi_drive.py APP STEP...

    press NAME          press the button called NAME (waits for it to appear)
    settext NAME TEXT   put TEXT into the text field called NAME
    name NAME           wait until an element called NAME exists
    dump                print the application's tree (for debugging)

Each step waits up to 20 seconds for its element. Exit status 0 when every
step was done, 1 with a message on stderr otherwise."""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

STEP_SECONDS = 20
BUTTON_ROLES = ("push button", "button", "toggle button")
TEXT_ROLES = ("text", "entry", "password text")


def children(node):
    try:
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except Exception:  # the element went away while it was read
        return []


def find(node, accept, depth=0):
    if node is None or depth > 60:
        return None
    try:
        if accept(node):
            return node
    except Exception:
        return None
    for child in children(node):
        found = find(child, accept, depth + 1)
        if found is not None:
            return found
    return None


def wait_for(lookup, what):
    end = time.monotonic() + STEP_SECONDS
    while time.monotonic() < end:
        found = lookup()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"atspi_drive: {what} did not appear within {STEP_SECONDS} s")


def application(name):
    desktop = Atspi.get_desktop(0)
    return wait_for(lambda: find(desktop, lambda n: n.get_role_name() == "application" and n.get_name() == name, 0),
                    f"application {name!r}")


def named(app, name, roles):
    return wait_for(lambda: find(app, lambda n: n.get_name() == name and (roles is None or n.get_role_name() in roles)),
                    f"element {name!r}")


def press(app, name):
    button = named(app, name, BUTTON_ROLES)
    action = button.get_action_iface()
    # A button that opens a modal dialog answers only when the dialog has
    # ended: a missing answer is expected then.
    Atspi.set_timeout(1500, -1)
    try:
        action.do_action(0)
    except gi.repository.GLib.GError:
        pass
    finally:
        Atspi.set_timeout(-1, -1)


def set_text(app, name, text):
    field = named(app, name, TEXT_ROLES)
    editable = field.get_editable_text_iface()
    if editable is None or not editable.set_text_contents(text):
        sys.exit(f"atspi_drive: the field {name!r} took no text")


def dump(node, depth=0):
    print("  " * depth + f"{node.get_role_name()} {node.get_name()!r}")
    for child in children(node):
        dump(child, depth + 1)


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    app = application(argv[1])
    steps = argv[2:]
    while steps:
        step = steps.pop(0)
        if step == "press":
            press(app, steps.pop(0))
        elif step == "settext":
            name = steps.pop(0)
            set_text(app, name, steps.pop(0))
        elif step == "name":
            named(app, steps.pop(0), None)
        elif step == "dump":
            dump(app)
        else:
            sys.exit(f"atspi_drive: unknown step {step!r}")
        print(f"done: {step}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
