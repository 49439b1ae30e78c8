// What the mixed flown-array types share, one row per type: a new array, the two runs and their
// counts, the down run's attenuation, duplicates and copies, the placement of both runs, the bottom
// and the bottom face, and the factory rows.

#include "support/MixedArrayVenue.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/PatchConf.h>
#include <modelcore/SpeakerArray.h>

#include <basetools/Rounding.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <orbscene/CoordSystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace {

using mixed_test::indexes;
using mixed_test::MixedArrayVenue;
using mixed_test::MixedRow;
using mixed_test::MixedTypeVenue;
using mixed_test::modes;
using mixed_test::runsOf;
using mixed_test::typeOf;

class MixedTypes : public MixedTypeVenue {};

// A new array that is not the type's (caption, runs, cabinets, their rows, configuration, place) starts
// the user off with the wrong hang, or a configuration that feeds the wrong cabinets.
TEST_P(MixedTypes, NewArrayCarriesTheTypesDefaults)
{
    const MixedRow& r = GetParam();
    EXPECT_EQ(a->getClassType(), r.className);
    EXPECT_EQ(a->getName(), r.caption);
    ASSERT_EQ(a->cabinetsSize(), 13);
    EXPECT_EQ(runs().mainRunCabinets(), 12);
    EXPECT_EQ(runs().downRunCabinets(), 1);
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        Cabinet* c = a->cabinetAt(i);
        EXPECT_EQ(c->getClassType(), i < 12 ? r.mainCabinet : r.downCabinet);
        EXPECT_EQ(c->getCabinetIndex(), i);
        EXPECT_EQ(c->parent, a->tiltFrame);
    }
    EXPECT_EQ(a->cabinetAt(0)->getSplayAngleIndex(), 0);
    EXPECT_EQ(a->cabinetAt(12)->getSplayAngleIndex(), r.firstDownIndex);
    EXPECT_EQ(a->cabinetAt(12)->getRealSplayAngle(), r.firstDownAngle);
    // The down run unattenuated from the start.
    EXPECT_EQ(a->cabinetAt(12)->getMode(), 'u');
    const std::vector<SectionedCabinet*>& mixed = mixed_test::sectionedOf(*a);
    ASSERT_EQ(mixed.size(), a->cabinets.size());
    for (std::size_t i = 0; i < mixed.size(); ++i)
        EXPECT_EQ(static_cast<Cabinet*>(mixed[i]), a->cabinets[i]) << i;

    ASSERT_NE(a->ownPatchConf, nullptr);
    EXPECT_EQ(a->ownPatchConf->getClassType(), r.patchConfClass);
    EXPECT_EQ(a->patchConf, a->ownPatchConf);
    EXPECT_EQ(a->ownPatchConf->speakerGroup, a);
    EXPECT_EQ(std::count(a->ownPatchConf->speakerGroups.begin(), a->ownPatchConf->speakerGroups.end(),
                         static_cast<SpeakerGroup*>(a)),
              1);
    EXPECT_FALSE(a->getManualDesign());
    EXPECT_EQ(a->selectedCabinet(), a->cabinetAt(1));
    EXPECT_NEAR(a->getX(), 0.0, 1e-12);
    EXPECT_NEAR(a->getY(), 2.0, 1e-12);
    EXPECT_NEAR(a->getTopZ(), 12.0, 1e-12);
    EXPECT_EQ(a->getCovStart(), 5.0);
    EXPECT_EQ(a->getCovStop(), 90.0);
    EXPECT_EQ(a->getMaxHeight(), 20.0);
    EXPECT_EQ(a->getMinHeight(), 3.0);
    EXPECT_EQ(a->getGridType(), 'n');
    EXPECT_EQ(a->getGridPosition(), 'f');
    EXPECT_FALSE(a->usingLiftingBar);
    EXPECT_EQ(a->liftingBarPosition, 'r');
    EXPECT_EQ(a->liftingBarPickPointsNo, 1);
    for (double bk : a->covStartBk)
        EXPECT_EQ(bk, 5.0);
    EXPECT_NE(a->polarPattern, nullptr);
    EXPECT_NE(a->normalVerticalSplDist, nullptr);
    EXPECT_NE(a->animatedVerticalSplDist, nullptr);
    EXPECT_NE(a->covMarker, nullptr);
}

