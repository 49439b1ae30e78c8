#pragma once

#include <ostream>

class Venue;

// Recalculates the rigging safety of every flown array of the open project, in list order.
// Throws std::runtime_error naming the array when its rigging codes can not be calculated.
void recalculateRigging(Venue& venue);

// Every flown array with its number in the venue's list (from 1), class, name, cabinets (a mixed
// array's two runs) and their splay angles, tilt, rigging codes and the results of its last rigging
// calculation: loads, safety factors, the weakest cabinet links, centre of gravity, safety level and
// lifting-bar hole.
void printRigging(Venue& venue, std::ostream& out);

// The same as one JSON object whose keys are the model's member names, each array with its "index"
// (from 1) and "cabinetsSize"; a mixed array's "cabinetsNo" is its main run, "downCabinetsNo" its
// down run.
void printRiggingJson(Venue& venue, std::ostream& out);
