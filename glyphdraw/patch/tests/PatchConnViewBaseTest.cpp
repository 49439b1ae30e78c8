#include "support/PatchScene.h"

#include <glyphdraw/PatchConnViewFactory.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

namespace {

using patch_test::PatchScene;


// A diagram view of the Q4NC configuration class that counts its drawings and, while drawing,
// whether another thread could take the canvas.
class CountingView : public PatchConnDiaViewBase {
public:
    static inline const std::string classType = "CountingDiaView";
    static inline const std::string viewTarget = "Q4NCArrayPatchConf";
    int draws = 0;
    bool lockedWhileDrawing = false;
    bool throwWhileDrawing = false;

    const std::string& getClassType() override { return classType; }
    const std::string& getViewTarget() override { return viewTarget; }
    void drawDE() override
    {
        ++draws;
        bool other = true;
        std::thread([&] {
            other = deBitmap->Canvas->TryLock();
            if (other)
                deBitmap->Canvas->Unlock();
        }).join();
        lockedWhileDrawing = !other;
        if (throwWhileDrawing)
            throw std::runtime_error("drawing failed");
    }
};

bool canvasFree(TCanvas* c)
{
    bool free = false;
    std::thread([&] {
        free = c->TryLock();
        if (free)
            c->Unlock();
    }).join();
    return free;
}

class ViewFrame : public PatchScene {
public:
    PatchConf* q4nc = nullptr;
    PatchConf* other = nullptr;
    void SetUp() override
    {
        PatchScene::SetUp();
        if (HasFatalFailure())
            return;
        q4nc = venue->patchConfs->add("Q4NCArrayPatchConf");
        other = venue->patchConfs->add("Q4NCArrayPatchConf");
        ASSERT_NE(q4nc, nullptr);
        ASSERT_NE(other, nullptr);
        q4nc->patchDiagramChanged = other->patchDiagramChanged = false;
    }
};

// The element's frame maps its own coordinates by its origin alone; a wrong sign or a swapped axis
// puts every glyph and cell off by twice the origin.
TEST(DiagramElement, ConvertsByItsOriginOnly)
{
    DiagramElementBase e;
    EXPECT_EQ(e.deBitmap, nullptr);
    EXPECT_EQ(e.getDELeft() + e.getDETop() + e.getDEWidht() + e.getDEHeight(), 0);
    e.setDELeft(10);
    e.setDETop(20);
    e.setDEWidth(5);
    e.setDEHeight(7);
    EXPECT_EQ(e.xDE2Canv(67), 77);
    EXPECT_EQ(e.yDE2Canv(37), 57);
    EXPECT_EQ(e.canv2XDE(77), 67);
    EXPECT_EQ(e.canv2YDE(20), 0);
    EXPECT_EQ(e.getDEWidht(), 5);
    EXPECT_EQ(e.getDEHeight(), 7);
}

// A view draws once per change, under the canvas lock, and not again without one; otherwise the
// host repaints for nothing or shows a half-drawn picture.
TEST_F(ViewFrame, DrawsOnceUnderTheLockUntilSomethingChanges)
{
    CountingView v;
    EXPECT_TRUE(v.dirty);
    EXPECT_EQ(v.deBitmap->Width(), 0);
    EXPECT_EQ(v.deBitmap->Height(), 0);
    v.setDEWidth(40);
    v.setDEHeight(30);
    EXPECT_EQ(v.deBitmap->Width(), 40);
    EXPECT_EQ(v.getDEHeight(), 30);
    v.setBOPatchConf(q4nc);
    v.draw();
    EXPECT_EQ(v.draws, 1);
    EXPECT_TRUE(v.lockedWhileDrawing);
    EXPECT_TRUE(canvasFree(v.deBitmap->Canvas));
    EXPECT_FALSE(v.dirty);
    v.draw();
    EXPECT_EQ(v.draws, 1);
}

// What makes the next draw redraw: a size set again (even the same), another configuration, the
// configuration's changed flag; the same configuration again does not.
TEST_F(ViewFrame, RedrawsAfterEachKindOfChange)
{
    struct Step {
        const char* what;
        std::function<void(CountingView&)> change;
        bool redraws;
    };
    const std::vector<Step> steps = {
        {"same width", [](CountingView& v) { v.setDEWidth(40); }, true},
        {"same height", [](CountingView& v) { v.setDEHeight(30); }, true},
        {"same configuration", [&](CountingView& v) { v.setBOPatchConf(q4nc); }, false},
        {"other configuration", [&](CountingView& v) { v.setBOPatchConf(other); }, true},
        {"changed flag", [&](CountingView&) { other->patchDiagramChanged = true; }, true},
    };
    CountingView v;
    v.setDEWidth(40);
    v.setDEHeight(30);
    v.setBOPatchConf(q4nc);
    v.draw();
    for (const Step& s : steps) {
        const int before = v.draws;
        s.change(v);
        v.draw();
        EXPECT_EQ(v.draws - before, s.redraws ? 1 : 0) << s.what;
    }
    EXPECT_FALSE(other->patchDiagramChanged);
}

// The changed flag belongs to the configuration: the first view clears it, a second clean view of
// the same configuration keeps its picture.
TEST_F(ViewFrame, FirstViewClearsTheConfigurationsFlag)
{
    CountingView a, b;
    for (CountingView* v : {&a, &b}) {
        v->setBOPatchConf(q4nc);
        v->draw();
    }
    q4nc->patchDiagramChanged = true;
    a.draw();
    b.draw();
    EXPECT_EQ(a.draws, 2);
    EXPECT_EQ(b.draws, 1);
    EXPECT_FALSE(q4nc->patchDiagramChanged);
}

// Without a configuration, or with one of another class, nothing is drawn and the configuration's
// flag is left alone; a view reading a configuration as a class it is not would read garbage.
TEST_F(ViewFrame, DrawsNothingWithoutItsOwnClassOfConfiguration)
{
    CountingView v;
    v.draw();
    EXPECT_EQ(v.draws, 0);
    PatchConf* q4nm = venue->patchConfs->add("Q4NMArrayPatchConf");
    ASSERT_NE(q4nm, nullptr);
    q4nm->patchDiagramChanged = true;
    v.setBOPatchConf(q4nm);
    v.draw();
    EXPECT_EQ(v.draws, 0);
    EXPECT_TRUE(q4nm->patchDiagramChanged);
    EXPECT_TRUE(v.dirty);
}

// A drawing that throws leaves the canvas unlocked (else the next user blocks for good), the view
// still dirty, and the exception reaches the owner.
TEST_F(ViewFrame, FailedDrawingUnlocksAndPassesOn)
{
    CountingView v;
    v.setBOPatchConf(q4nc);
    q4nc->patchDiagramChanged = true;
    v.throwWhileDrawing = true;
    EXPECT_THROW(v.draw(), std::runtime_error);
    EXPECT_TRUE(canvasFree(v.deBitmap->Canvas));
    EXPECT_TRUE(v.dirty);
    EXPECT_TRUE(q4nc->patchDiagramChanged);
    v.throwWhileDrawing = false;
    v.draw();
    EXPECT_EQ(v.draws, 2);
}

// A size the bitmap refuses throws and changes neither the element nor the bitmap.
TEST_F(ViewFrame, RefusedSizeChangesNothing)
{
    CountingView v;
    v.setDEWidth(40);
    v.dirty = false;
    EXPECT_THROW(v.setDEWidth(-1), CanvasE);
    EXPECT_EQ(v.getDEWidht(), 40);
    EXPECT_EQ(v.deBitmap->Width(), 40);
    EXPECT_FALSE(v.dirty);
}

// Both registries hold the same nineteen keys, each giving a new view of its kind that draws that
// class; a wrong key or order hands the host a view of another class or none.
TEST(PatchConnViewFactoryTest, EveryKeyGivesADrawingViewOfEachKind)
{
    const std::vector<std::string> order = {
        "Q4NArrayPatchConf",   "Q4NCArrayPatchConf",       "Q4NMArrayPatchConf",       "Q4NDArrayPatchConf",
        "Q4NMDArrayPatchConf", "Q4NMDMixedArrayPatchConf", "Q4NDMixedArrayPatchConf",  "Q4NCDArrayPatchConf",
        "Q4NCDMixedArrayPatchConf", "Q4NStackPatchConf",   "Q4NMStackPatchConf",       "Q4NCStackPatchConf",
        "Q4NMDStackPatchConf", "Q4NMDMixedStackPatchConf", "Q4NBArrayPatchConf",       "Q4NBDMixedArrayPatchConf",
        "Q4NCDStackPatchConf", "Q4NCDMixedStackPatchConf", "Q4NBStackPatchConf"};
    ASSERT_EQ(std::size(patchConnViewTargets), order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(patchConnViewTargets[i], order[i]);
    PatchConnViewFactory f;
    EXPECT_EQ(f.patchConnDiaView.creators.size(), 19u);
    EXPECT_EQ(f.patchConnTableView.creators.size(), 19u);
    for (const std::string& key : order) {
        std::unique_ptr<PatchConnViewBase> d(f.patchConnDiaView.create(key));
        std::unique_ptr<PatchConnViewBase> t(f.patchConnTableView.create(key));
        ASSERT_NE(d, nullptr) << key;
        ASSERT_NE(t, nullptr) << key;
        EXPECT_EQ(d->getViewType(), "DiagramView");
        EXPECT_EQ(t->getViewType(), "TableView");
        EXPECT_EQ(d->getViewTarget(), key);
        EXPECT_EQ(t->getViewTarget(), key);
        const std::string stem = key.substr(0, key.size() - std::string("PatchConf").size());
        EXPECT_EQ(d->getClassType(), stem + "PatchConnDiaView");
        EXPECT_EQ(t->getClassType(), stem + "PatchConnTableView");
        std::unique_ptr<PatchConnViewBase> again(f.patchConnDiaView.create(key));
        EXPECT_NE(again.get(), d.get());
    }
}

// Names that are not configuration classes give no view, view class names included.
TEST(PatchConnViewFactoryTest, UnknownNamesGiveNoView)
{
    PatchConnViewFactory f;
    for (const char* name : {"", "Q4NCArrayPatchConnDiaView", "Q4NCArrayPatchConnTableView", "q4ncarraypatchconf",
                             "Q4NCArrayPatchConf "}) {
        EXPECT_EQ(f.patchConnDiaView.create(name), nullptr) << name;
        EXPECT_EQ(f.patchConnTableView.create(name), nullptr) << name;
    }
}

// The destructor frees the entries only: a view made from a factory outlives it.
TEST(PatchConnViewFactoryTest, ViewsOutliveTheirFactory)
{
    std::unique_ptr<PatchConnViewBase> v;
    {
        PatchConnViewFactory f;
        v.reset(f.patchConnTableView.create("Q4NCArrayPatchConf"));
    }
    ASSERT_NE(v, nullptr);
    v->setDEWidth(10);
    EXPECT_EQ(v->deBitmap->Width(), 10);
}

} // namespace
