#pragma once

#include <optional>
#include <ostream>

class Venue;

// Recalculates the rigging safety of every ground stack (under `horizontalForce` newtons when given,
// as the rigging window's force choice sets it) and every flown array of the open project, in list
// order. Throws std::runtime_error naming the array when its rigging codes can not be calculated.
void recalculateRigging(Venue& venue, std::optional<int> horizontalForce = std::nullopt);

// Every flown array, then every ground stack, with its number in the venue's list (from 1), class, name, cabinets (a mixed
// array's two runs) and their splay angles, tilt, rigging codes and the results of its last rigging
// calculation: loads, safety factors, the weakest cabinet links, centre of gravity, safety level and
// lifting-bar hole.
void printRigging(Venue& venue, std::ostream& out);

// The same as one JSON object whose keys are the model's member names, each array with its "index"
// (from 1) and "cabinetsSize"; a mixed array's "cabinetsNo" is its main run, "downCabinetsNo" its
// down run. The ground stacks follow in "speakerStacks", each with its sub height, force, safety region
// and the read-outs a stack's calculation leaves (its links, hole and angle at their construction
// values).
void printRiggingJson(Venue& venue, std::ostream& out);
