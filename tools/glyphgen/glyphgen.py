#!/usr/bin/env python3
"""Writes the ten amplifier and arrow pictures of the patch diagrams as bare device-independent
bitmaps (40-byte header, full colour table, bottom-up rows) into a C++ source of byte arrays that
glyphdraw compiles in and registers as its bitmap resources.

    python3 tools/glyphgen/glyphgen.py glyphdraw/patch/src/AmplifierGlyphData.cpp
    python3 tools/glyphgen/glyphgen.py --check glyphdraw/patch/src/AmplifierGlyphData.cpp
"""

import struct
import sys

BLACK = (0, 0, 0)
GREY = (128, 128, 128)
LIGHT_GREY = (192, 192, 192)
WHITE = (255, 255, 255)
RED = (255, 0, 0)
DARK_RED = (128, 0, 0)
SKY_BLUE = (166, 202, 240)
DARK_SKY_BLUE = (128, 160, 192)

# The sixteen colours of the 4-bit pictures; the 8-bit ones add the sky blues after them.
PALETTE16 = [BLACK, (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
             LIGHT_GREY, GREY, RED, (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), WHITE]
PALETTE256 = PALETTE16 + [SKY_BLUE, DARK_SKY_BLUE] + [BLACK] * (256 - 18)

AMP_W, AMP_H = 101, 37
ARROW_W, ARROW_H = 11, 36

# Pixel letters, three columns by five rows.
LETTERS = {
    'o': ["   ", "###", "# #", "# #", "###"],
    'u': ["   ", "# #", "# #", "# #", "###"],
    't': [" # ", "###", " # ", " # ", " ##"],
    'I': ["###", " # ", " # ", " # ", "###"],
    'n': ["   ", "## ", "# #", "# #", "# #"],
}


def text_width(word):
    return 4 * len(word) - 1


def put_text(pixels, word, x, y, colour):
    for i, letter in enumerate(word):
        for row, line in enumerate(LETTERS[letter]):
            for col, mark in enumerate(line):
                if mark == '#':
                    pixels[y + row][x + 4 * i + col] = colour


def amplifier(ground, facing_right):
    p = [[ground] * AMP_W for _ in range(AMP_H)]
    for x in range(AMP_W):
        p[0][x] = p[AMP_H - 1][x] = GREY
    for y in range(AMP_H):
        p[y][0] = p[y][AMP_W - 1] = GREY
    # The panel the widgets write their two lines into.
    for y in range(2, 31):
        for x in range(20, 81):
            p[y][x] = WHITE
    for x in range(20, 81):
        p[2][x] = p[30][x] = p[16][x] = BLACK
    for y in range(2, 31):
        p[y][20] = p[y][80] = BLACK
    # A connector each side: a white label over a grey-outlined socket, a grey line to the panel.
    for left, word in ((3, "out" if not facing_right else "In"), (84, "In" if not facing_right else "out")):
        for y in range(3, 11):
            for x in range(left, left + 14):
                p[y][x] = WHITE
        put_text(p, word, left + (14 - text_width(word)) // 2, 4, BLACK)
        for y in range(14, 29):
            for x in range(left + 2, left + 12):
                edge = y in (14, 28) or x in (left + 2, left + 11)
                p[y][x] = GREY if edge else (WHITE if 17 <= y <= 25 and left + 5 <= x <= left + 8 else ground)
        line = range(left + 12, 20) if left < 20 else range(81, left + 2)
        for x in line:
            p[21][x] = GREY
    return p


def arrow(fill, rim, pointing_right):
    p = [[WHITE] * ARROW_W for _ in range(ARROW_H)]
    half = (ARROW_H - 1) / 2.0
    for y in range(ARROW_H):
        # Distance of the point from the base in this row.
        reach = int(round((ARROW_W - 1) * (1.0 - abs(y - half) / half)))
        for d in range(reach + 1):
            x = (ARROW_W - 1 - d) if not pointing_right else d
            if d == 0:
                colour = GREY
            elif d == reach:
                colour = LIGHT_GREY
            elif d == reach - 1 or y in (0, ARROW_H - 1):
                colour = rim
            else:
                colour = fill
            p[y][x] = colour
    return p


def dib(pixels, bits):
    palette = PALETTE16 if bits == 4 else PALETTE256
    index = {c: i for i, c in reversed(list(enumerate(palette)))}
    h = len(pixels)
    w = len(pixels[0])
    stride = ((w * bits + 31) // 32) * 4
    rows = bytearray()
    for y in range(h - 1, -1, -1):
        line = bytearray(stride)
        for x, c in enumerate(pixels[y]):
            i = index[c]
            if bits == 8:
                line[x] = i
            elif x % 2 == 0:
                line[x // 2] |= i << 4
            else:
                line[x // 2] |= i
        rows += line
    header = struct.pack('<IiiHHIIiiII', 40, w, h, 1, bits, 0, len(rows), 2835, 2835, len(palette), 0)
    table = b''.join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    return header + table + bytes(rows)


def pictures():
    return [
        ("redAmpLeft", dib(amplifier(RED, False), 4)),
        ("redAmpRight", dib(amplifier(RED, True), 4)),
        ("yellowAmpLeft", dib(amplifier(SKY_BLUE, False), 8)),
        ("yellowAmpRight", dib(amplifier(SKY_BLUE, True), 8)),
        ("whiteAmpLeft", dib(amplifier(WHITE, False), 4)),
        ("whiteAmpRight", dib(amplifier(WHITE, True), 4)),
        ("redArrowLeft", dib(arrow(RED, DARK_RED, False), 4)),
        ("redArrowRight", dib(arrow(RED, DARK_RED, True), 4)),
        ("yellowArrowLeft", dib(arrow(SKY_BLUE, DARK_SKY_BLUE, False), 8)),
        ("yellowArrowRight", dib(arrow(SKY_BLUE, DARK_SKY_BLUE, True), 8)),
    ]


def source():
    out = ["// Written by tools/glyphgen/glyphgen.py; change the generator and run it again, do not edit.",
           "", '#include "AmplifierGlyphData.h"', "", "namespace glyphdraw {", ""]
    for name, data in pictures():
        out.append("const unsigned char %sBmp[%d] = {" % (name, len(data)))
        for i in range(0, len(data), 20):
            out.append("    " + ", ".join("0x%02x" % b for b in data[i:i + 20]) + ",")
        out.append("};")
        out.append("")
    out.append("} // namespace glyphdraw")
    return "\n".join(out) + "\n"


def main(argv):
    check = len(argv) == 3 and argv[1] == "--check"
    if len(argv) != 2 and not check:
        sys.stderr.write("usage: glyphgen.py [--check] OUT.cpp\n")
        return 2
    target = argv[-1]
    text = source()
    if check:
        try:
            with open(target, encoding="ascii") as f:
                current = f.read()
        except OSError as e:
            sys.stderr.write("cannot read %s: %s\n" % (target, e))
            return 1
        if current != text:
            sys.stderr.write("%s differs from what glyphgen writes; run it again and commit\n" % target)
            return 1
        return 0
    with open(target, "w", encoding="ascii") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
