#!/usr/bin/env python3
"""Builds samples/demo.solva, the demo project file, by the project-file rules.

The file is UTF-16LE text without a byte-order mark: 256 lines, each ended by
one line feed (0A 00). Bytes are written as two lower-case hex digits each;
lines 0 and 1 hold the PIN and custom-data fields as typed. Line by line:
  0 new PIN, 1 custom data, 2 lock keys, 3 pointing device (16 bytes),
  4 DimLED block (15 bytes) and 0x00, 5 eight LED outputs, 6 lock option,
  7..254 configuration blocks 0..247 (32 bytes each), 255 debounce index.

Usage: scripts/make_sample_project.py [--output PATH]
"""

import argparse
import pathlib

BLOCK_SIZE = 32
BLOCK_COUNT = 248
KEYS_PER_ROW = 16
ROWS = 24
EMPTY_KEY = 0xFFFF

# HID keyboard usages of the keys the demo layout uses.
USAGE = {c: 0x04 + i for i, c in enumerate("abcdefghijklmnopqrstuvwxyz")}
USAGE.update({c: 0x1E + i for i, c in enumerate("1234567890")})
USAGE.update({
    "enter": 0x28, "esc": 0x29, "backspace": 0x2A, "tab": 0x2B, "space": 0x2C,
    "-": 0x2D, "=": 0x2E, "[": 0x2F, "]": 0x30, "\\": 0x31, ";": 0x33, "'": 0x34,
    ",": 0x36, ".": 0x37, "/": 0x38,
    "lctrl": 0xE0, "lshift": 0xE1, "lalt": 0xE2, "rctrl": 0xE4, "rshift": 0xE5, "ralt": 0xE6,
})
USAGE.update({f"f{n}": 0x3A + n - 1 for n in range(1, 13)})

DEFAULT_LAYER_ROWS = [
    ["esc", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "backspace"],
    ["tab", "q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "[", "]", "\\"],
    ["a", "s", "d", "f", "g", "h", "j", "k", "l", ";", "'", "enter"],
    ["lshift", "z", "x", "c", "v", "b", "n", "m", ",", ".", "/", "rshift"],
    ["lctrl", "lalt", "space", "ralt", "rctrl"],
]
# FN1: F1 to F12 over the digit row.
FN1_LAYER_ROWS = [[None] + [f"f{n}" for n in range(1, 13)]]

MACRO_TYPING = 1
DEMO_MACRO_TEXT = "hello"

# The pointing-device defaults: function off, axis 60 to 185, dead zones 30
# and 10, ballistics table 3 5 8 10 13 15 18 20, end byte.
MOUSE_DEFAULTS = bytes([0xFF, 0x00, 0x3C, 0xB9, 0x1E, 0x0A, 0x00,
                        0x03, 0x05, 0x08, 0x0A, 0x0D, 0x0F, 0x12, 0x14, 0xFF])
# DimLED: Init, Step and Flags of DAC0, DAC1, PWM0, PWM1, PWM2.
DIMLED = bytes([0x80, 0x40, 0xFF, 0xFF, 0xFF] + [0x08] * 5 + [0x00] * 5)
LED_OUTPUTS = bytes([0xFF] * 8)
NEW_PIN_TEXT = "3A5C7E91B2D4068A"
CUSTOM_DATA_TEXT = b"Solvane Demo 001".hex().upper()
LOCK_KEYS = (3 << 4) | 2  # FN2 lock key Scroll, FN1 lock key Caps
LOCK_OPTION = 0  # Unlock
DEBOUNCE_INDEX = 4  # 5 ms


def hex_bytes(data):
    return "".join(f"{b:02x}" for b in data)


def layer(rows):
    """384 key codes, 16-bit little-endian, row Y at key index 16 Y."""
    codes = [EMPTY_KEY] * (KEYS_PER_ROW * ROWS)
    for y, row in enumerate(rows):
        for x, key in enumerate(row):
            if key is not None:
                codes[y * KEYS_PER_ROW + x] = USAGE[key]
    return b"".join(code.to_bytes(2, "little") for code in codes)


def macros():
    """176 macro records of 32 bytes; macro 0 types the demo text."""
    records = bytearray([0xFF] * (176 * BLOCK_SIZE))
    typing = bytes([MACRO_TYPING] + [USAGE[c] for c in DEMO_MACRO_TEXT])
    records[0:BLOCK_SIZE] = typing + bytes(BLOCK_SIZE - len(typing))
    return bytes(records)


def image():
    data = layer(DEFAULT_LAYER_ROWS) + layer(FN1_LAYER_ROWS) + layer([]) + macros()
    assert len(data) == BLOCK_SIZE * BLOCK_COUNT
    return data


def lines():
    img = image()
    out = [
        NEW_PIN_TEXT,
        CUSTOM_DATA_TEXT,
        hex_bytes([LOCK_KEYS]),
        hex_bytes(MOUSE_DEFAULTS),
        hex_bytes(DIMLED + b"\x00"),
        hex_bytes(LED_OUTPUTS),
        hex_bytes([LOCK_OPTION]),
    ]
    out += [hex_bytes(img[n * BLOCK_SIZE:(n + 1) * BLOCK_SIZE]) for n in range(BLOCK_COUNT)]
    out.append(hex_bytes([DEBOUNCE_INDEX]))
    assert len(out) == 256
    return out


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default=str(root / "samples" / "demo.solva"))
    args = parser.parse_args()
    data = "".join(line + "\n" for line in lines()).encode("utf-16-le")
    pathlib.Path(args.output).write_bytes(data)


if __name__ == "__main__":
    main()
