#pragma once
// The fixture of a family's sample projects: one row per sample names it and sets its groups up in
// the family's venue; the venue is the sample venue of ProjectRoundTrip.h. A family gives what it
// reads of each group after rigging (`Rigged`, made by `Rigged::of`, with the group's safety
// `level`), and its test compares each group as it was saved with the group reopened.

#include "ProjectRoundTrip.h"

#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace project_test {

// One row per sample: its name and how its groups are set up after the venue.
template <class Venue>
struct SampleCase {
    const char* name;
    std::function<void(Venue&)> groups;
};

template <class Venue>
void PrintTo(const SampleCase<Venue>& c, std::ostream* os)
{
    *os << c.name;
}

// The test's name of a sample: its name with '_' for '-'.
struct SampleName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        std::string n = info.param.name;
        for (char& c : n)
            if (c == '-')
                c = '_';
        return n;
    }
};

template <class Venue, class Group, class Rigged>
class SampleProjectFixture : public Venue, public ::testing::WithParamInterface<SampleCase<Venue>> {
public:
    // A 3D venue with one 60 x 40 m floor rising 3 m towards the back.
    void build()
    {
        ASSERT_TRUE(makeSampleVenue(*this, this->GetParam().name));
        this->GetParam().groups(*this);
    }

    // Every group of the venue, in order, with its safety calculated.
    std::vector<Rigged> rigAll()
    {
        std::vector<Rigged> out;
        for (int i = 0; i < venue->speakers->size(); ++i) {
            auto* g = dynamic_cast<Group*>(venue->speakers->at(i));
            EXPECT_NE(g, nullptr);
            if (g == nullptr)
                continue;
            g->calculateSaftyLavel();
            out.push_back(Rigged::of(*g));
        }
        return out;
    }

    // Saves the sample, which must pass the schema, reopen to groups `same` finds as `before` and
    // save again byte for byte; copies it into the folder `variable` names, if it is set.
    void expectReopensAsSaved(
        const std::vector<Rigged>& before, const char* variable,
        const std::function<void(const Rigged& before, const Rigged& after, std::size_t i)>& same)
    {
        const std::string sample =
            expectValidatesReopensAndResaves(*this, std::string(this->GetParam().name) + ".prj", [&] {
                const std::vector<Rigged> after = rigAll();
                ASSERT_EQ(after.size(), before.size());
                for (std::size_t i = 0; i < after.size(); ++i)
                    same(before[i], after[i], i);
            });
        writeSampleIfAsked(sample, variable, true);
    }
};

} // namespace project_test
