#!/usr/bin/env python3
"""Writes the factory patch configurations of the Q4N, Q4NM, Q4NC, Q4NMD and Q4NB ground stacks.

Per type: <Type>StackPatchConfPreDef.xml, one configuration per module number the stack can ask for
(from its cabinet counts: 1 to 6, the Q4NMD stack 1 to 3), type letter (N normal, B HF boost,
C HF cut) and curvature letter. The stacks share their arrays' channel definitions
(generate_arrays.py, generate_q4nc.py); the Q4NCD stack loads the Q4NCD array's configurations, so
nothing is written for it here.

The controllers are wired as the automatic connection feeds the stacks, which is the arrays' wiring:
Q4N, Q4NB, Q4NC (six channels): channel 0 every LF, 1 the MF of the two lowest groups, 2 the other
MF, 3 the HF of the lowest group, 4 the next two, 5 the rest. The lowest groups of a stack are its
bottom cabinets, nearest the front seats: they are shaded as in a flown array.
Q4NM, Q4NMD (two-way, one rack): up to four cabinets LF 1 and HF 2 (a second stack sharing the
configuration LF 4, HF 5); more: LF 1 the bottom group, 2 the others, HF 3, 4 and 5 from the bottom
up, with the Q4NMD's own crossover.
A stack stands on the floor, whose reflection adds to its LF: every LF channel is trimmed by
FLOOR_LF_DB against the flown array of the same length.

Run from anywhere: python3 generate_stacks.py (writes next to itself).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_arrays as arrays  # noqa: E402  (the element writers, tunings and channel layouts)
import generate_q4nc as q4nc  # noqa: E402

SCRIPT = "generate_stacks.py"

# dB: the floor's boundary gain at the LF, taken back so a stack sits level with a flown array.
FLOOR_LF_DB = -3.0


def even_at_least_four(n):
    m = max(n, 3)
    return m if m % 2 == 0 else m + 1


def even_ten_skipped(n):
    m = n if n % 2 == 0 else n + 1
    return 12 if m == 10 else m


def modules(rule, most):
    """Every module number that 1 to `most` cabinets ask for."""
    return sorted({rule(n) for n in range(1, most + 1)})


def by_name(specs, name):
    return dict(next(s for s in specs if s["name"] == name))


def q4nc_sections(family, mods, curvature, hf_type):
    return q4nc.sections(mods, curvature, hf_type)


def stack(family, name, rule, most, chans):
    family["name"] = name
    family["modules"] = modules(rule, most)
    return family, chans


# Each stack: its array's settings under the stack's name, its module numbers and channel layout.
# The two-way layout keys on the name: a stack of Q4NMD cabinets is wired as the Q4NM types.
STACKS = [
    stack(by_name(arrays.ARRAYS, "Q4N"), "Q4NStack", even_at_least_four, 6, arrays.sections),
    stack(by_name(arrays.ONE_RACK, "Q4NM"), "Q4NMStack", even_ten_skipped, 6, arrays.two_way_sections),
    stack({"curvatures": q4nc.CURVATURES, "subsonic": q4nc.SUBSONIC_ROW}, "Q4NCStack", even_at_least_four, 6,
          q4nc_sections),
    stack(by_name(arrays.ONE_RACK, "Q4NMD"), "Q4NMDStack", even_ten_skipped, 3, arrays.two_way_sections),
    stack(by_name(arrays.ARRAYS, "Q4NB"), "Q4NBStack", even_at_least_four, 6, arrays.sections),
]


def on_floor(chans):
    """The channel layout with its LF channels (high-passed at the LF protection) trimmed."""
    def trimmed(family, mods, curvature, hf_type):
        out = []
        for section in chans(family, mods, curvature, hf_type):
            if section is not None and section[1] is not None and section[2] == family["subsonic"]:
                section = (section[0] + FLOOR_LF_DB, section[1], section[2])
            out.append(section)
        return out
    return trimmed


if __name__ == "__main__":
    for family, chans in STACKS:
        arrays.write(family["name"] + "PatchConfPreDef.xml", arrays.predefined(family, on_floor(chans), SCRIPT))
