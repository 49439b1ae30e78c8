/*
 * Checks the input level and the options that only some presenters offer: auto attenuation, delay
 * tracking, the down cabinets' delay and the alternative layout. Options are set and read through
 * the concrete presenter classes, reached by casting the common base that presenterFor returns.
 * The getters answer through a reference and may leave it unwritten, so the tests load it with a
 * known value first and look whether it changed. Tests that go through several options or types
 * call newProject before each one, so that groups and links do not carry over.
 */
#include "PatchConfFixture.h"

#include <entrylogic/Q4NBDMixedArrayPatchConfEntryView.h>
#include <entrylogic/Q4NCDArrayPatchConfEntryView.h>
#include <entrylogic/Q4NCDMixedArrayPatchConfEntryView.h>
#include <entrylogic/Q4NCDMixedStackPatchConfEntryView.h>
#include <entrylogic/Q4NCDStackPatchConfEntryView.h>
#include <entrylogic/Q4NDArrayPatchConfEntryView.h>
#include <entrylogic/Q4NDMixedArrayPatchConfEntryView.h>
#include <entrylogic/Q4NMDArrayPatchConfEntryView.h>
#include <entrylogic/Q4NMDMixedArrayPatchConfEntryView.h>
#include <entrylogic/Q4NMDMixedStackPatchConfEntryView.h>

#include <modelcore/PatchConf.h>

#include <prefstore/PatchConfigSettings.h>

#include <functional>

namespace entry_test {
namespace {

// The input level's choice is one of the three the panel offers; the model alone sets the link's.
TEST_F(PatchConfTest, InputLevelChoiceIsOneOfThree)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        addGroup(k.group);
        PatchConfFamilyEntryView& view = *presenterFor(k.conf);
        // The values on either side of the accepted 0 to 2. Unlike an unknown kind, a bad choice
        // sends no signal, not even a refresh.
        for (int choice : {3, -1}) {
            talk.clearAll();
            EXPECT_EQ(refusalOf([&] { view.setInputLevelChoice(choice); }), "Invalid controller input level choice.");
            EXPECT_EQ(talk.names, std::vector<std::string>{});
        }
        view.setInputLevelChoice(0);
        // Choice 0 stands for a fixed level of -20.75.
        EXPECT_DOUBLE_EQ(current()->getCtrlInputLevel(), -20.75);
        talk.clearAll();
        // Repeating the choice in use must be silent, which is why the signals were cleared after
        // the first call.
        view.setInputLevelChoice(0);
        EXPECT_EQ(talk.names, std::vector<std::string>{});
        view.setInputLevelChoice(2);
        EXPECT_EQ(current()->getInputLevelChoice(), 2);
        EXPECT_GE(refreshes(), 1);
    }
}

// The user's level is taken from -100 to 20 dB, the choice left as it is; the level in use changes
// nothing; a text that is no level is refused with the conversion's own message.
TEST_F(PatchConfTest, UserLevelIsTakenWithinItsRange)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        addGroup(k.group);
        PatchConfFamilyEntryView& view = *presenterFor(k.conf);
        // Gives the choice a known value, so that the check after the accepted levels can show
        // that they left it alone.
        view.setInputLevelChoice(0);
        // Both ends of the range count as inside, and blanks around the number are accepted. The
        // last entry has to stay -3.25, because the refusals and the repeated level further down
        // rely on it being in use.
        const std::pair<const char*, double> accepted[] = {{"20", 20.0}, {"-100", -100.0}, {" -3.25 ", -3.25}};
        for (const auto& [text, level] : accepted) {
            EXPECT_EQ(refusalOf([&] { view.setUserDefinedInputLevel(text); }), "") << text;
            EXPECT_EQ(current()->getUserDefinedInputLevel(), level);
        }
        EXPECT_EQ(current()->getInputLevelChoice(), 0);
        // Just above the top, below the bottom, and a whole number beyond the top. Each must leave
        // the last accepted level in place.
        for (const char* text : {"20.01", "-100.5", "21"}) {
            talk.clearAll();
            EXPECT_EQ(refusalOf([&] { view.setUserDefinedInputLevel(text); }), "Invalid input controller input level.")
                << text;
            EXPECT_EQ(talk.names, std::vector<std::string>{});
            EXPECT_EQ(current()->getUserDefinedInputLevel(), -3.25);
        }
        talk.clearAll();
        // Equal to the level in use, so it is accepted without a signal.
        EXPECT_EQ(refusalOf([&] { view.setUserDefinedInputLevel("-3.25"); }), "");
        EXPECT_EQ(talk.names, std::vector<std::string>{});
        EXPECT_EQ(refusalOf([&] { view.setUserDefinedInputLevel("abc"); }), "\"abc\" is not a number.");
    }
}

