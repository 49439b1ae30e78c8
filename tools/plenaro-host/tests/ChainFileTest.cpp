#include "commands/ChainFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

ChainDescription read(const std::string& text)
{
    std::istringstream in(text);
    return readChain(in, "test.chain");
}

// A chain file is typed by hand; every accepted line must land in the record the calculator reads.
TEST(ChainFile, ReadsAngleSupportAndElementsTopFirst)
{
    const ChainDescription c = read("# grid and two cabinets\nangle -2.5\nsupport stack\n"
                                    "eQ4NCGRIDF\neQ4NC 0\neQ4NC -3.25  # splayed\n");
    EXPECT_EQ(c.count, 3);
    EXPECT_DOUBLE_EQ(c.arrayAngle, -2.5);
    EXPECT_EQ(c.support, asSTACK);
    EXPECT_EQ(c.spec.elems[0].kind, eQ4NCGRIDF);
    EXPECT_EQ(c.spec.elems[2].kind, eQ4NC);
    EXPECT_DOUBLE_EQ(c.spec.elems[2].angle, -3.25);
    EXPECT_STREQ(elementName(eQ4NCLWGRID), "eQ4NCLWGRID");
}

// Bad input must be refused with the line named, never passed to the calculator outside its limits; an
// unknown word names the words a line may start with.
TEST(ChainFile, RefusesBadLinesNamingThem)
{
    std::string thirtyOne;
    for (int i = 0; i < 31; ++i)
        thirtyOne += "eQ4N\n";
    std::string elements;
    for (int kind = 0; kind <= eQ4NCLWGRID; ++kind)
        elements += (kind ? ", " : "") + std::string(elementName(static_cast<TElemName>(kind)));
    const std::string unknown =
        "test.chain:1: unknown rigging element \"eQ4NX\"; a line is angle, support or an element: " + elements;
    struct Case { const char* name; std::string text; std::string message; };
    const Case cases[] = {
        {"unknown element", "eQ4NX\n", unknown},
        {"angle not a number", "eQ4N\neQ4N abc\n", "test.chain:2: the angle \"abc\" is not a number of degrees"},
        {"angle not finite", "eQ4N nan\n", "test.chain:1: the angle \"nan\" is not a number of degrees"},
        {"angle overflow", "angle 1e999\n", "test.chain:1: the arrangement's angle \"1e999\" is not a number of degrees"},
        {"bad support", "support hang\n", "test.chain:1: support must be \"fly\" or \"stack\", not \"hang\""},
        {"extra words", "eQ4N 1 2\n", "test.chain:1: too many words on the line"},
        {"too many elements", thirtyOne, "test.chain:31: a chain holds at most 30 elements"},
        {"no elements", "# nothing\nangle 3\n", "test.chain: the chain has no elements"},
    };
    for (const Case& c : cases) {
        try {
            read(c.text);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ChainFileError& e) {
            EXPECT_EQ(e.what(), c.message) << c.name;
        }
    }
}

} // namespace
