#pragma once
// The checks of a freshly made flown array that every type shares: its class, caption, cabinets and
// own configuration, and where the new array stands with which design limits.

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/Cabinet.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/LiftingBarFlownArray.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace flown_test {

// What a type's init must give.
struct FreshArray {
    std::string className;
    std::string caption;
    std::string cabinetClass;
    std::string patchConfClass;
    int cabinets;
};

// The array is of its class with its caption, its cabinets of the type numbered in order in the tilt
// frame, its own configuration of its class serving it alone, in automatic design, with its polar
// pattern, vertical distributions and coverage marker made.
inline void expectFreshArray(FlownSpeakerArray& a, const FreshArray& f)
{
    EXPECT_EQ(a.getClassType(), f.className);
    EXPECT_EQ(a.getName(), f.caption);
    ASSERT_EQ(a.cabinetsSize(), f.cabinets);
    for (int i = 0; i < f.cabinets; ++i) {
        EXPECT_EQ(a.cabinetAt(i)->getClassType(), f.cabinetClass) << i;
        EXPECT_EQ(a.cabinetAt(i)->getCabinetIndex(), i);
        EXPECT_EQ(a.cabinetAt(i)->parent, a.tiltFrame) << i;
    }
    ASSERT_NE(a.ownPatchConf, nullptr);
    EXPECT_EQ(a.ownPatchConf->getClassType(), f.patchConfClass);
    EXPECT_EQ(a.patchConf, a.ownPatchConf);
    EXPECT_EQ(a.ownPatchConf->speakerGroup, &a);
    EXPECT_EQ(std::count(a.ownPatchConf->speakerGroups.begin(), a.ownPatchConf->speakerGroups.end(),
                         static_cast<SpeakerGroup*>(&a)),
              1);
    EXPECT_FALSE(a.getManualDesign());
    EXPECT_NE(a.polarPattern, nullptr);
    EXPECT_NE(a.normalVerticalSplDist, nullptr);
    EXPECT_NE(a.animatedVerticalSplDist, nullptr);
    EXPECT_NE(a.covMarker, nullptr);
}

// A new array stands 12 m up, 2 m along y, at its front pick point, the second cabinet selected, with
// the default coverage and heights.
inline void expectDefaultPlacement(FlownSpeakerArray& a)
{
    EXPECT_EQ(a.selectedCabinet(), a.cabinetAt(1));
    EXPECT_NEAR(a.getX(), 0.0, 1e-12);
    EXPECT_NEAR(a.getY(), 2.0, 1e-12);
    EXPECT_NEAR(a.getTopZ(), 12.0, 1e-12);
    EXPECT_EQ(a.getCovStart(), 5.0);
    EXPECT_EQ(a.getCovStop(), 90.0);
    EXPECT_EQ(a.getMaxHeight(), 20.0);
    EXPECT_EQ(a.getMinHeight(), 3.0);
    EXPECT_EQ(a.getGridPosition(), 'f');
}

// A new array on the lifting-bar grids hangs from the standard grid without the bar, whose codes
// stand at rear and one pick point.
inline void expectDefaultRigging(LiftingBarFlownArray& a)
{
    EXPECT_EQ(a.getGridType(), 'n');
    EXPECT_EQ(a.getGridPosition(), 'f');
    EXPECT_FALSE(a.getUsingLiftingBar());
    EXPECT_EQ(a.getLiftingBarPosition(), 'r');
    EXPECT_EQ(a.getLiftingBarPickPointsNo(), 1);
}

} // namespace flown_test
