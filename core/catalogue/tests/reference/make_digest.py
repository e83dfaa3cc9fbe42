#!/usr/bin/python3
# The digest of the fixed validation run of validation_run_test.cpp, computed
# from the line format alone with Python's hashlib (Python 3.11, Debian 12):
# one line per example, tab-separated, the numbers as the hexadecimal digits
# of their binary64 bit patterns. Prints the lines and the two digests the
# test holds.
import hashlib
import struct


def bits(x):
    return struct.pack('>d', x).hex()


rows = [
    ("means-two-sample-pooled", "n-per-arm", 41.0, 0.0, 41.0, "pass"),
    ("means-two-sample-pooled", "power", 0.8, 0.005, 0.8036, "pass"),
    ("proportions-rule-of-three", "refused", -1.0, 0.0, None, "fail"),
    ("proportions-rule-of-three", "not-a-number", 3.0, 1.0, float('nan'), "fail"),
]
lines = "".join(
    f"{method}\t{fixture}\t{bits(expected)}\t{bits(tolerance)}\t"
    f"{bits(actual) if actual is not None else 'refused'}\t{verdict}\n"
    for method, fixture, expected, tolerance, actual, verdict in rows)
print(repr(lines))
print("fixed run:", hashlib.sha256(lines.encode()).hexdigest())
print("empty run:", hashlib.sha256(b"").hexdigest())
