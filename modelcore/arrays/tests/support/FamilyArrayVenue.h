#pragma once
// The venue of the Q4NC array tests without its Q4NC array: arrays of any registered flown type
// are added by class name through the speaker-group collection.

#include "ArrayXmlSupport.h"
#include "FlownArrayScene.h"
#include "Q4NCArrayFixture.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/PatchConfs.h>

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace family_array_test {

using array_xml_test::child;
using array_xml_test::Node;

class FamilyArrayVenue : public q4nc_array_test::Q4NCArrayVenue {
public:
    void SetUp() override
    {
        q4nc_array_test::Q4NCArrayVenue::SetUp();
        if (HasFatalFailure())
            return;
        // The default project's arrays too: each test counts its own groups and configurations.
        venue->speakers->clearAll();
        array = nullptr;
        ASSERT_EQ(venue->speakers->size(), 0);
        ASSERT_EQ(venue->patchConfs->size(), 0);
    }

    template <class T = FlownSpeakerArray>
    T* add(const std::string& className)
    {
        return dynamic_cast<T*>(venue->speakers->add(className));
    }

    static void setIndexes(FlownSpeakerArray& a, const std::vector<int>& idx) { flown_test::setIndexes(a, idx); }
    static std::vector<int> indexes(const FlownSpeakerArray& a) { return flown_test::indexes(a); }

    // Removes `g` as the user does: selected, then removed.
    void removeGroup(SpeakerGroup* g)
    {
        venue->speakers->select(venue->speakers->getIndexOf(g));
        venue->speakers->remove();
    }

    // A new array of the venue, made and attached as the project loader does, reading `node`.
    template <class T = FlownSpeakerArray>
    T* load(const std::string& className, xmlNode* node)
    {
        auto* a = dynamic_cast<T*>(venue->speakers->create(className));
        venue->speakers->appendSub(a);
        a->loadFromXml(node);
        return a;
    }
};

// The venue with one array of the type the row names (`Row::type`) in `a`.
template <class Row>
class FamilyTypeVenue : public FamilyArrayVenue, public ::testing::WithParamInterface<Row> {
public:
    FlownSpeakerArray* a = nullptr;

    void SetUp() override
    {
        FamilyArrayVenue::SetUp();
        if (HasFatalFailure())
            return;
        a = add(this->GetParam().type);
        ASSERT_NE(a, nullptr) << this->GetParam().type;
    }
};

} // namespace family_array_test
