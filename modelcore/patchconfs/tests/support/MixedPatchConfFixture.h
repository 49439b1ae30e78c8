#pragma once
// A venue with a flown test group of two cabinet runs (a main run and a down run below it), served
// by a mixed patch configuration created by class name, and the recording settings store.

#include "Q4NCPatchConfFixture.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/MixedCabinetRuns.h>
#include <modelcore/Section.h>

#include <string>
#include <vector>

namespace mixedconf_test {

// A test array whose last `down` cabinets are its down run, as the mixed groups keep theirs.
class TestMixedArray : public group_test::TestArray, public MixedCabinetRuns {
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

class MixedScene : public q4ncconf_test::StoreScene {
public:
    TestMixedArray* mixed = nullptr;
    ArrayPatchConf* conf = nullptr;

    void SetUp() override
    {
        StoreScene::SetUp();
        if (HasFatalFailure())
            return;
        venue->speakers->factory.creators["TestMixedArray"] = &TestMixedArray::create;
        mixed = static_cast<TestMixedArray*>(venue->speakers->add("TestMixedArray"));
        ASSERT_NE(mixed, nullptr);
    }

    // The mixed group with `main` + `down` cabinets (two-way ones with twoWay), all at splay
    // `splay`, served by a new configuration of `name`, rebuilt and loaded as the groups do.
    void build(const std::string& name, int main, int down, int splay = 0, bool twoWay = false)
    {
        conf = make(name, *mixed);
        ASSERT_NE(conf, nullptr) << name;
        runs(main, down, splay, twoWay);
    }

    // Brings the group to main + down cabinets, then rebuilds and reloads.
    void runs(int main, int down, int splay = 0, bool twoWay = false)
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

    SectionedCabinet* cabinet(int i) { return dynamic_cast<SectionedCabinet*>(mixed->cabinetAt(i)); }
};

} // namespace mixedconf_test
