#pragma once
// The group venue (GroupVenue.h) for the mixed flown arrays: one row per mixed type, arrays of any
// class added through the speaker-group collection, their runs and rows read and set as the users of
// the classes do.

#include <GroupVenue.h>

#include <modelcore/Cabinet.h>
#include <modelcore/FamilyCabinet.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/MixedFlownArray.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NBDMixedSpeakerArray.h>
#include <modelcore/Q4NCDMixedSpeakerArray.h>
#include <modelcore/Q4NDMixedSpeakerArray.h>
#include <modelcore/Q4NMDMixedSpeakerArray.h>
#include <modelcore/SectionedCabinet.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace mixed_test {

// One mixed type: its names, cabinets, limits and the rules its rows give.
struct MixedRow {
    const char* className;
    const char* caption;
    const char* patchConfClass;
    const char* mainCabinet;
    const char* downCabinet;
    const MixedArrayType* row;
    int maxMain;
    // The splay row and angle a new array's first down cabinet takes.
    int firstDownIndex;
    double firstDownAngle;
    // The largest main-run index the automatic design gives (M - 1, the Orrowin's 6).
    int lastDesignIndex;
    // The class's own main-run count, where it has one (the Q4NCD's own count is its list's size).
    std::function<int(SpeakerGroup&)> ownCount;
};

inline void PrintTo(const MixedRow& r, std::ostream* os) { *os << r.className; }

// Add a row for every mixed flown-array type.
inline const std::vector<MixedRow>& mixedRows()
{
    static const std::vector<MixedRow> rows = {
        {"Q4NMDMixedSpeakerArray", "Q4NM/Q4NMD flown", "Q4NMDMixedArrayPatchConf", "Q4NMCabinet", "Q4NMDCabinet",
         &Q4NMDMixedSpeakerArray::typeValues, 16, 1, 10.75, 7,
         [](SpeakerGroup& g) { return dynamic_cast<Q4NMDMixedSpeakerArray&>(g).getCabinetsNo(); }},
        {"Q4NDMixedSpeakerArray", "Q4N/Q4ND flown", "Q4NDMixedArrayPatchConf", "Q4NCabinet", "Q4NDCabinet",
         &Q4NDMixedSpeakerArray::typeValues, 16, 1, 12.25, 6,
         [](SpeakerGroup& g) { return dynamic_cast<Q4NDMixedSpeakerArray&>(g).getCabinetsNo(); }},
        {"Q4NCDMixedSpeakerArray", "Q4NC/Q4NCD flown", "Q4NCDMixedArrayPatchConf", "Q4NCCabinet", "Q4NCDCabinet",
         &Q4NCDMixedSpeakerArray::typeValues, 15, 0, 10.0, 7,
         [](SpeakerGroup& g) { return dynamic_cast<Q4NCDMixedSpeakerArray&>(g).cabinetsSize(); }},
        {"Q4NBDMixedSpeakerArray", "Orrowin/Q4ND flown", "Q4NBDMixedArrayPatchConf", "Q4NBCabinet", "Q4NDCabinet",
         &Q4NBDMixedSpeakerArray::typeValues, 16, 1, 12.25, 6,
         [](SpeakerGroup& g) { return dynamic_cast<Q4NBDMixedSpeakerArray&>(g).getCabinetsNo(); }},
    };
    return rows;
}

inline std::string rowName(const ::testing::TestParamInfo<MixedRow>& info) { return info.param.className; }

// The runs of any mixed array, as its group base answers them (the named classes hide some of its names).
inline const SpeakerGroup& runsOf(const SpeakerGroup& g) { return g; }
inline SpeakerGroup& runsOf(SpeakerGroup& g) { return g; }

// f applied to the group as the shared mixed class it is (whichever base it hangs on).
template <class F>
decltype(auto) asMixed(SpeakerGroup& g, F f)
{
    if (auto* m = dynamic_cast<MixedFlownArray<FlownSpeakerArray>*>(&g))
        return f(*m);
    if (auto* m = dynamic_cast<MixedFlownArray<LiftingBarFlownArray>*>(&g))
        return f(*m);
    return f(dynamic_cast<MixedFlownArray<PairedFlownSpeakerArray>&>(g));
}

inline std::vector<SectionedCabinet*>& sectionedOf(SpeakerGroup& g)
{
    return asMixed(g, [](auto& m) -> std::vector<SectionedCabinet*>& { return m.sectionedCabinets; });
}

inline void setAttenuation(SpeakerGroup& g, bool on)
{
    asMixed(g, [on](auto& m) { m.setAutoAttenuation(on); });
}

inline bool attenuation(SpeakerGroup& g)
{
    return asMixed(g, [](auto& m) { return m.getAutoAttenuation(); });
}

// The values a cabinet of the family is built from.
inline const CabinetType& typeOf(Cabinet* c) { return dynamic_cast<FamilyCabinet&>(*c).cabinetType(); }

using group_test::indexes;

inline std::vector<char> modes(const SpeakerGroup& g)
{
    std::vector<char> m;
    for (Cabinet* c : g.cabinets)
        m.push_back(c->getMode());
    return m;
}

class MixedArrayVenue : public group_test::GroupVenue<FlownSpeakerArray> {
public:
    // The runs set as the users do, in manual design: main count, then down count.
    static void setRuns(SpeakerGroup& g, int main, int down)
    {
        g.setManualDesign(true);
        dynamic_cast<FlownSpeakerArray&>(g).setCabinetsNo(main);
        runsOf(g).setDownCabinetsNo(down);
    }
};

// The venue with one array of the row's type in `a`.
class MixedTypeVenue : public MixedArrayVenue, public ::testing::WithParamInterface<MixedRow> {
public:
    FlownSpeakerArray* a = nullptr;

    void SetUp() override
    {
        MixedArrayVenue::SetUp();
        if (HasFatalFailure())
            return;
        a = add(GetParam().className);
        ASSERT_NE(a, nullptr) << GetParam().className;
    }

    SpeakerGroup& runs() { return runsOf(*a); }
};

} // namespace mixed_test
