// Opening and saving a project of 200 audience areas (half of them polygons of 20 corners), each
// with an SPL result texture of 256 x 256 pixels, against libxml2 alone parsing and serialising
// the same file in the same run (parsing from the file, and as the loader does: the bytes read
// whole, the limits lifted). Prints the ratios, and the peak memory while opening beside the
// file's size: the most heap bytes alive at once (C++ allocations and libxml2's, counted by
// the program itself) above what was alive before.
// Then opening a project of 200 flown arrays of 12 cabinets over one 60 x 40 m floor, once with
// every array in automatic design and once with hand-set angles in manual design, each against
// libxml2 reading the same file with its limits lifted (as `xmllint --huge --noout` does).
// `--save-projects DIR` also writes the two array projects into DIR, for measuring the host.

#include "BenchFolder.h"
#include "BenchVenue.h"
#include "RatioReporter.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/CAAPoint.h>
#include <modelcore/ComplexAudArea.h>
#include <modelcore/FamilyCabinet.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/world.h>

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <new>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kAreas = 200;
constexpr int kCorners = 20;
constexpr int kTextureSide = 256;

const int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS;

// A texture whose bytes use the whole signed range, as colour maps do.
Texture* makeTexture(int seed)
{
    Texture* t = orbscene->sceneRoot->textureList.createTexture();
    t->setTextureDataParms(kTextureSide, kTextureSide);
    for (int i = 0; i < kTextureSide * kTextureSide * 4; ++i)
        t->data[static_cast<std::size_t>(i)] = static_cast<char>((i * 31 + seed * 7) & 0xFF);
    return t;
}

void buildProject()
{
    AudAreas& areas = *venue->audAreas;
    areas.clearAll();
    std::vector<point2d> corners{{0.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}, {1.0, 0.0}};
    std::string label = "1 kHz";
    for (int a = 0; a < kAreas; ++a) {
        if (a % 2 == 0) {
            areas.addSimple(a * 3.0 + 1.0 / 3.0, a * 0.1, 20.0 + a / 7.0, 2.5);
        } else {
            areas.addComplex();
            auto* poly = dynamic_cast<ComplexAudArea*>(areas.selected);
            while (poly->pointsSize() < kCorners)
                poly->addPoint();
            for (int k = 0; k < kCorners; ++k) {
                const double phi = 2.0 * M_PI * k / kCorners;
                CAAPoint* p = poly->pointAt(k);
                p->setX(a * 3.0 + 10.0 * std::cos(phi));
                p->setY(10.0 * std::sin(phi) + 1.0 / 7.0);
                p->setZ(0.05 * k);
            }
        }
        areas.at(a)->setCurrentSPL(0, makeTexture(a), corners, label, 4, 0);
    }
}

struct Files {
    BenchFolder dir{"bench_project"};
    std::string project;
    std::string scratch;
    std::uintmax_t projectBytes = 0;

    Files()
    {
        project = (dir / "project.prj").string();
        scratch = (dir / "scratch.prj").string();
        buildProject();
        venue->saveProjectToFile(project);
        projectBytes = std::filesystem::file_size(project);
    }
};

Files* files = nullptr;

constexpr int kArrays = 200;
constexpr int kArrayCabinets = 12;

// 200 Q4NC arrays of 12 cabinets in rows over one floor rising 2 m. In manual design each array has
// its own tilt and angles that open and close again down the array, which no automatic design gives.
void buildArrayProject(bool manual)
{
    venue->newProject(false);
    AudAreas& areas = *venue->audAreas;
    areas.clearAll();
    areas.addSimple(5.0, 0.0, 60.0, 2.0);
    areas.selected->setY(-20.0);
    areas.selected->setWidth(40.0);
    for (int a = 0; a < kArrays; ++a) {
        auto* array = dynamic_cast<FlownSpeakerArray*>(venue->speakers->add("Q4NCSpeakerArray"));
        if (array == nullptr || array->cabinetsSize() != kArrayCabinets) {
            std::fprintf(stderr, "bench_project: no Q4NC array of %d cabinets\n", kArrayCabinets);
            std::exit(1);
        }
        array->setManualDesign(manual);
        array->setX(-10.0 + (a % 20) * 1.5);
        array->setY(-19.0 + (a / 20) * 4.0);
        array->setZ(10.0 + (a % 7) * 0.5);
        array->setCovStart(3.0 + (a % 5));
        array->setCovStop(40.0 + (a % 11) * 2.0);
        if (!manual)
            continue;
        std::vector<int> indexes;
        for (int i = 0; i < kArrayCabinets; ++i) {
            const int rows = dynamic_cast<FamilyCabinet*>(array->cabinetAt(i))->currentTable().length;
            indexes.push_back(i == 0 ? 0 : (a + 3 * i + (i % 3) * 5) % rows);
        }
        array->setAllSplayAng(indexes);
        array->setTilt(-7.5 + (a % 13) * 1.25);
    }
}

