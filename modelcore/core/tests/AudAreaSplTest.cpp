#include "support/AudAreaFixture.h"

#include <modelcore/AnimationSplDist.h>
#include <modelcore/SplDistributions.h>

#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using audarea_test::AudAreaScene;
using venue_test::Relay;

using SPLGraphTexture = AudienceArea::SPLGraphTexture;
using Spl2DGraphBar = AudienceArea::Spl2DGraphBar;

class AudAreaSpl : public AudAreaScene {
protected:
    void SetUp() override
    {
        AudAreaScene::SetUp();
        if (HasFatalFailure())
            return;
        pts = {{0.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}, {1.0, 0.0}};
    }

    void setGraph(int g) { venue->splDistributions->visibleGraph = g; }

    // Puts a new w x h texture in the current slot and returns it.
    Texture* giveCurrent(AudienceArea* a, int slot, int minAmp, int maxAmp, int w = 2, int h = 2)
    {
        Texture* t = makeTexture(w, h, slot * 16);
        std::string label = std::to_string(slot) + " kHz";
        a->setCurrentSPL(slot, t, pts, label, minAmp, maxAmp);
        return t;
    }

    Texture* giveCurrentAvr(AudienceArea* a, int minAmp, int maxAmp)
    {
        Texture* t = makeTexture(2, 2, 99);
        a->setCurrentAvrSPL(t, pts, minAmp, maxAmp);
        return t;
    }

    std::vector<point2d> pts;
};

