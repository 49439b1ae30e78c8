#pragma once
// A venue with the settings store over the shipped data where a patch configuration of any of the
// nineteen classes serves its real speaker group, arrays and stacks as a user adds them (a case with no
// group class stands on a test group holding real cabinets of the named types). Recording helpers read
// a drawing back call by call.

#include <MixedPatchConfFixture.h>

#include <glyphdraw/AmplifierGlyphs.h>
#include <glyphdraw/PatchConnViews.h>

#include <modelcore/Amplifier.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>
#include <modelcore/Section.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <canvas/Graphics.h>

#include <functional>
#include <string>
#include <vector>

namespace patch_test {

// One configuration class and the group it serves.
struct ConfCase {
    const char* conf;
    // A real group class; empty: the test group with cabinets of mainCabinet (and downCabinet).
    const char* group;
    const char* mainCabinet;
    const char* downCabinet;
    // Cabinets of the main run and of the down run (mixed classes).
    int main;
    int down;
    bool threeWay;
};

inline Cabinet* newCabinet(const std::string& type)
{
    if (type == "Q4N")
        return new Q4NCabinet();
    if (type == "Q4NC")
        return new Q4NCCabinet();
    if (type == "Q4NM")
        return new Q4NMCabinet();
    if (type == "Q4ND")
        return new Q4NDCabinet();
    if (type == "Q4NMD")
        return new Q4NMDCabinet();
    if (type == "Q4NCD")
        return new Q4NCDCabinet();
    if (type == "Q4NB")
        return new Q4NBCabinet();
    return nullptr;
}

class PatchScene : public mixedconf_test::MixedScene {
public:
    SpeakerGroup* served = nullptr;

    // The case's configuration of `main` + `down` cabinets (the case's own counts when -1), its
    // amplifiers built and channels connected as the groups do; single patch when asked.
    PatchConf* build(const ConfCase& c, int main = -1, int down = -1, bool single = false)
    {
        main = main < 0 ? c.main : main;
        down = down < 0 ? c.down : down;
        const std::string group = c.group;
        if (group.empty()) {
            real = nullptr;
            conf = make(c.conf, *mixed);
            EXPECT_NE(conf, nullptr) << c.conf;
            if (conf == nullptr)
                return nullptr;
            fillTestGroup(c, main, down);
            served = mixed;
        } else if (!mixedconf_test::arrayClassOf(c.conf).empty()) {
            MixedScene::build(c.conf, main, down);
            served = real;
        } else if (!mixedconf_test::stackClassOf(c.conf).empty()) {
            MixedScene::build(c.conf, main, down);
            served = realStack;
        } else if (auto* stack = dynamic_cast<GroundStack*>(venue->speakers->add(group)); stack != nullptr) {
            stack->setManualDesign(true);
            stack->setCabinetsNo(main);
            EXPECT_EQ(stack->cabinetsSize(), main) << group;
            real = nullptr;
            realStack = stack;
            conf = stack->stackPatchConf;
            served = stack;
        } else {
            auto* a = dynamic_cast<FlownSpeakerArray*>(venue->speakers->add(group));
            EXPECT_NE(a, nullptr) << group;
            if (a == nullptr)
                return nullptr;
            a->setManualDesign(true);
            a->setCabinetsNo(main);
            EXPECT_EQ(a->cabinetsSize(), main) << group;
            real = a;
            conf = a->ownPatchConf;
            served = a;
        }
        EXPECT_EQ(conf->getClassType(), c.conf);
        // The factory configuration first: loading it sets the grouping it was made for.
        conf->crateAndConnectAmps();
        conf->reloadDefaultConf();
        conf->singlePatchMode = single;
        conf->crateAndConnectAmps();
        conf->makeDefaultCtrlConnection();
        return conf;
    }

private:
    void fillTestGroup(const ConfCase& c, int main, int down)
    {
        while (!mixed->cabinets.empty()) {
            Cabinet* old = mixed->cabinets.back();
            mixed->cabinets.pop_back();
            mixed->tiltFrame->deleteSub(old);
        }
        for (int i = 0; i < main + down; ++i) {
            Cabinet* cab = newCabinet(i < main ? c.mainCabinet : c.downCabinet);
            ASSERT_NE(cab, nullptr);
            mixed->tiltFrame->appendSub(cab);
            mixed->cabinets.push_back(cab);
            cab->setCabinetIndex(i);
        }
        mixed->down = down;
    }
};

// The nineteen classes in the factory's order, each on its real group.
inline const std::vector<ConfCase>& allClasses()
{
    static const std::vector<ConfCase> cases = {
        {"Q4NArrayPatchConf", "Q4NSpeakerArray", "", "", 9, 0, true},
        {"Q4NCArrayPatchConf", "Q4NCSpeakerArray", "", "", 9, 0, true},
        {"Q4NMArrayPatchConf", "Q4NMSpeakerArray", "", "", 9, 0, false},
        {"Q4NDArrayPatchConf", "Q4NDSpeakerArray", "", "", 3, 0, true},
        {"Q4NMDArrayPatchConf", "Q4NMDSpeakerArray", "", "", 7, 0, false},
        {"Q4NMDMixedArrayPatchConf", "Q4NMDMixedSpeakerArray", "", "", 4, 1, false},
        {"Q4NDMixedArrayPatchConf", "Q4NDMixedSpeakerArray", "", "", 9, 1, true},
        {"Q4NCDArrayPatchConf", "Q4NCDSpeakerArray", "", "", 4, 0, true},
        {"Q4NCDMixedArrayPatchConf", "Q4NCDMixedSpeakerArray", "", "", 12, 3, true},
        {"Q4NStackPatchConf", "Q4NStack", "", "", 6, 0, true},
        {"Q4NMStackPatchConf", "Q4NMStack", "", "", 5, 0, false},
        {"Q4NCStackPatchConf", "Q4NCStack", "", "", 6, 0, true},
        {"Q4NMDStackPatchConf", "Q4NMDStack", "", "", 3, 0, false},
        {"Q4NMDMixedStackPatchConf", "Q4NMDMixedStack", "", "", 3, 1, false},
        {"Q4NBArrayPatchConf", "Q4NBSpeakerArray", "", "", 9, 0, true},
        {"Q4NBDMixedArrayPatchConf", "Q4NBDMixedSpeakerArray", "", "", 8, 1, true},
        {"Q4NCDStackPatchConf", "Q4NCDStack", "", "", 3, 0, true},
        {"Q4NCDMixedStackPatchConf", "Q4NCDMixedStack", "", "", 5, 1, true},
        {"Q4NBStackPatchConf", "Q4NBStack", "", "", 6, 0, true},
    };
    return cases;
}

inline std::vector<CanvasOp> ofKind(const std::vector<CanvasOp>& ops, CanvasOp::Kind kind)
{
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

// The bitmap copies of amplifier glyphs (101 wide) or of arrows (11 wide).
inline std::vector<CanvasOp> copiesOfWidth(const std::vector<CanvasOp>& ops, int width)
{
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : ofKind(ops, CanvasOp::Draw))
        if (op.points[1].X - op.points[0].X == width)
            out.push_back(op);
    return out;
}

inline TColor pixel(TBitmap& b, int x, int y)
{
    auto* row = static_cast<unsigned char*>(b.ScanLine(y));
    const int bytes = b.PixelFormat() == pf24bit ? 3 : 4;
    return row[bytes * x + 2] | (row[bytes * x + 1] << 8) | (TColor(row[bytes * x]) << 16);
}

inline TColor rgb(int r, int g, int b) { return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16); }

} // namespace patch_test