struct ArrayFiles {
    BenchFolder dir{"bench_project-arrays"};
    std::string automatic;
    std::string manual;

    ArrayFiles()
    {
        automatic = (dir / "arrays-automatic.prj").string();
        manual = (dir / "arrays-manual.prj").string();
        buildArrayProject(false);
        venue->saveProjectToFile(automatic);
        buildArrayProject(true);
        venue->saveProjectToFile(manual);
        venue->newProject(true);
    }
};

ArrayFiles* arrayFiles = nullptr;

// Heap bytes alive now and at most since the last reset; every block carries its size in front.
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};
constexpr std::size_t kHeader = 16;

void* countedAlloc(std::size_t n)
{
    auto* p = static_cast<unsigned char*>(std::malloc(n + kHeader));
    if (p == nullptr)
        return nullptr;
    std::memcpy(p, &n, sizeof n);
    const long long now = liveBytes += static_cast<long long>(n);
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return p + kHeader;
}

void countedFree(void* q)
{
    if (q == nullptr)
        return;
    auto* p = static_cast<unsigned char*>(q) - kHeader;
    std::size_t n = 0;
    std::memcpy(&n, p, sizeof n);
    liveBytes -= static_cast<long long>(n);
    std::free(p);
}

void* countedRealloc(void* q, std::size_t n)
{
    if (q == nullptr)
        return countedAlloc(n);
    void* fresh = countedAlloc(n);
    if (fresh == nullptr)
        return nullptr;
    std::size_t old = 0;
    std::memcpy(&old, static_cast<unsigned char*>(q) - kHeader, sizeof old);
    std::memcpy(fresh, q, old < n ? old : n);
    countedFree(q);
    return fresh;
}

char* countedStrdup(const char* s)
{
    const std::size_t n = std::strlen(s) + 1;
    auto* d = static_cast<char*>(countedAlloc(n));
    if (d != nullptr)
        std::memcpy(d, s, n);
    return d;
}

// The most bytes alive at once during work, above those alive when it started.
template <class F>
double peakMiBDuring(F work)
{
    const long long before = liveBytes.load();
    peakBytes = before;
    work();
    return static_cast<double>(peakBytes.load() - before) / 1048576.0;
}

