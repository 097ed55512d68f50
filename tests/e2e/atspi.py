# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What assistive technology sees of a running program, read over AT-SPI (gi + Atspi).

    python3 atspi.py tree PID             waits (10 s at most) until the program's window is in
                                          the tree, then prints one line per object below it:
                                          "role|name|description|states|value", states
                                          comma-separated, value only where there is one
    python3 atspi.py watch PID            prints "ready", then "EVENT|name|detail" for every
                                          change of state, name, value (the detail is the new
                                          value) or focus of the program's objects
    python3 atspi.py press PID NAME       runs the default action of the object named NAME
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def find_window(pid, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is None or app.get_process_id() != pid:
                    continue
                app.clear_cache()
                if app.get_child_count() > 0:
                    return app.get_child_at_index(0)
            except GLib.Error:
                continue
        time.sleep(0.1)
    sys.exit(f"no window of process {pid} in the accessibility tree within {timeout} s")


def states(obj):
    return ",".join(sorted(s.value_nick for s in obj.get_state_set().get_states()))


def children(window):
    return [window.get_child_at_index(i) for i in range(window.get_child_count())]


def value(obj):
    try:
        return "%g" % obj.get_current_value() if "Value" in obj.get_interfaces() else ""
    except GLib.Error:
        return ""


def line(obj):
    return f"{obj.get_role_name()}|{obj.get_name()}|{obj.get_description()}|{states(obj)}|{value(obj)}"


def tree(pid):
    window = find_window(pid)
    print(line(window))
    for child in children(window):
        print(line(child))


def watch(pid):
    def seen(event):
        try:
            if event.source.get_process_id() == pid:
                detail = value(event.source) if event.type.endswith("accessible-value") else event.detail1
                print(f"{event.type}|{event.source.get_name()}|{detail}", flush=True)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(seen)
    for kind in ("object:state-changed", "object:property-change:accessible-name",
                 "object:property-change:accessible-value", "focus:"):
        listener.register(kind)
    find_window(pid)
    print("ready", flush=True)
    GLib.MainLoop().run()


def press(pid, name):
    for child in children(find_window(pid)):
        if child.get_name() == name:
            if child.get_n_actions() < 1:
                sys.exit(f"{name} has no action")
            child.do_action(0)
            return
    sys.exit(f"no object named {name}")


if __name__ == "__main__":
    command, pid = sys.argv[1], int(sys.argv[2])
    if command == "tree":
        tree(pid)
    elif command == "watch":
        watch(pid)
    elif command == "press":
        press(pid, sys.argv[3])
    else:
        sys.exit(__doc__)
