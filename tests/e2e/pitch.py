# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Notes in a recording of the game's sound: where each one starts and what pitch it has.

The recording is raw signed 16-bit little-endian mono at 44100 Hz (what `parec --raw` writes).
The intro's notes follow one another without a gap, so notes are not cut at silences: a pitch
track (normalized autocorrelation every 5 ms) is cut where the pitch changes, or where the same
pitch is struck again. Each note's pitch is then measured on its later part. Autocorrelation,
and not the strongest spectral peak, which for a low piano note is often the second harmonic;
the D1 of the all-pads step has a weak fundamental.

When the program's stream runs dry (on a busy machine), the sound server plays a few
milliseconds of silence. Such dropouts are found (runs of exact zeros inside sound) and left
out of the sums, so that they neither lower a level nor break a note's pitch track. What the
stream would have played meanwhile is sometimes dropped and sometimes played late, so many
dropouts still bend the pitch a little.

    python3 pitch.py notes sound.raw     # one line per note: onset, end, Hz, nearest MIDI note
    python3 pitch.py quiet sound.raw 0.3 # status 0 when the last 0.3 s lie under -55 dBFS
"""
import math
import sys

import numpy as np

RATE = 44100
# Pitch search range. The lower end stays above C1 (32.7 Hz): two neighbouring notes of the
# intro sound together while one fades and the next starts, and several such pairs (C2 with
# G2, G2 with C3) share the period of C1, which must not be taken for a pitch.
FMIN, FMAX = 34.0, 200.0
LAG_MIN, LAG_MAX = int(RATE / FMAX), int(RATE / FMIN) + 1

STEP = 220            # 5 ms between frames of the pitch track
TRACK_WIN = 3087      # 70 ms: two periods of the lowest pitch searched, and some room
LEVEL_WIN = 441       # 10 ms for the sound level at a frame
VOICED_RANGE = 40.0   # dB under the loudest frame that still counts as sounding


def load(path):
    data = np.fromfile(path, dtype="<i2")
    return data.astype(np.float64) / 32768.0


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def hz_midi(hz):
    return 69.0 + 12.0 * math.log2(hz / 440.0)


def dropouts(x):
    """Where the stream ran dry while it sounded: runs of exact zeros from 6 samples to 50 ms
    long, with sound (above -50 dBFS) just before them. A list of (time s, length ms)."""
    zero = np.concatenate([[False], x == 0.0, [False]])
    edges = np.flatnonzero(zero[1:] != zero[:-1])
    out = []
    for a, b in zip(edges[0::2], edges[1::2]):
        if 6 <= b - a <= RATE // 20 and a >= LEVEL_WIN:
            before = x[a - LEVEL_WIN : a]
            if math.sqrt(float(np.mean(before * before))) > 10 ** (-50 / 20.0):
                out.append((a / RATE, (b - a) * 1000.0 / RATE))
    return out


def valid_samples(x):
    """True for every sample that is the program's sound, False inside dropouts."""
    ok = np.ones(len(x), dtype=bool)
    for t, ms in dropouts(x):
        a = int(round(t * RATE))
        ok[a : a + int(round(ms * RATE / 1000.0))] = False
    return ok


def _xcorr(a, b, size, lags):
    """sum_t a[t] * b[t + lag] for lag = 0 .. lags - 1."""
    fa, fb = np.fft.rfft(a, size), np.fft.rfft(b, size)
    return np.fft.irfft(np.conj(fa) * fb, size)[:lags]


def _nccf_f0(seg, ok):
    """Fundamental by normalized autocorrelation over the valid samples: the first peak within
    the range that comes close to the best one (multiples of the period score about as high
    as the period itself). A pair of samples counts only when both are valid."""
    n = len(seg)
    if n < 2 * LAG_MAX or np.count_nonzero(ok) < n // 2:
        return None
    seg = np.where(ok, seg - seg[ok].mean(), 0.0)
    if not np.any(seg):
        return None
    size = 1 << (2 * n - 1).bit_length()
    lags = LAG_MAX + 2
    m = ok.astype(np.float64)
    r = _xcorr(seg, seg, size, lags)
    e_head = _xcorr(seg * seg, m, size, lags)   # energy of the earlier samples of valid pairs
    e_tail = _xcorr(m, seg * seg, size, lags)   # and of the later ones
    nccf = r / np.sqrt(np.maximum(e_head * e_tail, 1e-18))
    best = nccf[LAG_MIN : LAG_MAX + 1].max()
    if best < 0.5:
        return None
    for i in range(LAG_MIN, LAG_MAX + 1):
        if nccf[i] >= nccf[i - 1] and nccf[i] >= nccf[i + 1] and nccf[i] >= 0.9 * best:
            # Half the period of a note whose fundamental is weak (note 26's) can pass the test
            # above at about 0.9 while the period itself scores 0.98 or more: of a peak and the
            # peak at twice its lag, the clearly better one is the period.
            j0, j1 = 2 * i - 3, min(2 * i + 3, LAG_MAX)
            if j0 < j1:
                j = j0 + int(np.argmax(nccf[j0 : j1 + 1]))
                if nccf[j] > nccf[i] + 0.05 and nccf[j] >= nccf[j - 1] and nccf[j] >= nccf[j + 1]:
                    i = j
            if _period_doubled(seg, ok, i):
                i = 2 * i
                i = max(range(i - 3, min(i + 3, LAG_MAX) + 1), key=lambda k: nccf[k])
            a, b, c = nccf[i - 1], nccf[i], nccf[i + 1]
            den = a - 2 * b + c
            return RATE / (i + (0.5 * (a - c) / den if den != 0 else 0.0))
    return None


