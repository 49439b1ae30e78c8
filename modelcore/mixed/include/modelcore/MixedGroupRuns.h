#pragma once

#include <modelcore/MixedCabinetRuns.h>

#include <utility>

// The two cabinet runs of a mixed speaker group as the presenters and the host set them,
// whichever base the group hangs on: the main run through the group's own count setter, the down
// run here.
class MixedGroupRuns : public MixedCabinetRuns {
public:
    // Within the type's down-run range; any other count changes nothing.
    virtual void setDownCabinetsNo(int n) = 0;
    // That range, lowest and highest count; lowest above highest for a group without a down run.
    virtual std::pair<int, int> downRunRange() const = 0;
};
