#include "support/RecordedScene.h"

#include <glyphdraw/CabinetWdg.h>
#include <glyphdraw/SpeakerArrayWdg.h>

#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>

#include <orbscene/Entity.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using glyph_test::PrintTo;

using glyph_test::isPolygon;
using glyph_test::RecordedScene;
using PointD = ShapeBase::PointD;

constexpr TColor edge = 0x000000, wood = 0xEFF9FF, metalWork = 0xBFDBBF;

// One member of the family: how to make it, how to bind it to a model cabinet of its own type
// through its own setBoCabinet, and the profile lengths of its table row (front height, rear
// height, depth, front and rear metal-work width).
struct CabinetMember {
    const char* name;
    std::function<ShapeBase*()> make;
    std::function<void(ShapeBase&, SectionedCabinet*)> bindOwn;
    std::function<SectionedCabinet*()> makeCabinet;
    double f, r, d, wf, wr;
};

template <class Wdg, class Cab>
CabinetMember member(const char* name, double f, double r, double d, double wf, double wr)
{
    return {name,
            [] { return new Wdg(); },
            [](ShapeBase& w, SectionedCabinet* c) { static_cast<Wdg&>(w).setBoCabinet(static_cast<Cab*>(c)); },
            [] { return new Cab(); },
            f, r, d, wf, wr};
}

const std::vector<CabinetMember>& members()
{
    static const std::vector<CabinetMember> all = {
        member<Q4NCCabinetWdg, Q4NCCabinet>("Q4NCCabinetWdg", 0.367, 0.295, 0.55, 0.0865, 0.0855),
        member<Q4NMCabinetWdg, Q4NMCabinet>("Q4NMCabinetWdg", 0.243, 0.19567, 0.4, 0.081, 0.0855),
        member<Q4NCabinetWdg, Q4NCabinet>("Q4NCabinetWdg", 0.49, 0.396, 0.755, 0.101606, 0.114378),
        member<Q4NMDCabinetWdg, Q4NMDCabinet>("Q4NMDCabinetWdg", 0.284, 0.143, 0.4, 0.081, 0.0855),
        member<Q4NDCabinetWdg, Q4NDCabinet>("Q4NDCabinetWdg", 0.49, 0.236, 0.755, 0.101606, 0.114378),
        member<Q4NCDCabinetWdg, Q4NCDCabinet>("Q4NCDCabinetWdg", 0.454, 0.26, 0.55, 0.0865, 0.0855),
        member<Q4NBCabinetWdg, Q4NBCabinet>("Q4NBCabinetWdg", 0.49, 0.396, 0.755, 0.101606, 0.114378),
        {"Q4NBDMixedCabinetWdg", [] { return new Q4NBDMixedCabinetWdg(); },
         [](ShapeBase& w, SectionedCabinet* c) { static_cast<Q4NBDMixedCabinetWdg&>(w).setBoCabinet(c); },
         [] { return new Q4NBCabinet(); }, 0.49, 0.396, 0.755, 0.101606, 0.114378},
    };
    return all;
}

// The three polygons of a profile as the formula of the strips gives them.
std::vector<std::vector<PointD>> profilePolygons(double f, double r, double d, double wf, double wr)
{
    const double a = (f - r) * wf / (2 * d);
    const double b = (d - wr) * (f - r) / (2 * d);
    return {{{-d / 2, -r / 2}, {-d / 2, r / 2}, {d / 2, f / 2}, {d / 2, -f / 2}},
            {{d / 2 - wf, a - f / 2}, {d / 2 - wf, f / 2 - a}, {d / 2, f / 2}, {d / 2, -f / 2}},
            {{-d / 2, -r / 2}, {-d / 2, r / 2}, {-d / 2 + wr, f / 2 - b}, {-d / 2 + wr, b - f / 2}}};
}

// A model cabinet in a speaker group's frame, the group itself moved away from the origin so
// that world and group coordinates differ.
struct CabinetInGroup {
    Entity group;
    SectionedCabinet* cabinet;

    CabinetInGroup(SectionedCabinet* c, double x, double z, double theta) : cabinet(c)
    {
        group.moveto(10.0, 20.0, 30.0);
        group.appendSub(cabinet);
        cabinet->setX(x);
        cabinet->setZ(z);
        cabinet->setTheta(theta);
    }
};

