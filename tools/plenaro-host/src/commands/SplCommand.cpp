// `plenaro-host spl`: the SPL distribution over the audience areas at one frequency, or averaged over a band.

#include "SplCommand.h"

#include "shared/CommandArgs.h"
#include "shared/HostSystem.h"
#include "reports/LevelsReport.h"
#include "shared/PictureFolder.h"
#include "reports/ReportText.h"
#include "shared/SplPictures.h"

#include <acoucalc/DataProc.h>
#include <basetools/FrequencyTables.h>
#include <canvas/TBitmap.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <string>
#include <vector>

using namespace splhost;

// Each option handler writes straight into the request, and rules that involve two options are
// checked after the whole line is read, so the order of the options does not matter. Every refusal
// here leaves as a CommandLineError or as an exception of the args helpers, before any HostSystem
// exists.
SplRequest parseSplArgs(const std::vector<std::string>& words)
{
    SplRequest r;
    bool frequencyGiven = false;
    args::read(words, {.options = {args::flag("--json", r.json),
                                   args::values("--band", 2,
                                                [&r](const std::vector<std::string>& edges) {
                                                    // The edges are kept as table rows rather than Hz. A
                                                    // bandLowRow above 0 is what later marks the request
                                                    // as a band, both in the checks below and in runSpl.
                                                    r.bandLowRow = args::thirdOctaveRow("--band", edges[0]);
                                                    r.bandHighRow = args::thirdOctaveRow("--band", edges[1]);
                                                }),
                                   args::value("--weighting",
                                               [&r](const std::string& v) {
                                                   r.weightingCode = weightingCodeOf(v);
                                                   r.weightingGiven = true;
                                               }),
                                   args::value("--freq",
                                               [&](const std::string& v) {
                                                   // The flag is needed because frequency already holds
                                                   // 1000 by default, so its value cannot show whether
                                                   // --freq was typed. Without it, --freq 1000 together
                                                   // with --band would go unnoticed.
                                                   r.frequency = args::frequency("--freq", v);
                                                   frequencyGiven = true;
                                               }),
                                   args::value("--out", [&r](const std::string& v) { r.outDir = v; }),
                                   args::value("--scale",
                                               [&r](const std::string& v) {
                                                   if (v != "fit" && v != "project")
                                                       throw CommandLineError("--scale takes fit or project, not \"" +
                                                                              v + "\"");
                                                   r.projectScale = v == "project";
                                               })},
                       .word = args::oneFile(r.projectFile),
                       .unknownOption = args::naming("unknown option \"", "\""),
                       .extraWord = args::extraFile("spl", "a project file")});
    if (r.projectFile.empty())
        throw CommandLineError("spl needs a project file");
    if (r.bandLowRow > 0 && frequencyGiven)
        throw CommandLineError("spl takes --freq or --band, not both");
    // weightingCode has a default of its own, so weightingGiven is what tells a typed --weighting
    // from none. With neither option a band is calculated with the default code.
    if (r.weightingGiven && r.bandLowRow == 0)
        throw CommandLineError("--weighting weights a band: give --band LOW HIGH with it");
    // Refused with the rest of the command line, before any project is opened.
    args::thirdOctaveRow(r.frequency);
    return r;
}

