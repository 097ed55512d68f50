# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A keyboard for a headless mutter, through its RemoteDesktop D-Bus interface on the session
bus. mutter ends a remote-desktop session when the client that made it leaves the bus, so this
stays: it prints "ready" once its keyboard exists, then types the evdev key code of each line
read from standard input ("1" is Escape), printing "typed CODE" after each, until the input
closes. With --scale S it first gives mutter's one monitor the scale nearest to S that its mode
offers.

    python3 mutterinput.py [--scale S] <commands"""
import sys

from gi.repository import Gio, GLib

DEST = "org.gnome.Mutter.RemoteDesktop"


def call(bus, path, interface, method, args=None):
    return bus.call_sync(DEST, path, interface, method, args, None, Gio.DBusCallFlags.NONE, 5000, None)


def set_scale(bus, scale):
    config = "org.gnome.Mutter.DisplayConfig"
    serial, monitors, _, _ = call_config(bus, "GetCurrentState").unpack()
    (connector, _, _, _), modes, _ = monitors[0]
    mode = next(m for m in modes if m[6].get("is-current"))
    # The mode's own scale nearest to the one asked for (1.5 is 1.5037... at 2560 x 2048).
    scale = min(mode[5], key=lambda s: abs(s - scale))
    logical = [(0, 0, scale, 0, True, [(connector, mode[0], {})])]
    args = GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, 1, logical, {}))
    bus.call_sync(config, "/org/gnome/Mutter/DisplayConfig", config, "ApplyMonitorsConfig", args,
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def call_config(bus, method):
    config = "org.gnome.Mutter.DisplayConfig"
    return bus.call_sync(config, "/org/gnome/Mutter/DisplayConfig", config, method, None, None,
                         Gio.DBusCallFlags.NONE, 5000, None)


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    if len(sys.argv) == 3 and sys.argv[1] == "--scale":
        set_scale(bus, float(sys.argv[2]))
    session = call(bus, "/org/gnome/Mutter/RemoteDesktop", DEST, "CreateSession").unpack()[0]
    call(bus, session, DEST + ".Session", "Start")
    # The first key after the start may be lost: a modifier first, pressed and released.
    key(bus, session, 42)
    print("ready", flush=True)
    for line in sys.stdin:
        code = int(line.split()[0])
        key(bus, session, code)
        print(f"typed {code}", flush=True)
    call(bus, session, DEST + ".Session", "Stop")
    return 0


def key(bus, session, code):
    for pressed in (True, False):
        call(bus, session, DEST + ".Session", "NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, pressed)))


if __name__ == "__main__":
    sys.exit(main())