// One count of a table: the runs asked for, and the runs that must result from 12 + 1.
struct CountCase {
    const char* name;
    int main;
    int down;
    int wantMain;
    int wantDown;
};

// Counts the rigging does not allow change nothing; a down run of 0 leaves the main run; a new main
// count keeps the down run below it.
TEST_P(MixedTypes, CountsOutsideTheRangesChangeNothing)
{
    const MixedRow& r = GetParam();
    const std::vector<CountCase> cases = {
        {"main beyond the type", r.maxMain + 1, 1, 12, 1},
        {"no main cabinet", 0, 1, 12, 1},
        {"four down cabinets", 12, 4, 12, 1},
        {"negative down run", 12, -1, 12, 1},
        {"no down run", 12, 0, 12, 0},
        {"largest", r.maxMain, 3, r.maxMain, 3},
        {"short main run", 5, 2, 5, 2},
        {"one and one", 1, 1, 1, 1},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        MixedArrayVenue::setRuns(*a, 12, 1);
        MixedArrayVenue::setRuns(*a, c.main, c.down);
        ASSERT_EQ(runs().mainRunCabinets(), c.wantMain);
        ASSERT_EQ(runs().downRunCabinets(), c.wantDown);
        ASSERT_EQ(a->cabinetsSize(), c.wantMain + c.wantDown);
        for (int i = 0; i < a->cabinetsSize(); ++i) {
            EXPECT_EQ(a->cabinetAt(i)->getClassType(), i < c.wantMain ? r.mainCabinet : r.downCabinet) << i;
            EXPECT_EQ(a->cabinetAt(i)->getCabinetIndex(), i) << i;
        }
        EXPECT_NE(a->selectedCabinet(), nullptr);
        EXPECT_NE(std::find(a->cabinets.begin(), a->cabinets.end(), a->selectedCabinet()), a->cabinets.end());
    }
}

// A configuration sizes its amplifiers by the runs: the class's own count must be the main run while
// the group's counts every cabinet, or one of them feeds cabinets that are not there.
TEST_P(MixedTypes, RunsCountedByTheClassAndByTheGroup)
{
    const MixedRow& r = GetParam();
    MixedArrayVenue::setRuns(*a, 6, 2);
    SpeakerGroup& group = *a;
    EXPECT_EQ(group.getCabinetsNo(), 8);
    EXPECT_EQ(group.cabinetsSize(), 8);
    EXPECT_EQ(runs().mainRunCabinets(), 6);
    EXPECT_EQ(runs().downRunCabinets(), 2);
    // The Q4NCD type's own count is its list of both runs; the others' is the main run.
    EXPECT_EQ(r.ownCount(*a), std::string(r.className) == "Q4NCDMixedSpeakerArray" ? 8 : 6);
    // The Q4NCD type has no count of its own besides: its getCabinetsNo is the group's.
    if (auto* q4ncd = dynamic_cast<Q4NCDMixedSpeakerArray*>(a)) {
        EXPECT_EQ(q4ncd->getCabinetsNo(), 8);
    }
    MixedArrayVenue::setRuns(*a, 6, 0);
    EXPECT_EQ(runs().downRunCabinets(), 0);
    EXPECT_EQ(group.getCabinetsNo(), 6);
}

// Only the second down cabinet is attenuated, also with three; a single one never is.
TEST_P(MixedTypes, AttenuatesOnlyTheSecondDownCabinet)
{
    struct Row {
        int down;
        bool on;
        std::vector<char> downModes;
    };
    const std::vector<Row> rows = {
        {3, true, {'u', 'l', 'u'}}, {2, true, {'u', 'l'}}, {1, true, {'u'}}, {3, false, {'u', 'u', 'u'}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.down);
        auto& mixed = runsOf(*a);
        MixedArrayVenue::setRuns(*a, 4, row.down);
        mixed_test::setAttenuation(*a, row.on);
        ASSERT_EQ(mixed.downRunCabinets(), row.down);
        std::vector<char> want(4, 'n');
        for (char mode : row.downModes)
            want.push_back(mode);
        EXPECT_EQ(modes(*a), want);
        // A new down count applies the flag again.
        mixed.setDownCabinetsNo(row.down);
        EXPECT_EQ(modes(*a), want);
    }
}

