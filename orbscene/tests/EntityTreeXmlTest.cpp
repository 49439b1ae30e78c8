#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/world.h>

#include "support/SceneFixtures.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <locale>
#include <string>

using orbscene_test::TempDir;
using orbscene_test::addSampleBody;
using orbscene_test::expectSameObject;
using orbscene_test::expectSameTree;
using orbscene_test::readWhole;

namespace {

// A scene with awkward numbers, id gaps, nested entities, static objects and every face kind.
void buildScene(world& w, Entity& root)
{
    w.setRootEntity(&root);
    root.setName("venue");
    root.setType(4);
    root.setDataString(0, "gain");
    root.setDataDouble(0, 0.1 + 0.2);
    root.setDataDouble(2, 1e-300);
    root.setDataString(3, "big");
    root.setDataDouble(3, 123456789.12345679);
    root.coordSystem.Move(1.0 / 3.0, -2.5e-7, 1e6 + 0.125);

    AdvancedObject* first = root.createObject();
    AdvancedObject* gone = root.createObject();
    AdvancedObject* third = root.createObject();
    root.deleteObject(gone);
    first->setName("speaker \"A\" <1> & \xC3\xBC");
    first->setType(11);
    first->setDataDouble(0, -0.0);
    addSampleBody(*first, 1.0 / 3.0, 2.5e-7);
    addSampleBody(*first, 2.0, -4.0);
    first->rotateThis(0.1, 0.2, 0.3);
    first->moveThis(0.7, 0.0, -1.1);
    addSampleBody(*third, 1e-9, 1e9);

    Entity* sub = root.createSub();
    sub->setName("sub");
    sub->setDataString(1, "only text");
    Entity* inner = sub->createSub();
    inner->setName("inner");
    inner->rotateThis(0.5, -0.25, 1.5);
    AdvancedObject* deep = inner->createObject();
    addSampleBody(*deep, 3.0, 0.0);
    deep->rotate(0.3, 0.3, 0.3);
    Entity* empty = root.createSub();
    empty->setName("");

    object* scenery = w.createObject();
    scenery->setName("floor");
    addSampleBody(*scenery, 40.0, 0.0);
    w.createObject()->setName("bare");
}

// Every stored attribute must survive a save and a load exactly; losing digits moves geometry.
TEST(EntityTreeXml, SavedSceneLoadsBackUnchanged)
{
    TempDir dir;
    world w;
    Entity root;
    buildScene(w, root);
    std::string file = dir.file("scene.xml");
    ASSERT_EQ(w.writeXmlFile(file.c_str()), 0);

    world w2;
    Entity root2;
    w2.setRootEntity(&root2);
    EXPECT_EQ(w2.readXmlFile(file.c_str()), 0);

    expectSameTree(root, root2);
    ASSERT_EQ(w.objectList.count, w2.objectList.count);
    for (int i = 0; i < w.objectList.count; ++i) {
        expectSameObject(*w.objectList.getUnitAt(i), *w2.objectList.getUnitAt(i), "static");
        EXPECT_EQ(w2.objectList.getUnitAt(i)->textureList, &w2.textureList);
        EXPECT_EQ(w2.objectList.getUnitAt(i)->parent, nullptr);
    }
    // The loaded tree is in the flat list, and every object finds the world's textures.
    EXPECT_EQ(w2.flatObjects().count, 3);
    for (AdvancedObject* o : w2.flatObjects().units)
        EXPECT_EQ(o->textureList, &w2.textureList);

    // Saving the loaded scene again gives the same file.
    std::string again = dir.file("again.xml");
    ASSERT_EQ(w2.writeXmlFile(again.c_str()), 0);
    EXPECT_EQ(readWhole(file), readWhole(again));
}

// The file must have the entity-tree element layout, indented, with numbers as plain text.
TEST(EntityTreeXml, FileHasTheEntityTreeLayout)
{
    TempDir dir;
    world w;
    Entity root;
    w.setRootEntity(&root);
    root.setDataString(0, "half");
    root.setDataDouble(0, 0.5);
    root.setDataDouble(1, 1.0 / 3.0);
    AdvancedObject* o = root.createObject();
    poly3d* body = o->createPoly3d();
    body->createVertex(1.0, 2.0, 3.0);
    std::string file = dir.file("layout.xml");
    ASSERT_EQ(w.writeXmlFile(file.c_str()), 0);
    std::string text = readWhole(file);

    EXPECT_NE(text.find("<?xml version=\"1.0\""), std::string::npos);
    const char* inOrder[] = {
        "<world>",
        "<objects/>",
        "<entitytree name=\"none\" id=\"0\" type=\"0\">",
        "<arbdata>",
        "<datanode string=\"half\" double=\"0.5\"/>",
        "<datanode string=\"\" double=\"0.3333333333333333\"/>",
        "</arbdata>",
        "<coordsys cx=\"0\" cy=\"0\" cz=\"0\" xx=\"1\" xy=\"0\" xz=\"0\" yx=\"0\" yy=\"1\" yz=\"0\" zx=\"0\" zy=\"0\" zz=\"1\"/>",
        "<objects>",
        "<object name=\"none\" id=\"1\" type=\"0\">",
        "<arbdata/>",
        "<poly3d name=\"none\" id=\"1\" type=\"0\">",
        "<vertexs>",
        "<vertex name=\"none\" id=\"1\" x_coord=\"1\" y_coord=\"2\" z_coord=\"3\"/>",
        "</vertexs>",
        "<poly2ds/>",
        "</poly3d>",
        "<coordsys ",
        "</object>",
        "</objects>",
        "<entities/>",
        "</entitytree>",
        "</world>",
    };
    std::size_t at = 0;
    for (const char* piece : inOrder) {
        std::size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << piece << "\n" << text;
        at = found;
    }
    // Indented output: one element per line.
    EXPECT_NE(text.find("\n  <objects/>"), std::string::npos) << text;
}

// Alpha is a float: written as the float it is, it reads back to the same float with no widening noise.
TEST(EntityTreeXml, AlphaIsWrittenAsItsFloat)
{
    TempDir dir;
    world w;
    Entity root;
    w.setRootEntity(&root);
    poly3d* body = addSampleBody(*root.createObject(), 1.0, 0.0);
    body->getUnitAt(1)->alpha = 0.3f;
    std::string file = dir.file("alpha.xml");
    ASSERT_EQ(w.writeXmlFile(file.c_str()), 0);
    std::string text = readWhole(file);
    EXPECT_NE(text.find("transparent=\"true\" alpha=\"0.3\""), std::string::npos) << text;
    world w2;
    Entity root2;
    w2.setRootEntity(&root2);
    ASSERT_EQ(w2.readXmlFile(file.c_str()), 0);
    EXPECT_EQ(root2.getUnitAt(0)->getUnitAt(0)->getUnitAt(1)->alpha, 0.3f);
}

// Elements whose fileSave is off must not be written, nor anything below them.
TEST(EntityTreeXml, UnsavedElementsAreLeftOut)
{
    TempDir dir;
    world w;
    Entity root;
    w.setRootEntity(&root);
    Entity* hiddenSub = root.createSub();
    hiddenSub->setName("hiddenSub");
    hiddenSub->createObject()->setName("belowHiddenSub");
    hiddenSub->fileSave = false;
    AdvancedObject* hiddenObject = root.createObject();
    hiddenObject->setName("hiddenObject");
    hiddenObject->fileSave = false;
    AdvancedObject* kept = root.createObject();
    kept->setName("kept");
    poly3d* hiddenBody = kept->createPoly3d();
    hiddenBody->setName("hiddenBody");
    hiddenBody->fileSave = false;
    object* hiddenStatic = w.createObject();
    hiddenStatic->setName("hiddenStatic");
    hiddenStatic->fileSave = false;

    std::string file = dir.file("partial.xml");
    ASSERT_EQ(w.writeXmlFile(file.c_str()), 0);
    std::string text = readWhole(file);
    for (const char* name : {"hiddenSub", "belowHiddenSub", "hiddenObject", "hiddenBody", "hiddenStatic"})
        EXPECT_EQ(text.find(name), std::string::npos) << name;
    EXPECT_NE(text.find("kept"), std::string::npos);
}

// A face's texture pixels are not stored, so a textured face must not claim a texture on load.
TEST(EntityTreeXml, TexturedFaceComesBackUntextured)
{
    TempDir dir;
    world w;
    Entity root;
    w.setRootEntity(&root);
    Texture* tex = w.textureList.createTexture();
    tex->fileName = "spl.png";
    AdvancedObject* o = root.createObject();
    poly3d* body = addSampleBody(*o, 1.0, 0.0);
    poly2d* face = body->getUnitAt(0);
    face->textured = true;
    face->textureId = tex->ID;
    poly2d* orphan = body->getUnitAt(1);
    orphan->textured = true;
    orphan->textureId = 99;
    std::string file = dir.file("tex.xml");
    ASSERT_EQ(w.writeXmlFile(file.c_str()), 0);
    std::string text = readWhole(file);
    EXPECT_NE(text.find("textured=\"true\" texture=\"spl.png\""), std::string::npos) << text;
    // A face whose texture is missing is written as untextured.
    EXPECT_NE(text.find("textured=\"false\" texture=\"none\""), std::string::npos) << text;

    world w2;
    Entity root2;
    w2.setRootEntity(&root2);
    EXPECT_EQ(w2.readXmlFile(file.c_str()), 0);
    ASSERT_EQ(root2.count, 1);
    for (poly2d* f : root2.getUnitAt(0)->getUnitAt(0)->units)
        EXPECT_FALSE(f->textured);
}

// Loading claims the stored ids: later children must take the gaps, not clash with loaded ones.
TEST(EntityTreeXml, LoadedIdsLeaveTheGapsFree)
{
    TempDir dir;
    std::string file = dir.write("ids.xml",
                                 "<world><objects>"
                                 "<object name='a' id='1' type='0'><arbdata/></object>"
                                 "<object name='b' id='5' type='0'><arbdata/></object>"
                                 "</objects></world>");
    world w;
    EXPECT_EQ(w.readXmlFile(file.c_str()), 1); // no entitytree
    ASSERT_EQ(w.objectList.count, 2);
    EXPECT_EQ(w.objectList.getIDAt(1), 5);
    EXPECT_EQ(w.createObject()->ID, 4);
    EXPECT_EQ(w.createObject()->ID, 3);
    EXPECT_EQ(w.createObject()->ID, 2);
    EXPECT_EQ(w.createObject()->ID, 6);
}

// A child whose id cannot be claimed is dropped and counted; its siblings still load.
TEST(EntityTreeXml, UnclaimableIdsAreRefusedAndCounted)
{
    struct Case {
        const char* name;
        const char* ids[3];
        int problems;
        int loaded;
    };
    const Case cases[] = {
        {"duplicate id: the second is refused", {"2", "2", "3"}, 1, 2},
        {"zero id", {"0", "1", "2"}, 1, 2},
        {"negative id", {"-4", "1", "2"}, 1, 2},
        {"id below the highest that is not free", {"3", "1", "3"}, 1, 2},
        {"id not a number", {"x", "1", "2"}, 1, 2},
        {"id beyond int", {"4294967297", "1", "2"}, 1, 2},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::string xml = "<world><objects>";
        for (const char* id : c.ids)
            xml += std::string("<object name='n") + id + "' id='" + id + "' type='0'><arbdata/></object>";
        xml += "</objects></world>";
        std::string file = dir.write("ids.xml", xml);
        world w;
        EXPECT_EQ(w.readXmlFile(file.c_str()), c.problems + 1) << c.name;
        EXPECT_EQ(w.objectList.count, c.loaded) << c.name;
        if (std::string(c.ids[0]) == "2" && w.objectList.count > 0) {
            EXPECT_EQ(w.objectList.getUnitAt(0)->name, "n2") << "the first of two equal ids stays";
        }
    }
}

// A corner naming a vertex its body lacks is skipped; the face keeps its other corners.
TEST(EntityTreeXml, UnknownCornerVertexIsSkippedAndCounted)
{
    TempDir dir;
    std::string file = dir.write(
        "corner.xml",
        "<object name='o' id='1' type='0'><arbdata/>"
        "<poly3d name='p' id='1' type='0'><vertexs>"
        "<vertex name='v' id='1' x_coord='0' y_coord='0' z_coord='0'/>"
        "<vertex name='v' id='2' x_coord='1' y_coord='0' z_coord='0'/>"
        "<vertex name='v' id='3' x_coord='1' y_coord='1' z_coord='0'/>"
        "</vertexs><poly2ds>"
        "<poly2d name='f' id='1' type='0' textured='false' texture='none' transparent='false' alpha='0'>"
        "<vertex vertex_id='1' color_r='0.5' color_g='0' color_b='0' texture_x='0' texture_y='0'/>"
        "<vertex vertex_id='9' color_r='0' color_g='1' color_b='0' texture_x='0' texture_y='0'/>"
        "<vertex vertex_id='2' color_r='0' color_g='0' color_b='1' texture_x='0' texture_y='0'/>"
        "<vertex vertex_id='3' color_r='1' color_g='1' color_b='1' texture_x='0.5' texture_y='1'/>"
        "</poly2d></poly2ds></poly3d>"
        "<coordsys cx='0' cy='0' cz='0' xx='1' xy='0' xz='0' yx='0' yy='1' yz='0' zx='0' zy='0' zz='1'/>"
        "</object>");
    TextureList textures;
    AdvancedObject o;
    EXPECT_EQ(o.loadFromFile(file.c_str(), textures), 1);
    ASSERT_EQ(o.count, 1);
    poly2d* face = o.getUnitAt(0)->getUnitAt(0);
    ASSERT_EQ(face->count, 3);
    EXPECT_EQ(face->getIDAt(0), 1);
    EXPECT_EQ(face->getIDAt(1), 2);
    EXPECT_EQ(face->getIDAt(2), 3);
    EXPECT_EQ(face->cornerData.getUnitAt(1)->z, 1.0);
    EXPECT_EQ(face->cornerData.getUnitAt(2)->textureX, 0.5);
    // The face colour comes from the first corner.
    EXPECT_EQ(face->color[0], 0.5);
    EXPECT_EQ(face->color[2], 0.0);
    EXPECT_EQ(o.textureList, &textures);
}

// The static objects of a world file must load even when its entity tree is missing.
TEST(EntityTreeXml, WorldWithoutEntityTreeCountsOneMore)
{
    TempDir dir;
    std::string noTree = dir.write("notree.xml",
                                   "<world><objects>"
                                   "<object name='a' id='1' type='0'><arbdata/></object>"
                                   "<object id='2' type='0'><arbdata/></object>"
                                   "</objects></world>");
    std::string wrongTree = dir.write("wrongtree.xml",
                                      "<world><objects>"
                                      "<object name='a' id='1' type='0'><arbdata/></object>"
                                      "</objects><entities/></world>");
    {
        world w;
        Entity root;
        w.setRootEntity(&root);
        EXPECT_EQ(w.readXmlFile(noTree.c_str()), 2); // the missing name, then the missing tree
        EXPECT_EQ(w.objectList.count, 2);
        EXPECT_EQ(w.objectList.getUnitAt(1)->name, "none");
    }
    {
        world w;
        Entity root;
        w.setRootEntity(&root);
        EXPECT_EQ(w.readXmlFile(wrongTree.c_str()), 1);
        EXPECT_EQ(w.objectList.count, 1);
    }
    // A world without root entity cannot take the tree; that is one problem too.
    std::string full = dir.file("full.xml");
    {
        world w;
        Entity root;
        buildScene(w, root);
        ASSERT_EQ(w.writeXmlFile(full.c_str()), 0);
    }
    world rootless;
    EXPECT_EQ(rootless.readXmlFile(full.c_str()), 1);
    EXPECT_EQ(rootless.objectList.count, 2);
}

// An object file (a cabinet icon) loads into an advanced object with its frame.
TEST(EntityTreeXml, ObjectFileLoadsWithItsFrame)
{
    TempDir dir;
    AdvancedObject src;
    src.setName("icon");
    addSampleBody(src, 0.6, 0.1);
    src.rotateThis(0.0, 0.0, 0.4);
    src.moveThis(1.5, 0.0, 0.0);
    TextureList textures;
    xmlDoc* doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlDocSetRootElement(doc, src.createXmlNode(textures));
    std::string file = dir.file("icon.xml");
    ASSERT_GT(xmlSaveFormatFile(file.c_str(), doc, 1), 0);
    xmlFreeDoc(doc);

    AdvancedObject loaded;
    EXPECT_EQ(loaded.loadFromFile(file.c_str(), textures), 0);
    expectSameObject(src, loaded, "icon");
    orbscene_test::expectSameFrame(src.coordSystem, loaded.coordSystem, "icon");
}

// An object file is parsed once while it stays as it was: every later object loaded from it is the
// same as the first; a file written anew in its place is read again, one replaced by a folder or
// removed is not read from what was kept.
TEST(EntityTreeXml, ObjectFileLoadedAgainGivesTheSameObjectUntilItChanges)
{
    TempDir dir;
    TextureList textures;
    auto write = [&](double width, const std::string& file) {
        AdvancedObject src;
        src.setName("icon");
        addSampleBody(src, width, 0.1);
        xmlDoc* doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
        xmlDocSetRootElement(doc, src.createXmlNode(textures));
        EXPECT_GT(xmlSaveFormatFile(file.c_str(), doc, 1), 0);
        xmlFreeDoc(doc);
    };
    const std::string file = dir.file("icon.xml");
    write(0.6, file);
    AdvancedObject first;
    ASSERT_EQ(first.loadFromFile(file.c_str(), textures), 0);
    for (int i = 0; i < 3; ++i) {
        AdvancedObject again;
        EXPECT_EQ(again.loadFromFile(file.c_str(), textures), 0);
        expectSameObject(first, again, "the same file again");
    }

    // Another file written and renamed over the path: a new file, read anew.
    const std::string other = dir.file("other.xml");
    write(0.9, other);
    AdvancedObject wider;
    ASSERT_EQ(wider.loadFromFile(other.c_str(), textures), 0);
    ASSERT_EQ(std::rename(other.c_str(), file.c_str()), 0);
    AdvancedObject replaced;
    EXPECT_EQ(replaced.loadFromFile(file.c_str(), textures), 0);
    expectSameObject(wider, replaced, "the file replaced");

    std::remove(file.c_str());
    AdvancedObject gone;
    EXPECT_EQ(gone.loadFromFile(file.c_str(), textures), 1);
    std::filesystem::create_directory(file);
    EXPECT_EQ(gone.loadFromFile(file.c_str(), textures), 1);
    EXPECT_EQ(gone.count, 0);
}

// A missing icon file must leave the object empty and say so.
TEST(EntityTreeXml, MissingObjectFileGivesOneAndLeavesObjectEmpty)
{
    TempDir dir;
    TextureList textures;
    AdvancedObject o;
    EXPECT_EQ(o.loadFromFile(dir.file("absent.xml").c_str(), textures), 1);
    EXPECT_EQ(o.loadFromFile(nullptr, textures), 1);
    EXPECT_EQ(o.count, 0);
    EXPECT_EQ(o.name, "none");
}

// A decimal comma in the host's locale must neither reach the file nor break reading it.
TEST(EntityTreeXml, NumbersIgnoreTheLocale)
{
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    std::string previousC = std::setlocale(LC_ALL, nullptr);
    // A real decimal-comma C locale where the machine has one.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name) != nullptr)
            break;

    TempDir dir;
    world w;
    Entity root;
    buildScene(w, root);
    root.setDataDouble(5, 1234567.5);
    std::string file = dir.file("locale.xml");
    int written = w.writeXmlFile(file.c_str());
    world w2;
    Entity root2;
    w2.setRootEntity(&root2);
    int problems = w2.readXmlFile(file.c_str());

    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);

