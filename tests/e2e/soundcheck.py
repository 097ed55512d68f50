# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Judges what sound.sh saw and heard of one game: the pad lights sampled from the screen
(xprobe.py pads), the recording of the sink (pitch.py) and the moments of the clicks.

    python3 soundcheck.py EVENTS PADS.log SOUND.raw

EVENTS holds lines "NAME EPOCH-SECONDS [PAD]": start1 (Start clicked), wrong (a pad other
than the computer's clicked; PAD is its letter), start2 (Start clicked again), power (Power
released during the second intro) and exit (the program had ended). Prints what it found and
exits 1 with every failed expectation listed."""
import sys

import numpy as np

import pitch
import xprobe

NOTE_OF = {"R": 36, "G": 40, "B": 43, "Y": 48, "RBGY": 26}
NAME_OF = {"R": "red", "G": "green", "B": "blue", "Y": "yellow", "RBGY": "all four"}
INTRO = ["R", "B", "Y", "G", "R", "B", "Y", "G", "RBGY"]
TOLERANCE = 0.03   # of the pitch
# Where the program's stream ran dry while the pitch was measured, the waveform's time is
# not known across the dropout, and the pitch only within a semitone: still far from the
# game's other notes, which lie three semitones apart or more.
TOLERANCE_DROPOUTS = 0.06

failures = []
notices = []


def expect(ok, what):
    if not ok:
        failures.append(what)
    return ok


def matches(note, want):
    """A heard note has the wanted note number's pitch, within the tolerance."""
    tolerance = TOLERANCE_DROPOUTS if note["dropouts"] else TOLERANCE
    return (want is not None and note["hz"] is not None
            and abs(note["hz"] / pitch.midi_hz(want) - 1) <= tolerance)


def names(events):
    return [NAME_OF.get(s, s) for _, _, s in events]