// Sets the row, calculates, settles the colour scale, writes the pictures and prints the report,
// in that order, because the pictures and the printed scale both depend on the scale chosen after
// the first calculation. Errors leave as exceptions; the return value is always 0.
int runSpl(const SplRequest& request, const HostRun& host)
{
    std::ostream& out = host.out;
    // Branches off before a HostSystem is made, since runSplBand makes its own.
    if (request.bandLowRow > 0)
        return runSplBand(request, out);
    const int row = args::thirdOctaveRow(request.frequency);
    // This object has to live to the end of the function: the references taken below through
    // venue, and the report itself, read the project it opened.
    HostSystem system(HostSystem::Options{.engine = true, .observer = {}});
    system.openProject(request.projectFile);
    if (!request.outDir.empty())
        makePictureFolder(request.outDir);

    SplDistributions& spl = *venue->splDistributions;
    NormalSplDist& normal = *spl.normal;
    // The frequency goes into the first of four slots, which is why the area textures are read
    // from currentSPL.at(0) further down. Moving it to another slot means changing that index too.
    normal.centreFreqIndexes = {row, 0, 0, 0};
    // The levels are kept, so that a fitted colour scale redraws them rather than calculating again.
    normal.keepResults = !request.projectScale;
    normal.calculate();
    // Read before fitScaleToLevels can change the scale, so that the report can give the project's
    // own limits beside those finally used.
    const double projectMinDb = spl.getMinAmplDb(), projectMaxDb = spl.getMaxAmplDb();
    bool fitted = false;
    // With --scale project the test stops at its first half and the scale is never touched.
    // Otherwise the levels of the calculation just made decide it, so this cannot move above
    // calculate().
    if (!request.projectScale && fitScaleToLevels(normal.lastLevels)) {
        // The textures take their colours when they are made: made again on the new scale from the
        // kept levels.
        normal.recolour();
        fitted = true;
    }
    // Called once the scale is settled and before the graph is tested for data and drawn.
    spl.showNormalGraph();

    std::string graphPng;
    // The cast gives null unless the distribution is the 2D kind. graphPng then stays empty, as it
    // also does without an output folder or without graph data, and the report receives the empty
    // path.
    if (auto* twoD = dynamic_cast<NormalSplDist2D*>(&normal); twoD != nullptr && !request.outDir.empty() &&
                                                             twoD->spl2dGraph.hasData()) {
        graphPng = joinPath(request.outDir, "spl-2d-graph.png");
        TBitmap bitmap;
        twoD->spl2dGraph.draw(&bitmap);
        bitmap.SaveToPngFile(graphPng);
    }

    std::vector<AreaLine> lines;
    // The report follows lastLevels, not the list of areas, so an area without an entry there gets
    // no line.
    for (const SplLevels& l : normal.lastLevels) {
        AudienceArea* area = venue->audAreas->at(l.areaIndex);
        // areaIndex counts from 0 but is shown from 1: the area at index 0 is reported as 1 and
        // its picture is area-1.png.
        AreaLine line{l.areaIndex + 1, area->getName(), l, {}};
        AudienceArea::SPLGraphTexture& result = area->currentSPL.at(0);
        // A texture that was not set leaves png empty, while the area's levels are still reported.
        if (!venue->is2D && !request.outDir.empty() && result.isSet()) {
            line.png = joinPath(request.outDir, "area-" + std::to_string(line.index) + ".png");
            saveTexturePng(result.texture, line.png);
        }
        lines.push_back(std::move(line));
    }

    const char* label = ISO3CenterFreqTable[row].label;
    // The limits are asked for again here, after any fitting, so the first pair is the scale in
    // use and the second pair the one the project came with. Both are equal when nothing was
    // fitted.
    const ReportTail tail{spl.getMinAmplDb(), spl.getMaxAmplDb(), fitted, projectMinDb, projectMaxDb, lines, graphPng};
    if (request.json) {
        // The object opened here is not closed in this function; writeTailJson continues it, so
        // nothing may be written between the two but further members.
        out << "{\n  " << report::jsonHead(venue->projectName, ",\n  ") << ",\n  \"is2D\": "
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

// The band average.

int weightingCodeOf(const std::string& name)
{
    // The match is exact and case matters: "A" is taken, "a" is refused. parseSplArgs calls this
    // while reading the options, so a wrong name fails before a project is opened.
    if (name == "flat")
        return DataProc::weightingFlat;
    if (name == "A")
        return DataProc::weightingA;
    if (name == "C")
        return DataProc::weightingC;
    throw CommandLineError("--weighting takes flat, A or C, not \"" + name + "\"");
}

// The reverse of weightingCodeOf. The empty string lets the text report fall back to printing the
// bare code.
std::string weightingName(int code)
{
    switch (code) {
    case DataProc::weightingFlat: return "flat";
    case DataProc::weightingA: return "A";
    case DataProc::weightingC: return "C";
    default: return "";
    }
}

// Follows the same steps as runSpl on the average distribution, with a HostSystem of its own that
// must outlive every use of venue below.
int runSplBand(const SplRequest& request, std::ostream& out)
{
    HostSystem system(HostSystem::Options{.engine = true, .observer = {}});
    system.openProject(request.projectFile);
    if (!request.outDir.empty())
        makePictureFolder(request.outDir);

    SplDistributions& spl = *venue->splDistributions;
    AverageSplDist& band = *spl.average;
    // The band and its curve have to be set before calculate(). The report later reads all three
    // back from the distribution rather than from the request, so it names what the distribution
    // holds.
    band.setMinFreq(request.bandLowRow);
    band.setMaxFreq(request.bandHighRow);
    band.setWeightingCurve(request.weightingCode);
    band.calculate();
    const double projectMinDb = spl.getMinAmplDb(), projectMaxDb = spl.getMaxAmplDb();
    bool fitted = false;
    if (!request.projectScale && fitScaleToLevels(band.lastLevels)) {
        // No results are kept for recolouring here as in runSpl, so the whole calculation runs a
        // second time to make the textures on the fitted scale. The lines below then use the
        // levels of that second run.
        band.calculate();
        fitted = true;
    }
    spl.showAverageGraph();

    std::string graphPng;
    // Null for a 3D venue, which gets one picture per area in the loop below instead of a graph.
    auto* twoD = dynamic_cast<AverageSplDist2D*>(&band);
    if (twoD != nullptr && !request.outDir.empty() && twoD->averageGraph.hasPicture()) {
        graphPng = joinPath(request.outDir, "spl-2d-average.png");
        TBitmap bitmap;
        twoD->averageGraph.draw(&bitmap);
        bitmap.SaveToPngFile(graphPng);
    }

    std::vector<AreaLine> lines;
    for (const SplLevels& l : band.lastLevels) {
        AudienceArea* area = venue->audAreas->at(l.areaIndex);
        AreaLine line{l.areaIndex + 1, area->getName(), l, {}};
        // An area has a single averaged texture, with no slots to choose from as there are for
        // single frequencies.
        if (!venue->is2D && !request.outDir.empty() && area->currentAvrSPL.isSet()) {
            line.png = joinPath(request.outDir, "area-" + std::to_string(line.index) + ".png");
            saveTexturePng(area->currentAvrSPL.texture, line.png);
        }
        lines.push_back(std::move(line));
    }

    const TableRow& low = ISO3CenterFreqTable[band.getMinFreq()];
    const TableRow& high = ISO3CenterFreqTable[band.getMaxFreq()];
    const std::string weighting = weightingName(band.getWeightingCurve());
    // The band's own grids: 1 m steps along a 2D section, 5 m over a 3D area.
    const double resolution = venue->is2D ? 1.0 : 5.0;
    const ReportTail tail{spl.getMinAmplDb(), spl.getMaxAmplDb(), fitted, projectMinDb, projectMaxDb, lines, graphPng};
    if (request.json) {
        out << "{\n  " << report::jsonHead(venue->projectName, ",\n  ") << ",\n  \"is2D\": "
            << (venue->is2D ? "true" : "false") << ",\n  \"band\": {\"minFrequency\": " << report::jsonNumber(low.value)
            << ", \"maxFrequency\": " << report::jsonNumber(high.value) << ", \"minLabel\": " << report::jsonString(low.label)
            << ", \"maxLabel\": " << report::jsonString(high.label) << "},\n  \"weightingCurve\": "
            << band.getWeightingCurve() << ", \"weighting\": " << report::jsonString(weighting)
            << ",\n  \"resolution\": " << report::jsonNumber(resolution);
        writeTailJson(out, tail);
        return 0;
    }
    // Only the flat curve goes without the suffix: curve A over a band prints "A-weighted", curve
    // flat prints just "flat".
    out << "project: " << venue->projectName << "\nkind: " << (venue->is2D ? "2D" : "3D") << "\nband: " << low.label
        << " .. " << high.label << ", " << (weighting.empty() ? "code " + std::to_string(band.getWeightingCurve()) : weighting)
        << (weighting == "flat" ? "" : "-weighted") << "\nresolution: " << report::number(resolution) << " m\n";
    writeTailText(out, tail);
    return 0;
}
