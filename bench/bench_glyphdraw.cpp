// The drawing library's two pictures against what they are made of, in one run:
// - the rigging parts sheet (23 panels of parts, rulers and grids) drawn through the shape tree and
//   its context (layout, matrices, mapping and rounding of every point) against the same canvas
//   calls replayed bare from their precomputed pixels;
// - a 1600 x 1200 venue frame as the venue view draws it (four camera views and the colour-scale
//   strip, each with its viewport passes, overlays and label visibility) over 200 audience areas,
//   against one RenderFrame of the same scene in one viewport of the whole window;
// - a 16-cabinet Q4NC array's patch diagram (three racks, 24 amplifier glyphs with their texts, arrows
//   and labels) drawn by its view against the 24 glyph copies alone at the same places, and the same
//   array's 16-row single-patch table drawn by its view against its lines and texts replayed bare.
// - the side view of the largest flown array the model allows (bound and drawn, as the rigging window
//   does for every picture) against the same polygons, lines and texts replayed bare;
// - both rigging views of every group of examples/all-groups.prj against its side views
//   alone.
// Prints the ratios at the end.

#include "BenchVenue.h"
#include "RatioReporter.h"

#include "commands/RiggingPartsSheet.h"
#include "commands/RiggingViewSet.h"

#include <glyphdraw/AmplifierGlyphs.h>
#include <glyphdraw/PatchConnViewFactory.h>
#include <glyphdraw/RiggingViewFactory.h>
#include <glyphdraw/ShapeBaseContext.h>
#include <glyphdraw/VenueMainView.h>
#include <glyphdraw/VenueSubView.h>

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/ArrayPatchConf.h>
#include <modelcore/PatchConf.h>
#include <modelcore/Q4NCSpeakerArray.h>

#include <canvas/Graphics.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/engine.h>
#include <prefstore/Locations.h>
#include <prefstore/Settings.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The parts sheet ------------------------------------------------------------------------------

struct Sheet {
    RiggingPartsSheet sheet{96};
    ShapeBase::Context context;
    // What drawing the sheet sends to the canvas, pixels and colours included.
    std::vector<CanvasOp> calls;

    Sheet()
    {
        context.init();
        context.bitmap->Canvas->StartRecording();
        sheet.draw(context);
        calls = context.bitmap->Canvas->StopRecording();
    }
};

Sheet& sheet()
{
    static Sheet s;
    return s;
}

// The recorded calls again, each with its colours and pen, straight onto the canvas.
void replay(TCanvas& c, const std::vector<CanvasOp>& calls)
{
    for (const CanvasOp& op : calls) {
        c.Pen->Color = op.penColor;
        c.Pen->Width = op.penWidth;
        c.Brush->Color = op.brushColor;
        c.Font->Color = op.fontColor;
        const std::vector<TPoint>& p = op.points;
        switch (op.kind) {
        case CanvasOp::MoveTo: c.MoveTo(p[0].X, p[0].Y); break;
        case CanvasOp::LineTo: c.LineTo(p[1].X, p[1].Y); break;
        case CanvasOp::Polygon: c.Polygon(p); break;
        case CanvasOp::Ellipse: c.Ellipse(p[0].X, p[0].Y, p[1].X, p[1].Y); break;
        case CanvasOp::Rectangle: c.Rectangle(p[0].X, p[0].Y, p[1].X, p[1].Y); break;
        case CanvasOp::TextOut: c.TextOut(p[0].X, p[0].Y, op.text); break;
        case CanvasOp::FillRect: c.FillRect(TRect(p[0].X, p[0].Y, p[1].X, p[1].Y)); break;
        case CanvasOp::Draw: c.Draw(p[0].X, p[0].Y, const_cast<TBitmap*>(op.bitmap)); break;
        case CanvasOp::TextRect: c.TextRect(TRect(p[0].X, p[0].Y, p[1].X, p[1].Y), p[2].X, p[2].Y, op.text); break;
        }
    }
}

