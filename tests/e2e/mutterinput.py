# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A keyboard for a headless mutter, through its RemoteDesktop D-Bus interface on the session
bus. mutter ends a remote-desktop session when the client that made it leaves the bus, so this
stays: it prints "ready" once its keyboard exists, then types the evdev key code of each line
read from standard input ("1" is Escape; "29+16", Ctrl+Q, holds each code down until the last
is typed), printing "typed CODE" after each, until the input
closes. With --cast a line may also move the pointer ("move X Y", in the monitor's pixels) or
press or release its left button ("down", "up"), printing "typed move", "typed down", "typed up". With --scale S it first gives mutter's one monitor the scale nearest to S that its mode
offers. With --cast it also records that monitor through mutter's ScreenCast (PipeWire must run
on the same bus and runtime folder before mutter starts) and prints "ready NODE", NODE being the
PipeWire node of the stream, from which a screenshot can be taken:

    gst-launch-1.0 -q pipewiresrc path=NODE num-buffers=1 ! videoconvert ! pngenc ! filesink location=F

    python3 mutterinput.py [--scale S] [--cast] <commands"""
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


def record_monitor(bus, session):
    """A ScreenCast session joined to the remote-desktop session, recording the one monitor;
    returns the stream's object path. The stream's node is announced once the session starts."""
    cast = "org.gnome.Mutter.ScreenCast"
    session_id = bus.call_sync(DEST, session, "org.freedesktop.DBus.Properties", "Get",
                               GLib.Variant("(ss)", (DEST + ".Session", "SessionId")), None,
                               Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    options = {"remote-desktop-session-id": GLib.Variant("s", session_id)}
    cast_session = bus.call_sync(cast, "/org/gnome/Mutter/ScreenCast", cast, "CreateSession",
                                 GLib.Variant("(a{sv})", (options,)), None, Gio.DBusCallFlags.NONE,
                                 5000, None).unpack()[0]
    connector = call_config(bus, "GetCurrentState").unpack()[1][0][0][0]
    return bus.call_sync(cast, cast_session, cast + ".Session", "RecordMonitor",
                         GLib.Variant("(sa{sv})", (connector, {})), None, Gio.DBusCallFlags.NONE,
                         5000, None).unpack()[0]


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    args = sys.argv[1:]
    if len(args) >= 2 and args[0] == "--scale":
        set_scale(bus, float(args[1]))
        args = args[2:]
    cast = args == ["--cast"]
    session = call(bus, "/org/gnome/Mutter/RemoteDesktop", DEST, "CreateSession").unpack()[0]
    nodes = []
    stream_path = []
    if cast:
        stream = record_monitor(bus, session)
        stream_path.append(stream)
        bus.signal_subscribe("org.gnome.Mutter.ScreenCast", "org.gnome.Mutter.ScreenCast.Stream",
                             "PipeWireStreamAdded", stream, None, Gio.DBusSignalFlags.NONE,
                             lambda *signal: nodes.append(signal[5].unpack()[0]))
    call(bus, session, DEST + ".Session", "Start")
    timed_out = []
    GLib.timeout_add(10000, lambda: timed_out.append(True))  # wakes the wait below
    while cast and not nodes and not timed_out:
        GLib.MainContext.default().iteration(True)
    if cast and not nodes:
        print("mutter announced no PipeWire stream", flush=True)
        return 1
    # The first key after the start may be lost: a modifier first, pressed and released.
    key(bus, session, 42)
    print("ready" + "".join(f" {node}" for node in nodes), flush=True)
    stream = stream_path[0] if cast else None
    for line in sys.stdin:
        words = line.split()
        if words[0] == "move" and stream:
            call(bus, session, DEST + ".Session", "NotifyPointerMotionAbsolute",
                 GLib.Variant("(sdd)", (stream, float(words[1]), float(words[2]))))
        elif words[0] in ("down", "up"):
            call(bus, session, DEST + ".Session", "NotifyPointerButton", GLib.Variant("(ib)", (272, words[0] == "down")))
        else:
            chord(bus, session, [int(code) for code in words[0].split("+")])
        print(f"typed {words[0]}", flush=True)
    call(bus, session, DEST + ".Session", "Stop")
    return 0


def key(bus, session, code):
    chord(bus, session, [code])


def chord(bus, session, codes):
    def notify(code, pressed):
        call(bus, session, DEST + ".Session", "NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, pressed)))

    for code in codes:
        notify(code, True)
    for code in reversed(codes):
        notify(code, False)


if __name__ == "__main__":
    sys.exit(main())
