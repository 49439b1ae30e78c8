/*
 * Supplies the files and scene data for tree tests and checks that two entity trees agree. The
 * comparison starts at an entity, goes through its objects, their bodies, vertices and faces, and
 * then recurses into the sub-entities. A location text grows on the way down, so a failure names
 * the place. The two arguments are not interchangeable: the second tree is also checked for its
 * own parent links, edges and shared vertices. Counts are asserted before the loops that index by
 * them, so a mismatch ends that function instead of reading past the shorter list.
 */
#pragma once

// Helpers for the entity-tree tests: a temporary folder, files in it, a sample scene and a
// deep comparison of two trees.

#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/object.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orbscene_test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orbscene-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs the mutable buffer of
        // the string. On failure path_ stays empty.
        if (char* made = ::mkdtemp(pattern.data()))
            path_ = made;
    }
    ~TempDir()
    {
        // The error_code overload reports a failed removal without throwing, which matters in a
        // destructor. An empty path means that no folder was made, and nothing is removed.
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    // Two copies would own one folder, and the first destroyed would delete it under the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // The stream closes on return, so the content is flushed before the caller uses the path.
    // Binary mode keeps the line ends as given.
    std::string write(const std::string& name, const std::string& content) const
    {
        std::string p = file(name);
        std::ofstream out(p, std::ios::binary);
        out << content;
        return p;
    }

private:
    std::filesystem::path path_;
};

// A file that can't be opened yields an empty string, the same as an empty file; a test that must
// tell them apart checks for existence itself.
inline std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A body with a quad (corners 0..3 of a square of side `size` at height z) and one triangle.
inline poly3d* addSampleBody(object& o, double size, double z)
{
    poly3d* body = o.createPoly3d();
    body->setName("body");
    body->setType(7);
    // With size 2 the corners run from (0.1, 0.2) to (2.1, 2.2). These fractions have no exact
    // binary form, so the exact comparisons below would show a loss of digits.
    vertex* a = body->createVertex(0.1, 0.2, z);
    vertex* b = body->createVertex(size + 0.1, 0.2, z);
    vertex* c = body->createVertex(size + 0.1, size + 0.2, z);
    vertex* d = body->createVertex(0.1, size + 0.2, z);
    a->setName("a");
    poly2d* quad = body->createPoly2d();
    quad->setName("quad");
    quad->setType(3);
    quad->attachVertex(a);
    quad->attachVertex(b);
    quad->attachVertex(c);
    quad->attachVertex(d);
    // 1/3 here and 1/7 below have no finite decimal form either, so they reveal numbers written as
    // text with too few digits.
    quad->setColor(0.1, 0.7, 1.0 / 3.0);
    quad->setColor(2, 0.25, 0.5, 0.75);
    quad->setTextureXY(1, 1.0 / 7.0, 0.5);
    poly2d* tri = body->createPoly2d();
    // The triangle reuses three of the quad's vertices, so the sample covers corners shared
    // between faces.
    tri->attachVertex(a);
    tri->attachVertex(c);
    tri->attachVertex(d);
    tri->transparent = true;
    tri->alpha = 0.3f;
    return body;
}

// Works for any type with an ID, a name and an arbDataList; the data must agree in order as well.
// A failed assertion leaves only this helper, and the caller goes on comparing.
inline void expectSameUnit(const auto& a, const auto& b, const std::string& where)
{
    EXPECT_EQ(a.ID, b.ID) << where;
    EXPECT_EQ(a.name, b.name) << where;
    ASSERT_EQ(a.arbDataList.size(), b.arbDataList.size()) << where;
    for (std::size_t i = 0; i < a.arbDataList.size(); ++i) {
        EXPECT_EQ(a.arbDataList[i].text, b.arbDataList[i].text) << where << " datum " << i;
        EXPECT_EQ(a.arbDataList[i].value, b.arbDataList[i].value) << where << " datum " << i;
    }
}

// Both ends of each axis are compared, not just the direction: an axis from (0,0,0) to (1,0,0)
// differs from one running from (5,0,0) to (6,0,0).
inline void expectSameFrame(CoordSystem& a, CoordSystem& b, const std::string& where)
{
    AdvancedVektor* aa[3] = {&a.xAxis, &a.yAxis, &a.zAxis};
    AdvancedVektor* bb[3] = {&b.xAxis, &b.yAxis, &b.zAxis};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(aa[i]->start->x, bb[i]->start->x) << where;
        EXPECT_EQ(aa[i]->start->y, bb[i]->start->y) << where;
        EXPECT_EQ(aa[i]->start->z, bb[i]->start->z) << where;
        EXPECT_EQ(aa[i]->end->x, bb[i]->end->x) << where;
        EXPECT_EQ(aa[i]->end->y, bb[i]->end->y) << where;
        EXPECT_EQ(aa[i]->end->z, bb[i]->end->z) << where;
    }
}

