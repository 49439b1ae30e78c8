// What the presenters and the host ask of any group through SpeakerGroup (its kind of rigging, its
// runs and their ranges, its sub height, a duplicate, a partner sharing its configuration) must be
// what its family's own class does, for every class the factory makes: they no longer cast to a
// family's class to find out.

#include "support/StackVenue.h"

#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PatchConf.h>
#include <modelcore/SpeakerArray.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using stack_test::StackVenue;

// A class and what its family makes of it.
struct GroupAnswers {
    const char* className;
    bool standing;
    bool downRun;
    // Two small groups of the class may share one configuration.
    bool sharing;
};

void PrintTo(const GroupAnswers& a, std::ostream* os) { *os << a.className; }

const std::vector<GroupAnswers>& everyClass()
{
    static const std::vector<GroupAnswers> rows = {
        {"Q4NSpeakerArray", false, false, false},       {"Q4NCSpeakerArray", false, false, false},
        {"Q4NMSpeakerArray", false, false, true},       {"Q4NDSpeakerArray", false, false, false},
        {"Q4NMDSpeakerArray", false, false, true},      {"Q4NMDMixedSpeakerArray", false, true, true},
        {"Q4NDMixedSpeakerArray", false, true, false},  {"Q4NCDSpeakerArray", false, false, false},
        {"Q4NCDMixedSpeakerArray", false, true, false}, {"Q4NStack", true, false, false},
        {"Q4NMStack", true, false, true},               {"Q4NCStack", true, false, false},
        {"Q4NMDStack", true, false, true},              {"Q4NMDMixedStack", true, true, true},
        {"Q4NBSpeakerArray", false, false, false},      {"Q4NBDMixedSpeakerArray", false, true, false},
        {"Q4NCDStack", true, false, false},             {"Q4NCDMixedStack", true, true, false},
        {"Q4NBStack", true, false, false},
    };
    return rows;
}

class GroupAnswersTest : public StackVenue, public ::testing::WithParamInterface<GroupAnswers> {
public:
    SpeakerGroup* g = nullptr;

    void SetUp() override
    {
        StackVenue::SetUp();
        if (HasFatalFailure())
            return;
        g = add<SpeakerGroup>(GetParam().className);
        ASSERT_NE(g, nullptr) << GetParam().className;
        g->setManualDesign(true);
    }
};

// A stack told for a flown array (or the reverse) would be reported with the wrong rigging, and a
// group whose rigging base is not found would drop out of the rigging report.
TEST_P(GroupAnswersTest, KindOfRiggingIsTheFamilys)
{
    EXPECT_EQ(g->riggingKind() == SpeakerGroup::RiggingKind::standing, dynamic_cast<GroundStack*>(g) != nullptr);
    EXPECT_EQ(g->riggingKind() == SpeakerGroup::RiggingKind::standing, GetParam().standing);
    EXPECT_EQ(g->asSpeakerArray(), dynamic_cast<SpeakerArray*>(g));
    EXPECT_NE(g->asSpeakerArray(), nullptr);
}

// A count set through the base must reach the family's own setter and range: the range's ends are
// taken, a count beyond it is not, and the runs always add up to the cabinets.
TEST_P(GroupAnswersTest, RunsAndRangesAreTheFamilys)
{
    EXPECT_EQ(g->hasDownRun(), GetParam().downRun);
    const auto [lowest, highest] = g->mainRunRange();
    ASSERT_LE(lowest, highest);
    if (const auto* array = dynamic_cast<FlownSpeakerArray*>(g)) {
        EXPECT_EQ(lowest, array->arrayType().minCabinetsNo);
        EXPECT_EQ(highest, array->arrayType().maxCabinetsNo);
    } else {
        const StackType& row = dynamic_cast<GroundStack&>(*g).stackType();
        EXPECT_EQ(lowest, row.minCabinetsNo);
        EXPECT_EQ(highest, row.maxCabinetsNo);
    }
    for (const int n : {lowest, highest}) {
        g->setCabinetsNo(n);
        EXPECT_EQ(g->mainRunCabinets(), n);
    }
    g->setCabinetsNo(highest + 1);
    EXPECT_EQ(g->mainRunCabinets(), highest);
    const auto [downLowest, downHighest] = g->downRunRange();
    if (GetParam().downRun) {
        g->setDownCabinetsNo(downHighest);
        EXPECT_EQ(g->downRunCabinets(), downHighest);
        g->setDownCabinetsNo(downHighest + 1);
        EXPECT_EQ(g->downRunCabinets(), downHighest);
    } else {
        EXPECT_GT(downLowest, downHighest);
        g->setDownCabinetsNo(1);
        EXPECT_EQ(g->downRunCabinets(), 0);
    }
    EXPECT_EQ(g->mainRunCabinets() + g->downRunCabinets(), g->cabinetsSize());
}