def _period_doubled(seg, ok, lag):
    """True when a stretch that repeats after `lag` samples is really a note of twice that
    period whose odd harmonics the autocorrelation passed over (note 26's fundamental is weak,
    and on a busy machine dropouts can lower the peak at its period under the test above).
    x[n] - x[n - lag] cancels every harmonic of the shorter period; of a note of the longer one,
    the odd harmonics stay, a good part of the sound, and what stays repeats after 2 * lag. Of a
    note of the shorter period only noise and the fading note before stay: little, and not
    periodic."""
    double = 2 * lag
    n = len(seg)
    if double > LAG_MAX or n < double + lag + LAG_MIN:
        return False
    rest = seg[lag:] - seg[:-lag]
    both = ok[lag:] & ok[:-lag]
    kept = float(np.sum(rest[both] ** 2))
    if kept < 0.15 * float(np.sum(seg[lag:][both] ** 2)):
        return False
    a, b = rest[:-double], rest[double:]
    m = both[:-double] & both[double:]
    if np.count_nonzero(m) < n // 4:
        return False
    r = float(np.sum(a[m] * b[m])) / math.sqrt(max(float(np.sum(a[m] ** 2)) * float(np.sum(b[m] ** 2)), 1e-18))
    return r > 0.8


def _low_pass(seg, cutoff):
    spectrum = np.fft.rfft(seg)
    freq = np.fft.rfftfreq(len(seg), 1.0 / RATE)
    return np.fft.irfft(spectrum / (1.0 + (freq / cutoff) ** 8), len(seg))


def estimate_f0(seg, ok=None):
    """Fundamental (Hz) of a stretch of one note, or None when it has no clear pitch. `ok`
    marks the valid samples (all, if not given).

    A first estimate sets a low-pass filter at five times the pitch, and the estimate is made
    again on what passes: the stretched upper partials of a piano string otherwise pull the
    period short by a percent or two."""
    seg = np.asarray(seg, dtype=np.float64)
    ok = np.ones(len(seg), dtype=bool) if ok is None else ok
    coarse = _nccf_f0(seg, ok)
    if coarse is None:
        return None
    fine = _nccf_f0(_low_pass(np.where(ok, seg, 0.0), 5.0 * coarse), ok)
    return fine if fine is not None else coarse


