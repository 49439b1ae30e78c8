#pragma once

#include "ReportText.h"

#include <ostream>

class Channel;
class Venue;

// The content of the open project for a reader: kind, units, name, audience areas with their
// geometry and colour, air data, memories, the speaker groups (numbered from 1, with place, angles,
// cabinets and the number of their patch configuration) and the patch configurations
// (printPatchConfs).
void printProject(const Venue& venue, std::ostream& out);

// The patch configurations: class, name, predefined or user-defined, the speaker groups they serve,
// input level, amplifiers and connections, and every controller channel with its filters.
void printPatchConfs(const Venue& venue, std::ostream& out);

// The same as one JSON object whose keys are the model's member names, where the host's vocabulary names
// no value otherwise; "speakerGroups" lists the groups with their "index" from 1, and every reference to
// another entry (a configuration's groups, an amplifier's cabinet group, a group's "patchConfIndex")
// counts from 1 as well.
void printProjectJson(const Venue& venue, std::ostream& out, report::JsonPlace place = report::JsonPlace::topLevel);

// One controller channel as printProjectJson writes it in its controllers' "channels".
void printControllerChannelJson(const Channel& channel, std::ostream& out);
