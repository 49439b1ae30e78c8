// The Q4NC/Q4NCD, Q4NCD and Orrowin stacks where they differ from the other types: the Q4NC cabinets'
// corrected reference points, the resting row over the Q4NCD cabinet, the chain that starts with
// the grid, the tilt sent to the quarter degree, the Q4NCD stack's bottom attenuation and its
// "AutoAttenuation" written as a number, and the Orrowin stack's design that keeps the tilt.

#include "support/StackVenue.h"

#include <RecordingRigdll5.h>

#include <modelcore/Q4NCDMixedStackPatchConf.h>
#include <modelcore/StackDesign.h>

#include <basetools/RecoverableException.h>
#include <basetools/UnrecoverableException.h>
#include <basetools/XmlProp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace {

using rigging_test::Recorder;
using stack_test::StackVenue;

std::string cabinetClass(Cabinet* c) { return c->getClassType(); }

std::complex<double> polarDeg(double r, double degrees) { return std::polar(r, degrees * std::numbers::pi / 180.0); }

// Cabinet i of a Q4NC/Q4NCD column built as its users describe it: the depth and drop of each
// cabinet's reference point turned by the splay of it and every cabinet below it, a Q4NC cabinet's
// point 0.05 forward and 0.02 up, the cabinet above's setback, and the column 0.01 back, 0.15 up.
std::complex<double> describedPlace(GroundStack& s, int i)
{
    const int n = s.cabinetsSize();
    std::vector<double> S(static_cast<std::size_t>(n));
    for (int k = n - 1; k >= 0; --k)
        S[static_cast<std::size_t>(k)] =
            s.cabinetAt(k)->getRealSplayAngle() + (k + 1 < n ? S[static_cast<std::size_t>(k + 1)] : 0.0);
    auto at = [&](int k) { return s.cabinetAt(k); };
    std::complex<double> p{0.0, 0.0};
    for (int k = i; k < n; ++k)
        p -= polarDeg(at(k)->frontStep, S[static_cast<std::size_t>(k)] - 90.0);
    const bool q4nc = cabinetClass(at(i)) == "Q4NCCabinet";
    double depth = -at(i)->refDepth + (q4nc ? 0.05 : 0.0);
    if (i > 0)
        depth -= at(i - 1)->fourthDim;
    const double drop = -at(i)->refDrop + (q4nc ? 0.02 : 0.0);
    p -= polarDeg(drop, S[static_cast<std::size_t>(i)] - 90.0) + polarDeg(depth, S[static_cast<std::size_t>(i)] - 180.0);
    return p + std::complex<double>{-0.01, 0.15};
}