// The visible graph, the current/memory choice and the slot decide which result the area shows and
// which colour-scale range it reports; the scale is shown only when a result is.
TEST_F(AudAreaSpl, GraphChoiceDecidesShownResult)
{
    venue->is2D = false;
    areas().addSimple();
    AudienceArea* a = areas().at(0);
    giveCurrent(a, 1, 4, 0);
    a->copyCurrentToMemory2();
    Texture* current = giveCurrent(a, 1, 2, 2);
    giveCurrentAvr(a, 1, 3);
    a->copyCurrentAvrToMemory1();
    Texture* currentAvr = giveCurrentAvr(a, 0, 4);
    Texture* memoryB = a->memorySPL2[1].texture;
    Texture* memoryAvrA = a->memoryAvrSPL1.texture;

    struct Case {
        const char* name;
        int graph;
        bool current;
        int memory;
        int slot;
        Texture* shown;
        int minAmp, maxAmp;
    };
    const Case cases[] = {
        {"current slot 1", 1, true, 0, 1, current, 2, 2},
        {"current slot 0 is unset", 1, true, 0, 0, nullptr, -1, -1},
        {"current slot beyond the list", 1, true, 0, 9, nullptr, -1, -1},
        {"memory B slot 1", 1, false, 1, 1, memoryB, 4, 0},
        {"memory A slot 1 is unset", 1, false, 0, 1, nullptr, -1, -1},
        {"memory beyond C", 1, false, 5, 1, nullptr, -1, -1},
        {"averaged current", 3, true, 0, 0, currentAvr, 0, 4},
        {"averaged memory A", 3, false, 0, 0, memoryAvrA, 1, 3},
        {"averaged memory C is unset", 3, false, 2, 0, nullptr, -1, -1},
        {"no animation frames", 2, true, 0, 0, nullptr, -1, -1},
        {"no graph shown", 0, true, 0, 1, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setGraph(c.graph);
        AudienceArea::currentIsVisible = c.current;
        AudienceArea::visibleMemoryIndex = c.memory;
        AudienceArea::visibleFreqIndex = c.slot;
        a->showNoSPL();
        Relay::reset();
        a->refreshSPLGraph();
        poly2d* plane = a->earHeigthPlane();
        if (c.shown != nullptr) {
            EXPECT_TRUE(plane->textured);
            EXPECT_EQ(plane->textureId, c.shown->getID());
            EXPECT_EQ(Relay::showScale, 1);
        } else {
            EXPECT_FALSE(plane->textured);
            EXPECT_EQ(Relay::showScale, 0);
        }
        EXPECT_EQ(a->getShownGraphMinAmp(), c.minAmp);
        EXPECT_EQ(a->getShownGraphMaxAmp(), c.maxAmp);
    }
}

// One animation frame is shown, but reports no range (-1): the range comes from frame 0 only when
// there are at least two frames.
TEST_F(AudAreaSpl, SingleAnimationFrameShowsWithoutRange)
{
    venue->is2D = false;
    areas().addSimple();
    AudienceArea* a = areas().at(0);
    setGraph(2);
    auto* frame = new SPLGraphTexture();
    frame->set(makeTexture(1, 1), pts);
    frame->minAmpIndex = 3;
    frame->maxAmpIndex = 1;
    a->animFrames.push_back(frame);
    a->refreshSPLGraph();
    EXPECT_EQ(a->earHeigthPlane()->textureId, frame->texture->getID());
    EXPECT_EQ(a->getShownGraphMinAmp(), -1);
    EXPECT_EQ(a->getShownGraphMaxAmp(), -1);
    auto* second = new SPLGraphTexture();
    second->set(makeTexture(1, 1), pts);
    a->animFrames.push_back(second);
    venue->splDistributions->animation->visibleFrame = 1;
    a->refreshSPLGraph();
    EXPECT_EQ(a->earHeigthPlane()->textureId, second->texture->getID());
    EXPECT_EQ(a->getShownGraphMinAmp(), 3);
    EXPECT_EQ(a->getShownGraphMaxAmp(), 1);
    // A frame number beyond the list shows nothing instead of reading past it.
    a->showAnimFrame(7);
    EXPECT_FALSE(a->earHeigthPlane()->textured);
}

// A memory is a deep copy: its own scene texture with the same bytes, which survives clearing the
// current result; clearing and destroying give every texture back to the scene.
TEST_F(AudAreaSpl, MemoriesAreDeepCopies)
{
    areas().addSimple();
    AudienceArea* a = areas().at(0);
    const int before = resultTextures();
    Texture* t = giveCurrent(a, 0, 4, 0, 3, 5);
    giveCurrent(a, 3, 4, 0);
    a->copyCurrentToMemory1();
    a->copyCurrentToMemory3();
    giveCurrentAvr(a, 1, 1);
    a->copyCurrentAvrToMemory2();
    EXPECT_EQ(resultTextures(), before + 2 + 4 + 2);
    SPLGraphTexture& m = a->memorySPL1[0];
    ASSERT_TRUE(m.isSet());
    EXPECT_NE(m.texture, t);
    EXPECT_EQ(m.texture->width, 3);
    EXPECT_EQ(m.texture->height, 5);
    EXPECT_EQ(0, std::memcmp(m.texture->data.get(), t->data.get(), 3 * 5 * 4));
    EXPECT_EQ(m.label, "0 kHz");
    EXPECT_EQ(m.points.size(), 4u);
    EXPECT_EQ(m.minAmpIndex, 4);
    EXPECT_FALSE(a->memorySPL1[1].isSet());
    a->clearCurrentSPL();
    EXPECT_FALSE(a->currentSPL[0].isSet());
    EXPECT_TRUE(a->memorySPL1[0].isSet());
    EXPECT_EQ(a->currentSPL[0].label, "0 kHz") << "clearing keeps the label";
    a->clearMemmory(2);
    EXPECT_FALSE(a->memorySPL3[3].isSet());
    a->clearMemmory(7);
    EXPECT_EQ(resultTextures(), before + 2 + 2);
    a->clearAllSPL();
    EXPECT_EQ(resultTextures(), before);
    giveCurrent(a, 2, 4, 0);
    a->copyCurrentToMemory2();
    areas().remove();
    EXPECT_EQ(resultTextures(), before) << "a destroyed area returns its textures";
}

// A result slot that does not exist must not keep (or leak) the texture handed over.
TEST_F(AudAreaSpl, TextureForMissingSlotIsReleased)
{
    areas().addSimple();
    const int before = resultTextures();
    giveCurrent(areas().at(0), 4, 0, 0);
    giveCurrent(areas().at(0), -1, 0, 0);
    EXPECT_EQ(resultTextures(), before);
}

// In 3D the result lies on the ear-height plane, white, unlit and textured with the corners'
// coordinates; showing none gives the plane back its look.
TEST_F(AudAreaSpl, ThreeDResultTexturesTheEarPlane)
{
    venue->is2D = false;
    areas().addSimple();
    AudienceArea* a = areas().at(0);
    a->setColor(0x0000ff);
    Texture* t = giveCurrent(a, 0, 4, 0);
    a->showCurrentMultSPL(0);
    poly2d* plane = a->earHeigthPlane();
    ASSERT_NE(plane, a->face);
    EXPECT_TRUE(plane->textured);
    EXPECT_EQ(plane->textureId, t->getID());
    EXPECT_FALSE(plane->transparent);
    EXPECT_FALSE(plane->lighting);
    EXPECT_DOUBLE_EQ(plane->color[0], 1.0);
    EXPECT_DOUBLE_EQ(plane->color[2], 1.0);
    for (int i = 0; i < 4; ++i) {
        vertex* record = plane->cornerData.getUnitAt(i);
        EXPECT_EQ(record->textureX, pts[static_cast<std::size_t>(i)].u);
        EXPECT_EQ(record->textureY, pts[static_cast<std::size_t>(i)].v);
    }
    a->showNoSPL();
    EXPECT_FALSE(plane->textured);
    EXPECT_TRUE(plane->transparent);
    EXPECT_EQ(plane->alpha, 0.0f);
    EXPECT_DOUBLE_EQ(plane->color[2], 0.0) << "back to the area colour";

    // An area that is its own ear plane gets its light and transparency back.
    a->setTransparency(0.5);
    a->setEarHightPlaneOffset(0, 0.0);
    a->showCurrentMultSPL(0);
    EXPECT_TRUE(a->face->textured);
    EXPECT_FALSE(a->face->transparent);
    a->showNoSPL();
    EXPECT_TRUE(a->face->lighting);
    EXPECT_TRUE(a->face->transparent);
    EXPECT_FLOAT_EQ(a->face->alpha, 0.5f);

    // A disabled area has no plane and shows nothing.
    a->setEnabled(false);
    a->showCurrentMultSPL(0);
    EXPECT_EQ(a->earHeigthPlane(), nullptr);
    EXPECT_FALSE(a->face->textured);
}

// In 2D each set slot becomes a bar in the plane y = -2 under the section line, bar n
// n x (width + gap) + offset below the ends of the area; a slot outside 0..3 shows none.
TEST_F(AudAreaSpl, TwoDBarsHangUnderSectionLine)
{
    areas().addSimple(10, 2, 20, 4);
    AudienceArea* a = areas().at(0);
    pts = {{0.25, 0.0}, {0.75, 1.0}};
    giveCurrent(a, 0, 4, 0);
    Texture* t2 = giveCurrent(a, 2, 4, 0);
    const int bodiesBefore = a->sceneObject->count;
    a->showCurrentMultSPL(1);
    ASSERT_NE(a->bars[0], nullptr);
    ASSERT_NE(a->bars[2], nullptr);
    EXPECT_EQ(a->bars[1], nullptr);
    EXPECT_EQ(a->bars[3], nullptr);
    EXPECT_EQ(a->sceneObject->count, bodiesBefore + 2);
    Spl2DGraphBar* bar = a->bars[2];
    const double top = 2 * (1.5 + 0.8) + 1.8;
    const double bottom = 1.5 + 2 * (1.5 + 0.8) + 1.8;
    struct Corner {
        vertex* v;
        double x, z;
    };
    for (const Corner& c : {Corner{bar->topLeft, 10, 2 - top}, Corner{bar->topRight, 30, 6 - top},
                            Corner{bar->bottomRight, 30, 6 - bottom}, Corner{bar->bottomLeft, 10, 2 - bottom}}) {
        ASSERT_NE(c.v, nullptr);
        EXPECT_NEAR(c.v->x, c.x, 1e-12);
        EXPECT_NEAR(c.v->y, -2.0, 1e-12);
        EXPECT_NEAR(c.v->z, c.z, 1e-12);
    }
    ASSERT_NE(bar->lineFace, nullptr) << "a separator line above every bar but the first";
    EXPECT_EQ(bar->lineFace->count, 2);
    EXPECT_NEAR(bar->lineLeft->z, 2 - top + 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(bar->lineFace->color[0], 0.0);
    EXPECT_EQ(a->bars[0]->lineFace, nullptr);
    EXPECT_EQ(bar->barFace->textureId, t2->getID());
    EXPECT_TRUE(bar->barFace->textured);
    const double expected[4][2] = {{0.25, 1}, {0.75, 1}, {0.75, 0}, {0.25, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bar->barFace->cornerData.getUnitAt(i)->textureX, expected[i][0]);
        EXPECT_EQ(bar->barFace->cornerData.getUnitAt(i)->textureY, expected[i][1]);
    }
    EXPECT_EQ(bar->labelFace, nullptr) << "nothing sets showBarLabels";
    EXPECT_NE(a->currentSPL[2].labelTexture, nullptr) << "the label texture is made on first use";

    a->showNoSPL();
    for (Spl2DGraphBar* b : a->bars)
        EXPECT_EQ(b, nullptr);
    EXPECT_EQ(a->sceneObject->count, bodiesBefore);
    a->showCurrentMultSPL(4);
    EXPECT_EQ(a->bars[0], nullptr);
}

// With labels on, the label quad stands left of the bar, as high as the bar and as wide as the
// label's proportions.
TEST_F(AudAreaSpl, BarLabelStandsLeftOfBar)
{
    areas().addSimple(10, 0, 20, 0);
    AudienceArea* a = areas().at(0);
    a->showBarLabels = true;
    giveCurrent(a, 1, 4, 0);
    a->showCurrentMultSPL(0);
    Spl2DGraphBar* bar = a->bars[1];
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->labelFace, nullptr);
    Texture* label = a->currentSPL[1].labelTexture;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(bar->labelFace->textureId, label->getID());
    const double width = label->width * 1.5 / label->height;
    EXPECT_NEAR(bar->labelOuterTop->x, 10 - width, 1e-12);
    EXPECT_NEAR(bar->labelOuterTop->z, bar->topLeft->z, 1e-12);
    EXPECT_NEAR(bar->labelOuterBottom->z, bar->bottomLeft->z, 1e-12);
}

// Polygons show no 2D bars.
TEST_F(AudAreaSpl, PolygonShowsNoBars)
{
    areas().addComplex();
    AudienceArea* a = areas().at(0);
    giveCurrent(a, 0, 4, 0);
    a->showCurrentMultSPL(0);
    for (Spl2DGraphBar* b : a->bars)
        EXPECT_EQ(b, nullptr);
}

} // namespace