// One option of one presenter, as the host calls it.
struct BoolOption {
    const char* name;
    const char* group;
    const char* conf;
    // Takes the base class so that options of different presenters fit in one table; the lambda
    // behind it casts to the concrete class.
    std::function<void(PatchConfFamilyEntryView&, bool)> set;
    // Writes its answer through the reference, or leaves the caller's value when it has no object
    // to read.
    std::function<void(PatchConfFamilyEntryView&, bool&)> get;
    // What the getter reads of the model.
    std::function<bool()> model;
};

// The cast is not checked at run time. The caller must pass the presenter of exactly the class
// named by View; any other pairing is undefined behaviour.
template <class View>
View& as(PatchConfFamilyEntryView& v)
{
    return static_cast<View&>(v);
}

// Leaves model empty, so the test skips the direct look at the model and relies on the read-back
// alone.
template <class View>
BoolOption autoAttenuation(const char* group, const char* conf)
{
    return {"auto attenuation", group, conf,
            [](PatchConfFamilyEntryView& v, bool on) { as<View>(v).setAutoAttenuation(on); },
            [](PatchConfFamilyEntryView& v, bool& on) { as<View>(v).getAutoAttenuation(on); }, nullptr};
}

// The model function looks up the current configuration when it is called, not when the table is
// built, so it follows the group each test adds. It reads the first controller only and needs a
// current configuration.
template <class View>
BoolOption delayTracking(const char* group, const char* conf)
{
    return {"delay tracking", group, conf,
            [](PatchConfFamilyEntryView& v, bool on) { as<View>(v).setDelayTracking(on); },
            [](PatchConfFamilyEntryView& v, bool& on) { as<View>(v).getDelayTracking(on); },
            [] { return venue->patchConfs->selected->controllers[0]->getLinkDelayTracking(); }};
}

// In each row the View type, the group and the class name must belong together, since the name
// chooses the presenter and the type decides the cast. Classes with both options appear twice.
std::vector<BoolOption> boolOptions()
{
    return {
        autoAttenuation<Q4NMDArrayPatchConfEntryView>("Q4NMDSpeakerArray", "Q4NMDArrayPatchConf"),
        autoAttenuation<Q4NDArrayPatchConfEntryView>("Q4NDSpeakerArray", "Q4NDArrayPatchConf"),
        autoAttenuation<Q4NMDMixedArrayPatchConfEntryView>("Q4NMDMixedSpeakerArray", "Q4NMDMixedArrayPatchConf"),
        autoAttenuation<Q4NDMixedArrayPatchConfEntryView>("Q4NDMixedSpeakerArray", "Q4NDMixedArrayPatchConf"),
        autoAttenuation<Q4NCDArrayPatchConfEntryView>("Q4NCDSpeakerArray", "Q4NCDArrayPatchConf"),
        autoAttenuation<Q4NCDMixedArrayPatchConfEntryView>("Q4NCDMixedSpeakerArray", "Q4NCDMixedArrayPatchConf"),
        autoAttenuation<Q4NMDMixedStackPatchConfEntryView>("Q4NMDMixedStack", "Q4NMDMixedStackPatchConf"),
        autoAttenuation<Q4NBDMixedArrayPatchConfEntryView>("Q4NBDMixedSpeakerArray", "Q4NBDMixedArrayPatchConf"),
        autoAttenuation<Q4NCDMixedStackPatchConfEntryView>("Q4NCDMixedStack", "Q4NCDMixedStackPatchConf"),
        autoAttenuation<Q4NCDStackPatchConfEntryView>("Q4NCDStack", "Q4NCDStackPatchConf"),
        delayTracking<Q4NDMixedArrayPatchConfEntryView>("Q4NDMixedSpeakerArray", "Q4NDMixedArrayPatchConf"),
        delayTracking<Q4NCDMixedArrayPatchConfEntryView>("Q4NCDMixedSpeakerArray", "Q4NCDMixedArrayPatchConf"),
        delayTracking<Q4NBDMixedArrayPatchConfEntryView>("Q4NBDMixedSpeakerArray", "Q4NBDMixedArrayPatchConf"),
        delayTracking<Q4NCDMixedStackPatchConfEntryView>("Q4NCDMixedStack", "Q4NCDMixedStackPatchConf"),
    };
}

