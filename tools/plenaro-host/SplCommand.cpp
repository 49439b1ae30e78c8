/*
 * Parses and runs the SPL distribution at one frequency, and holds the scale fitting, picture
 * saving and report writing that the band variant shares. A run calculates the levels, may move
 * the project's colour scale to suit them, redraws from the kept levels, and then saves pictures
 * and prints. The scale lives in the venue's distributions object, so the project's limits have to
 * be read before the fit replaces them. Each report is written in two parts: the command prints
 * its own head and the shared tail writer finishes it.
 */
#include "SplCommand.h"
#include "PictureFolder.h"
#include "SplPictures.h"

#include "CommandArgs.h"
#include "CommandLine.h"
#include "HostSystem.h"
#include "LevelsReport.h"
#include "ReportText.h"

#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>
#include <canvas/TBitmap.h>
#include <chartgen/TexturePicture.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>
#include <orbscene/Texture.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>

// What the SPL commands share (SplPictures.h).
namespace splhost {

// A result texture as a picture, each texel enlarged to a block so that the picture is about 512
// pixels along its longer side.
void saveTexturePng(Texture* texture, const std::string& file)
{
    int w = 0, h = 0;
    char* pixels = nullptr;
    // The null test stands first so that the texture is not called through a null pointer. The
    // sizes are checked because the next step divides by the larger one.
    if (texture == nullptr || texture->getTextureDataParms(&w, &h, &pixels) != 0 || w <= 0 || h <= 0)
        throw std::runtime_error("the result of " + file + " has no picture");
    TBitmap bitmap;
    // The division is whole-numbered: a 100 x 60 texture gets blocks of 5 and becomes 500 x 300.
    // One of 600 texels would get 0, so the block is held at 1 or more and the picture stays 600
    // wide.
    chartgen::textureToBitmap(*texture, bitmap, std::max(1, 512 / std::max(w, h)));
    bitmap.SaveToPngFile(file);
}

// The row of a scale table whose value is the largest at or below dB (fromBelow), or the smallest at
// or above it; -1 when there is none.
int tableRow(const TableRow* table, int rows, double dB, bool fromBelow)
{
    // The whole table is scanned, so the rows need not be sorted. The strict comparison with the
    // best so far keeps the first of two rows with equal values.
    int best = -1;
    for (int row = 0; row < rows; ++row) {
        const double v = table[row].value;
        if (fromBelow ? v <= dB && (best < 0 || v > table[best].value) : v >= dB && (best < 0 || v < table[best].value))
            best = row;
    }
    return best;
}

// The colour-scale rows that frame levels from quietest to loudest: the upper end the smallest at or
// above the loudest (the largest there is otherwise), the lower end the largest at or below the
// quietest but no more than 40 dB under the upper end (the smallest there is otherwise).
void fitScale(double quietest, double loudest, int& minRow, int& maxRow)
{
    // An infinite limit turns the same search into "largest row of all", used when the loudest
    // level lies above the whole table.
    maxRow = tableRow(SPLMaxDbTable, SPLMaxDbTableLength, loudest, false);
    if (maxRow < 0)
        maxRow = tableRow(SPLMaxDbTable, SPLMaxDbTableLength, HUGE_VAL, true);
    const double upper = SPLMaxDbTable[maxRow].value;
    // With an upper end of 100 dB and a quietest level of 50, the larger of 50 and 60 is taken, so
    // the lower end is sought at 60. If the quietest is itself 100, the tiny subtraction puts the
    // search just under 100, so a row of exactly 100 is not matched and the scale does not
    // collapse to zero width.
    const double lower = std::min(std::max(quietest, upper - 40.0), upper - 1e-9);
    minRow = tableRow(SPLMinDbTable, SPLMinDbTableLength, lower, true);
    if (minRow < 0)
        minRow = tableRow(SPLMinDbTable, SPLMinDbTableLength, -HUGE_VAL, false);
}

// Returns true only if a row really changed, which tells the caller that pictures already made
// need their colours again.
bool fitScaleToLevels(const std::vector<SplLevels>& levels)
{
    SplDistributions& spl = *venue->splDistributions;
    // Starting from opposite infinities makes the first measured area set both ends. Areas without
    // points are passed over, as they have no levels to frame.
    double quietest = HUGE_VAL, loudest = -HUGE_VAL;
    for (const SplLevels& l : levels)
        if (l.points > 0) {
            quietest = std::min(quietest, l.minDb);
            loudest = std::max(loudest, l.maxDb);
        }
    // Starts from the current rows. If no area had points, loudest is still below quietest, the
    // rows stay as they are and the function reports no change.
    int minRow = spl.getMinAmpl(), maxRow = spl.getMaxAmpl();
    if (loudest >= quietest)
        fitScale(quietest, loudest, minRow, maxRow);
    if (minRow == spl.getMinAmpl() && maxRow == spl.getMaxAmpl())
        return false;
    spl.setMinAmpl(minRow);
    spl.setMaxAmpl(maxRow);
    return true;
}

// Continues a JSON object that the caller has opened and written at least one member into, hence
// the leading comma, and closes it at the end.
void writeTailJson(std::ostream& out, const ReportTail& tail)
{
    out << ",\n  \"colourScale\": {\"minDb\": " << report::jsonNumber(tail.minDb)
        << ", \"maxDb\": " << report::jsonNumber(tail.maxDb) << ", \"fitted\": " << (tail.fitted ? "true" : "false")
        << "},\n  \"areas\": [";
    for (std::size_t i = 0; i < tail.areas.size(); ++i) {
        const AreaLine& a = tail.areas[i];
        out << (i > 0 ? ",\n    " : "\n    ") << "{\"index\": " << a.index << ", \"name\": " << report::jsonString(a.name)
            << ", " << report::levelsJson(a.levels);
        // Areas without a picture lack the "png" key altogether, so a reader has to test for it.
        // "graphPng" below is treated the same way.
        if (!a.png.empty())
            out << ", \"png\": " << report::jsonString(a.png);
        out << "}";
    }
    out << (tail.areas.empty() ? "]" : "\n  ]");
    if (!tail.graphPng.empty())
        out << ",\n  \"graphPng\": " << report::jsonString(tail.graphPng);
    out << "\n}\n";
}

void writeTailText(std::ostream& out, const ReportTail& tail)
{
    out << "colour scale: " << report::number(tail.minDb) << " .. " << report::number(tail.maxDb) << " dB";
    // The project's own limits are mentioned only after a fit; otherwise the two pairs would be
    // the same.
    if (tail.fitted)
        out << " (fitted to the levels; the project's: " << report::number(tail.projectMinDb) << " .. "
            << report::number(tail.projectMaxDb) << " dB)";
    out << "\nareas: " << tail.areas.size() << '\n';
    for (const AreaLine& a : tail.areas) {
        out << "  " << a.index << ". \"" << a.name << "\": " << report::levelsText(a.levels) << '\n';
        if (!a.png.empty())
            out << "     texture: " << a.png << '\n';
    }
    if (!tail.graphPng.empty())
        out << "graph: " << tail.graphPng << '\n';
}

std::string joinPath(const std::string& dir, const std::string& name)
{
    return (std::filesystem::path(dir) / name).string();
}

} // namespace splhost

