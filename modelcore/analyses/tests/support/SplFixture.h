#pragma once
// A venue as the presenter core makes it, with the acoustic engine created after it, a test flown
// array whose cabinets carry acoustical source references at chosen world points, and relay
// slots of the analysis progress window and the SPL views that count their calls.

#include "SplProgress.h"

#include <SpeakerGroupFixture.h>

#include <modelcore/AcousticalSourceReference.h>
#include <modelcore/SplDistributions.h>

#include <acoucalc/DataProc.h>

#include <hookrelay/CallBacks.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spl_test {

// An acoustical source frame with a named data file.
class TestRef : public AcousticalSourceReference {
public:
    std::string file;
    explicit TestRef(std::string f) : file(std::move(f)) {}
    std::string getDataFilePath() override { return file; }
};

// A test cabinet with `refs` source references; each radiates the cabinet's three sections.
class RefCabinet : public group_test::TestCabinet {
public:
    int refs = 3;
    explicit RefCabinet(int n) : refs(n) {}
    void init() override
    {
        TestCabinet::init();
        for (int k = 0; k < refs; ++k) {
            auto* ref = new TestRef("cab" + std::to_string(cabinetIndex) + "-ref" + std::to_string(k));
            appendSub(ref);
            acousticalSrcRefs.push_back(ref);
            ref->sources = {lfSection, mfSection, hfSection};
        }
    }
};

class SplScene : public group_test::GroupScene {
public:
    void SetUp() override
    {
        GroupScene::SetUp();
        if (HasFatalFailure())
            return;
        // Only the test array: a new project's default group would join every calculation.
        while (venue->speakers->size() > 1 && venue->speakers->at(0) != array) {
            venue->speakers->select(0);
            venue->speakers->remove();
        }
        ASSERT_EQ(venue->speakers->size(), 1);
        // The presenter core creates the engine right after the venue.
        dataProc = new DataProc();
        dataProc->setThreadCount(1);
        Progress::watch();
    }

    void TearDown() override
    {
        delete dataProc;
        dataProc = nullptr;
        GroupScene::TearDown();
    }

    SplDistributions& manager() { return *venue->splDistributions; }

    // Replaces the array's cabinets by `cabinets` ones with `refs` references each, the
    // references of cabinet c at world (0, 0, -c) plus (0, 0.1 k, 0).
    void giveArrayReferences(int cabinets, int refs)
    {
        for (int c = 0; c < cabinets; ++c) {
            auto* cab = new RefCabinet(refs);
            array->tiltFrame->appendSub(cab);
            array->cabinets.push_back(cab);
            cab->setCabinetIndex(array->cabinetsSize() - 1);
            cab->init();
            for (int k = 0; k < refs; ++k)
                cab->acousticalSrcRefs[static_cast<std::size_t>(k)]->moveto(0.0, 0.1 * k, -1.0 * c);
        }
    }
};

} // namespace spl_test