def read_events(path):
    ev = {}
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 2:
                ev[parts[0]] = (float(parts[1]), parts[2] if len(parts) > 2 else None)
    return ev


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    ev = read_events(argv[1])
    for name in ("start1", "wrong", "start2", "power", "exit"):
        if name not in ev:
            sys.exit("soundcheck: no '%s' in %s" % (name, argv[1]))
    t_start1, t_wrong, t_start2, t_power, t_exit = (
        ev[n][0] for n in ("start1", "wrong", "start2", "power", "exit"))
    wrong_pad = ev["wrong"][1]

    lit = xprobe.lit_events(xprobe.read_log(argv[2]))
    game1 = [e for e in lit if t_start1 <= e[0] < t_start2]
    game2 = [e for e in lit if e[0] >= t_start2]
    print("lights, first game: " + ", ".join(names(game1)))
    print("lights, second game: " + ", ".join(names(game2)))

    # --- the lights of the first game ---------------------------------------------------
    expect([s for _, _, s in game1[:9]] == INTRO,
           "the intro should light %s; the screen showed %s"
           % (", ".join(names([(0, 0, s) for s in INTRO])), ", ".join(names(game1[:9])) or "nothing"))
    computer = game1[9][2] if len(game1) > 9 else None
    expect(computer in ("R", "G", "B", "Y"),
           "after the intro one pad should light for the computer's first note; saw %s"
           % (NAME_OF.get(computer, computer) if computer else "nothing"))
    if len(game1) > 9:
        gap = game1[9][0] - game1[8][1]
        lasted = game1[9][1] - game1[9][0]
        print("computer's first note: %s, lit %.0f ms after the intro's last light went out, for %.0f ms"
              % (NAME_OF.get(computer, computer), gap * 1000, lasted * 1000))
        expect(0.8 <= gap <= 2.5,
               "the computer's first note should light about 1 s after the intro's last one "
               "(0.8 to 2.5 s allowed); it came after %.2f s" % gap)
        expect(0.12 <= lasted <= 0.6,
               "the computer's note should light for about 200 ms; it lit for %.0f ms" % (lasted * 1000))
    expect(wrong_pad is not None and wrong_pad != computer,
           "the test should have pressed a pad other than the computer's (%s), pressed %s"
           % (computer, wrong_pad))
    after = [e for e in game1 if e[0] >= t_wrong]
    expected_after = [wrong_pad, "RBGY", "RBGY", "RBGY"]
    expect([s for _, _, s in after] == expected_after,
           "a wrong press on %s should light that pad, then all four pads three times; "
           "the screen showed %s" % (NAME_OF.get(wrong_pad), ", ".join(names(after)) or "nothing"))
    if len(after) == 4:
        for k in (1, 2, 3):
            lasted = after[k][1] - after[k][0]
            expect(0.15 <= lasted <= 0.7,
                   "each light of the lose show should last about 250 ms; light %d lasted %.0f ms"
                   % (k, lasted * 1000))

    # --- the lights of the second game, cut short by Power -------------------------------
    seen2 = [s for _, _, s in game2]
    expect(1 <= len(seen2) <= 8 and seen2 == INTRO[: len(seen2)],
           "the second intro should have begun as the first and stopped at Power, before its "
           "all-pads step; the screen showed %s" % (", ".join(names(game2)) or "nothing"))
    late = [e for e in game2 if e[0] > t_power + 0.25]
    expect(not late, "after Power no pad may light; %s lit %.0f ms after the click"
           % (", ".join(names(late)), (late[0][0] - t_power) * 1000) if late else "")

    # --- the sound ------------------------------------------------------------------------
    x = pitch.load(argv[3])
    drops = pitch.dropouts(x)
    print("the program's sound ran dry %d times, %.0f ms in all" % (len(drops), sum(ms for _, ms in drops)))
    if len(drops) > 20:
        notices.append("the program's sound ran dry %d times (%.0f ms in all): the machine was too "
                       "busy to feed it, which can also garble the notes heard"
                       % (len(drops), sum(ms for _, ms in drops)))
    found = pitch.notes(x)
    for n in found:
        print("heard " + pitch.describe(n))
    expected1 = INTRO + [computer, wrong_pad, "RBGY", "RBGY", "RBGY"]

    # Where the recording's time stands against the clock: the intro's notes start as their
    # pads light.
    offset = None
    if len(found) >= 9 and len(game1) >= 9:
        diffs = sorted(found[k]["onset"] - game1[k][0] for k in range(9))
        offset = diffs[4]
        print("the intro's note onsets lie %.0f to %+.0f ms around their lights' median offset "
              "(the recording's own start is not known)"
              % ((diffs[0] - offset) * 1000, (diffs[-1] - offset) * 1000))
    if offset is None:
        failures.append("too few notes heard or lights seen to line the recording up with the screen: "
                        "%d notes heard" % len(found))
        return report()
    rec_start2 = t_start2 + offset
    heard1 = [n for n in found if n["onset"] < rec_start2]
    heard2 = [n for n in found if n["onset"] >= rec_start2]

    def label(n):
        return "?" if n["midi"] is None else str(n["midi"])

    want1 = [NOTE_OF.get(s) for s in expected1]
    expect(len(heard1) == len(want1) and all(matches(n, w) for n, w in zip(heard1, want1)),
        "the first game should sound notes %s (intro, computer's note, the wrong pad's note, "
        "lose show) each within 3 %% (6 %% where the sound dropped out); heard %s"
        % (" ".join(str(w) for w in want1 if w is not None), " ".join(label(n) for n in heard1) or "nothing"))
    for n, w in zip(heard1, want1):
        if n["hz"] is not None and w is not None:
            print("  note %2d: heard %7.2f Hz, %+5.1f %%%s" % (
                w, n["hz"], (n["hz"] / pitch.midi_hz(w) - 1) * 100,
                "  (%d dropouts: within 6 %% will do)" % n["dropouts"] if n["dropouts"] else ""))
    if len(heard1) == len(want1):
        gap = heard1[9]["onset"] - heard1[8]["onset"]
        expect(1.0 <= gap <= 2.7,
               "the computer's first note should start about 1.2 s after the intro's D1 starts "
               "(200 ms note, then 1 s); it started %.2f s after" % gap)
        gap = heard1[11]["onset"] - heard1[10]["onset"]
        expect(0.2 <= gap <= 0.9,
               "the lose show should start about 300 ms after the wrong pad's note starts; "
               "it started %.0f ms after" % (gap * 1000))
        for k in (12, 13):
            gap = heard1[k]["onset"] - heard1[k - 1]["onset"]
            expect(0.35 <= gap <= 1.0,
                   "the lose show's notes should start about 450 ms apart; two started %.0f ms apart"
                   % (gap * 1000))

    want2 = [NOTE_OF[s] for s in INTRO[: len(heard2)]]
    rec_power = t_power + offset
    # The note sounding at Power is cut short, maybe too short to have a pitch, or to have one
    # measured on two periods of the lowest pitch (75 ms) past the fading note before it.
    cut = (heard2 and heard2[-1]["onset"] > rec_power - 0.25
           and (heard2[-1]["hz"] is None or heard2[-1]["measured"] < 0.075))
    whole2 = heard2[:-1] if cut else heard2
    expect(1 <= len(heard2) <= 8 and all(matches(n, w) for n, w in zip(whole2, want2)),
        "the second intro should sound its first notes (%s ...) and stop at Power before its "
        "D1; heard %s" % (" ".join(str(w) for w in [36, 43, 48, 40]),
                          " ".join(label(n) for n in heard2) or "nothing"))
    late = [n for n in heard2 if n["onset"] > rec_power + 0.25]
    expect(not late, "no note may start after Power; one started %.0f ms after the click"
           % ((late[0]["onset"] - rec_power) * 1000) if late else "")

    # After Power the sound must die away at once and stay silent past the program's end.
    top = max(pitch.level_db(x, n["onset"] + 0.05) for n in found)
    t = rec_power
    last_loud = None
    end = len(x) / pitch.RATE - 0.01
    while t < end:
        if pitch.level_db(x, t) > top - 40.0:
            last_loud = t
        t += 0.005
    died = 0.0 if last_loud is None else last_loud - rec_power
    print("after Power the sound fell 40 dB under the notes' level within %.0f ms; "
          "the recording goes on %.2f s past the program's end"
          % (died * 1000, end - (t_exit + offset)))
    expect(died <= 0.8, "after Power the sound should stop (40 dB down) within 0.8 s; it sounded "
           "for %.2f s" % died)
    expect(end - (t_exit + offset) >= 0.5,
           "the recording should go on at least 0.5 s past the program's end to show the silence")
    return report()


def report():
    if failures:
        for f in failures:
            print("FAIL: " + f, file=sys.stderr)
        for n in notices:
            print("note: " + n, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
