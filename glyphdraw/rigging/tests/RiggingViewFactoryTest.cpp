#include "support/ArrayScene.h"

#include <glyphdraw/RiggingViewFactory.h>
#include <glyphdraw/ShapeBaseContext.h>

#include <canvas/Graphics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Every speaker-group class with its two views; each registry holds exactly these keys.
struct Registered {
    const char* key;
    const char* gridView;
    const char* sideView;
};
const std::vector<Registered> registered = {
    {"Q4NSpeakerArray", "Q4NRiggingGridView", "Q4NRiggingArrayView"},
    {"Q4NCSpeakerArray", "Q4NCRiggingGridView", "Q4NCRiggingArrayView"},
    {"Q4NMSpeakerArray", "Q4NMRiggingGridView", "Q4NMRiggingArrayView"},
    {"Q4NDSpeakerArray", "Q4NDRiggingGridView", "Q4NDRiggingArrayView"},
    {"Q4NMDSpeakerArray", "Q4NMDRiggingGridView", "Q4NMDRiggingArrayView"},
    {"Q4NMDMixedSpeakerArray", "Q4NMDMixedRiggingGridView", "Q4NMDMixedRiggingArrayView"},
    {"Q4NDMixedSpeakerArray", "Q4NDMixedRiggingGridView", "Q4NDMixedRiggingArrayView"},
    {"Q4NCDSpeakerArray", "Q4NCDRiggingGridView", "Q4NCDRiggingArrayView"},
    {"Q4NCDMixedSpeakerArray", "Q4NCDMixedRiggingGridView", "Q4NCDMixedRiggingArrayView"},
    {"Q4NBSpeakerArray", "Q4NBRiggingGridView", "Q4NBRiggingArrayView"},
    {"Q4NBDMixedSpeakerArray", "Q4NBDMixedRiggingGridView", "Q4NBDMixedRiggingArrayView"},
    {"Q4NStack", "Q4NStackRiggingGridView", "Q4NRiggingStackView"},
    {"Q4NMStack", "Q4NMStackRiggingGridView", "Q4NMRiggingStackView"},
    {"Q4NCStack", "Q4NCStackRiggingGridView", "Q4NCRiggingStackView"},
    {"Q4NMDStack", "Q4NMDStackRiggingGridView", "Q4NMDRiggingStackView"},
    {"Q4NMDMixedStack", "Q4NMDMixedStackRiggingGridView", "Q4NMDMixedRiggingStackView"},
    {"Q4NCDStack", "Q4NCDStackRiggingGridView", "Q4NCDRiggingStackView"},
    {"Q4NCDMixedStack", "Q4NCDMixedStackRiggingGridView", "Q4NCDMixedStackRiggingArrayView"},
    {"Q4NBStack", "Q4NBStackRiggingGridView", "Q4NBRiggingStackView"},
};

// Whether the object is of the named class (global classes mangle as length and name).
template <class T>
bool isOfClass(const T& object, const std::string& name)
{
    const std::string mangled = typeid(object).name();
    const std::string expected = std::to_string(name.size()) + name;
    return mangled == expected;
}

template <class Registry>
std::vector<std::string> keysOf(const Registry& r)
{
    std::vector<std::string> keys;
    for (const auto& [key, creator] : r.creators)
        keys.push_back(key);
    return keys;
}

// Both registries hold the same keys, those of the table and no other, walked in ascending byte
// order of the class names (the order the rigging window makes its views in).
TEST(RiggingViewFactory, BothRegistriesHoldEveryKeyInByteOrder)
{
    RiggingViewFactory factory;
    std::vector<std::string> expected;
    for (const Registered& r : registered)
        expected.push_back(r.key);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keysOf(factory.riggingGridView), expected);
    EXPECT_EQ(keysOf(factory.riggingArrayView), expected);
    const std::vector<std::string> keys = keysOf(factory.riggingGridView);
    for (std::size_t i = 1; i < keys.size(); ++i)
        EXPECT_LT(keys[i - 1].compare(keys[i]), 0) << keys[i - 1] << " before " << keys[i];
    EXPECT_EQ(riggingViewRows().size(), registered.size());
}