// A duplicate is the mirror image with the same runs and rows, 2 m further along y and named after
// its source; a patch link is never made without a geometry link.
TEST_P(MixedTypes, DuplicateIsTheMirroredCopy)
{
    MixedArrayVenue::setRuns(*a, 5, 3);
    a->setName("Main");
    a->setRotation(30.0);
    a->setY(4.0);
    MixedArrayVenue::setIndexes(*a, {0, 1, 2, 3, 4, 1, 2, 0});
    mixed_test::setAttenuation(*a, false);
    auto* copy = add(GetParam().className);
    ASSERT_NE(copy, nullptr);
    a->makeDuplicate(copy, false, false, true);
    EXPECT_EQ(copy->getName(), "Main copy");
    EXPECT_NEAR(copy->getY(), 6.0, 1e-9);
    EXPECT_NEAR(copy->getRotation(), -30.0, 1e-6);
    EXPECT_EQ(runsOf(*copy).mainRunCabinets(), 5);
    EXPECT_EQ(runsOf(*copy).downRunCabinets(), 3);
    EXPECT_EQ(indexes(*copy), indexes(*a));
    EXPECT_FALSE(mixed_test::attenuation(*copy));
    EXPECT_EQ(modes(*copy), modes(*a));
    EXPECT_TRUE(copy->getManualDesign());
    Speakers::LinkGrps& links = venue->speakers->linkGrps;
    EXPECT_EQ(links.patchConfLinks.groups.size(), 0u);
    EXPECT_EQ(links.geometryLinks.groups.size(), 0u);
}

// Settings taken over from another element: heights and counts, a down run other than 1 or 2 taken as
// one (kept as the types do it), the attenuation flag.
TEST_P(MixedTypes, CopyFromXmlNodeTakesOneOrTwoDownCabinets)
{
    struct Row {
        int down;
        int wantDown;
    };
    for (const Row row : {Row{3, 1}, Row{0, 1}, Row{2, 2}, Row{1, 1}}) {
        SCOPED_TRACE(row.down);
        MixedArrayVenue::setRuns(*a, 12, 1);
        XmlNodePtr node(a->createXmlNode());
        xmlSetIntProp(node.get(), "CabinetsNo", 7);
        xmlSetIntProp(node.get(), "DownCabinetsNo", row.down);
        xmlSetFloatProp(node.get(), "MaxHeight", 17.5);
        xmlSetBoolProp(node.get(), "AutoAttenuation", false);
        a->copyFromXmlNode(node.get());
        EXPECT_EQ(runs().mainRunCabinets(), 7);
        EXPECT_EQ(runs().downRunCabinets(), row.wantDown);
        EXPECT_EQ(a->getMaxHeight(), 17.5);
        EXPECT_FALSE(a->getManualDesign());
    }
    // Without "CabinetsNo" the down run is not read either.
    MixedArrayVenue::setRuns(*a, 12, 1);
    XmlNodePtr node(a->createXmlNode());
    xmlUnsetProp(node.get(), reinterpret_cast<const xmlChar*>("CabinetsNo"));
    xmlSetIntProp(node.get(), "DownCabinetsNo", 2);
    a->copyFromXmlNode(node.get());
    EXPECT_EQ(runs().downRunCabinets(), 1);
}

// The cabinets must sit where their depth, drop and front vectors put them, each cabinet with its
// own dimensions and table (the Q4NC run shortened, the depth taking the upper cabinet's fourth
// dimension where the type does): an error moves every coverage and rigging result.
TEST_P(MixedTypes, CabinetsSitOnTheirOwnVectors)
{
    const MixedArrayType& t = *GetParam().row;
    MixedArrayVenue::setRuns(*a, 5, 3);
    const std::vector<int> idx = {0, 1, 3, 2, 4, 0, 2, 1};
    MixedArrayVenue::setIndexes(*a, idx);
    const double d2r = std::numbers::pi / 180.0;
    std::complex<double> front{0.0, 0.0};
    double s = 0.0;
    for (int i = 0; i < a->cabinetsSize(); ++i) {
        SCOPED_TRACE(i);
        Cabinet* c = a->cabinetAt(i);
        const CabinetType& ct = typeOf(c);
        const bool main = i < 5;
        s += ct.flown.rows[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])].value;
        double depth = ct.refDepth - (main ? t.mainDepthTrim : 0.0);
        if (t.addsUpperFourthDim && i > 0)
            depth += typeOf(a->cabinetAt(i - 1)).fourthDim;
        const double drop = ct.refDrop - (main ? t.mainDropTrim : 0.0);
        const std::complex<double> p = front + std::polar(drop, (-s - 90.0) * d2r) + std::polar(depth, (-s - 180.0) * d2r);
        EXPECT_NEAR(c->getX(), p.real(), 1e-9);
        EXPECT_NEAR(c->getZ(), p.imag(), 1e-9);
        EXPECT_NEAR(c->getTheta(), -s, 1e-9);
        front += std::polar(ct.frontStep, (-s - 90.0) * d2r);
    }
}

