#pragma once
// An array's design by splay-angle indexes, top cabinet first: set manually, and read back.

#include <modelcore/Cabinet.h>
#include <modelcore/FlownSpeakerArray.h>

#include <vector>

namespace flown_test {

// Manual design with these splay-angle indexes, top cabinet first.
inline void setIndexes(FlownSpeakerArray& a, const std::vector<int>& idx)
{
    a.setManualDesign(true);
    a.setCabinetsNo(static_cast<int>(idx.size()));
    std::vector<int> copy = idx;
    a.setAllSplayAng(copy);
}

inline std::vector<int> indexes(const FlownSpeakerArray& a)
{
    std::vector<int> idx;
    for (Cabinet* c : a.cabinets)
        idx.push_back(c->getSplayAngleIndex());
    return idx;
}

} // namespace flown_test
