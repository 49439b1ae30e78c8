#pragma once
// The shared venue (VenueFixture.h) with a new 2D project and the shipped data, emptied of groups and
// areas, and groups of any class added, loaded and removed as a user or the project loader does it.
// The stack and mixed-array fixtures stand on it with their own group base.

#include "VenueFixture.h"

#include <modelcore/Cabinet.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace group_test {

// Every cabinet's splay-angle index, top cabinet first.
inline std::vector<int> indexes(const SpeakerGroup& g)
{
    std::vector<int> idx;
    for (Cabinet* c : g.cabinets)
        idx.push_back(c->getSplayAngleIndex());
    return idx;
}

template <class Group>
class GroupVenue : public venue_test::VenueScene {
public:
    void SetUp() override
    {
        VenueScene::SetUp();
        if (HasFatalFailure())
            return;
        useShippedData();
        emptyVenue();
        ASSERT_EQ(venue->speakers->size(), 0);
        ASSERT_EQ(venue->patchConfs->size(), 0);
    }

    template <class T = Group>
    T* add(const std::string& className)
    {
        return dynamic_cast<T*>(venue->speakers->add(className));
    }

    // Manual design with these splay-angle indexes, top cabinet first.
    static void setIndexes(SpeakerGroup& g, const std::vector<int>& idx)
    {
        g.setManualDesign(true);
        std::vector<int> copy = idx;
        g.setAllSplayAng(copy);
    }

    // Removes `g` as the user does: selected, then removed.
    void removeGroup(SpeakerGroup* g)
    {
        venue->speakers->select(venue->speakers->getIndexOf(g));
        venue->speakers->remove();
    }

    // A new group of the venue, made and attached as the project loader does, reading `node`.
    template <class T = Group>
    T* load(const std::string& className, xmlNode* node)
    {
        auto* g = dynamic_cast<T*>(venue->speakers->create(className));
        venue->speakers->appendSub(g);
        g->loadFromXml(node);
        return g;
    }
};

} // namespace group_test