std::vector<std::uint32_t> pixelsOf(TBitmap& b)
{
    std::vector<std::uint32_t> px;
    for (int y = 0; y < b.Height(); ++y) {
        const auto* row = static_cast<const std::uint32_t*>(b.ScanLine(y));
        for (int x = 0; x < b.Width(); ++x)
            px.push_back(row[x] & 0xFFFFFFu);
    }
    return px;
}

void BM_PartsSheetThroughTheTree(benchmark::State& state)
{
    Sheet& s = sheet();
    for (auto _ : state) {
        s.sheet.draw(s.context);
        benchmark::ClobberMemory();
    }
    state.counters["calls"] = static_cast<double>(s.calls.size());
}
BENCHMARK(BM_PartsSheetThroughTheTree)->Unit(benchmark::kMillisecond);

void BM_PartsSheetByBareCanvasCalls(benchmark::State& state)
{
    Sheet& s = sheet();
    for (auto _ : state) {
        replay(*s.context.bitmap->Canvas, s.calls);
        benchmark::ClobberMemory();
    }
    state.counters["calls"] = static_cast<double>(s.calls.size());
}
BENCHMARK(BM_PartsSheetByBareCanvasCalls)->Unit(benchmark::kMillisecond);

// The venue frame ------------------------------------------------------------------------------

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
constexpr int kAreas = 200;

struct VenueFrame : BenchVenue {
    VenueMainView main;
    visual* single = nullptr;

    VenueFrame() : BenchVenue("bench_glyphdraw", BenchSetup::Arrays, kWidth, kHeight)
    {
        // 20 rows of 10 floors of 5 x 4 m, each rising half a metre.
        AudAreas& areas = *venue->audAreas;
        areas.clearAll();
        for (int i = 0; i < kAreas; ++i) {
            areas.addSimple(5.0 + 6.0 * (i % 10), 0.0, 5.0, 0.5);
            areas.selected->setY(-50.0 + 5.0 * (i / 10));
            areas.selected->setWidth(4.0);
        }
        orbscene->systemStoreEntityTree();
        orbscene->renderEngine->borderGrey = 0.5f;
        VenueSubView** slots[5] = {&VenueMainView::isometricView, &VenueMainView::sideView, &VenueMainView::stageView,
                                   &VenueMainView::topView, &VenueMainView::colorScaleView};
        for (int type = 0; type < 5; ++type) {
            auto* v = new VenueSubView();
            orbscene->renderEngine->visualList.appendUnit(v);
            v->setup();
            v->init(type);
            *slots[type] = v;
        }
        VenueMainView::viewArrangement = VenueMainView::fourViews;
        VenueMainView::colorScaleShowing = true;
        main.resizeViews(kWidth, kHeight, 0, 0);

        // The same scene through one camera where the isometric view stands, in one viewport.
        DisplayIO* d = orbscene->renderEngine->displayIOList.createDisplayIO();
        d->InitDisplay(0, 0, kWidth, kHeight, 45, 10000);
        d->setBorders(1, 1, 1, 1);
        single = orbscene->renderEngine->visualList.createVisual();
        single->setup();
        single->setDisplay(d);
        single->loadOther(VenueMainView::isometricView);
    }
    ~VenueFrame()
    {
        VenueMainView::isometricView = VenueMainView::sideView = VenueMainView::stageView = VenueMainView::topView =
            VenueMainView::colorScaleView = nullptr;
    }
};

VenueFrame& frame()
{
    static VenueFrame f;
    return f;
}

