# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a soundfont that is whole in its parts, holds a piano at bank 0, program 0, and that
FluidSynth still refuses: its one preset's zones start past the last zone.

    python3 tests/e2e/brokensf2.py OUT.sf2
"""
import struct
import sys


def chunk(tag, data):
    return tag + struct.pack('<I', len(data)) + data + (b'\0' if len(data) % 2 else b'')


def name(text):
    return text.ljust(20, b'\0')


phdr = (name(b'preset') + struct.pack('<HHH', 0, 0, 5) + bytes(12) +
        name(b'EOP') + struct.pack('<HHH', 0, 0, 1) + bytes(12))
tables = [
    (b'phdr', phdr),
    (b'pbag', struct.pack('<HHHH', 0, 0, 1, 0)),
    (b'pmod', bytes(10)),
    (b'pgen', struct.pack('<HHI', 41, 0, 0)),
    (b'inst', name(b'piano') + struct.pack('<H', 0) + name(b'EOI') + struct.pack('<H', 1)),
    (b'ibag', struct.pack('<HHHH', 0, 0, 1, 0)),
    (b'imod', bytes(10)),
    (b'igen', struct.pack('<HHI', 53, 0, 0)),
    (b'shdr', name(b'sine') + struct.pack('<IIIIIBbHH', 0, 100, 10, 90, 44100, 60, 0, 0, 1) +
     name(b'EOS') + bytes(26)),
]
info = chunk(b'LIST', b'INFO' + chunk(b'ifil', struct.pack('<HH', 2, 1)) + chunk(b'INAM', b'Test\0\0'))
sdta = chunk(b'LIST', b'sdta' + chunk(b'smpl', bytes(2 * (100 + 46))))
pdta = chunk(b'LIST', b'pdta' + b''.join(chunk(tag, data) for tag, data in tables))
with open(sys.argv[1], 'wb') as out:
    out.write(chunk(b'RIFF', b'sfbk' + info + sdta + pdta))