// Each option reads back what it set; without its object (no group selected for auto attenuation and
// the delay tracking's read-back, a group of another type) it does nothing and leaves the answer.
TEST_F(PatchConfTest, OptionsReadBackAndLeaveTheAnswerWithoutTheirObject)
{
    for (const BoolOption& o : boolOptions()) {
        SCOPED_TRACE(std::string(o.conf) + " " + o.name);
        venue->newProject(false);
        addGroup(o.group);
        PatchConfFamilyEntryView& view = *presenterFor(o.conf);
        // Starts and ends with false, so that both directions of the switch are exercised whatever
        // the initial setting is.
        for (bool on : {false, true, false}) {
            o.set(view, on);
            // Starts as the opposite of the expected answer, so a getter that writes nothing fails
            // the comparison.
            bool read = !on;
            o.get(view, read);
            EXPECT_EQ(read, on);
            if (o.model) {
                EXPECT_EQ(o.model(), on);
            }
        }
        // Setting and reading these options sends no signals to the host.
        EXPECT_EQ(talk.names, std::vector<std::string>{});
        unselectGroup();
        // Both starting values are tried because a getter that always wrote the same answer would
        // pass with one of them.
        for (bool sentinel : {false, true}) {
            bool read = sentinel;
            o.get(view, read);
            EXPECT_EQ(read, sentinel);
        }
        // No row uses this group, so it is the wrong type for each presenter in the table.
        addGroup("Q4NCSpeakerArray");
        // Has to return without throwing, although the selected configuration belongs to another
        // class.
        o.set(view, true);
        for (bool sentinel : {false, true}) {
            bool read = sentinel;
            o.get(view, read);
            EXPECT_EQ(read, sentinel);
        }
    }
}

// Of the replicating options only delay tracking of the Q4ND- and Q4NB-based mixed arrays and auto
// attenuation reach the linked groups; delay tracking of the Q4NC-based ones stays with the group.
TEST_F(PatchConfTest, OptionsReplicateByType)
{
    for (const BoolOption& o : boolOptions()) {
        SCOPED_TRACE(std::string(o.conf) + " " + o.name);
        venue->newProject(false);
        SpeakerGroup* follower = addGroup(o.group);
        // Added last, so it is the selected group that the presenter works on, while the follower
        // changes only through the link.
        SpeakerGroup* master = addGroup(o.group);
        venue->speakers->linkGrps.inputLinks.link(follower, master);
        PatchConfFamilyEntryView& view = *presenterFor(o.conf);
        // Makes the two configurations differ before the option is set: a master on 0 gives the
        // follower 3, any other choice gives it 0. If setting the option replicates the master,
        // the input level choice comes along and the two become equal, so one comparison serves
        // both kinds of option.
        follower->patchConf->setInputLevelChoice(master->patchConf->getInputLevelChoice() == 0 ? 3 : 0);
        o.set(view, false);
        const bool replicated = follower->patchConf->getInputLevelChoice() == master->patchConf->getInputLevelChoice();
        const std::string conf = o.conf;
        // find returns 0 only when the name begins with "Q4NCD". Delay tracking of
        // Q4NCDMixedArrayPatchConf is therefore expected to stay local, while for
        // Q4NDMixedArrayPatchConf find gives npos and replication is expected.
        const bool expected = std::string(o.name) == "auto attenuation" || conf.find("Q4NCD") != 0;
        EXPECT_EQ(replicated, expected);
    }
}

// The Q4NB-based array's delay tracking needs no selected group; its read-back does.
TEST_F(PatchConfTest, DelayTrackingWorksOnTheCurrentConfiguration)
{
    addGroup("Q4NBDMixedSpeakerArray");
    auto& view = as<Q4NBDMixedArrayPatchConfEntryView>(*presenterFor("Q4NBDMixedArrayPatchConf"));
    unselectGroup();
    // Goes through without a selected group, as the current configuration outlives the selection.
    view.setDelayTracking(false);
    EXPECT_FALSE(current()->controllers[0]->getLinkDelayTracking());
    bool read = true;
    view.getDelayTracking(read);
    // The model now holds false, so a value still true shows that the getter wrote nothing.
    EXPECT_TRUE(read);
    // Its auto attenuation answers only while a configuration is current.
    addGroup("Q4NBDMixedSpeakerArray");
    // Clears only the current configuration and leaves the group selected, which separates the two
    // conditions.
    venue->patchConfs->selected = nullptr;
    read = false;
    view.getAutoAttenuation(read);
    EXPECT_FALSE(read);
}