// A new mixed stack: five Q4NC cabinets (the count a stack of at most six cabinets starts with) on
// its Q4NCD cabinet, the two runs adding up to the cabinets; the Q4NCD cabinet is never attenuated.
TEST_F(StackVenue, MixedStackHasFiveQ4NCOnItsQ4NCD)
{
    auto* s = dynamic_cast<Q4NCDMixedStack*>(add("Q4NCDMixedStack"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->cabinetsNo, 5);
    EXPECT_EQ(s->downCabinetsNo, 1);
    EXPECT_EQ(s->cabinetsNo + s->downCabinetsNo, s->cabinetsSize());
    EXPECT_EQ(static_cast<SpeakerGroup*>(s)->getCabinetsNo(), 6);
    EXPECT_EQ(cabinetClass(s->cabinetAt(5)), "Q4NCDCabinet");
    for (bool on : {true, false}) {
        s->setAutoAttenuation(on);
        EXPECT_EQ(s->getAutoAttenuation(), on);
        EXPECT_EQ(s->cabinetAt(5)->getMode(), 'u') << on;
    }
    // Fewer Q4NC cabinets are taken from the bottom of their run; the Q4NCD cabinet stays last.
    Cabinet* top = s->cabinetAt(0);
    Cabinet* q4ncd = s->cabinetAt(5);
    s->setQ4NCNo(3);
    ASSERT_EQ(s->cabinetsSize(), 4);
    EXPECT_EQ(s->cabinetAt(0), top);
    EXPECT_EQ(s->cabinetAt(3), q4ncd);
    EXPECT_EQ(s->cabinetsNo + s->downCabinetsNo, 4);
    for (int n : {6, 0}) {
        s->setQ4NCNo(n);
        EXPECT_EQ(s->cabinetsNo, 3) << n;
    }
    s->setQ4NCDNo(2);
    EXPECT_EQ(s->downCabinetsNo, 1);
    EXPECT_EQ(s->cabinetsSize(), 4);
}

// Each cabinet stands where the column's description puts it, at every aim; the level column of one
// Q4NC on the Q4NCD cabinet (the Q4NCD grid has no level row, so the description is evaluated at 0)
// puts the Q4NCD cabinet at (-0.2585, 0.4006) and the Q4NC at (-0.255, 0.8143). A correction lost
// or applied to the wrong cabinet moves the acoustic sources and the safety's heights.
TEST_F(StackVenue, MixedStackPlacesEachCabinetAsDescribed)
{
    auto* s = dynamic_cast<Q4NCDMixedStack*>(add("Q4NCDMixedStack"));
    ASSERT_NE(s, nullptr);
    s->setQ4NCNo(1);
    for (int aim : {0, 5, 10}) {
        StackVenue::setIndexes(*s, {8, aim});
        for (int i = 0; i < 2; ++i) {
            const std::complex<double> want = describedPlace(*s, i);
            EXPECT_NEAR(s->cabinetAt(i)->getX(), want.real(), 1e-9) << aim << " " << i;
            EXPECT_NEAR(s->cabinetAt(i)->getZ(), want.imag(), 1e-9) << aim << " " << i;
            EXPECT_NEAR(s->cabinetAt(i)->getTheta(), -s->modAngle(i), 1e-9);
        }
    }
    // The description at splay 0: the level column.
    const FamilyCabinet& q4nc = *dynamic_cast<FamilyCabinet*>(s->cabinetAt(0));
    const FamilyCabinet& q4ncd = *dynamic_cast<FamilyCabinet*>(s->cabinetAt(1));
    EXPECT_NEAR(-q4ncd.refDepth - q4nc.fourthDim - 0.01, -0.2585, 1e-12);
    EXPECT_NEAR(q4ncd.frontStep - q4ncd.refDrop + 0.15, 0.4006, 1e-12);
    EXPECT_NEAR(-q4nc.refDepth + 0.05 - 0.01, -0.255, 1e-12);
    EXPECT_NEAR(q4ncd.frontStep + q4nc.frontStep - q4nc.refDrop + 0.02 + 0.15, 0.8143, 1e-12);
    // Every placed cabinet refreshes the geometry (and with it the safety).
    venue_test::Relay::reset();
    s->positionCabinets();
    EXPECT_EQ(venue_test::Relay::listSel, 2);
}

class StackDesignFloor : public StackVenue {
public:
    void SetUp() override
    {
        StackVenue::SetUp();
        if (HasFatalFailure())
            return;
        addFloor(0.0, 0.0, 60.0, 3.0);
    }

    GroundStack* designed(const char* cls, int cabinets, double tilt)
    {
        GroundStack* s = add(cls);
        if (s == nullptr)
            return nullptr;
        s->setManualDesign(true);
        s->setCabinetsNo(cabinets);
        s->setZ(0.0);
        s->setCovStart(3.0);
        s->setCovStop(40.0);
        s->setTilt(tilt);
        s->setManualDesign(false);
        return s;
    }
};

// The mixed stack's design starts level, rests its lowest Q4NC cabinet on the Q4NCD cabinet at row 8
// (11.75 degrees) and opens the ones above to row 2 or more; one Q4NC cabinet is only rested. The
// Orrowin stack keeps its tilt and rests no cabinet; the Q4NCD stack stands its upper cabinets at row 0.
TEST_F(StackDesignFloor, EachTypesDesignRestsAimsAndLevelsAsItsOwn)
{
    GroundStack* mixed = designed("Q4NCDMixedStack", 4, 5.0);
    ASSERT_NE(mixed, nullptr);
    EXPECT_NEAR(mixed->getTilt(), 0.0, 1e-9);
    std::vector<int> idx = stack_test::indexes(*mixed);
    ASSERT_EQ(idx.size(), 5u);
    EXPECT_EQ(idx[3], 8);
    EXPECT_NEAR(mixed->cabinetAt(3)->getRealSplayAngle(), 11.75, 1e-9);
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(idx[static_cast<std::size_t>(i)], 2) << i;
    mixed->setManualDesign(true);
    mixed->setCabinetsNo(1);
    mixed->setManualDesign(false);
    EXPECT_EQ(mixed->cabinetAt(0)->getSplayAngleIndex(), 8);

    GroundStack* orrowin = designed("Q4NBStack", 4, 2.0);
    ASSERT_NE(orrowin, nullptr);
    EXPECT_NEAR(orrowin->getTilt(), 2.0, 1e-9);
    idx = stack_test::indexes(*orrowin);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(idx[static_cast<std::size_t>(i)], 2) << i;
        EXPECT_LE(idx[static_cast<std::size_t>(i)], 6) << i;
    }

    GroundStack* q4ncd = designed("Q4NCDStack", 3, 4.0);
    ASSERT_NE(q4ncd, nullptr);
    EXPECT_NEAR(q4ncd->getTilt(), 0.0, 1e-9);
    idx = stack_test::indexes(*q4ncd);
    EXPECT_EQ(idx[0], 0);
    EXPECT_EQ(idx[1], 0);
    EXPECT_NEAR(q4ncd->cabinetAt(0)->getRealSplayAngle(), 20.0, 1e-9);
}

