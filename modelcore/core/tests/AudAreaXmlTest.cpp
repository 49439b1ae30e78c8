/*
 * Checks that audience areas survive a trip through an XML file, and that malformed files are
 * refused or tolerated as intended. Text reaches disk either from createXmlNode() or from strings
 * built here; ParsedFile then parses it and loadFromXml() rebuilds the areas from its root. The
 * ear heights are static members of AudienceArea, so loading a collection that carries them
 * changes them for the whole program, and several tests set them first to see whether a load
 * overwrites or keeps them. Loads that fail throw, and tests that try several files in a row empty
 * the collection with clearAll() before each one.
 */
#include "support/AudAreaFixture.h"

#include <modelcore/ResultsLeftOut.h>

#include <basetools/RecoverableException.h>

#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using audarea_test::AudAreaScene;
using venue_test::Relay;
using audarea_test::ParsedFile;

using AudAreaXml = AudAreaScene;

// A complete, loadable attribute list for one rectangle. MissingGeometryFailsTheLoad cuts pieces
// out of it by exact text, spaces included, so a change of spelling, order or value here must be
// repeated there.
const char* const areaAttributes =
    R"(Enabled="1" Name="A" Color="255" EarHightPlaneOffsetType="1" EarHightPlaneOffsetValue="0" )"
    R"(NoEarHightPlane="0" XCoord="0" YCoord="0" ZCoord="0" Height="0" Length="10" Width="10" RotAngle="0")";

// An AudAreas file with one rectangle whose first result element is `texture`.
std::string oneAreaWithTexture(const std::string& texture)
{
    // The texture element becomes the first child of the rectangle, and that position maps to slot
    // 0 of currentSPL. Loading this text also sets both static ear heights, to 1.8 and 1.4.
    return std::string("<AudAreas StandingEarHeight=\"1.8\" SittingEarHeight=\"1.4\"><SimpleAudArea ") +
           areaAttributes + ">" + texture + "</SimpleAudArea></AudAreas>";
}

// Writes the text to a file on disk, parses it and loads it into the collection.
void loadText(AudAreas& areas, const std::string& file, const std::string& text)
{
    // Exceptions from loadFromXml() pass through to the caller, which the refusal tests rely on.
    // The assertion below needs a void function and leaves just this helper, so after a parse
    // failure the calling test still runs on.
    AudAreaScene::writeText(file, text);
    ParsedFile parsed(file);
    ASSERT_NE(parsed.root(), nullptr) << "the test file must be well-formed";
    areas.loadFromXml(parsed.root());
}

bool sameToSixDigits(double a, double b)
{
    // Rounding to six significant digits moves a value by at most half a unit of the sixth digit,
    // which is relatively largest, 5e-6, for a leading 1.00000. For example 0.1234567891 is
    // written as 0.123457: the difference is 2.1e-7 and the limit 6.2e-7. For a zero the limit is
    // 1e-300, so a visible remainder fails.
    return std::fabs(a - b) <= 5e-6 * std::fabs(a) + 1e-300;
}