// A sub height given to a flown array would move it, or be reported for it.
TEST_P(GroupAnswersTest, OnlyAStandingGroupTakesASubHeight)
{
    const double z = g->getZ();
    g->setSubHeight(1.5);
    if (GetParam().standing) {
        EXPECT_DOUBLE_EQ(g->getSubHeight(), 1.5);
    } else {
        EXPECT_EQ(g->getSubHeight(), 0.0);
        EXPECT_EQ(g->getZ(), z);
    }
}

// A duplicate made through the base is the family's: named and moved as a duplicate; a copy of
// another class takes nothing over.
TEST_P(GroupAnswersTest, DuplicateIsTheFamilys)
{
    g->setName("source");
    SpeakerGroup* copy = add<SpeakerGroup>(GetParam().className);
    ASSERT_NE(copy, nullptr);
    g->duplicateInto(copy, false, false, false);
    EXPECT_EQ(copy->getName(), "source copy");
    EXPECT_DOUBLE_EQ(copy->getY(), g->getY() + 2.0);

    const std::string other = GetParam().standing ? "Q4NCSpeakerArray" : "Q4NCStack";
    SpeakerGroup* foreign = add<SpeakerGroup>(other);
    ASSERT_NE(foreign, nullptr);
    const std::string name = foreign->getName();
    g->duplicateInto(foreign, false, false, false);
    EXPECT_EQ(foreign->getName(), name);
}

// A partner asked of a type that shares no configuration would leave a second group on a
// configuration that serves one; a sharing type's partner is the configuration's second group.
TEST_P(GroupAnswersTest, PartnerOnlyWhereTheTypeShares)
{
    g->setCabinetsNo(g->mainRunRange().first);
    ASSERT_NE(g->patchConf, nullptr);
    EXPECT_EQ(g->patchConf->getSpeakerGroupsNo(), 1);
    EXPECT_EQ(g->patchConf->getSecondSpeakerGroup(), nullptr);
    SpeakerGroup* partner = g->addPartner();
    if (!GetParam().sharing) {
        EXPECT_EQ(partner, nullptr);
        return;
    }
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->getClassType(), GetParam().className);
    EXPECT_EQ(partner->patchConf, g->patchConf);
    EXPECT_EQ(g->patchConf->getSecondSpeakerGroup(), partner);
    EXPECT_EQ(g->patchConf->getSpeakerGroupsNo(), 2);
    EXPECT_EQ(g->addPartner(), nullptr) << "a configuration serves two groups at most";
}

// Every place of a layout's racks and cabinet groups, as the views give it and as the layout holds it.
template <class Conf>
void expectViewsOf(Conf& conf)
{
    const std::vector<AmpRackView> racks = conf.ampRackViews();
    ASSERT_EQ(racks.size(), std::size(conf.ampRacks));
    bool filled = false;
    for (std::size_t r = 0; r < racks.size(); ++r) {
        EXPECT_EQ(racks[r].slotCount, conf.ampRacks[r].slotCount);
        ASSERT_EQ(racks[r].slots.size(), static_cast<std::size_t>(conf.ampRacks[r].slotCount));
        for (std::size_t s = 0; s < racks[r].slots.size(); ++s)
            for (int row = 0; row < 2; ++row) {
                EXPECT_EQ(racks[r].slots[s][static_cast<std::size_t>(row)], conf.ampRacks[r].cells[row][s]);
                filled = filled || conf.ampRacks[r].cells[row][s] != nullptr;
            }
    }
    EXPECT_TRUE(filled) << "a patched group fills a place";
    const std::vector<AmpGroupView> groups = conf.ampGroupViews();
    ASSERT_EQ(groups.size(), std::size(conf.ampsCabinetsGroups));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& held = conf.ampsCabinetsGroups[g];
        EXPECT_EQ(groups[g].amps, std::vector<Amplifier*>(std::begin(held.amps), std::end(held.amps)));
        EXPECT_EQ(groups[g].cabinets,
                  std::vector<SectionedCabinet*>(std::begin(held.cabinets), std::end(held.cabinets)));
    }
}

// The patch drawings and the project report read a configuration's racks and groups through its
// views: a view that left out or moved a place would draw or report another patch.
TEST_P(GroupAnswersTest, ConfigurationViewsAreItsRacksAndGroups)
{
    g->setCabinetsNo(g->mainRunRange().second);
    ASSERT_NE(g->patchConf, nullptr);
    if (auto* three = dynamic_cast<ThreeRackPatchConf*>(g->patchConf))
        expectViewsOf(*three);
    else if (auto* one = dynamic_cast<OneRackPatchConf*>(g->patchConf))
        expectViewsOf(*one);
    else
        EXPECT_TRUE(g->patchConf->ampRackViews().empty() && g->patchConf->ampGroupViews().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryClass, GroupAnswersTest, ::testing::ValuesIn(everyClass()),
                         [](const ::testing::TestParamInfo<GroupAnswers>& info) { return info.param.className; });

} // namespace
