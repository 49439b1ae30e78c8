// The five cabinet types of the family: their construction, splay-angle tables by placement,
// stepping rules, initialisation, project-file element and down-fill sections.

#include <SpeakerGroupFixture.h>

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>
#include <prefstore/Settings.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

using group_test::Fired;

struct TypeCase {
    const char* name;
    std::function<FamilyCabinet*()> make;
    double dims[4];
    bool hasMid;
    int dataFileString;
    double firstFlown;
};

const std::vector<TypeCase>& types()
{
    static const std::vector<TypeCase> cases = {
        {"Q4NCCabinet", [] { return new Q4NCCabinet(); }, {0.3718, 0.295, 0.1835, 0.0}, true, 10, 0.0},
        {"Q4NMCabinet", [] { return new Q4NMCabinet(); }, {0.24535, 0.185, 0.101, 0.0}, false, 8, 0.0},
        {"Q4NCabinet", [] { return new Q4NCabinet(); }, {0.4951, 0.3521, 0.22, 0.0}, true, 6, 0.0},
        {"Q4NDCabinet", [] { return new Q4NDCabinet(); }, {0.502, 0.3575, 0.227, 0.0095}, true, 12, 20.0},
        {"Q4NMDCabinet", [] { return new Q4NMDCabinet(); }, {0.29375, 0.185, 0.12675, 0.007}, false, 14, 20.0},
        {"Q4NCDCabinet", [] { return new Q4NCDCabinet(); }, {0.456, 0.2485, 0.2054, 0.0082}, true, 16, 10.0},
        {"Q4NBCabinet", [] { return new Q4NBCabinet(); }, {0.4951, 0.3521, 0.22, 0.0}, true, 19, 0.5},
    };
    return cases;
}

// A new cabinet of any type must carry its type's dimensions, sections and first flown angle, or
// every placement and acoustic calculation built on it is off.
TEST(CabinetTypes, NewCabinetCarriesItsTypeValues)
{
    for (const TypeCase& t : types()) {
        SCOPED_TRACE(t.name);
        std::unique_ptr<FamilyCabinet> c(t.make());
        EXPECT_EQ(c->getClassType(), t.name);
        EXPECT_EQ(c->frontStep, t.dims[0]);
        EXPECT_EQ(c->refDepth, t.dims[1]);
        EXPECT_EQ(c->refDrop, t.dims[2]);
        EXPECT_EQ(c->fourthDim, t.dims[3]);
        EXPECT_EQ(c->getCabinetIndex(), 0);
        EXPECT_EQ(c->getSplayAngleIndex(), 0);
        EXPECT_EQ(c->getMode(), 'n');
        EXPECT_EQ(c->getRayLength(), 10.0);
        EXPECT_TRUE(c->acousticalSrcRefs.empty()) << "no reference before init";
        EXPECT_EQ(c->getRealSplayAngle(), t.firstFlown);
        ASSERT_NE(c->lfSection, nullptr);
        ASSERT_NE(c->hfSection, nullptr);
        EXPECT_EQ(c->lfSection->name, "LF");
        EXPECT_EQ(c->hfSection->name, "HF");
        EXPECT_EQ(c->lfSection->cabinet, c.get());
        EXPECT_EQ(c->mfSection != nullptr, t.hasMid);
        if (c->mfSection != nullptr) {
            EXPECT_EQ(c->mfSection->name, "MF");
        }
    }
}

