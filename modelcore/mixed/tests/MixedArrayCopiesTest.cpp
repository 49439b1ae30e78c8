// What the mixed flown arrays copy from each other (input level, the types' configuration extras)
// and the pair of Q4NM/Q4NMD arrays on one configuration: forming it, handing it over when an array
// goes, the shared channel half, and the pair in the project file.

#include "support/MixedArrayVenue.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/MixedThreeRackPatchConf.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NCDMixedArrayPatchConf.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mixed_test::MixedArrayVenue;
using mixed_test::MixedRow;
using mixed_test::MixedTypeVenue;
using mixed_test::runsOf;
using mixed_test::typeOf;
using Role = PairedFlownSpeakerArray::PairRole;

class MixedCopies : public MixedTypeVenue {};

// A duplicate with an input-level link, and the link replication, expect the level copied: every
// type copies it (the Orrowin type too, whose skip test as written would always hold).
TEST_P(MixedCopies, InputLevelIsCopied)
{
    auto* other = add(GetParam().className);
    ASSERT_NE(other, nullptr);
    other->ownPatchConf->setUserDefinedInputLevel(-7.0);
    other->ownPatchConf->setInputLevelChoice(1);
    a->ownPatchConf->setInputLevelChoice(2);
    a->copyInputLevelFrom(other);
    EXPECT_EQ(a->ownPatchConf->getInputLevelChoice(), 1);
    EXPECT_EQ(a->ownPatchConf->getUserDefinedInputLevel(), -7.0);
}

INSTANTIATE_TEST_SUITE_P(Types, MixedCopies, ::testing::ValuesIn(mixed_test::mixedRows()), mixed_test::rowName);