// Saving and reopening must give the same areas: kinds, names, colours, ear planes, enabled
// state, geometry exactly, and the SPL textures' bytes exactly; a second save gives the same bytes.
TEST_F(AudAreaXml, SavedAreasReopenTheSame)
{
    // The arguments are x, z, length and height, as the getters show after the reload. Values such
    // as 0.1, 60.3 and 33.3 have no exact binary form, so the exact comparisons further down pass
    // only if the file holds enough digits to restore the same double.
    areas().addSimple(1.25, 0.1, 60.3, 0.7);
    SimpleAudArea* r = rect(0);
    r->setRotAngle(33.3);
    r->setY(-7.123456789);
    r->setWidth(29.99999);
    // Holds the characters that XML reserves, so the name comes back unchanged only if the writer
    // escapes them.
    std::string n1 = "Parterre <\"&'> 1";
    r->setName(n1);
    r->setColor(0x123456);
    // Type 0 takes the plane's height from the value given, whereas types 1 and 2 use the sitting
    // and standing ear heights. The value 0.75 therefore has to be stored along with the type.
    r->setEarHightPlaneOffset(0, 0.75);
    areas().addSimple(80, 8, 20, 6);
    // A disabled area has no ear plane, yet its offset type must still be saved; the check after
    // the reload expects both.
    rect(1)->setEnabled(false);
    rect(1)->setEarHightPlaneOffset(2, 0.0);
    areas().addComplex();
    ComplexAudArea* p = poly(2);
    // Four added corners bring the polygon to the five counted after the reload.
    for (int i = 0; i < 4; ++i)
        p->addPoint();
    // One third needs about 17 significant digits to come back exactly, and -2.5e-7 below tests
    // the sign and the exponent form.
    p->pointAt(2)->setX(1.0 / 3.0);
    p->pointAt(4)->setZ(-2.5e-7);
    // The two escaped bytes are one accented letter in UTF-8. The hex escape ends at the "t"
    // because that is no hex digit; a letter from a to f there would be swallowed by it.
    std::string n3 = "Balcon \xc3\xa9tage";
    p->setName(n3);
    p->setColor(0x800080);
    // A current result in slot 2, copied to memory B, and an averaged one.
    std::vector<point2d> pts{{0.1234567891, 0.5}, {1.0 / 7.0, 2.0 / 3.0}, {1, 0}, {0, 1e-9}};
    std::string label = "1 kHz";
    // The last argument of makeTexture() is the first byte's value, and each following byte is one
    // higher: 3 x 2 pixels of 4 bytes run from -100 to -77.
    r->setCurrentSPL(2, makeTexture(3, 2, -100), pts, label, 4, 0);
    r->copyCurrentToMemory2();
    r->setCurrentAvrSPL(makeTexture(1, 1, 250), pts, 3, 1);
    AudienceArea::standingEarHeight = 1.75;
    AudienceArea::sittingEarHeight = 1.2;

    // The corner positions are copied as plain numbers because they are compared after clearAll()
    // has emptied the collection.
    std::vector<std::array<double, 3>> rectCorners, polyCorners;
    for (vertex* v : r->body->vertexPool.units)
        rectCorners.push_back({v->x, v->y, v->z});
    for (int i = 0; i < p->pointsSize(); ++i)
        polyCorners.push_back({p->pointAt(i)->getX(), p->pointAt(i)->getY(), p->pointAt(i)->getZ()});

    const std::string first = path("first.xml");
    const std::string second = path("second.xml");
    writeFile(areas().createXmlNode(), first);
    areas().clearAll();
    // Zeroing the static heights proves that 1.75 and 1.2 come from the file and are not simply
    // left over.
    AudienceArea::standingEarHeight = 0;
    AudienceArea::sittingEarHeight = 0;
    {
        // The parsed file goes out of scope before the comparisons, so the areas must hold their
        // own copies of whatever they read.
        ParsedFile parsed(first);
        ASSERT_NE(parsed.root(), nullptr);
        areas().loadFromXml(parsed.root());
    }
    EXPECT_EQ(AudienceArea::standingEarHeight, 1.75);
    EXPECT_EQ(AudienceArea::sittingEarHeight, 1.2);
    ASSERT_EQ(areas().size(), 3);
    EXPECT_EQ(areas().getSelectedIndex(), 0);

    SimpleAudArea* r2 = rect(0);
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(r2->getName(), n1);
    EXPECT_EQ(r2->getColor(), 0x123456u);
    EXPECT_EQ(r2->getX(), 1.25);
    EXPECT_EQ(r2->getY(), -7.123456789);
    EXPECT_EQ(r2->getZ(), 0.1);
    EXPECT_EQ(r2->getLength(), 60.3);
    EXPECT_EQ(r2->getHeight(), 0.7);
    EXPECT_EQ(r2->getWidth(), 29.99999);
    EXPECT_EQ(r2->getRotAngle(), 33.3);
    // The starting values of -1 match no expected result, so a getter that leaves its output
    // arguments alone fails the checks.
    int type = -1;
    double offset = -1;
    r2->getEarHightPlaneOffset(type, offset);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(offset, 0.75);
    EXPECT_FALSE(r2->getNoEarHightPlane());
    EXPECT_TRUE(r2->getEnabled());

    ASSERT_NE(rect(1), nullptr);
    EXPECT_FALSE(rect(1)->getEnabled());
    EXPECT_EQ(rect(1)->earHeigthPlane(), nullptr);
    rect(1)->getEarHightPlaneOffset(type, offset);
    EXPECT_EQ(type, 2);

    ComplexAudArea* p2 = poly(2);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->getName(), n3);
    EXPECT_EQ(p2->getColor(), 0x800080u);
    ASSERT_EQ(p2->pointsSize(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p2->pointAt(i)->getX(), polyCorners[static_cast<std::size_t>(i)][0]);
        EXPECT_EQ(p2->pointAt(i)->getY(), polyCorners[static_cast<std::size_t>(i)][1]);
        EXPECT_EQ(p2->pointAt(i)->getZ(), polyCorners[static_cast<std::size_t>(i)][2]);
    }
    EXPECT_EQ(p2->pointAt(2)->getX(), 1.0 / 3.0);
    EXPECT_EQ(p2->pointAt(4)->getZ(), -2.5e-7);
    EXPECT_EQ(p2->face->count, 5);

    // The corners of the reopened rectangle lie where the saved ones did.
    for (int i = 0; i < 4; ++i) {
        // The file stores position, size and rotation, not corners. These are computed again on
        // loading, possibly with other rounding than the setters gave above, hence a tolerance
        // instead of equality.
        vertex* v = r2->body->vertexPool.getUnitAt(i);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR((k == 0 ? v->x : k == 1 ? v->y : v->z), rectCorners[static_cast<std::size_t>(i)][k], 1e-9)
                << "corner " << i << " axis " << k;
    }

    // The textures: bytes exact, points to six significant digits, labels are not stored.
    AudienceArea::SPLGraphTexture& t = r2->currentSPL[2];
    // An assertion rather than an expectation, because the lines below dereference the texture.
    ASSERT_TRUE(t.isSet());
    EXPECT_FALSE(r2->currentSPL[0].isSet());
    EXPECT_EQ(t.texture->width, 3);
    EXPECT_EQ(t.texture->height, 2);
    for (int i = 0; i < 3 * 2 * 4; ++i)
        EXPECT_EQ(t.texture->data[static_cast<std::size_t>(i)], static_cast<char>(-100 + i)) << "byte " << i;
    EXPECT_EQ(t.minAmpIndex, 4);
    EXPECT_EQ(t.maxAmpIndex, 0);
    ASSERT_EQ(t.points.size(), pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        EXPECT_TRUE(sameToSixDigits(pts[i].u, t.points[i].u)) << pts[i].u << " vs " << t.points[i].u;
        EXPECT_TRUE(sameToSixDigits(pts[i].v, t.points[i].v)) << pts[i].v << " vs " << t.points[i].v;
    }
    // Pins the loss itself: 0.1234567891 comes back as 0.123457. Writing more digits would fail
    // here and change the file's form.
    EXPECT_NE(t.points[0].u, pts[0].u) << "six significant digits lose the rest";
    ASSERT_TRUE(r2->memorySPL2[2].isSet());
    // The memory must own a second texture even though its 24 bytes (3 x 2 x 4) equal those of the
    // current result.
    EXPECT_NE(r2->memorySPL2[2].texture, t.texture);
    EXPECT_EQ(0, std::memcmp(r2->memorySPL2[2].texture->data.get(), t.texture->data.get(), 24));
    ASSERT_TRUE(r2->currentAvrSPL.isSet());
    // The averaged texture starts at 250, so byte 3 is 253, which is -3 where char is signed; the
    // cast makes both sides wrap alike.
    EXPECT_EQ(r2->currentAvrSPL.texture->data[3], static_cast<char>(253));
    EXPECT_EQ(r2->currentAvrSPL.minAmpIndex, 3);
    EXPECT_FALSE(r2->memoryAvrSPL1.isSet());

    // The rounded points do not spoil this comparison, since a value already cut to six digits,
    // such as 0.123457, is written the same way again.
    writeFile(areas().createXmlNode(), second);
    EXPECT_EQ(readText(first), readText(second)) << "a reopened project saves to the same bytes";
}

