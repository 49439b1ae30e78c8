// Animated SPL distributions of both project kinds and on the vertical plane, with the real engine
// and a flat source: the frame arithmetic, the frames kept and stepped through without calculating,
// the progress divisions, cancel, redrawing after a colour-scale change.

#include "support/FlatSourceScene.h"

#include "AnimationFrames.h"

#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>

#include <basetools/FrequencyTables.h>

#include <hookrelay/CallBacks.h>

#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace spl_test {
namespace {

struct FramesCase {
    const char* name;
    int minIso, maxIso, freqDist;
    int count;
    std::vector<int> rows;
};

const FramesCase framesCases[] = {
    {"ThirdOctaveStepsFromRowTen", 1, 4, 1, 4, {10, 22, 34, 46}},
    {"EqualLimitsOneFrame", 17, 17, 1, 1, {202}},
    {"ReversedLimitsNone", 20, 17, 1, 0, {}},
    {"TwelfthOctaveSteps", 17, 18, 0, 5, {202, 205, 208, 211, 214}},
    {"OctaveSteps", 14, 23, 2, 4, {166, 202, 238, 274}},
    {"LimitOffTheGrid", 0, 17, 1, 0, {}},
    {"LimitBeyondTheTable", 17, 31, 1, 0, {}},
};

class FrameArithmetic : public ::testing::TestWithParam<FramesCase> {};

// One frame arithmetic for every animation: the limits' grid rows, 36 / v rows a step, the count
// truncated (none when negative or when a limit lies off the grid), frames while on or below the
// last row and within the count.
TEST_P(FrameArithmetic, RowsAndCount)
{
    const animation_frames::Frames f =
        animation_frames::framesOf(GetParam().minIso, GetParam().maxIso, GetParam().freqDist);
    EXPECT_EQ(f.count, GetParam().count);
    EXPECT_EQ(f.rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameArithmetic, ::testing::ValuesIn(framesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The steps of FreqDistTable's rows: 1/12, 1/3 and 1/1 octave are 3, 12 and 36 grid rows.
TEST(FrameSteps, ThirtySixRowsAnOctave)
{
    EXPECT_DOUBLE_EQ(animation_frames::stepRows(0), 3.0);
    EXPECT_DOUBLE_EQ(animation_frames::stepRows(1), 12.0);
    EXPECT_DOUBLE_EQ(animation_frames::stepRows(2), 36.0);
    EXPECT_EQ(animation_frames::gridRowOf(17), 202);
    EXPECT_EQ(animation_frames::gridRowOf(0), -1);
}

// A 3D project with the flat source over three areas, frames from 1 kHz to 2 kHz a third of an
// octave apart (grid rows 202, 214, 226, 238).
class Animation3D : public FlatSourceScene {
public:
    void SetUp() override
    {
        FlatSourceScene::SetUp();
        if (HasFatalFailure())
            return;
        venue->changeTo3DProject();
        addArea(60.0, 0.0, 20.0, 0.0, 0x00ff00u);
        addArea(80.0, 0.0, 20.0, 0.0, 0x00ff00u);
        anim().setMinFreq(17);
        anim().setMaxFreq(20);
        manager().showAnimationGraph();
        Progress::reset();
    }
    AnimationSplDist& anim() { return *manager().animation; }
    std::size_t framesOf(int area) { return areas().at(area)->animFrames.size(); }
};

// Every selected area keeps a texture and label per frame; the divisions run area by area, frame by
// frame; the host is told of the frames and shown frame 0.
TEST_F(Animation3D, FramesKeptByTheAreas)
{
    anim().calculate();
    EXPECT_EQ(anim().getAnimationSize(), 4);
    EXPECT_EQ(anim().frameRows, (std::vector<int>{202, 214, 226, 238}));
    for (int a = 0; a < 3; ++a) {
        ASSERT_EQ(framesOf(a), 4u) << a;
        EXPECT_EQ(areas().at(a)->animFrames[1]->label, Plenaro36CenterFreqTable[214].label);
        EXPECT_TRUE(areas().at(a)->animFrames[3]->isSet());
        EXPECT_EQ(areas().at(a)->animFrames[3]->minAmpIndex, manager().getMinAmpl());
    }
    std::vector<std::pair<int, int>> order;
    for (int a = 0; a < 3; ++a)
        for (int k = 0; k < 4; ++k)
            order.emplace_back(a, k);
    EXPECT_EQ(Progress::divisions, order);
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
    EXPECT_GE(Progress::frameCount, 1);
    EXPECT_GE(Progress::trackBar, 1);
    EXPECT_EQ(anim().getVisibleFrame(), 0);
    EXPECT_EQ(anim().getVisibleFrameFreq(), Plenaro36CenterFreqTable[202].label);
    EXPECT_EQ(anim().frameLevels.size(), 12u);
}

// Stepping calculates nothing: the frames are shown from what is kept, and a number that is no
// frame shows none rather than reading past the list.
TEST_F(Animation3D, SteppingCallsNoEngine)
{
    anim().calculate();
    countPoints();
    Progress::reset();
    anim().goToFrame(2);
    anim().play();
    anim().pause();
    EXPECT_EQ(points.load(), 0);
    EXPECT_EQ(anim().getVisibleFrame(), 2);
    EXPECT_EQ(Progress::trackBar, 1);
    AudienceArea* area = areas().at(0);
    ASSERT_NE(area->earHeigthPlane(), nullptr);
    EXPECT_TRUE(area->earHeigthPlane()->textured);
    EXPECT_EQ(area->earHeigthPlane()->textureId, area->animFrames[2]->texture->getID());
    for (int bad : {4, -1}) {
        anim().goToFrame(bad);
        EXPECT_FALSE(area->earHeigthPlane()->textured) << bad;
        EXPECT_EQ(anim().getVisibleFrameFreq(), "");
    }
    EXPECT_EQ(points.load(), 0);
}

// A frame on a third-octave row is the single-frequency result there (same step of smoothing).
TEST_F(Animation3D, FrameOnAThirdOctaveRowIsTheTone)
{
    anim().calculate();
    manager().normal->setSmoothing(3);
    ASSERT_DOUBLE_EQ(SmoothingTable[3].value, FreqDistTable[anim().getFreqDist()].value);
    manager().normal->centreFreqIndexes = {20, 0, 0, 0};
    manager().normal->calculate();
    for (const SplLevels& tone : manager().normal->lastLevels) {
        const SplLevels* frame = nullptr;
        for (const SplLevels& l : anim().frameLevels)
            if (l.areaIndex == tone.areaIndex && l.slot == 3)
                frame = &l;
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->points, tone.points);
        EXPECT_NEAR(frame->minDb, tone.minDb, 0.01);
        EXPECT_NEAR(frame->maxDb, tone.maxDb, 0.01);
        EXPECT_NEAR(frame->meanDb, tone.meanDb, 0.01);
    }
}

// A cancel during the second area leaves no frame anywhere, nothing counted, the window closed and
// the host told.
TEST_F(Animation3D, CancelLeavesNoFrame)
{
    Progress::cancelAtPlane(1);
    EXPECT_NO_THROW(anim().calculate());
    for (int a = 0; a < 3; ++a)
        EXPECT_EQ(framesOf(a), 0u) << a;
    EXPECT_EQ(anim().getAnimationSize(), 0);
    EXPECT_EQ(anim().getVisibleFrame(), 0);
    EXPECT_TRUE(anim().frameLevels.empty());
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
    EXPECT_GE(Progress::frameCount, 1);
    EXPECT_GE(Progress::trackBar, 1);
}

// Limits the wrong way round: no frame, the window opened and closed.
TEST_F(Animation3D, ReversedLimitsGiveNoFrame)
{
    anim().setMinFreq(20);
    anim().setMaxFreq(17);
    countPoints();
    anim().calculate();
    EXPECT_EQ(anim().getAnimationSize(), 0);
    EXPECT_EQ(framesOf(0), 0u);
    EXPECT_EQ(points.load(), 0);
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
}

// The visible frame's label: "---" with no area taking part, "" without frames.
TEST_F(Animation3D, VisibleFrameLabel)
{
    anim().refreshAreasIndexList();
    EXPECT_EQ(anim().getVisibleFrameFreq(), "");
    manager().setAreasList({false, false, false});
    EXPECT_EQ(anim().getVisibleFrameFreq(), "---");
}

// A 2D project: the frames are pictures of the curves, one per frame.
class Animation2D : public FlatSourceScene {
public:
    void SetUp() override
    {
        FlatSourceScene::SetUp();
        if (HasFatalFailure())
            return;
        addArea(60.0, 0.0, 20.0, 0.0, 0x00ff00u);
        anim()->setMinFreq(17);
        anim()->setMaxFreq(20);
        manager().showAnimationGraph();
        Progress::reset();
    }
    AnimationSplDist2D* anim() { return dynamic_cast<AnimationSplDist2D*>(manager().animation); }
};

// One picture per frame with its grid row, the visible one hung up; divisions run frame by frame,
// area by area.
TEST_F(Animation2D, PicturePerFrame)
{
    ASSERT_NE(anim(), nullptr);
    anim()->calculate();
    ASSERT_EQ(anim()->frameTextures.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        ASSERT_NE(anim()->frameTextures[k], nullptr);
        EXPECT_NE(anim()->frameTextures[k]->texture, nullptr);
        EXPECT_EQ(anim()->frameTextures[k]->freqIndex, 202 + 12 * static_cast<int>(k));
    }
    std::vector<std::pair<int, int>> order;
    for (int k = 0; k < 4; ++k)
        for (int a = 0; a < 2; ++a)
            order.emplace_back(k, a);
    EXPECT_EQ(Progress::divisions, order);
    EXPECT_EQ(anim()->getVisibleFrameFreq(), Plenaro36CenterFreqTable[202].label);
    ASSERT_NE(SplDistribution2DBase::graphPoly2d, nullptr);
    EXPECT_EQ(SplDistribution2DBase::graphPoly2d->textureId, anim()->frameTextures[0]->texture->getID());
    anim()->goToFrame(3);
    EXPECT_EQ(SplDistribution2DBase::graphPoly2d->textureId, anim()->frameTextures[3]->texture->getID());
    anim()->goToFrame(7);
    EXPECT_EQ(SplDistribution2DBase::avrSplAObj, nullptr);
    EXPECT_EQ(anim()->getVisibleFrameFreq(), "");
    anim()->clearCurrent();
    EXPECT_EQ(anim()->getVisibleFrameFreq(), "");
    EXPECT_EQ(anim()->getAnimationSize(), 0);
}

// After the colour scale changes the next refresh draws every frame again, in place, one division a
// frame, calculating nothing; without a change nothing is drawn again.
TEST_F(Animation2D, ColourScaleChangeRedrawsEveryFrameOnce)
{
    anim()->calculate();
    std::vector<int> ids;
    for (auto* t : anim()->frameTextures)
        ids.push_back(t->texture->getID());
    countPoints();
    Progress::reset();
    anim()->refresh();
    EXPECT_EQ(Progress::shown, 0);
    manager().setMinAmpl(manager().getMinAmpl() + 1);
    std::set<int> majors;
    for (auto [major, minor] : Progress::divisions)
        majors.insert(major);
    EXPECT_EQ(majors, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
    for (std::size_t k = 0; k < ids.size(); ++k)
        EXPECT_EQ(anim()->frameTextures[k]->texture->getID(), ids[k]);
    EXPECT_EQ(points.load(), 0);
    EXPECT_DOUBLE_EQ(anim()->spl2dGraph.getMinAmpl(), manager().getMinAmplDb());
    EXPECT_EQ(manager().getShownGraphMinAmpl(), static_cast<int>(manager().getMinAmplDb()));
}

// A redraw on a new colour scale that fails in the third frame (here the host's progress slot
// throws) must not leave frames on two scales: every frame is dropped, nothing is hung up, the
// window closes and the failure goes on to the caller, a standard one with its message and one that
// is no standard exception as it is.
TEST_F(Animation2D, FailedRedrawDropsEveryFrame)
{
    const struct {
        const char* name;
        std::function<void()> fail;
        std::function<void(const std::function<void()>&)> expectThrown;
    } failures[] = {
        {"standard", [] { throw std::runtime_error("The picture could not be drawn."); },
         [](const std::function<void()>& redraw) {
             try {
                 redraw();
                 ADD_FAILURE() << "no exception";
             } catch (const RethrowableE& e) {
                 EXPECT_STREQ(e.what(), "The picture could not be drawn.");
             }
         }},
        {"foreign", [] { throw 7; },
         [](const std::function<void()>& redraw) { EXPECT_THROW(redraw(), int); }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        Progress::reset();
        anim()->calculate();
        ASSERT_EQ(anim()->frameTextures.size(), 4u);
        ASSERT_NE(SplDistribution2DBase::avrSplAObj, nullptr);
        Progress::reset();
        Progress::onProgress = [&] {
            if (callBacks->analysisCallBacks.activeMajorDiv == 2)
                failure.fail();
        };
        failure.expectThrown([&] { manager().setMinAmpl(manager().getMinAmpl() + 1); });
        Progress::onProgress = nullptr;
        EXPECT_TRUE(anim()->frameTextures.empty());
        EXPECT_EQ(anim()->getAnimationSize(), 0);
        EXPECT_EQ(anim()->getVisibleFrameFreq(), "");
        EXPECT_EQ(SplDistribution2DBase::avrSplAObj, nullptr);
        EXPECT_EQ(Progress::shown, 1);
        EXPECT_EQ(Progress::hidden, 1);
        // Nothing is left to draw again on the next scale.
        Progress::reset();
        manager().setMinAmpl(manager().getMinAmpl() - 1);
        EXPECT_EQ(Progress::shown, 0);
        EXPECT_EQ(SplDistribution2DBase::avrSplAObj, nullptr);
    }
}

// The animated vertical SPL on the selected group's plane (as in the vertical tests), from 500 Hz
// to 8 kHz an octave apart (five frames).
class AnimationVertical : public FlatSourceScene {
public:
    void SetUp() override
    {
        FlatSourceScene::SetUp();
        if (HasFatalFailure())
            return;
        venue->changeTo3DProject();
        array->setY(15.0);
        array->setZ(5.0);
        placeSource(0.0, 15.0, 5.0);
        venue->speakers->select(0);
        anim().setMinFreq(14);
        anim().setMaxFreq(26);
        anim().setFreqDist(2);
        Progress::reset();
    }
    AnimatedVerticalSplDist& anim() { return *array->animatedVerticalSplDist; }
};

// Five frames with their textures and labels, the label of the first row shown; stepping to frame
// 2 draws its texture and label with the colour scale, calculating nothing.
TEST_F(AnimationVertical, FramesAndStepping)
{
    EXPECT_EQ(anim().getVisibleFrameFreq(), "");
    anim().calculate();
    ASSERT_EQ(anim().getAnimationSize(), 5);
    ASSERT_EQ(anim().frames.size(), 5u);
    EXPECT_EQ(anim().frames[4].areaIndex, 12 * 26 - 2);
    EXPECT_EQ(anim().getVisibleFrameFreq(), Plenaro36CenterFreqTable[12 * 14 - 2].label);
    EXPECT_EQ(callBacks->analysisCallBacks.majorDivNo, 5);
    EXPECT_GE(Progress::verticalFrameCount, 1);
    EXPECT_GE(Progress::verticalTrackBar, 1);
    EXPECT_EQ(anim().planeObject, nullptr);
    countPoints();
    Progress::colorScale = 0;
    anim().goToFrame(2);
    EXPECT_EQ(points.load(), 0);
    ASSERT_NE(anim().planeObject, nullptr);
    EXPECT_EQ(anim().faces[0]->textureId, anim().frames[2].texture->getID());
    EXPECT_EQ(anim().faces[2]->textureId, anim().labels[2]->getID());
    EXPECT_GE(Progress::colorScale, 1);
    anim().goToFrame(5);
    EXPECT_EQ(anim().planeObject, nullptr);
}

// A cancel during the third frame leaves no frame and no drawing; the planned count stays.
TEST_F(AnimationVertical, CancelDuringTheThirdFrame)
{
    anim().calculate();
    anim().goToFrame(1);
    Progress::cancelAtPlane(2);
    EXPECT_NO_THROW(anim().calculate());
    EXPECT_TRUE(anim().frames.empty());
    EXPECT_TRUE(anim().labels.empty());
    EXPECT_EQ(anim().planeObject, nullptr);
    EXPECT_EQ(anim().getVisibleFrame(), 0);
    EXPECT_EQ(anim().getAnimationSize(), 5);
    EXPECT_EQ(anim().getVisibleFrameFreq(), "");
    EXPECT_EQ(Progress::shown, Progress::hidden);
}

// Limits the wrong way round, or on one row: none or one frame.
TEST_F(AnimationVertical, LimitsGiveNoneOrOneFrame)
{
    anim().setMinFreq(20);
    anim().setMaxFreq(17);
    anim().calculate();
    EXPECT_EQ(anim().getAnimationSize(), 0);
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
    anim().setMaxFreq(20);
    anim().calculate();
    EXPECT_EQ(anim().getAnimationSize(), 1);
    EXPECT_NE(anim().frames.at(0).texture, nullptr);
}

} // namespace
} // namespace spl_test
