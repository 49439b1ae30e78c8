#pragma once

class SpeakerGroup;

// The two cabinet runs of a mixed speaker group, which its patch configuration reads: the main run
// first in the group's cabinet list, the down run after it (the highest indexes).
class MixedCabinetRuns {
public:
    virtual ~MixedCabinetRuns() = default;
    // Cabinets of the main run.
    virtual int mainRunCabinets() const = 0;
    // Cabinets of the down run.
    virtual int downRunCabinets() const = 0;
};

// The runs of a served group as a configuration takes them.
struct CabinetRuns {
    int main = 0;
    int down = 0;
};

// The runs of group, always adding up to its cabinets: a group that tells no runs is all main
// run, and a down count beyond the cabinets is cut to them; no group gives none.
CabinetRuns cabinetRunsOf(const SpeakerGroup* group);
