// What the flown arrays on the family grid with the optional lifting bar (Q4NC, Q4NCD) do alike: the
// factory, the own configuration's life with the array, and the rigging setters; one typed suite,
// a row per array type.

#include "support/Q4NCArrayFixture.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NCDSpeakerArray.h>
#include <modelcore/Q4NCSpeakerArray.h>

#include <basetools/UnrecoverableException.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using venue_test::Relay;

template <class ArrayT>
class LiftingBarArrays : public q4nc_array_test::FlownArrayVenue<ArrayT> {};

using LiftingBarArrayTypes = ::testing::Types<Q4NCSpeakerArray, Q4NCDSpeakerArray>;

struct TypeName {
    template <class ArrayT>
    static std::string GetName(int)
    {
        return ArrayT::getCreateType();
    }
};

TYPED_TEST_SUITE(LiftingBarArrays, LiftingBarArrayTypes, TypeName);

// The factory must know the array under its class name, or no project with one opens.
TYPED_TEST(LiftingBarArrays, FactoryMakesTheArrayByName)
{
    const std::string type = TypeParam::getCreateType();
    SpeakerGroup* g = venue->speakers->factory.create(type);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getClassType(), type);
    EXPECT_EQ(g->cabinetsSize(), 0) << "created, not initialised";
    delete g;
}

// Removing the array must take its configuration out of the venue, or a stale configuration stays
// in the project file with nobody to serve.
TYPED_TEST(LiftingBarArrays, RemovedArrayTakesItsConfigurationAlong)
{
    PatchConf* conf = this->array->ownPatchConf;
    ASSERT_GE(venue->patchConfs->getIndexOf(conf), 0);
    const int before = venue->patchConfs->size();
    venue->speakers->select(venue->speakers->getIndexOf(this->array));
    venue->speakers->remove();
    this->array = nullptr;
    EXPECT_EQ(venue->patchConfs->size(), before - 1);
}

// Selecting the array must select its own configuration in the venue's list, so the patch views
// show the configuration of the array the user picked.
TYPED_TEST(LiftingBarArrays, SelectingTheArraySelectsItsConfiguration)
{
    TypeParam* other = this->addArray();
    ASSERT_EQ(venue->patchConfs->selected, other->ownPatchConf);
    this->array->selectThis();
    EXPECT_EQ(venue->patchConfs->selected, this->array->ownPatchConf);
    this->array->unselectThis();
}

// The rigging setters store what they are given (the calculation judges it) and refresh the rigging
// views; a code the calculator can not take surfaces from the calculation as MechCalcE.
TYPED_TEST(LiftingBarArrays, RiggingSettersStoreAndRefresh)
{
    TypeParam* a = this->array;
    a->setUsingLiftingBar(true);
    a->setLiftingBarPosition('f');
    a->setLiftingBarPickPointsNo(2);
    a->setGridType('c');
    a->setGridPosition('r');
    EXPECT_TRUE(a->getUsingLiftingBar());
    EXPECT_EQ(a->getLiftingBarPosition(), 'f');
    EXPECT_EQ(a->getLiftingBarPickPointsNo(), 2);
    EXPECT_EQ(a->getGridType(), 'c');
    EXPECT_EQ(a->getGridPosition(), 'r');
    EXPECT_GE(Relay::riggingFrame, 4);
    EXPECT_GE(Relay::riggingDrawing, 4);
    EXPECT_EQ(a->getNearestHole(), -1) << "a two-point bar has no hole";
    EXPECT_THROW(a->setGridType('l'), MechCalcE);
    EXPECT_EQ(a->getGridType(), 'l');
}

} // namespace