// Every area element holds its twenty result children in the fixed order, empty when unset, with
// the attributes of a set one in the written form.
TEST_F(AudAreaXml, ResultElementsHaveFixedLayout)
{
    areas().addSimple();
    std::vector<point2d> pts{{0.5, 0.25}, {1, 0}};
    std::string label = "500";
    // Slot 1 of the current results is used so that child 1 of the area, counted from 0, is the
    // one with attributes.
    rect(0)->setCurrentSPL(1, makeTexture(1, 1, 126), pts, label, 2, 3);
    const std::string file = path("layout.xml");
    writeFile(areas().createXmlNode(), file);
    ParsedFile parsed(file);
    xmlNode* area = parsed.root()->children;
    ASSERT_NE(area, nullptr);
    int n = 0;
    // The walk visits nodes of every kind, so whitespace between the elements, which parses as
    // text nodes, would fail the name check as well as the count.
    for (xmlNode* c = area->children; c != nullptr; c = c->next, ++n) {
        EXPECT_STREQ(reinterpret_cast<const char*>(c->name), "SPLGraphTexture");
        if (n != 1) {
            EXPECT_EQ(c->properties, nullptr) << "child " << n << " is unset";
        }
    }
    // Four slots each for the current results and memories A, B and C make 16, and the averaged
    // current result with its three memories makes 4 more.
    EXPECT_EQ(n, 20);
    const std::string text = readText(file);
    // Matching the raw text fixes the attribute order, the comma after the last number and the
    // signed form of the bytes: counting up from 126 passes 127 and wraps to -128 and -127.
    EXPECT_NE(text.find(R"(<SPLGraphTexture MaxAmpIndex="3" MinAmpIndex="2" TexturePoints="0.5,0.25,1,0," )"
                        R"(Width="1" Height="1" Data="126,127,-128,-127,"/>)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(XCoord="0" YCoord="0" ZCoord="0" Height="10" Length="30" Width="30" RotAngle="0")"),
              std::string::npos);
}

