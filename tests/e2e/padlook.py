# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which picture a screenshot shows: finds a reference block (a crop of a picture set, maybe
rescaled) in a screenshot and says how near the best place is. Both files are binary PPMs (P6).

    python3 padlook.py SHOT.ppm REF.ppm [REF2.ppm ...]

Prints, for each reference, one line "REF X Y DIFFER RMSE": the top-left corner of the place in
the shot nearest to it, the pixels that differ there and the root mean square of the differences
(levels 0..255 over the three channels). The place is the least sum of squared differences in
colour over every place in the shot, then the least root mean square of the 5 x 5 places around it."""
import sys

import numpy as np


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = np.frombuffer(data, np.uint8, width * height * 3, at + 1)
    return pixels.reshape(height, width, 3).astype(np.float64)


def best_place(shot, ref):
    """Top-left corner minimising the sum of squared differences over the three channels (grey
    alone would take a dark red for a dark blue), by FFT correlation."""
    h, w, _ = ref.shape
    shape = shot.shape[:2]
    correlation = sum(np.fft.irfft2(np.fft.rfft2(shot[:, :, c]) * np.conj(np.fft.rfft2(ref[:, :, c], shape)), shape)
                      for c in range(3))
    # The shot's squared sums over every h x w window, from a summed-area table.
    table = np.pad((shot ** 2).sum(axis=2).cumsum(0).cumsum(1), ((1, 0), (1, 0)))
    windows = table[h:, w:] - table[:-h, w:] - table[h:, :-w] + table[:-h, :-w]
    ssd = windows - 2 * correlation[:windows.shape[0], :windows.shape[1]]
    y, x = np.unravel_index(np.argmin(ssd), ssd.shape)
    return int(x), int(y)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    shot = read_ppm(sys.argv[1])
    for path in sys.argv[2:]:
        ref = read_ppm(path)
        h, w, _ = ref.shape
        if h > shot.shape[0] or w > shot.shape[1]:
            raise SystemExit(f"{path} is larger than the shot")
        x0, y0 = best_place(shot, ref)
        best = None
        for y in range(max(0, y0 - 2), min(shot.shape[0] - h, y0 + 2) + 1):
            for x in range(max(0, x0 - 2), min(shot.shape[1] - w, x0 + 2) + 1):
                difference = shot[y:y + h, x:x + w] - ref
                rmse = float(np.sqrt((difference ** 2).mean()))
                if best is None or rmse < best[0]:
                    best = (rmse, x, y, int(np.count_nonzero(np.abs(difference).max(axis=2))))
        rmse, x, y, differ = best
        print(f"{path} {x} {y} {differ} {rmse:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
