/*
 * Calculates sound levels on the vertical plane through one speaker group, for up to four
 * frequencies, and reports the levels and where the loudest point lies. calculatePlane does the
 * work and fills a VerticalPlane, from which one of the two printers writes the report. That
 * result points into the opened project instead of copying it, so the HostSystem must outlive the
 * printing and the plane must not be calculated again in between. Group numbers and slots count
 * from 1 in the output and from 0 inside.
 */
#include "VerticalSplCommand.h"

#include "shared/CommandArgs.h"
#include "shared/CommandLine.h"
#include "shared/HostSystem.h"
#include "shared/PictureFolder.h"
#include "reports/ReportText.h"
#include "ScenePicture.h"
#include "shared/SplPictures.h"

#include <basetools/FrequencyTables.h>
#include <modelcore/AudAreas.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <stdexcept>

using splhost::chooseGroup;
using splhost::fitScaleToLevels;
using splhost::joinPath;
using splhost::saveTexturePng;

// A typed group number starts at 1, so 0 is refused here and cannot be mistaken for a choice.
// Without --group or --freq the request keeps its own defaults.
VsplRequest parseVsplArgs(const std::vector<std::string>& words)
{
    VsplRequest r;
    args::read(words, {.options = {args::flag("--json", r.json),
                                   args::value("--group",
                                               [&r](const std::string& v) { r.group = args::integer("--group", v, 1, INT_MAX); }),
                                   args::value("--out", [&r](const std::string& v) { r.outDir = v; }),
                                   args::value("--freq",
                                               [&r](const std::string& v) { r.rows = args::thirdOctaveRows("--freq", v); })},
                       .word = args::oneFile(r.projectFile),
                       .unknownOption = args::naming("unknown option \"", "\""),
                       .extraWord = args::extraFile("vspl", "a project file")});
    if (r.projectFile.empty())
        throw CommandLineError("vspl needs a project file");
    return r;
}