// Other libraries read the tables through the classes' static names; those must be the shared rows
// with the counts of the listed entries.
TEST(CabinetTypes, StaticTablesAreTheSharedRows)
{
    EXPECT_EQ(&Q4NCCabinet::SplayAngleTable[0], &splaytables::q4ncSplayAngleTable[0]);
    EXPECT_EQ(Q4NCCabinet::SplayAngleTableLength, 8);
    EXPECT_EQ(Q4NCCabinet::StackSplayAngleTableLength, 8);
    EXPECT_EQ(Q4NCCabinet::StackSplayTable[8].value, 11.75);
    EXPECT_EQ(Q4NCCabinet::StackGridSplayAngleTableLength, 11);
    EXPECT_EQ(Q4NMCabinet::StackSplayTable[8].value, 9.6);
    EXPECT_STREQ(Q4NMCabinet::StackSplayTable[8].label, "9.6*");
    EXPECT_EQ(Q4NMCabinet::StackGridSplayAngleTableLength, 14);
    EXPECT_EQ(Q4NCabinet::SplayAngleTableLength, 7);
    EXPECT_EQ(Q4NCabinet::StackGridSplayAngleTableLength, 12);
    EXPECT_EQ(Q4NDCabinet::SplayAngleTableLength, 1);
    EXPECT_EQ(Q4NDCabinet::SplayAngleTable[2].value, 10.0);
    EXPECT_EQ(Q4NMDCabinet::SplayAngleTableLength, 1);
    EXPECT_EQ(Q4NMDCabinet::StackGridSplayAngleTableLength, 12);
    EXPECT_EQ(sizeof(Q4NCCabinet::SplayAngleTable[0]), 24u);
    EXPECT_EQ(&Q4NCDCabinet::SplayAngleTable[0], &splaytables::q4ncdSplayAngleTable[0]);
    EXPECT_EQ(Q4NCDCabinet::SplayAngleTableLength, 22);
    EXPECT_EQ(Q4NCDCabinet::SplayAngleTable[Q4NCDCabinet::topCabinetIndex].value, 6.17);
    EXPECT_EQ(Q4NCDCabinet::StackSplayAngleTableLength, 1);
    EXPECT_EQ(Q4NCDCabinet::StackSplayTable[1].value, 11.75);
    EXPECT_EQ(Q4NCDCabinet::StackGridSplayAngleTableLength, 11);
}

struct AngleCase {
    const char* name;
    int type; // index into types()
    int placement;
    int index;
    double value;
    const char* label;
};

class TypedCabinetAngles : public ::testing::TestWithParam<AngleCase> {};

// The placement picks the table and the index reads it directly (rows behind a count included);
// a wrong table gives wrong geometry and wrong labels in the print-outs.
TEST_P(TypedCabinetAngles, PlacementPicksTheTable)
{
    const AngleCase& a = GetParam();
    std::unique_ptr<FamilyCabinet> c(types()[static_cast<std::size_t>(a.type)].make());
    c->setPlacementMode(a.placement);
    c->splayAngleIndex = a.index;
    EXPECT_EQ(c->getRealSplayAngle(), a.value);
    EXPECT_EQ(c->getSplayAngleVal(-1), a.value);
    EXPECT_EQ(c->getSplayAngleVal(a.index), a.value);
    EXPECT_STREQ(c->getSplayAngleLit(-1), a.label);
    EXPECT_STREQ(c->getSplayAngleLit(a.index), a.label);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TypedCabinetAngles,
    ::testing::Values(AngleCase{"Q4NCFlownLast", 0, Cabinet::NORMAL, 7, 7.5, "7.5"},
                      AngleCase{"Q4NCFlownModeReadsFlown", 0, Cabinet::FLOWN, 3, 3.0, "3"},
                      AngleCase{"Q4NCStackedBeyondCount", 0, Cabinet::STACKED, 8, 11.75, "11.75"},
                      AngleCase{"Q4NCStackGridFirst", 0, Cabinet::STACKGRID, 0, -10.0, "-10"},
                      AngleCase{"Q4NMStackedNominalDiffers", 1, Cabinet::STACKED, 1, 0.43, "1"},
                      AngleCase{"Q4NMStackGrid", 1, Cabinet::STACKGRID, 11, 1.0, "1.0"},
                      AngleCase{"Q4NFlownLabelDiffers", 2, Cabinet::NORMAL, 4, 4.27, "4.5"},
                      AngleCase{"Q4NBFlownFirst", 6, Cabinet::NORMAL, 0, 0.5, "0.5"},
                      AngleCase{"Q4NBFlownLabelDiffers", 6, Cabinet::NORMAL, 4, 4.27, "4.5"},
                      AngleCase{"Q4NBStackedLabelDiffers", 6, Cabinet::STACKED, 4, 4.0, "4.5"},
                      AngleCase{"Q4NBStackGridLast", 6, Cabinet::STACKGRID, 11, 2.5, "2.5"},
                      AngleCase{"Q4NStackedFifth", 2, Cabinet::STACKED, 4, 4.0, "4.5"},
                      AngleCase{"Q4NDBeyondCount", 3, Cabinet::NORMAL, 2, 10.0, "10"},
                      AngleCase{"Q4NDStackGridReadsFlown", 3, Cabinet::STACKGRID, 1, 12.25, "12.25"},
                      AngleCase{"Q4NMDStackedFixed", 4, Cabinet::STACKED, 5, 20.0, "20"},
                      AngleCase{"Q4NMDStackGrid", 4, Cabinet::STACKGRID, 11, -9.0, "-9"},
                      AngleCase{"Q4NMDFlownBeyondCount", 4, Cabinet::NORMAL, 1, 10.75, "10.75"},
                      AngleCase{"Q4NCDFlownFirst", 5, Cabinet::NORMAL, 0, 10.0, "10"},
                      AngleCase{"Q4NCDFlownUnsorted", 5, Cabinet::NORMAL, 1, 12.25, "12.25"},
                      AngleCase{"Q4NCDFlownLast", 5, Cabinet::FLOWN, 21, 20.0, "20"},
                      AngleCase{"Q4NCDTopRowBeyondCount", 5, Cabinet::NORMAL, 22, 6.17, "6"},
                      AngleCase{"Q4NCDStacked", 5, Cabinet::STACKED, 0, 20.0, "20"},
                      AngleCase{"Q4NCDStackedBeyondCount", 5, Cabinet::STACKED, 1, 11.75, "11.75"},
                      AngleCase{"Q4NCDStackGridFirst", 5, Cabinet::STACKGRID, 0, -20.0, "-20"},
                      AngleCase{"Q4NCDStackGridLast", 5, Cabinet::STACKGRID, 10, -10.0, "-10"}),
    [](const auto& info) { return std::string(info.param.name); });

