/*
 * Draws the polar patterns of a project's speaker groups and reports them as text or JSON. After
 * the project is opened, each selected group has its pattern set up from the request and is then
 * taken through the horizontal and vertical planes. A plane is either animated over a range of
 * frequencies or drawn once at the frequencies of its four slots. All steps append to one shared
 * PolarReport, which builds both forms side by side, and runPolar writes one of them at the very
 * end. Setup has to precede drawing, and drawing has to precede reading curves or textures.
 */
#include "PolarCommand.h"

#include "shared/CommandArgs.h"
#include "shared/CommandLine.h"
#include "shared/HostSystem.h"
#include "shared/PictureFolder.h"
#include "reports/ReportText.h"
#include "shared/SplPictures.h"

#include <basetools/FrequencyTables.h>
#include <canvas/TBitmap.h>
#include <chartgen/TexturePicture.h>
#include <modelcore/PolarPattern.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <climits>
#include <cstdio>
#include <sstream>
#include <stdexcept>

using splhost::joinPath;

namespace {

// Gives the row in the table, not the value. The comparison is between texts, so the option must
// be written just as report::number prints it. The list for the error grows during the search and
// is complete once no row has matched.
int perOctaveRow(const std::string& text)
{
    std::string listed;
    for (int i = 0; i < FreqDistTableLength; ++i) {
        if (text == report::number(FreqDistTable[i].value))
            return i;
        listed += (i > 0 ? "|" : "") + report::number(FreqDistTable[i].value);
    }
    throw CommandLineError("--per-octave takes " + listed + ", not \"" + text + "\"");
}

// Needs a t that has a front texture, as both pointers are followed unchecked.
void writeFront(PolarPatternGraph::PPTextures* t, const std::string& file)
{
    TBitmap bitmap;
    chartgen::textureToBitmap(*t->frontTexture, bitmap);
    bitmap.SaveToPngFile(file);
}

// Degrees around the loudest point that stay above 6 dB below it.
double beamWidth(const std::vector<double>& levels)
{
    if (levels.empty())
        return 0.0;
    // The strict comparison keeps the first of several equally loud points.
    std::size_t top = 0;
    for (std::size_t k = 1; k < levels.size(); ++k)
        if (levels[k] > levels[top])
            top = k;
    std::size_t lo = top, hi = top;
    // Walks outward from the top until a neighbour falls more than 6 dB below it or the curve
    // ends. Levels of -8, -5, 0, -4 and -7 give top 2, lo 1 and hi 3, so the width is 2: entries
    // lie one degree apart, and the steps between them are counted.
    while (lo > 0 && levels[lo - 1] >= levels[top] - 6.0)
        --lo;
    while (hi + 1 < levels.size() && levels[hi + 1] >= levels[top] - 6.0)
        ++hi;
    return static_cast<double>(hi - lo);
}

struct FrameLine {
    // The frame's row in Plenaro36CenterFreqTable, from which the label is taken.
    int gridRow;
    std::string label;
    std::string png;
};

// What polar prints, as text and as JSON side by side.
struct PolarReport {
    std::ostringstream text;
    std::string json;
};

// The pattern's settings the command line gives: the slots' frequencies, the circle, the normalisation.
void setUpPattern(PolarPattern& p, const PolarRequest& request)
{
    // Without frequencies in the request the pattern keeps its own. Otherwise all four slots are
    // overwritten, the ones not given with 0: rows 12 and 15 become 12, 15, 0, 0.
    if (!request.rows.empty()) {
        for (int s = 0; s < 4; ++s)
            p.centreFreqIndexes[s] = s < static_cast<int>(request.rows.size()) ? request.rows[static_cast<std::size_t>(s)] : 0;
    }
    // Zero stands for no --distance, which the parser ensures by refusing a given value that isn't
    // above 0.
    if (request.distance > 0.0)
        p.setCalcDistance(request.distance);
    // Set on every run, so leaving out --normalize switches it off.
    p.setNormalize(request.normalize);
}

// The animation of one plane: each frame's row and label, its picture written as base-frame-NNN.png when
// asked for.
std::vector<FrameLine> animatePlane(PolarPattern& p, bool horizontal, const PolarRequest& request,
                                    const std::string& base)
{
    // The range and the spacing have to be in place before the frames are calculated further down.
    p.setMinFreq(request.animFrom);
    p.setMaxFreq(request.animTo);
    p.setFreqDist(request.perOctaveRow);
    p.showAnimationGraph();
    if (horizontal)
        p.clacualteHorizontalAnim();
    else
        p.calculateVeritcalAnim();
    const std::vector<PolarPatternGraph::PPTextures*>& made = horizontal ? p.horizontalFrames : p.verticalFrames;
    std::vector<FrameLine> frames;
    for (std::size_t f = 0; f < made.size(); ++f) {
        p.goToFrame(static_cast<int>(f));
        FrameLine line{made[f]->frameFreqIndex, Plenaro36CenterFreqTable[made[f]->frameFreqIndex].label, {}};
        if (!request.outDir.empty()) {
            // Just large enough for any 64-bit frame number: 7 characters before it, up to 20
            // digits, 4 for the extension and the closing null make 32. The first frame of base
            // polar-2-h becomes polar-2-h-frame-001.png.
            char name[32];
            std::snprintf(name, sizeof name, "-frame-%03zu.png", f + 1);
            line.png = joinPath(request.outDir, base + name);
            writeFront(made[f], line.png);
        }
        frames.push_back(line);
    }
    return frames;
}

// The pattern of one plane at the slots' frequencies, drawn again; the file its picture was written to,
// empty when none was.
std::string drawPlane(SpeakerGroup& group, PolarPattern& p, bool horizontal, const PolarRequest& request,
                      const std::string& base)
{
    p.showNormalGraph();
    if (horizontal)
        p.clearCurrentHorizontalGraph();
    else
        p.clearCurrentVerticalGraph();
    group.geometryChanged();
    if (horizontal)
        p.drawHorizontal();
    else
        p.drawVertical();
    // Fetched after the draw call so that it refers to the picture just made.
    PolarPatternGraph::PPTextures* t = horizontal ? p.horizontalTextures : p.verticalTextures;
    if (request.outDir.empty() || t == nullptr)
        return {};
    const std::string png = joinPath(request.outDir, base + ".png");
    writeFront(t, png);
    return png;
}

// Each slot's curve of the plane: its reference level and -6 dB beam width, and in the JSON the curve.
void reportSlots(PolarPatternGraph& graph, const std::string& plane, PolarReport& said)
{
    // Tracks what was written instead of testing s, because unset slots are skipped: if only slot
    // 2 is set, it must not be preceded by a comma.
    bool firstSlot = true;
    for (int s = 0; s < 4; ++s) {
        const PolarPatternGraph::Curve& c = graph.currentCurve(s);
        if (!c.set)
            continue;
        const double width = beamWidth(c.relative);
        said.text << "  " << plane << " slot " << s + 1 << ", " << c.label << ": reference "
                  << report::number(c.referenceLevel) << " dB, -6 dB beam width " << report::number(width) << " deg\n";
        said.json += std::string(firstSlot ? "" : ", ") + "{\"slot\": " + std::to_string(s + 1) + ", \"frequency\": " +
                     report::jsonNumber(c.frequency) + ", \"label\": " + report::jsonString(c.label) +
                     ", \"referenceLevel\": " + report::jsonNumber(c.referenceLevel) + ", \"pattern\": [";
        firstSlot = false;
        // The angle comes from the position in the curve: entry 0 is -90 degrees and entry 90 is
        // 0.
        for (std::size_t k = 0; k < c.relative.size(); ++k)
            said.json += std::string(k > 0 ? ", " : "") + "[" + std::to_string(static_cast<int>(k) - 90) + ", " +
                         report::jsonNumber(c.relative[k]) + "]";
        said.json += "], \"beamWidth6dB\": " + report::jsonNumber(width) + "}";
    }
}

// The frames of an animation as the JSON lists them.
std::string framesJson(const std::vector<FrameLine>& frames)
{
    std::string json;
    for (std::size_t f = 0; f < frames.size(); ++f)
        json += std::string(f > 0 ? ", " : "") + "{\"gridRow\": " + std::to_string(frames[f].gridRow) +
                ", \"label\": " + report::jsonString(frames[f].label) + ", \"png\": " +
                (frames[f].png.empty() ? std::string("null") : report::jsonString(frames[f].png)) + "}";
    return json;
}

// One plane of a group (g from 0): animated or drawn at the slots' frequencies, and reported.
void reportPlane(SpeakerGroup& group, int g, bool horizontal, const PolarRequest& request, PolarReport& said)
{
    // Followed without a check here; runPolar passes on only groups that have a pattern.
    PolarPattern& p = *group.polarPattern;
    const std::string plane = horizontal ? "h" : "v";
    const std::string base = "polar-" + std::to_string(g + 1) + "-" + plane;
    std::vector<FrameLine> frames;
    std::string png;
    // An animated plane has an empty slots array in the JSON, and a plane drawn once has an empty
    // frames array.
    if (request.anim) {
        frames = animatePlane(p, horizontal, request, base);
        said.text << "  " << plane << ": " << frames.size() << " frames\n";
    } else {
        png = drawPlane(group, p, horizontal, request, base);
    }
    said.json += "{\"plane\": \"" + plane + "\", \"slots\": [";
    if (!request.anim)
        reportSlots(horizontal ? *p.horizontalGraph : *p.verticalGraph, plane, said);
    said.json += "], \"frames\": [" + framesJson(frames) + "]";
    if (!png.empty()) {
        said.json += ", \"png\": " + report::jsonString(png);
        said.text << "  " << plane << ": " << png << "\n";
    }
    said.json += "}";
}

// One group (g from 0) with its circle and the planes asked for.
void reportGroup(SpeakerGroup& group, int g, const PolarRequest& request, PolarReport& said)
{
    PolarPattern& p = *group.polarPattern;
    // Comes before the circle is printed, so the text shows the distance used for drawing and not
    // the one stored in the project.
    setUpPattern(p, request);
    said.text << "group " << g + 1 << ". " << group.getClassType() << " \"" << group.getName() << "\": circle "
              << report::number(p.getCalcDistance()) << " m\n";
    said.json += "{\"index\": " + std::to_string(g + 1) + ", \"classType\": " + report::jsonString(group.getClassType()) +
                 ", \"planes\": [";
    // A plane can be left out, so the comma depends on whether one was written before.
    bool firstPlane = true;
    for (bool horizontal : {true, false}) {
        if (horizontal ? !request.horizontal : !request.vertical)
            continue;
        said.json += firstPlane ? "" : ", ";
        firstPlane = false;
        reportPlane(group, g, horizontal, request, said);
    }
    said.json += "]}";
}

} // namespace

