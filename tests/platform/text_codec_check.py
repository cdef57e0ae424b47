"""Checks WideToUtf8 and Utf8ToWide against Python's codecs.

Python's decoders with an error handler that replaces one unit and resumes after it (one byte for UTF-8,
one 16-bit unit for UTF-16) give exactly the conversion the program promises: every ill-formed sequence
becomes U+FFFD and only its first unit is consumed. Long inputs with ASCII runs put sequences across the
converter's 1024-unit blocks.

The JSON writer is held to the same reading: a string written as JSON is what Python's json module
writes for the text those bytes decode to, so every written document is UTF-8.
"""
import codecs
import json
import os
import random
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
import zorvtest  # noqa: E402

PROBE = sys.argv.pop(1) if len(sys.argv) > 1 else ""

codecs.register_error("zorv_one_byte", lambda e: ("\ufffd", e.start + 1))
codecs.register_error("zorv_one_unit", lambda e: ("\ufffd", e.start + 2))


def expected_wide(data):
    """UTF-16 units, four hex digits each (big-endian bytes give the units in order)."""
    return data.decode("utf-8", "zorv_one_byte").encode("utf-16-be").hex()


def expected_utf8(units):
    raw = struct.pack("<%dH" % len(units), *units)
    return raw.decode("utf-16-le", "zorv_one_unit").encode("utf-8").hex()


def wide_hex(units):
    return struct.pack(">%dH" % len(units), *units).hex()


BYTE_PIECES = [b"a", b"Z", b"\x00", b"\x7f", b"\x80", b"\xbf", b"\xc0", b"\xc1", b"\xc2", b"\xdf", b"\xe0",
               b"\xe0\xa0", b"\xed", b"\xed\x9f", b"\xed\xa0", b"\xef", b"\xf0", b"\xf0\x90", b"\xf0\x8f", b"\xf4",
               b"\xf4\x8f", b"\xf4\x90", b"\xf5", b"\xf8", b"\xfe", b"\xff", "é".encode(), "€".encode(),
               "😀".encode(), "\U0010ffff".encode(), "\ud7ff".encode(), "\ue000".encode(), b"\xc3", b"\xe2\x82"]
UNIT_PIECES = [0x41, 0x00, 0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFD, 0xFFFF,
               0xD83D, 0xDE00, 0xE9]


def random_bytes(rng):
    parts = []
    for _ in range(rng.randint(0, 12)):
        if rng.random() < 0.3:
            parts.append(b"x" * rng.choice([1, 5, 1000, 1019, 1020, 1021, 1022, 1023, 1024, 2045, 2046, 2047]))
        else:
            parts.append(rng.choice(BYTE_PIECES))
    return b"".join(parts)


def random_units(rng):
    units = []
    for _ in range(rng.randint(0, 12)):
        if rng.random() < 0.3:
            units.extend([0x78] * rng.choice([1, 5, 1000, 1021, 1022, 1023, 1024, 2046, 2047]))
        else:
            units.append(rng.choice(UNIT_PIECES))
    return units


class TextCodecs(unittest.TestCase):
    def run_probe(self, lines):
        rc, out, err = zorvtest.run_bounded(zorvtest.command(PROBE, []),
                                            stdin="".join(l + "\n" for l in lines).encode(), timeout=600)
        self.assertEqual(rc, 0, err)
        return out.decode().replace("\r", "").split("\n")[:len(lines)]

    def test_utf8_to_utf16_matches_python(self):
        rng = random.Random(2026)
        inputs = [b"", b"\xc0\x80", b"\xe2\x82", b"\xed\xa0\x80", b"\xf4\x90\x80\x80", b"\xf0\x9f\x98\x80",
                  b"x" * 1023 + "é".encode() + b"x" * 10, b"x" * 1022 + b"\xf0\x9f\x98\x80"]
        inputs += [bytes([b]) for b in range(256)]
        inputs += [bytes([a, b]) for a in range(0xC0, 0x100, 3) for b in range(0x70, 0xD0, 7)]
        inputs += [random_bytes(rng) for _ in range(3000)]
        got = self.run_probe(["u " + data.hex() for data in inputs])
        for data, result in zip(inputs, got):
            want = expected_wide(data)
            if result != want:
                self.assertEqual(result, want, "input %s" % data.hex())

    def test_utf16_to_utf8_matches_python(self):
        rng = random.Random(4242)
        inputs = [[], [0xD83D, 0xDE00], [0xD83D], [0xDE00], [0xD83D, 0x41], [0xDE00, 0xD83D],
                  [0x78] * 1023 + [0xD83D, 0xDE00], [0x78] * 1023 + [0xD83D, 0x41]]
        inputs += [[u] for u in UNIT_PIECES] + [[a, b] for a in UNIT_PIECES for b in UNIT_PIECES]
        inputs += [random_units(rng) for _ in range(3000)]
        got = self.run_probe(["w " + wide_hex(units) for units in inputs])
        for units, result in zip(inputs, got):
            want = expected_utf8(units)
            if result != want:
                self.assertEqual(result, want, "input %s" % wide_hex(units))

    def test_json_strings_match_python(self):
        rng = random.Random(777)
        pieces = BYTE_PIECES + [b'"', b"\\", b"\n", b"\x01", b"\x1f", b"/"]
        inputs = [bytes([b]) for b in range(256)]
        inputs += [bytes([a, b]) for a in range(0xC0, 0x100, 3) for b in range(0x70, 0xD0, 7)]
        for _ in range(3000):
            data = b"".join(rng.choice(pieces) if rng.random() < 0.6 else b"x" * rng.randint(1, 40)
                            for _ in range(rng.randint(0, 16)))
            inputs.append(data)
        got = self.run_probe(["j " + data.hex() for data in inputs])
        for data, result in zip(inputs, got):
            want = json.dumps(data.decode("utf-8", "zorv_one_byte"), ensure_ascii=False).encode("utf-8").hex()
            if result != want:
                self.assertEqual(result, want, "input %s" % data.hex())


if __name__ == "__main__":
    unittest.main()
