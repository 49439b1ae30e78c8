#pragma once
// A venue with the recording settings store where a mixed patch configuration serves a group of two
// cabinet runs (a main run and a down run below it): the real mixed flown array of the
// configuration's class or the real mixed stack, created by class name as a user adds it, or, for
// groups no real one can be, a flown test group whose last cabinets are its down run.

#include "Q4NCPatchConfFixture.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/Cabinet.h>
#include <modelcore/FamilyCabinet.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/GroundStack.h>
#include <modelcore/MixedCabinetRuns.h>
#include <modelcore/Section.h>
#include <modelcore/SectionedCabinet.h>
#include <modelcore/Speakers.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace mixedconf_test {

// A test array whose last `down` cabinets are its down run, as the mixed groups keep theirs.
class TestMixedArray : public group_test::TestArray {
public:
    static SpeakerGroup* create() { return new TestMixedArray(); }

    int down = 1;

    int mainRunCabinets() const override { return cabinetsSize() - down; }
    int downRunCabinets() const override { return down; }
};

// A two-way cabinet of the small types: LF and HF only, or, with `lfToo` false, HF alone.
class TwoWayCabinet : public group_test::TestCabinet {
public:
    explicit TwoWayCabinet(bool lfToo = true)
    {
        delete mfSection;
        mfSection = nullptr;
        if (!lfToo) {
            delete lfSection;
            lfSection = nullptr;
        }
    }
};

// The mixed array whose own configuration is of that class; empty for a class no array has.
inline std::string arrayClassOf(const std::string& confClass)
{
    static const std::map<std::string, std::string> arrays = {
        {"Q4NMDMixedArrayPatchConf", "Q4NMDMixedSpeakerArray"},
        {"Q4NDMixedArrayPatchConf", "Q4NDMixedSpeakerArray"},
        {"Q4NCDMixedArrayPatchConf", "Q4NCDMixedSpeakerArray"},
        {"Q4NBDMixedArrayPatchConf", "Q4NBDMixedSpeakerArray"},
    };
    const auto it = arrays.find(confClass);
    return it == arrays.end() ? std::string() : it->second;
}

// The mixed stack whose own configuration is of that class; empty for a class no stack has yet.
inline std::string stackClassOf(const std::string& confClass)
{
    if (confClass == "Q4NMDMixedStackPatchConf")
        return "Q4NMDMixedStack";
    return confClass == "Q4NCDMixedStackPatchConf" ? "Q4NCDMixedStack" : std::string();
}

class MixedScene : public q4ncconf_test::StoreScene {
public:
    // The test group of the classes without a real one.
    TestMixedArray* mixed = nullptr;
    // The real array or stack, when the configuration's class has one (and the test asks no test group).
    FlownSpeakerArray* real = nullptr;
    GroundStack* realStack = nullptr;
    ArrayPatchConf* conf = nullptr;
    // Set before build for a group no real one can be (cabinets of one section).
    bool onTestGroup = false;

    void SetUp() override
    {
        StoreScene::SetUp();
        if (HasFatalFailure())
            return;
        venue->speakers->factory.creators["TestMixedArray"] = &TestMixedArray::create;
        mixed = static_cast<TestMixedArray*>(venue->speakers->add("TestMixedArray"));
        ASSERT_NE(mixed, nullptr);
    }

    // The group the configuration serves.
    SpeakerGroup& group()
    {
        if (real != nullptr)
            return *real;
        if (realStack != nullptr)
            return *realStack;
        return *mixed;
    }