// A reader that compares what results are made from must get every attribute of the area and none of
// its results, which it would otherwise pay to write and throw away.
TEST_F(AudAreaXml, ResultsLeftOutKeepEveryAttribute)
{
    areas().addSimple();
    std::vector<point2d> pts{{0.5, 0.25}, {1, 0}};
    std::string label = "500";
    rect(0)->setCurrentSPL(1, makeTexture(1, 1, 126), pts, label, 2, 3);
    const std::string whole = path("whole.xml"), leftOut = path("left-out.xml");
    writeFile(areas().createXmlNode(), whole);
    {
        // Results are left out for as long as this object lives, so it needs a name: an unnamed
        // temporary would be gone before the next statement writes the file.
        const ResultsLeftOut without;
        writeFile(areas().createXmlNode(), leftOut);
    }
    ParsedFile wholeFile(whole), leftOutFile(leftOut);
    xmlNode* written = wholeFile.root()->children;
    xmlNode* bare = leftOutFile.root()->children;
    ASSERT_NE(written, nullptr);
    ASSERT_NE(bare, nullptr);
    // Shows that the ordinary file does contain result elements, without which the empty child
    // list below would prove nothing.
    EXPECT_NE(written->children, nullptr);
    EXPECT_EQ(bare->children, nullptr);
    // Both lists are walked in step until both have ended, so an attribute extra in either one
    // trips the assertion. Names and their order are compared, not values.
    for (xmlAttr *a = written->properties, *b = bare->properties; a != nullptr || b != nullptr;
         a = a ? a->next : nullptr, b = b ? b->next : nullptr) {
        ASSERT_TRUE(a != nullptr && b != nullptr);
        EXPECT_STREQ(reinterpret_cast<const char*>(a->name), reinterpret_cast<const char*>(b->name));
    }
    // Leaving the block must switch results on again, otherwise later saves would silently drop
    // them.
    EXPECT_FALSE(ResultsLeftOut::now());
}