// The Q4NCD stack's bottom cabinet aims by the Q4NCD grid: a coverage start level with the middle
// of its front gives row 9 (-11 degrees), one far below row 0 (-20), one far above row 10 (-10).
TEST_F(StackDesignFloor, Q4NCDBottomAimsByItsGrid)
{
    GroundStack* s = designed("Q4NCDStack", 2, 0.0);
    ASSERT_NE(s, nullptr);
    s->setManualDesign(true);
    ASSERT_TRUE(s->covStartValid);
    Cabinet* bottom = s->cabinetAt(1);
    double x = bottom->refDepth, y = 0.0, z = bottom->refDrop - bottom->frontStep;
    bottom->coordSystem.transPointToWorld(&x, &y, &z);
    const struct {
        double dz;
        int row;
        double angle;
    } cases[] = {{0.5 * bottom->frontStep, 9, -11.0}, {-200.0, 0, -20.0}, {200.0, 10, -10.0}};
    for (const auto& c : cases) {
        s->covStartZ = z + c.dz;
        s->aimBottomCab();
        EXPECT_EQ(bottom->getSplayAngleIndex(), c.row) << c.dz;
        EXPECT_NEAR(bottom->getSplayAngleVal(c.row), c.angle, 1e-9);
    }
}

struct GridChain {
    char grid, position;
    TElemName element;
};