class CabinetFamily : public ::testing::TestWithParam<CabinetMember> {};

// Each member draws its own type's trapezoid: outline in the wood colour, then the front and the
// rear strip in the metal-work colour, with the one edge pen set before the outline. A wrong
// length shows every array of that type with cabinets of the wrong shape.
TEST_P(CabinetFamily, DrawsItsProfileOutlineThenFrontAndRearStrip)
{
    const CabinetMember& m = GetParam();
    RecordedScene scene;
    std::unique_ptr<ShapeBase> w(m.make());
    scene.content.children.attach(w.get());
    const auto ops = scene.draw();
    ASSERT_EQ(ops.size(), 3u) << glyph_test::describeAll(ops);
    const auto polygons = profilePolygons(m.f, m.r, m.d, m.wf, m.wr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(isPolygon(scene, ops[i], polygons[i])) << "polygon " << i;
        EXPECT_EQ(ops[i].penColor, edge);
        EXPECT_EQ(ops[i].brushColor, i == 0 ? wood : metalWork);
    }
}

// Binding places the widget on the model cabinet: x the cabinet's x, y its height, rotation its
// angle, whichever setBoCabinet (the base's, through which mixed arrays bind, or the member's own).
TEST_P(CabinetFamily, BindingPlacesTheWidgetOnTheCabinet)
{
    const CabinetMember& m = GetParam();
    CabinetInGroup placed(m.makeCabinet(), 1.2, -3.4, -7.5);
    SectionedCabinet* cabinet = placed.cabinet;
    std::unique_ptr<ShapeBase> own(m.make());
    m.bindOwn(*own, cabinet);
    EXPECT_NEAR(own->getX(), 1.2, 1e-9);
    EXPECT_NEAR(own->getY(), -3.4, 1e-9);
    EXPECT_NEAR(own->getRotation(), -7.5, 1e-9);
    double sx = 0, sy = 0;
    own->getScaling(sx, sy);
    EXPECT_EQ(sx, 1.0);
    EXPECT_EQ(sy, 1.0);
    if (auto* sectioned = dynamic_cast<SectionedCabinetWdg*>(own.get())) {
        std::unique_ptr<ShapeBase> viaBase(m.make());
        static_cast<SectionedCabinetWdg&>(*viaBase).setBoCabinet(cabinet);
        EXPECT_EQ(viaBase->getX(), own->getX());
        EXPECT_EQ(viaBase->getY(), own->getY());
        EXPECT_EQ(viaBase->getRotation(), own->getRotation());
        EXPECT_EQ(sectioned->getBoCabinet(), cabinet);
    }
}

// Binding to no cabinet (a group that lost one) must not place the widget somewhere stale: it
// draws nothing until it is bound again; a tree without context draws nothing at all.
TEST_P(CabinetFamily, DegenerateBindingOrContextDrawsNothing)
{
    const CabinetMember& m = GetParam();
    RecordedScene scene;
    std::unique_ptr<ShapeBase> w(m.make());
    scene.content.children.attach(w.get());
    m.bindOwn(*w, nullptr);
    EXPECT_TRUE(scene.draw().empty());
    std::unique_ptr<SectionedCabinet> cabinet(m.makeCabinet());
    m.bindOwn(*w, cabinet.get());
    EXPECT_EQ(scene.draw().size(), 3u);
    if (auto* sectioned = dynamic_cast<SectionedCabinetWdg*>(w.get())) {
        sectioned->setBoCabinet(nullptr);
        EXPECT_TRUE(scene.draw().empty());
    }
    scene.root.setContext(nullptr);
    scene.context.bitmap->Canvas->StartRecording();
    scene.root.draw();
    EXPECT_TRUE(scene.context.bitmap->Canvas->StopRecording().empty());
}

INSTANTIATE_TEST_SUITE_P(Members, CabinetFamily, ::testing::ValuesIn(members()),
                         [](const auto& info) { return std::string(info.param.name); });

