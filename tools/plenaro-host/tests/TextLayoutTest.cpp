#include "support/HostScene.h"

#include "../PatchViewCommand.h"
#include "../PrintCommand.h"
#include "../RiggingViewCommand.h"
#include "../VenueViewCommand.h"

#include <canvas/CanvasLog.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>
#include <printer/TPrinter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path examples = PLENARO_EXAMPLES_DIR;

// One drawing job of the host: a print-out of a sample (every selection its document takes, one
// after the other) or the pictures of a drawing command.
struct LayoutCase {
    std::string name;
    std::function<void(const std::filesystem::path& dir)> run;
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

// How many objects the document's selection option can pick in the sample (0: it takes none).
int selectable(const std::string& sample, const std::string& document)
{
    if (document == "calculations" || document == "rigging" || document == "patch") {
        HostSystem system;
        system.openProject((examples / (sample + ".prj")).string());
        if (document == "patch")
            return venue->patchConfs ? venue->patchConfs->size() : 0;
        return venue->speakers ? venue->speakers->size() : 0;
    }
    return 0;
}

// The document printed through the printing interface as `print` does, with each object of its
// selection in turn, at the printer's resolution `dpi` (0: the stored one); no file is written.
void printEvery(const std::string& sample, const std::string& document, bool colour, int dpi = 0)
{
    const int count = selectable(sample, document);
    const std::string option = document == "patch" ? "--patch-conf" : "--group";
    for (int n = count == 0 ? 0 : 1; n <= count; ++n) {
        std::vector<std::string> args{"print", (examples / (sample + ".prj")).string(), "--document", document,
                                      "--preview", "unused", colour ? "--colour" : "--grey"};
        if (n > 0) {
            args.push_back(option);
            args.push_back(std::to_string(n));
        }
        if (dpi > 0) {
            args.push_back("--dpi");
            args.push_back(std::to_string(dpi));
        }
        PrintRequest request = parsePrintArgs(args, Printer()->CurrentSettings());
        request.options.previewDir.clear();
        std::ostringstream out, err;
        ASSERT_EQ(runPrint(request, out, err), 0) << err.str();
    }
}

// Every document of every sample, printed in colour or grey at the printer's resolution `dpi` (0:
// the stored one), named after the sample, the document and `suffix`.
void addPrintCases(std::vector<LayoutCase>& all, const std::string& suffix, bool colour, int dpi = 0)
{
    for (const std::string& sample : samples())
        for (const char* document : {"calculations", "patch", "rigging"}) {
            std::string name = sample + "_" + document + suffix;
            std::replace(name.begin(), name.end(), '-', '_');
            all.push_back({name, [=](const std::filesystem::path&) { printEvery(sample, document, colour, dpi); }});
        }
}

// The faults found, one a line.
void expectNone(const std::set<std::string>& faults)
{
    std::string all;
    for (const std::string& f : faults)
        all += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

std::vector<LayoutCase> cases()
{
    std::vector<LayoutCase> all;
    addPrintCases(all, "_colour", true);
    addPrintCases(all, "_grey", false);
    const std::string allGroups = (examples / "all-groups.prj").string();
    for (int arrangement = 0; arrangement <= 4; ++arrangement)
        for (bool scale : {false, true})
            all.push_back({"venue_view_" + std::to_string(arrangement) + (scale ? "_with_scale" : ""),
                           [=](const std::filesystem::path& dir) {
                               std::vector<std::string> args{"venue-view", allGroups, (dir / "v.png").string(),
                                                             "--arrangement", std::to_string(arrangement)};
                               if (scale)
                                   args.push_back("--color-scale");
                               std::ostringstream out;
                               ASSERT_EQ(runVenueView(parseVenueViewArgs(args), out), 0);
                           }});
    for (bool imperial : {false, true})
        all.push_back({std::string("rigging_view") + (imperial ? "_imperial" : ""), [=](const std::filesystem::path& dir) {
                           std::vector<std::string> args{"rigging-view", allGroups, (dir / "r").string()};
                           if (imperial)
                               args.push_back("--imperial");
                           std::ostringstream out;
                           ASSERT_EQ(runRiggingView(parseRiggingViewArgs(args), out), 0);
                       }});
    all.push_back({"patch_view", [=](const std::filesystem::path& dir) {
                       std::ostringstream out;
                       ASSERT_EQ(runPatchView(parsePatchViewArgs({"patch-view", allGroups, (dir / "p").string()}), out),
                                 0);
                   }});
    return all;
}

class TextLayout : public HostScene, public ::testing::WithParamInterface<LayoutCase> {
protected:
    TextLayout() : HostScene("plenaro-layout-") {}
};

// What a user reads must stand whole and apart: no text of any page or picture is cut by its
// bitmap, its page or its clip, written over another text or crossed by a frame line (the fixed
// layouts were drawn for a narrower face than the machine may give them).
TEST_P(TextLayout, EveryTextStandsWholeAndApart)
{
    std::set<std::string> faults;
    {
        CanvasLogging logging;
        GetParam().run(dir);
        for (const auto& log : logging.logs())
            for (const std::string& fault : textLayoutFaults(*log))
                faults.insert("on a " + std::to_string(log->width) + "x" + std::to_string(log->height) +
                              " bitmap: " + fault);
    }
    expectNone(faults);
}

INSTANTIATE_TEST_SUITE_P(Samples, TextLayout, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

// Every document of every sample at each resolution the printer takes.
std::vector<LayoutCase> resolutionCases()
{
    std::vector<LayoutCase> all;
    for (int dpi : {150, 300, 600, 1200})
        addPrintCases(all, "_" + std::to_string(dpi) + "dpi", true, dpi);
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
        GetParam().run(dir);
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
    expectNone(faults);
}

INSTANTIATE_TEST_SUITE_P(Samples, PageLogo, ::testing::ValuesIn(resolutionCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
