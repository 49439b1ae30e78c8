#pragma once
// The group venue (GroupVenue.h) for the ground stacks: one row per stack type, stacks of any class
// added through the speaker-group collection as a user adds them.

#include <GroupVenue.h>

#include <modelcore/Cabinet.h>
#include <modelcore/GroundStack.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NBStack.h>
#include <modelcore/Q4NCDMixedStack.h>
#include <modelcore/Q4NCDStack.h>
#include <modelcore/Q4NCStack.h>
#include <modelcore/Q4NMDMixedStack.h>
#include <modelcore/Q4NMDStack.h>
#include <modelcore/Q4NMStack.h>
#include <modelcore/Q4NStack.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace stack_test {

// One stack type as its users see it.
struct StackRow {
    const char* className;
    const char* caption;
    const char* patchConfClass;
    const char* mainCabinet;
    // Empty for a stack of one cabinet type.
    const char* downCabinet;
    int initialMain;
    int maxMain;
    double initialZ;
    double covStart, covStop;
    bool manualDesign;
    const StackType* row;
};

inline void PrintTo(const StackRow& r, std::ostream* os) { *os << r.className; }

// Add a row for every stack type.
inline const std::vector<StackRow>& stackRows()
{
    static const std::vector<StackRow> rows = {
        {"Q4NStack", "Q4N stack", "Q4NStackPatchConf", "Q4NCabinet", "", 6, 6, 2.0, 2.0, 90.0, false,
         &Q4NStack::typeValues},
        {"Q4NMStack", "Q4NM stack", "Q4NMStackPatchConf", "Q4NMCabinet", "", 6, 6, 2.0, 1.0, 30.0, false,
         &Q4NMStack::typeValues},
        {"Q4NCStack", "Q4NC stack", "Q4NCStackPatchConf", "Q4NCCabinet", "", 6, 6, 2.0, 2.0, 90.0, false,
         &Q4NCStack::typeValues},
        {"Q4NMDStack", "Q4NMD stack", "Q4NMDStackPatchConf", "Q4NMDCabinet", "", 2, 3, 2.0, 2.0, 90.0, false,
         &Q4NMDStack::typeValues},
        {"Q4NMDMixedStack", "Q4NM/Q4NMD stack", "Q4NMDMixedStackPatchConf", "Q4NMCabinet", "Q4NMDCabinet", 5, 5,
         12.0, 1.0, 30.0, false, &Q4NMDMixedStack::typeValues},
        {"Q4NCDMixedStack", "Q4NC/Q4NCD stack", "Q4NCDMixedStackPatchConf", "Q4NCCabinet", "Q4NCDCabinet", 5, 5,
         12.0, 2.0, 90.0, false, &Q4NCDMixedStack::typeValues},
        {"Q4NCDStack", "Q4NCD stack", "Q4NCDStackPatchConf", "Q4NCDCabinet", "", 2, 3, 12.0, 2.0, 90.0, false,
         &Q4NCDStack::typeValues},
        {"Q4NBStack", "Orrowin stack", "Q4NBStackPatchConf", "Q4NBCabinet", "", 6, 6, 12.0, 2.0, 90.0, false,
         &Q4NBStack::typeValues},
    };
    return rows;
}

inline std::string rowName(const ::testing::TestParamInfo<StackRow>& info) { return info.param.className; }

using group_test::indexes;

class StackVenue : public group_test::GroupVenue<GroundStack> {};

// The venue with one stack of the row's type in `s`.
class StackTypeVenue : public StackVenue, public ::testing::WithParamInterface<StackRow> {
public:
    GroundStack* s = nullptr;

    void SetUp() override
    {
        StackVenue::SetUp();
        if (HasFatalFailure())
            return;
        s = add(GetParam().className);
        ASSERT_NE(s, nullptr) << GetParam().className;
    }
};

} // namespace stack_test
