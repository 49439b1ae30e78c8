#pragma once

class SpeakerGroup;

// The runs of a served group as a configuration takes them: the main run first in the group's
// cabinet list, the down run of a mixed group after it (the highest indexes).
struct CabinetRuns {
    int main = 0;
    int down = 0;
};

// The runs of group, always adding up to its cabinets: a group of one cabinet type is all main run,
// and a down count beyond the cabinets is cut to them; no group gives none.
CabinetRuns cabinetRunsOf(const SpeakerGroup* group);
