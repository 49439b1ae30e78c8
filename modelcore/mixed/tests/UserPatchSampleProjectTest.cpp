// The sample project of a mixed Q4N / Q4ND flown array patched by the user's own configuration
// with three controllers (examples/q4nd-mixed-user-patch.prj; the mixed configurations keep every
// controller in the file): made with the model, it must pass the project schema, reopen to the
// same configuration and save again byte for byte. Set PLENARO_WRITE_USER_PATCH_SAMPLE to a file
// name to write the sample there.

#include "support/MixedArrayVenue.h"

#include <ProjectRoundTrip.h>

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using mixed_test::MixedArrayVenue;

class UserPatchSampleProject : public MixedArrayVenue {
public:
    // The mixed sample's venue and array (ten Q4N over two Q4ND), its configuration turned into the
    // user's own "Three controllers": the last two amplifiers fed by the second and the third
    // controller, a few channel settings of each controller changed.
    void build()
    {
        venue->changeTo3DProject();
        venue->projectName = "q4nd-mixed-user-patch";
        emptyVenue();
        ASSERT_NE(project_test::addFloor(areas(), 5.0, 60.0, 3.0, -20.0, 40.0), nullptr);
        auto* array = add<Q4NDMixedSpeakerArray>("Q4NDMixedSpeakerArray");
        ASSERT_NE(array, nullptr);
        array->setCabinetsNo(10);
        array->setDownCabinetsNo(2);
        project_test::place(*array, "Main left", -8.0, 12.0, 2.0, 60.0);
        conf = array->patchConf;
        ASSERT_NE(conf, nullptr);
        ASSERT_GE(conf->amplifiers.size(), 2u);
        conf->setCtrlNo(3);
        ASSERT_EQ(conf->getCtrlNo(), 3);
        const int last = static_cast<int>(conf->amplifiers.size()) - 1;
        conf->setChannel2AmpConnection(1, 0, last - 1);
        conf->setChannel2AmpConnection(2, 1, last);
        for (int c = 0; c < 3; ++c) {
            Channel& ch = *conf->controllers[c]->channels[static_cast<std::size_t>(c)];
            ch.enabled = true;
            ch.gain = -3.25 * (c + 1);
            ch.gainTrim = 0.5;
            ch.psFilters[c].enabled = true;
            ch.psFilters[c].gain = 4.5 - 3.0 * c;
            ch.psFilters[c].qIndex = 7;
        }
        conf->userConfName = "Three controllers";
        conf->defaultConfiguration = false;
        conf->modified = false;
    }

    PatchConf* conf = nullptr;
};

// A sample the schema refuses, or one that reopens predefined, with fewer controllers or another
// wiring, would print another configuration than the user's.
TEST_F(UserPatchSampleProject, SampleValidatesReopensAndResavesIdentically)
{
    build();
    if (HasFatalFailure())
        return;
    const std::string name = conf->getPtchConfName();
    EXPECT_EQ(name, "  Three controllers");
    ASSERT_NE(conf->amplifiers.back().channel, nullptr);
    const int fedLast = conf->amplifiers.back().channel->channelIndex;

    const std::string sample = project_test::expectValidatesReopensAndResaves(*this, "q4nd-mixed-user-patch.prj", [&] {
        ASSERT_EQ(venue->patchConfs->size(), 1);
        PatchConf* reopened = venue->patchConfs->at(0);
        EXPECT_FALSE(reopened->isDefaultConfiguration());
        EXPECT_EQ(reopened->getCtrlNo(), 3);
        EXPECT_EQ(reopened->getPtchConfName(), name);
        ASSERT_NE(reopened->amplifiers.back().channel, nullptr);
        EXPECT_EQ(reopened->amplifiers.back().channel->controller->index, 2);
        EXPECT_EQ(reopened->amplifiers.back().channel->channelIndex, fedLast);
        EXPECT_DOUBLE_EQ(reopened->controllers[2]->channels[2]->gain, -9.75);
    });
    project_test::writeSampleIfAsked(sample, "PLENARO_WRITE_USER_PATCH_SAMPLE", false);
}

} // namespace