namespace {

// Where a plane point lies: metres along the section from end B, and its height.
struct PlanePoint {
    // Can be negative: the first column of the grid lies half a step behind end B.
    double u = 0.0;
    double v = 0.0;
};

PlanePoint pointOf(NormalVerticalSplDist& vertical, const PlaneData& plane, int index)
{
    double xMin, xMax, yMin, yMax, zMin, zMax;
    // Only zMin is used; the other five are there because the call fills them all.
    vertical.getExtendedBoundaries(xMin, xMax, yMin, yMax, zMin, zMax);
    const double r = plane.resolution;
    // Rounded rather than cut, because a quotient such as 99.9999 would otherwise lose a column
    // and shift every later row. The added 1 counts the point at the far end.
    const int nx = static_cast<int>(std::lround(plane.spanU / r)) + 1;
    // The grid starts half a step behind B and half a step below the floor.
    return {(index % nx) * r - r / 2.0, zMin - r / 2.0 + (index / nx) * r};
}

// One reported slot. The two pointers lead into the distribution's currentPlanes and lastLevels,
// so a line may be made only after the last calculate().
struct SlotLine {
    int slot;
    const PlaneData* plane;
    const SplLevels* levels;
    std::string png;
};

// The vertical plane through a group as the command calculated it: its ends, each slot's levels and the
// pictures written.
struct VerticalPlane {
    SpeakerGroup* group = nullptr;
    NormalVerticalSplDist* vertical = nullptr;
    // The ends of the section, filled in by sectionEnds. Distances along the plane are counted
    // from B, not from A.
    double xA = 0.0, yA = 0.0, xB = 0.0, yB = 0.0;
    std::vector<SlotLine> lines;
    std::string scenePng;
};

// The plane of the group asked for, calculated at the slots' frequencies with the colour scale fitted to
// its levels; each slot's texture and the venue from the side written when asked for.
VerticalPlane calculatePlane(const VsplRequest& request, HostSystem& system)
{
    VerticalPlane made;
    // The error text and both reports take the group's number from getSelectedIndex() after this
    // call, so they rely on the chosen group being the selected one.
    made.group = &chooseGroup(request.group);
    NormalVerticalSplDist* vertical = made.vertical = made.group->normalVerticalSplDist;
    // Null is tested first, since sectionEnds is called through the pointer. Failing here, before
    // the folder is made, leaves nothing behind on disk.
    if (vertical == nullptr || !vertical->sectionEnds(made.xA, made.yA, made.xB, made.yB))
        throw std::runtime_error("the aiming line of group " + std::to_string(venue->speakers->getSelectedIndex() + 1) +
                                 " does not cross the audience areas: there is no plane to calculate on");
    if (!request.outDir.empty())
        makePictureFolder(request.outDir);

    std::vector<int> slots = request.rows;
    // Pads the list to the four slots with row 0, so one frequency in row 17 becomes {17, 0, 0,
    // 0}. Resizing would also drop anything past the fourth.
    slots.resize(4, 0);
    vertical->centreFreqIndexes = slots;
    vertical->calculate();
    // The first run supplies the levels to fit the scale to, the second makes the textures in the
    // new colours. If the scale needs no change, one run is enough.
    if (fitScaleToLevels(vertical->lastLevels))
        vertical->calculate();
    // Puts the first slot on show before writeSideView draws the scene further down.
    vertical->showFreq(0);
    vertical->showCurrent();

    for (const SplLevels& l : vertical->lastLevels) {
        // The slot number picks the plane, because entries of lastLevels need not sit at the same
        // position as their slot. The reference is kept by address in the line, so a copy here
        // would leave a dangling pointer.
        const PlaneData& plane = vertical->currentPlanes[static_cast<std::size_t>(l.slot)];
        SlotLine line{l.slot + 1, &plane, &l, {}};
        // A slot without a texture keeps an empty png and is still reported with its levels.
        if (!request.outDir.empty() && plane.texture != nullptr) {
            line.png = joinPath(request.outDir, "vspl-" + std::to_string(line.slot) + ".png");
            saveTexturePng(plane.texture, line.png);
        }
        made.lines.push_back(line);
    }
    if (!request.outDir.empty()) {
        made.scenePng = joinPath(request.outDir, "vspl-scene.png");
        writeSideView(system.window(), made.scenePng);
    }
    return made;
}

void printJson(const VerticalPlane& made, const SplDistributions& spl, std::ostream& out)
{
    SpeakerGroup& group = *made.group;
    const int number = venue->speakers->getSelectedIndex() + 1;
    out << "{\n  " << report::jsonHead(venue->projectName, ",\n  ") << ",\n  \"group\": {\"index\": " << number << ", \"classType\": " << report::jsonString(group.getClassType())
        << ", \"name\": " << report::jsonString(group.getName()) << ", \"x\": " << report::jsonNumber(group.getX())
        << ", \"y\": " << report::jsonNumber(group.getY()) << ", \"z\": " << report::jsonNumber(group.getZ())
        << "},\n  \"colourScale\": {\"minDb\": " << report::jsonNumber(spl.getMinAmplDb())
        << ", \"maxDb\": " << report::jsonNumber(spl.getMaxAmplDb()) << "},\n  \"slots\": [";
    for (std::size_t i = 0; i < made.lines.size(); ++i) {
        const SlotLine& s = made.lines[i];
        const PlaneData& p = *s.plane;
        // On these planes areaIndex holds the row of the frequency table, not the number of an
        // audience area.
        const TableRow& row = ISO3CenterFreqTable[p.areaIndex];
        // Worked out even when maxIndex is negative; the result is then unused, as maxAt is
        // written as null below.
        const PlanePoint at = pointOf(*made.vertical, p, s.levels->maxIndex);
        out << (i > 0 ? ",\n    " : "\n    ") << "{\"slot\": " << s.slot << ", \"frequency\": "
            << report::jsonNumber(row.value) << ", \"label\": " << report::jsonString(row.label)
            << ", \"nx\": " << std::lround(p.spanU / p.resolution) + 1 << ", \"ny\": "
            << std::lround(p.spanV / p.resolution) + 1 << ", \"resolution\": " << report::jsonNumber(p.resolution)
            << ", \"spanU\": " << report::jsonNumber(p.spanU) << ", \"spanV\": " << report::jsonNumber(p.spanV)
            << ", \"endA\": {\"x\": " << report::jsonNumber(made.xA) << ", \"y\": " << report::jsonNumber(made.yA)
            << "}, \"endB\": {\"x\": " << report::jsonNumber(made.xB) << ", \"y\": " << report::jsonNumber(made.yB)
            << "}, \"minDb\": " << report::jsonNumber(s.levels->minDb) << ", \"maxDb\": "
            << report::jsonNumber(s.levels->maxDb) << ", \"meanDb\": " << report::jsonNumber(s.levels->meanDb)
            << ", \"maxAt\": ";
        if (s.levels->maxIndex >= 0)
            out << "{\"u\": " << report::jsonNumber(at.u) << ", \"v\": " << report::jsonNumber(at.v) << "}";
        else
            out << "null";
        if (!s.png.empty())
            out << ", \"png\": " << report::jsonString(s.png);
        out << "}";
    }
    // Without slots the bracket closes at once and gives an empty array on one line.
    out << (made.lines.empty() ? "]" : "\n  ]");
    if (!made.scenePng.empty())
        out << ",\n  \"scenePng\": " << report::jsonString(made.scenePng);
    out << "\n}\n";
}

void printText(const VerticalPlane& made, const SplDistributions& spl, std::ostream& out)
{
    SpeakerGroup& group = *made.group;
    const int number = venue->speakers->getSelectedIndex() + 1;
    // The plane is printed from B to A, the direction in which the "m along" figures of the slots
    // grow.
    out << "project: " << venue->projectName << "\ngroup: " << number << ". " << group.getClassType() << " \""
        << group.getName() << "\" at " << report::number(group.getX()) << ", " << report::number(group.getY()) << ", "
        << report::number(group.getZ()) << " m\nplane: from " << report::number(made.xB) << ", " << report::number(made.yB)
        << " to " << report::number(made.xA) << ", " << report::number(made.yA) << "\ncolour scale: "
        << report::number(spl.getMinAmplDb()) << " .. " << report::number(spl.getMaxAmplDb()) << " dB\nslots: "
        << made.lines.size() << '\n';
    char buf[200];
    for (const SlotLine& s : made.lines) {
        const PlaneData& p = *s.plane;
        out << "  " << s.slot << ". " << ISO3CenterFreqTable[p.areaIndex].label << ": "
            << std::lround(p.spanU / p.resolution) + 1 << " x " << std::lround(p.spanV / p.resolution) + 1
            << " points at " << report::number(p.resolution) << " m: ";
        // A slot that no source reaches has no points to take a lowest, highest or mean level
        // from, so the position is not worked out either.
        if (s.levels->points > 0) {
            const PlanePoint at = pointOf(*made.vertical, p, s.levels->maxIndex);
            // snprintf cuts the text at the buffer's size, so long numbers can shorten the line
            // but not overrun it.
            std::snprintf(buf, sizeof buf, "min %.1f dB, max %.1f dB at %.1f m along, %.1f m high, mean %.1f dB",
                          s.levels->minDb, s.levels->maxDb, at.u, at.v, s.levels->meanDb);
            out << buf << '\n';
        } else {
            out << "no level (no source reaches it)\n";
        }
        if (!s.png.empty())
            out << "     texture: " << s.png << '\n';
    }
    if (!made.scenePng.empty())
        out << "scene: " << made.scenePng << '\n';
}

} // namespace

// system is declared before made and so is destroyed after it, which keeps the pointers in made
// usable while the report is printed. A plane that cannot be calculated leaves as an exception
// before anything is printed.
int runVspl(const VsplRequest& request, const HostRun& host)
{
    // The side view of the scene is drawn through OpenGL: the context is made when it is written.
    HostSystem system(HostSystem::Options{.engine = true, .draws = !request.outDir.empty(), .observer = {}});
    system.openProject(request.projectFile);
    const VerticalPlane made = calculatePlane(request, system);
    if (request.json)
        printJson(made, *venue->splDistributions, host.out);
    else
        printText(made, *venue->splDistributions, host.out);
    return 0;
}
