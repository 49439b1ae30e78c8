/*
 * Draws a side picture and a grid picture of the speaker groups in a project into a folder, or
 * lists the registered view classes without opening a project. The arguments first become a
 * request, which the run then follows: open the project, make the folder, recalculate the rigging,
 * draw, report. The project has to be open before the rigging steps, because they work on the
 * global venue. One window object draws all the groups, and the report is printed after the last
 * one, so a group that fails leaves no report on the output.
 */
#include "RiggingViewCommand.h"
#include "AddGroupCommand.h"
#include "CommandArgs.h"
#include "HostSystem.h"
#include "PictureFolder.h"
#include "RenderCommand.h"
#include "ReportText.h"
#include "RiggingReport.h"
#include "RiggingViewSet.h"
#include "UnitsFor.h"

#include <glyphdraw/RiggingViewFactory.h>

#include <canvas/TBitmap.h>

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <filesystem>
#include <stdexcept>

// Reading starts at 1, so the first word is skipped. Words that do not begin with "--" are
// gathered in order and judged after the loop, which lets files and options be mixed freely.
RiggingViewRequest parseRiggingViewArgs(const std::vector<std::string>& a)
{
    RiggingViewRequest r;
    std::vector<std::string> files;
    bool drawingOption = false;
    for (std::size_t i = 1; i < a.size(); ++i) {
        const std::string& option = a[i];
        if (option == "--list") {
            r.list = true;
        } else if (option == "--size") {
            const std::string text = args::value(a, i);
            parseSize(text, r.width, r.height);
            // Widened before the multiplication: 100000 x 100000 is 10,000,000,000, which a 32-bit
            // int product could not hold, so the limit would be compared with a wrong number.
            if (static_cast<long long>(r.width) * r.height > TBitmap::MaxPixels)
                throw CommandLineError("the size \"" + text + "\" is more than " +
                                       std::to_string(TBitmap::MaxPixels) + " pixels");
            drawingOption = true;
        } else if (option == "--dpi") {
            r.dpi = args::integer(option, args::value(a, i), 24, 600);
            drawingOption = true;
        } else if (option == "--imperial") {
            r.imperial = true;
            drawingOption = true;
        } else if (option == "--force") {
            r.force = forceOption(option, args::value(a, i));
            drawingOption = true;
        } else if (option == "--json") {
            r.json = true;
            drawingOption = true;
        } else if (option.rfind("--", 0) == 0) {
            // Tested after the known options, so just unknown "--" words arrive here. A word with
            // a single dash is taken as a file name.
            throw CommandLineError("rigging-view does not take \"" + option + "\"");
        } else {
            files.push_back(option);
        }
    }
    if (r.list) {
        // The flag set by the other options is what makes "--list --json" an error here instead of
        // an option silently ignored.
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
    // A key without a row gives an empty class name, which the reports then print as an empty
    // string.
    const RiggingViewRow* row = riggingViewRowOf(key);
    return row != nullptr ? row->gridViewClass() : std::string();
}

std::string sideViewClass(const std::string& key)
{
    const RiggingViewRow* row = riggingViewRowOf(key);
    return row != nullptr ? row->sideViewClass() : std::string();
}

// The registry supplies the keys and the function passed in turns each key into its class name, so
// one template serves both the grid and the side views.
template <class Registry>
void printRegistry(const char* name, const Registry& registry, std::string (*viewClass)(const std::string&),
                   std::ostream& out)
{
    using report::jsonString;
    out << "  " << jsonString(name) << ": {";
    // The first entry is preceded by a bare newline and later ones by a comma and newline, so no
    // comma trails the last entry.
    const char* separator = "\n";
    for (const auto& [key, creator] : registry.creators) {
        out << separator << "    " << jsonString(key) << ": " << jsonString(viewClass(key));
        separator = ",\n";
    }
    out << (registry.creators.empty() ? "}" : "\n  }");
}

int printList(std::ostream& out)
{
    RiggingViewFactory factory;
    out << "{\n";
    printRegistry("gridViews", factory.riggingGridView, &gridViewClass, out);
    out << ",\n";
    printRegistry("sideViews", factory.riggingArrayView, &sideViewClass, out);
    out << "\n}\n";
    return 0;
}

// What was drawn of one group.
struct GroupPictures {
    int index = 0;
    std::string name;
    std::string classType;
    std::string sideView;
    std::string gridView;
    std::string sidePng;
    std::string gridPng;
};

// Index 3 and kind "side" give "3-side.png" inside the folder. The index keeps groups of the same
// name from overwriting each other's pictures.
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
        // Both views are looked up before anything is drawn, so a class that lacks either one
        // fails without leaving half of its pair on disk.
        const auto grid = gridViews.find(group.getClassType());
        const auto side = sideViews.find(group.getClassType());
        if (grid == gridViews.end() || side == sideViews.end())
            throw std::runtime_error("no rigging view draws a " + group.getClassType());
        drawOne(*side->second, sideContext, group);
        drawOne(*grid->second, gridContext, group);
        p.sideView = sideViewClass(group.getClassType());
        p.gridView = gridViewClass(group.getClassType());
        p.sidePng = pngPath(outDir, p.index, "side");
        p.gridPng = pngPath(outDir, p.index, "grid");
        // Saving starts once both drawings are done, so an exception while drawing the grid view
        // also means no side picture for this group. Files of earlier groups stay.
        sideContext.bitmap->SaveToPngFile(p.sidePng);
        gridContext.bitmap->SaveToPngFile(p.gridPng);
    }
};

