#!/usr/bin/env python3
"""Draws the two header logos and writes them as BMP byte arrays into src/Logos.cpp.

QB_LOGO_SMALL: 66 x 70 pixels, 16 colours (4 bits a pixel); QB_LOGO_BIG: 261 x 278, 256 colours.
Both show the same picture: a flown line array curving from its grid, sound arcs in front of it.
Run it from anywhere: python3 hardcopy/core/scripts/gen_logos.py
"""

import math
import os
import struct

WHITE = (255, 255, 255)
NAVY = (31, 58, 147)
SKY = (92, 140, 214)
RED = (200, 30, 40)
GRID = (40, 40, 48)


def mix(colour, weight):
    """`colour` laid over white with coverage `weight`."""
    return tuple(round(255 + (c - 255) * weight) for c in colour)


def small_palette():
    # Index 0 is white, so the picture's background stays cheap to store.
    steps = (1.0, 0.66, 0.33)
    palette = [WHITE, (0, 0, 0)]
    for colour in (NAVY, SKY, RED, GRID):
        palette += [mix(colour, s) for s in steps]
    palette += [(192, 192, 192), (128, 128, 128)]
    assert len(palette) == 16
    return palette


def big_palette():
    palette = [WHITE, (0, 0, 0)]
    for colour in (NAVY, SKY, RED, GRID):
        palette += [mix(colour, (i + 1) / 63) for i in range(63)]
    palette += [(160, 160, 160), (96, 96, 96)]
    assert len(palette) == 256
    return palette


def inside_quad(p, quad):
    sign = 0
    for i in range(4):
        ax, ay = quad[i]
        bx, by = quad[(i + 1) % 4]
        cross = (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax)
        if cross != 0:
            if sign == 0:
                sign = 1 if cross > 0 else -1
            elif (cross > 0) != (sign > 0):
                return False
    return True


def cabinets():
    """Six boxes hanging from the grid, each turned further down than the one above."""
    width, height = 30.0, 11.5
    angles = (0, 3, 7, 12, 18, 25)
    hinge = (50.0, 17.0)
    boxes = []
    for a in angles:
        r = math.radians(a)
        front = (math.cos(r), math.sin(r))
        down = (-math.sin(r), math.cos(r))

        def at(u, v, h=hinge, f=front, d=down):
            return (h[0] - u * f[0] + v * d[0], h[1] - u * f[1] + v * d[1])

        inset = 0.9
        body = [at(inset, inset), at(width - inset, inset), at(width - inset, height - inset), at(inset, height - inset)]
        grille = [at(inset, inset), at(6.0, inset), at(6.0, height - inset), at(inset, height - inset)]
        boxes.append((body, grille))
        hinge = at(0, height)
    return boxes


BOXES = cabinets()
ARC_CENTRE = (52.0, 48.0)


def colour_at(x, y):
    """The picture in design units: 100 wide, y downwards."""
    if 14 <= x <= 54 and 7 <= y <= 12:
        return GRID
    if (22 <= x <= 24 or 42 <= x <= 44) and 12 <= y <= 17:
        return GRID
    for body, grille in BOXES:
        if inside_quad((x, y), grille):
            return SKY
        if inside_quad((x, y), body):
            return NAVY
    dx, dy = x - ARC_CENTRE[0], y - ARC_CENTRE[1]
    if dx > 0:
        angle = math.degrees(math.atan2(dy, dx))
        radius = math.hypot(dx, dy)
        if -40 <= angle <= 40 and any(abs(radius - r) <= 2.2 for r in (16, 27, 38)):
            return RED
    return WHITE


def draw(width, height, palette, samples=4):
    scale = 100.0 / width
    pixels = []
    for row in range(height):
        line = []
        for col in range(width):
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((col + (sx + 0.5) / samples) * scale, (row + (sy + 0.5) / samples) * scale)
                    for k in range(3):
                        total[k] += c[k]
            n = samples * samples
            avg = [t / n for t in total]
            best = min(range(len(palette)), key=lambda i: sum((palette[i][k] - avg[k]) ** 2 for k in range(3)))
            line.append(best)
        pixels.append(line)
    return pixels


def bmp(width, height, bits, palette, pixels):
    stride = ((width * bits + 31) // 32) * 4
    rows = []
    for line in reversed(pixels):  # bottom-up
        data = bytearray()
        if bits == 8:
            data += bytes(line)
        else:
            for i in range(0, width, 2):
                hi = line[i]
                lo = line[i + 1] if i + 1 < width else 0
                data.append((hi << 4) | lo)
        data += b"\0" * (stride - len(data))
        rows.append(bytes(data))
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    offset = 14 + 40 + len(table)
    image = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(image), 3780, 3780, len(palette), 0)
    return header + info + table + image


def c_array(name, data):
    out = ["const unsigned char %s[] = {" % name]
    line = "   "
    for byte in data:
        item = " %d," % byte
        if len(line) + len(item) > 110:
            out.append(line)
            line = "   "
        line += item
    out.append(line)
    out.append("};")
    out.append("const std::size_t %sSize = sizeof(%s);" % (name, name))
    return "\n".join(out)


def main():
    small = small_palette()
    big = big_palette()
    small_bmp = bmp(66, 70, 4, small, draw(66, 70, small))
    big_bmp = bmp(261, 278, 8, big, draw(261, 278, big))
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "src", "Logos.cpp")
    with open(target, "w") as f:
        f.write("// Generated by hardcopy/core/scripts/gen_logos.py; change the script and run it again.\n")
        f.write("// The header logos as BMP files: 66 x 70 at 4 bits a pixel, 261 x 278 at 8 bits a pixel.\n\n")
        f.write('#include "Logos.h"\n\nnamespace hardcopy {\n\n')
        f.write(c_array("logoSmallBmp", small_bmp))
        f.write("\n\n")
        f.write(c_array("logoBigBmp", big_bmp))
        f.write("\n\n} // namespace hardcopy\n")


if __name__ == "__main__":
    main()
