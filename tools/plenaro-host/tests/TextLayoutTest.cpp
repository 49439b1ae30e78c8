#include "support/HostScene.h"

#include "commands/PatchViewCommand.h"
#include "commands/PrintCommand.h"
#include "commands/RiggingViewCommand.h"
#include "commands/VenueViewCommand.h"

#include "support/PngFile.h"
#include "support/WritingTo.h"

#include <basetools/GraphTables.h>
#include <basetools/SiToImperialConst.h>
#include <canvas/CanvasLog.h>
#include <canvas/TColor.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Speakers.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>
#include <printer/TPrinter.h>

#include <LinePattern.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::filesystem::path examples = PLENARO_EXAMPLES_DIR;

// One drawing job of the host: a print-out of a sample (every selection its document takes, one
// after the other) or the pictures of a drawing command.
struct LayoutCase {
    std::string name;
    // Draws in `dir`; a print-out also writes its pages as PNG files into `previews` when given one.
    std::function<void(const std::filesystem::path& dir, const std::filesystem::path& previews)> run;
    // A print-out on grey pages.
    bool grey = false;
    // A print-out with a spot response's page.
    bool response = false;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<std::string> samples()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(examples))
        if (entry.path().extension() == ".prj")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// How many objects the document's selection option can pick in the project (0: it takes none).
int selectable(const std::filesystem::path& project, const std::string& document)
{
    if (document == "calculations" || document == "rigging" || document == "patch") {
        HostSystem system;
        system.openProject(project.string());
        if (document == "patch")
            return venue->patchConfs ? venue->patchConfs->size() : 0;
        return venue->speakers ? venue->speakers->size() : 0;
    }
    return 0;
}

// A page format the printer takes, beside the default A4 portrait at 600 dpi.
struct PageFormat {
    std::string name;
    std::vector<std::string> options;
};

