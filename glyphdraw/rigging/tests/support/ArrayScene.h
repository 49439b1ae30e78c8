#pragma once
// A venue with the settings store over the shipped data where real arrays and stacks of any of the
// nineteen classes are added as a user adds them, with the cabinet runs, tilt and rigging a test
// asks for.

#include <MixedPatchConfFixture.h>

#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/GroundStack.h>
#include <modelcore/SpeakerArray.h>

#include <gtest/gtest.h>

#include <string>

namespace rig_test {

// The rigging a test sets on a group, as the model keeps it after a calculation.
struct Rigging {
    char gridType = 'n';
    char gridPosition = 'f';
    bool usingLiftingBar = false;
    char liftingBarPosition = 'r';
    int pickPoints = 1;
    int nearestHole = -1;
};

class ArrayScene : public mixedconf_test::MixedScene {
public:
    // Cabinets load their icons, and with them the corners their group's outline is made of.
    void SetUp() override
    {
        MixedScene::SetUp();
        if (HasFatalFailure())
            return;
        useShippedData();
    }

    // A new group of class `cls` with `main` cabinets (and `down` in the down run of a mixed one),
    // the tilt in degrees; null (with a failure) when the class makes no group of type G.
    template <class G>
    G* add(const std::string& cls, int main, int down = 0, double tilt = 0.0)
    {
        auto* g = dynamic_cast<G*>(venue->speakers->add(cls));
        EXPECT_NE(g, nullptr) << cls;
        if (g == nullptr)
            return nullptr;
        g->setManualDesign(true);
        g->setCabinetsNo(main);
        static_cast<SpeakerGroup*>(g)->setDownCabinetsNo(down);
        g->setTilt(tilt);
        return g;
    }

    // Sets the rigging fields as a calculation leaves them, without calculating again.
    static void rig(SpeakerArray& a, const Rigging& r)
    {
        a.gridType = r.gridType;
        a.gridPosition = r.gridPosition;
        a.usingLiftingBar = r.usingLiftingBar;
        a.liftingBarPosition = r.liftingBarPosition;
        a.liftingBarPickPointsNo = r.pickPoints;
        a.nearestHole = r.nearestHole;
    }
};

} // namespace rig_test
