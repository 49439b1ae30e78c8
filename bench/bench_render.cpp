// Frames per second of a 10,000-face scene drawn by the engine's cameras through display lists,
// against the same triangles sent by a bare loop of glBegin/glEnd in the same run. Every frame
// clears the viewport, sets the same projection and state and is shown in the host window.
// A third frame sends each face's own GL calls (state, tessellated fill, outline) without lists,
// to tell the cost of the lists from the cost of what the faces draw. Prints the ratios at the end.

#include "RatioReporter.h"

#include <orbscene/AdvancedObject.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/Entity.h>
#include <orbscene/engine.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include <glcontext/HostWindow.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kEntities = 10;
constexpr int kObjectsPerEntity = 10;
constexpr int kGrid = 10; // kGrid x kGrid quads per object: 100 faces
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// One face as the bare loop sends it: colour, normal and two triangles.
struct Quad {
    float colour[3];
    float normal[3];
    float corners[4][3];
};

// The venue-like scene: 10 entities of 10 objects of 100 lit quads, in view of one perspective camera.
struct Scene {
    HostWindow window{kWidth, kHeight};
    engine eng;
    Entity root;
    world scene;
    visual* camera = nullptr;
    std::vector<Quad> quads;
    bool ok = false;

    Scene()
    {
        if (eng.initWGL(&window, 32) != 0)
            return;
        scene.setRootEntity(&root);
        for (int e = 0; e < kEntities; ++e) {
            Entity* sub = root.createSub();
            for (int o = 0; o < kObjectsPerEntity; ++o) {
                AdvancedObject* obj = sub->createObject();
                poly3d* body = obj->createPoly3d();
                const double x0 = (o - kObjectsPerEntity / 2) * 1.1;
                const double y0 = (e - kEntities / 2) * 1.1;
                std::vector<vertex*> grid;
                for (int j = 0; j <= kGrid; ++j)
                    for (int i = 0; i <= kGrid; ++i)
                        grid.push_back(body->createVertex(x0 + i * 0.1, y0 + j * 0.1, 0.05 * ((i + j) % 3)));
                for (int j = 0; j < kGrid; ++j)
                    for (int i = 0; i < kGrid; ++i) {
                        poly2d* f = body->createPoly2d();
                        const int at = j * (kGrid + 1) + i;
                        for (int k : {at, at + 1, at + kGrid + 2, at + kGrid + 1})
                            f->attachVertex(grid[static_cast<std::size_t>(k)]);
                        f->setColor(i / 9.0, j / 9.0, 0.5);
                        f->polygonMode = 2;
                    }
                body->CalculateGradients();
                for (poly2d* f : body->units)
                    quads.push_back(quadOf(*f));
            }
        }
        scene.storeTree();
        DisplayIO* d = eng.displayIOList.createDisplayIO();
        d->InitDisplay(0, 0, kWidth, kHeight, 45, 10000);
        d->setBorders(1, 1, 1, 1);
        camera = eng.visualList.createVisual();
        camera->setup(&scene);
        camera->setDisplay(d);
        camera->vReset();
        camera->ParallelMoveZ(14);
        ok = quads.size() == static_cast<std::size_t>(kEntities * kObjectsPerEntity * kGrid * kGrid);
    }

    ~Scene() { eng.killWGL(); }

    static Quad quadOf(poly2d& f)
    {
        Quad q{};
        for (int c = 0; c < 3; ++c)
            q.colour[c] = static_cast<float>(f.color[c]);
        q.normal[0] = static_cast<float>(f.gradient.end->x - f.gradient.start->x);
        q.normal[1] = static_cast<float>(f.gradient.end->y - f.gradient.start->y);
        q.normal[2] = static_cast<float>(f.gradient.end->z - f.gradient.start->z);
        for (int k = 0; k < 4; ++k) {
            vertex* v = f.getUnitAt(k);
            q.corners[k][0] = static_cast<float>(v->x);
            q.corners[k][1] = static_cast<float>(v->y);
            q.corners[k][2] = static_cast<float>(v->z);
        }
        return q;
    }
};

Scene& sceneOf()
{
    static Scene s;
    return s;
}

// Times one frame per iteration: the viewport's set-up, `body` drawing the scene, the swap.
template <typename Body>
void timeFrames(benchmark::State& state, Body body)
{
    Scene& s = sceneOf();
    if (!s.ok) {
        state.SkipWithError("no window context");
        return;
    }
    for (auto _ : state) {
        s.camera->display->draw2d();
        s.camera->display->draw3d();
        body(s);
        s.eng.gSwapBuffers();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["faces"] = static_cast<double>(s.quads.size());
}

// The camera's view, set by hand for the frames drawn without the engine.
void lookAsTheCamera()
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 15, 0, 0, 14, 0, -1, 0);
}

void BM_DisplayListFrame(benchmark::State& state)
{
    timeFrames(state, [](Scene& s) { s.camera->RenderFrame(); });
}
BENCHMARK(BM_DisplayListFrame)->Unit(benchmark::kMillisecond);

void BM_ImmediateFrame(benchmark::State& state)
{
    timeFrames(state, [](Scene& s) {
        lookAsTheCamera();
        glDisable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        for (const Quad& q : s.quads) {
            glBegin(GL_TRIANGLES);
            glColor3fv(q.colour);
            glNormal3fv(q.normal);
            for (int k : {0, 1, 2, 0, 2, 3})
                glVertex3fv(q.corners[k]);
            glEnd();
        }
    });
}
BENCHMARK(BM_ImmediateFrame)->Unit(benchmark::kMillisecond);

void BM_FaceCallsWithoutListsFrame(benchmark::State& state)
{
    timeFrames(state, [](Scene& s) {
        lookAsTheCamera();
        for (AdvancedObject* o : s.scene.flatObjects().units)
            for (poly3d* body : o->units)
                for (poly2d* f : body->units)
                    f->generate(s.scene.textureList);
    });
}
BENCHMARK(BM_FaceCallsWithoutListsFrame)->Unit(benchmark::kMillisecond);

// Frame rates and ratios after the table; times are in the benchmarks' unit, milliseconds per frame.
void printSummary(const RatioReporter& reporter)
{
    auto lists = reporter.time("BM_DisplayListFrame");
    auto bare = reporter.time("BM_ImmediateFrame");
    auto calls = reporter.time("BM_FaceCallsWithoutListsFrame");
    if (!lists)
        return;
    std::printf("\n%d faces, %d x %d window: display lists %.1f fps\n", kEntities * kObjectsPerEntity * kGrid * kGrid,
                kWidth, kHeight, 1000.0 / *lists);
    if (bare)
        std::printf("  bare glBegin/glEnd loop of the same triangles: %.1f fps; display lists %.2f times as fast\n",
                    1000.0 / *bare, *bare / *lists);
    if (calls)
        std::printf("  the faces' own calls without lists: %.1f fps; display lists %.2f times as fast\n",
                    1000.0 / *calls, *calls / *lists);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    sceneOf();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
