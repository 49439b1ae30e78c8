#include "support/HostScene.h"

#include <modelcore/AudAreas.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>
#include <glcontext/EglContext.h>
#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>
#include <prefstore/PatchConfigSettings.h>
#include <prefstore/Settings.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What exists when a step is reported.
struct Seen {
    SystemStep step;
    bool facade;
    bool root;
    bool engine;
    bool context;
    bool collections;

    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s)
{
    return out << "step " << static_cast<int>(s.step) << ": facade " << s.facade << ", root " << s.root << ", engine "
               << s.engine << ", context " << s.context << ", collections " << s.collections;
}

class HostSystemOrder : public HostScene {
protected:
    HostSystemOrder() : HostScene("plenaro-system-") {}

    std::vector<Seen> seen;
    // The step whose report fails the start-up, if any.
    std::optional<SystemStep> failAt;

    HostSystem::Options options(bool engine)
    {
        return HostSystem::Options{.engine = engine, .draws = true, .observer = [this](SystemStep step) {
                                       // The settings and the relay stand for the whole life of the system.
                                       EXPECT_NE(settings, nullptr);
                                       EXPECT_NE(patchConfigSettings, nullptr);
                                       EXPECT_NE(callBacks, nullptr);
                                       const bool root = venue != nullptr;
                                       if (root && orbscene != nullptr) {
                                           EXPECT_EQ(orbscene->rootEntity, venue) << "the venue is the scene's root";
                                       }
                                       seen.push_back({step, orbscene != nullptr, root, dataProc != nullptr,
                                                       glcontext::currentContext() != EGL_NO_CONTEXT,
                                                       root && venue->audAreas != nullptr});
                                       if (failAt == step)
                                           throw std::runtime_error("the start-up failed here");
                                   }};
    }
};

using S = SystemStep;

// The whole life in the presenter core's order: facade, venue as the scene's root, engine, then
// the context and the venue's collections; at the end the venue while the scene and the context
// still exist, the context, the facade, the engine last. Guards a venue outliving its scene (its
// textures live in the scene's list) and a context released under the venue's textures.
TEST_F(HostSystemOrder, StartUpAndShutDownFollowThePresenterCoreOrder)
{
    {
        HostSystem system(options(true));
        system.newProject(false);
        system.saveProject((dir / "new.prj").string());
    }
    const std::vector<Seen> expected = {
        {S::sceneFacade, true, false, false, false, false},
        {S::projectRoot, true, true, false, false, false},
        {S::acousticEngine, true, true, true, false, false},
        {S::glContext, true, true, true, true, false},
        {S::venueCollections, true, true, true, true, true},
        {S::projectRootGone, true, false, true, true, false},
        {S::glContextGone, true, false, true, false, false},
        {S::sceneFacadeGone, false, false, true, false, false},
        {S::acousticEngineGone, false, false, false, false, false},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(std::filesystem::exists(dir / "new.prj"));
}

// A start-up that fails at any step, the venue's collections included, takes back everything it
// made in the shut-down order and leaves every global empty; a system started afterwards works.
// Guards the leak of the venue, the facade and the context when `Venue::init` threw (the process
// runs under the leak checker).
TEST_F(HostSystemOrder, FailedStartUpLeavesNothingBehind)
{
    struct Case {
        SystemStep failing;
        std::vector<SystemStep> gone;
    };
    const Case cases[] = {
        {S::sceneFacade, {S::sceneFacadeGone}},
        {S::projectRoot, {S::projectRootGone, S::sceneFacadeGone}},
        {S::acousticEngine, {S::projectRootGone, S::sceneFacadeGone, S::acousticEngineGone}},
        {S::glContext, {S::projectRootGone, S::glContextGone, S::sceneFacadeGone, S::acousticEngineGone}},
        {S::venueCollections, {S::projectRootGone, S::glContextGone, S::sceneFacadeGone, S::acousticEngineGone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failing));
        seen.clear();
        failAt = c.failing;
        EXPECT_THROW(HostSystem system(options(true)), std::runtime_error);
        std::vector<SystemStep> gone;
        for (const Seen& s : seen)
            if (s.step >= S::projectRootGone)
                gone.push_back(s.step);
        EXPECT_EQ(gone, c.gone);
        EXPECT_EQ(orbscene, nullptr);
        EXPECT_EQ(venue, nullptr);
        EXPECT_EQ(dataProc, nullptr);
        EXPECT_EQ(glcontext::currentContext(), EGL_NO_CONTEXT);
    }
    failAt.reset();
    seen.clear();
    HostSystem again(options(false));
    again.newProject(true);
    again.saveProject((dir / "after.prj").string());
    EXPECT_TRUE(std::filesystem::exists(dir / "after.prj"));
    EXPECT_EQ(dataProc, nullptr) << "no engine unless asked for";
}

} // namespace
