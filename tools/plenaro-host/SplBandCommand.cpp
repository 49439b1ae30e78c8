// `plenaro-host spl FILE --band LOW HIGH [--weighting flat|A|C]`: the band-averaged SPL distribution.

#include "CommandLine.h"
#include "HostSystem.h"
#include "PictureFolder.h"
#include "ReportText.h"
#include "SplCommand.h"
#include "SplPictures.h"

#include <acoucalc/DataProc.h>
#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>
#include <canvas/TBitmap.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

using splhost::AreaLine;
using splhost::ReportTail;
using splhost::fitScaleToLevels;
using splhost::writeTailJson;
using splhost::writeTailText;
using splhost::joinPath;
using splhost::saveTexturePng;

// The match is exact, so "a" or "Flat" is refused.
int weightingCodeOf(const std::string& name)
{
    if (name == "flat")
        return DataProc::weightingFlat;
    if (name == "A")
        return DataProc::weightingA;
    if (name == "C")
        return DataProc::weightingC;
    throw CommandLineError("--weighting takes flat, A or C, not \"" + name + "\"");
}

// The inverse of the parser above. A code outside the three gives an empty string, which the text
// report replaces with the code's number.
std::string weightingName(int code)
{
    switch (code) {
    case DataProc::weightingFlat: return "flat";
    case DataProc::weightingA: return "A";
    case DataProc::weightingC: return "C";
    default: return "";
    }
}

// Calculates first, then settles the colour scale, then writes pictures and the report. The order
// matters because the textures saved near the end must come from the last calculation.
int runSplBand(const SplRequest& request, std::ostream& out)
{
    HostSystem system(HostSystem::Options{.engine = true, .observer = {}});
    system.openProject(request.projectFile);
    if (!request.outDir.empty())
        makePictureFolder(request.outDir);

    SplDistributions& spl = *venue->splDistributions;
    AverageSplDist& band = *spl.average;
    // The band's rows and weighting are set on the venue's own average distribution before it is
    // calculated, and the report reads them back from there.
    band.setMinFreq(request.bandLowRow);
    band.setMaxFreq(request.bandHighRow);
    band.setWeightingCurve(request.weightingCode);
    band.calculate();
    // Read before the fit, which overwrites the scale on the same object. Afterwards the project's
    // own limits could no longer be reported.
    const double projectMinDb = spl.getMinAmplDb(), projectMaxDb = spl.getMaxAmplDb();
    bool fitted = false;
    // With the project scale asked for, the fit is not even called, so the scale stays as loaded.
    // When the fit does change the scale, the band is calculated a second time under the new
    // limits; an unchanged scale spares that work.
    if (!request.projectScale && fitScaleToLevels(band.lastLevels)) {
        band.calculate();
        fitted = true;
    }
    spl.showAverageGraph();

    std::string graphPng;
    // The cast yields null unless the distribution is the 2D kind, so the graph path stays empty
    // otherwise and the report leaves the graph out.
    auto* twoD = dynamic_cast<AverageSplDist2D*>(&band);
    if (twoD != nullptr && !request.outDir.empty() && twoD->averageGraph.hasPicture()) {
        graphPng = joinPath(request.outDir, "spl-2d-average.png");
        TBitmap bitmap;
        twoD->averageGraph.draw(&bitmap);
        bitmap.SaveToPngFile(graphPng);
    }

    std::vector<AreaLine> lines;
    for (const SplLevels& l : band.lastLevels) {
        // The levels carry an index from 0 while the report counts from 1: areaIndex 2 is looked
        // up as 2, but shown as 3 and saved as "area-3.png".
        AudienceArea* area = venue->audAreas->at(l.areaIndex);
        AreaLine line{l.areaIndex + 1, area->getName(), l, {}};
        if (!venue->is2D && !request.outDir.empty() && area->currentAvrSPL.isSet()) {
            line.png = joinPath(request.outDir, "area-" + std::to_string(line.index) + ".png");
            saveTexturePng(area->currentAvrSPL.texture, line.png);
        }
        // The area is listed even without a picture; its png path is then empty.
        lines.push_back(std::move(line));
    }

    // The limits held by the band are rows of the frequency table, not hertz, so the table
    // supplies both the value and the label.
    const TableRow& low = ISO3CenterFreqTable[band.getMinFreq()];
    const TableRow& high = ISO3CenterFreqTable[band.getMaxFreq()];
    const std::string weighting = weightingName(band.getWeightingCurve());
    // The band's own grids: 1 m steps along a 2D section, 5 m over a 3D area.
    const double resolution = venue->is2D ? 1.0 : 5.0;
    const ReportTail tail{spl.getMinAmplDb(), spl.getMaxAmplDb(), fitted, projectMinDb, projectMaxDb, lines, graphPng};
    if (request.json) {
        // The object is left open here, because the tail writer begins with a comma and adds the
        // closing brace.
        out << "{\n  \"projectName\": " << report::jsonString(venue->projectName) << ",\n  \"is2D\": "
            << (venue->is2D ? "true" : "false") << ",\n  \"band\": {\"minFreq\": " << report::jsonNumber(low.value)
            << ", \"maxFreq\": " << report::jsonNumber(high.value) << ", \"minLabel\": " << report::jsonString(low.label)
            << ", \"maxLabel\": " << report::jsonString(high.label) << "},\n  \"weightingCurve\": "
            << band.getWeightingCurve() << ", \"weighting\": " << report::jsonString(weighting)
            << ",\n  \"resolution\": " << report::jsonNumber(resolution);
        writeTailJson(out, tail);
        return 0;
    }
    out << "project: " << venue->projectName << "\nkind: " << (venue->is2D ? "2D" : "3D") << "\nband: " << low.label
        << " .. " << high.label << ", " << (weighting.empty() ? "code " + std::to_string(band.getWeightingCurve()) : weighting)
        << (weighting == "flat" ? "" : "-weighted") << "\nresolution: " << report::number(resolution) << " m\n";
    writeTailText(out, tail);
    return 0;
}
