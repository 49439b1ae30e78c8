#pragma once
// A 3D venue as the presenter core builds it, with a current OpenGL context of the window's size,
// the relay, the scene facade and one flat audience area over x 5 … 65 m, y -20 … 20 m, and the
// five venue sub-views in the scene engine's camera list.

#include "VenueViews.h"

#include <EglTestContext.h>

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>
#include <prefstore/PatchConfigSettings.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace glyph_test {

class VenueScene : public ::testing::Test {
protected:
    static constexpr int windowWidth = 800;
    static constexpr int windowHeight = 600;

    void SetUp() override
    {
        ASSERT_TRUE(gl.ok()) << gl.error();
        resetVenueStatics();
        configDir = std::filesystem::temp_directory_path() / ("glyphdraw-venue-" + std::to_string(::getpid()));
        relay = std::make_unique<CallBacks>();
        callBacks = relay.get();
        store = std::make_unique<PatchConfigSettings>(configDir.string(), std::string(PLENARO_TEST_DATA_DIR));
        patchConfigSettings = store.get();
        orbscene = new GInterface();
        venue = new Venue();
        orbscene->systemSetRootEntity(venue);
        venue->init();
        venue->newProject(true);
        venue->changeTo3DProject();
        venue->speakers->clearAll();
        AudAreas& areas = *venue->audAreas;
        areas.clearAll();
        areas.addSimple(5.0, 0.0, 60.0, 0.0);
        areas.selected->setY(-20.0);
        areas.selected->setWidth(40.0);
        orbscene->systemStoreEntityTree();
        createSubViews();
    }

    void TearDown() override
    {
        resetVenueStatics();
        delete venue;
        venue = nullptr;
        delete orbscene;
        orbscene = nullptr;
        patchConfigSettings = nullptr;
        store.reset();
        callBacks = nullptr;
        relay.reset();
        std::error_code ec;
        std::filesystem::remove_all(configDir, ec);
    }

    // RGBA of a pixel of the frame, x from the left and y from the bottom (window pixels).
    std::array<unsigned char, 4> pixel(int x, int y) const { return gl.pixel(x, y); }

    orbscene_test::EglTestContext gl{windowWidth, windowHeight};
    std::filesystem::path configDir;
    std::unique_ptr<CallBacks> relay;
    std::unique_ptr<PatchConfigSettings> store;
};

} // namespace glyph_test
