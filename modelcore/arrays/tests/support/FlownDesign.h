#pragma once
// The design a project-file test gives a flown array (every setting away from its default), set and
// checked on the reopened array; the rigging codes of the arrays on the lifting-bar grids likewise.

#include "ArrayIndexes.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace array_xml_test {

// A manual design: indexes, place, turn and tilt, heights, 2D coverage starts and pick point.
struct FlownDesign {
    std::vector<int> indexes;
    std::string name;
    double x, y, z;
    double rotation, tilt;
    double maxHeight, minHeight;
    std::array<double, 3> covStartBk;
    char gridPosition;
};

inline void design(FlownSpeakerArray& a, const FlownDesign& d)
{
    flown_test::setIndexes(a, d.indexes);
    a.setName(d.name);
    a.setX(d.x);
    a.setY(d.y);
    a.setZ(d.z);
    a.setRotation(d.rotation);
    a.setTilt(d.tilt);
    a.setMaxHeight(d.maxHeight);
    a.setMinHeight(d.minHeight);
    for (std::size_t k = 0; k < d.covStartBk.size(); ++k)
        a.covStartBk[k] = d.covStartBk[k];
    a.setGridPosition(d.gridPosition);
}

// The reopened array `a` holds what `design` set (the 2D coverage starts only in a 2D project).
inline void expectDesignKept(FlownSpeakerArray& a, const FlownDesign& d, bool twoD)
{
    EXPECT_EQ(a.getName(), d.name);
    EXPECT_NEAR(a.getX(), d.x, 1e-9);
    EXPECT_NEAR(a.getY(), d.y, 1e-9);
    EXPECT_NEAR(a.getTopZ(), d.z, 1e-9);
    EXPECT_NEAR(a.getRotation(), d.rotation, 1e-6);
    EXPECT_NEAR(a.getTilt(), d.tilt, 1e-6);
    EXPECT_EQ(a.getMaxHeight(), d.maxHeight);
    EXPECT_EQ(a.getMinHeight(), d.minHeight);
    if (twoD) {
        for (std::size_t k = 0; k < d.covStartBk.size(); ++k)
            EXPECT_EQ(a.covStartBk[k], d.covStartBk[k]) << "CovStartBk" << k;
    }
    EXPECT_TRUE(a.getManualDesign());
    EXPECT_EQ(a.getGridPosition(), d.gridPosition);
    EXPECT_EQ(flown_test::indexes(a), d.indexes);
}

// The reopened venue's only group, as an array of the class, or null (a failure).
template <class ArrayT>
ArrayT* onlyArray()
{
    EXPECT_EQ(venue->speakers->size(), 1);
    ArrayT* a = venue->speakers->size() == 1 ? dynamic_cast<ArrayT*>(venue->speakers->at(0)) : nullptr;
    EXPECT_NE(a, nullptr);
    return a;
}

// The reopened array's link to its own configuration is restored, and no second configuration made.
inline void expectOwnLinkRestored(FlownSpeakerArray& a)
{
    ASSERT_NE(a.ownPatchConf, nullptr);
    EXPECT_EQ(a.ownPatchConf->speakerGroup, &a);
    EXPECT_EQ(venue->patchConfs->size(), 1) << "the link is restored, no second configuration made";
}

// An array that copied `d`'s element (copyFromXmlNode) took the heights, 2D coverage starts, cabinet
// count and the shared attributes, and designs automatically; its rigging codes stay the defaults and
// its configuration `ownConf`.
inline void expectDesignCopied(LiftingBarFlownArray& other, const FlownDesign& d, const PatchConf* ownConf)
{
    EXPECT_EQ(other.getMaxHeight(), d.maxHeight);
    EXPECT_EQ(other.getMinHeight(), d.minHeight);
    for (std::size_t k = 0; k < d.covStartBk.size(); ++k)
        EXPECT_EQ(other.covStartBk[k], d.covStartBk[k]) << "CovStartBk" << k;
    EXPECT_EQ(other.cabinetsSize(), static_cast<int>(d.indexes.size()));
    EXPECT_FALSE(other.getManualDesign());
    EXPECT_EQ(other.getGridType(), 'n');
    EXPECT_FALSE(other.getUsingLiftingBar());
    EXPECT_EQ(other.ownPatchConf, ownConf);
    EXPECT_EQ(other.getName(), d.name) << "the shared attributes are taken";
}

// The rigging codes beyond the pick point, as the user's setters take them.
struct LiftingBarCodes {
    char grid;
    bool bar;
    char barPosition;
    int pickPoints;
};

inline void rig(LiftingBarFlownArray& a, const LiftingBarCodes& c)
{
    a.setGridType(c.grid);
    a.setUsingLiftingBar(c.bar);
    a.setLiftingBarPosition(c.barPosition);
    a.setLiftingBarPickPointsNo(c.pickPoints);
}

inline void expectRigged(const FlownSpeakerArray& a, const LiftingBarCodes& c)
{
    EXPECT_EQ(a.gridType, c.grid);
    EXPECT_EQ(a.usingLiftingBar, c.bar);
    EXPECT_EQ(a.liftingBarPosition, c.barPosition);
    EXPECT_EQ(a.liftingBarPickPointsNo, c.pickPoints);
}

} // namespace array_xml_test