// The low-cost frame is rated for 12 cabinets in all: a geometry copy from a larger master takes no
// more onto it. A mixed array keeps the master's down run and gives way in its main run, each cabinet
// on the rows of its own type; on its own grid the copy takes the master's count.
TEST_F(MixedArrayVenue, CopyOntoTheLowCostFrameKeepsWithinItsRating)
{
    auto* master = add<LiftingBarFlownArray>("Q4NMDMixedSpeakerArray");
    auto* follower = add<LiftingBarFlownArray>("Q4NMDMixedSpeakerArray");
    ASSERT_TRUE(master != nullptr && follower != nullptr);
    setRuns(*master, 14, 2);
    follower->setGridType('l');
    follower->copyGeometryFrom(master);
    EXPECT_EQ(runsOf(*follower).mainRunCabinets(), 10);
    EXPECT_EQ(runsOf(*follower).downRunCabinets(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(follower->cabinets[10 + i]->getSplayAngleIndex(), master->cabinets[14 + i]->getSplayAngleIndex());
    EXPECT_EQ(typeOf(follower->cabinets[11]).className, std::string("Q4NMDCabinet"));
    follower->setGridType('n');
    follower->copyGeometryFrom(master);
    EXPECT_EQ(runsOf(*follower).mainRunCabinets(), 14);

    auto* single = add<LiftingBarFlownArray>("Q4NMSpeakerArray");
    auto* onFrame = add<LiftingBarFlownArray>("Q4NMSpeakerArray");
    single->setCabinetsNo(16);
    onFrame->setGridType('l');
    onFrame->copyGeometryFrom(single);
    EXPECT_EQ(onFrame->cabinetsSize(), 12);
}

// The Q4N down-run types copy the delay tracking of the down run's controller before the rest.
TEST_F(MixedArrayVenue, DownRunTypesCopyDelayTracking)
{
    for (const char* className : {"Q4NDMixedSpeakerArray", "Q4NBDMixedSpeakerArray"}) {
        SCOPED_TRACE(className);
        auto* source = add(className);
        auto* copy = add(className);
        ASSERT_NE(copy, nullptr);
        auto& from = dynamic_cast<MixedThreeRackPatchConf&>(*source->ownPatchConf);
        auto& to = dynamic_cast<MixedThreeRackPatchConf&>(*copy->ownPatchConf);
        ASSERT_TRUE(to.getDelayTracking());
        from.setDelayTracking(false);
        copy->copyPatchConfFrom(source);
        EXPECT_FALSE(to.getDelayTracking());
        EXPECT_EQ(to.controllers[0]->getLinkedController(), nullptr);
        from.setDelayTracking(true);
        copy->copyPatchConfFrom(source);
        EXPECT_TRUE(to.getDelayTracking());
        EXPECT_EQ(to.controllers[0]->getLinkedController(), to.controllers[1]);
    }
}

// The Q4NC/Q4NCD copy takes the alternative switch and the delay tracking, and ends in the source's
// state of the switch whatever the shared copy did on the way.
TEST_F(MixedArrayVenue, Q4NCDCopyTakesTheAlternativeConfiguration)
{
    auto* source = add<Q4NCDMixedSpeakerArray>("Q4NCDMixedSpeakerArray");
    auto* copy = add<Q4NCDMixedSpeakerArray>("Q4NCDMixedSpeakerArray");
    ASSERT_NE(copy, nullptr);
    Q4NCDMixedArrayPatchConf* from = source->q4ncdMixedPatchConf();
    Q4NCDMixedArrayPatchConf* to = copy->q4ncdMixedPatchConf();
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    from->useAltConfig(true);
    from->setDelayTracking(false);
    copy->copyPatchConfFrom(source);
    EXPECT_TRUE(to->usingAltConfig());
    EXPECT_FALSE(to->getDelayTracking());
    EXPECT_EQ(to->getPtchConfName(), from->getPtchConfName());
    from->useAltConfig(false);
    copy->copyPatchConfFrom(source);
    EXPECT_FALSE(to->usingAltConfig());
}

// Two Q4NM/Q4NMD arrays on one configuration: a first of at most four cabinets and its partner.
class MixedPair : public MixedArrayVenue {
public:
    Q4NMDMixedSpeakerArray* first = nullptr;
    Q4NMDMixedSpeakerArray* second = nullptr;

    void SetUp() override
    {
        MixedArrayVenue::SetUp();
        if (HasFatalFailure())
            return;
        first = add<Q4NMDMixedSpeakerArray>("Q4NMDMixedSpeakerArray");
        ASSERT_NE(first, nullptr);
        first->setCabinetsNo(2);
        second = dynamic_cast<Q4NMDMixedSpeakerArray*>(first->addPartner());
        ASSERT_NE(second, nullptr);
        second->setCabinetsNo(1);
    }

    OneRackPatchConf& conf() { return *first->oneRackPatchConf(); }
};

// The partner shares the first array's configuration as its second group, in manual design, and both
// arrays' cabinets are fed from the one rack.
TEST_F(MixedPair, PartnerSharesTheConfigurationAsSecondGroup)
{
    EXPECT_EQ(venue->patchConfs->size(), 1);
    EXPECT_EQ(second->ownPatchConf, first->ownPatchConf);
    EXPECT_EQ(conf().speakerGroup, first);
    EXPECT_EQ(conf().secondSpeakerGroup, second);
    EXPECT_EQ(first->pairRole(), Role::first);
    EXPECT_EQ(second->pairRole(), Role::second);
    EXPECT_TRUE(second->getManualDesign());
    EXPECT_EQ(second->getCabinetsNo(), 1);
    EXPECT_EQ(second->getDownCabinetsNo(), 1);
    EXPECT_EQ(conf().getAmpsModsGrpsNo(), 2);
}

// Removing the first array hands the configuration to the second, rebuilt for it alone; the last
// array takes it along.
TEST_F(MixedPair, RemovingTheFirstHandsTheConfigurationOver)
{
    OneRackPatchConf* c = &conf();
    removeGroup(first);
    ASSERT_EQ(venue->patchConfs->size(), 1);
    EXPECT_EQ(c->speakerGroup, second);
    EXPECT_EQ(c->secondSpeakerGroup, nullptr);
    EXPECT_EQ(c->speakerGroups, (std::vector<SpeakerGroup*>{second}));
    EXPECT_EQ(second->pairRole(), Role::first);
    EXPECT_EQ(c->getAmpsModsGrpsNo(), 1);
    removeGroup(second);
    EXPECT_EQ(venue->patchConfs->size(), 0);
}

// Between the pair on a user-defined configuration the second array's half of the first controller's
// list refers to the first array's channels; the second array keeps the shared input level.
TEST_F(MixedPair, SecondSharesTheChannelsAndTheInputLevel)
{
    Controller* c = conf().controllers[0];
    ASSERT_NE(c, nullptr);
    const std::vector<Channel*> before = c->channels;
    conf().defaultConfiguration = false;
    second->copyPatchConfFrom(first);
    EXPECT_EQ(c->channels, (std::vector<Channel*>{before[0], before[1], before[2], before[0], before[1], before[2]}));
    c->channels = before;

    auto* other = add<Q4NMDMixedSpeakerArray>("Q4NMDMixedSpeakerArray");
    other->ownPatchConf->setInputLevelChoice(1);
    conf().setInputLevelChoice(2);
    second->copyInputLevelFrom(other);
    EXPECT_EQ(conf().getInputLevelChoice(), 2);
}

// The pair reopens as first and second group of one configuration ("PatchConfSpeakerIdx" 0 and 1)
// and saves the same bytes again.
TEST_F(MixedPair, PairReopensAsFirstAndSecondGroup)
{
    const std::string a = path("pair-a.prj"), b = path("pair-b.prj");
    venue->saveProjectToFile(a);
    venue_test::SchemaCheck schema;
    EXPECT_EQ(schema.problems(a), "");
    const std::string text = readText(a);
    EXPECT_NE(text.find("PatchConfSpeakerIdx=\"0\""), std::string::npos);
    EXPECT_NE(text.find("PatchConfSpeakerIdx=\"1\""), std::string::npos);
    venue->loadProjectFormFile(a);
    ASSERT_EQ(venue->speakers->size(), 2);
    ASSERT_EQ(venue->patchConfs->size(), 1);
    auto* p = dynamic_cast<Q4NMDMixedSpeakerArray*>(venue->speakers->at(0));
    auto* q = dynamic_cast<Q4NMDMixedSpeakerArray*>(venue->speakers->at(1));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(p->pairRole(), Role::first);
    EXPECT_EQ(q->pairRole(), Role::second);
    EXPECT_EQ(p->getCabinetsNo(), 2);
    EXPECT_EQ(q->getCabinetsNo(), 1);
    venue->saveProjectToFile(b);
    EXPECT_EQ(readText(b), text);
    removeGroup(q);
    removeGroup(p);
    EXPECT_EQ(venue->patchConfs->size(), 0);
}

} // namespace