void printJson(const std::vector<GroupPictures>& all, std::ostream& out)
{
    using report::jsonString;
    out << "{\n  \"groups\": [";
    const char* separator = "\n";
    for (const GroupPictures& p : all) {
        out << separator << "    {\"index\": " << p.index << ", \"name\": " << jsonString(p.name)
            << ", \"classType\": " << jsonString(p.classType) << ", \"sideView\": " << jsonString(p.sideView)
            << ", \"gridView\": " << jsonString(p.gridView) << ", \"sidePng\": " << jsonString(p.sidePng)
            << ", \"gridPng\": " << jsonString(p.gridPng) << "}";
        separator = ",\n";
    }
    // With no groups the bracket closes on the same line, giving "groups": [].
    out << (all.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

void printText(const std::vector<GroupPictures>& all, const RiggingViewRequest& r, std::ostream& out)
{
    const std::string size = std::to_string(r.width) + "x" + std::to_string(r.height);
    out << "speaker groups: " << all.size() << '\n';
    for (const GroupPictures& p : all)
        out << "  " << p.index << ". " << p.classType << " \"" << p.name << "\"\n"
            << "     side view " << p.sideView << ": wrote " << p.sidePng << " (" << size << ")\n"
            << "     grid view " << p.gridView << ": wrote " << p.gridPng << " (" << size << ")\n";
}

} // namespace

int runRiggingView(const RiggingViewRequest& request, std::ostream& out)
{
    // Answered before the host system is made, as the list needs neither a project nor a folder.
    if (request.list)
        return printList(out);
    HostSystem system;
    system.openProject(request.projectFile);
    makePictureFolder(request.outDir);
    // Comes before the drawing loop so that the views are drawn after the calculation with the
    // requested force, not before it.
    recalculateRigging(*venue, request.force);
    RiggingWindow window(request.width, request.height, request.dpi);
    std::vector<GroupPictures> all;
    {
        // The units object lives for this block alone: it covers the drawing and is gone before
        // the report is printed.
        UnitsFor units(!request.imperial);
        Speakers& speakers = *venue->speakers;
        for (int i = 0; i < speakers.size(); ++i) {
            SpeakerGroup* g = speakers.at(i);
            // Empty places are passed over but still counted. If the first of three is null, the
            // pictures are numbered 2 and 3, matching the venue's list.
            if (g == nullptr)
                continue;
            GroupPictures p;
            p.index = i + 1;
            p.name = g->getName();
            p.classType = g->getClassType();
            try {
                window.draw(*g, p, request.outDir);
            } catch (const std::exception& e) {
                // Rethrown with the group's number and class, since the inner message may not tell
                // which group of the project was being drawn.
                throw std::runtime_error("speaker group " + std::to_string(p.index) + " (" + p.classType +
                                         "): " + e.what());
            }
            all.push_back(std::move(p));
        }
    }
    if (request.json)
        printJson(all, out);
    else
        printText(all, request, out);
    return 0;
}