    // The group of `main` + `down` cabinets (two-way ones with twoWay, on the test group), the main
    // run at splay `splay` (the last row its table has at most), served by a new configuration of
    // `name`: the real array's own, else one made for the test group; rebuilt and loaded.
    void build(const std::string& name, int main, int down, int splay = 0, bool twoWay = false)
    {
        const std::string arrayClass = onTestGroup ? std::string() : arrayClassOf(name);
        const std::string stackClass = onTestGroup ? std::string() : stackClassOf(name);
        real = nullptr;
        realStack = nullptr;
        if (!arrayClass.empty()) {
            real = dynamic_cast<FlownSpeakerArray*>(venue->speakers->add(arrayClass));
            ASSERT_NE(real, nullptr) << arrayClass;
            conf = real->ownPatchConf;
        } else if (!stackClass.empty()) {
            realStack = dynamic_cast<GroundStack*>(venue->speakers->add(stackClass));
            ASSERT_NE(realStack, nullptr) << stackClass;
            conf = realStack->stackPatchConf;
        } else {
            conf = make(name, *mixed);
        }
        ASSERT_NE(conf, nullptr) << name;
        ASSERT_EQ(conf->getClassType(), name);
        runs(main, down, splay, twoWay);
    }

    // Brings the group to main + down cabinets, then rebuilds and reloads as the groups do.
    void runs(int main, int down, int splay = 0, bool twoWay = false)
    {
        if (real != nullptr) {
            real->setManualDesign(true);
            real->setCabinetsNo(main);
            real->setDownCabinetsNo(down);
            ASSERT_EQ(real->cabinetsSize(), main + down) << "the array does not take these runs";
            std::vector<int> rows;
            for (int i = 0; i < real->cabinetsSize(); ++i) {
                Cabinet* c = real->cabinetAt(i);
                const int last = dynamic_cast<FamilyCabinet&>(*c).cabinetType().flown.length - 1;
                rows.push_back(i < main ? std::min(splay, last) : c->getSplayAngleIndex());
            }
            real->setAllSplayAng(rows);
        } else if (realStack != nullptr) {
            realStack->setManualDesign(true);
            realStack->setCabinetsNo(main);
            realStack->setDownCabinetsNo(down);
            ASSERT_EQ(realStack->cabinetsSize(), main + down) << "the stack does not take these runs";
            std::vector<int> rows;
            for (int i = 0; i < realStack->cabinetsSize(); ++i)
                rows.push_back(i < main ? splay : realStack->cabinetAt(i)->getSplayAngleIndex());
            realStack->setAllSplayAng(rows);
        } else {
            testRuns(main, down, splay, twoWay);
        }
        conf->crateAndConnectAmps();
        conf->reloadDefaultConf();
    }

    // The controller and channel feeding a group's amplifier of that way.
    std::pair<int, int> feed(int group, int way)
    {
        int c = -1;
        int ch = -1;
        conf->getChannel2AmpConnection(c, ch, group, way);
        return {c, ch};
    }

    SectionedCabinet* cabinet(int i) { return dynamic_cast<SectionedCabinet*>(group().cabinetAt(i)); }

    // A second configuration of `name` serving the same group, to read back what `conf` saved;
    // the group keeps its own configuration pointer.
    ArrayPatchConf* reader(const std::string& name)
    {
        if (real == nullptr && realStack == nullptr)
            return make(name, *mixed);
        auto* c = dynamic_cast<ArrayPatchConf*>(venue->patchConfs->add(name));
        if (c != nullptr)
            c->speakerGroup = &group();
        return c;
    }

private:
    void testRuns(int main, int down, int splay, bool twoWay)
    {
        const int n = main + down;
        while (mixed->cabinetsSize() < n) {
            group_test::TestCabinet* c = twoWay ? new TwoWayCabinet() : new group_test::TestCabinet();
            mixed->tiltFrame->appendSub(c);
            mixed->cabinets.push_back(c);
            c->setCabinetIndex(mixed->cabinetsSize() - 1);
            c->init();
        }
        while (mixed->cabinetsSize() > n) {
            Cabinet* c = mixed->cabinets.back();
            mixed->cabinets.pop_back();
            // The tilt frame owns its cabinets.
            mixed->tiltFrame->deleteSub(c);
        }
        mixed->down = down;
        for (int i = 0; i < n; ++i)
            mixed->cabinetAt(i)->setSplayAngleIndex(splay);
    }
};

} // namespace mixedconf_test