// The stated coordinates of two members, six significant digits, so that a formula error that
// the table above would share with the widget still shows.
TEST(CabinetWdg, Q4NCAndQ4NMDProfilesHaveTheirStatedCorners)
{
    {
        RecordedScene scene;
        Q4NCCabinetWdg w;
        scene.content.children.attach(&w);
        const auto ops = scene.draw();
        ASSERT_EQ(ops.size(), 3u);
        EXPECT_TRUE(isPolygon(scene, ops[0], {{-0.275, -0.1475}, {-0.275, 0.1475}, {0.275, 0.1835}, {0.275, -0.1835}}));
        EXPECT_TRUE(isPolygon(scene, ops[1], {{0.1885, -0.177838}, {0.1885, 0.177838}, {0.275, 0.1835}, {0.275, -0.1835}}));
        EXPECT_TRUE(
            isPolygon(scene, ops[2], {{-0.275, -0.1475}, {-0.275, 0.1475}, {-0.1895, 0.153096}, {-0.1895, -0.153096}}));
    }
    {
        RecordedScene scene;
        Q4NMDCabinetWdg w;
        scene.content.children.attach(&w);
        const auto ops = scene.draw();
        ASSERT_EQ(ops.size(), 3u);
        EXPECT_TRUE(isPolygon(scene, ops[0], {{-0.2, -0.0715}, {-0.2, 0.0715}, {0.2, 0.142}, {0.2, -0.142}}));
        EXPECT_TRUE(glyph_test::near(ops[1].points[0], scene.pixel(0.119, -0.127724)));
        EXPECT_TRUE(glyph_test::near(ops[1].points[1], scene.pixel(0.119, 0.127724)));
        EXPECT_TRUE(glyph_test::near(ops[2].points[2], scene.pixel(-0.1145, 0.0865694)));
    }
}

// The Q4N, Q4NB and the mixed array's own widget share one profile.
TEST(CabinetWdg, Q4NQ4NBAndQ4NBDMixedDrawTheSameProfile)
{
    auto opsOf = [](ShapeBase& w) {
        RecordedScene scene;
        scene.content.children.attach(&w);
        return scene.draw();
    };
    Q4NCabinetWdg q4n;
    Q4NBCabinetWdg q4nb;
    Q4NBDMixedCabinetWdg mixed;
    const auto reference = opsOf(q4n);
    EXPECT_EQ(opsOf(q4nb), reference);
    EXPECT_EQ(opsOf(mixed), reference);
}

// The pixels themselves: wood in the middle, the metal-work colour inside the front strip, the
// edge pen on the outline, white outside.
TEST(CabinetWdg, PaintsWoodMetalWorkAndEdgePixels)
{
    RecordedScene scene(400.0, 400, 300, 200.0, 150.0);
    Q4NCCabinetWdg w;
    scene.content.children.attach(&w);
    scene.draw();
    auto at = [&](double x, double y) {
        const TPoint p = scene.pixel(x, y);
        return scene.pixelColour(p.X, p.Y);
    };
    EXPECT_EQ(at(0.0, 0.0), wood);
    EXPECT_EQ(at(0.23, 0.0), metalWork);
    EXPECT_EQ(at(-0.23, 0.0), metalWork);
    EXPECT_EQ(at(0.0, 0.25), 0xFFFFFFu);
    const TPoint front = scene.pixel(0.275, 0.0);
    EXPECT_EQ(scene.pixelColour(front.X, front.Y), edge);
}

// A turned cabinet turns its whole profile about its reference point.
TEST(CabinetWdg, TurnedCabinetTurnsTheProfile)
{
    RecordedScene scene;
    CabinetInGroup inGroup(new Q4NCCabinet(), 0.1, -0.2, 30.0);
    Q4NCCabinetWdg w;
    w.setBoCabinet(static_cast<Q4NCCabinet*>(inGroup.cabinet));
    EXPECT_NEAR(w.getRotation(), 30.0, 1e-9);
    scene.content.children.attach(&w);
    const auto ops = scene.draw();
    ASSERT_EQ(ops.size(), 3u);
    const double t = w.getRotation() * std::numbers::pi / 180, c = std::cos(t), s = std::sin(t);
    auto placed = [&](double x, double y) { return PointD{0.1 + x * c - y * s, -0.2 + x * s + y * c}; };
    EXPECT_TRUE(isPolygon(scene, ops[0], {placed(-0.275, -0.1475), placed(-0.275, 0.1475), placed(0.275, 0.1835),
                                          placed(0.275, -0.1835)}));
}

} // namespace
