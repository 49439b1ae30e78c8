/*
 * Calculates the frequency response at a few points of a project and reports it as text or JSON,
 * with a picture when a folder is given. The words are read into a request first, so bad options
 * are refused before a project is opened. The run then works on the global venue: smoothing and
 * points are set, the graph is drawn, and only afterwards are the curves and averages read from
 * the same response object. Text and JSON are built side by side and one of them is printed.
 */
#include "SfrCommand.h"

#include "shared/CommandArgs.h"
#include "shared/CommandLine.h"
#include "shared/HostSystem.h"
#include "shared/PictureFolder.h"
#include "reports/ReportText.h"
#include "shared/SplPictures.h"

#include <basetools/FrequencyTables.h>
#include <canvas/TBitmap.h>
#include <chartgen/SpotFreqResponseGraph.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <sstream>
#include <stdexcept>

using splhost::joinPath;

SfrRequest parseSfrArgs(const std::vector<std::string>& words)
{
    SfrRequest r;
    auto point = [&r](const std::string& text) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = text.find(',', start);
            // For the last part comma is npos, and the oversized count makes substr stop at the
            // end of the text. "1,2.5" gives "1" from 0, then "2.5" from 2. An empty part is kept,
            // so "1,,2" counts as three.
            parts.push_back(text.substr(start, comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        if (parts.size() < 2 || parts.size() > 3)
            throw CommandLineError("--point takes X,Y or X,Y,Z in metres, not \"" + text + "\"");
        SfrRequest::Point p;
        p.x = args::number("--point", parts[0]);
        p.y = args::number("--point", parts[1]);
        p.hasZ = parts.size() == 3;
        if (p.hasZ)
            p.z = args::number("--point", parts[2]);
        r.points.push_back(p);
        if (r.points.size() > static_cast<std::size_t>(SpotFreqResponse::pointsNo))
            throw CommandLineError("sfr takes up to six points, not " + std::to_string(r.points.size()));
    };
    auto smoothing = [&r](const std::string& v) {
        std::string listed;
        // -1 marks no match and also drops the row of an earlier --smoothing.
        r.smoothingRow = -1;
        for (int k = 0; k < SmoothingTableLength; ++k) {
            // The text is compared with the value as printed, not as a number, so another spelling
            // of the same number is refused. The loop runs on after a match; the list it builds is
            // needed only for the message.
            if (v == report::number(SmoothingTable[k].value))
                r.smoothingRow = k;
            listed += (k > 0 ? ", " : "") + report::number(SmoothingTable[k].value);
        }
        if (r.smoothingRow < 0)
            throw CommandLineError("--smoothing takes N of 1/N octave, one of " + listed + ", not \"" + v + "\"");
    };
    args::read(words, {.options = {args::flag("--json", r.json), args::value("--point", point),
                                   args::value("--smoothing", smoothing),
                                   args::value("--out", [&r](const std::string& v) { r.outDir = v; })},
                       .word = args::oneFile(r.projectFile),
                       .unknownOption = args::naming("unknown option \"", "\""),
                       .extraWord = args::extraFile("sfr", "a project file")});
    if (r.projectFile.empty())
        throw CommandLineError("sfr needs a project file");
    return r;
}

namespace {

// The points asked for, a point without Z locked to the ear planes; the project's default points when none
// is given.
void placePoints(SpotFreqResponse& sfr, const std::vector<SfrRequest::Point>& points)
{
    if (points.empty()) {
        sfr.setDefaultAnalysisPoints();
        return;
    }
    // Goes over all slots rather than the given points, so that slots set by the project are
    // cleared: with two points, 0 and 1 are set and the rest unset.
    for (int i = 0; i < SpotFreqResponse::pointsNo; ++i) {
        if (i >= static_cast<int>(points.size())) {
            sfr.unsetAnalysePoint(i);
            continue;
        }
        const SfrRequest::Point& p = points[static_cast<std::size_t>(i)];
        sfr.setAnalysePointEnabled(i, true);
        // Locked when no Z was given; p.z is then still 0 and is not passed on.
        sfr.setAnalysePointLocked(i, !p.hasZ);
        sfr.setAnalysePointX(i, p.x);
        sfr.setAnalysePointY(i, p.y);
        if (p.hasZ)
            sfr.setAnalysePointZ(i, p.z);
    }
}

// The graph as the print-out copies it, as DIR/sfr.png; the file's name.
std::string writeGraph(SpotFreqResponse& sfr, const std::string& outDir)
{
    makePictureFolder(outDir);
    const std::string png = joinPath(outDir, "sfr.png");
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(1200, 600);
    sfr.copyGraphToPrnBmp(&bitmap);
    bitmap.SaveToPngFile(png);
    return png;
}

} // namespace

int runSfr(const SfrRequest& request, const HostRun& host)
{
    // The project is reached through the global venue below, so the system stays in scope until
    // the output is built.
    HostSystem system(HostSystem::Options{.engine = true, .observer = {}});
    system.openProject(request.projectFile);
    if (venue->speakers->size() == 0)
        throw std::runtime_error("the project has no speaker group");
    SpotFreqResponse& sfr = *venue->spotFreqResponse;
    sfr.refreshSpkArraysIndexList();
    if (sfr.spkArraysIndexList.empty())
        throw std::runtime_error("no speaker group of the project is chosen for the spot response");
    if (request.smoothingRow >= 0)
        sfr.setSmoothing(request.smoothingRow);
    placePoints(sfr, request.points);
    // Comes after smoothing and points, so that they take effect, and before the curves and
    // averages are read.
    sfr.drawGraph();
    const std::string png = request.outDir.empty() ? std::string() : writeGraph(sfr, request.outDir);
    // The band comes from the average distribution when there is one, otherwise from the
    // response's own rows.
    const AverageSplDist* average = venue->splDistributions != nullptr ? venue->splDistributions->average : nullptr;
    const int minRow = average != nullptr ? average->getMinFreq() : sfr.getMinAvrFreq();
    const int maxRow = average != nullptr ? average->getMaxFreq() : sfr.getMaxAvrFreq();
    // A row outside the table gives an empty label instead of a read past its end.
    const std::string minLabel = minRow >= 0 && minRow < ISO3FreqsTableLength ? ISO3CenterFreqTable[minRow].label : "";
    const std::string maxLabel = maxRow >= 0 && maxRow < ISO3FreqsTableLength ? ISO3CenterFreqTable[maxRow].label : "";

    std::ostringstream text, json;
    text << "band: " << minLabel << " .. " << maxLabel << ", weighting " << static_cast<int>(sfr.frequencyData.weightingCurve)
         << ", smoothing " << SmoothingTable[sfr.getSmoothing()].label << "\n";
    json << "{" << report::jsonHead(venue->projectName) << ", \"points\": [";
    bool first = true;
    for (int i = 0; i < SpotFreqResponse::pointsNo; ++i) {
        const SpotFreqResponseGraph::Curve& c = sfr.sfrGraph->currentCurve(i);
        // A disabled slot is skipped but keeps its number: with slots 0 and 2 on, points 1 and 3
        // are reported.
        const bool on = sfr.getAnalysePointEnabled(i);
        if (!on)
            continue;
        text << "point " << i + 1 << " at " << report::number(sfr.getAnalysePointX(i)) << ", "
             << report::number(sfr.getAnalysePointY(i)) << ", " << report::number(sfr.getAnalysePointZ(i))
             << (sfr.getAnalysePointLocked(i) ? " (locked)" : "") << ": band average "
             << report::number(sfr.getAvrSpl(i)) << " dB, " << c.values.size() << " values\n";
        // The separator depends on first, not on i, because slot 0 may be disabled.
        json << (first ? "\n  " : ",\n  ") << "{\"index\": " << i + 1 << ", \"x\": " << report::jsonNumber(sfr.getAnalysePointX(i))
             << ", \"y\": " << report::jsonNumber(sfr.getAnalysePointY(i)) << ", \"z\": "
             << report::jsonNumber(sfr.getAnalysePointZ(i)) << ", \"enabled\": true, \"locked\": "
             << (sfr.getAnalysePointLocked(i) ? "true" : "false") << ", \"averageLevel\": " << report::jsonNumber(sfr.getAvrSpl(i))
             << ", \"response\": [";
        first = false;
        for (std::size_t k = 0; k < c.values.size(); ++k)
            json << (k > 0 ? ", " : "") << "[" << report::jsonNumber(c.values[k].first) << ", "
                 << report::jsonNumber(c.values[k].second) << "]";
        json << "]}";
    }
    json << "\n], \"band\": {\"minLabel\": " << report::jsonString(minLabel) << ", \"maxLabel\": " << report::jsonString(maxLabel)
         << "}, \"weightingCurve\": " << static_cast<int>(sfr.frequencyData.weightingCurve) << ", \"png\": "
         << (png.empty() ? std::string("null") : report::jsonString(png)) << "}\n";
    if (!png.empty())
        text << "graph: " << png << "\n";
    host.out << (request.json ? json.str() : text.str());
    return 0;
}
