# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Small X11 probes for the end-to-end tests, over libX11 with ctypes (no extra packages).

    python3 xprobe.py pads WIN              print "time red blue green yellow" about every 9 ms:
                                            the brightness of each pad's face in the board
                                            window WIN (all -1 once the window is gone)
    python3 xprobe.py lit LOG               the pad lights seen in such a log, one per line:
                                            "on off pads", pads a string of R B G Y
    python3 xprobe.py witness X Y W H       an unmanaged window at the bottom of the stack; it
                                            prints "ready", then "press X Y" (root coordinates)
                                            for every button press it receives
    python3 xprobe.py maps                  prints "ready", then "map WIN" whenever a window is
                                            mapped at the top level
    python3 xprobe.py close WIN             asks the window manager to close WIN, as its close
                                            button would (_NET_CLOSE_WINDOW)
    python3 xprobe.py shape WIN [X,Y ...]   the window's bounding shape: "area N" (pixels in
                                            it), "rects N", then "X,Y in" or "X,Y out" for each
                                            point given (window coordinates)
    python3 xprobe.py cursor                the pointer's current shape: "W H XHOT YHOT" in
                                            screen pixels (XFixes)
    python3 xprobe.py servertime            the X server's time now, in ms
    python3 xprobe.py owner NAME            the window that owns the selection NAME, 0 if none
                                            (the atom NAME is made if it did not exist)
    python3 xprobe.py keysym CODE           the name of the symbol the current layout gives
                                            keycode CODE, unshifted ("a", "apostrophe")
    python3 xprobe.py key CODE              presses and releases keycode CODE (XTest), whatever
                                            symbol the layout gives it
