/*
 * Builds entity-tree and icon texts in memory, damages one part at a time, and compares the
 * problem count a reader returns, and often what it kept, with fixed expectations. The text
 * builders nest from vertex through corner, face, body, object and entity up to world, and their
 * defaults form a valid file, so a case spells out just the part it breaks. World cases pass
 * through prepare, which turns a case into a path on disk, and are then read into a new world and
 * root entity. Object files are written directly and read by the object itself.
 */
#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/world.h>

#include "support/SceneFixtures.h"

#include <FileFaults.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using orbscene_test::TempDir;

namespace {

// A frame at the origin with axes of length 1. The x, y and z triples are the end points of the
// axes, not directions, so a frame with another origin has to shift them too. An element without
// any attributes counts 12 problems, one for each of these numbers.
const std::string kFrame =
    "<coordsys cx='0' cy='0' cz='0' xx='1' xy='0' xz='0' yx='0' yy='1' yz='0' zx='0' zy='0' zz='1'/>";

// A vertex of a body's pool. Coordinates are strings so that a case can pass text that is no
// number, such as "nan" or "0x10". A vertex with nothing but an id counts 4 problems: the name and
// three coordinates.
std::string vertexXml(const std::string& id, const std::string& x = "0", const std::string& y = "0",
                      const std::string& z = "0")
{
    return "<vertex name='v' id='" + id + "' x_coord='" + x + "' y_coord='" + y + "' z_coord='" + z + "'/>";
}

// A face corner, which has no position of its own but points to a pool vertex through vertex_id.
// The extra text lands inside the tag, so it has to begin with a space.
std::string cornerXml(const std::string& vid, const std::string& extra = "")
{
    return "<vertex vertex_id='" + vid + "' color_r='1' color_g='0' color_b='0' texture_x='0' texture_y='0'" +
           extra + "/>";
}

// The attributes are replaced as a whole: a case that passes its own has to repeat those it wants
// to keep. Leaving out textured and texture costs nothing, while leaving out transparent counts
// one problem.
std::string faceXml(const std::string& corners,
                    const std::string& attrs = "name='f' id='1' type='0' textured='false' texture='none' "
                                               "transparent='false' alpha='0'")
{
    return "<poly2d " + attrs + ">" + corners + "</poly2d>";
}

// Needs pool vertices with ids 1, 2 and 3. A case that replaces the vertices but keeps this face
// has to supply all three ids, or each corner without a vertex adds a problem to the expected
// count.
const std::string kTriangle = faceXml(cornerXml("1") + cornerXml("2") + cornerXml("3"));

// The default pool holds (0,0,0), (1,0,0) and (1,1,0), which match the corners of kTriangle. The
// vertices come before the faces because the corners refer to them by id.
std::string bodyXml(const std::string& faces = kTriangle,
                    const std::string& vertices = vertexXml("1") + vertexXml("2", "1") + vertexXml("3", "1", "1"),
                    const std::string& attrs = "name='p' id='1' type='0'")
{
    return "<poly3d " + attrs + "><vertexs>" + vertices + "</vertexs><poly2ds>" + faces + "</poly2ds></poly3d>";
}

// Here the frame follows the bodies, whereas an entity has its frame before its objects.
std::string objectXml(const std::string& bodies = bodyXml(), const std::string& attrs = "name='o' id='1' type='0'")
{
    return "<object " + attrs + "><arbdata/>" + bodies + kFrame + "</object>";
}

// The named numbers and the frame are separate arguments placed next to each other, so a case can
// put them in the wrong order by swapping the two.
std::string entityXml(const std::string& objects = objectXml(), const std::string& entities = "",
                      const std::string& attrs = "name='root' id='0' type='0'",
                      const std::string& arbdata = "<arbdata/>", const std::string& frame = kFrame)
{
    return "<entitytree " + attrs + ">" + arbdata + frame + "<objects>" + objects + "</objects><entities>" +
           entities + "</entities></entitytree>";
}

// The statics go into the world's own object list, apart from the objects of the tree.
std::string worldXml(const std::string& tree = entityXml(), const std::string& statics = "")
{
    // The declaration and its line break are 22 characters long. The case with an external DTD
    // cuts off exactly that many to put its own prolog in front, so a change here has to be
    // matched there.
    return "<?xml version='1.0'?>\n<world><objects>" + statics + "</objects>" + tree + "</world>";
}

// Wraps the given number of entities inside the root, each the sole child of the one above, so
// their equal ids do not clash. An entity level adds two element levels, entitytree and entities:
// 100 levels reach element depth 2 * 100 + 3 = 203, and 5000 reach 10003.
std::string nested(int levels)
{
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += "<entitytree name='n' id='1' type='0'><arbdata/>" + kFrame + "<objects/><entities>";
        close += "</entities></entitytree>";
    }
    return worldXml(entityXml("", open + close));
}

