# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sends commands to the weston input module (tests/weston/westoninput.cpp) on the socket
named by $TAVIX_WESTON_CONTROL, one argument a command, and prints what it answers:

    python3 westonctl.py windows                      "window PID X Y W H" per top-level window
    python3 westonctl.py "pointer 300 200" "button left press"

Exits 1 when weston refuses a command, 2 when it cannot be reached."""
import os
import socket
import sys


def main():
    try:
        connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        connection.connect(os.environ["TAVIX_WESTON_CONTROL"])
    except (KeyError, OSError) as e:
        print(f"westonctl: cannot reach weston's input module: {e}", file=sys.stderr)
        return 2
    stream = connection.makefile("rw")
    for command in sys.argv[1:]:
        stream.write(command + "\n")
        stream.flush()
        while True:
            line = stream.readline()
            if not line:
                print("westonctl: weston closed the connection", file=sys.stderr)
                return 2
            if line == "ok\n":
                break
            if line.startswith("error"):
                print(f"westonctl: {command}: {line.strip()}", file=sys.stderr)
                return 1
            sys.stdout.write(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
