/*
 * Checks a list that makes one object per name registered in a factory, finds it by name and
 * deletes it at its own end. Stub tallies what is made and destroyed; the inner blocks end the
 * list before the destroyed count is read.
 */
#include <entrylogic/SpecializationListTemplate.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Stub {
    static std::vector<std::string> made;
    static int destroyed;
    std::string name;
    // Records the member, because n has already been moved from.
    explicit Stub(std::string n) : name(std::move(n)) { made.push_back(name); }
    virtual ~Stub() { ++destroyed; }
};
std::vector<std::string> Stub::made;
int Stub::destroyed = 0;

// With the name as template argument, each creator is a plain function without parameters, as
// registerClass takes it. A string literal cannot be such an argument, hence the named arrays.
template <const char* Name>
Stub* makeStub()
{
    return new Stub(Name);
}
constexpr char alpha[] = "Alpha", beta[] = "Beta", gamma_[] = "Gamma";

Stub* refuse() { throw std::runtime_error("no object"); }

class StubFactory : public ObjFactoryTemplate<Stub*> {
public:
    explicit StubFactory(bool failing = false)
    {
        // Registered out of name order: the list is filled in name order all the same.
        registerClass("Gamma", &makeStub<gamma_>);
        registerClass("Alpha", &makeStub<alpha>);
        registerClass("Beta", failing ? &refuse : &makeStub<beta>);
    }
};

class SpecializationListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tallies are static and would carry over from the test before.
        Stub::made.clear();
        Stub::destroyed = 0;
    }
};

TEST_F(SpecializationListTest, HoldsOneObjectPerNameMadeInNameOrder)
{
    {
        SpecializationListTemplate<Stub*> list;
        list.fill(StubFactory());
        EXPECT_EQ(Stub::made, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
        ASSERT_EQ(list.size(), 3u);
        Stub* beta = list["Beta"];
        ASSERT_NE(beta, nullptr);
        EXPECT_EQ(beta->name, "Beta");
        EXPECT_EQ(list["Beta"], beta);
        EXPECT_EQ(Stub::made.size(), 3u);
    }
    EXPECT_EQ(Stub::destroyed, 3);
}

TEST_F(SpecializationListTest, UnknownNameYieldsNullAndAnEntryDestructionSkips)
{
    {
        SpecializationListTemplate<Stub*> list;
        list.fill(StubFactory());
        EXPECT_EQ(list["Delta"], nullptr);
        EXPECT_EQ(list["Delta"], nullptr);
        // The first lookup added a null entry, 3 + 1 = 4, and the second found it again.
        EXPECT_EQ(list.size(), 4u);
    }
    EXPECT_EQ(Stub::destroyed, 3);
}

TEST_F(SpecializationListTest, AThrowingCreatorEndsTheFillAndWhatWasMadeGoesWithTheList)
{
    {
        SpecializationListTemplate<Stub*> list;
        EXPECT_THROW(list.fill(StubFactory(true)), std::runtime_error);
        // Beta throws after Alpha is made, and Gamma is not reached although it was registered
        // first.
        EXPECT_EQ(Stub::made, (std::vector<std::string>{"Alpha"}));
    }
    EXPECT_EQ(Stub::destroyed, 1);
}

} // namespace