std::string billionLaughs()
{
    std::string dtd = "<?xml version='1.0'?>\n<!DOCTYPE world [\n<!ENTITY a0 'laughlaughlaughlaugh'>\n";
    // Each entity is ten references to the one before it. Starting from the 20 characters of a0,
    // a1 stands for 200 and a9 for 20 * 10^9 characters, although the text itself stays small.
    for (int i = 1; i < 10; ++i) {
        dtd += "<!ENTITY a" + std::to_string(i) + " '";
        for (int k = 0; k < 10; ++k)
            dtd += "&a" + std::to_string(i - 1) + ";";
        dtd += "'>\n";
    }
    return dtd + "]>\n" + worldXml(entityXml("", "", "name='&a9;' id='0' type='0'"));
}

// The copies are identical, ids included. 5000 faces with id 1 therefore leave one face and 4999
// problems, while 20000 named numbers, which carry no id, all stay. The count must not be
// negative, as the cast would turn it into a huge size.
std::string repeated(const std::string& piece, int times)
{
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Takes position 0 in the list, not id 0, so it also works for an object whose id is 2000000000.
AdvancedObject* firstObject(Entity& root)
{
    return root.getUnitAt(0);
}

// A null from the level above is passed on, so a single null check on the result covers the whole
// chain; firstFace does the same.
poly3d* firstBody(Entity& root)
{
    AdvancedObject* o = firstObject(root);
    return o != nullptr ? o->getUnitAt(0) : nullptr;
}

poly2d* firstFace(Entity& root)
{
    poly3d* b = firstBody(root);
    return b != nullptr ? b->getUnitAt(0) : nullptr;
}

// Counts entities along the longest branch, the given one included: a leaf gives 1, and a root
// above 100 nested levels gives 101.
int depthOf(Entity& e)
{
    int deepest = 0;
    for (Entity* s : e.subEntities.units)
        deepest = std::max(deepest, depthOf(*s));
    return deepest + 1;
}

// What prepare puts at the path of a case. Content is written for Text alone; the other kinds
// ignore it.
enum class Source { Text, Folder, Fifo, SparseHuge, Missing };

struct Case {
    const char* name;
    // Holds its own length, so a text may start with a zero byte; the garbage case passes its
    // length of 12 because a plain C string would end at that first byte.
    std::string content;
    int problems;
    // Looks at what was kept after the read. Without one, the problem count is all that is
    // compared. A failed ASSERT inside it leaves just this function, so the remaining cases still
    // run.
    std::function<void(world&, Entity&)> check = nullptr;
    Source source = Source::Text;
};

// The expected numbers are exact, so a reader that starts to count one fault twice, or stops
// counting it, fails here even if it loads the same data.
std::vector<Case> worldCases()
{
    const std::string valid = worldXml();
    return {
        {"a valid file loads without problems", valid, 0,
         [](world& w, Entity& root) {
             ASSERT_NE(firstFace(root), nullptr);
             EXPECT_EQ(firstFace(root)->count, 3);
             EXPECT_EQ(w.flatObjects().count, 1);
         }},
        {"empty file", "", 1},
        {"binary garbage", std::string("\x00\x01\xff\xfe garbage", 12), 1},
        {"truncated in the middle", valid.substr(0, valid.size() / 2), 1,
         [](world& w, Entity& root) {
             // Half a file is not well-formed XML, which counts as one problem for the whole text,
             // and neither the tree nor the world's own list gains an object.
             EXPECT_EQ(root.count, 0);
             EXPECT_EQ(w.objectList.count, 0);
         }},
        {"mismatched end tag", "<world><objects></object></world>", 1},
        {"bytes that are not UTF-8", worldXml(entityXml("", "", "name='\xC3\x28' id='0' type='0'")), 1},
        {"root element is not world", "<scene><objects/></scene>", 1},
        {"world without children", "<world/>", 1},
        {"first child is not objects", "<world>" + entityXml() + "</world>", 1},
        {"entity without name keeps its name", worldXml(entityXml(objectXml(), "", "id='0' type='0'")), 1,
         [](world&, Entity& root) { EXPECT_EQ(root.name, "none"); }},
        {"entity type is not a number", worldXml(entityXml(objectXml(), "", "name='r' id='0' type='big'")), 1,
         [](world&, Entity& root) {
             // The bad type leaves the default 0, and the name beside it is still taken: one
             // refused attribute does not discard the others.
             EXPECT_EQ(root.type, 0);
             EXPECT_EQ(root.name, "r");
         }},
        {"entity parts out of order", worldXml(entityXml(objectXml(), "", "name='r' id='0' type='0'", kFrame, "<arbdata/>")),
         1, [](world&, Entity& root) { EXPECT_EQ(root.count, 0); }},
        {"entity without entities element",
         worldXml("<entitytree name='r' id='0' type='0'><arbdata/>" + kFrame + "<objects>" + objectXml() +
                  "</objects></entitytree>"),
         1, [](world&, Entity& root) { EXPECT_EQ(root.count, 1) << "objects read before the refusal stay"; }},
        {"NaN coordinate", worldXml(entityXml(objectXml(bodyXml(kTriangle, vertexXml("1", "nan") + vertexXml("2", "1") + vertexXml("3", "1", "1"))))), 1,
         [](world&, Entity& root) {
             // The vertex stays in the pool with 0 in place of the refused number. If it were
             // dropped, corner 1 of the face would have no vertex and the count would rise above
             // 1.
             ASSERT_NE(firstBody(root), nullptr);
             EXPECT_EQ(firstBody(root)->vertexPool.getUnitAt(0)->x, 0.0);
         }},
        {"infinite and overflowing coordinates",
         worldXml(entityXml(objectXml(bodyXml(kTriangle, vertexXml("1", "inf", "-infinity", "1e999") + vertexXml("2", "1") + vertexXml("3", "1", "1"))))),
         3,
         [](world&, Entity& root) {
             // One problem for each coordinate. 1e999 is written as a finite number but exceeds
             // the largest double, about 1.8e308, so it is refused like the two infinities.
             vertex* v = firstBody(root)->vertexPool.getUnitAt(0);
             EXPECT_TRUE(std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z));
         }},
        {"empty, hex and half-numeric coordinates",
         worldXml(entityXml(objectXml(bodyXml(kTriangle, vertexXml("1", "", "0x10", "1.5abc") + vertexXml("2", "1") + vertexXml("3", "1", "1"))))),
         3},
        {"only the first word of a number counts",
         worldXml(entityXml(objectXml(bodyXml(kTriangle, vertexXml("1", " 1.5 7", "+2", "-3e-2") + vertexXml("2", "1") + vertexXml("3", "1", "1"))))),
         0,
         [](world&, Entity& root) {
             // Leading blanks are skipped and the text after the first word is ignored, so " 1.5
             // 7" gives 1.5. The word itself has to be a number to its end: "1.5abc" in the case
             // above counts as a problem.
             vertex* v = firstBody(root)->vertexPool.getUnitAt(0);
             EXPECT_EQ(v->x, 1.5);
             EXPECT_EQ(v->y, 2.0);
             EXPECT_EQ(v->z, -0.03);
         }},
        {"missing coordinate attributes",
         worldXml(entityXml(objectXml(bodyXml(kTriangle, "<vertex id='1'/>" + vertexXml("2", "1") + vertexXml("3", "1", "1"))))),
         4},
        {"frame with NaN origin keeps the old origin",
         worldXml(entityXml(objectXml(), "", "name='r' id='0' type='0'", "<arbdata/>",
                            "<coordsys cx='nan' cy='2' cz='0' xx='1' xy='2' xz='0' yx='0' yy='3' yz='0' zx='0' zy='2' zz='1'/>")),
         1, [](world&, Entity& root) {
             // Just cx is refused. The axis ends are chosen around the resulting origin (0,2,0),
             // for example (1,2,0) for x, so no axis ends up without length and adds a second
             // problem.
             EXPECT_EQ(root.coordSystem.center->x, 0.0);
             EXPECT_EQ(root.coordSystem.center->y, 2.0);
         }},
        {"frame whose axis has no length is reset",
         worldXml(entityXml(objectXml(), "", "name='r' id='0' type='0'", "<arbdata/>",
                            "<coordsys cx='5' cy='0' cz='0' xx='5' xy='0' xz='0' yx='5' yy='1' yz='0' zx='5' zy='0' zz='1'/>")),
         1, [](world&, Entity& root) {
             // The x axis ends at (5,0,0), which is the origin itself, so it has length 0. The
             // reset keeps the origin and puts the end one unit further along x, at 5 + 1 = 6.
             EXPECT_EQ(root.coordSystem.center->x, 5.0);
             EXPECT_EQ(root.coordSystem.xAxis.end->x, 6.0);
             EXPECT_EQ(root.coordSystem.xAxis.length(), 1.0);
         }},
        {"frame without attributes", worldXml(entityXml(objectXml(), "", "name='r' id='0' type='0'", "<arbdata/>", "<coordsys/>")),
         12},
        {"child id of 2000000000 is claimed without cost",
         worldXml(entityXml(objectXml(bodyXml(), "name='o' id='2000000000' type='0'") +
                            objectXml(bodyXml(), "name='o' id='1500000000' type='0'") +
                            objectXml(bodyXml(), "name='o' id='7' type='0'"))),
         0,
         [](world&, Entity& root) {
             ASSERT_EQ(root.count, 3);
             // Position 0 still holds the first object of the file, so a large id does not change
             // the order.
             EXPECT_EQ(root.getIDAt(0), 2000000000);
             // The new id is the largest free number below the highest claimed one, 2000000000,
             // and not the number after it.
             EXPECT_EQ(root.createObject()->ID, 1999999999);
         }},
        {"vertex and face ids of 2000000000",
         worldXml(entityXml(objectXml(bodyXml(faceXml(cornerXml("2000000000") + cornerXml("2") + cornerXml("3"),
                                                     "name='f' id='2000000000' type='0' transparent='false'"),
                                             vertexXml("2000000000") + vertexXml("2", "1") + vertexXml("3", "1", "1"))))),
         0,
         [](world&, Entity& root) {
             poly3d* b = firstBody(root);
             EXPECT_EQ(b->vertexPool.count, 3);
             // Three corners are expected to give two edges, not a closed ring of three.
             EXPECT_EQ(b->edges.count, 2);
             EXPECT_EQ(firstFace(root)->count, 3);
             EXPECT_EQ(b->createVertex()->ID, 1999999999);
         }},
        {"id beyond int", worldXml(entityXml(objectXml(bodyXml(), "name='o' id='99999999999' type='0'"))), 1,
         [](world&, Entity& root) { EXPECT_EQ(root.count, 0); }},
        {"sub-entity with a clashing id",
         worldXml(entityXml("", entityXml("", "", "name='a' id='3' type='0'") + entityXml("", "", "name='b' id='3' type='0'"))),
         1, [](world&, Entity& root) { EXPECT_EQ(root.subEntities.count, 1); }},
        {"corner outside the vertex pool",
         worldXml(entityXml(objectXml(bodyXml(faceXml(cornerXml("1") + cornerXml("77") + cornerXml("-1") + cornerXml("3")))))),
         2, [](world&, Entity& root) { EXPECT_EQ(firstFace(root)->count, 2); }},
        {"corner id not a number", worldXml(entityXml(objectXml(bodyXml(faceXml(cornerXml("one") + cornerXml("2")))))), 1},
        {"corner without colour", worldXml(entityXml(objectXml(bodyXml(faceXml("<vertex vertex_id='1'/>" + cornerXml("2")))))),
         5,
         [](world&, Entity& root) {
             // The five problems are three colour parts and two texture coordinates. The corner
             // still stays and gets its entry in cornerData, which has to keep one entry per
             // corner.
             poly2d* f = firstFace(root);
             ASSERT_EQ(f->count, 2);
             EXPECT_EQ(f->cornerData.count, 2);
         }},
        {"face without corners", worldXml(entityXml(objectXml(bodyXml(faceXml(""))))), 1},
        {"face without transparency", worldXml(entityXml(objectXml(bodyXml(faceXml(cornerXml("1"), "name='f' id='1' type='0'"))))),
         1, [](world&, Entity& root) { EXPECT_FALSE(firstFace(root)->transparent); }},
        {"face type absent is 0 and no problem",
         worldXml(entityXml(objectXml(bodyXml(faceXml(cornerXml("1"), "name='f' id='1' transparent='false'"))))), 0},
        {"transparent face without alpha",
         worldXml(entityXml(objectXml(bodyXml(faceXml(cornerXml("1"), "name='f' id='1' type='0' transparent='true'"))))), 1,
         [](world&, Entity& root) { EXPECT_TRUE(firstFace(root)->transparent); }},
        {"alpha beyond float",
         worldXml(entityXml(objectXml(bodyXml(faceXml(cornerXml("1"), "name='f' id='1' type='0' transparent='true' alpha='1e300'"))))),
         1, [](world&, Entity& root) { EXPECT_EQ(firstFace(root)->alpha, 0.0f); }},
        {"body without faces element",
         worldXml(entityXml(objectXml("<poly3d name='p' id='1' type='0'><vertexs>" + vertexXml("1") + "</vertexs></poly3d>"))), 1,
         [](world&, Entity& root) { EXPECT_EQ(firstBody(root)->vertexPool.count, 0); }},
        {"empty body element", worldXml(entityXml(objectXml("<poly3d name='p' id='1' type='0'/>"))), 1},
        {"body with a clashing vertex id", worldXml(entityXml(objectXml(bodyXml(kTriangle, vertexXml("1") + vertexXml("1") + vertexXml("2") + vertexXml("3"))))),
         1, [](world&, Entity& root) { EXPECT_EQ(firstBody(root)->vertexPool.count, 3); }},
        {"object without named numbers",
         worldXml(entityXml("<object name='o' id='1' type='0'>" + bodyXml() + "</object>")), 1,
         [](world&, Entity& root) {
             // The object itself stays in the entity, but its body is not read once the named
             // numbers are found missing, so this is one problem and an empty object.
             ASSERT_EQ(root.count, 1);
             EXPECT_EQ(root.getUnitAt(0)->count, 0);
         }},
        {"object with foreign children", worldXml(entityXml("<object name='o' id='1' type='0'><arbdata/><light/>" + bodyXml() + "<x/></object>")),
         0, [](world&, Entity& root) { EXPECT_EQ(root.getUnitAt(0)->count, 1); }},
        {"named numbers without their attributes",
         worldXml(entityXml(objectXml(), "", "name='r' id='0' type='0'",
                            "<arbdata><datanode/><datanode string='s' double='x'/><anything string='t' double='2'/></arbdata>")),
         3,
         [](world&, Entity& root) {
             // The first node lacks both attributes and the second has a value that is no number,
             // which makes three problems. All three nodes are kept, so positions still match the
             // file, and the element name "anything" is accepted.
             ASSERT_EQ(root.arbDataList.size(), 3u);
             EXPECT_EQ(root.arbDataList[1].text, "s");
             EXPECT_EQ(root.arbDataList[2].value, 2.0);
         }},
        {"many named numbers", worldXml(entityXml("", "", "name='r' id='0' type='0'",
                                                  "<arbdata>" + repeated("<datanode string='k' double='1'/>", 20000) + "</arbdata>")),
         0, [](world&, Entity& root) { EXPECT_EQ(root.arbDataList.size(), 20000u); }},
        {"many faces over a small pool",
         worldXml(entityXml(objectXml(bodyXml(repeated(faceXml(cornerXml("1") + cornerXml("2") + cornerXml("3"),
                                                              "name='f' id='1' type='0' transparent='false'"), 5000))))),
         4999, [](world&, Entity& root) { EXPECT_EQ(firstBody(root)->count, 1); }},
        {"nesting within the parser's limit", nested(100), 0,
         [](world&, Entity& root) { EXPECT_EQ(depthOf(root), 101); }},
        {"nesting beyond the parser's limit", nested(5000), 1,
         [](world&, Entity& root) { EXPECT_EQ(root.subEntities.count, 0); }},
        {"entity expansion bomb", billionLaughs(), 1},
        {"external entity is not loaded into an attribute",
         "<?xml version='1.0'?>\n<!DOCTYPE world [<!ENTITY secret SYSTEM 'file:///etc/hostname'>]>\n" +
             worldXml(entityXml("", "", "name='&secret;' id='0' type='0'")),
         1, [](world&, Entity& root) { EXPECT_EQ(root.name, "none"); }},
        {"external entity is not loaded into content",
         "<?xml version='1.0'?>\n<!DOCTYPE world [<!ENTITY secret SYSTEM 'file:///etc/hostname'>]>\n"
         "<world><objects>&secret;</objects>" +
             entityXml() + "</world>",
         0, [](world& w, Entity&) { EXPECT_EQ(w.objectList.count, 0); }},
        {"external DTD is not fetched",
         "<?xml version='1.0'?>\n<!DOCTYPE world SYSTEM 'http://127.0.0.1:9/world.dtd'>\n" + worldXml().substr(22), 0},
        {"folder in place of a file", "", 1, nullptr, Source::Folder},
        {"named pipe in place of a file", "", 1, nullptr, Source::Fifo},
        {"file beyond the size limit", "", 1, nullptr, Source::SparseHuge},
        {"missing file", "", 1, nullptr, Source::Missing},
    };
}

