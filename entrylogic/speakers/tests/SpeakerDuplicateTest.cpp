#include "support/PanelCalls.h"
#include "support/SpeakerEntryFixture.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/Cabinet.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/GroundStack.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/Q4NMSpeakerArray.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace entry_test {
namespace {

int members(LinkGroupList<SpeakerGroup*>& list, SpeakerGroup* g)
{
    LinkGroup<SpeakerGroup*>* found = list.findGroup(g);
    return found != nullptr ? static_cast<int>(found->size()) : 0;
}

std::vector<int> splayRows(SpeakerGroup* g)
{
    std::vector<int> rows;
    for (int i = 0; i < g->cabinetsSize(); ++i)
        rows.push_back(g->cabinetAt(i)->getSplayAngleIndex());
    return rows;
}

void setMain(SpeakerGroup* g, int n)
{
    if (auto* s = dynamic_cast<GroundStack*>(g))
        s->setCabinetsNo(n);
    else
        dynamic_cast<FlownSpeakerArray*>(g)->setCabinetsNo(n);
}

// Fires through to the recorder, and throws at the given firing, counted from its arming.
class FailingHost : public relay_slots::Listener {
public:
    explicit FailingHost(relay_slots::Listener& next) : next(next) {}
    void fired(int slot) override
    {
        next.fired(slot);
        if (armed && --left == 0) {
            armed = false;
            throw std::runtime_error("the host failed");
        }
    }
    int asked(int slot, const std::string& text) override { return next.asked(slot, text); }
    void arm(int firing)
    {
        armed = true;
        left = firing;
    }

private:
    relay_slots::Listener& next;
    bool armed = false;
    int left = 0;
};

// With no flag set, every type's copy takes the source's values but its place, is mirrored, is
// named after it and follows nothing; it is the selected group afterwards.
TEST_F(SpeakerEntryTest, EveryTypesCopyTakesTheSourcesValuesMirrored)
{
    for (const PanelCalls& c : panelClasses()) {
        SCOPED_TRACE(c.viewTarget);
        SpeakerGroup* source = addGroup(c.viewTarget, "Left hang");
        source->setRotation(30.0);
        source->setMaxHeight(14.0);
        const int before = speakers().size();
        c.duplicate(presenterOf(c.viewTarget), false, false, false, false);
        ASSERT_EQ(speakers().size(), before + 1);
        SpeakerGroup* copy = speakers().selected;
        ASSERT_NE(copy, source);
        EXPECT_EQ(copy->getClassType(), c.viewTarget);
        EXPECT_EQ(copy->getName(), "Left hang copy");
        EXPECT_DOUBLE_EQ(copy->getY(), source->getY() + 2.0);
        EXPECT_DOUBLE_EQ(copy->getX(), source->getX());
        EXPECT_NEAR(copy->getZ(), source->getZ(), 1e-9);
        EXPECT_NEAR(copy->getRotation(), -30.0, 1e-9);
        EXPECT_DOUBLE_EQ(copy->getMaxHeight(), 14.0);
        EXPECT_EQ(splayRows(copy), splayRows(source));
        EXPECT_TRUE(copy->getManualDesign());
        EXPECT_NE(copy->patchConf, source->patchConf);
        Speakers::LinkGrps& links = speakers().linkGrps;
        EXPECT_EQ(members(links.inputLinks, copy) + members(links.geometryLinks, copy) +
                      members(links.patchConfLinks, copy),
                  0);
        // Its own values from now on.
        copy->setMaxHeight(9.0);
        EXPECT_DOUBLE_EQ(source->getMaxHeight(), 14.0);
        speakers().clearAll();
    }
}

TEST_F(SpeakerEntryTest, LinksAreMadeAsTheFlagsSay)
{
    const PanelCalls& c = panelOf("Q4NCSpeakerArray");
    Speakers::LinkGrps& links = speakers().linkGrps;
    SpeakerGroup* source = addGroup("Q4NCSpeakerArray", "Main");
    // A configuration link needs the geometry link.
    c.duplicate(presenterOf("Q4NCSpeakerArray"), true, false, true, false);
    SpeakerGroup* first = speakers().selected;
    EXPECT_EQ(members(links.inputLinks, first), 2);
    EXPECT_EQ(members(links.geometryLinks, first), 0);
    EXPECT_EQ(members(links.patchConfLinks, first), 0);

    speakers().select(speakers().getIndexOf(source));
    c.duplicate(presenterOf("Q4NCSpeakerArray"), false, true, true, false);
    SpeakerGroup* second = speakers().selected;
    EXPECT_EQ(links.geometryLinks.findFollowingGroup(second)->getMaster(), source);
    EXPECT_EQ(members(links.patchConfLinks, second), 2);
    // A follower's duplicate joins the same link group; its name grows by one more " copy".
    c.duplicate(presenterOf("Q4NCSpeakerArray"), false, true, false, false);
    SpeakerGroup* third = speakers().selected;
    EXPECT_EQ(third->getName(), "Main copy copy");
    EXPECT_EQ(links.geometryLinks.groups.size(), 1u);
    EXPECT_EQ(members(links.geometryLinks, third), 3);
    EXPECT_EQ(links.geometryLinks.findFollowingGroup(third)->getMaster(), source);
}

// Small groups of the sharing types share their configuration with the copy, which then follows
// the source's input level; a larger or already shared one gets a configuration of its own.
TEST_F(SpeakerEntryTest, SmallGroupsShareTheirConfigurationWithTheCopy)
{
    int sharing = 0;
    for (const PanelCalls& c : panelClasses()) {
        if (!c.sharesPatchConf)
            continue;
        SCOPED_TRACE(c.viewTarget);
        ++sharing;
        Speakers::LinkGrps& links = speakers().linkGrps;
        SpeakerGroup* source = addGroup(c.viewTarget, "Pair");
        setMain(source, 3);
        c.duplicate(presenterOf(c.viewTarget), false, false, false, true);
        SpeakerGroup* copy = speakers().selected;
        ASSERT_NE(copy, source);
        auto* conf = dynamic_cast<OneRackPatchConf*>(source->patchConf);
        ASSERT_NE(conf, nullptr);
        EXPECT_EQ(copy->patchConf, source->patchConf);
        EXPECT_EQ(conf->secondSpeakerGroup, copy);
        EXPECT_EQ(conf->speakerGroups, (std::vector<SpeakerGroup*>{source, copy}));
        EXPECT_EQ(members(links.inputLinks, copy), 2);
        EXPECT_EQ(copy->getName(), "Pair copy");

        // The source serves two groups now: a further copy has its own configuration.
        speakers().select(speakers().getIndexOf(source));
        c.duplicate(presenterOf(c.viewTarget), false, false, false, true);
        EXPECT_NE(speakers().selected->patchConf, source->patchConf);
        EXPECT_EQ(members(links.inputLinks, speakers().selected), 0);

        SpeakerGroup* large = addGroup(c.viewTarget, "Large");
        setMain(large, 5);
        if (large->cabinetsSize() > 4) {
            c.duplicate(presenterOf(c.viewTarget), false, false, false, true);
            EXPECT_NE(speakers().selected->patchConf, large->patchConf);
        }
        SpeakerGroup* unshared = addGroup(c.viewTarget, "Unshared");
        setMain(unshared, 2);
        c.duplicate(presenterOf(c.viewTarget), false, false, false, false);
        EXPECT_NE(speakers().selected->patchConf, unshared->patchConf);
        speakers().clearAll();
    }
    EXPECT_EQ(sharing, 6);
}

TEST_F(SpeakerEntryTest, DuplicateRefusesBeforeAnyChange)
{
    const std::map<std::string, std::string> message{{"Q4NCSpeakerArray", "No speaker array is selected."},
                                                     {"Q4NMDMixedSpeakerArray", "No speaker array is selected."},
                                                     {"Q4NStack", "No speaker Stack is selected."},
                                                     {"Q4NBStack", "No speaker Stack is selected."},
                                                     {"Q4NCStack", "No speaker array is selected."}};
    for (const auto& [cls, text] : message) {
        SCOPED_TRACE(cls);
        EXPECT_EQ(refusal<RethrowableE>([&] { panelOf(cls).duplicate(presenterOf(cls), true, true, true, true); }),
                  text);
    }
    EXPECT_EQ(speakers().size(), 0);
    EXPECT_TRUE(host.names.empty());
    // Another type's group: the guard's wrong-type refusal, and nothing is added.
    addGroup("Q4NMSpeakerArray");
    EXPECT_EQ(refusal<RethrowableE>(
                  [&] { panelOf("Q4NCSpeakerArray").duplicate(presenterOf("Q4NCSpeakerArray"), false, false, false, false); }),
              "The wrong type of speaker array is selected.");
    EXPECT_EQ(refusal<RethrowableE>([&] { panelOf("Q4NStack").duplicate(presenterOf("Q4NStack"), false, false, false, false); }),
              "The wrong type of speaker stack is selected.");
    EXPECT_EQ(speakers().size(), 1);
    EXPECT_TRUE(host.names.empty());
}

// A copy that fails half-way is removed again and the source is selected as before, for the
// plain and the shared form.
TEST_F(SpeakerEntryTest, AFailedCopyIsWithdrawnAndTheSourceSelectedAgain)
{
    for (const bool share : {false, true}) {
        SCOPED_TRACE(share ? "shared" : "own configuration");
        const PanelCalls& c = panelOf("Q4NMSpeakerArray");
        SpeakerGroup* source = addGroup("Q4NMSpeakerArray", "Main");
        setMain(source, 3);
        // The firings of the copy's making; the next one is inside the copying.
        SpeakerGroup* probe = nullptr;
        host.clear();
        if (share)
            probe = dynamic_cast<PairedFlownSpeakerArray*>(source)->addPartner();
        else
            probe = speakers().add("Q4NMSpeakerArray");
        const int making = static_cast<int>(host.names.size());
        speakers().select(speakers().getIndexOf(probe));
        speakers().remove();
        speakers().select(speakers().getIndexOf(source));
        ASSERT_EQ(speakers().size(), 1);
        ASSERT_EQ(speakers().selected, source);
        ASSERT_EQ(dynamic_cast<OneRackPatchConf*>(source->patchConf)->secondSpeakerGroup, nullptr);

        FailingHost failing(host);
        relay_slots::setListener(&failing);
        failing.arm(making + 1);
        EXPECT_EQ(refusal<RethrowableE>([&] { c.duplicate(presenterOf("Q4NMSpeakerArray"), true, true, true, share); }),
                  "the host failed");
        relay_slots::setListener(&host);
        EXPECT_EQ(speakers().size(), 1);
        EXPECT_EQ(speakers().selected, source);
        EXPECT_EQ(dynamic_cast<OneRackPatchConf*>(source->patchConf)->secondSpeakerGroup, nullptr);
        EXPECT_EQ(dynamic_cast<ArrayPatchConf*>(source->patchConf)->speakerGroups.size(), 1u);
        Speakers::LinkGrps& links = speakers().linkGrps;
        EXPECT_EQ(members(links.inputLinks, source) + members(links.geometryLinks, source), 0);
        speakers().clearAll();
        host.clear();
    }
}

// A Q4NM array whose partner, made for a shared configuration, cannot be set up.
class FailingPartnerArray : public Q4NMSpeakerArray {
public:
    static inline bool failInit = false;
    static SpeakerGroup* create() { return new FailingPartnerArray; }
    std::string getClassType() override { return "FailingPartnerArray"; }
    void init() override
    {
        Q4NMSpeakerArray::init();
        if (failInit)
            throw std::runtime_error("The array could not be set up.");
    }
};

// The partner that would share the source's configuration fails in its init: it leaves the venue,
// the source serves no second group and is selected again.
TEST_F(SpeakerEntryTest, APartnerWhoseInitFailsLeavesTheVenue)
{
    speakers().factory.creators["FailingPartnerArray"] = &FailingPartnerArray::create;
    SpeakerGroup* source = addGroup("FailingPartnerArray", "Main");
    setMain(source, 3);
    FailingPartnerArray::failInit = true;
    EXPECT_EQ(refusal<RethrowableE>(
                  [&] { panelOf("Q4NMSpeakerArray").duplicate(presenterOf("Q4NMSpeakerArray"), false, false, false, true); }),
              "The array could not be set up.");
    FailingPartnerArray::failInit = false;
    EXPECT_EQ(speakers().size(), 1);
    EXPECT_EQ(speakers().selected, source);
    auto* conf = dynamic_cast<OneRackPatchConf*>(source->patchConf);
    ASSERT_NE(conf, nullptr);
    EXPECT_EQ(conf->secondSpeakerGroup, nullptr);
    EXPECT_EQ(conf->speakerGroups, (std::vector<SpeakerGroup*>{source}));
    EXPECT_EQ(members(speakers().linkGrps.inputLinks, source), 0);
    // The configuration patches the source alone again and reaches no freed cabinet (ASan would say).
    setMain(source, 4);
    EXPECT_EQ(source->cabinetsSize(), 4);
}

} // namespace
} // namespace entry_test