// An index past the stored rows (only a direct assignment makes one) must not read the memory
// behind the table.
TEST(CabinetTypes, IndexPastStoredRowsReadsNothing)
{
    Q4NCCabinet c;
    c.splayAngleIndex = 8;
    EXPECT_EQ(c.getRealSplayAngle(), 0.0);
    EXPECT_STREQ(c.getSplayAngleLit(-1), "");
    EXPECT_EQ(c.getSplayAngleVal(-7), 0.0);
}

// Cabinets in a group of the scene, with the group's callbacks counted.
class TypedCabinetScene : public group_test::GroupScene {
public:
    void SetUp() override
    {
        GroupScene::SetUp();
        if (HasFatalFailure())
            return;
        useShippedData();
    }

    // A cabinet of types()[type] appended to the test array's tilt frame, initialised.
    FamilyCabinet* add(int type, int cabinetIndex = 0)
    {
        FamilyCabinet* c = types()[static_cast<std::size_t>(type)].make();
        array->tiltFrame->appendSub(c);
        array->cabinets.push_back(c);
        c->setCabinetIndex(cabinetIndex);
        c->init();
        Fired::reset();
        array->positionCalls = 0;
        return c;
    }
};

// init must leave the reference as a child radiating the sections in order, the ray, and the icon
// read from the settings' icon folder; and the cabinet turned as the group's tilt frame.
TEST_F(TypedCabinetScene, InitBuildsReferenceRayAndIcon)
{
    array->setRotation(30.0);
    array->setTilt(-4.0);
    for (int type = 0; type < static_cast<int>(types().size()); ++type) {
        SCOPED_TRACE(types()[static_cast<std::size_t>(type)].name);
        FamilyCabinet* c = add(type);
        ASSERT_EQ(c->acousticalSrcRefs.size(), 1u);
        AcousticalSourceReference* ref = c->acousticalSrcRefs[0];
        EXPECT_EQ(ref->parent, c);
        std::vector<AcousticalSource*> expected = {c->lfSection};
        if (c->mfSection != nullptr)
            expected.push_back(c->mfSection);
        expected.push_back(c->hfSection);
        if (auto* q4nb = dynamic_cast<Q4NBCabinet*>(c))
            for (const auto& s : q4nb->furtherHfSections())
                expected.push_back(s.get());
        EXPECT_EQ(ref->sources, expected);
        EXPECT_NE(c->rayObject, nullptr);
        ASSERT_NE(c->icon, nullptr);
        double x[8], y[8], z[8];
        EXPECT_EQ(c->getCornersWorldCoord(x, y, z), 0) << "the shipped icon has its eight corners";
        EXPECT_NEAR(c->getTheta(), 0.0, 1e-9) << "aligned with the tilt frame";
        EXPECT_NEAR(c->getX(), 0.0, 1e-9);
        EXPECT_NEAR(c->getZ(), 0.0, 1e-9);
    }
}

