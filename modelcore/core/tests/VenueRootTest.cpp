#include <modelcore/RethrowableE.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A venue that is not initialised yet must expose only its value members; a part pointer that is
// not null before init would be used before it exists.
TEST(VenueRoot, ConstructedVenueHoldsNoParts)
{
    Venue v;
    EXPECT_TRUE(v.is2D);
    EXPECT_EQ(v.projectName, "Unnamed");
    EXPECT_EQ(v.audAreas, nullptr);
    EXPECT_EQ(v.speakers, nullptr);
    EXPECT_EQ(v.patchConfs, nullptr);
    EXPECT_EQ(v.gridAndStage, nullptr);
    EXPECT_EQ(v.splDistributions, nullptr);
    EXPECT_EQ(v.spotFreqResponse, nullptr);
    EXPECT_TRUE(v.earPlanes.empty());
    EXPECT_EQ(v.subEntities.count, 0);
}

// The exception passed on after a reset must carry the first failure's text exactly, also when
// that text is empty and also through copies.
TEST(VenueRoot, RethrowableKeepsTheFirstMessage)
{
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {{"empty", ""}, {"plain", "The AudAreas class can not load its data"}};
    for (const Case& c : cases) {
        RethrowableE first(ProjectLoadE(c.text));
        RethrowableE copy(first);
        RethrowableE assigned(std::runtime_error("other"));
        assigned = first;
        EXPECT_EQ(std::string(first.what()), c.text) << c.name;
        EXPECT_EQ(std::string(copy.what()), c.text) << c.name;
        EXPECT_EQ(std::string(assigned.what()), c.text) << c.name;
    }
    // Built from a std::exception of another family, it keeps that text too.
    EXPECT_STREQ(RethrowableE(std::out_of_range("index 7")).what(), "index 7");
}

// A handler for std::exception must see it, or the presenters' messages would be lost.
TEST(VenueRoot, RethrowableIsAStdException)
{
    try {
        throw RethrowableE(std::runtime_error("disk full"));
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "disk full");
        return;
    }
    FAIL() << "not caught as std::exception";
}

} // namespace