void BM_VenueOpen(benchmark::State& state)
{
    for (auto _ : state)
        venue->loadProjectFormFile(files->project);
}
BENCHMARK(BM_VenueOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LibxmlRead(benchmark::State& state)
{
    for (auto _ : state) {
        xmlDoc* doc = xmlReadFile(files->project.c_str(), nullptr, kParseOptions);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_LibxmlRead)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same as the loader parses a project: the file's bytes read whole, then parsed from memory
// with libxml2's limits on input held at once lifted.
void BM_LibxmlReadBytes(benchmark::State& state)
{
    for (auto _ : state) {
        std::ifstream in(files->project, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        xmlDoc* doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), files->project.c_str(), nullptr,
                                    kParseOptions | XML_PARSE_HUGE);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_LibxmlReadBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VenueSave(benchmark::State& state)
{
    venue->loadProjectFormFile(files->project);
    for (auto _ : state)
        venue->saveProjectToFile(files->scratch);
}
BENCHMARK(BM_VenueSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LibxmlSave(benchmark::State& state)
{
    xmlDoc* doc = xmlReadFile(files->project.c_str(), nullptr, kParseOptions);
    for (auto _ : state) {
        int r = xmlSaveFormatFile(files->scratch.c_str(), doc, 1);
        benchmark::DoNotOptimize(r);
    }
    xmlFreeDoc(doc);
}
BENCHMARK(BM_LibxmlSave)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same, and the file then brought to the disk as a save that replaces a project must.
void BM_LibxmlSaveSynced(benchmark::State& state)
{
    xmlDoc* doc = xmlReadFile(files->project.c_str(), nullptr, kParseOptions);
    for (auto _ : state) {
        int r = xmlSaveFormatFile(files->scratch.c_str(), doc, 1);
        const int fd = ::open(files->scratch.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            r += ::fsync(fd);
            ::close(fd);
        }
        benchmark::DoNotOptimize(r);
    }
    xmlFreeDoc(doc);
}
BENCHMARK(BM_LibxmlSaveSynced)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VenueOpenArraysAutomatic(benchmark::State& state)
{
    for (auto _ : state)
        venue->loadProjectFormFile(arrayFiles->automatic);
}
BENCHMARK(BM_VenueOpenArraysAutomatic)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VenueOpenArraysManual(benchmark::State& state)
{
    for (auto _ : state)
        venue->loadProjectFormFile(arrayFiles->manual);
}
BENCHMARK(BM_VenueOpenArraysManual)->Unit(benchmark::kMillisecond)->Iterations(3);

void libxmlReadHuge(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        xmlDoc* doc = xmlReadFile(path.c_str(), nullptr, kParseOptions | XML_PARSE_HUGE);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}

void BM_LibxmlReadArraysAutomatic(benchmark::State& state) { libxmlReadHuge(state, arrayFiles->automatic); }
BENCHMARK(BM_LibxmlReadArraysAutomatic)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LibxmlReadArraysManual(benchmark::State& state) { libxmlReadHuge(state, arrayFiles->manual); }
BENCHMARK(BM_LibxmlReadArraysManual)->Unit(benchmark::kMillisecond)->Iterations(10);

// Takes "--save-projects DIR" out of the arguments; empty when it is not given.
std::string takeSaveDir(int& argc, char** argv)
{
    std::string dir;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--save-projects" && i + 1 < argc)
            dir = argv[++i];
        else
            argv[out++] = argv[i];
    }
    argc = out;
    return dir;
}

} // namespace

void* operator new(std::size_t n)
{
    if (void* p = countedAlloc(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { countedFree(p); }
void operator delete[](void* p) noexcept { countedFree(p); }
void operator delete(void* p, std::size_t) noexcept { countedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { countedFree(p); }

int main(int argc, char** argv)
{
    // Before libxml2 allocates anything, so that every block it frees is one it got from here.
    xmlMemSetup(countedFree, countedAlloc, countedRealloc, countedStrdup);
    const std::string saveDir = takeSaveDir(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchVenue system("bench_project", BenchSetup::NewProject);
    Files f;
    files = &f;
    ArrayFiles arrays;
    arrayFiles = &arrays;
    if (!saveDir.empty()) {
        std::filesystem::copy_file(arrays.automatic, std::filesystem::path(saveDir) / "arrays-automatic.prj",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(arrays.manual, std::filesystem::path(saveDir) / "arrays-manual.prj",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Peaks first, each from a venue that holds the project already (the state in which a user opens
    // it again): the old project is freed while the new one is read.
    venue->loadProjectFormFile(files->project);
    const double venuePeak = peakMiBDuring([] { venue->loadProjectFormFile(files->project); });
    const double libxmlPeak = peakMiBDuring([] {
        xmlDoc* doc = xmlReadFile(files->project.c_str(), nullptr, kParseOptions);
        xmlFreeDoc(doc);
    });

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nProject of %d audience areas (%d polygons of %d corners), one %dx%d SPL texture each:\n", kAreas,
                kAreas / 2, kCorners, kTextureSide, kTextureSide);
    reporter.printRatio("open", "venue", "BM_VenueOpen", "libxml2 alone", "BM_LibxmlRead");
    reporter.printRatio("open", "venue", "BM_VenueOpen", "libxml2 alone from the bytes read whole, limits lifted",
                        "BM_LibxmlReadBytes");
    reporter.printRatio("save", "venue", "BM_VenueSave", "libxml2 alone", "BM_LibxmlSave");
    reporter.printRatio("save", "venue", "BM_VenueSave", "libxml2 alone and fsync", "BM_LibxmlSaveSynced");
    std::printf("file size %.1f MiB; peak memory while opening: venue %.1f MiB, libxml2 alone %.1f MiB\n",
                files->projectBytes / 1048576.0, venuePeak, libxmlPeak);
    std::printf("\nProject of %d Q4NC flown arrays of %d cabinets over one floor:\n", kArrays, kArrayCabinets);
    reporter.printRatio("open, automatic design", "venue", "BM_VenueOpenArraysAutomatic",
                        "libxml2 alone, limits lifted", "BM_LibxmlReadArraysAutomatic");
    reporter.printRatio("open, manual design", "venue", "BM_VenueOpenArraysManual", "libxml2 alone, limits lifted",
                        "BM_LibxmlReadArraysManual");
    benchmark::Shutdown();
    files = nullptr;
    arrayFiles = nullptr;
    return 0;
}
