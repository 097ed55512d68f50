# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop's launcher, as GNOME's are: a GTK window that takes the focus and launches a
desktop entry through GIO with GDK's launch context, which gives the launch its startup id (X11)
or xdg-activation token (Wayland) when the entry says StartupNotify=true. For a DBusActivatable
entry GIO starts no process: it calls org.freedesktop.Application.Activate itself.

    python3 giolaunch.py DESKTOP-FILE

prints "focus" once the window has the keyboard focus, then reads lines from stdin: "launch"
launches the entry and prints "launched". "leave"
and "enter" follow as the window loses and regains the focus. Ends at the end of its input.
"""

import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gio, GLib, Gtk  # noqa: E402


def say(line):
    print(line, flush=True)


def main(path):
    info = Gio.DesktopAppInfo.new_from_filename(path)
    if info is None:
        say("error: no desktop entry at " + path)
        return 1
    window = Gtk.Window(title="launcher")
    window.set_default_size(300, 200)
    window.move(20, 20)
    focused = [False]

    def focus_in(*_):
        say("focus" if not focused[0] else "enter")
        focused[0] = True

    window.connect("focus-in-event", focus_in)
    window.connect("focus-out-event", lambda *_: say("leave"))
    window.show_all()

    def launch():
        context = window.get_display().get_app_launch_context()
        # On X11 the startup id carries the time of the click that launched; this launcher is
        # told to launch on its input, so it takes the X server's time now, as a click would.
        if type(window.get_display()).__name__ == "X11Display":
            gi.require_version("GdkX11", "3.0")
            from gi.repository import GdkX11
            context.set_timestamp(GdkX11.x11_get_server_time(window.get_window()))
        try:
            info.launch([], context)
        except GLib.Error as e:
            say("error: " + e.message)
            return
        say("launched")

    def command(source, _condition):
        line = source.readline()
        if not line:
            Gtk.main_quit()
            return False
        if line.strip() == "launch":
            launch()
        return True

    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP,
                      lambda *_: command(sys.stdin, None))
    Gtk.main()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
