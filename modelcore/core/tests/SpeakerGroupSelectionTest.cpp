// Selecting a speaker group and its cabinets: the selected cabinet, highlighting as the venue's
// collection asks for it, the group's patch configuration and the read-outs.

#include "support/PatchConfTestSupport.h"
#include "support/SpeakerGroupFixture.h"

#include <modelcore/Cabinet.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>

#include <orbscene/poly3d.h>

#include <string>
#include <vector>

namespace {

using group_test::Fired;
using group_test::GroupScene;
using group_test::TestArray;

// Whether every pool vertex of the cabinet's icon body is highlighted (or none is).
bool iconHighlighted(Cabinet* c)
{
    bool all = true;
    for (vertex* v : c->icon->units.front()->vertexPool.units)
        all = all && v->getHighlight();
    return all;
}

class GroupSelection : public GroupScene {
public:
    void SetUp() override
    {
        GroupScene::SetUp();
        if (HasFatalFailure())
            return;
        array->iconFile = writeIcon(9);
        array->addCabinets(3);
    }
};

// No cabinet is selected before one is chosen.
TEST_F(GroupSelection, NoCabinetSelectedAtFirst)
{
    EXPECT_EQ(array->getSelectedCabinetIndex(), -1);
    EXPECT_EQ(array->selectedCabinet(), nullptr);
}

// An index out of range keeps the previous cabinet recorded but no longer highlighted; one left
// highlighted would look selected while another is edited.
TEST_F(GroupSelection, OutOfRangeKeepsTheCabinetRecordedUnhighlighted)
{
    venue->speakers->setHighlighting(true);
    array->selectCabinet(1);
    EXPECT_EQ(array->getSelectedCabinetIndex(), 1);
    EXPECT_TRUE(iconHighlighted(array->cabinets[1]));
    for (int bad : {-1, 3, 99}) {
        array->selectCabinet(1);
        array->selectCabinet(bad);
        EXPECT_EQ(array->getSelectedCabinetIndex(), 1) << bad;
        EXPECT_FALSE(iconHighlighted(array->cabinets[1])) << bad;
    }
}

// Without the venue's highlighting a selection changes no icon.
TEST_F(GroupSelection, WithoutHighlightingSelectionMarksNothing)
{
    venue->speakers->setHighlighting(false);
    array->selectCabinet(2);
    EXPECT_EQ(array->selectedCabinet(), array->cabinets[2]);
    EXPECT_FALSE(iconHighlighted(array->cabinets[2]));
}

// cabinetAt tolerates any index.
TEST_F(GroupSelection, CabinetAtToleratesAnyIndex)
{
    EXPECT_EQ(array->cabinetAt(0), array->cabinets[0]);
    EXPECT_EQ(array->cabinetAt(2), array->cabinets[2]);
    EXPECT_EQ(array->cabinetAt(-1), nullptr);
    EXPECT_EQ(array->cabinetAt(3), nullptr);
    EXPECT_EQ(array->cabinetsSize(), 3);
    EXPECT_EQ(array->getCabinetsNo(), 3);
}

// Selecting the group selects its patch configuration in the venue's collection and refreshes
// the patch views; the group's own highlight runs only while the venue highlights.
TEST_F(GroupSelection, SelectThisSelectsThePatchConfiguration)
{
    patchconftest::registerProbes(*venue->patchConfs);
    PatchConf* first = venue->patchConfs->add(patchconftest::ProbeA::getCreateType());
    PatchConf* own = venue->patchConfs->add(patchconftest::ProbeB::getCreateType());
    array->patchConf = own;
    venue->patchConfs->select(venue->patchConfs->getIndexOf(first));
    array->selectCabinet(0);
    Fired::reset();

    venue->speakers->setHighlighting(false);
    array->highlights = 0;
    array->selectThis();
    EXPECT_EQ(venue->patchConfs->getSelectedIndex(), venue->patchConfs->getIndexOf(own));
    EXPECT_EQ(Fired::patchConfSel, 1);
    EXPECT_EQ(Fired::patchCanvas, 1);
    EXPECT_EQ(array->highlights, 0);

    venue->speakers->setHighlighting(true);
    array->highlights = array->unhighlights = 0;
    array->selectThis();
    EXPECT_EQ(array->highlights, 1);
    EXPECT_TRUE(iconHighlighted(array->cabinets[0]));
    array->unselectThis();
    EXPECT_EQ(array->unhighlights, 1);
    EXPECT_FALSE(iconHighlighted(array->cabinets[0]));
}

// The group's splay angles reach its patch configuration, which reloads its predefined
// configuration if the cabinets now need another one.
TEST_F(GroupSelection, SetAllSplayAngAsksThePatchConfiguration)
{
    patchconftest::registerProbes(*venue->patchConfs);
    auto* conf =
        static_cast<patchconftest::ProbePatchConf*>(venue->patchConfs->add(patchconftest::ProbeA::getCreateType()));
    array->patchConf = conf;
    conf->defaultLoads = 0;
    std::vector<int> idx = {0, 1, 1};
    array->setAllSplayAng(idx);
    EXPECT_EQ(conf->defaultLoads, 1);
    EXPECT_FALSE(conf->lastForce);
}

// The acoustic-source count sums every cabinet's references.
TEST_F(GroupSelection, AcousticalSourceCountSumsTheCabinets)
{
    EXPECT_EQ(array->getAcousticalSrcRefNo(), 0);
    array->cabinets[0]->acousticalSrcRefs.resize(1, nullptr);
    array->cabinets[2]->acousticalSrcRefs.resize(2, nullptr);
    EXPECT_EQ(array->getAcousticalSrcRefNo(), 3);
    array->cabinets[0]->acousticalSrcRefs.clear();
    array->cabinets[2]->acousticalSrcRefs.clear();
}

// A group destroyed before it was attached (a duplicate the user dropped) still leaves the
// venue's link groups; otherwise they would keep a freed pointer for the next replicate.
TEST_F(GroupScene, DestroyedUnattachedCopyLeavesTheLinkGroups)
{
    SpeakerGroup* copy = venue->speakers->create("TestArray");
    ASSERT_NE(copy, nullptr);
    venue->speakers->linkGrps.inputLinks.link(copy, array);
    ASSERT_NE(venue->speakers->linkGrps.inputLinks.findGroup(copy), nullptr);
    delete copy;
    EXPECT_EQ(venue->speakers->linkGrps.inputLinks.findGroup(array), nullptr);
}

// The read-outs report what the last rigging calculation left; before any, nothing is claimed.
TEST_F(GroupScene, ReadOutsStartEmptyAndReportTheStoredResults)
{
    EXPECT_EQ(array->getSafetyLavel(), 0);
    EXPECT_EQ(array->getArrayMass(), 0.0f);
    EXPECT_FALSE(array->getCOGPositionOK());
    array->safetyLavel = 2;
    array->arrayMass = 512.5f;
    array->cogPositionOK = true;
    array->cogXCoord = -0.25;
    array->actualAngle = 3.5;
    EXPECT_EQ(array->getSafetyLavel(), 2);
    EXPECT_EQ(array->getArrayMass(), 512.5f);
    EXPECT_TRUE(array->getCOGPositionOK());
    EXPECT_EQ(array->getCOGXCoord(), -0.25);
    EXPECT_EQ(array->getActualAngle(), 3.5);
}

// The graph-list flags start on and switch.
TEST_F(GroupScene, GraphListFlagsStartOnAndSwitch)
{
    EXPECT_TRUE(array->getInSPLGraphList());
    EXPECT_TRUE(array->getInSFRGraphList());
    array->setInSPLGraphList(false);
    array->setInSFRGraphList(false);
    EXPECT_FALSE(array->getInSPLGraphList());
    EXPECT_FALSE(array->getInSFRGraphList());
}

// refresh runs the design again.
TEST_F(GroupScene, RefreshRedesigns)
{
    array->setManualDesign(false);
    array->autocalcCalls = 0;
    array->refresh();
    EXPECT_EQ(array->autocalcCalls, 1);
}

} // namespace