def level_db(x, t, ok=None):
    """RMS level (dBFS) of the valid samples in the 10 ms around time t (s); of the 30 ms
    around it when a dropout takes up more than half of those 10 ms."""
    c = int(t * RATE)
    for half in (LEVEL_WIN // 2, 3 * LEVEL_WIN // 2):
        a, b = max(0, c - half), c + half
        seg = x[a:b] if ok is None else x[a:b][ok[a:b]]
        if len(seg) >= half:
            break
    if len(seg) == 0:
        return -180.0
    return 20.0 * math.log10(max(math.sqrt(float(np.mean(seg * seg))), 1e-9))


def track(x, ok):
    """The pitch track: frame times (s, the window's centre), levels (dBFS), nearest note
    numbers and pitches (Hz) (both None where nothing sounds or no pitch is clear)."""
    half = TRACK_WIN // 2
    times = [c / RATE for c in range(half, len(x) - half, STEP)]
    levels = [level_db(x, t, ok) for t in times]
    top = max(levels) if levels else -180.0
    floor = max(top - VOICED_RANGE, -70.0)
    notes_, pitches = [], []
    for t, level in zip(times, levels):
        hz = None
        if level > floor:
            c = int(t * RATE)
            hz = _nccf_f0(x[c - half : c + half], ok[c - half : c + half])
        pitches.append(hz)
        notes_.append(None if hz is None else int(round(hz_midi(hz))))
    return times, levels, notes_, pitches


def _runs(notes_):
    """Stretches of frames [first, last] whose note numbers stay within one of the first; a
    blip of up to two frames without that pitch does not end a stretch."""
    def near(k, ref):
        return k < len(notes_) and notes_[k] is not None and abs(notes_[k] - ref) <= 1

    runs = []
    k = 0
    while k < len(notes_):
        if notes_[k] is None:
            k += 1
            continue
        ref, first = notes_[k], k
        while True:
            if near(k + 1, ref):
                k += 1
            elif near(k + 2, ref):
                k += 2
            elif near(k + 3, ref):
                k += 3
            else:
                break
        runs.append([first, k])
        k += 1
    return runs


def _median(trk, run):
    vals = sorted(v for v in trk[run[0] : run[1] + 1] if v is not None)
    return vals[len(vals) // 2]


def _attack(x, ok, lo, hi):
    """Time (s) of the steepest rise of the sound level between lo and hi."""
    lo, hi = max(lo, 0.01), min(hi, len(x) / RATE - 0.01)
    best_t, best_rise = hi - 0.035, 1.0
    t = lo
    while t <= hi:
        rise = level_db(x, t + 0.004, ok) - level_db(x, t - 0.004, ok)
        if rise > best_rise:
            best_t, best_rise = t, rise
        t += 0.002
    return best_t


def _note_f0(x, ok, t0, t1):
    """A note's pitch between t0 and t1 (s): the median of the estimates on 75 ms windows
    10 ms apart, so that a window spoilt by a dropout (which can shift the waveform's time)
    or by the fading note before does not decide it."""
    width, step = int(0.075 * RATE), int(0.01 * RATE)
    i0, i1 = int(t0 * RATE), int(t1 * RATE)
    if i1 - i0 <= width:
        return estimate_f0(x[i0:i1], ok[i0:i1]) if i1 > i0 else None
    found = [estimate_f0(x[a : a + width], ok[a : a + width]) for a in range(i0, i1 - width + 1, step)]
    found = sorted(f for f in found if f is not None)
    return found[len(found) // 2] if found else None


def _without(x, hz, t0, t1):
    """x with a note of pitch hz (Hz) cancelled between t0 and t1 (s): x[n] - x[n - period],
    whose zeros fall on every harmonic of that note. Left in, the partials of a note that fades
    into the next pull the next note's measured pitch towards its own (a note 36 just after a
    note 40 measured 1 to 3.6 % sharp, the more so the closer the two came)."""
    period = RATE / hz
    i0, i1 = int(t0 * RATE), int(t1 * RATE)
    lag = int(np.ceil(period)) + 1
    if i0 - lag < 0 or i1 <= i0:
        return x
    n = np.arange(i0, i1)
    back = np.interp(n - period, np.arange(i0 - lag, i1), x[i0 - lag : i1].astype(np.float64))
    y = x.astype(np.float64)
    y[i0:i1] = x[i0:i1] - back
    return y


def notes(x, start=0.0, stop=None):
    """The notes of a recording that start between `start` and `stop` (s): a list of dicts
    with onset and end (s), hz and midi (the pitch and the nearest note number, None when no
    pitch was found), peak_db, dropouts: how many fall where the pitch was measured, and
    measured: on how many seconds.

    A note is a stretch of the pitch track on one pitch (within a semitone, since the game's
    notes lie at least three apart). Two stretches on the same pitch are one note unless the
    sound fades by 12 dB or more between them and rises again by 6 dB: a repeated note is a
    new attack."""
    ok = valid_samples(x)
    times, levels, trk, pitches = track(x, ok)
    top = max(levels) if levels else -180.0
    # A note's pitch holds for 80 ms or more of the track; shorter stretches are the mixtures
    # where one note fades into the next. All notes are struck alike (velocity 127): a stretch
    # far quieter than the loudest is the fading tail of a note, not one of its own.
    runs = [r for r in _runs(trk)
            if r[1] - r[0] >= 9 and max(levels[r[0] : r[1] + 1]) > top - 15.0]
    merged = []
    for r in runs:
        if merged:
            p = merged[-1]
            same = abs(_median(trk, p) - _median(trk, r)) <= 1
            # Struck again: the sound had faded well under the note's peak and rises anew.
            dip = min(levels[p[1] : r[0] + 1])
            rise = max(levels[r[0] : min(len(levels), r[0] + 9)]) - dip
            faded = max(levels[p[0] : p[1] + 1]) - dip
            if same and (rise < 6.0 or faded < 12.0):
                p[1] = r[1]
                continue
        merged.append(list(r))
    stop = len(x) / RATE if stop is None else stop
    out = []
    for k, (a, b) in enumerate(merged):
        # A frame gets the new note's pitch once the note fills about half of its window; the
        # attack itself is the steepest rise of the sound level shortly before.
        onset = _attack(x, ok, times[a] - 0.07, times[a] + 0.005)
        if k > 0:
            onset = max(onset, times[merged[k - 1][0]] + 0.02)
        nxt = times[merged[k + 1][0]] - 0.5 * TRACK_WIN / RATE if k + 1 < len(merged) else None
        peak = max(levels[a : b + 1])
        end = times[b]
        for j in range(a + int(np.argmax(levels[a : b + 1])), len(levels)):
            if levels[j] < peak - 30.0 or (nxt is not None and times[j] >= nxt):
                end = times[j]
                break
        # Measure the pitch on the later part of the note, where the one before has faded, but
        # on at least 75 ms (two periods of the lowest pitch searched).
        # (The run's last frame still had the note's pitch in the window around it.)
        t1 = min(end, onset + 0.26, times[b] + 0.02) - 0.005
        if nxt is not None:
            t1 = min(t1, nxt - 0.005)
        t0 = onset + max(0.015, 0.4 * (t1 - onset))
        t0 = max(onset + 0.015, min(t0, t1 - 0.075))
        # A note struck while the one before still sounded (the sound never fell 20 dB under
        # that note's peak between them) is measured with the one before cancelled, unless it
        # is the same note struck again.
        before = out[-1] if out else None
        sounding = False
        if before is not None and before["hz"] is not None:
            p = merged[k - 1]
            dip = min(levels[p[1] : a + 1])
            sounding = max(levels[p[0] : p[1] + 1]) - dip < 20.0 and abs(before["midi"] - _median(trk, (a, b))) > 1
        hz = _note_f0(_without(x, before["hz"], t0, t1) if sounding else x, ok, t0, t1)
        if hz is None:
            # Too short a stretch to measure on its own (a dropout cut it): the track's own
            # pitches over the later part of the run.
            found = sorted(f for f in pitches[a + (b - a) // 3 : b + 1] if f is not None)
            hz = found[len(found) // 2] if found else None
        i0, i1 = int(t0 * RATE), int(t1 * RATE)
        gaps = int(np.count_nonzero(np.diff(ok[i0:i1].astype(np.int8)) == -1)) if i1 > i0 else 0
        if start <= onset < stop:
            out.append({
                "onset": onset,
                "end": end,
                "hz": hz,
                "midi": None if hz is None else int(round(hz_midi(hz))),
                "peak_db": peak,
                "dropouts": gaps,
                "measured": max(0.0, t1 - t0),
            })
    return out


def describe(n):
    hz = "   ?   " if n["hz"] is None else "%7.2f" % n["hz"]
    midi = "?" if n["midi"] is None else str(n["midi"])
    gaps = "  (%d dropouts)" % n["dropouts"] if n.get("dropouts") else ""
    return "%8.3f s to %8.3f s  %s Hz  note %s%s" % (n["onset"], n["end"], hz, midi, gaps)


QUIET_DB = -55.0  # under every note's release tail that matters, over a null sink's zeros


def quiet(path, seconds):
    """True when the last `seconds` of the recording lie under QUIET_DB: no note sounds."""
    n = int(seconds * RATE)
    with open(path, "rb") as f:
        f.seek(0, 2)
        size = f.tell() // 2
        if size < n:
            return False
        f.seek((size - n) * 2)
        tail = np.frombuffer(f.read(n * 2), dtype="<i2").astype(np.float64) / 32768.0
    return 20.0 * math.log10(max(math.sqrt(float(np.mean(tail * tail))), 1e-9)) < QUIET_DB


def main(argv):
    if len(argv) == 4 and argv[1] == "quiet":
        sys.exit(0 if quiet(argv[2], float(argv[3])) else 1)
    if len(argv) != 3 or argv[1] != "notes":
        sys.exit("usage: pitch.py notes FILE.raw | pitch.py quiet FILE.raw SECONDS")
    x = load(argv[2])
    drops = dropouts(x)
    print("dropouts: %d, %.1f ms in all" % (len(drops), sum(ms for _, ms in drops)))
    for n in notes(x):
        print(describe(n))


if __name__ == "__main__":
    main(sys.argv)