// The shipped icon must be drawn from the same dimensions as the cabinet class: its front edges at
// the rigging points the arrays hang the next cabinet from, or the drawing and the placement part.
TEST_F(TypedCabinetScene, IconFrontMatchesTheCabinetsDimensions)
{
    for (int type = 0; type < static_cast<int>(types().size()); ++type) {
        SCOPED_TRACE(types()[static_cast<std::size_t>(type)].name);
        FamilyCabinet* c = add(type);
        double x[8], y[8], z[8];
        ASSERT_EQ(c->getCornersWorldCoord(x, y, z), 0);
        for (int k = 0; k < 8; ++k)
            c->coordSystem.transPointFromWorld(&x[k], &y[k], &z[k]);
        // Front top left, front bottom right: pool positions 1 and 3.
        EXPECT_NEAR(x[0], c->refDepth, 1e-6);
        EXPECT_NEAR(z[0], c->refDrop, 1e-6);
        EXPECT_NEAR(x[2], c->refDepth, 1e-6);
        EXPECT_NEAR(z[2], c->refDrop - c->frontStep, 1e-6);
    }
}

// A settings store names the data file by position; a shifted position hands the acoustic engine
// another type's data.
TEST_F(TypedCabinetScene, ReferenceNamesTheTypesDataFile)
{
    for (int type = 0; type < static_cast<int>(types().size()); ++type) {
        const TypeCase& t = types()[static_cast<std::size_t>(type)];
        SCOPED_TRACE(t.name);
        settings->stringAt(t.dataFileString) = std::string("data-of-") + t.name;
        FamilyCabinet* c = add(type);
        ASSERT_EQ(c->acousticalSrcRefs.size(), 1u);
        EXPECT_EQ(c->acousticalSrcRefs[0]->getDataFilePath(), std::string("data-of-") + t.name);
    }
}

struct StepCase {
    const char* name;
    int type;
    int placement;
    int start;
    int cabinetIndex;
    bool manual;
    int step;
    int expected;
    int listSel;   // updateSpkArrayListSel calls
    int splayList; // updateSplayAngleList calls
};

class TypedCabinetSteps : public TypedCabinetScene, public ::testing::WithParamInterface<StepCase> {};

