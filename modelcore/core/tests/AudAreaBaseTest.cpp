#include "support/AudAreaFixture.h"

#include <basetools/RecoverableException.h>

#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using audarea_test::AudAreaScene;
using venue_test::Relay;

using AudAreaBase = AudAreaScene;

bool inEarPlanes(poly2d* f)
{
    return std::find(venue->earPlanes.begin(), venue->earPlanes.end(), f) != venue->earPlanes.end();
}

// The colour word is 0x00BBGGRR; each channel must come back as written.
TEST_F(AudAreaBase, ColourWordRoundTrips)
{
    struct Case {
        const char* name;
        unsigned int word;
        double r, g, b;
    };
    const Case cases[] = {
        {"green", 0x00ff00, 0, 1, 0},
        {"blue", 0xff0000, 0, 0, 1},
        {"purple", 0x800080, 128 / 255.0, 0, 128 / 255.0},
        {"odd channels", 0x01027f, 127 / 255.0, 2 / 255.0, 1 / 255.0},
        {"top byte ignored", 0xff123456, 0x56 / 255.0, 0x34 / 255.0, 0x12 / 255.0},
    };
    areas().addSimple();
    AudienceArea* a = areas().at(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a->setColor(c.word);
        EXPECT_DOUBLE_EQ(a->red, c.r);
        EXPECT_DOUBLE_EQ(a->green, c.g);
        EXPECT_DOUBLE_EQ(a->blue, c.b);
        EXPECT_EQ(a->getColor(), c.word & 0xffffffu);
        double r, g, b;
        a->getColorOrbscene(r, g, b);
        EXPECT_DOUBLE_EQ(r, c.r);
        EXPECT_DOUBLE_EQ(g, c.g);
        EXPECT_DOUBLE_EQ(b, c.b);
        EXPECT_DOUBLE_EQ(a->earHeigthPlane()->color[1], c.g) << "the ear plane takes the colour too";
    }
}

// Each kind of ear-height plane must lie at its height above the area, be the last entry of the
// venue's list, and only the area itself may serve when the custom offset is under 0.1 m.
TEST_F(AudAreaBase, EarPlaneLiesAtItsHeight)
{
    struct Case {
        const char* name;
        int type;
        double offset;
        bool ownFace;
        double height;
        double lift;
    };
    const Case cases[] = {
        {"custom 0.05 uses the area", 0, 0.05, true, 0.05, 0.0},
        {"custom 0.1 is a lifted copy", 0, 0.1, false, 0.1, 0.1},
        {"custom 3", 0, 3.0, false, 3.0, 3.0},
        {"seated", 1, 0.0, false, 1.4, 1.4},
        {"standing", 2, 0.0, false, 1.8, 1.8},
        {"unknown type is at height 0", 3, 0.0, false, 0.0, 0.0},
    };
    areas().addSimple(0, 2, 30, 0);
    areas().addSimple(30, 2, 10, 0);
    AudienceArea* a = areas().at(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a->setEarHightPlaneOffset(c.type, c.offset);
        EXPECT_EQ(a->getNoEarHightPlane(), c.ownFace);
        EXPECT_DOUBLE_EQ(a->getEarHightPlaneOffset(), c.height);
        poly2d* f = a->earHeigthPlane();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f == a->face, c.ownFace);
        EXPECT_EQ(venue->earPlanes.back(), f);
        EXPECT_EQ(std::count(venue->earPlanes.begin(), venue->earPlanes.end(), f), 1);
        EXPECT_EQ(venue->earPlanes.size(), 2u) << "one plane per enabled area";
        for (vertex* v : f->units)
            EXPECT_NEAR(v->z, 2.0 + c.lift, 1e-12);
        if (!c.ownFace) {
            EXPECT_FALSE(f->lighting);
            EXPECT_TRUE(f->transparent);
            EXPECT_EQ(f->alpha, 0.0f);
            EXPECT_FALSE(a->earPlaneBody->fileSave);
            EXPECT_EQ(a->sceneObject->count, 2) << "the old copy must be gone";
        } else {
            EXPECT_EQ(a->sceneObject->count, 1);
        }
    }
    int type = -1;
    double offset = -1;
    a->getEarHightPlaneOffset(type, offset);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(offset, 3.0) << "other types keep the custom offset";
}

// Switching a standing area to seated after the seated height changed must rebuild the plane at
// the new height.
TEST_F(AudAreaBase, SeatedPlaneFollowsNewEarHeight)
{
    areas().addSimple(0, 0, 30, 0);
    AudienceArea* a = areas().at(0);
    a->setEarHightPlaneOffset(2, 0.0);
    AudienceArea::sittingEarHeight = 1.1;
    a->setEarHightPlaneOffset(1, 0.0);
    for (vertex* v : a->earHeigthPlane()->units)
        EXPECT_NEAR(v->z, 1.1, 1e-12);
    EXPECT_EQ(venue->earPlanes.back(), a->earHeigthPlane());
}

// A disabled area must have no ear-height plane in the venue's list, and its object is hidden;
// enabling brings both back.
TEST_F(AudAreaBase, DisabledAreaHasNoEarPlane)
{
    areas().addSimple();
    AudienceArea* a = areas().at(0);
    poly2d* before = a->earHeigthPlane();
    ASSERT_TRUE(inEarPlanes(before));
    a->setEnabled(false);
    EXPECT_EQ(a->earHeigthPlane(), nullptr);
    EXPECT_TRUE(venue->earPlanes.empty());
    EXPECT_FALSE(a->sceneObject->isVisible());
    EXPECT_EQ(a->sceneObject->count, 1) << "the lifted copy is deleted";
    a->setEnabled(true);
    EXPECT_NE(a->earHeigthPlane(), nullptr);
    EXPECT_TRUE(inEarPlanes(a->earHeigthPlane()));
    EXPECT_TRUE(a->sceneObject->isVisible());
}

