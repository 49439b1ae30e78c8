#pragma once
// The system started on a 2D project without speaker groups, with speaker groups added as the user adds them (each
// brings its patch configuration, selected); what a presenter call refused; the slots it fired.

#include "SystemFixture.h"

#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <functional>
#include <string>
#include <vector>

namespace entry_test {

// The speaker-group classes, in the model factory's order; group i brings configuration class
// patchConfClasses[i].
inline const std::vector<std::string> groupClasses = {
    "Q4NSpeakerArray",        "Q4NCSpeakerArray",       "Q4NMSpeakerArray",       "Q4NDSpeakerArray",
    "Q4NMDSpeakerArray",      "Q4NMDMixedSpeakerArray", "Q4NDMixedSpeakerArray",  "Q4NCDSpeakerArray",
    "Q4NCDMixedSpeakerArray", "Q4NStack",               "Q4NMStack",              "Q4NCStack",
    "Q4NMDStack",             "Q4NMDMixedStack",        "Q4NBSpeakerArray",       "Q4NBDMixedSpeakerArray",
    "Q4NCDStack",             "Q4NCDMixedStack",        "Q4NBStack"};
inline const std::vector<std::string> patchConfClasses = {
    "Q4NArrayPatchConf",        "Q4NCArrayPatchConf",       "Q4NMArrayPatchConf",  "Q4NDArrayPatchConf",
    "Q4NMDArrayPatchConf",      "Q4NMDMixedArrayPatchConf", "Q4NDMixedArrayPatchConf", "Q4NCDArrayPatchConf",
    "Q4NCDMixedArrayPatchConf", "Q4NStackPatchConf",        "Q4NMStackPatchConf",  "Q4NCStackPatchConf",
    "Q4NMDStackPatchConf",      "Q4NMDMixedStackPatchConf", "Q4NBArrayPatchConf",  "Q4NBDMixedArrayPatchConf",
    "Q4NCDStackPatchConf",      "Q4NCDMixedStackPatchConf", "Q4NBStackPatchConf"};

class PatchWindowTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        start();
        empty();
    }

    // A new 2D project without its default group: no speaker group, no patch configuration.
    void empty()
    {
        msv().new2DProject();
        venue->speakers->clearAll();
        venue->patchConfs->clearAll();
        ASSERT_EQ(venue->patchConfs->selected, nullptr);
        recorder.clear();
    }

    // A new group of that class, selected with its configuration; the slots of the adding forgotten.
    PatchConf& add(const std::string& groupClass)
    {
        SpeakerGroup* g = venue->speakers->add(groupClass);
        EXPECT_NE(g, nullptr) << groupClass;
        recorder.clear();
        return *venue->patchConfs->selected;
    }

    static PatchConf* selected() { return venue->patchConfs->selected; }
    static Controller& controller(int i) { return *selected()->controllers[i]; }
    // Channel k of the selected controller.
    static Channel& channel(int k) { return *selected()->getSelectedController()->channels[k]; }

    // The host's number of the channel that feeds the section: controller x 6 + channel, -7 for none.
    static int feed(PatchConf& conf, int group, int section)
    {
        int c = -1, k = -1;
        conf.getChannel2AmpConnection(c, k, group, section);
        return c * 6 + k;
    }
};

} // namespace entry_test