// The down cabinets' delay passes unchanged, negative included, without a selected group and without
// reaching the linked groups.
TEST_F(PatchConfTest, DownCabinetDelayPassesUnchanged)
{
    const std::pair<const char*, const char*> types[] = {{"Q4NMDMixedSpeakerArray", "Q4NMDMixedArrayPatchConf"},
                                                         {"Q4NMDMixedStack", "Q4NMDMixedStackPatchConf"}};
    for (const auto& [group, conf] : types) {
        SCOPED_TRACE(conf);
        venue->newProject(false);
        addGroup(group);
        PatchConfFamilyEntryView& view = *presenterFor(conf);
        // The two presenter classes each declare their own setNMDDelay, so the class name decides
        // which cast is valid.
        auto set = [&](double d) {
            if (std::string(conf).find("Stack") != std::string::npos)
                as<Q4NMDMixedStackPatchConfEntryView>(view).setNMDDelay(d);
            else
                as<Q4NMDMixedArrayPatchConfEntryView>(view).setNMDDelay(d);
        };
        auto get = [&](double& d) {
            if (std::string(conf).find("Stack") != std::string::npos)
                as<Q4NMDMixedStackPatchConfEntryView>(view).getNMDDelay(d);
            else
                as<Q4NMDMixedArrayPatchConfEntryView>(view).getNMDDelay(d);
        };
        unselectGroup();
        // A negative, a zero and a very large value show that nothing is clamped; the exact
        // comparison also rules out rounding.
        for (double d : {-3.5, 0.0, 1e6}) {
            set(d);
            // 42 is none of the delays set, so an unwritten answer cannot pass for a correct one.
            double read = 42;
            get(read);
            EXPECT_EQ(read, d);
        }
        venue->patchConfs->selected = nullptr;
        double read = 42;
        get(read);
        // Without a current configuration the getter leaves the caller's value as it was.
        EXPECT_EQ(read, 42);
        EXPECT_EQ(talk.names, std::vector<std::string>{});
    }
}

// A store that has no alternative layout for the types that offer one.
class NoAltLayouts : public PatchConfigSettings {
public:
    using PatchConfigSettings::PatchConfigSettings;
    // Returns no node for a file whose name contains "Alt" and hands the rest to the real store,
    // so only loading the alternative layout fails.
    xmlNode* getPreDefSetting(std::string file, int modNo, char type, char curvature) override
    {
        return file.find("Alt") != std::string::npos ? nullptr
                                                     : PatchConfigSettings::getPreDefSetting(file, modNo, type, curvature);
    }
};

// The alternative layout switches once; the choice in use does nothing; a layout that cannot be loaded
// is dropped quietly and the choice reads what is loaded.
TEST_F(PatchConfTest, AltLayoutReadsWhatIsLoaded)
{
    const std::pair<const char*, const char*> types[] = {{"Q4NCDMixedSpeakerArray", "Q4NCDMixedArrayPatchConf"},
                                                         {"Q4NCDMixedStack", "Q4NCDMixedStackPatchConf"}};
    for (const auto& [group, conf] : types) {
        SCOPED_TRACE(conf);
        venue->newProject(false);
        addGroup(group);
        PatchConfFamilyEntryView& view = *presenterFor(conf);
        // Selects the cast in the helpers below and also gives the two answers their opposite
        // starting values.
        const bool stack = std::string(conf).find("Stack") != std::string::npos;
        auto use = [&](bool on) {
            if (stack)
                as<Q4NCDMixedStackPatchConfEntryView>(view).useAltControllerConfig(on);
            else
                as<Q4NCDMixedArrayPatchConfEntryView>(view).useAltControllerConfig(on);
        };
        // Asked twice from opposite starting values, so that an answer left unwritten shows.
        auto using_ = [&] {
            bool used = !stack;
            bool other = stack;
            if (stack) {
                as<Q4NCDMixedStackPatchConfEntryView>(view).usingAltControllerConfig(used);
                as<Q4NCDMixedStackPatchConfEntryView>(view).usingAltControllerConfig(other);
            } else {
                as<Q4NCDMixedArrayPatchConfEntryView>(view).usingAltControllerConfig(used);
                as<Q4NCDMixedArrayPatchConfEntryView>(view).usingAltControllerConfig(other);
            }
            // The two variables began with opposite values, so they can only agree if the getter
            // wrote to both.
            EXPECT_EQ(used, other);
            return used;
        };
        EXPECT_FALSE(using_());
        use(true);
        EXPECT_TRUE(using_());
        // Switching the layout does not turn the configuration into a user-defined one.
        EXPECT_TRUE(confState().predefined);
        talk.clearAll();
        use(true);
        EXPECT_EQ(talk.names, std::vector<std::string>{});

        use(false);
        // Stops the test if the standard layout is not back, since the next request would
        // otherwise count as the choice in use and never try to load.
        ASSERT_FALSE(using_());
        // The presenters read the store through this global pointer. It has to be put back before
        // lacking goes out of scope, or it would point to a destroyed object.
        PatchConfigSettings* real = patchConfigSettings;
        NoAltLayouts lacking(folder);
        patchConfigSettings = &lacking;
        // Also catches whatever the call might throw, so the line that restores the real store is
        // still reached.
        EXPECT_NO_THROW(use(true));
        patchConfigSettings = real;
        // The request was for the alternative layout, but the answer follows what was loaded,
        // which is still the standard one.
        EXPECT_FALSE(using_());
    }
}

} // namespace
} // namespace entry_test
