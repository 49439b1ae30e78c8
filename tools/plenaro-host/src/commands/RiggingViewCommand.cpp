/*
 * Draws a side view and a grid view of each speaker group in a project, or lists the registered
 * view classes. For drawing, the project is opened into the global `venue`, its rigging is
 * recalculated, and one window object then paints group after group into two reused contexts and
 * saves their bitmaps. What was written is collected per group and reported as text or JSON once
 * all pictures exist. The group's class type is the key that ties everything together: it selects
 * the views and also the class names in the report.
 */
#include "RiggingViewCommand.h"
#include "shared/CommandArgs.h"
#include "shared/HostSystem.h"
#include "shared/PictureFolder.h"
#include "reports/ReportText.h"
#include "reports/RiggingReport.h"
#include "RiggingViewSet.h"

#include <functional>
#include <glyphdraw/RiggingViewFactory.h>

#include <canvas/TBitmap.h>

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/SiToImperialConst.h>

#include <filesystem>
#include <stdexcept>

RiggingViewRequest parseRiggingViewArgs(const std::vector<std::string>& words)
{
    RiggingViewRequest r;
    std::vector<std::string> files;
    // Set by each option that concerns drawing, so --list can refuse them even when the value
    // given equals the default.
    bool drawingOption = false;
    // Every option but --list draws.
    auto drawing = [&drawingOption](std::function<void(const std::string&)> take) {
        // Wraps an option's handler: the value is taken first and then the mark is set. The
        // handler is moved into the closure, which outlives this call.
        return [&drawingOption, take = std::move(take)](const std::string& v) {
            take(v);
            drawingOption = true;
        };
    };
    args::read(words,
               {.options = {args::flag("--list", r.list),
                            args::value("--size", drawing([&r](const std::string& text) {
                                            args::size(text, r.width, r.height);
                                            // Multiplied as long long, because the product of two
                                            // accepted int sizes might not fit in an int.
                                            if (static_cast<long long>(r.width) * r.height > TBitmap::MaxPixels)
                                                throw CommandLineError("the size \"" + text + "\" is more than " +
                                                                       std::to_string(TBitmap::MaxPixels) + " pixels");
                                        })),
                            args::value("--dpi", drawing([&r](const std::string& v) { r.dpi = args::integer("--dpi", v, 24, 600); })),
                            args::flag("--imperial", [&] { r.imperial = drawingOption = true; }),
                            args::value("--force", drawing([&r](const std::string& v) { r.force = args::force("--force", v); })),
                            args::flag("--json", [&] { r.json = drawingOption = true; })},
                .unknown = args::Unknown::doubleDashed,
                .word = args::into(files),
                .unknownOption = args::naming("rigging-view does not take \"", "\"")});
    // Handled before the file count, since listing needs no files and would fail that check.
    if (r.list) {
        if (!files.empty() || drawingOption)
            throw CommandLineError("rigging-view --list takes nothing else");
        return r;
    }
    if (files.size() != 2)
        throw CommandLineError("rigging-view takes a project file and the folder to write the pictures into");
    r.projectFile = files[0];
    r.outDir = files[1];
    return r;
}

namespace {

// The view class registered under a key, as the factory's row names it.
std::string gridViewClass(const std::string& key)
{
    // A key without a row yields an empty class name rather than an error.
    const RiggingViewRow* row = riggingViewRowOf(key);
    return row != nullptr ? row->gridViewClass() : std::string();
}

std::string sideViewClass(const std::string& key)
{
    const RiggingViewRow* row = riggingViewRowOf(key);
    return row != nullptr ? row->sideViewClass() : std::string();
}

// A template so it serves both registries; the function pointer supplies the class name that
// belongs to each key.
template <class Registry>
void printRegistry(const char* name, const Registry& registry, std::string (*viewClass)(const std::string&),
                   std::ostream& out)
{
    using report::jsonString;
    out << "  " << jsonString(name) << ": {";
    const char* separator = "\n";
    for (const auto& [key, creator] : registry.creators) {
        out << separator << "    " << jsonString(key) << ": " << jsonString(viewClass(key));
        separator = ",\n";
    }
    // An empty registry closes on the same line as "{}", a filled one on a line of its own.
    out << (registry.creators.empty() ? "}" : "\n  }");
}

int printList(std::ostream& out)
{
    // The factory alone supplies the keys, so listing opens no project.
    RiggingViewFactory factory;
    out << "{\n  " << report::jsonHead() << ",\n";
    printRegistry("gridViews", factory.riggingGridView, &gridViewClass, out);
    out << ",\n";
    printRegistry("sideViews", factory.riggingArrayView, &sideViewClass, out);
    out << "\n}\n";
    return 0;
}

// What was drawn of one group.
struct GroupPictures {
    // Counts from 1 and is also the prefix of the picture file names.
    int index = 0;
    std::string name;
    std::string classType;
    std::string sideView;
    std::string gridView;
    std::string sidePng;
    std::string gridPng;
};

// Index 3 and "side" give 3-side.png in the folder. The index keeps the files of groups with equal
// names apart.
std::string pngPath(const std::string& dir, int index, const char* kind)
{
    return (std::filesystem::path(dir) / (std::to_string(index) + "-" + kind + ".png")).string();
}

// The rigging window's views, drawing a group's two pictures into its files.
class RiggingWindow : private RiggingViewSet {
public:
    RiggingWindow(int width, int height, int dpi) : RiggingViewSet(width, height, dpi) {}