PolarRequest parsePolarArgs(const std::vector<std::string>& words)
{
    PolarRequest r;
    bool perOctave = false;
    args::read(
        words,
        {.options = {args::flag("--json", r.json),
                     args::flag("--normalize", r.normalize),
                     args::value("--group", [&r](const std::string& v) { r.group = args::integer("--group", v, 1, INT_MAX); }),
                     args::value("--plane",
                                 [&r](const std::string& p) {
                                     if (p != "h" && p != "v" && p != "both")
                                         throw CommandLineError("--plane takes h, v or both, not \"" + p + "\"");
                                     // Each side excludes only the other's letter, so "both"
                                     // passes the two tests and h leaves just the horizontal
                                     // plane.
                                     r.horizontal = p != "v";
                                     r.vertical = p != "h";
                                 }),
                     args::value("--freq", [&r](const std::string& v) { r.rows = args::thirdOctaveRows("--freq", v); }),
                     args::value("--distance",
                                 [&r](const std::string& v) {
                                     r.distance = args::number("--distance", v);
                                     // Written as a negation so that a NaN, for which every
                                     // comparison is false, is refused as well.
                                     if (!(r.distance > 0.0) || r.distance > 10000.0)
                                         throw CommandLineError("--distance takes metres above 0 up to 10000");
                                 }),
                     args::values("--anim", 2,
                                  [&r](const std::vector<std::string>& v) {
                                      r.anim = true;
                                      r.animFrom = args::thirdOctaveRow("--anim", v[0]);
                                      r.animTo = args::thirdOctaveRow("--anim", v[1]);
                                  }),
                     args::value("--per-octave",
                                 [&](const std::string& v) {
                                     r.perOctaveRow = perOctaveRow(v);
                                     // Remembers that the option was given, which the row number
                                     // alone can't show.
                                     perOctave = true;
                                 }),
                     args::value("--out", [&r](const std::string& v) { r.outDir = v; })},
         .word = args::oneFile(r.projectFile),
         .unknownOption = args::naming("unknown option \"", "\""),
         .extraWord = args::extraFile("polar", "a project file")});
    if (r.projectFile.empty())
        throw CommandLineError("polar needs a project file");
    // Checked after all words are read, since --per-octave may come before --anim.
    if (perOctave && !r.anim)
        throw CommandLineError("--per-octave goes with --anim");
    return r;
}