// The mixed stack's chain starts with its grid, then the top Q4NC at 0 and each cabinet below at
// minus its own splay, n + 1 elements at the tilt to the quarter degree; the mass is the
// calculator's plus 45 kg. A grid code the calculator has no element for stops the calculation
// before any call and keeps the results before it.
TEST_F(StackVenue, MixedStackSendsItsGridFirstAndItsTiltToTheQuarterDegree)
{
    auto* s = dynamic_cast<Q4NCDMixedStack*>(add("Q4NCDMixedStack"));
    ASSERT_NE(s, nullptr);
    s->setQ4NCNo(2);
    StackVenue::setIndexes(*s, {3, 8, 4});
    for (const GridChain& g : {GridChain{'n', 'f', eQ4NCGRIDF}, GridChain{'n', 'r', eQ4NCGRIDR},
                               GridChain{'c', 'f', eQ4NCKOVAGRIDF}, GridChain{'c', 'r', eQ4NCKOVAGRIDR}}) {
        s->gridType = g.grid;
        s->gridPosition = g.position;
        rigging_test::calculateRecorded(*s);
        ASSERT_EQ(Recorder::count, 4);
        EXPECT_EQ(Recorder::spec.elems[0].kind, g.element);
        EXPECT_EQ(Recorder::spec.elems[0].angle, 0.0);
    }
    EXPECT_EQ(Recorder::spec.elems[1].kind, eQ4NC);
    EXPECT_EQ(Recorder::spec.elems[1].angle, 0.0);
    EXPECT_EQ(Recorder::spec.elems[2].kind, eQ4NC);
    EXPECT_DOUBLE_EQ(Recorder::spec.elems[2].angle, -s->cabinetAt(1)->getRealSplayAngle());
    EXPECT_EQ(Recorder::spec.elems[3].kind, eQ4NCD);
    EXPECT_DOUBLE_EQ(Recorder::spec.elems[3].angle, -s->cabinetAt(2)->getRealSplayAngle());
    EXPECT_EQ(Recorder::support, asFLY);
    EXPECT_FLOAT_EQ(s->getArrayMass(), 512.25f + 45.0f);
    EXPECT_EQ(Recorder::weakCalls, 2);
    for (const auto& [tilt, sent] : {std::pair{1.13, 1.25}, std::pair{-0.12, 0.0}, std::pair{-2.3, -2.25}}) {
        s->setTilt(tilt);
        rigging_test::calculateRecorded(*s);
        EXPECT_DOUBLE_EQ(Recorder::angle, sent) << tilt;
    }
    const float mass = s->getArrayMass();
    s->gridType = 'l';
    {
        ScopedRigdll5 fake(rigging_test::recordingTable);
        Recorder::reset();
        EXPECT_THROW(s->calculateSaftyLavel(), MechCalcE);
    }
    EXPECT_TRUE(Recorder::calls.empty());
    EXPECT_EQ(s->getArrayMass(), mass);
    s->gridType = 'n';
    s->gridPosition = 'x';
    EXPECT_THROW(rigging_test::calculateRecorded(*s), MechCalcE);
}

// The Q4NCD stack sends no grid: n Q4NCD elements, the top at 0 and each below at minus the splay of
// the one above, at the tilt to the quarter degree, whatever the grid codes.
TEST_F(StackVenue, Q4NCDStackSendsItsCabinetsOnly)
{
    GroundStack* s = add("Q4NCDStack");
    ASSERT_NE(s, nullptr);
    s->setCabinetsNo(3);
    StackVenue::setIndexes(*s, {0, 0, 6});
    s->setTilt(1.13);
    s->gridType = 'c';
    s->gridPosition = 'r';
    rigging_test::calculateRecorded(*s);
    ASSERT_EQ(Recorder::count, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Recorder::spec.elems[k].kind, eQ4NCD) << k;
        EXPECT_DOUBLE_EQ(Recorder::spec.elems[k].angle, k == 0 ? 0.0 : -s->cabinetAt(k - 1)->getRealSplayAngle());
    }
    EXPECT_DOUBLE_EQ(Recorder::angle, 1.25);
    EXPECT_FLOAT_EQ(s->getArrayMass(), 512.25f + 45.0f);
}

// The Q4NCD stack lowers its bottom cabinet, and only it, while the flag is on, and a new count
// moves the attenuation to the new bottom cabinet; a cabinet left attenuated above the bottom
// weakens the middle of the stack's coverage.
TEST_F(StackVenue, Q4NCDStackAttenuatesItsBottomCabinet)
{
    GroundStack* s = add("Q4NCDStack");
    ASSERT_NE(s, nullptr);
    auto modes = [&] {
        std::string m;
        for (Cabinet* c : s->cabinets)
            m += c->getMode();
        return m;
    };
    EXPECT_TRUE(s->getAutoAttenuation());
    EXPECT_EQ(modes(), "ul");
    s->setCabinetsNo(3);
    EXPECT_EQ(modes(), "uul");
    s->setCabinetsNo(1);
    EXPECT_EQ(modes(), "l");
    s->setAutoAttenuation(false);
    s->setCabinetsNo(2);
    EXPECT_EQ(modes(), "uu");
    s->setAutoAttenuation(true);
    EXPECT_EQ(modes(), "ul");
    // A duplicate takes the flag.
    s->setAutoAttenuation(false);
    auto* copy = dynamic_cast<GroundStack*>(venue->speakers->create("Q4NCDStack"));
    ASSERT_NE(copy, nullptr);
    venue->speakers->attach(copy);
    s->makeDuplicate(copy, false, false, false);
    EXPECT_FALSE(copy->getAutoAttenuation());
    EXPECT_EQ(copy->cabinets.back()->getMode(), 'u');
}

