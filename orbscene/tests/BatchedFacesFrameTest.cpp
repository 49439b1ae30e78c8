// Neighbouring faces compiled as one batch must draw the frame that each face drawing itself draws,
// to the byte, whatever the scene: lit and unlit, culled and not, drawn as lines, transparent,
// textured, highlighted, folded so that faces hide each other's edges, overlapping in one plane.

#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/Texture.h>
#include <orbscene/world.h>

#include "support/EngineScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using orbscene_test::WindowEngine;

struct SceneCase {
    const char* name;
    std::function<void(Entity& root, world& scene)> build;
    // The camera's distance, and its turn about its x and y axes.
    double distance;
    double turnX;
    double turnY;
};

// A folded grid of quads as the benchmark draws: n x n faces over a zigzag surface.
void foldedGrid(AdvancedObject& o, int n, double x0, double y0, double fold, int mode, bool lit)
{
    poly3d* body = o.createPoly3d();
    std::vector<vertex*> grid;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            grid.push_back(body->createVertex(x0 + i * 0.1, y0 + j * 0.1, fold * ((i + j) % 3)));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            poly2d* f = body->createPoly2d();
            const int at = j * (n + 1) + i;
            for (int k : {at, at + 1, at + n + 2, at + n + 1})
                f->attachVertex(grid[static_cast<std::size_t>(k)]);
            f->setColor(i / double(n), j / double(n), 0.5);
            f->polygonMode = mode;
            f->setLighting(lit);
        }
    body->CalculateGradients();
}

// A box of six faces, each corner its own colour.
void box(AdvancedObject& o, double side)
{
    poly3d* body = o.createPoly3d();
    vertex* v[8];
    for (int k = 0; k < 8; ++k)
        v[k] = body->createVertex(k & 1 ? side : 0.0, k & 2 ? side : 0.0, k & 4 ? side : 0.0);
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : faces) {
        poly2d* f = body->createPoly2d();
        for (int k : q)
            f->attachVertex(v[k]);
        for (int c = 0; c < 4; ++c)
            f->setColor(c, (q[c] & 1) ? 1.0 : 0.2, (q[c] & 2) ? 1.0 : 0.3, (q[c] & 4) ? 1.0 : 0.1);
    }
    body->CalculateGradients();
}

// Faces of every kind in one body, one after the other, so that batches start and end between them.
void mixedKinds(AdvancedObject& o, TextureList& textures)
{
    Texture* t = textures.createTexture();
    t->setTextureDataParms(4, 4);
    for (int i = 0; i < 64; ++i)
        t->data[static_cast<std::size_t>(i)] = static_cast<char>(i * 37);
    poly3d* body = o.createPoly3d();
    for (int k = 0; k < 24; ++k) {
        const double x = (k % 6) * 0.6 - 1.5, y = (k / 6) * 0.6 - 1.2, z = 0.05 * (k % 4);
        vertex* c[4] = {body->createVertex(x, y, z), body->createVertex(x + 0.7, y, z + 0.1),
                        body->createVertex(x + 0.7, y + 0.7, z), body->createVertex(x, y + 0.7, z - 0.1)};
        poly2d* f = body->createPoly2d();
        for (vertex* v : c)
            f->attachVertex(v);
        f->setColor(0.1 * (k % 10), 0.5, 1.0 - 0.04 * k);
        f->polygonMode = k % 3;
        f->setLighting(k % 4 != 1);
        f->setCulling(k % 5 != 2);
        if (k % 7 == 3) {
            f->transparent = true;
            f->alpha = 0.5f;
        }
        if (k % 6 == 4) {
            f->textured = true;
            f->textureId = t->ID;
        }
        if (k % 11 == 5)
            f->setHighlight(true);
        f->upwardNormal = k % 2 == 0;
    }
    // A line and a face with a corner that is not a number.
    poly2d* line = body->createPoly2d();
    line->attachVertex(body->createVertex(-2.0, -2.0, 0.3));
    line->attachVertex(body->createVertex(2.0, 2.0, 0.3));
    poly2d* broken = body->createPoly2d();
    broken->attachVertex(body->createVertex(0.0, 0.0, 0.2));
    broken->attachVertex(body->createVertex(1.0, 0.0, 0.2));
    broken->attachVertex(body->createVertex(std::numeric_limits<double>::quiet_NaN(), 1.0, 0.2));
    body->CalculateGradients();
    t->generate();
}

