#include <orbscene/BasicUnit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A unit whose destruction the tests can count.
struct Leaf : BasicUnit<double, void, void> {
    static inline int alive = 0;
    Leaf() { ++alive; }
    ~Leaf() { --alive; }
};

// A unit whose list hands itself to its children as their parent.
struct Node : BasicUnit<Node, Node, Node> {
    Node() { owner = this; }
    ~Node() { deleteAllUnits(); }
};

using LeafList = BasicUnit<Leaf, void, void>;

// Owns what a list created, so that every test ends with nothing left alive.
struct OwningLeafList : LeafList {
    ~OwningLeafList() { deleteAllUnits(); }
};

struct IdScenario {
    const char* name;
    // Steps: "c" create, "dN" delete id N, "kN" claim N, "wN" create with id N.
    // Creations and claims record the id they gave (0 or a null child record 0).
    const char* steps;
    std::vector<int> recorded;
    std::vector<int> freeIDs;
    int lastID;
};

std::vector<int> run(OwningLeafList& list, const std::string& steps)
{
    std::vector<int> recorded;
    std::istringstream in(steps);
    std::string step;
    while (in >> step) {
        int arg = step.size() > 1 ? std::stoi(step.substr(1)) : 0;
        switch (step[0]) {
        case 'c': {
            Leaf* u = list.createUnit();
            recorded.push_back(u ? u->getID() : 0);
            break;
        }
        case 'd':
            EXPECT_EQ(list.deleteUnit(arg), 0) << step;
            break;
        case 'k':
            recorded.push_back(list.claimID(arg));
            break;
        case 'w': {
            Leaf* u = list.createUnitWithID(arg);
            recorded.push_back(u ? u->getID() : 0);
            break;
        }
        default:
            ADD_FAILURE() << "unknown step " << step;
        }
    }
    return recorded;
}

class IdAllocation : public testing::TestWithParam<IdScenario> {};