    // Both pictures of the group; the views must exist for its class.
    void draw(SpeakerGroup& group, GroupPictures& p, const std::string& outDir)
    {
        // Both views are looked up before either draws, so a class that lacks one produces no
        // picture at all.
        const auto grid = gridViews.find(group.getClassType());
        const auto side = sideViews.find(group.getClassType());
        if (grid == gridViews.end() || side == sideViews.end())
            throw std::runtime_error("no rigging view draws a " + group.getClassType());
        // Each kind of view has its own context, so both pictures are ready before the first is
        // saved.
        drawOne(*side->second, sideContext, group);
        drawOne(*grid->second, gridContext, group);
        p.sideView = sideViewClass(group.getClassType());
        p.gridView = gridViewClass(group.getClassType());
        p.sidePng = pngPath(outDir, p.index, "side");
        p.gridPng = pngPath(outDir, p.index, "grid");
        sideContext.bitmap->SaveToPngFile(p.sidePng);
        gridContext.bitmap->SaveToPngFile(p.gridPng);
    }
};

void printJson(const std::vector<GroupPictures>& all, std::ostream& out)
{
    using report::jsonString;
    out << "{\n  " << report::jsonHead(venue->projectName, ",\n  ") << ",\n  \"groups\": [";
    const char* separator = "\n";
    for (const GroupPictures& p : all) {
        out << separator << "    {\"index\": " << p.index << ", \"name\": " << jsonString(p.name)
            << ", \"classType\": " << jsonString(p.classType) << ", \"sideView\": " << jsonString(p.sideView)
            << ", \"gridView\": " << jsonString(p.gridView) << ", \"sidePng\": " << jsonString(p.sidePng)
            << ", \"gridPng\": " << jsonString(p.gridPng) << "}";
        separator = ",\n";
    }
    // Without groups the array closes directly as "[]".
    out << (all.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

void printText(const std::vector<GroupPictures>& all, const RiggingViewRequest& r, std::ostream& out)
{
    // The requested size applies to both pictures of every group, so it is formatted once.
    const std::string size = std::to_string(r.width) + "x" + std::to_string(r.height);
    out << "speaker groups: " << all.size() << '\n';
    for (const GroupPictures& p : all)
        out << "  " << p.index << ". " << p.classType << " \"" << p.name << "\"\n"
            << "     side view " << p.sideView << ": wrote " << p.sidePng << " (" << size << ")\n"
            << "     grid view " << p.gridView << ": wrote " << p.gridPng << " (" << size << ")\n";
}

} // namespace

int runRiggingView(const RiggingViewRequest& request, const HostRun& host)
{
    std::ostream& out = host.out;
    if (request.list)
        return printList(out);
    HostSystem system;
    system.openProject(request.projectFile);
    // Comes after the project is opened, so a project that fails to open with an exception leaves
    // no new folder behind.
    makePictureFolder(request.outDir);
    // Has to precede the drawing, so that the views work on rigging calculated with the requested
    // force.
    recalculateRigging(*venue, request.force);
    RiggingWindow window(request.width, request.height, request.dpi);
    std::vector<GroupPictures> all;
    {
        // Holds for the whole loop and ends with the braces, before the report is printed.
        SiUnitsFor units(!request.imperial);
        Speakers& speakers = *venue->speakers;
        for (int i = 0; i < speakers.size(); ++i) {
            SpeakerGroup* g = speakers.at(i);
            // An empty slot is skipped but still counted: with slots 0 and 2 filled, the groups
            // are numbered 1 and 3.
            if (g == nullptr)
                continue;
            GroupPictures p;
            p.index = i + 1;
            p.name = g->getName();
            p.classType = g->getClassType();
            try {
                window.draw(*g, p, request.outDir);
            } catch (const std::exception& e) {
                // Adds which group failed and ends the command. Pictures of earlier groups stay on
                // disk, but no report is printed.
                throw std::runtime_error("speaker group " + std::to_string(p.index) + " (" + p.classType +
                                         "): " + e.what());
            }
            // Moved last, because the handler above still needs the index and class type.
            all.push_back(std::move(p));
        }
    }
    if (request.json)
        printJson(all, out);
    else
        printText(all, request, out);
    return 0;
}