void BM_VenueFrameOfFourViewsAndTheStrip(benchmark::State& state)
{
    VenueFrame& f = frame();
    for (auto _ : state) {
        for (int i = 0; i < f.main.size(); ++i) {
            VenueSubView* v = f.main.at(i);
            if (v != nullptr && v->visible) {
                v->resolution = 96;
                v->drawFrame();
            }
        }
        orbscene->systemSwapBuffers();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VenueFrameOfFourViewsAndTheStrip)->Unit(benchmark::kMillisecond);

void BM_OneRenderFrameInOneViewport(benchmark::State& state)
{
    VenueFrame& f = frame();
    for (auto _ : state) {
        f.single->display->draw2d();
        f.single->display->draw3d();
        f.single->RenderFrame();
        orbscene->systemSwapBuffers();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OneRenderFrameInOneViewport)->Unit(benchmark::kMillisecond);


// The project of the rigging views -------------------------------------------------------------

// examples/all-groups.prj opened in the venue frame's venue (after the frame's timings, before the
// patch views' arrays join it), with the settings store over the shipped data so that the cabinets
// load their icons, whose corners give each group its outline.
struct AllGroups {
    std::vector<SpeakerGroup*> groups;
    Settings* ownSettings = nullptr;

    AllGroups()
    {
        frame();
        if (settings == nullptr) {
            ownSettings = new Settings(true, std::filesystem::temp_directory_path() / "bench_glyphdraw-settings",
                                       prefstore::dataFolder().string());
            settings = ownSettings;
        }
        venue->loadProjectFormFile(std::string(PLENARO_EXAMPLES_DIR) + "/all-groups.prj");
        for (int i = 0; i < venue->speakers->size(); ++i)
            if (SpeakerGroup* g = venue->speakers->at(i); g != nullptr)
                groups.push_back(g);
    }
    ~AllGroups()
    {
        if (ownSettings != nullptr && settings == ownSettings)
            settings = nullptr;
        delete ownSettings;
    }
};

AllGroups& allGroups()
{
    static AllGroups g;
    return g;
}

// The patch views ------------------------------------------------------------------------------

constexpr int kPatchCabinets = 16;
// The table's 17 rows of the font's height, with room: the patch window's 410 x 210 would cut it.
constexpr int kTableWidth = 640;
constexpr int kTableHeight = 420;

bool isAmplifierGlyph(const TBitmap* b)
{
    for (int i = 0; amplifierGlyphs != nullptr && i < 6; ++i)
        if (amplifierGlyphs->member(i) == b)
            return true;
    return false;
}

// A 16-cabinet Q4NC array's configuration, as a user sets it up: paired for the diagram (8 groups
// over three racks), single patch for the table (16 rows); each drawn once by the host's views,
// recorded.
struct PatchViews {
    PatchConnViewFactory factory;
    std::unique_ptr<PatchConnViewBase> diagram;
    std::unique_ptr<PatchConnViewBase> table;
    // The diagram's amplifier-glyph copies, and the table's every call.
    std::vector<CanvasOp> glyphCopies;
    std::vector<CanvasOp> tableCalls;
    int tableRows = 0;

    static PatchConf* q4ncConfiguration(bool single)
    {
        auto* a = dynamic_cast<Q4NCSpeakerArray*>(venue->speakers->add("Q4NCSpeakerArray"));
        if (a == nullptr) {
            std::fprintf(stderr, "bench_glyphdraw: no Q4NC array\n");
            std::exit(1);
        }
        a->setCabinetsNo(kPatchCabinets);
        PatchConf* conf = a->ownPatchConf;
        conf->singlePatchMode = single;
        conf->crateAndConnectAmps();
        conf->makeDefaultCtrlConnection();
        return conf;
    }

    static std::unique_ptr<PatchConnViewBase> view(ObjFactoryTemplate<PatchConnViewBase*>& kind, PatchConf* conf,
                                                   int w, int h)
    {
        std::unique_ptr<PatchConnViewBase> v(kind.create(conf->getClassType()));
        v->setDEWidth(w);
        v->setDEHeight(h);
        v->setBOPatchConf(conf);
        return v;
    }

    PatchViews()
    {
        // The venue frame's system; the arrays join its venue only now, after the frame's timings,
        // and after the project of the rigging views replaced its content.
        frame();
        allGroups();
        PatchConf* paired = q4ncConfiguration(false);
        PatchConf* single = q4ncConfiguration(true);
        tableRows = single->getAmpsModsGrpsNo();
        diagram = view(factory.patchConnDiaView, paired, 575, 365);
        table = view(factory.patchConnTableView, single, kTableWidth, kTableHeight);

        diagram->deBitmap->Canvas->StartRecording();
        diagram->draw();
        for (const CanvasOp& op : diagram->deBitmap->Canvas->StopRecording())
            if (op.kind == CanvasOp::Draw && isAmplifierGlyph(op.bitmap))
                glyphCopies.push_back(op);
        table->deBitmap->Canvas->StartRecording();
        table->draw();
        tableCalls = table->deBitmap->Canvas->StopRecording();
    }
};

PatchViews& patchViews()
{
    static PatchViews v;
    return v;
}

void BM_PatchDiagramByItsView(benchmark::State& state)
{
    PatchViews& v = patchViews();
    for (auto _ : state) {
        v.diagram->dirty = true;
        v.diagram->draw();
        benchmark::ClobberMemory();
    }
    state.counters["glyphs"] = static_cast<double>(v.glyphCopies.size());
}
BENCHMARK(BM_PatchDiagramByItsView)->Unit(benchmark::kMicrosecond);

void BM_PatchDiagramGlyphCopiesAlone(benchmark::State& state)
{
    PatchViews& v = patchViews();
    TCanvas& c = *v.diagram->deBitmap->Canvas;
    for (auto _ : state) {
        for (const CanvasOp& op : v.glyphCopies)
            c.Draw(op.points[0].X, op.points[0].Y, const_cast<TBitmap*>(op.bitmap));
        benchmark::ClobberMemory();
    }
    state.counters["glyphs"] = static_cast<double>(v.glyphCopies.size());
}
BENCHMARK(BM_PatchDiagramGlyphCopiesAlone)->Unit(benchmark::kMicrosecond);

void BM_PatchTableByItsView(benchmark::State& state)
{
    PatchViews& v = patchViews();
    for (auto _ : state) {
        v.table->dirty = true;
        v.table->draw();
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = v.tableRows;
}
BENCHMARK(BM_PatchTableByItsView)->Unit(benchmark::kMicrosecond);

void BM_PatchTableByBareCanvasCalls(benchmark::State& state)
{
    PatchViews& v = patchViews();
    TCanvas& c = *v.table->deBitmap->Canvas;
    for (auto _ : state) {
        replay(c, v.tableCalls);
        benchmark::ClobberMemory();
    }
    state.counters["calls"] = static_cast<double>(v.tableCalls.size());
}
BENCHMARK(BM_PatchTableByBareCanvasCalls)->Unit(benchmark::kMicrosecond);


// The rigging views ----------------------------------------------------------------------------

constexpr int kRiggingWidth = 800;
constexpr int kRiggingHeight = 600;

// The host's rigging window part, and the groups of the project that have views.
struct RiggingViews : RiggingViewSet {
    std::vector<SpeakerGroup*> drawn;
    int withoutViews = 0;

    // The largest flown array: a Q4NMDMixed one of 16 main and 3 down cabinets, its side view and
    // what binding and drawing it sends to the canvas.
    SpeakerGroup* large = nullptr;
    std::unique_ptr<RiggingArrayViewBase> largeView;
    std::vector<CanvasOp> largeCalls;

    // The project is open before the views are made, as in the host.
    explicit RiggingViews(AllGroups& project) : RiggingViewSet(kRiggingWidth, kRiggingHeight)
    {
        for (SpeakerGroup* g : project.groups) {
            if (gridViews.count(g->getClassType()) != 0 && sideViews.count(g->getClassType()) != 0)
                drawn.push_back(g);
            else
                ++withoutViews;
        }

        large = venue->speakers->add("Q4NMDMixedSpeakerArray");
        if (large == nullptr || !large->hasDownRun()) {
            std::fprintf(stderr, "bench_glyphdraw: no Q4NMDMixed array\n");
            std::exit(1);
        }
        large->setManualDesign(true);
        large->setCabinetsNo(16);
        large->setDownCabinetsNo(3);
        large->setTilt(-4.0);
        large->calculateSaftyLavel();
        largeView.reset(factory.riggingArrayView.create(large->getClassType()));
        largeView->setContext(&sideContext);
        sideContext.clear();
        sideContext.bitmap->Canvas->StartRecording();
        largeView->setBoSpeakerGroup(large);
        largeView->draw();
        largeCalls = sideContext.bitmap->Canvas->StopRecording();
    }

    void drawSide(SpeakerGroup* g) { drawOne(*sideViews[g->getClassType()], sideContext, *g); }
    void drawGrid(SpeakerGroup* g) { drawOne(*gridViews[g->getClassType()], gridContext, *g); }
};

RiggingViews& riggingViews()
{
    static RiggingViews v(allGroups());
    return v;
}

void BM_LargeArraySideViewBindAndDraw(benchmark::State& state)
{
    RiggingViews& v = riggingViews();
    for (auto _ : state) {
        v.largeView->setBoSpeakerGroup(v.large);
        v.largeView->draw();
        benchmark::ClobberMemory();
    }
    state.counters["cabinets"] = v.large->cabinetsSize();
}
BENCHMARK(BM_LargeArraySideViewBindAndDraw)->Unit(benchmark::kMicrosecond);

void BM_LargeArraySideViewByBareCanvasCalls(benchmark::State& state)
{
    RiggingViews& v = riggingViews();
    TCanvas& c = *v.sideContext.bitmap->Canvas;
    for (auto _ : state) {
        replay(c, v.largeCalls);
        benchmark::ClobberMemory();
    }
    state.counters["calls"] = static_cast<double>(v.largeCalls.size());
}
BENCHMARK(BM_LargeArraySideViewByBareCanvasCalls)->Unit(benchmark::kMicrosecond);

void BM_BothRiggingViewsOfEveryGroup(benchmark::State& state)
{
    RiggingViews& v = riggingViews();
    for (auto _ : state) {
        for (SpeakerGroup* g : v.drawn) {
            v.drawSide(g);
            v.drawGrid(g);
        }
        benchmark::ClobberMemory();
    }
    state.counters["groups"] = static_cast<double>(v.drawn.size());
}
BENCHMARK(BM_BothRiggingViewsOfEveryGroup)->Unit(benchmark::kMillisecond);

void BM_SideRiggingViewsOfEveryGroup(benchmark::State& state)
{
    RiggingViews& v = riggingViews();
    for (auto _ : state) {
        for (SpeakerGroup* g : v.drawn)
            v.drawSide(g);
        benchmark::ClobberMemory();
    }
    state.counters["groups"] = static_cast<double>(v.drawn.size());
}
BENCHMARK(BM_SideRiggingViewsOfEveryGroup)->Unit(benchmark::kMillisecond);

// The large array's calls replayed on a cleared bitmap against its view's picture: the pixels
// that differ.
double differingSideViewPixels()
{
    RiggingViews& v = riggingViews();
    TBitmap& b = *v.sideContext.bitmap;
    v.sideContext.clear();
    v.largeView->setBoSpeakerGroup(v.large);
    v.largeView->draw();
    const std::vector<std::uint32_t> drawn = pixelsOf(b);
    v.sideContext.clear();
    replay(*b.Canvas, v.largeCalls);
    const std::vector<std::uint32_t> replayed = pixelsOf(b);
    double differing = 0;
    for (std::size_t i = 0; i < drawn.size() && i < replayed.size(); ++i)
        differing += drawn[i] != replayed[i];
    return differing;
}

// The table replayed on its own bitmap (whose font the view left at the table's) must give the
// view's very pixels; the number that differ.
double differingTablePixels()
{
    PatchViews& v = patchViews();
    TBitmap& b = *v.table->deBitmap;
    v.table->dirty = true;
    v.table->draw();
    const std::vector<std::uint32_t> drawn = pixelsOf(b);
    b.Canvas->Brush->Color = clBlack;
    b.Canvas->FillRect(TRect(0, 0, b.Width(), b.Height()));
    replay(*b.Canvas, v.tableCalls);
    const std::vector<std::uint32_t> replayed = pixelsOf(b);
    double differing = 0;
    for (std::size_t i = 0; i < drawn.size() && i < replayed.size(); ++i)
        differing += drawn[i] != replayed[i];
    return differing;
}

// Before the timings: the replay must give the very pixels of the tree's drawing, or the two
// sides would not draw the same picture. The number of pixels that differ.
double differingPixels()
{
    Sheet& s = sheet();
    s.sheet.draw(s.context);
    const std::vector<std::uint32_t> drawn = pixelsOf(*s.context.bitmap);
    s.context.bitmap->Canvas->Brush->Color = clBlack;
    s.context.bitmap->Canvas->FillRect(TRect(0, 0, s.context.bitmap->Width(), s.context.bitmap->Height()));
    replay(*s.context.bitmap->Canvas, s.calls);
    const std::vector<std::uint32_t> replayed = pixelsOf(*s.context.bitmap);
    double differing = 0;
    for (std::size_t i = 0; i < drawn.size() && i < replayed.size(); ++i)
        differing += drawn[i] != replayed[i];
    return drawn.size() == replayed.size() ? differing : static_cast<double>(drawn.size());
}

void printSummary(const RatioReporter& reporter, double differing)
{
    std::printf("\nparts sheet: %zu canvas calls, %d x %d pixels; replayed pixels that differ from the tree's: %.0f\n",
                sheet().calls.size(), sheet().sheet.width(), sheet().sheet.height(), differing);
    reporter.printRatio("parts sheet", "through the tree", "BM_PartsSheetThroughTheTree", "bare canvas calls",
                        "BM_PartsSheetByBareCanvasCalls");
    std::printf("venue frame: %d x %d window, %d audience areas\n", kWidth, kHeight, kAreas);
    reporter.printRatio("venue frame", "four views and the strip", "BM_VenueFrameOfFourViewsAndTheStrip",
                        "one RenderFrame", "BM_OneRenderFrameInOneViewport");
    if (reporter.time("BM_LargeArraySideViewBindAndDraw") || reporter.time("BM_BothRiggingViewsOfEveryGroup")) {
        RiggingViews& r = riggingViews();
        std::printf("large array side view: %s of %d cabinets (the largest flown array), %zu canvas calls; "
                    "replayed pixels that differ from the view's: %.0f\n",
                    r.large->getClassType().c_str(), r.large->cabinetsSize(), r.largeCalls.size(),
                    differingSideViewPixels());
        reporter.printRatio("large array side view", "bound and drawn", "BM_LargeArraySideViewBindAndDraw",
                            "bare canvas calls", "BM_LargeArraySideViewByBareCanvasCalls", "us");
        std::printf("rigging views of all-groups.prj: %zu groups drawn, %d without views\n", r.drawn.size(),
                    r.withoutViews);
        reporter.printRatio("rigging views", "both views", "BM_BothRiggingViewsOfEveryGroup", "side views alone",
                            "BM_SideRiggingViewsOfEveryGroup");
    }
    if (!reporter.time("BM_PatchDiagramByItsView") && !reporter.time("BM_PatchTableByItsView"))
        return;
    PatchViews& v = patchViews();
    std::printf("patch diagram: %d Q4NC cabinets paired, %zu amplifier glyphs\n", kPatchCabinets,
                v.glyphCopies.size());
    reporter.printRatio("patch diagram", "its view", "BM_PatchDiagramByItsView", "the glyph copies alone",
                        "BM_PatchDiagramGlyphCopiesAlone", "us");
    std::printf("patch table: %d rows in single patch, %zu canvas calls; replayed pixels that differ from the "
                "view's: %.0f\n",
                v.tableRows, v.tableCalls.size(), differingTablePixels());
    reporter.printRatio("patch table", "its view", "BM_PatchTableByItsView", "bare canvas calls",
                        "BM_PatchTableByBareCanvasCalls", "us");
}

} // namespace

int main(int argc, char** argv)
{
    return runComparison(argc, argv, differingPixels, printSummary);
}
