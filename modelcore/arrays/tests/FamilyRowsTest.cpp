// The rows the flown-array classes are built from, against what the classes make of them.

#include "support/FamilyArrayVenue.h"

#include <modelcore/FamilyCabinet.h>
#include <modelcore/Q4NBSpeakerArray.h>
#include <modelcore/Q4NCDSpeakerArray.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>
#include <modelcore/Q4NMDSpeakerArray.h>
#include <modelcore/Q4NMSpeakerArray.h>
#include <modelcore/Q4NSpeakerArray.h>

#include <gtest/gtest.h>

namespace {

class FamilyRows : public family_array_test::FamilyArrayVenue {};

// Add the row of every new flown-array type.
const FlownArrayType* const flownRows[] = {
    &Q4NSpeakerArray::typeValues,  &Q4NCSpeakerArray::typeValues,  &Q4NCDSpeakerArray::typeValues,
    &Q4NBSpeakerArray::typeValues, &Q4NMSpeakerArray::typeValues, &Q4NDSpeakerArray::typeValues,
    &Q4NMDSpeakerArray::typeValues,
};

// A row's cabinet and the cabinets its class hangs come from two places (the row's `cabinet` and the
// class's newCabinet): when they differ, the automatic design reads another type's splay table for the
// cabinets it places. And a row's name that the factory does not know leaves the type unreachable.
TEST_F(FamilyRows, EachRowIsItsClassAndHangsItsCabinet)
{
    for (const FlownArrayType* row : flownRows) {
        SCOPED_TRACE(row->className);
        FlownSpeakerArray* a = add(row->className);
        ASSERT_NE(a, nullptr) << "not registered under the row's name";
        EXPECT_EQ(&a->arrayType(), row);
        ASSERT_GT(a->cabinetsSize(), 0);
        for (int i = 0; i < a->cabinetsSize(); ++i)
            EXPECT_EQ(&dynamic_cast<FamilyCabinet&>(*a->cabinetAt(i)).cabinetType(), row->cabinet) << i;
    }
}

} // namespace
