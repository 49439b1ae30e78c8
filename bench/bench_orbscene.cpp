// Loading and saving an entity tree of 10,000 faces through the scene root, against libxml2
// alone parsing and serialising the same file in the same run. Prints the two ratios at the end.

#include "BenchFolder.h"
#include "RatioReporter.h"

#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/world.h>

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <malloc.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kEntities = 10;
constexpr int kObjectsPerEntity = 10;
constexpr int kGrid = 10; // kGrid x kGrid quads per object: 100 faces

// 10 entities x 10 objects x 100 faces, with coordinates that need all their digits.
void buildTree(Entity& root)
{
    root.setName("venue");
    for (int e = 0; e < kEntities; ++e) {
        Entity* sub = root.createSub();
        sub->setName("group");
        sub->setDataDouble(0, e / 3.0);
        for (int o = 0; o < kObjectsPerEntity; ++o) {
            AdvancedObject* obj = sub->createObject();
            obj->setName("cabinet");
            poly3d* body = obj->createPoly3d();
            std::vector<vertex*> grid;
            for (int j = 0; j <= kGrid; ++j)
                for (int i = 0; i <= kGrid; ++i)
                    grid.push_back(body->createVertex(e + i / 7.0, o + j / 7.0, 0.1 * e + 0.01 * o));
            for (int j = 0; j < kGrid; ++j)
                for (int i = 0; i < kGrid; ++i) {
                    poly2d* f = body->createPoly2d();
                    const int at = j * (kGrid + 1) + i;
                    for (int k : {at, at + 1, at + kGrid + 2, at + kGrid + 1})
                        f->attachVertex(grid[static_cast<std::size_t>(k)]);
                    f->setColor(i / 9.0, j / 9.0, 0.5);
                    f->setTextureXY(2, 1.0 / 3.0, 2.0 / 3.0);
                }
            obj->rotateThis(0.1, 0.2, 0.3);
        }
    }
}

struct Files {
    BenchFolder dir{"bench_orbscene"};
    std::string scene;
    std::string scratch;

    Files()
    {
        scene = (dir / "scene.xml").string();
        scratch = (dir / "scratch.xml").string();
        world w;
        Entity root;
        buildTree(root);
        w.setRootEntity(&root);
        if (w.writeXmlFile(scene.c_str()) != 0)
            std::abort();
    }
};

Files& files()
{
    static Files f;
    return f;
}

const int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS;

void BM_WorldReadXmlFile(benchmark::State& state)
{
    const std::string& file = files().scene;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<world>();
        auto root = std::make_unique<Entity>();
        w->setRootEntity(root.get());
        state.ResumeTiming();
        int problems = w->readXmlFile(file.c_str());
        benchmark::DoNotOptimize(problems);
        state.PauseTiming();
        if (problems != 0)
            state.SkipWithError("the scene did not load cleanly");
        w.reset();
        root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorldReadXmlFile)->Unit(benchmark::kMillisecond);

// Read the way the scene root reads (a descriptor, the same options), so that only the tree differs.
void BM_LibxmlReadFile(benchmark::State& state)
{
    const std::string& file = files().scene;
    for (auto _ : state) {
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        xmlDoc* doc = xmlReadFd(fd, nullptr, nullptr, kParseOptions);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
        ::close(fd);
    }
}
BENCHMARK(BM_LibxmlReadFile)->Unit(benchmark::kMillisecond);

void BM_WorldWriteXmlFile(benchmark::State& state)
{
    world w;
    Entity root;
    w.setRootEntity(&root);
    if (w.readXmlFile(files().scene.c_str()) != 0) {
        state.SkipWithError("the scene did not load cleanly");
        return;
    }
    const std::string& out = files().scratch;
    for (auto _ : state) {
        int r = w.writeXmlFile(out.c_str());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_WorldWriteXmlFile)->Unit(benchmark::kMillisecond);

void BM_LibxmlSaveFormatFile(benchmark::State& state)
{
    xmlDoc* doc = xmlReadFile(files().scene.c_str(), nullptr, kParseOptions);
    const std::string& out = files().scratch;
    for (auto _ : state) {
        int r = xmlSaveFormatFile(out.c_str(), doc, 1);
        benchmark::DoNotOptimize(r);
    }
    xmlFreeDoc(doc);
}
BENCHMARK(BM_LibxmlSaveFormatFile)->Unit(benchmark::kMillisecond);


} // namespace

int main(int argc, char** argv)
{
    // Both sides make and free millions of small blocks. Without fast bins a later large allocation
    // does not sweep the blocks an earlier benchmark left behind, and freed memory stays in the heap
    // instead of being returned and faulted in again: each side pays for its own work only.
    mallopt(M_MXFAST, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    files();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nEntity tree of %d faces:\n", kEntities * kObjectsPerEntity * kGrid * kGrid);
    reporter.printRatio("load", "world", "BM_WorldReadXmlFile", "libxml2 alone", "BM_LibxmlReadFile");
    reporter.printRatio("save", "world", "BM_WorldWriteXmlFile", "libxml2 alone", "BM_LibxmlSaveFormatFile");
    benchmark::Shutdown();
    return 0;
}
