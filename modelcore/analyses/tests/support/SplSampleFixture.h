#pragma once
// The sample project of a Q4NC flown array opened as the presenter core opens it, with the settings
// store pointing at the shipped data (acoustic data files, factory patch configurations) and the
// acoustic engine created after the venue.

#include <VenueFixture.h>

#include <modelcore/AudAreas.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>
#include <prefstore/Settings.h>

#include <gtest/gtest.h>

#include <string>

namespace spl_test {

class SampleScene : public venue_test::VenueScene {
public:
    Settings* previousSettings = nullptr;

    static std::string samplePath() { return std::string(PLENARO_TEST_DATA_DIR) + "/../examples/q4nc-array.prj"; }

    void SetUp() override
    {
        VenueScene::SetUp();
        if (HasFatalFailure())
            return;
        previousSettings = settings;
        // The venue scene's configuration store already reads the shipped data.
        settings = new Settings(true, path("config"), std::string(PLENARO_TEST_DATA_DIR));
        venue->loadProjectFormFile(samplePath());
        dataProc = new DataProc();
        dataProc->setThreadCount(2);
    }

    void TearDown() override
    {
        delete dataProc;
        dataProc = nullptr;
        VenueScene::TearDown();
        delete settings;
        settings = previousSettings;
    }

    SplDistributions& manager() { return *venue->splDistributions; }

    // A new 2D project with one Q4NC array of the fresh size, 12 m high, and no audience area; null when
    // the array could not be made.
    SpeakerGroup* newTwoDProjectWithOneArray()
    {
        venue->newProject(true);
        while (venue->speakers->size() > 0) {
            venue->speakers->select(0);
            venue->speakers->remove();
        }
        SpeakerGroup* group = venue->speakers->add("Q4NCSpeakerArray");
        if (group != nullptr)
            group->setZ(12.0);
        areas().clearAll();
        return group;
    }
};

} // namespace spl_test