using namespace splhost;

// Single options are handled in the loop, while conflicts between them are judged after it, so the
// order on the command line does not matter. A repeated option simply overwrites the earlier
// value.
SplRequest parseSplArgs(const std::vector<std::string>& args)
{
    const char* usage = "spl takes a project file, optionally --freq HZ or --band LOW HIGH [--weighting flat|A|C], "
                        "--out DIR, --scale fit|project and --json";
    SplRequest r;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            r.json = true;
        } else if (a == "--band") {
            const std::vector<std::string> edges = args::values(args, i, 2);
            // Both edges are turned into table rows here. A low row above 0 is what later marks
            // the request as a band request.
            r.bandLowRow = args::thirdOctaveRow(a, edges[0]);
            r.bandHighRow = args::thirdOctaveRow(a, edges[1]);
        } else if (a == "--weighting") {
            r.weightingCode = weightingCodeOf(args::values(args, i, 1)[0]);
            r.weightingGiven = true;
        } else if (a == "--freq" || a == "--out" || a == "--scale") {
            // The check comes before the index is advanced, since an option in last place would
            // otherwise read past the end of the list.
            if (i + 1 >= args.size())
                throw CommandLineError(a + " needs a value");
            const std::string& value = args[++i];
            // With --freq and --out ruled out, the option can only be --scale, which is why the
            // remaining branches test the value alone.
            if (a == "--freq")
                r.frequency = args::frequency(a, value);
            else if (a == "--out")
                r.outDir = value;
            else if (value == "fit" || value == "project")
                r.projectScale = value == "project";
            else
                throw CommandLineError("--scale takes fit or project, not \"" + value + "\"");
        } else if (r.projectFile.empty() && !a.empty() && a[0] != '-') {
            // Only the first plain word is accepted as the project. A second one finds the name
            // already filled and ends in the usage error.
            r.projectFile = a;
        } else {
            throw CommandLineError(usage);
        }
    }
    if (r.projectFile.empty())
        throw CommandLineError(usage);
    // The raw arguments are searched because the frequency in the request is used even when --freq
    // was not given, so its value can not show whether the user asked for it.
    if (r.bandLowRow > 0 && std::find(args.begin(), args.end(), "--freq") != args.end())
        throw CommandLineError("spl takes --freq or --band, not both");
    if (r.weightingGiven && r.bandLowRow == 0)
        throw CommandLineError("--weighting weights a band: give --band LOW HIGH with it");
    // Refused with the rest of the command line, before any project is opened.
    args::thirdOctaveRow(r.frequency);
    return r;
}

