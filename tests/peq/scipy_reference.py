#!/usr/bin/python3
"""Checks the shelf and cut responses of the PEQ engine with scipy.signal.freqz.

Usage: scipy_reference.py <table> <bound in dB>
The table's first line holds the frequencies; each further line a band (type,
corner in Hz, gain in dB, Q) and the engine's levels at those frequencies.
The filters are designed here from the Audio EQ Cookbook (shelves in their Q
form, low-pass for type 3, high-pass for type 4) at 48 kHz.
"""
import math
import sys

import numpy as np
from scipy import signal

RATE = 48000.0


def design(kind, freq, gain, q):
    w0 = 2 * math.pi * freq / RATE
    c, alpha = math.cos(w0), math.sin(w0) / (2 * q)
    a = 10 ** (gain / 40)
    r = 2 * math.sqrt(a) * alpha
    if kind == 1:
        return ([a * ((a + 1) - (a - 1) * c + r), 2 * a * ((a - 1) - (a + 1) * c), a * ((a + 1) - (a - 1) * c - r)],
                [(a + 1) + (a - 1) * c + r, -2 * ((a - 1) + (a + 1) * c), (a + 1) + (a - 1) * c - r])
    if kind == 2:
        return ([a * ((a + 1) + (a - 1) * c + r), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - r)],
                [(a + 1) - (a - 1) * c + r, 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - r])
    if kind == 3:
        return [(1 - c) / 2, 1 - c, (1 - c) / 2], [1 + alpha, -2 * c, 1 - alpha]
    if kind == 4:
        return [(1 + c) / 2, -(1 + c), (1 + c) / 2], [1 + alpha, -2 * c, 1 - alpha]
    raise ValueError(f"type {kind} is not a shelf or a cut")


def main():
    table, bound = sys.argv[1], float(sys.argv[2])
    with open(table, encoding="utf-8") as lines:
        frequencies = np.array([float(x) for x in next(lines).split()])
        worst, bands = 0.0, 0
        for line in lines:
            fields = line.split()
            kind, freq, gain, q = int(fields[0]), float(fields[1]), float(fields[2]), float(fields[3])
            ours = np.array([float(x) for x in fields[4:]])
            b, a = design(kind, freq, gain, q)
            _, h = signal.freqz(b, a, worN=2 * np.pi * frequencies / RATE)
            error = float(np.max(np.abs(20 * np.log10(np.abs(h)) - ours)))
            bands += 1
            if error >= bound:
                print(f"type {kind} {freq} Hz {gain} dB Q {q}: off by {error:.3g} dB")
                return 1
            worst = max(worst, error)
    print(f"{bands} bands agree with scipy.signal.freqz; largest error {worst:.3g} dB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