// Bodies, pool vertices and faces with exact numbers; only what the file format stores.
inline void expectSameObject(object& a, object& b, const std::string& where)
{
    expectSameUnit(a, b, where);
    EXPECT_EQ(a.type, b.type) << where;
    ASSERT_EQ(a.count, b.count) << where;
    for (int i = 0; i < a.count; ++i) {
        poly3d* pa = a.getUnitAt(i);
        poly3d* pb = b.getUnitAt(i);
        std::string w = where + "/body " + std::to_string(pa->ID);
        expectSameUnit(*pa, *pb, w);
        EXPECT_EQ(pa->type, pb->type) << w;
        ASSERT_EQ(pa->vertexPool.count, pb->vertexPool.count) << w;
        // The second body must have one edge fewer than it has pool vertices: 4 vertices give 3
        // edges, and an empty pool gives 0 and not -1.
        EXPECT_EQ(pb->edges.count, pb->vertexPool.count > 0 ? pb->vertexPool.count - 1 : 0) << w;
        for (int k = 0; k < pa->vertexPool.count; ++k) {
            vertex* va = pa->vertexPool.getUnitAt(k);
            vertex* vb = pb->vertexPool.getUnitAt(k);
            EXPECT_EQ(va->ID, vb->ID) << w;
            EXPECT_EQ(va->name, vb->name) << w;
            EXPECT_EQ(va->x, vb->x) << w;
            EXPECT_EQ(va->y, vb->y) << w;
            EXPECT_EQ(va->z, vb->z) << w;
            // The parent must be the body of the second tree, which a pointer left over from the
            // first would fail.
            EXPECT_EQ(vb->parent, pb) << w;
        }
        ASSERT_EQ(pa->count, pb->count) << w;
        for (int k = 0; k < pa->count; ++k) {
            poly2d* fa = pa->getUnitAt(k);
            poly2d* fb = pb->getUnitAt(k);
            std::string wf = w + "/face " + std::to_string(fa->ID);
            EXPECT_EQ(fa->ID, fb->ID) << wf;
            EXPECT_EQ(fa->name, fb->name) << wf;
            EXPECT_EQ(fa->type, fb->type) << wf;
            EXPECT_EQ(fa->transparent, fb->transparent) << wf;
            // Alpha is compared for transparent faces only; on opaque ones it may differ without a
            // failure.
            if (fa->transparent) {
                EXPECT_EQ(fa->alpha, fb->alpha) << wf;
            }
            EXPECT_FALSE(fb->textured) << wf;
            ASSERT_EQ(fa->count, fb->count) << wf;
            // Corner data runs parallel to the corners, and the loop below uses one index for
            // both.
            ASSERT_EQ(fb->cornerData.count, fb->count) << wf;
            for (int c = 0; c < fa->count; ++c) {
                EXPECT_EQ(fa->getUnitAt(c)->ID, fb->getUnitAt(c)->ID) << wf;
                // Compares pointers: the corner must be the very vertex in the second body's pool,
                // not a separate vertex with an equal ID.
                EXPECT_EQ(fb->getUnitAt(c), pb->vertexPool.getUnitByID(fa->getUnitAt(c)->ID)) << wf;
                vertex* ra = fa->cornerData.getUnitAt(c);
                vertex* rb = fb->cornerData.getUnitAt(c);
                EXPECT_EQ(ra->x, rb->x) << wf;
                EXPECT_EQ(ra->y, rb->y) << wf;
                EXPECT_EQ(ra->z, rb->z) << wf;
                EXPECT_EQ(ra->textureX, rb->textureX) << wf;
                EXPECT_EQ(ra->textureY, rb->textureY) << wf;
            }
        }
    }
}

// Children are matched by position, so the same children in another order fail. Labels take their
// IDs from the first tree, as in "root/entity 2/object 1/body 3/face 1".
inline void expectSameTree(Entity& a, Entity& b, const std::string& where = "root")
{
    expectSameUnit(a, b, where);
    EXPECT_EQ(a.type, b.type) << where;
    expectSameFrame(a.coordSystem, b.coordSystem, where);
    ASSERT_EQ(a.count, b.count) << where;
    for (int i = 0; i < a.count; ++i) {
        AdvancedObject* oa = a.getUnitAt(i);
        AdvancedObject* ob = b.getUnitAt(i);
        std::string w = where + "/object " + std::to_string(oa->ID);
        expectSameObject(*oa, *ob, w);
        expectSameFrame(oa->coordSystem, ob->coordSystem, w);
        EXPECT_EQ(ob->parent, &b) << w;
    }
    ASSERT_EQ(a.subEntities.count, b.subEntities.count) << where;
    for (int i = 0; i < a.subEntities.count; ++i) {
        Entity* sa = a.subEntities.getUnitAt(i);
        Entity* sb = b.subEntities.getUnitAt(i);
        EXPECT_EQ(sb->parent, &b);
        // The recursion ends at entities without sub-entities. A count mismatch inside one branch
        // ends only that branch, and its siblings are still compared.
        expectSameTree(*sa, *sb, where + "/entity " + std::to_string(sa->ID));
    }
}

} // namespace orbscene_test