xmlNode* typedElement(GroundStack& s)
{
    xmlNode* node = s.createXmlNode();
    xmlSetStrProp(node, "Type", s.getClassType());
    for (xmlNode* c = node->children; c != nullptr; c = c->next)
        if (c->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(c->name)) == "PatchConfLinks") {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
            break;
        }
    return node;
}

std::string attribute(xmlNode* node, const char* name)
{
    xmlChar* v = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (v == nullptr)
        return "(none)";
    std::string s = reinterpret_cast<const char*>(v);
    xmlFree(v);
    return s;
}

// The Q4NCD stack writes its flag as 1 or 0 and reads it back after the tilt; an unreadable flag
// keeps the one the stack has. The Orrowin stack writes no down run and the flag on, whatever it
// holds, and an unreadable sub height loads as none.
TEST_F(StackVenue, FlagAndRunAttributesAsEachTypeWritesThem)
{
    GroundStack* s = add("Q4NCDStack");
    ASSERT_NE(s, nullptr);
    for (bool on : {false, true}) {
        s->setAutoAttenuation(on);
        xmlNode* node = typedElement(*s);
        EXPECT_EQ(attribute(node, "AutoAttenuation"), on ? "1" : "0");
        EXPECT_EQ(attribute(node, "DownCabinetsNo"), "(none)");
        GroundStack* b = load("Q4NCDStack", node);
        EXPECT_EQ(b->getAutoAttenuation(), on);
        EXPECT_EQ(b->cabinets.back()->getMode(), on ? 'l' : 'u');
        xmlSetStrProp(node, "AutoAttenuation", "perhaps");
        GroundStack* c = load("Q4NCDStack", node);
        EXPECT_TRUE(c->getAutoAttenuation()) << "a new stack's flag stays";
        xmlFreeNode(node);
    }

    GroundStack* q4nb = add("Q4NBStack");
    ASSERT_NE(q4nb, nullptr);
    q4nb->setSubHeight(0.4);
    xmlNode* node = typedElement(*q4nb);
    EXPECT_EQ(attribute(node, "DownCabinetsNo"), "0");
    EXPECT_EQ(attribute(node, "AutoAttenuation"), "1");
    EXPECT_EQ(attribute(node, "GridType"), "(none)");
    GroundStack* b = load("Q4NBStack", node);
    EXPECT_NEAR(b->getSubHeight(), 0.4, 1e-12);
    EXPECT_NEAR(b->getZ(), q4nb->getZ(), 1e-9);
    xmlSetStrProp(node, "SubHeight", "high");
    GroundStack* c = load("Q4NBStack", node);
    EXPECT_EQ(c->getSubHeight(), 0.0);
    xmlFreeNode(node);
}

// The mixed stack's element without "AutoAttenuation" loads with the flag on; its "DownCabinetsNo"
// of 3 is ignored by the load and taken as 1 by a copy from the element.
TEST_F(StackVenue, MixedStackElementFallbacks)
{
    GroundStack* s = add("Q4NCDMixedStack");
    ASSERT_NE(s, nullptr);
    s->setAutoAttenuation(false);
    xmlNode* node = typedElement(*s);
    EXPECT_EQ(attribute(node, "AutoAttenuation"), "0");
    xmlUnsetProp(node, reinterpret_cast<const xmlChar*>("AutoAttenuation"));
    xmlSetIntProp(node, "DownCabinetsNo", 3);
    GroundStack* b = load("Q4NCDMixedStack", node);
    EXPECT_TRUE(b->getAutoAttenuation());
    EXPECT_EQ(b->downRunCabinets(), 1);
    GroundStack* other = add("Q4NCDMixedStack");
    ASSERT_NE(other, nullptr);
    other->copyFromXmlNode(node);
    EXPECT_EQ(other->downRunCabinets(), 1);
    EXPECT_EQ(other->cabinetsSize(), 6);
    xmlFreeNode(node);
}