// Two faces in one plane, the second over the first, and a concave face.
void overlapping(AdvancedObject& o)
{
    poly3d* body = o.createPoly3d();
    for (int k = 0; k < 2; ++k) {
        poly2d* f = body->createPoly2d();
        const double s = k == 0 ? 1.0 : 0.6;
        for (auto [x, y] : {std::pair{-s, -s}, std::pair{s, -s}, std::pair{s, s}, std::pair{-s, s}})
            f->attachVertex(body->createVertex(x, y, 0.0));
        f->setColor(k, 1 - k, 0.5);
        f->polygonMode = 2;
    }
    poly2d* concave = body->createPoly2d();
    for (auto [x, y] : {std::pair{-1.5, 1.2}, std::pair{1.5, 1.2}, std::pair{1.5, 1.8}, std::pair{0.0, 1.4},
                        std::pair{-1.5, 1.8}})
        concave->attachVertex(body->createVertex(x, y, 0.1));
    concave->setColor(0.9, 0.9, 0.1);
    body->CalculateGradients();
}

class BatchedFaces : public ::testing::TestWithParam<SceneCase> {};

// Drawn with each face compiled by itself, then with neighbouring faces batched: the same bytes.
TEST_P(BatchedFaces, DrawTheSameFrame)
{
    const SceneCase& c = GetParam();
    WindowEngine we(320, 240);
    ASSERT_TRUE(we.ok());
    world scene;
    Entity root;
    scene.setRootEntity(&root);
    c.build(root, scene);
    scene.storeTree();
    DisplayIO* d = orbscene_test::viewport(we.eng, 0, 0, 320, 240, 0);
    visual* v = orbscene_test::camera(we.eng, scene, d, c.distance);
    v->RotateAroundX(c.turnX);
    v->RotateAroundY(c.turnY);
    auto frame = [&](bool batched) {
        object::batchFaces = batched;
        v->recreateDiplayLists();
        orbscene_test::drawView(*v);
        we.eng.gSwapBuffers();
        return we.window.shownFrame();
    };
    const std::vector<std::uint8_t> each = frame(false);
    const std::vector<std::uint8_t> batched = frame(true);
    object::batchFaces = true;
    ASSERT_EQ(each.size(), batched.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < each.size(); ++i)
        differing += each[i] != batched[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << c.name;
    // Something was drawn at all.
    std::size_t background = 0;
    for (std::size_t i = 0; i + 3 < each.size(); i += 4)
        background += each[i] == each[0] && each[i + 1] == each[1] && each[i + 2] == each[2] ? 1 : 0;
    EXPECT_LT(background, each.size() / 4) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BatchedFaces,
    ::testing::Values(
        SceneCase{"BenchmarkGrid",
                  [](Entity& root, world&) {
                      for (int e = 0; e < 4; ++e) {
                          Entity* sub = root.createSub();
                          for (int o = 0; o < 4; ++o)
                              foldedGrid(*sub->createObject(), 10, (o - 2) * 1.1, (e - 2) * 1.1, 0.05, 2, true);
                      }
                  },
                  6.0, 0.0, 0.0},
        SceneCase{"SteepFoldsSeenAslant",
                  [](Entity& root, world&) {
                      foldedGrid(*root.createObject(), 12, -0.6, -0.6, 0.3, 2, true);
                      foldedGrid(*root.createObject(), 12, -0.6, 0.7, 0.2, 0, false);
                  },
                  3.0, 0.6, 0.4},
        SceneCase{"CulledBoxesAllRound",
                  [](Entity& root, world&) {
                      for (int k = 0; k < 6; ++k) {
                          AdvancedObject* o = root.createObject();
                          box(*o, 0.5);
                          o->moveto(k * 0.7 - 2.0, (k % 2) * 0.6 - 0.3, 0.0);
                          o->rotateThis(0.3 * k, 0.2 * k, 0.1);
                      }
                  },
                  4.0, 0.5, -0.3},
        SceneCase{"EveryKindOfFace",
                  [](Entity& root, world& scene) { mixedKinds(*root.createObject(), scene.textureList); }, 4.0,
                  0.2, 0.1},
        SceneCase{"OverlappingAndConcave", [](Entity& root, world&) { overlapping(*root.createObject()); }, 4.0,
                  0.0, 0.0}),
    [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

} // namespace