// Each creator makes a new view of its row's class that draws groups of the key's class; two
// calls give two views.
TEST(RiggingViewFactory, CreatorsMakeNewViewsOfTheirKey)
{
    RiggingViewFactory factory;
    for (const Registered& r : registered) {
        SCOPED_TRACE(r.key);
        std::unique_ptr<RiggingGridViewBase> grid(factory.riggingGridView.create(r.key));
        std::unique_ptr<RiggingGridViewBase> grid2(factory.riggingGridView.create(r.key));
        std::unique_ptr<RiggingArrayViewBase> side(factory.riggingArrayView.create(r.key));
        std::unique_ptr<RiggingArrayViewBase> side2(factory.riggingArrayView.create(r.key));
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(side, nullptr);
        EXPECT_NE(grid.get(), grid2.get());
        EXPECT_NE(side.get(), side2.get());
        EXPECT_EQ(grid->getViewTarget(), r.key);
        EXPECT_EQ(side->getViewTarget(), r.key);
        EXPECT_TRUE(isOfClass(*grid, r.gridView)) << typeid(*grid).name();
        EXPECT_TRUE(isOfClass(*side, r.sideView)) << typeid(*side).name();
        const RiggingViewRow* row = riggingViewRowOf(r.key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->gridViewClass(), r.gridView);
        EXPECT_EQ(row->sideViewClass(), r.sideView);
    }
}

// A name without views finds no creator in either registry, and asking for it gives no view.
TEST(RiggingViewFactory, UnknownNamesHaveNoCreator)
{
    RiggingViewFactory factory;
    for (const std::string name : {"", "Q4NCSpeakerArrays", "q4ncspeakerarray", "SpeakerArray"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(factory.riggingGridView.creators.count(name), 0u);
        EXPECT_EQ(factory.riggingArrayView.creators.count(name), 0u);
        EXPECT_EQ(factory.riggingGridView.create(name), nullptr);
        EXPECT_EQ(factory.riggingArrayView.create(name), nullptr);
        EXPECT_EQ(riggingViewRowOf(name), nullptr);
    }
}

// A side registry that cannot be built fails the factory, and the grid registry made before it
// goes with it (the leak check at exit would see it otherwise).
TEST(RiggingViewFactory, FailedSideRegistryFailsTheFactory)
{
    std::vector<RiggingViewRow> rows = riggingViewRows();
    ASSERT_FALSE(rows.empty());
    rows.back().createSideView = nullptr;
    EXPECT_NO_THROW(RiggingViewFactory::RiggingGridView{rows});
    EXPECT_THROW(RiggingViewFactory{rows}, std::invalid_argument);
}

class RiggingViewFactoryScene : public rig_test::ArrayScene {};

// Views belong to whoever made them: destroying the factory leaves them whole, and they bind
// and draw a group of their class afterwards.
TEST_F(RiggingViewFactoryScene, ViewsOutliveTheFactory)
{
    auto* a = add<FlownSpeakerArray>("Q4NCSpeakerArray", 4);
    ASSERT_NE(a, nullptr);
    std::unique_ptr<RiggingGridViewBase> grid;
    std::unique_ptr<RiggingArrayViewBase> side;
    {
        RiggingViewFactory factory;
        grid.reset(factory.riggingGridView.create(a->getClassType()));
        side.reset(factory.riggingArrayView.create(a->getClassType()));
    }
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(side, nullptr);
    ShapeBase::Context gridContext, sideContext;
    for (ShapeBase::Context* c : {&gridContext, &sideContext}) {
        c->init();
        c->bitmap->SetSize(400, 300);
        c->clear();
    }
    grid->setContext(&gridContext);
    side->setContext(&sideContext);
    grid->setBoSpeakerGroup(a);
    side->setBoSpeakerGroup(a);
    gridContext.bitmap->Canvas->StartRecording();
    sideContext.bitmap->Canvas->StartRecording();
    grid->draw();
    side->draw();
    EXPECT_FALSE(gridContext.bitmap->Canvas->StopRecording().empty());
    EXPECT_FALSE(sideContext.bitmap->Canvas->StopRecording().empty());
}

} // namespace