// A polygon read from a file has exactly its file's corners, the last one selected and not
// highlighted, even while highlighting is on.
TEST_F(AudAreaXml, PolygonKeepsFileCorners)
{
    // Switched on before loading, so a reader that highlights each corner as it selects it would
    // be noticed below.
    areas().setHighlighting(true);
    std::string corners;
    for (int i = 0; i < 5; ++i)
        corners += "<CAAPoint XCoord=\"" + std::to_string(i) + "\" YCoord=\"" + std::to_string(2 * i) +
                   "\" ZCoord=\"0.5\"/>";
    const std::string file = path("poly.xml");
    writeText(file, std::string("<ComplexAudArea Enabled=\"1\" Name=\"P\" Color=\"65280\" "
                                "EarHightPlaneOffsetType=\"2\" EarHightPlaneOffsetValue=\"0\" "
                                "NoEarHightPlane=\"0\"><Points>") +
                        corners + "</Points></ComplexAudArea>");
    ParsedFile parsed(file);
    auto* p = new ComplexAudArea();
    // The polygon joins the collection before it loads, and its own element is the file's root, so
    // no collection reader and no ear heights are involved.
    areas().appendSub(p);
    p->loadFromXml(parsed.root());
    ASSERT_EQ(p->pointsSize(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p->pointAt(i)->getX(), i);
        EXPECT_EQ(p->pointAt(i)->getY(), 2 * i);
        // The pointers themselves are compared: the face must be built from the very corner
        // objects the polygon holds, in the same order, or moving a corner would not move the
        // face.
        EXPECT_EQ(p->face->getUnitAt(i), p->pointAt(i));
    }
    EXPECT_EQ(p->getSelectedPointIndex(), 4);
    EXPECT_FALSE(p->selectedPoint()->getHighlight());
    EXPECT_EQ(p->getColor(), 0x00ff00u);
    // Type 2 puts the plane at the standing ear height above the corners: 0.5 + 1.8 = 2.3. This
    // file gives no heights, so 1.8 is the static value already in force.
    for (vertex* v : p->earHeigthPlane()->units)
        EXPECT_NEAR(v->z, 2.3, 1e-12);
}

// Older files: a collection without ear heights keeps the current ones, and an area without the
// ear-plane attributes is seated or standing by "Seated" and reads no results.
TEST_F(AudAreaXml, OlderElementsLoad)
{
    AudienceArea::standingEarHeight = 1.9;
    AudienceArea::sittingEarHeight = 1.3;
    // A complete, valid result, so that finding slot 0 unset afterwards is due to the older form
    // of the area and not to a bad element.
    const std::string texture =
        R"(<SPLGraphTexture MaxAmpIndex="0" MinAmpIndex="4" TexturePoints="0,0," Width="1" Height="1" Data="1,2,3,4,"/>)";
    loadText(areas(), path("old.xml"),
             "<AudAreas>"
             "<SimpleAudArea Enabled=\"1\" Name=\"S\" Color=\"0\" Seated=\"1\" XCoord=\"0\" YCoord=\"0\" "
             "ZCoord=\"0\" Height=\"0\" Length=\"10\" Width=\"10\" RotAngle=\"0\">" +
                 texture +
                 "</SimpleAudArea>"
                 "<SimpleAudArea Enabled=\"1\" Name=\"T\" Color=\"0\" Seated=\"false\" XCoord=\"0\" YCoord=\"0\" "
                 "ZCoord=\"0\" Height=\"0\" Length=\"10\" Width=\"10\" RotAngle=\"0\"/>"
                 "</AudAreas>");
    EXPECT_EQ(AudienceArea::standingEarHeight, 1.9);
    EXPECT_EQ(AudienceArea::sittingEarHeight, 1.3);
    ASSERT_EQ(areas().size(), 2);
    int type = -1;
    double offset = -1;
    rect(0)->getEarHightPlaneOffset(type, offset);
    // Seated="1" becomes type 1, and "false" on the second area becomes type 2. The first area's
    // plane then lies at 0 + 1.3, the sitting height kept from before the load.
    EXPECT_EQ(type, 1);
    EXPECT_EQ(offset, 0.0);
    EXPECT_FALSE(rect(0)->currentSPL[0].isSet()) << "the older form holds no results";
    rect(1)->getEarHightPlaneOffset(type, offset);
    EXPECT_EQ(type, 2);
    for (vertex* v : rect(0)->earHeigthPlane()->units)
        EXPECT_NEAR(v->z, 1.3, 1e-12);
}