// Ids must be recycled most recently released first and never handed out twice.
TEST_P(IdAllocation, FollowsReleaseAndClaimOrder)
{
    const IdScenario& s = GetParam();
    OwningLeafList list;
    EXPECT_EQ(run(list, s.steps), s.recorded);
    EXPECT_EQ(list.freeIDs.toVector(), s.freeIDs);
    EXPECT_TRUE(list.freeIDs == s.freeIDs);
    EXPECT_EQ(list.lastID, s.lastID);
    EXPECT_EQ(list.count, static_cast<int>(list.units.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, IdAllocation,
    testing::Values(
        IdScenario{"FreshListCountsFromOne", "c c c", {1, 2, 3}, {}, 3},
        IdScenario{"DeletedMiddleIdIsReused", "c c c d2 c", {1, 2, 3, 2}, {}, 3},
        IdScenario{"DeletedHighestIdComesBackThroughCounter", "c c c d3 c", {1, 2, 3, 3}, {}, 3},
        IdScenario{"DeletingOneThreeTwoLeavesOneFree", "c c c d1 d3 d2", {1, 2, 3}, {1}, 1},
        IdScenario{"AfterOneThreeTwoNextAreOneAndTwo", "c c c d1 d3 d2 c c", {1, 2, 3, 1, 2}, {}, 2},
        IdScenario{"TwoThenThreeReusedInThatOrder", "c c c d2 d3 c c", {1, 2, 3, 2, 3}, {}, 3},
        IdScenario{"ClaimFiveFreesOneToFour", "k5", {5}, {1, 2, 3, 4}, 5},
        IdScenario{"AfterClaimFiveCreationsCountDown", "k5 c c c c c", {5, 4, 3, 2, 1, 6}, {}, 6},
        IdScenario{"ClaimOfUsedIdIsRefused", "c c k2 w2", {1, 2, 0, 0}, {}, 2},
        IdScenario{"ClaimOfFreedIdSucceeds", "c c c d2 k2", {1, 2, 3, 2}, {}, 3},
        IdScenario{"ClaimInsideFreedRunKeepsOrder", "k5 k2 c c c", {5, 2, 4, 3, 1}, {}, 5},
        IdScenario{"ClaimOfZeroOrNegativeIsRefused", "k0 k-3 c", {0, 0, 1}, {}, 1},
        IdScenario{"LoadedIdsOneAndFiveNextIsFour", "w1 w5 c", {1, 5, 4}, {2, 3}, 5},
        IdScenario{"DeletingAClaimedHighestIdKeepsFreedRun", "w3 d3 c", {3, 2}, {1}, 2}),
    [](const testing::TestParamInfo<IdScenario>& info) { return std::string(info.param.name); });

// The run-based free list must behave exactly like the plain list of ids it stands for,
// through any mix of releases, claims (which split runs) and hand-outs.
TEST(FreeIdListModel, MatchesPlainListUnderRandomOperations)
{
    std::mt19937 rng(20240611);
    FreeIdList runs;
    std::vector<int> plain;
    int nextFresh = 1;
    for (int step = 0; step < 20000; ++step) {
        int op = static_cast<int>(rng() % 4);
        if (op == 0) {
            int n = static_cast<int>(rng() % 6);
            runs.pushRange(nextFresh, nextFresh + n - 1);
            for (int i = 0; i < n; ++i)
                plain.push_back(nextFresh + i);
            nextFresh += n;
        } else if (op == 1 && nextFresh > 1) {
            int id = 1 + static_cast<int>(rng() % static_cast<unsigned>(nextFresh - 1));
            auto it = std::find(plain.begin(), plain.end(), id);
            bool held = it != plain.end();
            ASSERT_EQ(runs.contains(id), held);
            ASSERT_EQ(runs.remove(id), held);
            if (held)
                plain.erase(it);
        } else if (op == 2 && nextFresh > 1) {
            int id = 1 + static_cast<int>(rng() % static_cast<unsigned>(nextFresh - 1));
            plain.erase(std::remove(plain.begin(), plain.end(), id), plain.end());
            plain.push_back(id);
            runs.pushBack(id);
        } else {
            int expected = plain.empty() ? 0 : plain.back();
            ASSERT_EQ(runs.back(), expected);
            ASSERT_EQ(runs.takeBack(), expected);
            if (!plain.empty())
                plain.pop_back();
        }
        ASSERT_EQ(runs.size(), static_cast<std::int64_t>(plain.size()));
    }
    EXPECT_EQ(runs.toVector(), plain);
    ASSERT_FALSE(plain.empty());
    FreeIdList copy(runs);
    EXPECT_TRUE(copy == plain);
    EXPECT_EQ(copy.takeBack(), plain.back());
    FreeIdList moved(std::move(copy));
    EXPECT_EQ(moved.size() + 1, static_cast<std::int64_t>(plain.size()));
}

// One stored id of 2000000000 must not turn into two billion list entries (memory exhaustion
// from a single attribute of a loaded file); the most recently freed id still comes first.
TEST(IdClaim, HugeIdCostsOneRunNotABillionEntries)
{
    OwningLeafList list;
    Leaf* big = list.createUnitWithID(2000000000);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(list.lastID, 2000000000);
    EXPECT_EQ(list.freeIDs.size(), 1999999999);
    EXPECT_EQ(list.freeIDs.toVector(3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.freeIDs.back(), 1999999999);

    EXPECT_EQ(list.createUnit()->getID(), 1999999999);
    EXPECT_EQ(list.createUnit()->getID(), 1999999998);
    EXPECT_EQ(list.claimID(1000000000), 1000000000);
    EXPECT_EQ(list.claimID(1000000000), 0);
    EXPECT_EQ(list.freeIDs.size(), 1999999996);
    EXPECT_EQ(list.deleteUnit(1999999999), 0);
    EXPECT_EQ(list.createUnit()->getID(), 1999999999);
    EXPECT_EQ(list.createUnitWithID(INT_MAX)->getID(), INT_MAX);
    EXPECT_EQ(list.lastID, INT_MAX);
    EXPECT_EQ(list.deleteAllUnits(), 0);
    EXPECT_TRUE(list.freeIDs.empty());
    EXPECT_EQ(list.createUnit()->getID(), 1);
}

// The id counter must not overflow past the largest int (undefined behaviour, then duplicate ids).
TEST(IdClaim, ExhaustedCounterRefusesNewChildren)
{
    OwningLeafList list;
    list.lastID = INT_MAX;
    EXPECT_EQ(list.allocateID(), 0);
    EXPECT_EQ(list.createUnit(), nullptr);
    Leaf loose;
    EXPECT_EQ(list.appendUnit(&loose), 1);
    EXPECT_EQ(list.count, 0);
}

// Two children that share an id (possible through the as-is forms) must not make that id
// come out twice when both are deleted.
TEST(IdRelease, IdReleasedTwiceIsHandedOutOnce)
{
    OwningLeafList list;
    run(list, "c c c");
    Leaf* twin = new Leaf;
    twin->setID(2);
    ASSERT_EQ(list.appendUnitAsIs(twin), 0);
    EXPECT_EQ(list.deleteUnit(2), 0);
    EXPECT_EQ(list.deleteUnit(2), 0);
    EXPECT_EQ(list.freeIDs.toVector(), (std::vector<int>{2}));
    EXPECT_EQ(run(list, "c c"), (std::vector<int>{2, 4}));
}

// A released id that was never handed out (from an as-is child) must not reach the free list.
TEST(IdRelease, IdAboveCounterIsIgnored)
{
    OwningLeafList list;
    Leaf* stray = new Leaf;
    stray->setID(7);
    list.appendUnitAsIs(stray);
    EXPECT_EQ(list.deleteUnit(7), 0);
    EXPECT_TRUE(list.freeIDs.empty());
    EXPECT_EQ(list.createUnit()->getID(), 1);
}

// Refusals must leave the list as it was.
TEST(ChildList, MissingOrEmptyReturnsCodesAndChangesNothing)
{
    OwningLeafList list;
    EXPECT_EQ(list.deleteAllUnits(), 2);
    run(list, "c c");
    EXPECT_EQ(list.deleteUnit(9), 1);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(list.getUnitAt(-1), nullptr);
    EXPECT_EQ(list.getUnitAt(2), nullptr);
    EXPECT_EQ(list.getIDAt(-1), -1);
    EXPECT_EQ(list.getIDAt(2), -1);
    EXPECT_EQ(list.getIDAt(1), 2);
    EXPECT_EQ(list.findIndexByID(9), -1);
    EXPECT_EQ(list.getUnitByID(9), nullptr);
    EXPECT_EQ(list.getUnitByID(2), list.getUnitAt(1));
    EXPECT_EQ(list.appendUnit(nullptr), 1);
    EXPECT_EQ(list.appendUnitAsIs(nullptr), 1);
    EXPECT_EQ(list.insertUnit(nullptr, 0), 1);
    EXPECT_EQ(list.insertUnitAsIs(nullptr, 0), 1);
    EXPECT_EQ(list.count, 2);
}

// Deleting every child must really free them and restart the numbering.
TEST(ChildList, DeleteAllFreesChildrenAndRestartsIds)
{
    int before = Leaf::alive;
    {
        OwningLeafList list;
        run(list, "c c c d2");
        EXPECT_EQ(Leaf::alive, before + 2);
        EXPECT_EQ(list.deleteAllUnits(), 0);
        EXPECT_EQ(Leaf::alive, before);
        EXPECT_EQ(list.count, 0);
        EXPECT_EQ(list.lastID, 0);
        EXPECT_TRUE(list.freeIDs.empty());
        EXPECT_EQ(list.createUnit()->getID(), 1);
    }
    EXPECT_EQ(Leaf::alive, before);
}

// The template itself must not delete children: borrowing lists rely on it.
TEST(ChildList, TemplateDestructorLeavesChildrenAlive)
{
    Leaf a, b;
    int before = Leaf::alive;
    {
        LeafList borrowing;
        borrowing.appendUnit(&a);
        borrowing.appendUnitAsIs(&b);
    }
    EXPECT_EQ(Leaf::alive, before);
}

// Adopting renumbers; the as-is forms keep the unit's id; the insert forms differ at the end.
TEST(ChildList, AdoptionRenumbersAndAsIsKeeps)
{
    OwningLeafList list;
    run(list, "c c");
    Leaf* adopted = new Leaf;
    adopted->setID(42);
    EXPECT_EQ(list.appendUnit(adopted), 0);
    EXPECT_EQ(adopted->getID(), 3);

    Leaf* kept = new Leaf;
    kept->setID(77);
    EXPECT_EQ(list.appendUnitAsIs(kept), 0);
    EXPECT_EQ(kept->getID(), 77);

    Leaf* atEnd = new Leaf;
    EXPECT_EQ(list.insertUnit(atEnd, list.count), 0);
    EXPECT_EQ(list.getUnitAt(list.count - 1), atEnd);
    EXPECT_EQ(atEnd->getID(), 4);

    Leaf* first = new Leaf;
    EXPECT_EQ(list.insertUnit(first, 0), 0);
    EXPECT_EQ(list.getUnitAt(0), first);
    EXPECT_EQ(first->getID(), 5);

    Leaf refusedEnd;
    EXPECT_EQ(list.insertUnitAsIs(&refusedEnd, list.count), 1);
    EXPECT_EQ(list.insertUnit(&refusedEnd, -1), 1);
    EXPECT_EQ(list.insertUnit(&refusedEnd, list.count + 1), 1);

    Leaf* second = new Leaf;
    second->setID(88);
    EXPECT_EQ(list.insertUnitAsIs(second, 1), 0);
    EXPECT_EQ(list.getUnitAt(1), second);
    EXPECT_EQ(second->getID(), 88);
    EXPECT_EQ(list.count, 7);
}

// Children get the owner as parent only when the list has one.
TEST(ChildList, OwnerBecomesParentOnlyWhenSet)
{
    Node root;
    Node* created = root.createUnit();
    EXPECT_EQ(created->parent, &root);
    Node* loaded = root.createUnitWithID(9);
    EXPECT_EQ(loaded->parent, &root);
    Node* adopted = new Node;
    root.appendUnit(adopted);
    EXPECT_EQ(adopted->parent, &root);
    Node* inserted = new Node;
    root.insertUnitAsIs(inserted, 0);
    EXPECT_EQ(inserted->parent, &root);

    BasicUnit<Node, void, Node> ownerless;
    Node* orphan = ownerless.createUnit();
    EXPECT_EQ(orphan->parent, nullptr);
    ownerless.deleteAllUnits();
}

// A wrapper that deletes through a unit's id deletes whichever child has that id.
TEST(ChildList, DeleteWorksByIdAlone)
{
    OwningLeafList list;
    run(list, "c c");
    Leaf foreign;
    foreign.setID(2);
    Leaf* own = list.getUnitByID(2);
    EXPECT_EQ(list.deleteUnit(foreign.getID()), 0);
    EXPECT_EQ(list.findIndexByID(2), -1);
    EXPECT_NE(own, nullptr);
    EXPECT_EQ(list.count, 1);
}

// Named numbers grow on write, refuse negative indexes and leave outputs alone on refusal.
TEST(NamedNumbers, GrowOnWriteAndRefuseOutOfRange)
{
    Leaf u;
    EXPECT_EQ(u.setDataDouble(3, 1.5), 0);
    ASSERT_EQ(u.arbDataList.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(u.arbDataList[i].text, "");
        EXPECT_EQ(u.arbDataList[i].value, 0.0);
    }
    EXPECT_EQ(u.arbDataList[3].text, "");
    EXPECT_EQ(u.arbDataList[3].value, 1.5);

    EXPECT_EQ(u.setDataString(3, "gain"), 0);
    std::string s = "untouched";
    double v = -7.0;
    EXPECT_EQ(u.getDataString(3, s), 0);
    EXPECT_EQ(s, "gain");
    EXPECT_EQ(u.getDataDouble(3, v), 0);
    EXPECT_EQ(v, 1.5);

    Leaf empty;
    s = "untouched";
    EXPECT_EQ(empty.getDataString(0, s), 1);
    EXPECT_EQ(s, "untouched");
    EXPECT_EQ(empty.getDataDouble(0, v), 1);
    EXPECT_EQ(v, 1.5);
    EXPECT_EQ(empty.setDataString(-1, "x"), 1);
    EXPECT_EQ(empty.setDataDouble(-1, 2.0), 1);
    EXPECT_EQ(u.getDataString(-1, s), 1);
    EXPECT_EQ(u.getDataDouble(4, v), 1);
    EXPECT_TRUE(empty.arbDataList.empty());
}

// A new unit starts as "none" with id and type 0; the name can be read in place.
TEST(Identity, NewUnitDefaultsAndNameAccess)
{
    Leaf u;
    EXPECT_EQ(u.getID(), 0);
    EXPECT_EQ(u.getType(), 0);
    char* name = nullptr;
    EXPECT_EQ(u.getName(&name), 0);
    EXPECT_STREQ(name, "none");
    u.setName("stage");
    u.setType(12);
    EXPECT_EQ(u.getName(&name), 0);
    EXPECT_STREQ(name, "stage");
    EXPECT_EQ(u.getType(), 12);
    EXPECT_EQ(u.getName(nullptr), 1);
    u.setName(nullptr);
    EXPECT_EQ(u.name, "stage");
}

} // namespace
