/*
 * Draws the patch configurations of a project into PNG files and reports what the pictures
 * contain. The request decides which kinds are drawn and at what size. For each configuration a
 * view is made by class type, sized, given the configuration and drawn, and the findings are
 * gathered in a ConfPictures. Glyphs and arrows are not taken from the model: the canvas records
 * its drawing operations, and these are searched for the library's bitmaps. The report is printed
 * from the gathered list after the last configuration, with the global venue still open for names.
 */
#include "PatchViewCommand.h"
#include "shared/CommandArgs.h"
#include "shared/HostSystem.h"
#include "shared/PictureFolder.h"
#include "reports/ReportText.h"

#include <glyphdraw/AmplifierGlyphs.h>
#include <glyphdraw/PatchConnViewFactory.h>
#include <glyphdraw/PatchConnViews.h>

#include <canvas/TBitmap.h>
#include <canvas/TCanvas.h>

#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

PatchViewRequest parsePatchViewArgs(const std::vector<std::string>& words)
{
    PatchViewRequest r;
    std::vector<std::string> files;
    bool tableOnly = false, diagramOnly = false;
    args::read(words, {.options = {args::value("--size",
                                               [&r](const std::string& v) {
                                                   // The size stays unset unless --size is given, and
                                                   // that absence matters later: it selects the default
                                                   // sizes and lets the picture grow.
                                                   int w = 0, h = 0;
                                                   args::size(v, w, h);
                                                   r.size = std::make_pair(w, h);
                                               }),
                                   args::flag("--table", tableOnly), args::flag("--diagram", diagramOnly),
                                   args::flag("--json", r.json)},
                       .unknown = args::Unknown::doubleDashed,
                       .word = args::into(files),
                       .unknownOption = args::naming("patch-view does not take \"", "\"")});
    if (files.size() != 2)
        throw CommandLineError("patch-view takes a project file and the folder to write the pictures into");
    // Has to be refused here, because the two inversions below would otherwise switch both
    // pictures off.
    if (tableOnly && diagramOnly)
        throw CommandLineError("patch-view takes --table or --diagram, not both");
    r.projectFile = files[0];
    r.outDir = files[1];
    // Each flag turns off the other kind: --table alone gives diagram false and table true, and
    // with neither flag both stay true.
    r.diagram = !tableOnly;
    r.table = !diagramOnly;
    return r;
}