// Elements of a wrong name must fail the load with the reader's own message.
TEST_F(AudAreaXml, WrongElementNamesAreRefused)
{
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // An element that is not a SimpleAudArea is handed to the polygon reader, which is why the
    // unknown kind is refused in the name of ComplexAudArea. The messages are compared character
    // by character, odd spacing included.
    const Case cases[] = {
        {"collection", "<AudArea/>",
         "The AudAreas class can not load its data from a xml node with the specified name"},
        {"unknown area kind", "<AudAreas><Floor Name=\"x\"/></AudAreas>",
         "The ComplexAudArea class can not load its data from a xml node with the specified name"},
        {"corner",
         std::string("<AudAreas><ComplexAudArea Enabled=\"1\" Name=\"P\" Color=\"0\" EarHightPlaneOffsetType=\"1\" "
                     "EarHightPlaneOffsetValue=\"0\" NoEarHightPlane=\"0\"><Points>") +
                       "<Corner XCoord=\"1\" YCoord=\"1\" ZCoord=\"1\"/></Points></ComplexAudArea></AudAreas>",
         "The CAAPoint class can not load its data form a     xml node with the specified name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        areas().clearAll();
        // Caught by hand because EXPECT_THROW would check the type but not the text. An exception
        // of another type escapes and fails the test.
        try {
            loadText(areas(), path("wrong.xml"), c.text);
            ADD_FAILURE() << "loaded";
        } catch (const ProjectLoadE& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The collection reads its ear heights before it checks its name, as older builds did.
TEST_F(AudAreaXml, EarHeightsAreReadBeforeTheNameCheck)
{
    // The root has the wrong name, so the load throws, yet both heights have been replaced by
    // then: a refused file still leaves its ear heights behind.
    EXPECT_THROW(loadText(areas(), path("h.xml"), R"(<Areas StandingEarHeight="2.5" SittingEarHeight="1"/>)"),
                 ProjectLoadE);
    EXPECT_EQ(AudienceArea::standingEarHeight, 2.5);
    EXPECT_EQ(AudienceArea::sittingEarHeight, 1.0);
}

// A missing geometry attribute must fail the load with the getters' exception.
TEST_F(AudAreaXml, MissingGeometryFailsTheLoad)
{
    const std::string text = std::string("<AudAreas><SimpleAudArea ") + areaAttributes + "/></AudAreas>";
    for (const char* attribute : {"Name=\"A\" ", "Length=\"10\" ", "RotAngle=\"0\"", "Color=\"255\" "}) {
        SCOPED_TRACE(attribute);
        std::string broken = text;
        // The piece must be present: otherwise find() gives npos and erase() throws out_of_range
        // here, outside the expectation below.
        broken.erase(broken.find(attribute), std::strlen(attribute));
        areas().clearAll();
        EXPECT_THROW(loadText(areas(), path("missing.xml"), broken), XmlPropE);
    }
}

// Every size, count and index a result element gives is checked before anything is built from
// it: a bad one fails the load with a message naming the element and the attribute, and never
// allocates what it asks for.
TEST_F(AudAreaXml, BadResultElementsAreRefused)
{
    struct Case {
        const char* name;
        const char* attributes;
        const char* attribute;
    };
    // A texture needs exactly width x height x 4 numbers, so 1 x 1 takes 4 and 100 x 100 takes
    // 40000. When both sides are far too large the message names Height; when just the width is,
    // it names Width. A byte must be a whole number, with 300 and -129 both out of range.
    const Case cases[] = {
        {"two billion square", R"(Width="2000000000" Height="2000000000" Data="1,")", "Height"},
        {"wide", R"(Width="2000000000" Height="1" Data="1,")", "Width"},
        {"zero width", R"(Width="0" Height="1" Data="1,2,3,4,")", "Width"},
        {"negative height", R"(Width="1" Height="-1" Data="1,2,3,4,")", "Height"},
        {"beyond the texture limit", R"(Width="16385" Height="1" Data="1,")", "Width"},
        {"too few bytes", R"(Width="1" Height="1" Data="1,2,3,")", "Data"},
        {"far too few bytes", R"(Width="100" Height="100" Data="1,2,3,4,")", "Data"},
        {"too many bytes", R"(Width="1" Height="1" Data="1,2,3,4,5,")", "Data"},
        {"a word among the bytes", R"(Width="1" Height="1" Data="1,2,x,4,")", "Data"},
        {"a byte too large", R"(Width="1" Height="1" Data="1,2,300,4,")", "Data"},
        {"a byte too small", R"(Width="1" Height="1" Data="1,2,-129,4,")", "Data"},
        {"an empty byte", R"(Width="1" Height="1" Data="1,,3,4,")", "Data"},
        {"a fraction", R"(Width="1" Height="1" Data="1,2.5,3,4,")", "Data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        areas().clearAll();
        // Counted after clearAll(), so that areas left from the previous case do not distort the
        // comparison at the end of this one.
        const int texturesBefore = sceneTextures();
        // The indexes and points are valid here, so a refusal can be due only to the size or the
        // data of the case.
        const std::string texture = std::string(R"(<SPLGraphTexture MaxAmpIndex="0" MinAmpIndex="4" )") +
                                    R"(TexturePoints="0,0,1,1," )" + c.attributes + "/>";
        try {
            loadText(areas(), path("bad.xml"), oneAreaWithTexture(texture));
            ADD_FAILURE() << "loaded";
        } catch (const ProjectLoadE& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("SPLGraphTexture"), std::string::npos) << what;
            // The spaces around the attribute name keep it from matching inside a longer word.
            EXPECT_NE(what.find(std::string(" ") + c.attribute + " "), std::string::npos) << what;
        }
        EXPECT_EQ(sceneTextures(), texturesBefore) << "nothing is built from a refused element";
    }
    // The reverse of the table above: size and data are valid, and the points or indexes are bad.
    // 1e999 is too large for a double and reads as infinity. An index of -1 means no value, so -2
    // is the first one below the range.
    const Case other[] = {
        {"odd number of coordinates", R"(MaxAmpIndex="0" MinAmpIndex="4" TexturePoints="0,0,1,")", "TexturePoints"},
        {"NaN coordinate", R"(MaxAmpIndex="0" MinAmpIndex="4" TexturePoints="0,nan,")", "TexturePoints"},
        {"infinite coordinate", R"(MaxAmpIndex="0" MinAmpIndex="4" TexturePoints="0,1e999,")", "TexturePoints"},
        {"word coordinate", R"(MaxAmpIndex="0" MinAmpIndex="4" TexturePoints="0,abc,")", "TexturePoints"},
        {"upper index beyond the table", R"(MaxAmpIndex="99" MinAmpIndex="4" TexturePoints="0,0,")", "MaxAmpIndex"},
        {"lower index below -1", R"(MaxAmpIndex="0" MinAmpIndex="-2" TexturePoints="0,0,")", "MinAmpIndex"},
    };
    for (const Case& c : other) {
        SCOPED_TRACE(c.name);
        areas().clearAll();
        const std::string texture =
            std::string("<SPLGraphTexture ") + c.attributes + R"( Width="1" Height="1" Data="1,2,3,4,"/>)";
        try {
            loadText(areas(), path("bad.xml"), oneAreaWithTexture(texture));
            ADD_FAILURE() << "loaded";
        } catch (const ProjectLoadE& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(std::string(" ") + c.attribute + " "), std::string::npos) << what;
        }
    }
}

// A result element that lacks attributes loads as unset (keeping the indexes read so far) and the
// area's loading goes on.
TEST_F(AudAreaXml, IncompleteResultElementsLoadUnset)
{
    struct Case {
        const char* name;
        const char* texture;
        int maxIndex;
        int minIndex;
    };
    // Absent or unreadable attributes are tolerated, while readable numbers out of range are
    // refused: Width="wide" loads as unset here, but Width="0" fails the load in the test above.
    // Indexes read before the gap stay, and -1 marks those not read.
    const Case cases[] = {
        {"empty", "<SPLGraphTexture/>", -1, -1},
        {"indexes only", R"(<SPLGraphTexture MaxAmpIndex="1" MinAmpIndex="5"/>)", 1, 5},
        {"no data", R"(<SPLGraphTexture MaxAmpIndex="1" MinAmpIndex="5" TexturePoints="0,0," Width="1" Height="1"/>)", 1, 5},
        {"unreadable width",
         R"(<SPLGraphTexture MaxAmpIndex="1" MinAmpIndex="5" TexturePoints="0,0," Width="wide" Height="1" Data="1,2,3,4,"/>)",
         1, 5},
        {"unreadable upper index", R"(<SPLGraphTexture MaxAmpIndex="x"/>)", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        areas().clearAll();
        const int texturesBefore = resultTextures();
        loadText(areas(), path("incomplete.xml"), oneAreaWithTexture(c.texture));
        ASSERT_EQ(areas().size(), 1);
        const AudienceArea::SPLGraphTexture& t = areas().at(0)->currentSPL[0];
        EXPECT_FALSE(t.isSet());
        EXPECT_EQ(t.maxAmpIndex, c.maxIndex);
        EXPECT_EQ(t.minAmpIndex, c.minIndex);
        EXPECT_EQ(resultTextures(), texturesBefore) << "no texture may be left behind";
        EXPECT_EQ(rect(0)->getLength(), 10.0) << "the area's reading went on";
    }
}

// Reading many areas stores the scene and propagates the geometry once, not once per area, and the
// stored scene holds every area.
TEST_F(AudAreaXml, ManyAreasAreReadInOnePass)
{
    std::string text = "<AudAreas>";
    for (int i = 0; i < 300; ++i)
        text += std::string("<SimpleAudArea ") + areaAttributes + "/>";
    text += "</AudAreas>";
    // Reset after the text is built and right before loading, so the counters cover the load
    // alone.
    Relay::reset();
    loadText(areas(), path("many.xml"), text);
    EXPECT_EQ(areas().size(), 300);
    EXPECT_EQ(Relay::resetViews, 1);
    // Each of the 300 areas is enabled and has an ear plane, and each plane must be registered
    // once with the venue.
    EXPECT_EQ(venue->earPlanes.size(), 300u);
    int drawn = 0;
    // Every object in the stored scene is compared with every area, adding one per match. A
    // missing area lowers the total and one stored twice raises it.
    for (AdvancedObject* o : orbscene->sceneRoot->flatObjects().units)
        for (int i = 0; i < areas().size(); ++i)
            drawn += o == areas().at(i)->sceneObject;
    EXPECT_EQ(drawn, 300);
}

} // namespace