    ASSERT_EQ(written, 0);
    EXPECT_EQ(problems, 0);
    std::string text = readWhole(file);
    EXPECT_NE(text.find("double=\"1234567.5\""), std::string::npos);
    EXPECT_EQ(text.find("1.234.567"), std::string::npos);
    expectSameTree(root, root2);
}

// A save must replace the old file whole, leave no temporary file, and fail cleanly where it cannot write.
TEST(EntityTreeXml, SaveReplacesTheFileOrFailsCleanly)
{
    TempDir dir;
    world w;
    Entity root;
    buildScene(w, root);
    std::string file = dir.write("scene.xml", std::string(200000, 'x'));
    ASSERT_EQ(w.writeXmlFile(file.c_str()), 0);
    std::string text = readWhole(file);
    EXPECT_EQ(text.find('x' + std::string(10, 'x')), std::string::npos);
    EXPECT_EQ(text.rfind("</world>"), text.size() - std::string("</world>\n").size());
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1);

    EXPECT_EQ(w.writeXmlFile(dir.file("no/such/folder/scene.xml").c_str()), 1);
    EXPECT_EQ(w.writeXmlFile(""), 1);
    EXPECT_EQ(w.writeXmlFile(nullptr), 1);
    // A folder in the way is not replaced.
    std::filesystem::create_directory(dir.file("taken"));
    EXPECT_EQ(w.writeXmlFile(dir.file("taken").c_str()), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("taken")));
    entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 2);
}

// Names that XML cannot hold must not make the saved scene unreadable.
TEST(EntityTreeXml, UnwritableCharactersDoNotSpoilTheFile)
{
    TempDir dir;
    world w;
    Entity root;
    w.setRootEntity(&root);
    root.setName("bell\x07 and broken \xC3 utf-8");
    root.setDataString(0, "tab\tnew\nline");
    std::string file = dir.file("chars.xml");
    ASSERT_EQ(w.writeXmlFile(file.c_str()), 0);
    world w2;
    Entity root2;
    w2.setRootEntity(&root2);
    EXPECT_EQ(w2.readXmlFile(file.c_str()), 0);
    EXPECT_EQ(root2.name, "bell? and broken ? utf-8");
    std::string text;
    root2.getDataString(0, text);
    EXPECT_EQ(text, "tab\tnew\nline");
}

} // namespace