// Returns the path to read. The index in the name keeps the cases apart, since they share one
// folder and a directory or pipe left by one would be in the way of the next.
std::string prepare(const TempDir& dir, const Case& c, int index)
{
    std::string path = dir.file("case" + std::to_string(index) + ".xml");
    switch (c.source) {
    case Source::Text:
        return dir.write("case" + std::to_string(index) + ".xml", c.content);
    case Source::Folder:
        ::mkdir(path.c_str(), 0755);
        return path;
    case Source::Fifo:
        ::mkfifo(path.c_str(), 0644);
        return path;
    case Source::SparseHuge:
        // A valid file is stretched to 300 MiB. The bytes that truncate adds read as zeros and
        // need not be written, so the case stays quick.
        dir.write("case" + std::to_string(index) + ".xml", worldXml());
        if (::truncate(path.c_str(), 300LL * 1024 * 1024) != 0)
            ADD_FAILURE() << "cannot make the sparse file";
        return path;
    case Source::Missing:
        // Nothing is created, so the path names no file.
        return path;
    }
    // Each kind returns inside the switch; this line just gives the function a result for a value
    // outside the enum.
    return path;
}

// Entity-tree files come from users: every broken one must load what it can and count the rest,
// without crashing, hanging or unbounded allocation.
TEST(MalformedEntityTreeFiles, WorldReaderCountsProblemsAndKeepsWhatItRead)
{
    TempDir dir;
    std::vector<Case> cases = worldCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        std::string path = prepare(dir, c, static_cast<int>(i));
        // New for each case, so that objects and claimed ids of one file cannot change the counts
        // of the next.
        world w;
        Entity root;
        // Has to come before the read, because the checks look into this root for the tree from
        // the file.
        w.setRootEntity(&root);
        // EXPECT and not ASSERT: after a wrong count the check and the later cases still run, and
        // the trace above names the case.
        EXPECT_EQ(w.readXmlFile(path.c_str()), c.problems);
        if (c.check)
            c.check(w, root);
    }
}

