# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screenshot of an area of KWin's screen in device pixels, through org.kde.KWin.ScreenShot2
(KWin writes the image into a pipe), saved as a PPM picture:

    python3 kwinshot.py X Y W H OUT.ppm     X Y W H in logical pixels

KWin must allow it (KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1)."""
import os
import sys
import threading

from gi.repository import Gio, GLib


def main():
    x, y, w, h = (int(v) for v in sys.argv[1:5])
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    read_end, write_end = os.pipe()
    fds = Gio.UnixFDList.new()
    index = fds.append(write_end)
    os.close(write_end)
    data = bytearray()

    def drain():
        with os.fdopen(read_end, "rb") as pipe:
            data.extend(pipe.read())

    reader = threading.Thread(target=drain)
    reader.start()
    options = {"native-resolution": GLib.Variant("b", True)}
    args = GLib.Variant("(iiuua{sv}h)", (x, y, w, h, options, index))
    result, _ = bus.call_with_unix_fd_list_sync(
        "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureArea", args,
        GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE, 10000, fds, None)
    for fd in fds.steal_fds():  # KWin has its own copy of the write end now
        os.close(fd)
    reader.join(10)
    meta = result.unpack()[0]
    width, height, stride = meta["width"], meta["height"], meta["stride"]
    # QImage's 32-bit formats: blue, green, red, alpha in memory on a little-endian machine.
    rows = bytearray()
    for row in range(height):
        line = data[row * stride:row * stride + width * 4]
        for i in range(0, len(line), 4):
            rows += bytes((line[i + 2], line[i + 1], line[i]))
    with open(sys.argv[5], "wb") as out:
        out.write(b"P6 %d %d 255\n" % (width, height))
        out.write(rows)
    return 0


if __name__ == "__main__":
    sys.exit(main())