// A new force recalculates the safety and refreshes both rigging views; it is not saved, so a
// reopened stack is pushed by 100 N.
TEST_F(StackVenue, HorizontalForceRefreshesAndIsNotSaved)
{
    for (const char* cls : {"Q4NCDMixedStack", "Q4NCDStack", "Q4NBStack"}) {
        emptyVenue();
        GroundStack* s = add(cls);
        ASSERT_NE(s, nullptr);
        venue_test::Relay::reset();
        s->arrayMass = 0.0f;
        s->setHorizontalForce(250);
        EXPECT_EQ(s->getHorizontalForce(), 250);
        EXPECT_GT(s->getStackMass(), 0.0f) << cls;
        EXPECT_EQ(venue_test::Relay::riggingFrame, 1) << cls;
        EXPECT_EQ(venue_test::Relay::riggingDrawing, 1) << cls;
        xmlNode* node = typedElement(*s);
        GroundStack* b = load(cls, node);
        xmlFreeNode(node);
        EXPECT_EQ(b->getHorizontalForce(), 100) << cls;
    }
}

// The Q4NC/Q4NCD and Q4NCD stacks selected as such select their configuration without the group's
// patch-view refreshes.
TEST_F(StackVenue, Q4NCDStacksSelectTheirConfigurationQuietly)
{
    auto* mixed = dynamic_cast<Q4NCDMixedStack*>(add("Q4NCDMixedStack"));
    auto* q4ncd = dynamic_cast<Q4NCDStack*>(add("Q4NCDStack"));
    ASSERT_NE(mixed, nullptr);
    ASSERT_NE(q4ncd, nullptr);
    static int patchViewRefreshes;
    patchViewRefreshes = 0;
    const auto keptSel = callBacks->patchConfCallBacks.updatePatchConfSelSlot1;
    const auto keptCanvas = callBacks->patchDiagramCallBacks.cnavasRefreshSlot;
    callBacks->patchConfCallBacks.updatePatchConfSelSlot1 = [] { ++patchViewRefreshes; };
    callBacks->patchDiagramCallBacks.cnavasRefreshSlot = [] { ++patchViewRefreshes; };
    mixed->selectThis();
    EXPECT_EQ(venue->patchConfs->selected, mixed->stackPatchConf);
    mixed->unselectThis();
    q4ncd->selectThis();
    EXPECT_EQ(venue->patchConfs->selected, q4ncd->stackPatchConf);
    q4ncd->unselectThis();
    EXPECT_EQ(patchViewRefreshes, 0);
    callBacks->patchConfCallBacks.updatePatchConfSelSlot1 = keptSel;
    callBacks->patchDiagramCallBacks.cnavasRefreshSlot = keptCanvas;
}

// A configuration copy between two mixed stacks takes the alternative configuration and the delay
// tracking; a copy without them leaves the duplicate driven another way than its source.
TEST_F(StackVenue, MixedStackCopyTakesTheAlternativeConfiguration)
{
    GroundStack* s = add("Q4NCDMixedStack");
    ASSERT_NE(s, nullptr);
    auto* conf = dynamic_cast<Q4NCDMixedStackPatchConf*>(s->stackPatchConf);
    ASSERT_NE(conf, nullptr);
    conf->useAltConfig(true);
    conf->setDelayTracking(false);
    auto* copy = dynamic_cast<GroundStack*>(venue->speakers->create("Q4NCDMixedStack"));
    ASSERT_NE(copy, nullptr);
    venue->speakers->attach(copy);
    s->makeDuplicate(copy, false, false, false);
    auto* copied = dynamic_cast<Q4NCDMixedStackPatchConf*>(copy->stackPatchConf);
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->usingAltConfig());
    EXPECT_FALSE(copied->getDelayTracking());
}

// The bottom face of the mixed stack's Q4NCD cabinet is 10 degrees below its frame; the other two
// types' 3.75 as the flown arrays'.
TEST_F(StackVenue, BottomFaceOffsetsByType)
{
    for (const auto& [cls, offset] : {std::pair{"Q4NCDMixedStack", 10.0}, std::pair{"Q4NCDStack", 3.75},
                                     std::pair{"Q4NBStack", 3.75}}) {
        GroundStack* s = add(cls);
        ASSERT_NE(s, nullptr);
        s->setTilt(0.0);
        s->setRotation(0.0);
        EXPECT_NEAR(s->getLowerCabBottomFaceAngle(), s->cabinets.back()->getTheta() - offset, 1e-6) << cls;
    }
}

} // namespace