// Dropping the area's own face as ear plane must give it back its colour, light and transparency.
TEST_F(AudAreaBase, OwnFaceIsRestoredWhenPlaneIsLifted)
{
    areas().addSimple();
    AudienceArea* a = areas().at(0);
    a->setColor(0x0000ff);
    a->setTransparency(0.5);
    a->setEarHightPlaneOffset(0, 0.0);
    ASSERT_EQ(a->earHeigthPlane(), a->face);
    a->face->setColor(1, 1, 1);
    a->face->textured = true;
    a->face->lighting = false;
    a->setEarHightPlaneOffset(2, 0.0);
    EXPECT_FALSE(a->face->textured);
    EXPECT_TRUE(a->face->lighting);
    EXPECT_TRUE(a->face->transparent);
    EXPECT_FLOAT_EQ(a->face->alpha, 0.5f);
    EXPECT_DOUBLE_EQ(a->face->color[0], 1.0);
    EXPECT_DOUBLE_EQ(a->face->color[1], 0.0);
}

// A deleted area must take its plane out of the venue's list, or the rays would hit freed faces.
TEST_F(AudAreaBase, RemovedAreaLeavesNoEarPlane)
{
    areas().addSimple();
    areas().addComplex();
    poly2d* kept = areas().at(0)->earHeigthPlane();
    areas().remove();
    ASSERT_EQ(venue->earPlanes.size(), 1u);
    EXPECT_EQ(venue->earPlanes[0], kept);
}

// Rectangle operations on a polygon and polygon operations on a rectangle must be refused with
// an exception the presenters catch (a std::exception), not one that ends the host.
TEST_F(AudAreaBase, WrongKindOperationsAreRefused)
{
    areas().addSimple();
    areas().addComplex();
    AudienceArea* r = areas().at(0);
    AudienceArea* p = areas().at(1);
    const std::vector<std::pair<const char*, std::function<void()>>> polygonOps = {
        {"pointAt", [&] { r->pointAt(0); }},        {"pointsSize", [&] { r->pointsSize(); }},
        {"addPoint", [&] { r->addPoint(); }},       {"removePoint", [&] { r->removePoint(); }},
        {"selectPoint", [&] { r->selectPoint(0); }}, {"selectedPoint", [&] { r->selectedPoint(); }},
    };
    const std::vector<std::pair<const char*, std::function<void()>>> rectangleOps = {
        {"setX", [&] { p->setX(1); }},           {"getX", [&] { p->getX(); }},
        {"setY", [&] { p->setY(1); }},           {"getY", [&] { p->getY(); }},
        {"setZ", [&] { p->setZ(1); }},           {"getZ", [&] { p->getZ(); }},
        {"setHeight", [&] { p->setHeight(1); }}, {"getHeight", [&] { p->getHeight(); }},
        {"setLength", [&] { p->setLength(1); }}, {"getLength", [&] { p->getLength(); }},
        {"setRotAngle", [&] { p->setRotAngle(1); }}, {"getRotAngle", [&] { p->getRotAngle(); }},
        {"setWidth", [&] { p->setWidth(1); }},   {"getWidth", [&] { p->getWidth(); }},
    };
    for (const auto* ops : {&polygonOps, &rectangleOps})
        for (const auto& [name, op] : *ops) {
            SCOPED_TRACE(name);
            try {
                op();
                ADD_FAILURE() << "not refused";
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "This operation is not available for this kind of audience area.");
            }
        }
}

// A polygon of fewer than three corners must never take part in the SPL list, whatever is set;
// a rectangle keeps what is set.
TEST_F(AudAreaBase, SmallPolygonStaysOutOfSplList)
{
    areas().addSimple();
    areas().addComplex();
    AudienceArea* r = areas().at(0);
    ComplexAudArea* p = poly(1);
    r->setInSPLGraphList(false);
    EXPECT_FALSE(r->getInSPLGraphList());
    p->setInSPLGraphList(false);
    EXPECT_TRUE(p->inSPLGraphList) << "the setter stores true";
    EXPECT_FALSE(p->getInSPLGraphList());
    p->addPoint();
    p->addPoint();
    EXPECT_TRUE(p->getInSPLGraphList());
    p->setInSPLGraphList(false);
    EXPECT_FALSE(p->getInSPLGraphList());
}

// A name change must be announced to both of the host's area frames.
TEST_F(AudAreaBase, RenamingIsAnnounced)
{
    areas().addSimple();
    AudienceArea* a = areas().at(0);
    EXPECT_EQ(a->getName(), "New area");
    Relay::reset();
    std::string n = "Balcony";
    a->setName(n);
    EXPECT_EQ(a->getName(), "Balcony");
    EXPECT_EQ(Relay::areaList, 1);
    EXPECT_EQ(Relay::areaSel, 1);
}

// The approximate height must be the rise of the body's corners.
TEST_F(AudAreaBase, ApproximateHeightIsRise)
{
    areas().addSimple(0, 5, 20, 6);
    EXPECT_DOUBLE_EQ(areas().at(0)->getAproxHeight(), 6.0);
}

} // namespace