int runSpl(const SplRequest& request, std::ostream& out)
{
    // A band request leaves before the host system is made, because the band command makes its
    // own.
    if (request.bandLowRow > 0)
        return runSplBand(request, out);
    // The same conversion the parser tried, done before the project is opened, so an unusable
    // frequency fails early even for a request built elsewhere.
    const int row = args::thirdOctaveRow(request.frequency);
    HostSystem system(HostSystem::Options{.engine = true, .observer = {}});
    system.openProject(request.projectFile);
    if (!request.outDir.empty())
        makePictureFolder(request.outDir);

    SplDistributions& spl = *venue->splDistributions;
    NormalSplDist& normal = *spl.normal;
    // Has to be set, like the flag below, before the calculation that uses it. The frequency is
    // given as a table row.
    normal.centreFreqIndexes = {row, 0, 0, 0};
    // The levels are kept, so that a fitted colour scale redraws them rather than calculating again.
    normal.keepResults = !request.projectScale;
    normal.calculate();
    // Taken between the calculation and the fit, the last point at which the scale is still the
    // project's.
    const double projectMinDb = spl.getMinAmplDb(), projectMaxDb = spl.getMaxAmplDb();
    bool fitted = false;
    if (!request.projectScale && fitScaleToLevels(normal.lastLevels)) {
        // The textures take their colours when they are made: made again on the new scale from the
        // kept levels.
        normal.recolour();
        fitted = true;
    }
    // Comes after any recolouring, so the graph is shown with the scale already settled.
    spl.showNormalGraph();

    std::string graphPng;
    // A venue whose distribution is not the 2D kind gives null here and skips the graph. Without
    // an output folder nothing is drawn either.
    if (auto* twoD = dynamic_cast<NormalSplDist2D*>(&normal); twoD != nullptr && !request.outDir.empty() &&
                                                             twoD->spl2dGraph.hasData()) {
        graphPng = joinPath(request.outDir, "spl-2d-graph.png");
        TBitmap bitmap;
        twoD->spl2dGraph.draw(&bitmap);
        bitmap.SaveToPngFile(graphPng);
    }

    std::vector<AreaLine> lines;
    for (const SplLevels& l : normal.lastLevels) {
        AudienceArea* area = venue->audAreas->at(l.areaIndex);
        AreaLine line{l.areaIndex + 1, area->getName(), l, {}};
        AudienceArea::SPLGraphTexture& result = area->currentSPL.at(0);
        // Pictures are made for 3D venues with an output folder and a result present. The area
        // still gets its line of levels when one of these is lacking.
        if (!venue->is2D && !request.outDir.empty() && result.isSet()) {
            line.png = joinPath(request.outDir, "area-" + std::to_string(line.index) + ".png");
            saveTexturePng(result.texture, line.png);
        }
        lines.push_back(std::move(line));
    }

    const char* label = ISO3CenterFreqTable[row].label;
    const ReportTail tail{spl.getMinAmplDb(), spl.getMaxAmplDb(), fitted, projectMinDb, projectMaxDb, lines, graphPng};
    // Both forms print just the head here and end with the matching tail writer. The scale in the
    // tail is read after the fit, next to the limits saved before it.
    if (request.json) {
        out << "{\n  \"projectName\": " << report::jsonString(venue->projectName) << ",\n  \"is2D\": "
            << (venue->is2D ? "true" : "false") << ",\n  \"frequency\": " << report::jsonNumber(ISO3CenterFreqTable[row].value)
            << ", \"label\": " << report::jsonString(label) << ",\n  \"resolution\": "
            << report::jsonNumber(spl.getResolution());
        writeTailJson(out, tail);
        return 0;
    }
    out << "project: " << venue->projectName << "\nkind: " << (venue->is2D ? "2D" : "3D") << "\nfrequency: " << label
        << "\nresolution: " << report::number(spl.getResolution()) << " m\n";
    writeTailText(out, tail);
    return 0;
}