"""
import ctypes
import ctypes.util
import sys
import time

# Centre of each pad's face, in board pixels, and half the side of the square sampled there.
PADS = (("R", 100, 100), ("B", 270, 100), ("G", 100, 270), ("Y", 270, 270))
HALF = 6


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


class XSetWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("background_pixmap", ctypes.c_ulong), ("background_pixel", ctypes.c_ulong),
        ("border_pixmap", ctypes.c_ulong), ("border_pixel", ctypes.c_ulong),
        ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
        ("event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("cursor", ctypes.c_ulong),
    ]


class XButtonEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
        ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int),
        ("y", ctypes.c_int), ("x_root", ctypes.c_int), ("y_root", ctypes.c_int),
        ("state", ctypes.c_uint), ("button", ctypes.c_uint),
    ]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xbutton", XButtonEvent), ("pad", ctypes.c_long * 24)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def xlib():
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
    x.XCreateWindow.restype = ctypes.c_ulong
    x.XCreateWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_void_p, ctypes.c_ulong,
                                ctypes.POINTER(XSetWindowAttributes)]
    for name in ("XMapWindow", "XLowerWindow"):
        getattr(x, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XSetErrorHandler.argtypes = [ERROR_HANDLER]
    return x


def open_display(x):
    dpy = x.XOpenDisplay(None)
    if not dpy:
        sys.exit("xprobe: cannot open the display")
    return dpy


def face_brightness(x, dpy, win):
    """For each pad, the mean over a small square of its face of the brightest channel of each
    pixel; all -1 if the window cannot be read (it is gone). The four faces come from one
    image, taken by the server between two of the game's requests: a sample never mixes the
    board before and after a repaint, however long the sampler waits between requests."""
    import numpy as np   # here only: the other commands start faster without it

    left = min(px for _, px, _ in PADS) - HALF
    top = min(py for _, _, py in PADS) - HALF
    width = max(px for _, px, _ in PADS) + HALF - left
    height = max(py for _, _, py in PADS) + HALF - top
    img = x.XGetImage(dpy, win, left, top, width, height, 0xFFFFFFFF, 2)  # ZPixmap
    if not img:
        return [-1.0] * len(PADS)
    im = img.contents
    raw = np.frombuffer(ctypes.string_at(im.data, im.bytes_per_line * im.height), dtype=np.uint8)
    step = im.bits_per_pixel // 8
    px = raw.reshape(im.height, im.bytes_per_line)[:, : im.width * step]
    px = px.reshape(im.height, im.width, step).astype(np.uint32)
    value = np.zeros((im.height, im.width), dtype=np.uint32)
    order = range(step) if im.byte_order == 0 else range(step - 1, -1, -1)   # LSBFirst or not
    for shift, k in enumerate(order):
        value |= px[:, :, k] << (8 * shift)
    masks = (im.red_mask, im.green_mask, im.blue_mask)
    x.XDestroyImage(img)
    channels = [(value & m) >> ((m & -m).bit_length() - 1) for m in masks]
    bright = np.maximum(np.maximum(channels[0], channels[1]), channels[2])
    return [float(bright[py - HALF - top:py + HALF - top, px - HALF - left:px + HALF - left].mean())
            for _, px, py in PADS]


def ignore_error(_dpy, _event):
    return 0


def pads(win):
    x = xlib()
    dpy = open_display(x)
    handler = ERROR_HANDLER(ignore_error)
    x.XSetErrorHandler(handler)
    out = sys.stdout
    while True:
        t = time.time()
        vals = face_brightness(x, dpy, win)
        out.write("%.4f %s\n" % (t, " ".join("%.1f" % v for v in vals)))
        out.flush()
        time.sleep(0.008)


def read_log(path):
    rows = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 5:
                try:
                    rows.append([float(v) for v in parts])
                except ValueError:
                    pass
    return rows


def lit_events(rows, min_len=0.06):
    """The stretches in which a set of pads is lit: [(on, off, "RB..")], dark stretches left
    out. A pad counts as lit above the midpoint between its level in the first samples (the
    board at rest, all pads dark) and the brightest it has been; a pad never more than 40
    levels brighter than at rest was never lit. Stretches shorter than `min_len` are the
    moments in which the pads are repainted one after another, and go to their neighbours; so
    does a state seen in one sample only that is such a moment, a mixture of the states before
    and after it (it holds the pads both hold, and no pad neither holds), however long the wait
    for the next sample: a busy machine can hold the sampler for tens of milliseconds just
    after it caught one. A state seen once that is no mixture (the dark between two lights) is
    kept."""
    rows = [r for r in rows if min(r[1:]) >= 0]   # while the window exists
    if len(rows) < 5:
        return []
    rest = [sorted(r[k] for r in rows[:10])[len(rows[:10]) // 2] for k in range(1, 5)]
    top = [max(r[k] for r in rows) for k in range(1, 5)]
    thr = [(a + b) / 2.0 if b - a > 40.0 else None for a, b in zip(rest, top)]
    states = []
    for r in rows:
        s = "".join(name for (name, _, _), v, th in zip(PADS, r[1:], thr)
                    if th is not None and v > th)
        if states and states[-1][2] == s:
            states[-1][1] = r[0]
            states[-1][3] += 1
        else:
            states.append([r[0], r[0], s, 1])   # on, off, pads, samples
    # Each stretch lasts until the next one begins.
    for k in range(len(states) - 1):
        states[k][1] = states[k + 1][0]
    merged = []
    def between(k):
        if states[k][3] != 1 or k == 0 or k + 1 == len(states):
            return False
        before, now, after = (set(states[j][2]) for j in (k - 1, k, k + 1))
        return before & after <= now <= before | after
    moments = {k for k in range(len(states)) if between(k)}
    for k, st in enumerate(states):
        if merged and (st[1] - st[0] < min_len or k in moments):
            continue
        if merged and merged[-1][2] == st[2]:
            merged[-1][1] = st[1]
            merged[-1][3] += st[3]
        else:
            merged.append(list(st))
    return [(a, b, s) for a, b, s, _ in merged if s]


def witness(wx, wy, w, h):
    x = xlib()
    dpy = open_display(x)
    root = x.XDefaultRootWindow(dpy)
    attrs = XSetWindowAttributes()
    attrs.background_pixel = 0x3366CC
    attrs.override_redirect = 1
    attrs.event_mask = 1 << 2     # ButtonPressMask
    mask = (1 << 1) | (1 << 9) | (1 << 11)   # CWBackPixel | CWOverrideRedirect | CWEventMask
    win = x.XCreateWindow(dpy, root, wx, wy, w, h, 0, 0, 1, None, mask, ctypes.byref(attrs))
    x.XMapWindow(dpy, win)
    x.XLowerWindow(dpy, win)
    x.XSync(dpy, 0)
    print("ready", flush=True)
    ev = XEvent()
    while True:
        x.XNextEvent(dpy, ctypes.byref(ev))
        if ev.type == 4:   # ButtonPress
            print("press %d %d" % (ev.xbutton.x_root, ev.xbutton.y_root), flush=True)


def maps():
    x = xlib()
    dpy = open_display(x)
    root = x.XDefaultRootWindow(dpy)
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XSelectInput(dpy, root, 1 << 19)   # SubstructureNotifyMask
    x.XSync(dpy, 0)
    print("ready", flush=True)
    ev = XEvent()
    while True:
        x.XNextEvent(dpy, ctypes.byref(ev))
        if ev.type == 19:   # MapNotify: event, window follow the common header
            print("map 0x%x" % ev.pad[5], flush=True)


def close(win):
    x = xlib()
    dpy = open_display(x)
    root = x.XDefaultRootWindow(dpy)
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(XClientMessageEvent)]
    ev = XClientMessageEvent()
    ev.type = 33   # ClientMessage
    ev.window = win
    ev.message_type = x.XInternAtom(dpy, b"_NET_CLOSE_WINDOW", 0)
    ev.format = 32
    ev.data[0] = 0   # time: now
    ev.data[1] = 2   # from a pager or taskbar, as the user's own request
    mask = (1 << 20) | (1 << 19)   # SubstructureRedirectMask | SubstructureNotifyMask
    x.XSendEvent(dpy, root, 0, mask, ctypes.byref(ev))
    x.XSync(dpy, 0)


def shape(win, points):
    x = xlib()
    ext = ctypes.CDLL(ctypes.util.find_library("Xext") or "libXext.so.6")
    ext.XShapeGetRectangles.restype = ctypes.POINTER(XRectangle)
    ext.XShapeGetRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.POINTER(ctypes.c_int),
                                        ctypes.POINTER(ctypes.c_int)]
    dpy = open_display(x)
    count, ordering = ctypes.c_int(0), ctypes.c_int(0)
    rects = ext.XShapeGetRectangles(dpy, win, 0, ctypes.byref(count), ctypes.byref(ordering))
    boxes = [(rects[i].x, rects[i].y, rects[i].width, rects[i].height) for i in range(count.value)]
    # The rectangles of a shape do not overlap (XShape keeps regions as disjoint bands).
    print("area %d" % sum(w * h for _, _, w, h in boxes))
    print("rects %d" % len(boxes))
    for p in points:
        px, py = (int(v) for v in p.split(","))
        inside = any(bx <= px < bx + w and by <= py < by + h for bx, by, w, h in boxes)
        print("%d,%d %s" % (px, py, "in" if inside else "out"))


class XFixesCursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def cursor():
    x = xlib()
    fixes = ctypes.CDLL(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
    fixes.XFixesGetCursorImage.restype = ctypes.POINTER(XFixesCursorImage)
    fixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    image = fixes.XFixesGetCursorImage(open_display(x)).contents
    print("%d %d %d %d" % (image.width, image.height, image.xhot, image.yhot))


def servertime():
    """The X server's time now (a launcher's time stamp for a startup id): the time of a
    property change on a window of our own."""
    x = xlib()
    dpy = open_display(x)
    root = x.XDefaultRootWindow(dpy)
    attrs = XSetWindowAttributes()
    attrs.event_mask = 1 << 22    # PropertyChangeMask
    win = x.XCreateWindow(dpy, root, -1, -1, 1, 1, 0, 0, 2, None, 1 << 11, ctypes.byref(attrs))
    x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                  ctypes.c_int, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    x.XChangeProperty(dpy, win, 39, 31, 8, 2, b"", 0)   # WM_NAME, STRING, append nothing
    ev = XEvent()
    while True:
        x.XNextEvent(dpy, ctypes.byref(ev))
        if ev.type == 28:   # PropertyNotify: window, atom, time follow the common header
            print(ev.pad[6] & 0xFFFFFFFF)
            return


def owner(name):
    x = xlib()
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XGetSelectionOwner.restype = ctypes.c_ulong
    x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    dpy = open_display(x)
    print(x.XGetSelectionOwner(dpy, x.XInternAtom(dpy, name.encode(), 0)))


def keysym(code):
    x = xlib()
    x.XkbKeycodeToKeysym.restype = ctypes.c_ulong
    x.XkbKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.c_int]
    x.XKeysymToString.restype = ctypes.c_char_p
    x.XKeysymToString.argtypes = [ctypes.c_ulong]
    name = x.XKeysymToString(x.XkbKeycodeToKeysym(open_display(x), code, 0, 0))
    print(name.decode() if name else "none")


def key(code):
    x = xlib()
    tst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
    tst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    dpy = open_display(x)
    tst.XTestFakeKeyEvent(dpy, code, 1, 0)
    x.XSync(dpy, 0)
    time.sleep(0.03)
    tst.XTestFakeKeyEvent(dpy, code, 0, 0)
    x.XSync(dpy, 0)


def main(argv):
    if len(argv) == 3 and argv[1] == "pads":
        pads(int(argv[2], 0))
    elif len(argv) == 3 and argv[1] == "lit":
        for on, off, s in lit_events(read_log(argv[2])):
            print("%.4f %.4f %s" % (on, off, s))
    elif len(argv) == 2 and argv[1] == "maps":
        maps()
    elif len(argv) == 3 and argv[1] == "close":
        close(int(argv[2], 0))
    elif len(argv) >= 3 and argv[1] == "shape":
        shape(int(argv[2], 0), argv[3:])
    elif len(argv) == 2 and argv[1] == "cursor":
        cursor()
    elif len(argv) == 2 and argv[1] == "servertime":
        servertime()
    elif len(argv) == 3 and argv[1] == "owner":
        owner(argv[2])
    elif len(argv) == 3 and argv[1] == "keysym":
        keysym(int(argv[2]))
    elif len(argv) == 3 and argv[1] == "key":
        key(int(argv[2]))
    elif len(argv) == 6 and argv[1] == "witness":
        witness(*(int(v) for v in argv[2:]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
