// The host's rigging report: every flown array of the opened project recalculated and printed, a
// code the calculator can not take reported by the array's name, and infinite factors kept out of
// the JSON.

#include "support/HostScene.h"

#include "../RiggingReport.h"

#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

class RiggingReport : public HostScene {
protected:
    RiggingReport() : HostScene("plenaro-rigging-") {}
    Q4NCSpeakerArray* array = nullptr;

    void SetUp() override
    {
        HostScene::SetUp();
        system = std::make_unique<HostSystem>();
        system->openProject(std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj");
        ASSERT_EQ(venue->speakers->size(), 1);
        array = dynamic_cast<Q4NCSpeakerArray*>(venue->speakers->at(0));
        ASSERT_NE(array, nullptr);
    }
};

// The report must show the results of a fresh calculation, not whatever the arrays last held.
TEST_F(RiggingReport, RecalculationReplacesStaleResults)
{
    array->safetyLavel = 0;
    array->arrayMass = 0.0f;
    array->nearestHole = 0;
    recalculateRigging(*venue);
    EXPECT_EQ(array->getSafetyLavel(), 1);
    EXPECT_GT(array->getArrayMass(), 0.0f);
    EXPECT_GE(array->getNearestHole(), 1);
    std::ostringstream out;
    printRigging(*venue, out);
    EXPECT_NE(out.str().find("safety level: 1 (safe)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("position OK no"), std::string::npos) << out.str();
}

// A code the calculator has no element for is a failure that names the array, never a report of
// stale results as if they were current.
TEST_F(RiggingReport, UnknownGridCodeFailsNamingTheArray)
{
    array->gridType = 'l';
    try {
        recalculateRigging(*venue);
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("\"Main centre\""), std::string::npos) << text;
        EXPECT_NE(text.find("grid l at f"), std::string::npos) << text;
    }
}

// JSON has no infinity: a joint that carries nothing (an infinite factor) must come out as null, or
// the whole report is unreadable to a JSON reader.
TEST_F(RiggingReport, InfiniteFactorIsNullInJson)
{
    recalculateRigging(*venue);
    array->cabFrontLinksSF = std::numeric_limits<float>::infinity();
    std::ostringstream json;
    printRiggingJson(*venue, json);
    EXPECT_NE(json.str().find("\"cabFrontLinksSF\": null"), std::string::npos) << json.str();
    EXPECT_EQ(json.str().find("inf"), std::string::npos) << json.str();
    std::ostringstream text;
    printRigging(*venue, text);
    EXPECT_NE(text.str().find("(SF inf)"), std::string::npos) << text.str();
}

} // namespace
