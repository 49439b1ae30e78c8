#!/usr/bin/env python3
"""Writes the factory patch configurations of the mixed arrays and stacks.

The Q4N/Q4ND and Orrowin/Q4ND arrays take their main run from the Q4N and Orrowin files
(generate_arrays.py) on controller 0, and their Q4ND down cabinets from
Q4NDArrayPatchConfPreDefCtrl1.xml on controller 1 (channels 0, 1, 2: LF, MF, HF of the down group).
The Q4NC/Q4NCD array and stack do the same with the Q4NC file and
Q4NCDArrayPatchConfPreDefCtrl1.xml; their alternative configuration,
Q4NC_DAltArrayPatchConfPreDef.xml, drives everything from controller 0: channel 0 every LF,
1 the MF and 3 the HF of the Q4NCD group, 2 the other MF, 4 the HF of the two groups above it,
5 the rest. The down run always asks for module number 4.
Q4NMDMixedArrayPatchConfPreDef.xml and Q4NMDMixedStackPatchConfPreDef.xml: the two-way layout of
the Q4NM (generate_arrays.py), keyed by the length of the main run.
Channel definitions: Q4NCDMixedPatchConfChannelDef.xml and Q4NCDMixedAltConfChannelDef.xml (Q4NC
crossovers, sections l, m, h, a, 0), Q4NMDMixedPatchConfChannelDef_2.xml (one neutral two-way
channel per module number, curvature C, section N).

Run from anywhere: python3 generate_mixed.py (writes next to itself).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_arrays as arrays  # noqa: E402  (type tables, channel layouts and element writers)
import generate_q4nc as q4nc  # noqa: E402

SCRIPT = "generate_mixed.py"

# s. The down cabinets sit nearer the front rows than the lowest cabinets of the main run above
# them (about 10 cm of path); delayed by that much, both arrive there together.
DOWN_DELAY = 0.0003

Q4ND = next(family for family in arrays.ARRAYS if family["name"] == "Q4ND")
Q4NCD = next(family for family in arrays.ARRAYS if family["name"] == "Q4NCD")
Q4NM = next(family for family in arrays.ONE_RACK if family["name"] == "Q4NM")

# The down run: one group of one or two cabinets, always module number 4.
DOWN_MODULES = [4]
# The Q4NC crossovers over every length, for the channel definitions of the Q4NC/Q4NCD types.
Q4NC_MIXED_DEFS = dict(Q4NCD, modules=arrays.EVEN_MODULES)


def delayed(section):
    return None if section is None else tuple(section[:3]) + (DOWN_DELAY,)


def down_run(family, modules, curvature, hf_type):
    """The down group's LF, MF and HF channels (0 to 2) of the type's three-channel layout, delayed."""
    return [delayed(s) if i < 3 else s for i, s in enumerate(arrays.sections(family, modules, curvature, hf_type))]


def alternative(family, modules, curvature, hf_type):
    """Six channels as the Q4NC's, the Q4NCD group's MF (1) and HF (3) delayed as a down run."""
    chans = q4nc.sections(modules, curvature, hf_type)
    return [delayed(s) if i in (1, 3) else s for i, s in enumerate(chans)]


def two_way_definitions():
    """One neutral channel per module number: full range above the Q4NM's LF protection."""
    out = arrays.header("ChannelDefinitions", SCRIPT)
    for modules in Q4NM["modules"]:
        out.append('  <ChannelDefinition ModNo="%d" Type="N" Curvature="C" Section="N">' % modules)
        out.extend(arrays.channel("    ", (0.0, None, Q4NM["subsonic"])))
        out.append("  </ChannelDefinition>")
    out.append("</ChannelDefinitions>")
    return out


def q4nc_mixed_definitions():
    out = arrays.header("ChannelDefinitions", SCRIPT)
    out.extend(arrays.definitions(Q4NC_MIXED_DEFS, Q4NC_MIXED_DEFS["curvatures"], "lmha0"))
    out.append("</ChannelDefinitions>")
    return out


if __name__ == "__main__":
    arrays.write("Q4NDArrayPatchConfPreDefCtrl1.xml",
                 arrays.predefined(dict(Q4ND, modules=DOWN_MODULES), down_run, SCRIPT, controller=1))
    arrays.write("Q4NCDArrayPatchConfPreDefCtrl1.xml",
                 arrays.predefined(dict(Q4NCD, modules=DOWN_MODULES), down_run, SCRIPT, controller=1))
    # One controller drives all: the count the restore keeps is the one it has.
    arrays.write("Q4NC_DAltArrayPatchConfPreDef.xml",
                 arrays.predefined(Q4NC_MIXED_DEFS, alternative, SCRIPT, controller_no=0))
    # Main runs of the array up to 16 cabinets, of the stack up to 5.
    arrays.write("Q4NMDMixedArrayPatchConfPreDef.xml",
                 arrays.predefined(Q4NM, arrays.two_way_sections, SCRIPT))
    arrays.write("Q4NMDMixedStackPatchConfPreDef.xml",
                 arrays.predefined(dict(Q4NM, modules=[2, 4, 6]), arrays.two_way_sections, SCRIPT))
    arrays.write("Q4NCDMixedPatchConfChannelDef.xml", q4nc_mixed_definitions())
    arrays.write("Q4NCDMixedAltConfChannelDef.xml", q4nc_mixed_definitions())
    arrays.write("Q4NMDMixedPatchConfChannelDef_2.xml", two_way_definitions())
