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
#include <fstream>
#include <functional>
#include <iterator>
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

const std::vector<PageFormat>& otherFormats()
{
    static const std::vector<PageFormat> formats = {
        {"letter_150", {"--paper", "Letter", "--dpi", "150"}},
        {"a4_landscape_300", {"--landscape", "--dpi", "300"}},
        {"letter_landscape_600", {"--paper", "Letter", "--landscape", "--dpi", "600"}},
    };
    return formats;
}

// The document printed through the printing interface as `print` does, with each object of its
// selection in turn, on the printer's pages of `format`; no file is written.
void printEvery(const std::filesystem::path& project, const std::string& document, bool colour,
                const std::vector<std::string>& format = {})
{
    const int count = selectable(project, document);
    const std::string option = document == "patch" ? "--patch-conf" : "--group";
    for (int n = count == 0 ? 0 : 1; n <= count; ++n) {
        std::vector<std::string> args{"print", project.string(), "--document", document,
                                      "--preview", "unused", colour ? "--colour" : "--grey"};
        args.insert(args.end(), format.begin(), format.end());
        if (n > 0) {
            args.push_back(option);
            args.push_back(std::to_string(n));
        }
        PrintRequest request = parsePrintArgs(args, Printer()->CurrentSettings());
        request.options.previewDir.clear();
        std::ostringstream out, err;
        ASSERT_EQ(runPrint(request, out, err), 0) << err.str();
    }
}

// `sample` saved as `out` with its last group named by 400 characters, more than a page holds, and its
// area by 80, more than a third of a page and less than a page.
void writeWithLongNames(const std::filesystem::path& sample, const std::filesystem::path& out)
{
    std::ifstream in(sample, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& [old, length] : {std::pair<std::string, std::size_t>{"Name=\"Q4NBStack 19\"", 400},
                                      std::pair<std::string, std::size_t>{"Name=\"New area\"", 80}}) {
        std::string name;
        while (name.size() < length)
            name += "Left hang, upstage of the truss ";
        name.resize(length);
        const std::size_t at = text.find(old);
        ASSERT_NE(at, std::string::npos) << old;
        text.replace(at, old.size(), "Name=\"" + name + "\"");
    }
    std::ofstream(out, std::ios::binary) << text;
}

// Names longer than the room a block's own width or any page can make, in the group and the area
// blocks of every page.
LayoutCase longNames(const std::string& document, const std::string& formatName, const std::vector<std::string>& format)
{
    return {"long_names_" + document + (formatName.empty() ? "" : "_" + formatName),
            [=](const std::filesystem::path& dir) {
                const std::filesystem::path project = dir / "long-names.prj";
                writeWithLongNames(examples / "all-groups.prj", project);
                printEvery(project, document, true, format);
            }};
}

std::vector<LayoutCase> cases()
{
    std::vector<LayoutCase> all;
    for (const std::string& sample : samples())
        for (const char* document : {"calculations", "patch", "rigging"})
            for (bool colour : {true, false}) {
                std::string name = sample + "_" + document + (colour ? "_colour" : "_grey");
                std::replace(name.begin(), name.end(), '-', '_');
                all.push_back({name, [=](const std::filesystem::path&) {
                                   printEvery(examples / (sample + ".prj"), document, colour);
                               }});
            }
    for (const char* document : {"calculations", "patch", "rigging"})
        all.push_back(longNames(document, "", {}));
    const std::string allGroups = (examples / "all-groups.prj").string();
    for (int arrangement = 0; arrangement <= 4; ++arrangement)
        for (bool scale : {false, true})
            all.push_back({"venue_view_" + std::to_string(arrangement) + (scale ? "_with_scale" : ""),
                           [=](const std::filesystem::path& dir) {
                               std::vector<std::string> args{"venue-view", allGroups, (dir / "v.png").string(),
                                                             "--arrangement", std::to_string(arrangement)};
                               if (scale)
                                   args.push_back("--colour-scale");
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

// Every print-out of every sample on the other page formats, in colour (grey moves no text).
std::vector<LayoutCase> formatCases()
{
    std::vector<LayoutCase> all;
    for (const PageFormat& format : otherFormats())
        for (const char* document : {"calculations", "patch", "rigging"}) {
            for (const std::string& sample : samples()) {
                std::string name = sample + "_" + document + "_" + format.name;
                std::replace(name.begin(), name.end(), '-', '_');
                all.push_back({name, [=](const std::filesystem::path&) {
                                   printEvery(examples / (sample + ".prj"), document, true, format.options);
                               }});
            }
            all.push_back(longNames(document, format.name, format.options));
        }
    return all;
}

// The faults `judge` finds in every log the case's drawing made, one line each with its bitmap.
std::set<std::string> faultsOfDrawing(const LayoutCase& c, const std::filesystem::path& dir,
                                      std::vector<std::string> (*judge)(const CanvasLog&))
{
    std::set<std::string> faults;
    CanvasLogging logging;
    c.run(dir);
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

INSTANTIATE_TEST_SUITE_P(Samples, TextLayout, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

class NamesOnOtherPages : public TextLayout {};

// A page of another size or resolution lays its blocks and cells out anew: no name of any sample's
// print-out may be cut with an ellipsis where the space beside it, or room the page could make,
// would have held it whole.
TEST_P(NamesOnOtherPages, NoNameIsCutBesideFreeSpace)
{
    const std::set<std::string> faults = faultsOfDrawing(GetParam(), dir, cutTextFaults);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Formats, NamesOnOtherPages, ::testing::ValuesIn(formatCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