// Each type's stepping rule: within the table and in manual design only, with the type's own end
// rules; a wrong rule lets the user step onto entries the rigging does not allow.
TEST_P(TypedCabinetSteps, StepFollowsTheTypesRule)
{
    const StepCase& s = GetParam();
    array->manualDesign = s.manual;
    FamilyCabinet* c = add(s.type, s.cabinetIndex);
    c->setPlacementMode(s.placement);
    c->splayAngleIndex = s.start;
    c->increaseSplayAngle(s.step);
    EXPECT_EQ(c->getSplayAngleIndex(), s.expected);
    EXPECT_EQ(Fired::listSel, s.listSel);
    EXPECT_EQ(Fired::splayList, s.splayList);
    EXPECT_EQ(array->positionCalls, s.splayList) << "repositioned exactly when the index moved";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TypedCabinetSteps,
    ::testing::Values(StepCase{"Q4NCUp", 0, Cabinet::NORMAL, 2, 1, true, 1, 3, 1, 1},
                      StepCase{"Q4NCDown", 0, Cabinet::NORMAL, 2, 1, true, -1, 1, 1, 1},
                      StepCase{"Q4NCAtLastEntry", 0, Cabinet::NORMAL, 7, 1, true, 1, 7, 1, 0},
                      StepCase{"Q4NCBelowFirst", 0, Cabinet::NORMAL, 0, 1, true, -1, 0, 1, 0},
                      StepCase{"Q4NCAutomaticDesign", 0, Cabinet::NORMAL, 2, 1, false, 1, 2, 1, 0},
                      StepCase{"Q4NCStackedBeyondCount", 0, Cabinet::STACKED, 8, 1, true, -1, 8, 1, 0},
                      StepCase{"Q4NCStackGridUp", 0, Cabinet::STACKGRID, 9, 1, true, 1, 10, 1, 1},
                      StepCase{"Q4NMStackedBeyondCountSilent", 1, Cabinet::STACKED, 8, 1, true, -1, 8, 0, 0},
                      StepCase{"Q4NMStackGridUp", 1, Cabinet::STACKGRID, 12, 1, true, 1, 13, 1, 1},
                      StepCase{"Q4NLastFlown", 2, Cabinet::NORMAL, 6, 1, true, 1, 6, 1, 0},
                      StepCase{"Q4NDAtCountSilent", 3, Cabinet::NORMAL, 1, 1, true, -1, 1, 0, 0},
                      StepCase{"Q4NDTopNeverSteps", 3, Cabinet::NORMAL, 0, 0, true, 1, 0, 1, 0},
                      StepCase{"Q4NMDStackGridUsesGridCount", 4, Cabinet::STACKGRID, 3, 1, true, 1, 4, 1, 1},
                      StepCase{"Q4NMDStackedUsesFlownCount", 4, Cabinet::STACKED, 0, 1, true, 1, 0, 1, 0},
                      StepCase{"Q4NCDAtLastFlown", 5, Cabinet::NORMAL, 21, 1, true, 1, 21, 1, 0},
                      StepCase{"Q4NCDAutomaticDesign", 5, Cabinet::NORMAL, 3, 1, false, 1, 3, 1, 0},
                      StepCase{"Q4NCDTopRowStepsIntoTable", 5, Cabinet::NORMAL, 22, 0, true, -1, 21, 1, 1},
                      StepCase{"Q4NCDStackedCountIsOne", 5, Cabinet::STACKED, 0, 1, true, 1, 0, 1, 0},
                      StepCase{"Q4NCDStackGridCountIsEleven", 5, Cabinet::STACKGRID, 9, 1, true, 1, 10, 1, 1},
                      StepCase{"Q4NCDStackGridEnd", 5, Cabinet::STACKGRID, 10, 1, true, 1, 10, 1, 0},
                      StepCase{"Q4NBLastFlown", 6, Cabinet::NORMAL, 6, 1, true, 1, 6, 1, 0},
                      StepCase{"Q4NBStackGridUpToTwelve", 6, Cabinet::STACKGRID, 10, 1, true, 1, 11, 1, 1},
                      StepCase{"Q4NBStackGridEnd", 6, Cabinet::STACKGRID, 11, 1, true, 1, 11, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// setSplayAngleIndex takes any index (rows behind a count are reached this way) and repositions.
TEST_F(TypedCabinetScene, SetIndexReachesRowsBehindTheCount)
{
    FamilyCabinet* c = add(0, 1);
    c->setPlacementMode(Cabinet::STACKED);
    c->setSplayAngleIndex(8);
    EXPECT_EQ(c->getRealSplayAngle(), 11.75);
    EXPECT_EQ(array->positionCalls, 1);
    EXPECT_EQ(Fired::listSel, 1);
    array->manualDesign = true;
    c->increaseSplayAngle(1);
    EXPECT_EQ(c->getSplayAngleIndex(), 8);
}

// The element must carry index and splay index, and read back into a cabinet of the same place.
TEST_F(TypedCabinetScene, ElementRoundTrip)
{
    FamilyCabinet* c = add(0, 3);
    c->setMode('u');
    c->splayAngleIndex = 5;
    xmlNode* node = c->createXmlNode();
    xmlSetStrProp(node, "Type", c->getClassType());
    EXPECT_STREQ(reinterpret_cast<const char*>(node->name), "Cabinet");
    EXPECT_EQ(xmlGetIntProp(node, "CabinetIndex"), 3);
    EXPECT_EQ(xmlGetIntProp(node, "SplayAngleIdx"), 5);
    EXPECT_EQ(xmlGetCharProp(node, "Mode"), 'u');

    FamilyCabinet* other = add(0, 3);
    other->loadFromXml(node);
    EXPECT_EQ(other->getSplayAngleIndex(), 5);
    EXPECT_EQ(other->getMode(), 'n') << "\"Mode\" is not read back";
    EXPECT_EQ(array->positionCalls, 0) << "the group repositions afterwards";
    xmlFreeNode(node);
}

struct RefusalCase {
    const char* name;
    const char* element;
    const char* index;
    const char* type;
    const char* splay;
    bool namesClass; // the class's refusal text, else a text naming "SplayAngleIdx"
};

class TypedCabinetRefusals : public TypedCabinetScene, public ::testing::WithParamInterface<RefusalCase> {};

// A foreign element, another cabinet's element or a splay index that names no row must fail the
// load with ProjectLoadE and leave the cabinet as it was.
TEST_P(TypedCabinetRefusals, BadElementFailsTheLoad)
{
    const RefusalCase& r = GetParam();
    FamilyCabinet* c = add(0, 2);
    c->splayAngleIndex = 4;
    xmlNode* node = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(r.element));
    xmlNewProp(node, reinterpret_cast<const xmlChar*>("CabinetIndex"), reinterpret_cast<const xmlChar*>(r.index));
    xmlNewProp(node, reinterpret_cast<const xmlChar*>("Type"), reinterpret_cast<const xmlChar*>(r.type));
    xmlNewProp(node, reinterpret_cast<const xmlChar*>("SplayAngleIdx"), reinterpret_cast<const xmlChar*>(r.splay));
    try {
        c->loadFromXml(node);
        ADD_FAILURE() << "accepted";
    } catch (const ProjectLoadE& e) {
        const std::string text = e.what();
        if (r.namesClass)
            EXPECT_NE(text.find("The Q4NCCabinet class can not load its data form a xml node with the specified name"),
                      std::string::npos)
                << text;
        else
            EXPECT_NE(text.find("\"SplayAngleIdx\""), std::string::npos) << text;
    }
    EXPECT_EQ(c->getSplayAngleIndex(), 4);
    xmlFreeNode(node);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, TypedCabinetRefusals,
    ::testing::Values(RefusalCase{"ForeignName", "Speaker", "2", "Q4NCCabinet", "1", true},
                      RefusalCase{"OtherIndex", "Cabinet", "3", "Q4NCCabinet", "1", true},
                      RefusalCase{"OtherType", "Cabinet", "2", "Q4NMCabinet", "1", true},
                      RefusalCase{"UnreadableIndex", "Cabinet", "two", "Q4NCCabinet", "1", true},
                      RefusalCase{"SplayPastRows", "Cabinet", "2", "Q4NCCabinet", "8", false},
                      RefusalCase{"SplayNegative", "Cabinet", "2", "Q4NCCabinet", "-1", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each type refuses in its own name: a load error must tell which class the element failed in.
TEST_F(TypedCabinetScene, RefusalNamesTheType)
{
    FamilyCabinet* c = add(5, 1);
    xmlNode* node = c->createXmlNode();
    xmlSetStrProp(node, "Type", "Q4NCCabinet");
    try {
        c->loadFromXml(node);
        ADD_FAILURE() << "a Q4NC element was accepted";
    } catch (const ProjectLoadE& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "The Q4NCDCabinet class can not load its data form a xml node with the specified name"),
                  std::string::npos)
            << e.what();
    }
    xmlFreeNode(node);
}

struct DownFillCase {
    const char* name;
    int type;
    char mode;
    bool lfReduced, mfReduced, hfReduced;
};

class DownFillSections : public ::testing::TestWithParam<DownFillCase> {};

// The lower cabinets of a down-fill pair play their reduced sections 3 dB softer; any other section
// or mode must pass the channel's function unchanged.
TEST_P(DownFillSections, LowerModeReducesBy3dB)
{
    const DownFillCase& d = GetParam();
    std::unique_ptr<FamilyCabinet> c(types()[static_cast<std::size_t>(d.type)].make());
    c->setMode(d.mode);
    Channel channel(nullptr, 0);
    channel.transFunc = {{1.0, -2.0}, {0.5, 0.25}};
    Amplifier amp;
    amp.channel = &channel;
    const double k = std::pow(10.0, 0.15);
    const auto check = [&](Section* s, bool reduced) {
        if (s == nullptr)
            return;
        SCOPED_TRACE(s->name);
        s->patchElement = &amp;
        const auto h = s->getSourceInputFunction();
        ASSERT_EQ(h.size(), 2u);
        const double f = reduced ? k : 1.0;
        EXPECT_DOUBLE_EQ(h[0].real(), 1.0 / f);
        EXPECT_DOUBLE_EQ(h[0].imag(), -2.0 / f);
        EXPECT_DOUBLE_EQ(h[1].real(), 0.5 / f);
        s->patchElement = nullptr;
    };
    check(c->lfSection, d.lfReduced);
    check(c->mfSection, d.mfReduced);
    check(c->hfSection, d.hfReduced);
}

INSTANTIATE_TEST_SUITE_P(Types, DownFillSections,
                         ::testing::Values(DownFillCase{"Q4NDLower", 3, 'l', false, true, true},
                                           DownFillCase{"Q4NDNormal", 3, 'n', false, false, false},
                                           DownFillCase{"Q4NDUpper", 3, 'u', false, false, false},
                                           DownFillCase{"Q4NMDLower", 4, 'l', false, false, true},
                                           DownFillCase{"Q4NCLowerUnchanged", 0, 'l', false, false, false},
                                           DownFillCase{"Q4NCDLower", 5, 'l', false, true, true},
                                           DownFillCase{"Q4NCDNormal", 5, 'n', false, false, false},
                                           DownFillCase{"Q4NCDUpper", 5, 'u', false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
