#pragma once

#include <rigstatics/MechCalc.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

class SpeakerArray;
class SpeakerGroup;
class Venue;

// Whether the group stands on the ground (a stack) rather than hangs from a grid.
bool standing(const SpeakerGroup& group);

// Its cabinets as the reports count them: a mixed group's main and down run, "12 + 1"; the others' "12".
std::string cabinetsCount(SpeakerGroup& group);

// What the calculator judged a flown array's safety level by, read from it right after the array's
// calculation, which keeps only part of it: the smallest front and rear safety factors of the chain at
// its tilt, the elements that have them (from 1, the chain's top first, as `mech` numbers them), the
// best lifting-bar hole (-1: none near enough) and the level each of its checks gave.
struct MechVerdict {
    double minFrontSF = 0.0;
    int weakFrontElement = 0;
    double minRearSF = 0.0;
    int weakRearElement = 0;
    int bestHole = -1;
    TSafetyChecks checks = {};
};

// A group's pick-point and link loads and safety factors as JSON members in the vocabulary's keys,
// `"frontPickPointLoad": ..., ..., "rearLinksSF": ...`, the links' after `separator`.
std::string riggingLoadsJson(const SpeakerArray& group, const char* separator = ", ");

// The verdicts of one recalculation, by flown array.
using MechVerdicts = std::map<const SpeakerGroup*, MechVerdict>;

// Recalculates the rigging safety of every ground stack (under `horizontalForce` newtons when given,
// as the rigging window's force choice sets it) and every flown array of the open project, in list
// order. Throws std::runtime_error naming the array when its rigging codes can not be calculated.
MechVerdicts recalculateRigging(Venue& venue, std::optional<int> horizontalForce = std::nullopt);

// Every flown array, then every ground stack, with its number in the venue's list (from 1), class, name,
// cabinets (a mixed array's two runs) and their splay angles, tilt, its grid in the rigging page's words
// and the results of its last rigging calculation: loads, safety factors, the weakest cabinet links,
// centre of gravity, safety level and lifting-bar hole; for a group at caution or unsafe, each check
// that failed, with its value and limit and what it means.
void printRigging(Venue& venue, const MechVerdicts& verdicts, std::ostream& out);

// The same as one JSON object in the host's vocabulary, each array with its "index" (from 1) and
// "cabinetsSize"; a mixed array's "cabinetsNo" is its main run, "downCabinetsNo" its down run; the
// failed checks are "failingChecks". The ground stacks follow in "speakerStacks", each with its sub
// height, force, safety region and the read-outs a stack's calculation leaves (its links, hole and angle
// at their construction values).
void printRiggingJson(Venue& venue, const MechVerdicts& verdicts, std::ostream& out);