namespace {

// What was drawn of one configuration.
struct ConfPictures {
    // Counts from 1 and is also the number in the picture's file name.
    int index = 0;
    std::string classType;
    // Positions (from 0) of the groups the configuration serves.
    std::vector<int> groups;
    int ampsModsGrpsNo = 0;
    // Only when the diagram was drawn.
    bool diagramDrawn = false;
    int glyphs = 0;
    std::vector<DiagramSlot> arrowSlots;
    std::string diagramPng;
    // Stays empty when no table was drawn, which is what both printers test.
    std::string tablePng;
    std::pair<int, int> diagramSize{0, 0};
    std::pair<int, int> tableSize{0, 0};
};

// Compares addresses, not pixels, so it recognises only the library's own bitmap objects.
bool isAmplifierGlyph(const TBitmap* b)
{
    if (b == nullptr || amplifierGlyphs == nullptr)
        return false;
    // Members 0 to 5 are the amplifiers, the rest the arrows.
    for (int i = 0; i < 6; ++i)
        if (amplifierGlyphs->member(i) == b)
            return true;
    return false;
}

bool isArrowGlyph(const TBitmap* b)
{
    if (b == nullptr || amplifierGlyphs == nullptr)
        return false;
    for (int i = 6; i < AmplifierGlyphs::count; ++i)
        if (amplifierGlyphs->member(i) == b)
            return true;
    return false;
}

// Whether the recorded drawing put an arrow beside the slot: left of its glyph for the left-hand
// row, right of it for the other.
bool arrowBeside(const std::vector<CanvasOp>& ops, int x, int y, int row)
{
    const TBitmap* right = amplifierGlyphs != nullptr ? amplifierGlyphs->redAmpRight : nullptr;
    // The 101 is used as the width only when redAmpRight is null.
    const int ampWidth = right != nullptr ? right->Width() : 101;
    for (const CanvasOp& op : ops) {
        if (op.kind != CanvasOp::Draw || !isArrowGlyph(op.bitmap) || op.points.size() != 2 || op.points[0].Y != y)
            continue;
        // The arrow must touch the glyph exactly. With x at 200 and a width of 101, an arrow for
        // row 0 has to end at X 200, and one for the other row has to begin at X 301. The test
        // above has already required the same Y as the slot.
        if (row == 0 ? op.points[1].X == x : op.points[0].X == x + ampWidth)
            return true;
    }
    return false;
}

// A size of the command's own is the least the picture takes, to hold all of the drawing; a size
// given on the command line is kept as a window keeps its user's.
std::unique_ptr<PatchConnViewBase> viewFor(ObjFactoryTemplate<PatchConnViewBase*>& kind, PatchConf& conf, int w,
                                           int h, bool grows)
{
    // The unique_ptr takes over the view that the factory creates, so it is freed also when a
    // later step throws.
    std::unique_ptr<PatchConnViewBase> view(kind.create(conf.getClassType()));
    if (view == nullptr)
        throw std::runtime_error("no patch view draws a " + conf.getClassType());
    view->growsToDrawing = grows;
    view->setDEWidth(w);
    view->setDEHeight(h);
    view->setBOPatchConf(&conf);
    return view;
}

// For example, index 3 and kind "table" give 3-table.png inside dir.
std::string pngPath(const std::string& dir, int index, const char* kind)
{
    return (std::filesystem::path(dir) / (std::to_string(index) + "-" + kind + ".png")).string();
}

void drawDiagram(PatchConnViewFactory& factory, PatchConf& conf, const PatchViewRequest& request, ConfPictures& p)
{
    const auto [w, h] = request.size.value_or(std::make_pair(patchDiagramWidth, patchDiagramHeight));
    std::unique_ptr<PatchConnViewBase> view = viewFor(factory.patchConnDiaView, conf, w, h, !request.size);
    TCanvas* canvas = view->deBitmap->Canvas;
    // Recording encloses just this one draw call, so the counts below cover this picture and
    // nothing else.
    canvas->StartRecording();
    view->draw();
    const std::vector<CanvasOp> ops = canvas->StopRecording();
    for (const CanvasOp& op : ops)
        p.glyphs += op.kind == CanvasOp::Draw && isAmplifierGlyph(op.bitmap) ? 1 : 0;
    // The recorded points are canvas coordinates while the slots come in the drawing's own, so
    // each slot is converted through the view before the two are compared.
    for (const DiagramSlot& s : diagramSlots(&conf))
        if (arrowBeside(ops, view->xDE2Canv(s.x), view->yDE2Canv(s.y), s.row))
            p.arrowSlots.push_back(s);
    p.diagramDrawn = true;
    p.diagramPng = pngPath(request.outDir, p.index, "diagram");
    // Taken from the bitmap after drawing, not from w and h: without --size the default 575x365 is
    // only the least, and the picture may have grown.
    p.diagramSize = {view->deBitmap->Width(), view->deBitmap->Height()};
    view->deBitmap->SaveToPngFile(p.diagramPng);
}

// Records nothing, as glyphs and arrows are reported for the diagram alone.
void drawTable(PatchConnViewFactory& factory, PatchConf& conf, const PatchViewRequest& request, ConfPictures& p)
{
    const auto [w, h] = request.size.value_or(std::make_pair(patchTableWidth, patchTableHeight));
    std::unique_ptr<PatchConnViewBase> view = viewFor(factory.patchConnTableView, conf, w, h, !request.size);
    view->draw();
    p.tablePng = pngPath(request.outDir, p.index, "table");
    p.tableSize = {view->deBitmap->Width(), view->deBitmap->Height()};
    view->deBitmap->SaveToPngFile(p.tablePng);
}

// Matches by the configuration's address. The positions count from 0 and leave out null groups,
// which is why printText can use at() on them without a check.
std::vector<int> groupsOf(PatchConf* conf)
{
    std::vector<int> out;
    for (int i = 0; i < venue->speakers->size(); ++i)
        if (SpeakerGroup* g = venue->speakers->at(i); g != nullptr && g->patchConf == conf)
            out.push_back(i);
    return out;
}

// Racks, rows and slots count from 1, as the project report numbers them.
std::string slotText(const DiagramSlot& s)
{
    return "rack " + std::to_string(s.rack + 1) + " slot " + std::to_string(s.slot + 1) + " row " +
           std::to_string(s.row + 1);
}

std::string sizeText(std::pair<int, int> size)
{
    return std::to_string(size.first) + "x" + std::to_string(size.second);
}

void printJson(const std::vector<ConfPictures>& all, std::ostream& out)
{
    using report::jsonString;
    out << "{\n  " << report::jsonHead(venue->projectName, ",\n  ") << ",\n  \"patchConfs\": [";
    // Becomes a comma and newline after the first entry, so the list needs no test for its last
    // one.
    const char* separator = "\n";
    for (const ConfPictures& p : all) {
        out << separator << "    {\"index\": " << p.index << ", \"classType\": " << jsonString(p.classType)
            << ", \"speakerGroups\": [";
        for (std::size_t k = 0; k < p.groups.size(); ++k)
            out << (k > 0 ? ", " : "") << p.groups[k] + 1;
        out << "], \"ampsModsGrpsNo\": " << p.ampsModsGrpsNo << ", \"glyphs\": ";
        // A glyph count of 0 means a diagram was drawn without amplifier glyphs; null means no
        // diagram was drawn.
        if (p.diagramDrawn) {
            out << p.glyphs << ", \"arrowSlots\": [";
            for (std::size_t k = 0; k < p.arrowSlots.size(); ++k) {
                const DiagramSlot& s = p.arrowSlots[k];
                out << (k > 0 ? ", " : "") << "{\"rack\": " << s.rack + 1 << ", \"slot\": " << s.slot + 1
                    << ", \"row\": " << s.row + 1 << "}";
            }
            out << "]";
        } else {
            out << "null, \"arrowSlots\": null";
        }
        out << ", \"diagramPng\": " << (p.diagramDrawn ? jsonString(p.diagramPng) : std::string("null"))
            << ", \"tablePng\": " << (p.tablePng.empty() ? std::string("null") : jsonString(p.tablePng)) << "}";
        separator = ",\n";
    }
    // With no configurations the bracket closes directly, giving an empty array.
    out << (all.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

void printText(const std::vector<ConfPictures>& all, std::ostream& out)
{
    out << "patch configurations: " << all.size() << '\n';
    for (const ConfPictures& p : all) {
        out << "  " << p.index << ". " << p.classType << '\n' << "     speaker groups:";
        if (p.groups.empty())
            out << " none";
        for (std::size_t k = 0; k < p.groups.size(); ++k)
            out << (k > 0 ? "," : "") << ' ' << p.groups[k] + 1 << " \"" << venue->speakers->at(p.groups[k])->getName()
                << "\"";
        out << "\n     amplifier-cabinet groups: " << p.ampsModsGrpsNo << '\n';
        if (p.diagramDrawn) {
            out << "     glyphs drawn: " << p.glyphs << "\n     arrowed slots:";
            if (p.arrowSlots.empty())
                out << " none";
            for (std::size_t k = 0; k < p.arrowSlots.size(); ++k)
                out << (k > 0 ? "," : "") << ' ' << slotText(p.arrowSlots[k]);
            out << "\n     wrote " << p.diagramPng << " (" << sizeText(p.diagramSize) << ")\n";
        }
        if (!p.tablePng.empty())
            out << "     wrote " << p.tablePng << " (" << sizeText(p.tableSize) << ")\n";
    }
}

} // namespace

int runPatchView(const PatchViewRequest& request, const HostRun& host)
{
    HostSystem system;
    // Must come before any use of venue below, and system stays in scope until the report is
    // printed.
    system.openProject(request.projectFile);
    makePictureFolder(request.outDir);
    // The host's patch window keeps one factory and asks it for the views of each configuration.
    PatchConnViewFactory factory;
    std::vector<ConfPictures> all;
    PatchConfs& confs = *venue->patchConfs;
    for (int i = 0; i < confs.size(); ++i) {
        PatchConf* conf = confs.at(i);
        if (conf == nullptr)
            continue;
        ConfPictures p;
        // Follows the position in the project, not the number of pictures made: with a null second
        // entry the files are numbered 1 and 3.
        p.index = i + 1;
        p.classType = conf->getClassType();
        p.groups = groupsOf(conf);
        p.ampsModsGrpsNo = conf->getAmpsModsGrpsNo();
        try {
            if (request.diagram)
                drawDiagram(factory, *conf, request, p);
            if (request.table)
                drawTable(factory, *conf, request, p);
        } catch (const std::exception& e) {
            // Puts the configuration's number and class before the message. The run ends here
            // without a report, but pictures already saved stay in the folder.
            throw std::runtime_error("patch configuration " + std::to_string(p.index) + " (" + p.classType +
                                     "): " + e.what());
        }
        all.push_back(std::move(p));
    }
    if (request.json)
        printJson(all, host.out);
    else
        printText(all, host.out);
    return 0;
}