int runPolar(const PolarRequest& request, const HostRun& host)
{
    HostSystem system(HostSystem::Options{.engine = true, .observer = {}});
    system.openProject(request.projectFile);
    Speakers& speakers = *venue->speakers;
    if (speakers.size() == 0)
        throw std::runtime_error("the project has no speaker group");
    // The parser already ensures a least value of 1 for a given number, and 0 selects every group,
    // so only the upper end is tested.
    if (request.group > speakers.size())
        throw std::runtime_error("there is no speaker group " + std::to_string(request.group) + " (the project has " +
                                 std::to_string(speakers.size()) + ")");
    // Placed after the checks above, so a wrong group number creates no folder.
    if (!request.outDir.empty())
        makePictureFolder(request.outDir);

    PolarReport said;
    said.json = "{" + report::jsonHead(venue->projectName) + ", \"groups\": [";
    bool firstGroup = true;
    for (int g = 0; g < speakers.size(); ++g) {
        // The request counts from 1: group 3 is the entry at g 2.
        if (request.group != 0 && g != request.group - 1)
            continue;
        SpeakerGroup& group = *speakers.at(g);
        if (group.polarPattern == nullptr)
            continue;
        said.json += firstGroup ? "\n  " : ",\n  ";
        firstGroup = false;
        reportGroup(group, g, request, said);
    }
    said.json += "\n]}\n";
    // Nothing is printed until all groups are done, so a failure on the way leaves the output
    // empty, though pictures written earlier remain.
    host.out << (request.json ? said.json : said.text.str());
    return 0;
}
