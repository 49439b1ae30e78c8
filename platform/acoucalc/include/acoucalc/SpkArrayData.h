#pragma once

#include <acoucalc/ModuleData.h>

#include <vector>

// One speaker group that contributes to a calculation: its index in the venue and its sources.
struct SpkArrayData {
    int groupIndex = 0;
    std::vector<ModuleData> modules;
};

static_assert(sizeof(SpkArrayData) == 32, "the layout of the group record is interface");