// Object files (cabinet icons) go through the same readers and the same refusals.
TEST(MalformedEntityTreeFiles, ObjectFileReaderCountsProblems)
{
    struct ObjectCase {
        const char* name;
        std::string content;
        int problems;
        // How many bodies the object holds afterwards, which shows whether reading went on after a
        // problem.
        int bodies;
    };
    // The bad frame counts 12: cx is no number and the other eleven attributes are absent. A
    // missing name counts 1 and stops neither the bodies nor the frame, whereas missing named
    // numbers end the reading with no bodies.
    const ObjectCase cases[] = {
        {"valid icon", objectXml(), 0, 1},
        {"world file is not an icon", worldXml(), 1, 0},
        {"truncated icon", objectXml().substr(0, 40), 1, 0},
        {"icon without named numbers", "<object name='o' id='1' type='0'/>", 1, 0},
        {"icon with a body of two bad coordinates",
         objectXml(bodyXml(kTriangle, vertexXml("1", "nan", "zero") + vertexXml("2") + vertexXml("3"))), 2, 1},
        {"icon with a bad frame still gets its bodies",
         "<object name='o' id='1' type='0'><arbdata/>" + bodyXml() + "<coordsys cx='q'/></object>", 12, 1},
        {"icon without name reads its frame",
         "<object id='1' type='0'><arbdata/>" + bodyXml() +
             "<coordsys cx='2' cy='0' cz='0' xx='3' xy='0' xz='0' yx='2' yy='1' yz='0' zx='2' zy='0' zz='1'/></object>",
         1, 1},
    };
    TempDir dir;
    int index = 0;
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.write("icon" + std::to_string(index++) + ".xml", c.content);
        TextureList textures;
        AdvancedObject icon;
        EXPECT_EQ(icon.loadFromFile(path.c_str(), textures), c.problems);
        EXPECT_EQ(icon.count, c.bodies);
    }
    // Position 6 is the icon without a name. A case inserted before it shifts this number.
    std::string path = dir.write("framed.xml", cases[6].content);
    TextureList textures;
    AdvancedObject icon;
    icon.loadFromFile(path.c_str(), textures);
    // The origin moved to cx = 2, so the frame was read although the missing name had already
    // counted as a problem.
    EXPECT_EQ(icon.coordSystem.center->x, 2.0);
}

// Guards against a pipe named as an entity tree or a cabinet icon hanging the scene engine: both
// readers refuse it unread and count one problem.
TEST(MalformedEntityTreeFiles, PipeAsTreeOrIconIsRefusedUnread)
{
    TempDir dir;
    const std::string pipe = dir.file("pipe.xml");
    filefaults::makeFifo(pipe);
    // Opening a pipe for reading normally blocks until some process opens it for writing, and this
    // test never does. The watchdog therefore has to exist before the first reader runs, and it
    // stays until the end of the test to cover both.
    const filefaults::FifoWatchdog watchdog(pipe);
    world w;
    Entity root;
    w.setRootEntity(&root);
    EXPECT_EQ(w.readXmlFile(pipe.c_str()), 1);
    TextureList textures;
    AdvancedObject icon;
    EXPECT_EQ(icon.loadFromFile(pipe.c_str(), textures), 1);
    // A refused pipe adds no body to the object.
    EXPECT_EQ(icon.count, 0);
}

} // namespace
