#include "support/RecordedScene.h"

#include <glyphdraw/ShapeBase.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using glyph_test::PrintTo;

using glyph_test::Holder;
using PointD = ShapeBase::PointD;
using TransformMatrix = ShapeBase::TransformMatrix;

// A shape that writes what the tree asks of it into a shared log.
class Logged : public ShapeBase {
public:
    Logged(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log)
    {
        registerChildrenList(children);
    }
    ShapeBase::ChildrenList<ShapeBase*> children;

protected:
    void doCalculateConstraints() override { log.push_back("constraints " + name); }
    void doCalculateSizes() override { log.push_back("sizes " + name); }
    void doDraw() override { log.push_back("draw " + name); }

private:
    std::string name;
    std::vector<std::string>& log;
};

struct MappingCase {
    const char* name;
    // The shape's placement under a root at the origin (or the root itself when asRoot).
    bool asRoot;
    double x, y, degrees, sx, sy;
    PointD local;
    PointD pixel;
};

class Mapping : public ::testing::TestWithParam<MappingCase> {};

// Every drawn coordinate goes through this mapping; a wrong order of rotation and scaling shears
// or mirrors every rotated cabinet.
TEST_P(Mapping, MapsLocalPointsToPixelsAsTranslationScalingRotation)
{
    const MappingCase& c = GetParam();
    Holder root;
    Holder child;
    root.children.attach(&child);
    ShapeBase& shape = c.asRoot ? static_cast<ShapeBase&>(root) : child;
    shape.setX(c.x);
    shape.setY(c.y);
    shape.setRotation(c.degrees);
    shape.setScaling(c.sx, c.sy);
    root.calculateTransformationMatrix();
    EXPECT_NEAR(shape.getWorldX(c.local.x, c.local.y), c.pixel.x, 1e-12);
    EXPECT_NEAR(shape.getWorldY(c.local.x, c.local.y), c.pixel.y, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Mapping,
    ::testing::Values(MappingCase{"DefaultRootIsTheIdentity", true, 0, 0, 0, 1, 1, {3, 4}, {3, 4}},
                      MappingCase{"ChildMovedAndMirrored", false, 10, 20, 0, 2, -2, {1, 1}, {12, 18}},
                      MappingCase{"RotationComesBeforeScaling", false, 0, 0, 90, 2, 1, {1, 0}, {0, 1}},
                      MappingCase{"RootMovedScaledTurned", true, 5, -5, 90, 3, 3, {1, 2}, {-1, -2}}),
    [](const auto& info) { return std::string(info.param.name); });

// A child's matrix is its parent's times its own placement; a grand-child builds on both.
TEST(ShapeTree, ChildMatrixIsParentTimesTranslationScalingRotation)
{
    Holder root, child, grandChild;
    root.children.attach(&child);
    child.children.attach(&grandChild);
    root.setX(100);
    root.setScaling(2, 2);
    child.setY(10);
    child.setRotation(90);
    grandChild.setX(1);
    root.calculateTransformationMatrix();
    // (0, 0) of the grand-child: 1 along the child's turned x axis (= up), 10 up, then ×2 and +100.
    EXPECT_NEAR(grandChild.getWorldX(0, 0), 100, 1e-12);
    EXPECT_NEAR(grandChild.getWorldY(0, 0), 22, 1e-12);
}

// Rotations are given in degrees and kept in radians; a round trip must give the degrees back.
TEST(ShapeTree, RotationIsGivenInDegreesAndKeptInRadians)
{
    Holder s;
    s.setRotation(90);
    EXPECT_NEAR(s.getRotation(), 90.0, 1e-12);
    TransformMatrix r;
    r.rotation(std::numbers::pi / 2);
    s.calculateTransformationMatrix();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(s.getTransformationMatrix().m[i][j], r.m[i][j], 1e-15);
}

// Views size their pictures by width and height; swapped bounds must not give negative sizes.
TEST(ShapeTree, WidthAndHeightAreNeverNegative)
{
    Holder s;
    s.setBounds({.minX = 2.0, .maxX = -1.0, .minY = 5.0, .maxY = 1.5});
    EXPECT_DOUBLE_EQ(s.getWidht(), 3.0);
    EXPECT_DOUBLE_EQ(s.getHeight(), 3.5);
    EXPECT_DOUBLE_EQ(s.getMinX(), 2.0);
    EXPECT_DOUBLE_EQ(s.getMinY(), 5.0);
}

struct Placement {
    double x, y, degrees, sx, sy;
};

// Text measurement maps pixels back through the inverse; a wrong cofactor sign measures every
// text of a turned or mirrored shape wrongly.
TEST(TransformMatrix, InverseTimesMatrixIsTheIdentity)
{
    TransformMatrix identity;
    identity.setDiagonal(1.0);
    const TransformMatrix ii = identity.inverse();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_DOUBLE_EQ(ii.m[i][j], identity.m[i][j]);
    for (const Placement& p : {Placement{10, 20, 0, 2, -2}, Placement{-3, 7, 33, 0.5, 4}, Placement{0, 0, -120, -1, 1},
                               Placement{1e3, -1e3, 5, 10000, -10000}}) {
        TransformMatrix t, s, r;
        t.translation({p.x, p.y});
        s.scaling({p.sx, p.sy});
        r.rotation(p.degrees * std::numbers::pi / 180);
        const TransformMatrix m = t * s * r;
        const TransformMatrix product = m.inverse() * m;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(product.m[i][j], i == j ? 1.0 : 0.0, 1e-9) << p.x << " " << p.degrees;
    }
}

// A shape scaled to nothing has no inverse; the result must say so (NaN) rather than hand the
// drawing infinities that look like coordinates.
TEST(TransformMatrix, SingularMatrixHasNoInverse)
{
    TransformMatrix m;
    m.scaling({0.0, 3.0});
    const TransformMatrix n = m.inverse();
    for (const auto& row : n.m)
        for (double e : row)
            EXPECT_TRUE(std::isnan(e));
}

TEST(TransformMatrix, ElementaryMatrices)
{
    TransformMatrix a;
    a.translation({2, 3});
    EXPECT_EQ(a.m[0][2], 2);
    EXPECT_EQ(a.m[1][2], 3);
    EXPECT_EQ(a.m[2][2], 1);
    TransformMatrix b = a.transposed();
    EXPECT_EQ(b.m[2][0], 2);
    EXPECT_EQ(b.m[2][1], 3);
    b /= 2;
    EXPECT_EQ(b.m[2][0], 1);
    EXPECT_EQ(b.m[0][0], 0.5);
    TransformMatrix c;
    c.m[0][0] = 1, c.m[0][1] = 2, c.m[0][2] = 3;
    c.m[1][0] = 0, c.m[1][1] = 4, c.m[1][2] = 5;
    c.m[2][0] = 1, c.m[2][1] = 0, c.m[2][2] = 6;
    const TransformMatrix k = c.cofactors();
    EXPECT_EQ(k.m[0][0], 24);
    EXPECT_EQ(k.m[0][1], 5);
    EXPECT_EQ(k.m[0][2], -4);
    EXPECT_EQ(k.m[1][0], -12);
    EXPECT_EQ(k.m[2][2], 4);
}

// A widget attached again at every binding must be drawn once, not once per binding.
TEST(ChildrenList, AttachingTwiceKeepsOneEntry)
{
    Holder owner, child;
    owner.children.attach(&child);
    owner.children.attach(&child);
    EXPECT_EQ(owner.children.size(), 1u);
    EXPECT_EQ(child.getParent(), &owner);
}

// Detaching what a list does not hold (a widget of another list) must leave that widget as it is.
TEST(ChildrenList, DetachingAStrangerChangesNothing)
{
    ShapeBase::Context context;
    Holder owner, other, stranger;
    other.children.attach(&stranger);
    other.setContext(&context);
    owner.children.deatach(&stranger);
    EXPECT_EQ(stranger.getParent(), &other);
    EXPECT_EQ(stranger.getContext(), &context);
    EXPECT_EQ(other.children.size(), 1u);
}

// The context follows a subtree in and out of a tree; a detached grid must not keep painting on
// the view's bitmap, and an attached one must have the view's.
TEST(ChildrenList, ContextFollowsTheSubtreeInAndOut)
{
    ShapeBase::Context context;
    Holder owner, child, grandChild;
    child.children.attach(&grandChild);
    owner.setContext(&context);
    owner.children.attach(&child);
    EXPECT_EQ(grandChild.getContext(), &context);
    owner.children.deatach(&child);
    EXPECT_EQ(child.getParent(), nullptr);
    EXPECT_EQ(child.getContext(), nullptr);
    EXPECT_EQ(grandChild.getContext(), nullptr);
}

// Children after a detached one keep their order, so the drawing order of the rest is unchanged.
TEST(ChildrenList, DetachKeepsTheOrderOfTheOthers)
{
    Holder owner, a, b, c;
    for (Holder* h : {&a, &b, &c})
        owner.children.attach(h);
    owner.children.deatach(&a);
    ASSERT_EQ(owner.children.size(), 2u);
    EXPECT_EQ(owner.children[0], &b);
    EXPECT_EQ(owner.children[1], &c);
}

// A shape attached below itself would make layout and drawing recurse for ever.
TEST(ChildrenList, RefusesToMakeALoop)
{
    Holder a, b;
    a.children.attach(&b);
    b.children.attach(&a);
    a.children.attach(&a);
    b.children.attach(nullptr);
    EXPECT_TRUE(b.children.empty());
    EXPECT_EQ(a.children.size(), 1u);
    EXPECT_EQ(a.getParent(), nullptr);
}

// Parents read their children's minimum sizes and then place them: constraints must run
// children first, sizes parent first, and painting depth-first with a parent under its children.
TEST(ShapeTree, LaysOutAndPaintsInTheProtocolsOrder)
{
    std::vector<std::string> log;
    ShapeBase::Context context;
    Logged root("root", log), a("a", log), a1("a1", log), b("b", log);
    root.children.attach(&a);
    root.children.attach(&b);
    a.children.attach(&a1);
    root.setContext(&context);
    root.draw();
    const std::vector<std::string> expected = {
        "constraints a1", "constraints a", "constraints b", "constraints root",
        "sizes root",     "sizes a",       "sizes a1",      "sizes b",
        "draw root",      "draw a",        "draw a1",       "draw b",
    };
    EXPECT_EQ(log, expected);
}

// A child drawn on its own uses the last layout; laying out from it would place the subtree as a
// root and lose its parent's matrix.
TEST(ShapeTree, DrawingAChildDoesNotLayOutAgain)
{
    std::vector<std::string> log;
    ShapeBase::Context context;
    Logged root("root", log), child("child", log);
    root.children.attach(&child);
    root.setContext(&context);
    root.setX(50);
    root.draw();
    root.setX(-50);
    log.clear();
    child.draw();
    EXPECT_EQ(log, std::vector<std::string>{"draw child"});
    EXPECT_NEAR(child.getWorldX(0, 0), 50, 1e-12);
}

// Drawing a tree that has no context yet must not reach the null context.
TEST(ShapeTree, ATreeWithoutContextPaintsNothing)
{
    std::vector<std::string> log;
    Logged root("root", log), child("child", log);
    root.children.attach(&child);
    root.draw();
    for (const std::string& entry : log)
        EXPECT_EQ(entry.rfind("draw", 0), std::string::npos) << entry;
}

// The second matrix pass makes matrices agree with what the size step placed: a parent that
// moves its child in doCalculateSizes must see it drawn there in the same picture.
TEST(ShapeTree, PlacementOfTheSizeStepHoldsForTheSamePicture)
{
    struct Placing : Holder {
        Holder* target = nullptr;
        void doCalculateSizes() override { target->setX(7); }
    };
    ShapeBase::Context context;
    Placing root;
    Holder child;
    root.target = &child;
    root.children.attach(&child);
    root.setContext(&context);
    root.draw();
    EXPECT_NEAR(child.getWorldX(0, 0), 7, 1e-12);
}

} // namespace