// A4 and Letter, portrait and landscape, at 150, 300 and 600 dpi: every page size and resolution the
// blocks are measured anew for (the printer's pages are the same from 600 dpi up).
const std::vector<PageFormat>& otherFormats()
{
    static const std::vector<PageFormat> formats = [] {
        std::vector<PageFormat> all;
        for (const char* paper : {"A4", "Letter"})
            for (bool landscape : {false, true})
                for (const char* dpi : {"150", "300", "600"}) {
                    if (std::string(paper) == "A4" && !landscape && std::string(dpi) == "600")
                        continue;
                    std::string name = std::string(paper) + (landscape ? "_landscape_" : "_") + dpi;
                    std::transform(name.begin(), name.end(), name.begin(),
                                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                    all.push_back({name, {"--paper", paper, landscape ? "--landscape" : "--portrait", "--dpi", dpi}});
                }
        return all;
    }();
    return formats;
}

// The document printed through the printing interface as `print` does, with each object of its
// selection in turn, with the printer options given; the pages of selection n go to `previews`/n
// when it is given, otherwise no file is written.
void printEvery(const std::filesystem::path& project, const std::string& document, bool colour,
                const std::vector<std::string>& options = {}, const std::filesystem::path& previews = {})
{
    const int count = selectable(project, document);
    const std::string option = document == "patch" ? "--patch-conf" : "--group";
    for (int n = count == 0 ? 0 : 1; n <= count; ++n) {
        std::vector<std::string> args{"print", project.string(), "--document", document,
                                      "--preview", (previews / std::to_string(n)).string(), colour ? "--colour" : "--grey"};
        args.insert(args.end(), options.begin(), options.end());
        if (n > 0) {
            args.push_back(option);
            args.push_back(std::to_string(n));
        }
        PrintRequest request = parsePrintArgs(args);
        if (previews.empty())
            request.options.previewDir.clear();
        std::ostringstream out, err;
        ASSERT_EQ(runPrint(request, writingTo(out, err)), 0) << err.str();
    }
}

// `length` characters of a name a user might give.
std::string longName(std::size_t length)
{
    std::string name;
    while (name.size() < length)
        name += "Left hang, upstage of the truss ";
    name.resize(length);
    return name;
}

// `sample` saved in `dir` with its last group named by 400 characters, more than a page holds, and its
// area by 80, more than a third of a page and less than a page; the file's name, which names the
// project in every page's header, is as long as a file name may be. Returns the file.
std::filesystem::path writeWithLongNames(const std::filesystem::path& sample, const std::filesystem::path& dir)
{
    std::ifstream in(sample, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& [old, length] : {std::pair<std::string, std::size_t>{"Name=\"Q4NBStack 19\"", 400},
                                      std::pair<std::string, std::size_t>{"Name=\"New area\"", 80}}) {
        const std::size_t at = text.find(old);
        EXPECT_NE(at, std::string::npos) << old;
        if (at != std::string::npos)
            text.replace(at, old.size(), "Name=\"" + longName(length) + "\"");
    }
    const std::filesystem::path out = dir / (longName(250) + ".prj");
    std::ofstream(out, std::ios::binary) << text;
    return out;
}

// Names longer than the room a block's own width, the header or any page can make, in the group and
// the area blocks and the header of every page.
LayoutCase longNames(const std::string& document, const std::string& formatName, const std::vector<std::string>& format,
                     bool colour = true)
{
    return {"long_names_" + document + (formatName.empty() ? "" : "_" + formatName) + (colour ? "" : "_grey"),
            [=](const std::filesystem::path& dir, const std::filesystem::path& previews) {
                printEvery(writeWithLongNames(examples / "all-groups.prj", dir), document, colour, format, previews);
            }};
}

// The sample with the spot response of its default analysis points calculated and saved with it, as
// a user keeps one, in `dir`; imperial units when asked.
std::filesystem::path savedWithResponse(const std::filesystem::path& dir, const std::string& sample, bool imperial)
{
    const std::filesystem::path saved = dir / ("response-" + sample + ".prj");
    HostSystem calculating(HostSystem::Options{.engine = true, .observer = {}});
    calculating.openProject((examples / (sample + ".prj")).string());
    SpotFreqResponse& sfr = *venue->spotFreqResponse;
    sfr.refreshSpkArraysIndexList();
    sfr.setDefaultAnalysisPoints();
    sfr.drawGraph();
    const bool si = SiToImperialConst::siUnits;
    SiToImperialConst::siUnits = !imperial;
    calculating.saveProject(saved.string());
    SiToImperialConst::siUnits = si;
    return saved;
}

// The page formats the response pages are checked on: A4 at the stored 600 dpi, Letter at 300 dpi,
// A4 landscape at 150 dpi.
const std::vector<PageFormat> pageFormats = {
    {"a4_600", {}}, {"letter_300", {"--paper", "Letter", "--dpi", "300"}}, {"landscape_150", {"--landscape", "--dpi", "150"}}};

// The calculations of a 2D and a 3D sample with a spot response, the 3D one in imperial units, on
// each of the formats, in colour and grey.
std::vector<LayoutCase> responseCases(const std::vector<PageFormat>& formats)
{
    std::vector<LayoutCase> all;
    for (const char* sample : {"q4nb-array", "q4nc-array"})
        for (const PageFormat& format : formats)
            for (bool colour : {true, false}) {
                std::string name = std::string("response_") + sample + "_" + format.name + (colour ? "_colour" : "_grey");
                std::replace(name.begin(), name.end(), '-', '_');
                const bool imperial = std::string(sample) == "q4nc-array";
                all.push_back({name,
                               [=](const std::filesystem::path& dir, const std::filesystem::path& previews) {
                                   printEvery(savedWithResponse(dir, sample, imperial), "calculations", colour,
                                              format.options, previews);
                               },
                               !colour, true});
            }
    return all;
}

// Every document of every sample, printed in colour or grey with the printer options given, named
// after the sample, the document and `suffix`.
void addPrintCases(std::vector<LayoutCase>& all, const std::string& suffix, bool colour,
                   const std::vector<std::string>& options = {})
{
    for (const std::string& sample : samples())
        for (const char* document : {"calculations", "patch", "rigging"}) {
            std::string name = sample + "_" + document + suffix;
            std::replace(name.begin(), name.end(), '-', '_');
            all.push_back({name,
                           [=](const std::filesystem::path&, const std::filesystem::path& previews) {
                               printEvery(examples / (sample + ".prj"), document, colour, options, previews);
                           },
                           !colour});
        }
}

std::vector<LayoutCase> cases()
{
    std::vector<LayoutCase> all;
    addPrintCases(all, "_colour", true);
    addPrintCases(all, "_grey", false);
    for (const char* document : {"calculations", "patch", "rigging"})
        all.push_back(longNames(document, "", {}));
    const std::vector<LayoutCase> responses = responseCases({pageFormats.front()});
    all.insert(all.end(), responses.begin(), responses.end());
    const std::string allGroups = (examples / "all-groups.prj").string();
    for (int arrangement = 0; arrangement <= 4; ++arrangement)
        for (bool scale : {false, true})
            all.push_back({"venue_view_" + std::to_string(arrangement) + (scale ? "_with_scale" : ""),
                           [=](const std::filesystem::path& dir, const std::filesystem::path&) {
                               std::vector<std::string> args{"venue-view", allGroups, (dir / "v.png").string(),
                                                             "--arrangement", std::to_string(arrangement)};
                               if (scale)
                                   args.push_back("--colour-scale");
                               std::ostringstream out;
                               ASSERT_EQ(runVenueView(parseVenueViewArgs(args), writingTo(out)), 0);
                           }});
    for (bool imperial : {false, true})
        all.push_back({std::string("rigging_view") + (imperial ? "_imperial" : ""),
                       [=](const std::filesystem::path& dir, const std::filesystem::path&) {
                           std::vector<std::string> args{"rigging-view", allGroups, (dir / "r").string()};
                           if (imperial)
                               args.push_back("--imperial");
                           std::ostringstream out;
                           ASSERT_EQ(runRiggingView(parseRiggingViewArgs(args), writingTo(out)), 0);
                       }});
    all.push_back({"patch_view", [=](const std::filesystem::path& dir, const std::filesystem::path&) {
                       std::ostringstream out;
                       ASSERT_EQ(runPatchView(parsePatchViewArgs({"patch-view", allGroups, (dir / "p").string()}), writingTo(out)),
                                 0);
                   }});
    return all;
}

// Every print-out of every sample and of the long names on every other page format in colour, and in
// grey each sample's print-outs in turn, so that every sample meets every format in grey too.
std::vector<LayoutCase> formatCases()
{
    const std::vector<std::string> documents = {"calculations", "patch", "rigging"};
    std::vector<std::string> projects = samples();
    const std::size_t longNamesIndex = projects.size();
    std::vector<LayoutCase> all;
    for (std::size_t f = 0; f < otherFormats().size(); ++f) {
        const PageFormat& format = otherFormats()[f];
        for (std::size_t p = 0; p <= longNamesIndex; ++p)
            for (const std::string& document : documents) {
                const bool grey = document == documents[(p + f) % documents.size()];
                for (bool colour : {true, false}) {
                    if (!colour && !grey)
                        continue;
                    if (p == longNamesIndex) {
                        all.push_back(longNames(document, format.name, format.options, colour));
                        continue;
                    }
                    const std::string sample = projects[p];
                    std::string name = sample + "_" + document + "_" + format.name + (colour ? "" : "_grey");
                    std::replace(name.begin(), name.end(), '-', '_');
                    all.push_back({name,
                                   [=](const std::filesystem::path&, const std::filesystem::path& previews) {
                                       printEvery(examples / (sample + ".prj"), document, colour, format.options,
                                                  previews);
                                   },
                                   !colour});
                }
            }
    }
    return all;
}

// The faults `judge` finds in every log the case's drawing made, one line each with its bitmap.
std::set<std::string> faultsOfDrawing(const LayoutCase& c, const std::filesystem::path& dir,
                                      std::vector<std::string> (*judge)(const CanvasLog&))
{
    std::set<std::string> faults;
    CanvasLogging logging;
    c.run(dir, {});
    for (const auto& log : logging.logs())
        for (const std::string& fault : judge(*log))
            faults.insert("on a " + std::to_string(log->width) + "x" + std::to_string(log->height) + " bitmap: " + fault);
    return faults;
}

std::string listed(const std::set<std::string>& faults)
{
    std::string all;
    for (const std::string& f : faults)
        all += "  " + f + "\n";
    return all;
}

class TextLayout : public HostScene, public ::testing::WithParamInterface<LayoutCase> {
protected:
    TextLayout() : HostScene("plenaro-layout-") {}
};

// What a user reads must stand whole and apart: no text of any page or picture is cut by its
// bitmap, its page or its clip, written over another text or crossed by a frame line (the fixed
// layouts were drawn for a narrower face than the machine may give them), and no name is cut with an
// ellipsis where the space beside it would have held it whole (the object lists' fixed cells cut
// "12Q4NC HF Norm…", dropping what tells two configurations apart).
TEST_P(TextLayout, EveryTextStandsWholeAndApart)
{
    const std::set<std::string> faults = faultsOfDrawing(GetParam(), dir, textLayoutFaults);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed(faults);
}

// A label reads as one word with its value when nothing parts them ("Ear height:1.40", half a blank
// apart): every text ending in a colon keeps at least a third of its height, about a blank, before
// the next text on its row, and 2 pixels where a blank is no wider.
TEST_P(TextLayout, LabelsKeepAGapBeforeTheirValues)
{
    std::set<std::string> faults;
    {
        CanvasLogging logging;
        GetParam().run(dir, {});
        for (const auto& log : logging.logs()) {
            const std::vector<PlacedText> texts = placedTexts(*log);
            for (const PlacedText& label : texts) {
                if (label.text.empty() || label.text.back() != ':' || label.box.Bottom <= label.box.Top)
                    continue;
                const int h = label.box.Bottom - label.box.Top;
                const PlacedText* next = nullptr;
                for (const PlacedText& t : texts)
                    if (&t != &label && t.box.Left >= label.box.Left + (label.box.Right - label.box.Left) / 2 &&
                        t.box.Top < label.box.Bottom && label.box.Top < t.box.Bottom &&
                        (next == nullptr || t.box.Left < next->box.Left))
                        next = &t;
                if (next != nullptr && next->box.Left - label.box.Right < std::max(2, h / 3))
                    faults.insert("on a " + std::to_string(log->width) + "x" + std::to_string(log->height) +
                                  " bitmap: \"" + label.text + "\" and \"" + next->text + "\" " +
                                  std::to_string(next->box.Left - label.box.Right) + " pixels apart");
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Samples, TextLayout, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

class OtherPageFormats : public TextLayout {};

// A page of another size or resolution lays its blocks and cells out anew, in lines of other pixel
// heights: at 150 dpi a fifth of a line below a block's rows left the last row on the next block's
// frame and the 2D band's "Input level:" below the page's edge. Every text of every print-out stands
// whole and apart on every format, as on the default one.
TEST_P(OtherPageFormats, EveryTextStandsWholeAndApart)
{
    const std::set<std::string> faults = faultsOfDrawing(GetParam(), dir, textLayoutFaults);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Formats, OtherPageFormats, ::testing::ValuesIn(formatCases()),
                         [](const auto& info) { return info.param.name; });

std::vector<LayoutCase> casesWhere(const std::function<bool(const LayoutCase&)>& keep)
{
    std::vector<LayoutCase> kept;
    for (const LayoutCase& c : cases())
        if (keep(c))
            kept.push_back(c);
    return kept;
}

// One page of a print-out: the log of its bitmap and the preview written of it.
struct PrintedPage {
    std::shared_ptr<const CanvasLog> log;
    std::unique_ptr<PngFile> png;
};

// The case's pages as printed, each with its bitmap's log (the logs of the page's size, in the order
// the pages were drawn).
std::vector<PrintedPage> printPages(const LayoutCase& c, const std::filesystem::path& dir)
{
    const std::filesystem::path previews = dir / "pages";
    std::vector<std::shared_ptr<const CanvasLog>> logs;
    {
        CanvasLogging logging;
        c.run(dir, previews);
        logs = logging.logs();
    }
    std::vector<std::filesystem::path> files;
    for (int n = 0; std::filesystem::exists(previews / std::to_string(n)) || n == 0; ++n)
        for (int k = 1; std::filesystem::exists(previews / std::to_string(n) / ("page-" + std::to_string(k) + ".png")); ++k)
            files.push_back(previews / std::to_string(n) / ("page-" + std::to_string(k) + ".png"));
    std::vector<PrintedPage> pages;
    auto log = logs.begin();
    for (const std::filesystem::path& file : files) {
        auto png = std::make_unique<PngFile>(file.string());
        if (!png->ok())
            return {};
        log = std::find_if(log, logs.end(), [&](const auto& l) { return l->width == png->width() && l->height == png->height(); });
        if (log == logs.end())
            return {};
        pages.push_back({*log++, std::move(png)});
    }
    return pages;
}

int greyAt(const PngFile& page, int x, int y)
{
    return static_cast<int>((page.at(x, y) >> 8) & 0xFF);
}

// The relative luminance of a grey level, as legibility guidelines count it.
double luminance(int grey)
{
    const double c = grey / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A text's contrast with its ground on a grey page, 1 to 21: the commonest grey of its ink box is the
// ground, the grey furthest from it the ink.
double contrastIn(const PngFile& page, const TRect& box)
{
    std::map<int, int> greys;
    for (int y = std::max(0, box.Top); y < std::min(page.height(), box.Bottom); ++y)
        for (int x = std::max(0, box.Left); x < std::min(page.width(), box.Right); ++x)
            ++greys[greyAt(page, x, y)];
    if (greys.empty())
        return 21.0;
    const int ground = std::max_element(greys.begin(), greys.end(), [](const auto& a, const auto& b) {
                           return a.second < b.second;
                       })->first;
    int ink = ground;
    for (const auto& [grey, count] : greys)
        if (std::abs(grey - ground) > std::abs(ink - ground))
            ink = grey;
    const double a = luminance(ground), b = luminance(ink);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class GreyPages : public TextLayout {};

// On a grey page dark text stood on dark grey ("Cab.:9 & 10" on its red label): every text of every
// grey page keeps a contrast of at least 3 to 1 with its ground, as marks and large text must.
TEST_P(GreyPages, EveryTextStandsOutFromItsGround)
{
    const std::vector<PrintedPage> pages = printPages(GetParam(), dir);
    ASSERT_FALSE(pages.empty()) << "no page found beside its log";
    std::set<std::string> faults;
    for (std::size_t k = 0; k < pages.size(); ++k)
        for (const PlacedText& t : placedTexts(*pages[k].log)) {
            const double contrast = contrastIn(*pages[k].png, t.box);
            if (contrast < 3.0)
                faults.insert("page " + std::to_string(k + 1) + ": \"" + t.text + "\" at (" + std::to_string(t.box.Left) +
                              "," + std::to_string(t.box.Top) + ") has a contrast of " + std::to_string(contrast));
        }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Samples, GreyPages, ::testing::ValuesIn(casesWhere([](const LayoutCase& c) { return c.grey; })),
                         [](const auto& info) { return info.param.name; });

// The calls a copy brought onto a page from the bitmap it copied.
std::vector<CanvasOp> copiedOps(const LoggedOp& copy)
{
    std::vector<CanvasOp> ops;
    if (copy.source)
        for (std::size_t i = 0; i < copy.sourceOps && i < copy.source->ops.size(); ++i)
            ops.push_back(copy.source->ops[i].op);
    return ops;
}

std::vector<CanvasOp> opsOf(const CanvasLog& log)
{
    std::vector<CanvasOp> ops;
    for (const LoggedOp& logged : log.ops)
        ops.push_back(logged.op);
    return ops;
}

// The pattern of the line drawn in `colour` on the first row from `top` to `bottom` that has one,
// between x0 and x1.
std::vector<int> firstLinePattern(const std::vector<CanvasOp>& ops, TColor colour, int top, int bottom, int x0, int x1)
{
    for (int y = top; y <= bottom; ++y) {
        std::vector<int> pattern = linePatternOnRow(ops, colour, y, x0, x1);
        if (!pattern.empty())
            return pattern;
    }
    return {};
}

// The response page of a print-out: its page, its graph's calls and its graph's own log.
struct ResponsePage {
    const PrintedPage* page = nullptr;
    std::vector<CanvasOp> graph;
    std::shared_ptr<const CanvasLog> graphLog;
};

ResponsePage responsePage(const std::vector<PrintedPage>& pages)
{
    for (const PrintedPage& page : pages)
        for (const LoggedOp& logged : page.log->ops) {
            const std::vector<CanvasOp> ops = copiedOps(logged);
            if (std::any_of(ops.begin(), ops.end(), [](const CanvasOp& op) { return op.text == "dB / Hz"; }))
                return {&page, ops, logged.source};
        }
    return {};
}

class ResponsePages : public TextLayout {};

// On a grey response page the curves and legend marks of points 1 and 2 printed as one grey, and
// every curve was solid: no curve could be matched to its point. Every point's curve and its marks in
// the graph's and the page's legends keep their colour's grey, apart from the paper, two points whose
// greys lie within 40 levels show lines of different dashes, and the page's texts stand out.
TEST_P(ResponsePages, CurvesAndMarksStayApartInGrey)
{
    const std::vector<PrintedPage> pages = printPages(GetParam(), dir);
    const ResponsePage response = responsePage(pages);
    ASSERT_NE(response.page, nullptr) << "no response page";
    const std::vector<PlacedText> graphTexts = placedTexts(*response.graphLog);
    const std::vector<CanvasOp> pageOps = opsOf(*response.page->log);
    struct Point {
        int grey;
        std::vector<int> graphMark, pageMark;
    };
    std::vector<Point> points;
    for (int i = 0; i < GraphsColorTableLength; ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        const TColor colour = GraphsColorTable[i];
        Point p{ColorToGrey(colour), {}, {}};
        EXPECT_LE(p.grey, 255 - 40) << "too near the paper";
        const auto name = std::find_if(graphTexts.begin(), graphTexts.end(),
                                       [&](const PlacedText& t) { return t.text == "Point " + std::to_string(i + 1); });
        ASSERT_NE(name, graphTexts.end());
        p.graphMark = firstLinePattern(response.graph, colour, name->box.Top - 2, name->box.Bottom + 2, 0, name->box.Left);
        EXPECT_FALSE(p.graphMark.empty()) << "no line before the point's name";
        EXPECT_GT(std::count_if(response.graph.begin(), response.graph.end(),
                                [&](const CanvasOp& op) { return op.kind == CanvasOp::LineTo && op.penColor == colour; }),
                  20)
            << "no curve";
        // The page's marker: its dot (on a grey page in the grey of its colour), a sample of the
        // line under it.
        const auto dot = std::find_if(pageOps.begin(), pageOps.end(), [&](const CanvasOp& op) {
            return op.kind == CanvasOp::Ellipse && op.brushColor == colour;
        });
        ASSERT_NE(dot, pageOps.end());
        const TPoint a = dot->points[0], b = dot->points[1];
        if (GetParam().grey) {
            EXPECT_NEAR(greyAt(*response.page->png, (a.X + b.X) / 2, (a.Y + b.Y) / 2), p.grey, 1);
        }
        p.pageMark = firstLinePattern(pageOps, colour, b.Y, b.Y + 4 * (b.Y - a.Y), a.X - 2, a.X + 12 * (b.X - a.X));
        EXPECT_FALSE(p.pageMark.empty()) << "no line under the marker";
        points.push_back(p);
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (std::abs(points[i].grey - points[j].grey) < 40) {
                EXPECT_NE(points[i].graphMark, points[j].graphMark) << "points " << i + 1 << " and " << j + 1;
                EXPECT_NE(points[i].pageMark, points[j].pageMark) << "points " << i + 1 << " and " << j + 1;
            }
    // The legends' names and the axes' numbers stand out from the paper on a grey page.
    if (!GetParam().grey)
        return;
    for (const PlacedText& t : placedTexts(*response.page->log))
        EXPECT_GE(contrastIn(*response.page->png, t.box), 3.0) << "\"" << t.text << "\"";
}

// "20k" touched the page's frame on the right; the imperial units lacked their degree sign.
TEST_P(ResponsePages, LastFrequencyKeepsClearOfTheFrameAndUnitsHaveTheirSigns)
{
    const std::vector<PrintedPage> pages = printPages(GetParam(), dir);
    const ResponsePage response = responsePage(pages);
    ASSERT_NE(response.page, nullptr) << "no response page";
    bool last = false;
    for (const PlacedText& t : placedTexts(*response.page->log))
        if (t.text == "20k") {
            last = true;
            // The frame's right line stands in the page's last column but one.
            EXPECT_LE(t.box.Right, response.page->log->width - 4) << "at " << t.box.Right;
        }
    EXPECT_TRUE(last);
    std::set<std::string> texts;
    for (const PrintedPage& page : pages)
        for (const PlacedText& t : placedTexts(*page.log))
            texts.insert(t.text);
    EXPECT_TRUE(texts.count("Metric (m/kg/\u00b0C)") + texts.count("Imperial (ft/lb/\u00b0F)") == 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, ResponsePages, ::testing::ValuesIn(responseCases(pageFormats)),
                         [](const auto& info) { return info.param.name; });

// Every document of every sample at each resolution the printer takes.
std::vector<LayoutCase> resolutionCases()
{
    std::vector<LayoutCase> all;
    for (int dpi : {150, 300, 600, 1200})
        addPrintCases(all, "_" + std::to_string(dpi) + "dpi", true, {"--dpi", std::to_string(dpi)});
    return all;
}

class PageLogo : public TextLayout {};

// The page logo was copied at its own 66 x 70 pixels, which the header band of a page printed at
// 150 or 300 dpi does not hold: it lay over the first block's text ("Q4NMDSpeak...", "X position:
// 0.0"). On every page, at every resolution, the picture copied into the page's top-right corner
// stands there and crosses no text of the page.
TEST_P(PageLogo, StaysInItsCornerClearOfEveryText)
{
    std::set<std::string> faults;
    int logos = 0;
    {
        CanvasLogging logging;
        GetParam().run(dir, {});
        for (const auto& log : logging.logs())
            for (const LoggedOp& op : log->ops) {
                // A picture: a copied bitmap that wrote nothing while logging.
                if (op.op.kind != CanvasOp::Draw || op.source || op.to.Top != 0 || op.to.Right != log->width)
                    continue;
                ++logos;
                for (const PlacedText& t : placedTexts(*log))
                    if (t.box.Left < op.to.Right && op.to.Left < t.box.Right && t.box.Top < op.to.Bottom &&
                        op.to.Top < t.box.Bottom)
                        faults.insert("on a " + std::to_string(log->width) + "x" + std::to_string(log->height) +
                                      " page: \"" + t.text + "\" under the logo at (" + std::to_string(op.to.Left) +
                                      "," + std::to_string(op.to.Top) + ")-(" + std::to_string(op.to.Right) + "," +
                                      std::to_string(op.to.Bottom) + ")");
            }
    }
    EXPECT_GT(logos, 0) << "every page has its logo";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Samples, PageLogo, ::testing::ValuesIn(resolutionCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