// The types whose main cabinet's first row is 0 degrees (the Orrowin's is half a degree: its run is
// never plumb).
class MixedPlumb : public MixedTypeVenue {};

std::vector<MixedRow> plumbRows()
{
    std::vector<MixedRow> rows;
    for (const MixedRow& r : mixed_test::mixedRows())
        if (r.row->flown.cabinet->flown.rows[0].value == 0.0)
            rows.push_back(r);
    return rows;
}

// A straight main run hangs its cabinets one above the other behind the face chain.
TEST_P(MixedPlumb, StraightMainRunHangsPlumb)
{
    const MixedArrayType& t = *GetParam().row;
    MixedArrayVenue::setRuns(*a, 4, 0);
    MixedArrayVenue::setIndexes(*a, {0, 0, 0, 0});
    double faces = 0.0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CabinetType& ct = typeOf(a->cabinetAt(i));
        const double d4 = t.addsUpperFourthDim && i > 0 ? typeOf(a->cabinetAt(i - 1)).fourthDim : 0.0;
        EXPECT_NEAR(a->cabinetAt(i)->getX(), -(ct.refDepth - t.mainDepthTrim + d4), 1e-9);
        EXPECT_NEAR(a->cabinetAt(i)->getZ(), -(ct.refDrop - t.mainDropTrim + faces), 1e-9);
        EXPECT_NEAR(a->cabinetAt(i)->getTheta(), 0.0, 1e-12);
        faces += ct.frontStep;
    }
}

// The bottom is the lowest cabinet's bottom front corner, to the millimetre; the bottom face is 10
// degrees below the lowest cabinet's axis where a plain array's is 3.75.
TEST_P(MixedTypes, BottomAndBottomFaceOfTheLowestCabinet)
{
    MixedArrayVenue::setRuns(*a, 6, 2);
    a->setTilt(-4.0);
    Cabinet* last = a->cabinetAt(a->cabinetsSize() - 1);
    double x = last->refDepth, y = 0.0, z = -(last->frontStep - last->refDrop);
    last->coordSystem.transPointToWorld(&x, &y, &z);
    EXPECT_EQ(a->getBottomZ(), doubleRound(z, 3));
    EXPECT_NEAR(a->getLowerCabBottomFaceAngle(), a->SpeakerArray::getLowerCabBottomFaceAngle() - 6.25, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Types, MixedTypes, ::testing::ValuesIn(mixed_test::mixedRows()), mixed_test::rowName);
INSTANTIATE_TEST_SUITE_P(Types, MixedPlumb, ::testing::ValuesIn(plumbRows()), mixed_test::rowName);

// A row's cabinets and the cabinets its class hangs come from two places (the row and the class's
// newCabinet and newDownCabinet): when they differ, the design and the rigging read another type's
// tables. A row's name that the factory does not know leaves the type unreachable.
TEST_F(MixedArrayVenue, EachRowIsItsClassAndHangsItsCabinets)
{
    for (const MixedRow& r : mixed_test::mixedRows()) {
        SCOPED_TRACE(r.className);
        FlownSpeakerArray* g = add(r.className);
        ASSERT_NE(g, nullptr) << "not registered under the row's name";
        EXPECT_EQ(&g->arrayType(), &r.row->flown);
        const int main = runsOf(*g).mainRunCabinets();
        for (int i = 0; i < g->cabinetsSize(); ++i)
            EXPECT_EQ(&typeOf(g->cabinetAt(i)), i < main ? r.row->flown.cabinet : r.row->downRun.cabinet) << i;
    }
    EXPECT_EQ(venue->speakers->size(), 4);
}

} // namespace
