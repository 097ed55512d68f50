# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which picture a screenshot shows. All files are binary PPMs (P6).

    python3 padlook.py SHOT.ppm REF.ppm [REF2.ppm ...]

finds each reference block (a cut of a picture set) in the shot: one line "REF X Y DIFFER RMSE",
the top-left corner of the place in the shot nearest to it, the pixels that differ there and the
root mean square of the differences (levels 0..255 over the three channels). The place is the
least sum of squared differences in colour over every place in the shot, then the least root
mean square of the 5 x 5 places around it.

    python3 padlook.py --scaled RATIO X Y W H SHOT.ppm SET.ppm [SET2.ppm ...]

asks, for a shot of a screen of RATIO device pixels to the logical pixel, how near the block of
logical X Y W H of a picture is to each set of that picture (PICTURE@Sx: S is its width over
the smallest set's) scaled to RATIO with bilinear sampling, as Qt and the compositors scale. A
picture on such a screen may start at a fraction of a device pixel, which changes every sample:
each set is scaled at every start of an eighth of a pixel in x and y, and the nearest counts. One line per
set, "SET RMSE", in the order given."""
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


def nearest_around(shot, ref, x0, y0):
    """(rmse, x, y, differing pixels) of the best of the 5 x 5 places around (x0, y0)."""
    h, w, _ = ref.shape
    best = None
    for y in range(max(0, y0 - 2), min(shot.shape[0] - h, y0 + 2) + 1):
        for x in range(max(0, x0 - 2), min(shot.shape[1] - w, x0 + 2) + 1):
            difference = shot[y:y + h, x:x + w] - ref
            rmse = float(np.sqrt((difference ** 2).mean()))
            if best is None or rmse < best[0]:
                best = (rmse, x, y, int(np.count_nonzero(np.abs(difference).max(axis=2))))
    return best


def sample_axis(size, source_per_device, start, first, count):
    """Bilinear sampling along one axis: for device pixels first..first+count-1 of a picture of
    `size` pixels that starts `start` device pixels (0 <= start < 1) after a pixel edge, the
    lower source pixel and the weight of the next."""
    at = (np.arange(first, first + count) + 0.5 - start) * source_per_device - 0.5
    low = np.clip(np.floor(at).astype(int), 0, size - 2)
    return low, np.clip(at - low, 0.0, 1.0)


def scaled_block(picture, source_per_device, start_x, start_y, x, y, w, h):
    """The w x h device pixels from (x, y) of `picture` scaled with bilinear sampling."""
    y0, fy = sample_axis(picture.shape[0], source_per_device, start_y, y, h)
    x0, fx = sample_axis(picture.shape[1], source_per_device, start_x, x, w)
    fy, fx = fy[:, None, None], fx[None, :, None]
    top = picture[y0][:, x0] * (1 - fx) + picture[y0][:, x0 + 1] * fx
    bottom = picture[y0 + 1][:, x0] * (1 - fx) + picture[y0 + 1][:, x0 + 1] * fx
    return top * (1 - fy) + bottom * fy


def scaled(args):
    ratio = float(args[0])
    x, y, w, h = (int(v) for v in args[1:5])
    shot = read_ppm(args[5])
    sets = [read_ppm(path) for path in args[6:]]
    # The whole device pixels inside the logical block.
    dx, dy = int(np.ceil(x * ratio)), int(np.ceil(y * ratio))
    dw, dh = int((x + w) * ratio) - dx, int((y + h) * ratio) - dy
    starts = [i / 8 for i in range(8)]
    for path, picture in zip(args[6:], sets):
        per_device = picture.shape[1] / min(s.shape[1] for s in sets) / ratio
        place = best_place(shot, scaled_block(picture, per_device, 0.0, 0.0, dx, dy, dw, dh))
        best = min(nearest_around(shot, scaled_block(picture, per_device, sx, sy, dx, dy, dw, dh), *place)[0]
                   for sx in starts for sy in starts)
        print(f"{path} {best:.2f}")
    return 0


def main():
    if len(sys.argv) >= 9 and sys.argv[1] == "--scaled":
        return scaled(sys.argv[2:])
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    shot = read_ppm(sys.argv[1])
    for path in sys.argv[2:]:
        ref = read_ppm(path)
        h, w, _ = ref.shape
        if h > shot.shape[0] or w > shot.shape[1]:
            raise SystemExit(f"{path} is larger than the shot")
        rmse, x, y, differ = nearest_around(shot, ref, *best_place(shot, ref))
        print(f"{path} {x} {y} {differ} {rmse:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
